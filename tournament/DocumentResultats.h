#pragma once
// The results document of a series in "Données": records `LigneResultats` of
// 77 bytes (fields of 13, 27, 5, 5 and 27 characters, Windows-1252, padded with
// blanks or cut), record k at byte (k - 1) x 77, lines broken by CR inside the
// fields. The records are written over the document as it stands and the file
// is never cut, so records beyond the last one written keep what an earlier
// writing left. Written by the round-table window (".Doc") and the Swiss window
// (".doc").
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class DossierOuvert;

struct LigneResultats {
    std::string Ronde;           // 13
    std::string Blancs;          // 27
    std::string ResultatBlancs;  // 5
    std::string ResultatNoirs;   // 5
    std::string Noirs;           // 27
};
constexpr std::size_t LargeurRondeResultats = 13, LargeurJoueurResultats = 27, LargeurResultatResultats = 5;
constexpr std::size_t LongueurLigneResultats =
    LargeurRondeResultats + 2 * LargeurJoueurResultats + 2 * LargeurResultatResultats;

// "RESULTATS de la Série" & serie & extension in the tournament's "Données".
std::filesystem::path CheminDocumentResultats(const std::string& nomTournoi, int serie,
                                              const std::string& extension = ".Doc");
// Its name as the program writes it (before any letter-case match).
std::string NomDocumentResultats(int serie, const std::string& extension = ".Doc");
// The record's 77 bytes.
std::string FormaterLigneResultats(const LigneResultats& ligne);
// The same appended to `octets`, from the fields' texts.
void AjouterLigneResultats(std::string& octets, std::string_view ronde, std::string_view blancs,
                           std::string_view resultatBlancs, std::string_view resultatNoirs, std::string_view noirs);
// Writes records 1, 2, ... from these lines, in one whole rewrite of the
// document: a crash or a full disk leaves the old document as it was, never
// part of the new one over part of the old. False when it cannot be read or
// written.
[[nodiscard]] bool EcrireDocumentResultats(const std::filesystem::path& document, const std::vector<LigneResultats>& lignes);
// The same for the document `nom` of a folder already open.
[[nodiscard]] bool EcrireDocumentResultats(const DossierOuvert& dossier, const std::string& nom, const std::vector<LigneResultats>& lignes);
// The same with `nombre` records after `tete`, record i (from 0) appended by
// `suivant` to the bytes made so far (with AjouterLigneResultats): a caller
// makes them in place. False as well when a record is not of 77 bytes.
[[nodiscard]] bool EcrireDocumentResultats(const DossierOuvert& dossier, const std::string& nom, const std::vector<LigneResultats>& tete,
                             std::size_t nombre, const std::function<void(std::size_t, std::string&)>& suivant);

// Record 1: the tournament's name, and the date followed by two CR.
LigneResultats EnteteDocumentResultats(const std::string& nomTournoi, const std::string& date);
// Record 2: twelve blanks, then "RESULTATS de la 1ère Série" ("ème" past 1).
LigneResultats TitreDocumentResultats(int serie);
