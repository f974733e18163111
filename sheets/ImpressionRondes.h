#pragma once
// The printed rounds of the series shown in the round-table window: the
// chosen round on one sheet, or every round, several to a page, as the
// round-table grid shows them (row 0 the headings; round r's heading row,
// then its boards: White, White's result, Black's result, Black).
#include <string>

#include "platform/Grille.h"
#include "platform/Services.h"

struct RondesAImprimer {
    std::string nomTournoi;
    std::string libelleSerie;  // the series label the window shows
    int joueurs = 0;           // of the series shown, even (fictitious player included)
};

// Rounds on one page of all the rounds, by the number of players of the
// series (0 for a size that has no round table).
int RondesParPage(int joueurs);

// Prints round `ronde`: landscape up to 6 boards, portrait beyond. True when
// it reached the printer or its PDF (a failure has been reported).
[[nodiscard]] bool ImprimerRondeChoisie(Services& svc, const RondesAImprimer& r, const MSFlexGrid& grille, int ronde);
// Prints every round; nothing for a size that has no round table (false).
[[nodiscard]] bool ImprimerToutesLesRondes(Services& svc, const RondesAImprimer& r, const MSFlexGrid& grille);
