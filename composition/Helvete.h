#pragma once
// The players of the Swiss series copied from the player table into the
// composition table that the Swiss window builds its grid from.
#include "common/Module.h"

// DecalageSerie becomes the items before the Swiss series; rows 1 to
// NombreJoueursSuisse of TableComposition take the number, name, club and
// " " & CP of its players.
// Nothing is copied when there is no Swiss series.
void Helvète(ModulePartage& m);
