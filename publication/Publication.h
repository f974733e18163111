#pragma once
// The folder "Publication" of the tournament's "Données": the pages of
// Pages.h, rewritten after every save of results, pairings or composition.
#include <filesystem>
#include <optional>
#include <string>

#include "common/DossierOuvert.h"
#include "common/Module.h"
#include "publication/Pages.h"

inline constexpr const char* NomDossierPublication = "Publication";

std::filesystem::path DossierPublication(const std::string& nomTournoi);

// Writes every page of the open tournament through whole-file rewrites (a
// page whose bytes are already there is left alone), and removes the pages
// of series the tournament no longer has. Without `ronde`, the Swiss pairings
// page stays as the Swiss window last wrote it (a page saying the round is
// not paired yet when there is none). Nothing is written through a link, nor
// into a "Publication" that is one. False when a page could not be written.
// The standings are computed in the shared tables, which are left as they were.
bool Publier(ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde, const std::string& date);

// After a save of series `serie`: its pages alone (round table or, with
// `ronde`, Swiss pairings, and standings), rewritten whole, as the save
// before changed them; the other series' pages stay as they are. When the index is missing or
// its bytes change (another day, other series or names, which every page
// shows), every page is written, as by Publier.
bool PublierSerie(ModulePartage& m, int serie, const std::optional<RondeSuissePubliee>& ronde,
                  const std::string& date);
// The same in "Publication" already open (see OuvrirPublication).
bool PublierSerie(const DossierOuvert& publication, ModulePartage& m, int serie,
                  const std::optional<RondeSuissePubliee>& ronde, const std::string& date);

// The folder "Publication" of the tournament's "Données" already open, made
// when missing; not Valide() when it is a link or cannot be made.
DossierOuvert OuvrirPublication(const DossierOuvert& donnees);
