#include "composition/Helvete.h"

#include <string>

void Helvète(ModulePartage& m) {
    m.DecalageSerie = (m.SerieSuisse - 1) * 3 * m.TailleSerie;
    if (m.SerieSuisse < 1 || m.DecalageSerie < 0) return;
    for (int j = 1; j <= 34; ++j) {
        const int item = m.DecalageSerie + 3 * j - 2;
        if (item + 2 > 1000) break;
        auto& ligne = m.TableComposition[static_cast<std::size_t>(j)];
        ligne[0] = std::to_string(j);
        ligne[1] = m.TableJoueurs[static_cast<std::size_t>(item)].EnTexte();
        ligne[2] = m.TableJoueurs[static_cast<std::size_t>(item + 1)].EnTexte();
        ligne[3] = " " + m.TableJoueurs[static_cast<std::size_t>(item + 2)].EnTexte();
    }
}
