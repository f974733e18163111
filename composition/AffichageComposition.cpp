/*
 * Lays the player table out on the composition grid, in blocks of one label row and S player rows,
 * and maps a clicked row back to its series. One counter runs through the whole table, so a series
 * starts with the player after the last one of the series before. The filling and SerieDeLaLigne
 * share the same row arithmetic and must change together.
 */
#include "composition/AffichageComposition.h"
#include "tournament/GenreSerie.h"

namespace {

const char* const Ordinaux[13] = {"",         "Première", "Deuxième", "Troisième", "Quatrième", "Cinquième", "Sixième",
                                  "Septième", "Huitième", "Neuvième", "Dixième",   "Onzième",   "Douzième"};

std::string Trois(const std::string& texte) { return "   " + texte; }

}  // namespace

std::string LibelleSerie(int k, bool suisse) {
    if (k < 1 || k > 12) return {};
    if (!suisse) return std::string("  ") + Ordinaux[k] + " série ";
    if (k == 1) return " Série unique Sys.Suisse";
    if (k == 6) return " Sixème Série Sys.Suisse";
    return std::string(" ") + Ordinaux[k] + " série Sys.Suisse";
}

void RemplirGrilleComposition(ModulePartage& m, MSFlexGrid& g) {
    const int S = CodeFormat(m);
    const int derniere = g.Rows() - 1;
    int j = 1;
    auto joueur = [&](int ligne, int serie, int place) {
        const std::size_t i = static_cast<std::size_t>(3 * j - 2);
        // The licence sits 500 items after the name, so i may not pass 500. The counter then stops
        // too, and the remaining rows keep their content.
        if (i + 500 > 1000) return;
        const std::string nom = m.TableJoueurs[i].EnTexte(), club = m.TableJoueurs[i + 1].EnTexte(),
                          cp = m.TableJoueurs[i + 2].EnTexte(), licence = m.TableJoueurs[i + 500].EnTexte();
        g.SetTextMatrix(ligne, 2, nom);
        g.SetTextMatrix(ligne, 3, club);
        g.SetTextMatrix(ligne, 4, Trois(cp));
        g.SetTextMatrix(ligne, 5, Trois(licence));
        if (serie >= 0 && serie <= 12 && place >= 1 && place <= 50) {
            m.NomsJoueurs[static_cast<std::size_t>(serie)][static_cast<std::size_t>(place)] = nom;
            m.ClubsJoueurs[static_cast<std::size_t>(serie)][static_cast<std::size_t>(place)] = club;
            m.CpJoueurs[static_cast<std::size_t>(serie)][static_cast<std::size_t>(place)] = cp;
        }
        ++j;
    };

    if (S == CodeSerieUnique) {
        g.SetTextMatrix(1, 0, "       Série unique ");
        if (!m.NumerotationManuelle)
            for (int p = 1; p <= m.NombreJoueurs; ++p) g.SetTextMatrix(p + 1, 1, Trois(std::to_string(p)));
        for (int ligne = 2; ligne <= derniere; ++ligne) joueur(ligne, 1, ligne - 1);
        return;
    }
    if (S <= 0) return;
    for (int k = 1; k <= 12; ++k) {
        const bool suisse = k == m.SerieSuisse;
        // With S = 4, series 1 has its label on row 1 and players on rows 2 to 5, and series 2 has
        // its label on row 6.
        const int ligneLibelle = (k - 1) * (S + 1) + 1;
        if (k == 1 && m.NombreSeries == 1 && !suisse) g.SetTextMatrix(ligneLibelle, 0, "  Série  unique ");
        else g.SetTextMatrix(ligneLibelle, 0, LibelleSerie(k, suisse));
        const int places = suisse ? m.NombreJoueursSuisse : S;
        for (int p = 1; p <= places; ++p) {
            if (!m.NumerotationManuelle) g.SetTextMatrix(ligneLibelle + p, 1, Trois(std::to_string(p)));
            joueur(ligneLibelle + p, k, p);
        }
        // A Swiss series closes the composition, whatever its size, so no label is written below
        // it.
        if (suisse || m.NombreSeries == k) break;
    }
}

int SerieDeLaLigne(int ligne, int s) {
    if (s == CodeSerieUnique || s <= 0 || ligne < 1) return 0;
    if (ligne > 12 * (s + 1)) return 12;
    // Rounds up by blocks of s + 1 rows: with s = 4, row 5 gives 9 / 5 = 1 and row 6 gives 10 / 5
    // = 2. A label row thus counts with its own series.
    return (ligne + s) / (s + 1);
}
