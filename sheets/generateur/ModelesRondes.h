#pragma once
// The layouts of the default round display templates.
#include <string>

// "TB_4.xlsx" ... "TB_12.xlsx": on sheet 1, twelve blocks of 14 rows, one
// printed page each: the series' name, the round's title, the tournament's
// name (first block) and the framed boards of round 1 for series of `taille`.
bool ModeleRondesSeries(const std::string& chemin, int taille);
// "TB_UN.xlsx": 23 sheets, one printed page each, for the rounds of the
// single series: titles and twelve framed boards.
bool ModeleRondesSerieUnique(const std::string& chemin);
