#pragma once
// Where a printed sheet kept as a file goes: never over an earlier one. The
// first keeps the sheet's name ("Fiches des joueurs.pdf"); each later one
// takes the next free number ("Fiches des joueurs (2).pdf", "(3)"...).
#include <filesystem>
#include <optional>
#include <string>

// The first free name of the series in the folder (a name is taken whatever
// its letter case, as names are found).
std::filesystem::path FichierImprimeLibre(const std::filesystem::path& dossier, const std::string& nom,
                                          const std::string& extension);

// Puts the finished temporary file `ecrit` (in the same folder) under the
// first free name of the series, flushed as every whole-file write. The name
// taken, or nullopt when it could not be put there (`ecrit` is then removed).
[[nodiscard]] std::optional<std::filesystem::path> DeposerFichierImprime(const std::filesystem::path& ecrit,
                                                           const std::filesystem::path& dossier,
                                                           const std::string& nom, const std::string& extension);

// What the organiser is told of a sheet kept as a file rather than printed:
// why (no printer, or the printer's failure), the file's name and its folder.
std::string MessageFeuilleEnregistree(const std::filesystem::path& fichier, const std::string& raisonImprimante = {});
