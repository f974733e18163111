/*
 * Fills the board cells of a round table, one pass per column within each round, and tells whether
 * a grid row is a board row. The Berger generator gives the pairing and the row of each board; two
 * helpers then build the cell's text and refuse an index outside the shared tables. A refused
 * index, row or write counts alike as a failed cell.
 */
#include "rounds/TableRondes.h"

#include <string>

#include "rounds/EtiquettesSerieUnique.h"
#include "tournament/Berger.h"
#include "tournament/Resultats.h"

namespace {
// The label of that cell and the name of player p; false outside the player table.
bool CelluleNom(const ModulePartage& m, int n, int ronde, int planche, bool blancs, int p, int decalage,
                std::string& texte) {
    // Names lie three items apart: with decalage 0, player 1 is item 1 and player 2 item 4.
    const int item = decalage + 3 * p - 2;
    if (item < 1 || item > 1000) return false;
    texte = TexteEtiquette(FormeEtiquetteSerieUnique(n, ronde, planche, blancs), p) +
            m.TableJoueurs[static_cast<std::size_t>(item)].EnTexte();
    return true;
}

// Text of the result of i against j in series s. The check comes before the casts, which would
// turn a negative index into a huge one.
bool CelluleResultat(const ModulePartage& m, int s, int i, int j, std::string& texte) {
    if (!DansTableResultats(s, i, j)) return false;
    texte = m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    return true;
}
}  // namespace

bool RemplirTableRondes(MSFlexGrid& g, const ModulePartage& m, int n, int de, int a, int serie, int decalage) {
    if (!TailleBerger(n)) return false;
    // The small tables were written step by step under the display's skip
    // rule; the larger ones by procedures that stop at their first failure.
    const bool arret = n >= 12;
    bool complet = true;
    for (int r = de; r <= a; ++r)
        for (int col = 1; col <= 4; ++col) {
            g.SetCol(col);
            for (int b = 1; b <= n / 2; ++b) {
                const auto partie = PartieDeBerger(n, r, b);
                std::string texte;
                // Stays false when there is no pairing, so partie is dereferenced below only when
                // it holds one.
                bool ecrit = partie && g.SetRow(LigneBerger(n, r, b));
                if (ecrit) {
                    const int w = partie->blancs, k = partie->noirs;
                    switch (col) {
                    case 1: ecrit = CelluleNom(m, n, r, b, true, w, decalage, texte); break;
                    // White's result lies under (White, Black) and Black's under the swapped pair:
                    // two different cells.
                    case 2: ecrit = CelluleResultat(m, serie, w, k, texte); break;
                    case 3: ecrit = CelluleResultat(m, serie, k, w, texte); break;
                    default: ecrit = CelluleNom(m, n, r, b, false, k, decalage, texte); break;
                    }
                    ecrit = ecrit && g.SetText(std::move(texte));
                }
                if (!ecrit) {
                    complet = false;
                    if (arret) return false;
                }
            }
        }
    return complet;
}

bool EstLigneDePlanche(int n, int ligne) {
    // A place with board 0 is a row of the table without players.
    const auto place = PlaceDeLaLigne(n, ligne);
    return place && place->planche != 0;
}
