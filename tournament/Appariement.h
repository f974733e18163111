#pragma once
// The pairing of the next round of a Swiss series, as a plain function of the
// standings order, who has met whom and the rounds left; and the colour rule
// of one pair.
#include <optional>
#include <vector>

// Players are numbered 1 to n (the fictitious player of an odd field is one of
// them). dejaJoue[p][q] is true when p and q have met; it is read symmetrically.
using Rencontres = std::vector<std::vector<bool>>;
Rencontres RencontresVides(int n);

struct Paire {
    int choisi;      // the player picked
    int adversaire;  // the opponent given to him
};

struct ResultatAppariement {
    // The pairs in the order they were made; nullopt when no pairing exists.
    std::optional<std::vector<Paire>> paires;
    int passes = 0;                // passes of the remoteness search
    bool rechercheExacte = false;  // decided by the exact search past the bound
};

// Passes of the remoteness search before the exact search takes over.
constexpr int PassesMaxAppariement = 200;

// ordre: the players by rank, best first (every player 1 to n once, n even).
// rondesRestantes: the divisor of the remoteness (at least 1).
// The remoteness search picks, pass after pass, the player whose possible
// opponents lie furthest from him in the ranking and gives him the nearest
// possible one (the better ranked on a tie); a player left without one gets a
// penalty and the pass starts again. Past `passesMax` passes, an exact search
// with the same preferences, pruned by a perfect-matching test on the players
// still unpaired, decides. nullopt only when no pairing exists.
ResultatAppariement ApparierJoueurs(const std::vector<int>& ordre, const Rencontres& dejaJoue,
                                    int rondesRestantes, int passesMax = PassesMaxAppariement);

// Whether the players still unpaired (joueurs) can all be paired among
// themselves with players they have not met.
bool AppariementParfaitPossible(const std::vector<int>& joueurs, const Rencontres& dejaJoue);

// The colour rule of a pair A-B: the lower colour balance (whites - blacks)
// plays White; at equal balance the better ranked (lower rank) does. True when
// A has White.
bool ABlancs(int ecartA, int ecartB, int rangA, int rangB);
