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
};

struct AppariementSuisse {
    std::optional<std::vector<Paire>> paires;  // nullopt: no pairing exists
    std::vector<int> rang;                     // by player: his rank in the standings of the pairing
};

// The standings of the pairing (totals from the result table, written into
// t) and the pairs of round r + 1 by the remoteness search.
AppariementSuisse ApparierSuisse(const EntreesAppariement& e, TablesClassement& t);
