#pragma once
// The automatic pairing of the next round of the Swiss series, written into
// the grid with its colours.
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
// pre-ranking.
IssueAppariementSuisse ApparierRondeSuivante(ModulePartage& m, MSFlexGrid& grille, MSFlexGrid& copie);

// Writes the pair A-B into opponent column c with the colour rule: the lower
// balance of the rounds before c plays White, the better ranked at equal
// balance; no colour against the fictitious player.
void AttribuerCouleurs(ModulePartage& m, MSFlexGrid& grille, int a, int b, int c);
