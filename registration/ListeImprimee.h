#pragma once
// The printed list of the registered players: the tournament's name, the
// column heads, then one row per player in CP order.
#include "common/Module.h"
#include "platform/Services.h"

// The name of the sheet (and of its PDF).
inline constexpr const char* NomListeImprimee = "Liste des inscrits";

// Reads the player store afresh and prints the list; tells the organiser when
// it could not be printed.
void ImprimerListeInscrits(ModulePartage& m, Services& svc);
