#pragma once
// The cells of each standings layout, written on an open workbook. A cell
// that cannot be written (no such sheet) is passed over and the others are
// written.
#include "common/Module.h"
#include "platform/Grille.h"
#include "sheets/ClasseurXlsx.h"

// Up to 24 players the standings grid is copied under a few title cells.
// Swiss-only tournament: sheet 1.
void EcrireSuisseSeule(ClasseurXlsx& c, const ModulePartage& m, MSFlexGrid& g);
// The Swiss series of a mixed tournament: sheet 13.
void EcrireSuisseMixte(ClasseurXlsx& c, const ModulePartage& m, MSFlexGrid& g);
// An all-play-all series: sheet SerieCourante, in the layout of TailleSerie.
void EcrireToutesRondes(ClasseurXlsx& c, const ModulePartage& m, MSFlexGrid& g);

// A Swiss series of more than 24 players, built from the standings tables:
// sheet 1 of "SysSuisseIntégral.xlsx" (ranks 1 to 50) or sheet 14 of a
// mixed tournament's workbook (ranks 1 to 37, names to 34, totals to 35).
void EcrireGrandeSerieSuisse(ClasseurXlsx& c, ModulePartage& m, bool mixte);

// The sheet row of rank k (1 to 50) on the large Swiss sheet; its opponents'
// ranks stand on the row above.
int LigneDuRang(int k);
