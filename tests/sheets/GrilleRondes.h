#pragma once
// The round-table grid of an n-player series as the window fills it: labels
// " (p) " or "  (p) " before the names, a draw on every board.
#include <string>

#include "platform/Grille.h"
#include "tournament/Berger.h"

inline void TableRondes(MSFlexGrid& g, int n, const std::string& long24 = "") {
    g.SetCols(5);
    g.SetRows(LignesGrilleBerger(n));
    g.Clear();
    for (int r = 1; r <= NombreRondesBerger(n); ++r)
        g.SetTextMatrix(LigneRonde(n, r), 0, " " + std::to_string(r) + (r == 1 ? "ère" : "ème") + " Ronde ");
    for (const PartieBerger& p : TableBerger(n)) {
        const int ligne = LigneBerger(n, p.ronde, p.planche);
        auto etiquette = [&](int j) {
            const std::string nom = j == 24 && !long24.empty() ? long24 : "Joueur " + std::to_string(j);
            return (j < 10 ? " (" : "  (") + std::to_string(j) + (p.ronde % 2 ? ") " : ")  ") + nom;
        };
        g.SetTextMatrix(ligne, 1, etiquette(p.blancs));
        g.SetTextMatrix(ligne, 2, "   1");
        g.SetTextMatrix(ligne, 3, "   1");
        g.SetTextMatrix(ligne, 4, etiquette(p.noirs));
    }
}
