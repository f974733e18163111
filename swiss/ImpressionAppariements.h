#pragma once
// The printed pairings of the current Swiss round: the tables in the order of
// the pre-ranking, the leader's game on table 1.
#include "common/Module.h"
#include "platform/Grille.h"
#include "platform/Services.h"

// Sets RondeCourante to the last round in which player 1 has an opponent, and
// prints that round.
void ImprimerAppariements(ModulePartage& m, const MSFlexGrid& grille, Services& svc);

// The name of the printed sheet (and of its PDF).
inline constexpr const char* NomFeuilleAppariements = "Appariements";
