#pragma once
// The Swiss standings: points, CP of opponents, Sonneborn-Berger and Solkoff
// from the result table, the ranking by points and those tie-breaks, the colour
// balances counted from the opponent cells, and the pre-ranking that shows
// them in the Total and " Sk / Sb <> Cl " columns.
#include <vector>

#include "common/Module.h"
#include "tournament/CalculClassement.h"
#include "platform/Grille.h"

// The inputs of the Swiss standings of players 1..n: the Swiss series of
// TableResultats, each player's CP and the CP of an unrated opponent.
EntreesClassement EntreesSuisse(const ModulePartage& m, int n);

// NombreBlancs, NombreNoirs and EcartCouleurs of players 1..N from the
// opponent cells of every round paired so far; SommeColonne of the opponent
// columns counts their non-empty cells.
void CompterCouleurs(ModulePartage& m, const MSFlexGrid& grille);

// The pre-ranking: totals from the grid's result cells, the tie-breaks, the
// ranking (RangSuisse), the colour balances, and the Total and
// " Sk / Sb <> Cl " cells of both grids.
void PreClasser(ModulePartage& m, MSFlexGrid& grille, MSFlexGrid& copie);

// The pre-ranking's ranks (by player 1 to 50, index 0 unused) before round
// r: the results of round r and later are left out, the exempt's win of
// round r with them, so that the rank printed beside the round's pairing is
// the one the round began with.
std::vector<int> RangsAvantRonde(const ModulePartage& m, const MSFlexGrid& grille, int r);

// The Total cell text: " " & total & "   (" & rank & ") ", one more blank
// before a total below 10.
std::string TexteTotal(double total, int rang);
