#pragma once
// The results document of the Swiss series, "RESULTATS de la Série" & s &
// ".doc": two head records, then the games of rounds 1 to RondeCourante, one
// record per game, a separator record between two rounds.
#include <string>

#include "common/DossierOuvert.h"
#include "common/Module.h"
#include "platform/Grille.h"

// Players and pairings from the grid, scores from TableResultats (rebuild it
// from the grid first). Written whole; false when it could not be, the old
// document then as it was.
[[nodiscard]] bool EcrireResultatsSuisse(const ModulePartage& m, const MSFlexGrid& grille, const std::string& date);
// The same in the tournament's "Données" already open.
[[nodiscard]] bool EcrireResultatsSuisse(const ModulePartage& m, const DossierOuvert& donnees, const MSFlexGrid& grille,
                           const std::string& date);
