#pragma once
// The cells that a click empties to start typing into them. Until a key is
// typed there they keep what they held, so that a click followed by no key
// (another click, Escape, leaving) puts it back and nothing is saved.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Grille.h"

class CasesVidees {
public:
    // Empties the cell, remembering what it held; a cell emptied twice keeps
    // what it held the first time.
    void Vider(MSFlexGrid& g, int ligne, int colonne);
    // A key was typed: the emptied cells are an entry from now on.
    void Confirmer() { cases_.clear(); }
    // Puts back what the cells held, and forgets them.
    void Restaurer(MSFlexGrid& g);
    bool EnAttente() const { return !cases_.empty(); }

private:
    struct Case {
        int ligne = 0, colonne = 0;
        std::string texte;
    };
    std::vector<Case> cases_;
};

// Runs `avant` before each of these controls' Click handlers, as they stand
// now (a window calls it once all its handlers are set).
void PrecederClics(std::initializer_list<Controle*> controles, const std::function<void()>& avant);
