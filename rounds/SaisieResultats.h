#pragma once
// Result entry in the round-table grid. The grid takes no typing: a click on
// a result cell of a board row makes it the target (LigneSaisie,
// ColonneSaisie) and hands the typing to the window's hidden text box, whose
// every change is tested and written into the target. In automatic entry the
// opponent's cell gets the complement, so that the two results add up to 2.
#include <string>

#include "common/Module.h"
#include "platform/CasesVidees.h"
#include "platform/Grille.h"

// What the window does after a click in the grid.
struct SuiteClic {
    bool saisie = false;       // give Text1 the focus with `texte`
    std::string texte;
    bool sansTable = false;    // a result cell of a size without a table: refuse with a message
    bool choixRonde = false;   // the click chose (or dropped) the round to print
    std::string legendeImpression;  // Command20's caption then
};
// A click on the current cell of `g`, in the table of n players shown; the
// cells it empties to start the typing are kept in `videes`.
SuiteClic CliquerGrilleRondes(ModulePartage& m, MSFlexGrid& g, int n, CasesVidees& videes);

struct IssueSaisie {
    bool bip = false;         // refused, or a pair adding up to more than 2 (emptied)
    bool efface = false;      // the pair added up to more than 2: both emptied
    std::string majuscules;   // the text box's content as it must now read
    bool grilleModifiee = false;  // a result cell was written or emptied: the grid is to be saved
};
// What the window says beside the beep of a refused entry or an emptied pair.
std::string AvisSaisie(const IssueSaisie& issue);
// The text box now holds `contenu`. A result is a digit 0, 1 or 2, optionally
// followed by one letter ("F" a forfeit); a letter alone counts 0; an emptied
// box empties the result. The cell reads three blanks then the result.
IssueSaisie SaisirResultat(ModulePartage& m, MSFlexGrid& g, int n, const std::string& contenu);
// Cell (ligne, colonne) of a board row gets a loss by forfeit and the
// opponent's cell the win, exactly as automatic entry writes "0F" typed there.
void EcrireForfait(MSFlexGrid& g, int ligne, int colonne);
// The target is forgotten (a load, a change of series).
void OublierCible(ModulePartage& m);
