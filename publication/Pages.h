#pragma once
// The published pages of a tournament, as names and contents: the index, and
// for each series its round table (all-play-all) or its current pairings
// (Swiss), and its standings. File names are fixed by the series number, never
// made of a name typed by the organiser.
#include <optional>
#include <string>
#include <vector>

#include "common/Module.h"
#include "publication/Contenu.h"

// The current round of the Swiss series as the Swiss window pairs it.
struct TablePubliee {
    int table = 0;
    int blancs = 0, noirs = 0;      // player numbers (0: nobody)
    std::string nomBlancs, nomNoirs;
    int rangBlancs = 0, rangNoirs = 0;  // rank in the pre-ranking
    std::string resultatBlancs, resultatNoirs;
};
// A player of the Swiss series without a game in the round, as the printed
// pairings list him.
struct SansPartiePubliee {
    int joueur = 0;
    std::string nom;
    int rang = 0;          // rank in the pre-ranking
    std::string issue;     // "Exempt (gagne)", "Absent (perd par forfait)"...
};
struct RondeSuissePubliee {
    int ronde = 0;  // 0: not paired yet
    std::vector<TablePubliee> tables;
    std::vector<SansPartiePubliee> sansPartie;
};

struct PagePubliee {
    std::string fichier;  // its name in the folder
    std::string contenu;
};

std::string NomPageIndex();
std::string NomPageRondes(int serie);
std::string NomPageClassement(int serie);
std::string NomPageAppariements(int serie);

// The index: the tournament, the date and time of its writing ("15:42",
// none when empty) and the links to every series' pages.
PagePubliee ComposerIndex(const ModulePartage& m, const std::string& date, const std::string& heure);
// An index's bytes without its time, to tell whether anything else changed.
std::string IndexSansHeure(std::string index);
// The pages of one series: its round table (all-play-all), or its pairings
// when `ronde` is given (Swiss), then its standings. The standings are
// computed in the shared tables, which are left as they were.
std::vector<PagePubliee> ComposerPagesSerie(ModulePartage& m, const SeriePubliee& serie,
                                            const std::optional<RondeSuissePubliee>& ronde, const std::string& date);

// Every page of the tournament: the index, then each series' pages. `ronde`
// is the Swiss series' current round; without it the Swiss pairings page is
// not among the pages (it is left as it was written). `date` is shown on
// every page, `heure` on the index.
std::vector<PagePubliee> ComposerPages(ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde,
                                       const std::string& date, const std::string& heure);
