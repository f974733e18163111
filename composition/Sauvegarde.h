#pragma once
// The saved composition: the player table "Mémoires" marked with the series
// size, the flags "Constitution", and the document "CONSTITUTION des SERIES.Doc".
#include "common/Module.h"
#include "platform/Grille.h"

class DossierOuvert;

// Rewrites "Mémoires" (line 500: TailleSerieChoisie), creating "Données" when
// missing; SerieCourante 0 becomes 1. On success the table in memory carries
// the same mark. False when the file could not be written.
[[nodiscard]] bool EnregistrerTableJoueurs(ModulePartage& m);
[[nodiscard]] bool EnregistrerTableJoueurs(ModulePartage& m, const DossierOuvert& donnees);

// "Constitution": CompositionValidee, SuisseReglementaire.
[[nodiscard]] bool EcrireConstitution(const ModulePartage& m);
[[nodiscard]] bool EcrireConstitution(const DossierOuvert& donnees, const ModulePartage& m);

// The composition document, rewritten from an empty file: title, column heads,
// then one record per grid row 1 to NombreLignesGrille - 1 (columns 1 to 5).
[[nodiscard]] bool EcrireDocumentComposition(const ModulePartage& m, const MSFlexGrid& grille);
[[nodiscard]] bool EcrireDocumentComposition(const DossierOuvert& donnees, const ModulePartage& m, const MSFlexGrid& grille);

// The save of the composition window: "Constitution", then "Mémoires", then
// the document, in "Données" made when missing and opened once (each name
// matched whatever its letter case, in one listing).
struct [[nodiscard]] BilanComposition {
    bool constitution = false, memoires = false, document = false;
};
BilanComposition EnregistrerComposition(ModulePartage& m, const MSFlexGrid& grille);
