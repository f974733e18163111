#pragma once
// The saved composition: the player table "Mémoires" marked with the series
// size, the flags "Constitution", and the document "CONSTITUTION des SERIES.Doc".
#include "common/Module.h"
#include "platform/Grille.h"

// Rewrites "Mémoires" (line 500: TailleSerieChoisie), creating "Données" when
// missing; SerieCourante 0 becomes 1. On success the table in memory carries
// the same mark. False when the file could not be written.
bool EnregistrerTableJoueurs(ModulePartage& m);

// "Constitution": CompositionValidee, SuisseReglementaire.
bool EcrireConstitution(const ModulePartage& m);

// The composition document, rewritten from an empty file: title, column heads,
// then one record per grid row 1 to NombreLignesGrille - 1 (columns 1 to 5).
bool EcrireDocumentComposition(const ModulePartage& m, const MSFlexGrid& grille);
