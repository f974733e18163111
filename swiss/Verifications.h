#pragma once
// The round finders and the checks of the typed results, run before the Swiss
// window pairs, ranks, hands over or ends.
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"

// SommeColonne of the result columns; ColonneRondeSuivante (the opponent
// column after the last round played, see RondeJouee, 4 when none) and
// RondeCourante.
void TrouverRondeSuivante(ModulePartage& m, const MSFlexGrid& grille);
// ColonneDerniereRonde: the result column of the round that the pairing
// works from, the last one played (round 1 when none is).
void TrouverDerniereRonde(ModulePartage& m, const MSFlexGrid& grille);

// The round of ColonneDerniereRonde has a game whose two results do not add
// up to 2 (an opponent that is no other player of the grid counts 0).
bool AnomaliePaires(const ModulePartage& m, const MSFlexGrid& grille);
// A Total cell differs from the sum of its row's results.
bool AnomalieTotaux(const ModulePartage& m, const MSFlexGrid& grille);
// The round of ColonneDerniereRonde is entered in part only.
bool RondeIncomplete(const ModulePartage& m, const MSFlexGrid& grille);

// The three questions (Yes stops the action, so the grid can be corrected).
std::string QuestionPaires();
std::string QuestionTotaux();
std::string QuestionIncomplete();
