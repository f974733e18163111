#include "composition/Helvete.h"

#include <algorithm>
#include <string>

void Helvète(ModulePartage& m) {
    // The series before the Swiss one have the chosen size; every player of
    // the Swiss series is copied, up to 50.
    m.DecalageSerie = (m.SerieSuisse - 1) * 3 * m.TailleSerieChoisie;
    if (m.SerieSuisse < 1 || m.DecalageSerie < 0) return;
    for (int j = 1; j <= std::min(m.NombreJoueursSuisse, 50); ++j) {
        const int item = m.DecalageSerie + 3 * j - 2;
        if (item + 2 > 1000) break;
        auto& ligne = m.TableComposition[static_cast<std::size_t>(j)];
        ligne[0] = std::to_string(j);
        ligne[1] = m.TableJoueurs[static_cast<std::size_t>(item)].EnTexte();
        ligne[2] = m.TableJoueurs[static_cast<std::size_t>(item + 1)].EnTexte();
        const std::string cp = m.TableJoueurs[static_cast<std::size_t>(item + 2)].EnTexte();
        ligne[3] = " " + cp;
    }
}
