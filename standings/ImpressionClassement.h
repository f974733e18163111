#pragma once
// The printed standings of the series shown, in landscape: the logo, the
// title, the rounds played, then the standings grid row by row at the tab
// stops of its size, or, for a Swiss series of more than 24 players, a list of
// one line per rank with the results against each opponent met (two pages
// from 36 ranks on).
#include <optional>
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"
#include "platform/Services.h"
#include "tournament/CalculClassement.h"

// The name of the sheet (and of its PDF): "Classement série 2".
std::string NomClassementImprime(int serie);

// Tab stops of the grid layout for one row: rank, number (0: not printed),
// name, CP or club, the cross table's first column and step, total, tie-break.
struct TabulationsClassement {
    int rang, numero, nom, cpClub, croise, pas, total, departage;
};
// The stops for n rows of players, the heading row or a player row; nullopt
// when the layout has none for that n (odd counts). A series of 2 takes the
// stops of a series of 4.
std::optional<TabulationsClassement> TabulationsGrille(int n, bool entete);

// Prints the standings from the grid as it stands (a validated manual
// tie-break included) and the computed values. True when the sheet reached
// the printer or its PDF; otherwise the organiser has been told why.
[[nodiscard]] bool ImprimerClassement(const ModulePartage& m, const SerieClassee& se, const MSFlexGrid& grille, Services& svc);
