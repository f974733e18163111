#pragma once
// The tournament folders: listing, creating and deleting them.
#include <string>
#include <vector>

// The item of the tournament list for the k-th folder: "  k   name".
std::string ItemListeTournoi(int k, const std::string& nom);

// Names of the tournament folders, in the order a folder list gives them.
std::vector<std::string> ListerTournois();

// Why this entry cannot name a tournament folder ("" when it can).
std::string DefautDeNomDeTournoi(const std::string& nom);

// Whether the tournament's folder is there, a folder and not a link.
bool DossierTournoiPresent(const std::string& nomTournoi);

// Creates the folder of a new tournament (the Tournois folder must exist);
// returns true only when this call created it, so that the first files of a
// tournament are never written over an existing one's.
[[nodiscard]] bool CreerDossierTournoi(const std::string& nomTournoi);
// Creates the tournament's "Données" folder when missing.
[[nodiscard]] bool CreerDossierDonnees(const std::string& nomTournoi);
// Writes the empty player table "Mémoires": 1000 empty texts, one per line.
[[nodiscard]] bool EcrireMemoiresVides(const std::string& nomTournoi);

// Deletes a tournament: the files of its "Données" folder, its own files,
// then both folders. Only what lies inside the tournament's folder is touched
// (links are removed, not followed); an empty or unsafe name deletes nothing.
// True when the folder is gone.
[[nodiscard]] bool SupprimerTournoi(const std::string& nomTournoi);
