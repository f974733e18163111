#pragma once
// The Swiss grid as the check of "Absences" reads it, and the withdrawals
// that the grid shows, taken into the marks before a round is paired.
#include "common/Module.h"
#include "platform/Grille.h"
#include "tournament/ControleAbsences.h"

// The opponent cells of the series' players in the rounds paired.
GrilleDesAbsences GrilleAbsences(const ModulePartage& m, const MSFlexGrid& grille);

// A player whom the grid shows withdrawn in the round before `ronde` (and
// whom the marks do not show back, absent then) is withdrawn in the marks
// too, from the first round of that withdrawal: he is never paired again.
void AbandonsDeLaGrille(ModulePartage& m, const MSFlexGrid& grille, int ronde);
