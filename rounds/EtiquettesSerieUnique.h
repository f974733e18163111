#pragma once
// The number labels of the single series' round table. A label is the
// player's number in parentheses with blanks around it; each size has a main
// form and some cells in another one. Other features read the name cells back
// by character position, so every cell keeps exactly the form of its table.
#include <string>

enum class FormeEtiquette {
    UnUn,    // " (7) "
    DeuxUn,  // "  (7) "
    DeuxDeux,  // "  (9)  "
    DeuxZero,  // "  (15)": the name runs into the label
};

// The form of the label of White (blancs) or Black on board b of round r of
// the n-player single series (n even, 4 to 24).
FormeEtiquette FormeEtiquetteSerieUnique(int n, int ronde, int planche, bool blancs);

// The label of player p in that form.
std::string TexteEtiquette(FormeEtiquette forme, int p);
