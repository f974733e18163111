/*
 * Lays out and reads the texts of the Swiss grid, from headings and opponent cells to the first
 * round's pairing, and turns the grid into what is saved. Opponent cells are written by
 * TexteAdversaire and read back by position through NumeroDansCellule and CouleurCellule, so the
 * writer and the readers must agree on the layout. EnregistrerGrilleSuisse first rebuilds the
 * pair-indexed result table from the cells, then writes the grid, then the results. CellulesGrille
 * and RemplirGrille share one column-by-column order.
 */
#include "swiss/GrilleSuisse.h"

#include <cmath>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/CelluleResultat.h"
#include "tournament/FichierGrille.h"
#include "tournament/Resultats.h"

// `c` is a result column: the opponent cell that decides whether the row counts sits just left of
// it, at c - 1.
double SommeRonde(const ModulePartage& m, const MSFlexGrid& g, int c) {
    double s = 0;
    for (int p = 1; p <= JoueursGrille(m); ++p)
        if (!SansPartieGrille(g.TextMatrix(p, c - 1))) s += NombreCellule(g.TextMatrix(p, c));
    return s;
}

int JoueursEnJeu(const ModulePartage& m, const MSFlexGrid& g, int c) {
    int k = 0;
    for (int p = 1; p <= JoueursGrille(m); ++p) k += !SansPartieGrille(g.TextMatrix(p, c - 1));
    return k;
}

// One non-empty cell is enough, whether it names an opponent or carries a mark.
bool RondeAppariee(const ModulePartage& m, const MSFlexGrid& g, int ronde) {
    for (int p = 1; p <= JoueursGrille(m); ++p)
        if (!g.TextMatrix(p, ColonneAdversaire(ronde)).empty()) return true;
    return false;
}

// A single result above 0 settles it, even while other games lack theirs. With a sum of 0, each
// row that has a game must hold a non-blank result, so a round of double forfeits counts but a
// half-entered one does not.
bool RondeJouee(const ModulePartage& m, const MSFlexGrid& g, int ronde) {
    const int c = ColonneResultat(ronde);
    if (SommeRonde(m, g, c) > 0) return true;
    int parties = 0;
    for (int p = 1; p <= JoueursGrille(m); ++p) {
        const std::string& a = g.TextMatrix(p, c - 1);
        if (a.empty() || SansPartieGrille(a)) continue;
        if (SansBlancs(g.TextMatrix(p, c)).empty()) return false;
        ++parties;
    }
    // Without this test a round that has no game yet would pass the loop and count as played.
    return parties > 0;
}

std::string EnteteAdversaire(int ronde) {
    static const char* const Premieres[] = {" Adv. 1R ", " Adv. 2R ", " Adv. 3R ", " Adv. 4R ", " Adv. 5R ",
                                            " Adv. 6R",  " Adv. 7R",  " Adv. 8R ", " Adv. 9R"};
    // The trailing blanks differ from round to round (6 has none, 8 has one), so the first nine
    // headings are spelled out and later ones are built.
    if (ronde >= 1 && ronde <= 9) return Premieres[ronde - 1];
    return " Adv. " + std::to_string(ronde) + "R";
}

std::string EnteteResultat(int ronde) {
    static const char* const Premieres[] = {" Rés. 1R ", " Rés. 2R ", " Rés. 3R ", " Rés. 4R ", " Rés. 5R ",
                                            " Rés. 6R",  " Rés. 7R ", " Rés. 8R",  " Rés. 9R"};
    if (ronde >= 1 && ronde <= 9) return Premieres[ronde - 1];
    return " Rés. " + std::to_string(ronde) + "R";
}

// The extra blank below 10 makes one- and two-digit numbers end at the same sixth character, as in
// " N°  7-B" and " N° 12-B", which is what lets the readers cut the number out by position.
std::string TexteAdversaire(int q, const std::string& suffixe) {
    return (q < 10 ? " N°  " : " N° ") + std::to_string(q) + suffixe;
}

int NumeroDansCellule(std::string_view cellule, std::size_t debut, std::size_t n) {
    const double v = ValeurNumerique(MilieuDe(cellule, debut, n));
    // Written as a negated comparison so that NaN also yields 0; it keeps the cast below within
    // the range of int.
    if (!(std::fabs(v) < 1e6)) return 0;
    return static_cast<int>(std::trunc(v));
}

int NumeroAdversaire(const std::string& cellule) { return NumeroDansCellule(cellule, 4, 5); }

// Looks at the last character alone, so a cell ending in a digit, as for a pairing without colour,
// gives 0.
char CouleurCellule(std::string_view cellule) {
    if (cellule.empty()) return 0;
    const char c = cellule.back();
    return c == 'B' || c == 'N' ? c : 0;
}

void ApparierPremiereRonde(MSFlexGrid& g, int n, int f, bool tirageIntegral, int piece) {
    const int c = ColonneAdversaire(1);
    if (tirageIntegral) {
        // Pairs 1-2, 3-4 and so on, with White to the odd number; a last row without a partner is
        // left as it was.
        for (int k = 1; k + 1 <= n + f; k += 2) {
            g.SetTextMatrix(k, c, TexteAdversaire(k + 1, "-B"));
            g.SetTextMatrix(k + 1, c, TexteAdversaire(k, "-N"));
        }
        return;
    }
    // With n = 7 and f = 1, h is 3: the pairs are 1-4, 2-5 and 3-6, and player 7 is left for the
    // fictitious player 8.
    const int h = (n - f) / 2;
    for (int i = 1; i <= h; ++i) {
        // Colours alternate down the top half: odd rows have White when piece is 1, even rows
        // otherwise.
        const bool blanc = (piece == 1) == (i % 2 == 1);
        g.SetTextMatrix(i, c, TexteAdversaire(i + h, blanc ? "-B" : "-N"));
        g.SetTextMatrix(i + h, c, TexteAdversaire(i, blanc ? "-N" : "-B"));
    }
    if (f == 1) {
        // No colour suffix here, so this pairing adds to neither colour count.
        g.SetTextMatrix(n, c, TexteAdversaire(n + 1, ""));
        g.SetTextMatrix(n + 1, c, TexteAdversaire(n, ""));
    }
}

void ReconstruireResultatsSuisse(ModulePartage& m, const MSFlexGrid& g) {
    const int s = m.SerieCourante;
    // An index outside the table leaves it untouched, not even cleared.
    if (s < 0 || s >= SeriesResultats) return;
    auto& serie = m.TableResultats[static_cast<std::size_t>(s)];
    for (auto& ligne : serie)
        for (auto& r : ligne) r.clear();
    // Read in place: the save runs at every key.
    static const std::string vide;
    // Returns a reference, so the fallback must be the static `vide`; a temporary would dangle.
    const auto texte = [&g](int r, int c) -> const std::string& {
        const MSFlexGrid::Cellule* x = g.CelluleEn(r, c);
        return x ? x->texte : vide;
    };
    const int joueurs = JoueursGrille(m);
    // Rounds go upwards, so if p names the same opponent twice the later round's result remains.
    for (int r = 1; r <= RondesGrille(m); ++r)
        for (int p = 1; p <= joueurs && p < JoueursResultats; ++p) {
            const int q = NumeroAdversaire(texte(p, ColonneAdversaire(r)));
            if (q < 1 || q > joueurs || q == p || q >= JoueursResultats) continue;
            serie[static_cast<std::size_t>(p)][static_cast<std::size_t>(q)] = texte(p, ColonneResultat(r));
        }
}

std::vector<std::string> CellulesGrille(const ModulePartage& m, const MSFlexGrid& g) {
    std::vector<std::string> cellules;
    const int lignes = JoueursGrille(m) + 1;
    if (m.NombreColonnesGrille > 0 && lignes > 0)
        cellules.reserve(static_cast<std::size_t>(m.NombreColonnesGrille) * static_cast<std::size_t>(lignes));
    for (int c = 0; c < m.NombreColonnesGrille; ++c)
        for (int r = 0; r < lignes; ++r) cellules.emplace_back(g.TexteEn(r, c));
    return cellules;
}

bool RemplirGrille(const ModulePartage& m, MSFlexGrid& g, const std::vector<std::string>& cellules) {
    const int lignes = JoueursGrille(m) + 1;
    // Checked before the first write: it keeps the grid whole on refusal and `k` within the
    // vector.
    if (cellules.size() != static_cast<std::size_t>(m.NombreColonnesGrille) * static_cast<std::size_t>(lignes)) return false;
    std::size_t k = 0;
    for (int c = 0; c < m.NombreColonnesGrille; ++c)
        for (int r = 0; r < lignes; ++r) g.SetTextMatrix(r, c, cellules[k++]);
    return true;
}

IssueEnregistrementSuisse EnregistrerGrilleSuisse(ModulePartage& m, const DossierOuvert& donnees, const MSFlexGrid& g,
                                                  const std::function<bool()>& accepterEcrasement) {
    // Comes first because EnregistrerResultats receives the table through `m`; the table in memory
    // is therefore changed even if a write then fails.
    ReconstruireResultatsSuisse(m, g);
    // The cells in CellulesGrille's order, read in place: the save runs at every key.
    const int lignes = JoueursGrille(m) + 1;
    const std::size_t nombre = m.NombreColonnesGrille > 0 && lignes > 0
                                   ? static_cast<std::size_t>(m.NombreColonnesGrille) * static_cast<std::size_t>(lignes)
                                   : 0;
    const auto cellule = [&g, lignes](std::size_t k) {
        const auto l = static_cast<std::size_t>(lignes);
        // Inverse of the column-by-column order: with 9 rows, k = 20 is row 2 of column 2.
        return g.TexteEn(static_cast<int>(k % l), static_cast<int>(k / l));
    };
    if (!EcrireGrilleSuisse(donnees, nombre, cellule)) return IssueEnregistrementSuisse::EchecGrille;
    switch (EnregistrerResultats(m, donnees, accepterEcrasement)) {
        case EcritureResultats::Ecrit: return IssueEnregistrementSuisse::Enregistre;
        // The grid has already been written at this point; only the results kept their former
        // content.
        case EcritureResultats::Refuse: return IssueEnregistrementSuisse::ResultatsGardes;
        case EcritureResultats::Echec: break;
    }
    return IssueEnregistrementSuisse::EchecResultats;
}
