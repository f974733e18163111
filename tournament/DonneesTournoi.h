#pragma once
// The tournament's data files of "Données" that the windows read and write, and the
// shared tables that go with them.
#include <array>
#include <string>

#include "common/Module.h"

#include "common/DossierOuvert.h"

// The tournament's "Données", made when missing, opened once for a save and
// what follows it (the pages); not Valide() when it cannot be.
DossierOuvert OuvrirDonnees(const std::string& nomTournoi);

// Item 500 of the player table holds no text at all (a stored 0 is not empty).
bool ItemVide(const Valeur& v);
// The code of a saved composition: the numeric value of item 500.
double CodeComposition(const ModulePartage& m);

// Reads "Mémoires" into TableJoueurs, one item per line; items the file does
// not hold keep their values. False when the file cannot be read.
bool LireMemoires(ModulePartage& m);
// Reads "Mémoires" in place of the whole player table: items the file does
// not hold are emptied, so nothing of an earlier, longer table stays. False,
// and the table untouched, when the file cannot be read.
bool RelireMemoires(ModulePartage& m);
// Whether a composition is saved: the numeric value of line 500 of the
// tournament's "Mémoires" on disk, not the table in memory.
bool CompositionEnregistree(const std::string& nomTournoi);
// The one writer of "Mémoires": rewrites it with items 1 to 1000 of `table`,
// item 500 replaced by `item500`. An item that holds what the file there holds
// on its line is written back as the file holds it (an item holding nothing
// and the empty text count alike here, and the file keeps whichever of the two
// it had): a caller rewrites only what it changed, and a line edited by hand
// keeps its form.
[[nodiscard]] bool EcrireMemoires(const std::string& nomTournoi, const std::array<Valeur, 1001>& table, const Valeur& item500);
// The same in the tournament's "Données" already open.
[[nodiscard]] bool EcrireMemoires(const DossierOuvert& donnees, const std::array<Valeur, 1001>& table, const Valeur& item500);
// The same with TableJoueurs.
[[nodiscard]] bool EcrireMemoires(const ModulePartage& m, const Valeur& item500);

// The number of rounds planned for the Swiss series; nullopt when the file is
// missing or empty.
std::optional<double> LireNombreDeRondes(const std::string& nomTournoi);
[[nodiscard]] bool EcrireNombreDeRondes(const std::string& nomTournoi, double rondes);
// The most rounds a Swiss series plays: its grid has columns and headings for
// 20.
constexpr int RondesMaxSuisse = 20;
// A number of rounds that a Swiss series of n players can play: a whole
// number from 1 to min(RondesMaxSuisse, n - 1).
bool NombreDeRondesValide(double rondes, int n);

// CompositionValidee and SuisseReglementaire from "Constitution"; they keep
// their values when it cannot be read.
void LireConstitution(ModulePartage& m);

void ViderTableJoueurs(ModulePartage& m);
void ViderTableResultats(ModulePartage& m);
void ViderTableComposition(ModulePartage& m);

// Throws away the composition and the results: deletes the program's files of "Données"
// (the folder stays, and so do the tournament's series names "NomDesSéries"
// and "NomsSériesPerso"; a link in its place is removed, never followed), the
// program's pages of its "Publication", the fictitious player's file "XXX",
// and the results and marks in memory. "Mémoires" is
// deleted last, and kept when anything else could not be. True when nothing
// was left undeleted.
[[nodiscard]] bool ViderDonnees(ModulePartage& m);
// The warning's start when ViderDonnees left files behind.
inline constexpr const char* DonneesNonVidees =
    "Les fichiers du dossier « Données » du tournoi n'ont pas pu être tous effacés";

// Removes what interrupted saves left behind in the tournament folder, its
// "Données", the tournaments folder and the program folder: the program's own
// temporary files, and nothing else.
void SupprimerTemporairesDuTournoi(const std::string& nomTournoi);

// Called when a tournament is opened: when it is not the one whose tables are
// in memory, every table and setting of the earlier one is cleared.
void OuvrirTournoiEnMemoire(ModulePartage& m);
