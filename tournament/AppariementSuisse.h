#pragma once
// The standings by which the Swiss window pre-ranks and pairs (points,
// Solkoff, Sonneborn-Berger, CP of opponents), and the pairing of the next
// round from them, as plain functions of the result table.
#include <optional>
#include <vector>

#include "tournament/Appariement.h"
#include "tournament/CalculClassement.h"

// From TotalPoints(1..n), already set, and the series' results:
// CpAdversaires, SonnebornBerger and Solkoff (rounded, a half to even) of
// players 1..n (n = e.serie.n). As in the standings, a forfeit adds nothing
// to Sonneborn-Berger; unlike them, it still brings its CP here.
void CalculerDepartagesSuisses(const EntreesClassement& e, TablesClassement& t);

// Ranks players 1..n by points, then Solkoff, Sonneborn-Berger and CP of
// opponents, each higher first, the lower number on a complete tie (a stable
// sort, whatever the sign of a total). Fills OrdreClassement(1..n) and returns
// each player's rank (index 0 unused).
std::vector<int> ClasserSuisse(TablesClassement& t, int n);

// What the pairing of the next round reads.
struct EntreesAppariement {
    EntreesClassement classement;  // the Swiss series, n players with the fictitious one
    int rondesJouees = 0;          // r: the last round with results
    // By player (index 0 unused; empty for nobody): withdrawn or absent in
    // round r + 1, so not to be paired.
    std::vector<bool> horsRonde;
    // By player: exempt already (or, with someone out of the round, paired
    // with the fictitious player); with nobody out, such a player is not
    // paired with the fictitious one either, unless no other can be.
    std::vector<bool> dejaExempt;
    // By player: the points of his rounds without a game (exempt wins).
    std::array<double, 51> pointsSansPartie{};
};

struct AppariementSuisse {
    std::optional<std::vector<Paire>> paires;  // nullopt: no pairing exists
    std::vector<int> rang;                     // by player: his rank in the standings of the pairing
    int exempt = 0;                            // the player left without a game, 0 none
};

// Whether anyone is out of the round: then only the players present are
// paired, the fictitious one never, and an odd field leaves one exempt.
bool AvecAbsents(const EntreesAppariement& e);

// The standings of the pairing (totals from the result table and the rounds
// without a game, written into t) and the pairs of round r + 1 by the
// remoteness search. With nobody out of the round, every player of the grid
// is paired, the fictitious one included. Otherwise the players present
// are; when they are odd in number, the exempt player is the lowest ranked
// who has not been exempt yet and after whom the others can all be paired,
// failing that the lowest ranked who has been, and nullopt only when no
// choice lets the others be paired.
AppariementSuisse ApparierSuisse(const EntreesAppariement& e, TablesClassement& t);
