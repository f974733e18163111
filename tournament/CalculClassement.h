#pragma once
// The standings of one series: points (a win worth 2 or 3), wins,
// Sonneborn-Berger, the Solkoff family and the CP of opponents of the Swiss
// series, and the ranking by the chain of criteria of the series' kind. No
// window and no file: the standings window, the Swiss window, the standings
// export and the published pages all call these.
//
// The rules read what EntreesClassement gives them and write a
// TablesClassement (TotalPoints, NombreVictoires, SonnebornBerger, Solkoff,
// SolkoffMedian, SolkoffTronque1..3, CpAdversaires, TotauxRestants, CopieTotaux
// and the rank tables OrdreClassement, rank -> player, and RangJoueur, player
// -> rank), entries 1 to n; entries above n keep what an earlier series left.
//
// Values are counted in hundredths internally (the only fraction is the 0.01
// of a Swiss forfeit loss with a win worth 3), so that equal sums compare
// equal whatever order they were added in.
#include <array>
#include <string>

#include "common/Module.h"
#include "tournament/CelluleResultat.h"

// The series a computation works on.
struct SerieClassee {
    int serie = 0;         // s: the series of TableResultats
    int n = 0;             // players ranked (the fictitious Swiss player included)
    bool suisse = false;   // the Swiss series (its cells carry five leading blanks)
    bool troisPoints = false;
};

// The kind of the series shown (SerieCourante). A Swiss series of 30 players
// shown from the Swiss window has TailleSerie 30 too: the Swiss test comes first.
bool SerieAfficheeSuisse(const ModulePartage& m);
bool SerieAfficheeUnique(const ModulePartage& m);
// 1 when the series shown is the Swiss series and NombreJoueursSuisse is odd.
int JoueurFictifSerieAffichee(const ModulePartage& m);
// n: NombreJoueursSuisse + fictitious for the Swiss series, NombreJoueurs for
// the single series, TailleSerie otherwise; capped to 50.
int NombreClasses(const ModulePartage& m);
// The series shown, with the win value in force.
SerieClassee SerieAffichee(const ModulePartage& m);

// Everything the standings of one series read.
struct EntreesClassement {
    const ResultatsSerie* resultats = nullptr;  // R(i, j): what i scored against j
    SerieClassee serie;
    bool departageFinal = false;  // Swiss: the final tie-break system, else in progress
    // Swiss: the numeric value of each player's CP item (the fictitious
    // player's is the item after the last player's), and the CP counted for an
    // unrated opponent.
    std::array<double, 51> cp{};
    double cpParDefaut = 0;
    int fictif = 0;  // the fictitious Swiss player's number, 0 none
    // Swiss: by player, the rounds won as the exempt player and lost by
    // forfeit as an absent or withdrawn one, which have no cell.
    std::array<int, 51> exempt{}, forfait{};

    const std::string& R(int i, int j) const { return (*resultats)[Ix(i)][Ix(j)]; }
};
// The inputs of the series shown, from the shared module.
EntreesClassement EntreesSerieAffichee(const ModulePartage& m);

// Whether j is an opponent of i: either of their cells has a number other
// than 0.
bool SontAdversaires(const ResultatsSerie& r, int i, int j);

// The nearest whole number, a half going to the even one.
double ArrondiPair(double valeur);

// Rounds played: the largest count, over players 1 to `joueurs`, of games
// whose two cells add up to exactly 2. A game entered on one side only, or a
// double forfeit, is not a round played.
// Rounds without a game (sansPartie, by player) count as played too.
int CompterRondesJouees(const ResultatsSerie& r, int joueurs, const std::array<int, 51>* sansPartie = nullptr);
// The players the rounds played of the series shown scan: TailleSerie (30 for
// the single series) or the Swiss players and the fictitious one.
int JoueursRondesJouees(const ModulePartage& m);
// The rounds planned for the series shown: TailleSerie - 1, NombreJoueurs - 1
// (single series) or RondesPrevues (Swiss).
int RondesPrevuesSerieAffichee(const ModulePartage& m);
// "3 / 9": RondesJouees and the rounds planned.
std::string TexteRondesJouees(const ModulePartage& m);

// The numeric value of the CP item of Swiss player p (item 3(p +
// DecalageSuisse) of TableJoueurs), 0 beyond the table.
double CpJoueurSuisse(const ModulePartage& m, int p);
// The CP that stands for an unrated Swiss opponent, by the Swiss window's
// rule: the lowest non-zero CP among the Swiss players' items (and the item
// after the last when the count is odd), starting from 2000, never above 1000.
double CalculerCpParDefaut(const ModulePartage& m);
// CpParDefaut when the Swiss window has set it in this run, else the rule above,
// so that a ranking does not depend on which windows were opened before.
double CpParDefautEnVigueur(const ModulePartage& m);

// Totals, wins, TotauxRestants and CopieTotaux for players 1 to n (after a
// reset of the per-player values).
void CompterPoints(const EntreesClassement& e, TablesClassement& t);
// Sonneborn-Berger from the totals: a cell that is exactly 2 adds twice the
// opponent's total, exactly 1 adds it once; a forfeit ("2F") adds nothing.
void CompterSonnebornBerger(const EntreesClassement& e, TablesClassement& t);
// Solkoff, median and the three cut values (Swiss series).
void CompterSolkoff(const EntreesClassement& e, TablesClassement& t);
// CP of opponents (Swiss series, tie-break system in progress); the
// fictitious player's own value is 0.
void CompterCpAdversaires(const EntreesClassement& e, TablesClassement& t);

// The provisional order of an all-play-all series (2-point totals), left in
// OrdreClassement 1 to n; overwrites the per-player values.
void ClasserProvisoirement(const EntreesClassement& e, TablesClassement& t);

// Every value and the ranking (OrdreClassement, RangJoueur) of one series.
void CalculerClassement(const EntreesClassement& e, TablesClassement& t);
// The whole computation for the series shown: sets JoueurFictif and
// RondesJouees, then the above into the shared module's tables. Returns the
// series worked on.
SerieClassee CalculerClassement(ModulePartage& m);
