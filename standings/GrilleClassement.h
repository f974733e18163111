#pragma once
// What the standings window writes into its grids: the rows of the ranks as
// the computation ordered them, the cross table, the heading switch and the
// manual tie-break's rewriting of the rows. The grids are laid out by the
// window's load (n + 1 rows, n + 7 columns: rank, number, name, CP or club,
// cross table, total, tie-break values, "Dep").
#include <optional>
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"
#include "platform/Services.h"
#include "tournament/CalculClassement.h"

// Columns of the standings grid for n players.
inline int ColonneTotal(int n) { return n + 4; }
inline int ColonneDepartage(int n) { return n + 5; }
inline int ColonneDep(int n) { return n + 6; }

// Writes the ranks that CalculerClassement left (OrdreClassement): each row's
// number, name, CP or club, total and tie-break values, CpClubParRang, the
// cross table and its headings (ModeEntetes), NumeroParLigne, the fictitious
// player's labels; then the frozen copy's total and tie-break columns when
// there is one (the Dep column is never touched).
void RemplirGrilleClassement(ModulePartage& m, const SerieClassee& se, MSFlexGrid& grille, MSFlexGrid* copie);

// The frozen copy's total and tie-break columns from the main grid.
void RecopierGrilleFigee(const SerieClassee& se, const MSFlexGrid& grille, MSFlexGrid& copie);

// The cross-table headings switch between ranks and the player numbers of the
// rows (Label1); ModeEntetes goes to 2 or back to 1.
void BasculerEntetes(ModulePartage& m, int n, MSFlexGrid& grille);

// A Dep cell's text for what is typed, shown as typed so that a typo is seen:
// six blanks before it, four when its number is above 9 ("      7",
// "    12", "      -3", "      2.5"); "" for nothing, blanks or 0.
std::string TexteDep(const std::string& saisie);
// The player number a Dep cell holds: a whole number from 1 to n; nullopt for
// anything else (an empty cell holds none either).
std::optional<int> NumeroDep(const std::string& cellule, int n);

// The manual tie-break: rows in the order typed in the Dep column (an empty
// cell keeps its row's player). False, with the message, when a cell holds no
// player number of the series (the message names its row) or a player is
// placed twice; nothing is changed then.
bool ValiderDepartage(ModulePartage& m, const SerieClassee& se, MSFlexGrid& grille, MSFlexGrid* copie, Services& svc);
