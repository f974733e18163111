#pragma once
// Whole-file reads and writes. A rewrite goes to a hidden temporary file in the
// same folder, is flushed to the disk, then renamed over the old one, and the
// folder is flushed too: neither a crash, a full disk nor a power cut leaves a
// half-written or empty file in place of the old one.
#include <filesystem>
#include <optional>
#include <string>

[[nodiscard]] bool EcrireFichierEntier(const std::filesystem::path& fichier, std::string_view octets);
std::optional<std::string> LireFichierEntier(const std::filesystem::path& fichier);
// The bytes of a plain file of at most `limite` bytes, never through a link;
// nullopt for anything else.
std::optional<std::string> LireFichierBorne(const std::filesystem::path& fichier, std::size_t limite);

// The temporary file of a rewrite is "." + the file's name + ".tmp-" and six
// letters or digits: the bytes its name adds to the file's.
constexpr std::size_t SurcoutNomTemporaire = 12;
// Creates a new temporary file beside `fichier`, open for writing; -1 when none
// could be made.
int CreerFichierTemporaire(const std::filesystem::path& fichier, std::filesystem::path& temporaire);
// Puts a fully written (and closed) temporary file in the place of `fichier`:
// flushed, renamed, the folder flushed. The temporary is removed on failure.
[[nodiscard]] bool RemplacerParTemporaire(const std::filesystem::path& temporaire, const std::filesystem::path& fichier);
// Whether a name is that of one of the program's temporary files.
bool EstNomTemporaire(std::string_view nom);
// Removes the temporary files that an interrupted rewrite left in a folder;
// nothing else is touched (links and folders of such a name included).
void SupprimerTemporairesPerimes(const std::filesystem::path& dossier);
