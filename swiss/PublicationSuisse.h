#pragma once
// The Swiss window's part of the published pages: the current round read from
// its grid in the order of the printed pairings, its players at no table
// after, and the rewrite of the pages.
#include <string>

#include "common/DossierOuvert.h"
#include "common/Module.h"
#include "platform/Grille.h"
#include "publication/Pages.h"

RondeSuissePubliee RondeSuisseAPublier(const ModulePartage& m, const MSFlexGrid& grille);

// Rewrites the tournament's pages with the grid's current round.
[[nodiscard]] bool PublierAvecGrille(ModulePartage& m, const MSFlexGrid& grille, const std::string& date, const std::string& heure);
// After a save of the Swiss window, in the tournament's "Données" already
// open: the Swiss series' pages alone (its pairings with the grid's current
// round, its standings), see PublierSerie.
[[nodiscard]] bool PublierSerieSuisse(const DossierOuvert& donnees, ModulePartage& m, const MSFlexGrid& grille, const std::string& date,
                        const std::string& heure);
