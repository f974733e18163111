#pragma once
// A result cell, read in one place. The round-table window stores three
// blanks, the digit and an optional letter (digit at character 4, letter at
// 5); the Swiss window five blanks (digit at 6, letter at 7). "F" is the
// forfeit letter; an empty cell, or blanks alone, is a game not played.
#include <string>

// The number of a cell: its leading number, blanks skipped; 0 for an empty
// cell or one without a leading number ("2F" is 2).
double NombreCellule(const std::string& cellule);
// Never typed: empty, or blanks alone.
bool CelluleVide(const std::string& cellule);
// Whether the whole text, blanks aside, is that number ("2F" is no number).
bool CelluleEgale(const std::string& cellule, double nombre);
// A forfeit loss: "0F" at characters 4-5 (all-play-all) or 6-7 (Swiss).
bool PerteParForfait(const std::string& cellule, bool suisse);
// The forfeit letter at the Swiss letter place (character 7).
bool ForfaitSuisse(const std::string& cellule);
// What one cell brings to its player's total: its number, and with a win
// worth 3 one point more unless it is a forfeit loss (0.01 in the Swiss
// series, so that a forfeit loss still ranks above no game).
double PointsCellule(const std::string& cellule, bool troisPoints, bool suisse);
