#pragma once
// The printed pairings of the current Swiss round: the tables in the order of
// the pre-ranking, the leader's game on table 1.
#include <string>
#include <vector>

#include "common/Module.h"
#include "platform/Grille.h"
#include "platform/Services.h"

// The last round in which player 1 has an opponent (0: none yet).
int DerniereRondeAppariee(const ModulePartage& m, const MSFlexGrid& grille);

struct TableRonde {
    int table = 0;
    int blancs = 0, noirs = 0;  // 0 where the opponent cell names nobody of the grid
};
// The tables of round r: each time the best of the ranking before the round
// (`rang`, by player) not yet placed and his opponent, White by the colour of
// his cell; without `rang`, the ranks before round r.
std::vector<TableRonde> TablesDeLaRonde(const ModulePartage& m, const MSFlexGrid& grille, int r, const std::vector<int>& rang);
std::vector<TableRonde> TablesDeLaRonde(const ModulePartage& m, const MSFlexGrid& grille, int r);

// The players of round r at no table (exempt, absent, withdrawn), in their
// order, with what the round gives them: "Exempt (gagne)", "Absent (perd par
// forfait)", "Abandon (perd par forfait)". The fictitious player left out is not among them.
struct SansPartieRonde {
    int joueur = 0;
    std::string issue;
};
std::vector<SansPartieRonde> SansPartieDeLaRonde(const ModulePartage& m, const MSFlexGrid& grille, int r);

// Sets RondeCourante to the last round in which player 1 has an opponent, and
// prints that round.
void ImprimerAppariements(ModulePartage& m, const MSFlexGrid& grille, Services& svc);

// The name of the printed sheet (and of its PDF).
inline constexpr const char* NomFeuilleAppariements = "Appariements";
