/*
 * Holds the former texts of emptied cells until they are confirmed or put back, and lets a window
 * slip an action in front of existing Click handlers.
 */
#include "platform/CasesVidees.h"

#include <algorithm>

void CasesVidees::Vider(MSFlexGrid& g, int ligne, int colonne) {
    const bool connue = std::any_of(cases_.begin(), cases_.end(),
                                    [&](const Case& c) { return c.ligne == ligne && c.colonne == colonne; });
    if (!connue) cases_.push_back({ligne, colonne, g.TextMatrix(ligne, colonne)});
    g.SetTextMatrix(ligne, colonne, "");
}

void CasesVidees::Restaurer(MSFlexGrid& g) {
    for (const Case& c : cases_) g.SetTextMatrix(c.ligne, c.colonne, c.texte);
    cases_.clear();
}

void PrecederClics(std::initializer_list<Controle*> controles, const std::function<void()>& avant) {
    for (Controle* c : controles) {
        // A control without a handler stays without one; the others keep theirs, moved into the
        // new function.
        if (!c->Click) continue;
        c->Click = [avant, suite = std::move(c->Click)] {
            avant();
            suite();
        };
    }
}
