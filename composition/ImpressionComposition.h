#pragma once
// The printed composition: the tournament's title, the column heads, then
// every grid row of each series as one line, series after series, a new page
// after a fixed number of series.
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"
#include "platform/Services.h"

// Prints the grid as it shows the composition, on the printer of `svc`
// (a sheet left pending that cannot be printed is reported as for every
// sheet); "" when the document was printed, otherwise why not, in words for
// the organiser.
std::string ImprimerComposition(const ModulePartage& m, const MSFlexGrid& grille, Services& svc);
