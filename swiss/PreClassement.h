#pragma once
// The Swiss standings: points, CP of opponents, Sonneborn-Berger and Solkoff
// from the result table, the ranking by points and those tie-breaks, the colour
// balances counted from the opponent cells, and the pre-ranking that shows
// them in the Total and " Sk / Sb <> Cl " columns.
#include <vector>

#include "common/Module.h"
#include "platform/Grille.h"

// The CP of Swiss player p (item 3(p + DecalageSuisse) of TableJoueurs).
double CpJoueurSuisse(const ModulePartage& m, int p);

// From TotalPoints(1..n), already set, and the Swiss series of TableResultats:
// CpAdversaires, SonnebornBerger and Solkoff (rounded, a half to even) of
// players 1..n. As in the standings, a forfeit adds nothing to
// Sonneborn-Berger; unlike them, it still brings its CP here.
void CalculerDepartagesSuisses(ModulePartage& m, int n);

// Ranks players 1..n by points, then Solkoff, Sonneborn-Berger and CP of
// opponents, each higher first, the lower number on a complete tie (a stable
// sort, whatever the sign of a total). Fills OrdreClassement(1..n) and returns
// each player's rank (index 0 unused).
std::vector<int> ClasserSuisse(ModulePartage& m, int n);

// NombreBlancs, NombreNoirs and EcartCouleurs of players 1..N from the
// opponent cells of every round paired so far; SommeColonne of the opponent
// columns counts their non-empty cells.
void CompterCouleurs(ModulePartage& m, const MSFlexGrid& grille);

// The pre-ranking: totals from the grid's result cells, the tie-breaks, the
// ranking (RangSuisse), the colour balances, and the Total and
// " Sk / Sb <> Cl " cells of both grids.
void PreClasser(ModulePartage& m, MSFlexGrid& grille, MSFlexGrid& copie);

// The Total cell text: " " & total & "   (" & rank & ") ", one more blank
// before a total below 10.
std::string TexteTotal(double total, int rang);
