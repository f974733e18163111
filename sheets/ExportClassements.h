#pragma once
// The standings of the series shown, transferred to the tournament's standings
// workbook "CLASSEMENTS.xlsx": the sheet and its layout follow the kind of
// tournament and the size of the series.
#include "common/Module.h"
#include "platform/Grille.h"
#include "platform/Services.h"

enum class CasExport {
    SuisseSeule,        // Swiss-only tournament up to 24 players: sheet 1
    GrandeSuisseSeule,  // Swiss-only tournament of 25 players or more: "SysSuisseIntégral.xlsx"
    GrandeSuisseMixte,  // the Swiss series of a mixed tournament, 25 players or more: sheet 14
    SuisseMixte,        // the Swiss series of a mixed tournament up to 24 players: sheet 13
    ToutesRondes,       // an all-play-all series: its own sheet
};

// The first case that holds, in the order above.
CasExport CasDExport(const ModulePartage& m);
// The sheet of the standings workbook that the series shown goes to.
int FeuilleDExport(const ModulePartage& m);

// Writes the standings of the series shown (the grid and the standings tables
// as the standings window left them) into the standings workbook and saves it
// through a temporary file, so a failure leaves the old workbook whole. A
// missing workbook is made from its template first. Every failure is told in
// a message box; the hourglass shows meanwhile and a beep ends it. True when
// the workbook was saved. The grid's current cell is left on the last cell
// read; the only table changed is the fictitious player's name of a large
// Swiss series.
[[nodiscard]] bool TransfererVersExcel(ModulePartage& m, MSFlexGrid& grille, Services& svc);
