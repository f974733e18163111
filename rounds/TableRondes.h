#pragma once
// The board cells of an n-player round table in the round-table grid, written
// from the shared tables by the Berger generator. Board b of round r lies on
// LigneBerger(n, r, b): column 1 White's label and name, column 2 White's
// result, column 3 Black's, column 4 Black's label and name. Every all-play-all
// table of the window (each series of a tournament of several series, the
// single series) is written by this one fill.
#include "common/Module.h"
#include "platform/Grille.h"

// Writes rounds `de` to `a` of the n-player table: round by round, column by
// column (the column chosen once per pass), board by board (the row chosen
// before each cell), so the grid's current cell ends on column 4 of the last
// board row written. Player p's name is item decalage + 3p - 2 of TableJoueurs
// and the results those of series `serie`. A cell fails when its name item
// lies outside 1..1000 or the series outside 0..12: it is skipped in the
// tables of up to 10 players, and from 12 players on it ends the fill. False
// when a cell failed; nothing is written for a size without a table.
bool RemplirTableRondes(MSFlexGrid& g, const ModulePartage& m, int n, int de, int a, int serie, int decalage);

// The row is a board row (not row 0, a heading row or the spare last row) of
// the n-player table.
bool EstLigneDePlanche(int n, int ligne);
