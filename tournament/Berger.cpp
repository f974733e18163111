/*
 * Builds the Berger table by formula instead of storing it: PartieDeBerger works out one game from
 * size, round and board, and TableBerger calls it for every board. The row functions and
 * PlaceDeLaLigne convert between games and grid rows.
 */
#include "tournament/Berger.h"

bool TailleBerger(int n) { return n >= 2 && n <= MaxJoueursBerger && n % 2 == 0; }
int NombreRondesBerger(int n) { return n - 1; }
int PlanchesParRondeBerger(int n) { return n / 2; }

namespace {
// Brings a player number back into 1 .. n-1.
int Ramener(int p, int n) {
    if (p > n - 1) return p - (n - 1);
    if (p < 1) return p + (n - 1);
    return p;
}
}  // namespace

std::optional<PartieBerger> PartieDeBerger(int n, int ronde, int planche) {
    if (!TailleBerger(n) || ronde < 1 || ronde > n - 1 || planche < 1 || planche > n / 2) return std::nullopt;
    // The player who meets n in this round. For n = 6, round 1 gives 1 and round 2 gives 4.
    const int a = ronde % 2 == 1 ? (ronde + 1) / 2 : (n + ronde) / 2;
    PartieBerger p{ronde, planche, 0, 0};
    if (planche == 1) {
        p.blancs = ronde % 2 == 1 ? a : n;
        p.noirs = ronde % 2 == 1 ? n : a;
    } else {
        // The other boards step outwards from a, wrapping within 1 to n-1. For n = 6, round 1:
        // board 2 is 2-5, board 3 is 3-4.
        p.blancs = Ramener(a + (planche - 1), n);
        p.noirs = Ramener(a - (planche - 1), n);
    }
    return p;
}

std::vector<PartieBerger> TableBerger(int n) {
    std::vector<PartieBerger> table;
    if (!TailleBerger(n)) return table;
    table.reserve(static_cast<std::size_t>((n - 1) * (n / 2)));
    for (int r = 1; r <= n - 1; ++r)
        for (int b = 1; b <= n / 2; ++b) table.push_back(*PartieDeBerger(n, r, b));
    return table;
}

int LigneRonde(int n, int ronde) { return (ronde - 1) * (n / 2 + 1) + 1; }
int LigneBerger(int n, int ronde, int planche) { return LigneRonde(n, ronde) + planche; }
int LignesGrilleBerger(int n) { return (n / 2 + 1) * (n - 1) + 2; }

std::optional<PlaceBerger> PlaceDeLaLigne(int n, int ligne) {
    if (!TailleBerger(n) || ligne < 1) return std::nullopt;
    const int bloc = n / 2 + 1;
    // For n = 6 a block has 4 rows, so row 7 is round 2, board 2.
    const PlaceBerger place{(ligne - 1) / bloc + 1, (ligne - 1) % bloc};
    if (place.ronde > NombreRondesBerger(n)) return std::nullopt;
    return place;
}

int TailleTableSerieUnique(int nombreJoueurs) {
    if (nombreJoueurs < 2 || nombreJoueurs > MaxJoueursBerger) return 0;
    return nombreJoueurs + nombreJoueurs % 2;
}
