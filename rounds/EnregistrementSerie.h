#pragma once
// The save of the series shown in the round-table window, and its results
// document, as plain functions over the shared tables and the grid.
#include <functional>
#include <string>

#include "common/DossierOuvert.h"
#include "common/Module.h"
#include "platform/Grille.h"
#include "rounds/SerieUnique.h"
#include "tournament/Resultats.h"

struct [[nodiscard]] BilanEnregistrement {
    bool memoires = false;
    IssueRecopie recopie = IssueRecopie::SansTable;
    EcritureResultats resultats = EcritureResultats::Echec;
    bool document = false;
    // The results are on disk: "Mémoires" and "Résultats" both written.
    bool Reussi() const { return memoires && resultats == EcritureResultats::Ecrit; }
};

// The grid shows series `serie` as its n-player table (grid of `lignesGrille`
// rows), in "Données" already open (see OuvrirDonnees): rewrites "Mémoires"
// (line 500 the chosen size code), copies the result cells of the board rows
// into TableResultats(serie, ., .), rewrites "Résultats" (asking
// `accepterEcrasement` first when the file there cannot be read), then writes
// the series' results document.
BilanEnregistrement EnregistrerResultatsSerie(ModulePartage& m, const DossierOuvert& donnees, MSFlexGrid& g, int serie,
                                              int n, int lignesGrille, const std::string& date,
                                              const std::function<bool()>& accepterEcrasement);

// "RESULTATS de la Série" & serie & ".Doc": the head records, then one record
// per grid row 1 .. lignesGrille - 1 (round heading after a CR, White cut to
// 25 characters, White's result, two blanks and Black's digit and letter,
// Black cut to 25), written whole. Leaves the grid's current cell on the last
// row, column 4. False when the document cannot be written: it is then as it was.
[[nodiscard]] bool EcrireResultatsSerie(const std::string& nomTournoi, int serie, MSFlexGrid& g, int lignesGrille,
                          const std::string& date);
// The same in the tournament's "Données" already open.
[[nodiscard]] bool EcrireResultatsSerie(const DossierOuvert& donnees, const std::string& nomTournoi, int serie, MSFlexGrid& g,
                          int lignesGrille, const std::string& date);
