#pragma once
// The standings workbook of a tournament and the templates it is made from:
// "Classements4.xlsx" ... "Classements12.xlsx" for series of 4 to 12 players,
// "ClassementsUN.xlsx" for the single series, "SysSuisseIntégral.xlsx" for a
// Swiss-only tournament of more than 24 players, in the program folder.
#include <filesystem>
#include <string>

// The template's file name for a series size (30: the single series); "" for
// a size that has none.
std::string NomModeleClassements(int tailleSerie);
inline std::string NomModeleSuisseIntegral() { return "SysSuisseIntégral.xlsx"; }
// The workbook's file name in the tournament's "Données" folder.
inline std::string NomClasseurClassements() { return "CLASSEMENTS.xlsx"; }
// "CLASSEMENTS.xlsx" in the tournament's "Données" folder (found whatever the
// letter case of its name).
std::filesystem::path CheminClasseurClassements(const std::string& nomTournoi);

enum class [[nodiscard]] EtatClasseur { Existant, Cree, ModeleManquant, ModeleIllisible, EcritureImpossible };

// Creates the standings workbook from the size's template when it is missing;
// an existing workbook is never opened nor rewritten.
EtatClasseur CreerClasseurClassements(const std::string& nomTournoi, int tailleSerie);
