#pragma once
// The composition as the grid shows it: a label row per series, then one row
// per player (number, name, club, CP, licence), and the per-series name, club
// and CP tables that the standings read.
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"

// The label of series k (1 to 12) in column 0, all-play-all or Swiss.
std::string LibelleSerie(int k, bool suisse);

// Writes the labels, numbers (unless numbered by hand) and players of the
// composition held in TableJoueurs and the plan; cells it does not cover keep
// their content. Fills NomsJoueurs, ClubsJoueurs and CpJoueurs.
void RemplirGrilleComposition(ModulePartage& m, MSFlexGrid& grille);

// The series a row of the composition grid belongs to, for series of s
// players (the rows past series 12 belong to a twelfth series played Swiss);
// 0 for row 0 or the single series.
int SerieDeLaLigne(int ligne, int s);
