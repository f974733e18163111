#pragma once
// Random Swiss tournaments for the pairing tests and benchmarks: rounds paired
// by the pairing itself from the points order, results drawn at random but
// consistent (a win against a loss, or two draws).
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "tournament/Appariement.h"

struct EtatTournoi {
    int n = 0;                  // players, the fictitious one included (even)
    int rondesJouees = 0;
    std::vector<int> points;    // by player
    Rencontres dejaJoue;
    std::vector<int> Ordre() const {
        std::vector<int> ordre(static_cast<std::size_t>(n));
        std::iota(ordre.begin(), ordre.end(), 1);
        std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return points[a] > points[b]; });
        return ordre;
    }
    int RondesRestantes() const { return n - 1 - rondesJouees; }
};

// n players (even), `rondes` rounds played; stops early when a round cannot be
// paired. Round 1 by folding the field.
inline EtatTournoi JouerTournoi(int n, int rondes, std::mt19937& gen) {
    EtatTournoi t;
    t.n = n;
    t.points.assign(static_cast<std::size_t>(n) + 1, 0);
    t.dejaJoue = RencontresVides(n);
    std::uniform_int_distribution<int> issue(0, 2);
    for (int r = 1; r <= rondes; ++r) {
        std::vector<Paire> paires;
        if (r == 1) {
            for (int i = 1; i <= n / 2; ++i) paires.push_back({i, i + n / 2});
        } else {
            auto res = ApparierJoueurs(t.Ordre(), t.dejaJoue, t.RondesRestantes());
            if (!res.paires) break;
            paires = *res.paires;
        }
        for (auto [a, b] : paires) {
            const int x = issue(gen);
            t.points[a] += x;
            t.points[b] += 2 - x;
            t.dejaJoue[a][b] = t.dejaJoue[b][a] = true;
        }
        t.rondesJouees = r;
    }
    return t;
}
