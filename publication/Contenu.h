#pragma once
// What the published pages show, taken from the shared tables by the
// functions the windows use: the series of the tournament, each all-play-all
// series' round table with its results, and each series' standings as the
// standings window computes and writes them.
#include <functional>
#include <string>
#include <vector>

#include "common/Module.h"
#include "tournament/GenreSerie.h"

struct SeriePubliee {
    int serie = 0;  // its number in the result table
    GenreSerie genre = GenreSerie::Plusieurs;
    std::string nom;
    int taille = 0;     // players of its round table (the fictitious one included)
    int decalage = 0;   // items of the player table before its players
};
// The series of the composed tournament, in their order; empty before a composition.
std::vector<SeriePubliee> SeriesPubliees(const ModulePartage& m);

struct PartiePubliee {
    int ronde = 0, planche = 0;
    int blancs = 0, noirs = 0;
    std::string nomBlancs, nomNoirs;
    std::string resultatBlancs, resultatNoirs;  // as entered, "" when not yet known
};
// Every game of an all-play-all series' Berger table, round by round.
std::vector<PartiePubliee> RondesPubliees(const ModulePartage& m, const SeriePubliee& serie);
// The same games handed to `suivante` one after the other (the game handed
// over lives until the next call); returns their number.
int ParcourirRondes(const ModulePartage& m, const SeriePubliee& serie,
                    const std::function<void(const PartiePubliee&)>& suivante);

struct LigneClassementPubliee {
    std::string rang, numero, nom, club, cp, total, departage;
};
struct ClassementPublie {
    std::string enteteDepartage;
    std::string rondesJouees;  // "3 / 9"
    std::vector<LigneClassementPubliee> lignes;
};
// The standings of one series, in the window's order and with its texts
// (blanks around them taken off). The computation runs in the shared tables,
// which are left as they were.
ClassementPublie ClasserPourPublication(ModulePartage& m, const SeriePubliee& serie);
