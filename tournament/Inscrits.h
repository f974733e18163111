#pragma once
// The player store: one file per registered player directly in the tournament
// folder, named after the player, holding one line of five values. The list
// of those files, in name order, is the list of players.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/FichierSequentiel.h"

namespace fs = std::filesystem;

// The working tables of the CP order hold 201 entries.
constexpr int MaxInscrits = 201;

struct FicheJoueur {
    Valeur Rang, NomPrenom, Club, Cp, NumeroLicence;
};

// The file of a player: the tournament folder and the name exactly as typed.
fs::path CheminFicheJoueur(const std::string& nomTournoi, const std::string& nom);

// The first five values of the file, read into a fresh record (a short file
// leaves the missing fields empty); nullopt when it cannot be opened.
std::optional<FicheJoueur> LireFicheJoueur(const fs::path& fichier);
// Rewrites the file whole with the one line of the five values.
bool EcrireFicheJoueur(const fs::path& fichier, const FicheJoueur& fiche);

// The store index: the names of the files of the tournament folder, in the
// order of a file list (sub-folders and hidden files left out).
std::vector<std::string> IndexDesInscrits(const std::string& nomTournoi);

// Why this typed name cannot be a player's file name ("" when it can): what a
// file name may not hold, the data folder's name, the fictitious player's.
std::string DefautDeNomDeJoueur(const std::string& nom);
// Why this typed text cannot be stored in a player file ("" when it can): the
// sequential format has no escape for a double quote, nor room for a line end.
std::string DefautDeTexteDeFiche(const std::string& texte);
