#pragma once
// The layouts of the default standings templates. Every cell that the standings
// export writes is laid out here as a styled blank, so a written value takes
// the look of its place.
#include <string>

// "Classements4.xlsx" ... "Classements12.xlsx": sheets 1 to 12 in the layout of
// the series size, 13 the Swiss series up to 24 players, 14 the large one.
bool ModeleDeSeries(const std::string& chemin, int taille);
// "ClassementsUN.xlsx": sheet 1 the single series (all-play-all or Swiss up to
// 24 players), then free sheets and the two Swiss sheets.
bool ModeleSerieUnique(const std::string& chemin);
// "SysSuisseIntégral.xlsx": the large Swiss series of up to 50 ranks.
bool ModeleSuisseIntegral(const std::string& chemin);
