#pragma once
// The folder "Publication" of the tournament's "Données": the pages of
// Pages.h, rewritten after every save of results, pairings or composition.
#include <filesystem>
#include <optional>
#include <string>

#include "common/DossierOuvert.h"
#include "common/Module.h"
#include "publication/Pages.h"
#include "tournament/FichiersDuProgramme.h"

std::filesystem::path DossierPublication(const std::string& nomTournoi);

// The pages are made only from the tournament's whole state: its results and
// its marks read (or emptied with their files). Every writer below refuses a
// module without them, and writes nothing.
[[nodiscard]] bool EtatPubliable(const ModulePartage& m);
// Reads what the module lacks of that state since the tournament was opened:
// its results, then its marks, as the round table and Swiss windows read them
// when they load (a damaged "Absences" counts as none, as they go on).
void CompleterEtat(ModulePartage& m);

// Writes every page of the open tournament through whole-file rewrites (a
// page whose bytes are already there is left alone), the index last, and
// removes the pages of series the tournament no longer has. Without `ronde`,
// the Swiss pairings page stays as the Swiss window last wrote it (a page
// saying the round is not paired yet when there is none). Nothing is written
// through a link, nor into a "Publication" that is one. False when a page
// could not be written. The standings are computed in the shared tables,
// which are left as they were. `heure` ("15:42") is the index's alone.
[[nodiscard]] bool Publier(ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde, const std::string& date,
             const std::string& heure);

// After a save of series `serie`: its pages alone (round table or, with
// `ronde`, Swiss pairings, and standings), rewritten whole, as the save
// before changed them, then the index with the time; the other series' pages
// stay as they are. When the index is missing or its bytes but the time
// change (another day, other series or names, which every page shows),
// every page is written, as by Publier.
[[nodiscard]] bool PublierSerie(ModulePartage& m, int serie, const std::optional<RondeSuissePubliee>& ronde,
                  const std::string& date, const std::string& heure);
// The same in "Publication" already open (see OuvrirPublication).
[[nodiscard]] bool PublierSerie(const DossierOuvert& publication, ModulePartage& m, int serie,
                  const std::optional<RondeSuissePubliee>& ronde, const std::string& date, const std::string& heure);

// The time of day as the index shows it, "15:42", from seconds since midnight.
std::string TexteHeure(double secondes);

// The outcome of a rewrite of the pages, kept in the module (PagesEnRetard,
// which the web pages window shows). Returns the warning to give the
// organiser: at the first failure after pages that were written, and not
// again until a rewrite succeeds; empty otherwise.
[[nodiscard]] std::string IssuePublication(ModulePartage& m, bool ecrites);

// The folder "Publication" of the tournament's "Données" already open, made
// when missing; not Valide() when it is a link or cannot be made.
DossierOuvert OuvrirPublication(const DossierOuvert& donnees);
