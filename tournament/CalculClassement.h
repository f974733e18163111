#pragma once
// The standings of one series, computed from TableResultats in memory: points
// (a win worth 2 or 3), wins, Sonneborn-Berger, the Solkoff family and the CP
// of opponents of the Swiss series, and the ranking by the chain of criteria of
// the series' kind. No window and no file: the standings window, the Swiss
// window and the standings export all call these.
//
// Every value is written into the per-player tables of ModulePartage
// (TotalPoints, NombreVictoires, SonnebornBerger, Solkoff, SolkoffMedian,
// SolkoffTronque1..3, CpAdversaires, TotauxRestants, CopieTotaux) and the rank
// tables OrdreClassement (rank -> player) and RangJoueur (player -> rank),
// entries 1 to n; entries above n keep what an earlier series left.
//
// Values are counted in hundredths internally (the only fraction is the 0.01
// of a Swiss forfeit loss with a win worth 3), so that equal sums compare
// equal whatever order they were added in.
#include <string>

#include "common/Module.h"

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

// The number of a cell: its leading number, 0 for an empty cell.
double NombreCellule(const std::string& cellule);
// Whether the whole text, blanks aside, is that number ("2F" is no number).
bool CelluleEgale(const std::string& cellule, double nombre);
// A forfeit loss: "0F" at characters 4-5 (all-play-all) or 6-7 (Swiss).
bool PerteParForfait(const std::string& cellule, bool suisse);
// What one cell brings to its player's total.
double PointsCellule(const std::string& cellule, bool troisPoints, bool suisse);
// Whether j is an opponent of i in series s: either of their cells has a
// number other than 0.
bool SontAdversaires(const ModulePartage& m, int s, int i, int j);

// The nearest whole number, a half going to the even one.
double ArrondiPair(double valeur);

// Rounds played: the largest count, over the players, of games whose two
// cells add up to exactly 2. Scans 1 to TailleSerie (1 to 30 for the single
// series) or 1 to the Swiss players and the fictitious one.
int CompterRondesJouees(const ModulePartage& m);
// The rounds planned for the series shown: TailleSerie - 1, NombreJoueurs - 1
// (single series) or RondesPrevues (Swiss).
int RondesPrevuesSerieAffichee(const ModulePartage& m);
// "3 / 9": RondesJouees and the rounds planned.
std::string TexteRondesJouees(const ModulePartage& m);

// The CP that stands for an unrated Swiss opponent, by the Swiss window's
// rule: the lowest non-zero CP among the Swiss players' items (and the item
// after the last when the count is odd), starting from 2000, never above 1000.
double CalculerCpParDefaut(const ModulePartage& m);
// CpParDefaut when the Swiss window has set it in this run, else the rule above,
// so that a ranking does not depend on which windows were opened before.
double CpParDefautEnVigueur(const ModulePartage& m);

// Totals, wins, TotauxRestants and CopieTotaux for players 1 to n (after a
// reset of the per-player values).
void CompterPoints(ModulePartage& m, const SerieClassee& serie);
// Sonneborn-Berger from the totals: a cell that is exactly 2 adds twice the
// opponent's total, exactly 1 adds it once; a forfeit ("2F") adds nothing.
void CompterSonnebornBerger(ModulePartage& m, const SerieClassee& serie);
// Solkoff, median and the three cut values (Swiss series).
void CompterSolkoff(ModulePartage& m, const SerieClassee& serie);
// CP of opponents (Swiss series, tie-break system in progress); the
// fictitious player's own value is 0.
void CompterCpAdversaires(ModulePartage& m, const SerieClassee& serie);

// The provisional order of an all-play-all series (2-point totals), left in
// OrdreClassement 1 to n; overwrites the per-player values.
void ClasserProvisoirement(ModulePartage& m, const SerieClassee& serie);

// The whole computation for the series shown: sets JoueurFictif and
// RondesJouees, computes every value and ranks the players into
// OrdreClassement and RangJoueur. Returns the series worked on.
SerieClassee CalculerClassement(ModulePartage& m);
