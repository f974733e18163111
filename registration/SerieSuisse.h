#pragma once
// The seeding of a tournament played as one Swiss series: every registered
// player numbered 1 to N for the first round, in CP order or by a full random
// draw, into the tables the Swiss window builds its grid from.
#include "common/Module.h"
#include "platform/Services.h"

// Asks whether to draw the numbers at random (unless the series was seeded
// before), fills TableJoueurs, TableComposition and the names and clubs of
// series 1, rewrites "Mémoires" marked 100, and sets the plan of one series.
void PreparerSerieSuisse(ModulePartage& m, Services& svc);
