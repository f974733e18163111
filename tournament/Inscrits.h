#pragma once
// The player store: one file per registered player directly in the tournament
// folder, named after the player, holding one line of five values. The list
// of those files, in name order, is the list of players.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/FichierSequentiel.h"

class DossierOuvert;

namespace fs = std::filesystem;

// The working tables of the CP order hold 201 entries.
constexpr int MaxInscrits = 201;

struct FicheJoueur {
    Valeur Rang, NomPrenom, Club, Cp, NumeroLicence;
};

// The file of a player: the tournament folder and the name exactly as typed.
fs::path CheminFicheJoueur(const std::string& nomTournoi, const std::string& nom);

// A file of the tournament folder is a player only when it reads as a player
// record: a plain file (not a link) of one line holding five values, a number,
// two texts, a number or a text, and a text or a number. Any other file (the
// organiser's notes, a photo) is neither listed, nor ranked, nor rewritten,
// nor deleted. nullopt for such a file, or one that cannot be read.
std::optional<FicheJoueur> LireFicheJoueur(const fs::path& fichier);
// The same for a file of the tournament folder opened once, by the name its
// listing (Fichiers) gave.
std::optional<FicheJoueur> LireFicheJoueur(const DossierOuvert& tournoi, const std::string& nom);
// The same rule on the bytes of such a file.
std::optional<FicheJoueur> FicheDepuisOctets(std::string_view octets);
// Whether a file of that path (not a folder) exists that is not a player record.
bool AutreFichierQueJoueur(const fs::path& fichier);
// Rewrites the file whole with the one line of the five values.
[[nodiscard]] bool EcrireFicheJoueur(const fs::path& fichier, const FicheJoueur& fiche);
[[nodiscard]] bool EcrireFicheJoueur(const DossierOuvert& tournoi, const std::string& nom, const FicheJoueur& fiche);

// The store index: the names of the player files of the tournament folder, in
// the order of a file list (sub-folders, links, hidden files and files that are
// not player records left out).
std::vector<std::string> IndexDesInscrits(const std::string& nomTournoi);

// Why this typed name cannot be a player's file name ("" when it can): what a
// file name may not hold, the data folder's name, the fictitious player's.
std::string DefautDeNomDeJoueur(const std::string& nom);
// Why this typed text cannot be stored in a player file ("" when it can): the
// sequential format has no escape for a double quote, nor room for a line end.
std::string DefautDeTexteDeFiche(const std::string& texte);
