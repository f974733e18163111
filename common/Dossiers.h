#pragma once
// The program folder and the tournament folder tree.
//   program folder      BREVALO_DOSSIER, or "Jeux de dames" in the home folder
//   Tournois            one sub-folder per tournament, and the shared "NomsSériesPerso"
//   Tournois/<nom>      one file per registered player, and "Données"
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

fs::path DossierProgramme();
fs::path DossierTournois();
fs::path DossierTournoi(const std::string& nomTournoi);
fs::path DossierDonnees(const std::string& nomTournoi);
// A file of the tournament's "Données" folder.
fs::path FichierDonnees(const std::string& nomTournoi, const std::string& nom);

// A path from a UTF-8 name and back.
fs::path CheminUtf8(const std::string& utf8);
std::string NomUtf8(const fs::path& chemin);

// The entry of the folder whose name equals `nom` whatever the letter case
// (the exact name first); dossier / nom when there is none.
fs::path TrouverSansCasse(const fs::path& dossier, const std::string& nom);

// Whether a path of the tournament tree (below Tournois) goes through a
// symbolic link, itself included: such a link is not the program's, and is
// never entered, read or written through. False for paths outside the tree.
bool TraverseUnLien(const fs::path& chemin);

// Names of the sub-folders, or of the plain files (links left out), of a folder in alphabetical order
// (as a folder list shows them); empty when the folder cannot be read.
std::vector<std::string> SousDossiers(const fs::path& dossier);
std::vector<std::string> Fichiers(const fs::path& dossier);
class DossierOuvert;
std::vector<std::string> Fichiers(const DossierOuvert& dossier);

// Why a name cannot be a folder or file name of its own ("" when it can): a
// path separator, "..", a character a folder name may not hold on Windows or
// Linux or a look-alike of one, a name made only of blanks, dots or invisible
// characters, a final dot or blank, a reserved device name, invalid UTF-8, or
// a name too long to be saved through a temporary file.
std::string DefautDeNomDeFichier(const std::string& nom);

// Creates one folder level; true when the folder exists afterwards.
[[nodiscard]] bool CreerDossier(const fs::path& dossier);
// The same, before a write into it: the outcome is that write's, which fails
// and is told when the folder could not be made.
void PreparerDossier(const fs::path& dossier);
// Deletes every plain file (links included, never followed) directly in a
// folder; sub-folders stay. True when nothing was left undeleted.
[[nodiscard]] bool SupprimerFichiersDe(const fs::path& dossier);
// Removes an empty folder.
[[nodiscard]] bool SupprimerDossierVide(const fs::path& dossier);
