/*
 * Chooses the blanks around a player's number in the single series' table and builds the label
 * text. FormeEtiquetteSerieUnique looks the size up in a constant table of zones of rounds with
 * exception cells, and falls back on a rule by size; TexteEtiquette turns the form and the number
 * into text.
 */
#include "rounds/EtiquettesSerieUnique.h"

#include <vector>

namespace {
constexpr bool B = true, N = false;  // White, Black

// Board `planche`, White or Black, in every round from `de` to `a`.
struct Cellules {
    // Both ends are included, so a single round has de equal to a.
    int de, a, planche;
    bool blancs;
};

// Rounds `de` to `a` take `forme`, except the cells listed, which take `autre`.
struct Zone {
    // Both ends are included. The zones of one size must not overlap, because the first one that
    // holds the round decides.
    int de, a;
    FormeEtiquette forme;
    FormeEtiquette autre;
    std::vector<Cellules> cellules;
};

struct Etiquettes {
    int n;
    std::vector<Zone> zones;
};

using F = FormeEtiquette;

// Sizes not listed have one form everywhere (see FormeEtiquetteSerieUnique).
const std::vector<Etiquettes>& Irregulieres() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Etiquettes> tables = {
        {10, {{1, 9, F::DeuxUn, F::UnUn,
               {{1, 1, 4, N}, {2, 2, 4, B}, {3, 3, 5, N}, {4, 4, 1, B}, {5, 5, 5, B}, {6, 6, 4, N}, {7, 7, 3, B},
                {8, 8, 2, N}, {9, 9, 1, B}}}}},
        {12, {{1, 11, F::DeuxUn, F::UnUn,
               {{1, 1, 4, N}, {1, 1, 5, N}, {1, 1, 6, N}, {2, 2, 4, B}, {2, 2, 4, N}, {2, 2, 5, B},
                {3, 3, 4, N}, {3, 3, 6, B}, {3, 3, 6, N}, {4, 4, 4, B}, {4, 4, 4, N}, {4, 4, 5, N},
                {5, 5, 4, N}, {5, 5, 5, B}, {5, 5, 6, B}, {6, 6, 1, B}, {6, 6, 2, B}, {6, 6, 3, B},
                {7, 7, 4, N}, {8, 8, 3, B}, {8, 8, 4, B}, {8, 8, 5, B}, {9, 9, 4, N}, {9, 9, 5, N},
                {9, 9, 6, N}, {10, 10, 1, B}, {10, 10, 5, B}, {10, 10, 6, B}, {11, 11, 1, N}, {11, 11, 2, N},
                {11, 11, 6, N}}}}},
        {14, {{1, 5, F::DeuxUn, F::DeuxDeux,
               {{2, 2, 2, B}, {3, 3, 2, N}, {3, 3, 7, N}, {4, 4, 2, N}, {4, 4, 7, N}, {5, 5, 2, N}, {5, 5, 3, N}}},
              {6, 8, F::DeuxDeux, F::DeuxUn, {{6, 8, 1, B}, {6, 8, 1, N}, {6, 8, 2, B}, {6, 8, 3, B}, {6, 8, 4, B}}},
              {9, 13, F::DeuxDeux, F::DeuxUn, {{9, 13, 1, N}}}}},
        {16, {{1, 15, F::DeuxUn, F::DeuxZero, {{8, 8, 4, B}, {8, 8, 5, B}, {10, 10, 4, B}, {10, 10, 5, B}}}}},
    };
    return tables;
}
}  // namespace

// For n = 14 in round 7, board 1 is a listed exception and takes DeuxUn for both colours, while
// board 5 takes the zone's main form, DeuxDeux.
FormeEtiquette FormeEtiquetteSerieUnique(int n, int ronde, int planche, bool blancs) {
    for (const auto& t : Irregulieres()) {
        if (t.n != n) continue;
        for (const auto& z : t.zones) {
            if (ronde < z.de || ronde > z.a) continue;
            for (const auto& c : z.cellules)
                if (ronde >= c.de && ronde <= c.a && planche == c.planche && blancs == c.blancs) return z.autre;
            return z.forme;
        }
    }
    // Reached by sizes without a table, and by a round outside the zones of a listed size: 8
    // players give UnUn, 18 give DeuxUn.
    return n <= 8 ? F::UnUn : F::DeuxUn;
}

std::string TexteEtiquette(FormeEtiquette forme, int p) {
    const bool unSeul = forme == F::UnUn;
    std::string texte(unSeul ? 1 : 2, ' ');
    texte += '(';
    texte += std::to_string(p);
    texte += ')';
    // The number is not padded, so the width follows its digits: DeuxDeux gives 7 characters for 9
    // and 8 characters for 12.
    if (forme != F::DeuxZero) texte.append(forme == F::DeuxDeux ? 2 : 1, ' ');
    return texte;
}
