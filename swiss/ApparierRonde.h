#pragma once
// The automatic pairing of the next round of the Swiss series, written into
// the grid with its colours.
#include <optional>

#include "common/Module.h"
#include "platform/Grille.h"

enum class IssueAppariementSuisse {
    Apparie,           // the round's opponent column is written
    RienAApparier,     // no round has a result, or the last planned round has
    AucunAppariement,  // the players left cannot all be paired: the column is as it was
};

// From the result table as the last save rebuilt it: the round after the last
// one with a result, the standings of the pairing (RangAppariement), the pairs
// and their colours in its opponent column, then the colour counts and the
// pre-ranking. Players withdrawn or absent in that round are not paired (their
// cells say so, with a forfeit loss), and an odd field of players present
// leaves one exempt (a win); both are recorded in m.Absences. Round 1 is
// paired again only when someone misses it or its pairing was undone.
IssueAppariementSuisse ApparierRondeSuivante(ModulePartage& m, MSFlexGrid& grille, MSFlexGrid& copie);

// The last round paired, while none of its games has a result: its pairing
// can be undone. nullopt otherwise.
std::optional<int> RondeAnnulable(const ModulePartage& m, const MSFlexGrid& grille);
// Empties the round's opponent and result cells and forgets its exempt
// player and forfeits; the pre-ranking runs again.
void AnnulerAppariement(ModulePartage& m, MSFlexGrid& grille, MSFlexGrid& copie, int ronde);

// Writes the pair A-B into opponent column c with the colour rule: the lower
// balance of the rounds before c plays White, the better ranked at equal
// balance; no colour against the fictitious player.
void AttribuerCouleurs(ModulePartage& m, MSFlexGrid& grille, int a, int b, int c);
