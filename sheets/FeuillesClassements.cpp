#include "sheets/FeuillesClassements.h"

#include "common/Texte.h"
#include "tournament/GenreSerie.h"
#include "tournament/TextesClassement.h"

namespace {

// Reads the grid cell by cell as the window shows it, and leaves its current
// cell on the last one read.
class LecteurGrille {
public:
    explicit LecteurGrille(MSFlexGrid& g) : g_(g) {}
    ~LecteurGrille() {
        if (lu_) {
            g_.SetRow(ligne_);
            g_.SetCol(colonne_);
        }
    }
    std::string operator()(int r, int c) {
        lu_ = true;
        ligne_ = r;
        colonne_ = c;
        return g_.TextMatrix(r, c);
    }

private:
    MSFlexGrid& g_;
    bool lu_ = false;
    int ligne_ = 0, colonne_ = 0;
};

// The player number on a grid row (column 1); 0 when it holds none.
int NumeroDeLaLigne(LecteurGrille& lire, int r) {
    const double v = ValeurNumerique(lire(r, 1));
    return v >= 1 && v <= 50 && v == static_cast<int>(v) ? static_cast<int>(v) : 0;
}

// The name cell of the grid cut to `longueur` characters, then the club and CP
// of the player shown on that row: those of his computed rank.
std::string ColonneJoueur(LecteurGrille& lire, const ModulePartage& m, int r, std::size_t longueur) {
    std::string texte = NomCoupe(lire(r, 2), longueur);
    const int p = NumeroDeLaLigne(lire, r);
    const int k = p ? m.RangJoueur[static_cast<std::size_t>(p)] : 0;
    if (k >= 1 && k <= 50) texte += m.CpClubParRang[static_cast<std::size_t>(k)];
    return texte;
}

// The rounds played, in the plural whatever their number: the layouts of a
// whole Swiss series and of the single series read so, one round included.
std::string RondesAuPluriel(int rondes) { return "aprés " + std::to_string(rondes) + " rondes "; }

// The same, in the singular for one round, as the other layouts read.
std::string Rondes(int rondes, const char* une) {
    return rondes == 1 ? "aprés " + std::to_string(rondes) + une : RondesAuPluriel(rondes);
}

}  // namespace

void EcrireSuisseSeule(ClasseurXlsx& c, const ModulePartage& m, MSFlexGrid& g) {
    LecteurGrille lire(g);
    const int L = m.NombreLignesGrille, C = m.NombreColonnesGrille;
    c.EcrireTexte(1, 5, 3, m.NomTournoi + "  Série unique  ");
    c.EcrireTexte(1, 6, 3, " Système Suisse ! ");
    c.EcrireTexte(1, 6, 4, RondesAuPluriel(m.RondesJouees));
    for (int r = 1; r < L; ++r) c.EcrireTexte(1, r + 7, 3, ColonneJoueur(lire, m, r, 20));
    for (int col = 4; col <= C - 4; ++col)
        for (int r = 1; r < L; ++r) c.EcrireTexte(1, r + 7, col, lire(r, col));
    for (int r = 1; r < L; ++r) c.EcrireTexte(1, r + 7, 28, lire(r, C - 3));
    c.EcrireTexte(1, 7, 29, lire(0, C - 2));
    for (int r = 1; r < L; ++r) c.EcrireTexte(1, r + 7, 29, lire(r, C - 2));
}

void EcrireSuisseMixte(ClasseurXlsx& c, const ModulePartage& m, MSFlexGrid& g) {
    constexpr int F = 13;
    LecteurGrille lire(g);
    const int L = m.NombreLignesGrille, C = m.NombreColonnesGrille, X = m.ColonneExport;
    const bool seule = m.SerieSuisse == 1;
    if (seule) {
        const std::string titre = " Classement de la série unique ";
        c.EcrireTexte(F, 2, 4, m.NomTournoi);
        c.EcrireTexte(F, 4, 4, titre);
        c.EcrireTexte(F, 5, 4, RondesAuPluriel(m.RondesJouees));
        if (m.TailleSerieChoisie == 4 || m.TailleSerieChoisie == 6 || m.TailleSerieChoisie == 8) {
            c.EcrireTexte(F, 2, 3, m.NomTournoi);
            c.EcrireTexte(F, 4, 3, titre);
        }
        // The names alone, without club and CP.
        for (int r = 1; r < L; ++r) c.EcrireTexte(F, r + 6, 3, NomCoupe(lire(r, 2), 20));
    } else {
        c.EcrireTexte(F, 2, 3, m.NomTournoi);
        c.EcrireTexte(F, 4, 3, " Classement de la série  \"" + m.TitreSerie + "  ");
        c.EcrireTexte(F, 5, 3, std::to_string(m.SerieCourante) + "ème série       systéme suisse ");
        if (m.RondesJouees >= 1) c.EcrireTexte(F, 5, 4, Rondes(m.RondesJouees, " ronde"));
        for (int r = 1; r < L; ++r) c.EcrireTexte(F, r + 6, 3, ColonneJoueur(lire, m, r, 20));
    }
    // Later writes win where the cross table reaches the totals' columns.
    for (int col = 4; col <= C - 4; ++col)
        for (int r = 1; r < L; ++r) c.EcrireTexte(F, r + 6, col, lire(r, col));
    for (int r = 1; r < L; ++r) c.EcrireTexte(F, r + 6, X, lire(r, C - 3));
    for (int r = 1; r < L; ++r) c.EcrireTexte(F, r + 6, X + 1, lire(r, C - 2));
    c.EcrireTexte(F, 6, X + 1, lire(0, C - 2));
    const bool dep = !seule || m.TableJoueurs[500].EnNombre() == 4;
    if (dep)
        for (int r = seule ? 0 : 1; r < L; ++r) c.EcrireTexte(F, r + 6, X + 2, lire(r, C - 1));
}

void EcrireToutesRondes(ClasseurXlsx& c, const ModulePartage& m, MSFlexGrid& g) {
    const int F = m.SerieCourante, S = CodeFormat(m);
    const int L = m.NombreLignesGrille, C = m.NombreColonnesGrille;
    const bool un = S == 4 || S == 6, deux = S == 8 || S == 10 || S == 12, unique = S == CodeSerieUnique;
    if (!un && !deux && !unique) return;
    LecteurGrille lire(g);
    const std::string titre =
        m.NombreSeries > 1 ? " Classement de la série  \" " + m.TitreSerie + " \"" : m.TitreSerie;
    if (unique) {
        c.EcrireTexte(F, 5, 3, m.NomTournoi + "          Série unique  ");
    } else {
        const int colonne = un ? 4 : 3;
        c.EcrireTexte(F, 2, colonne, m.NomTournoi);
        c.EcrireTexte(F, 4, colonne, titre);
    }
    if (m.RondesJouees >= 1) c.EcrireTexte(F, 6, un || unique ? 5 : 4, Rondes(m.RondesJouees, " ronde "));

    for (int col = 4; col <= C - 1; ++col)
        for (int r = 1; r < L; ++r) {
            std::string texte = lire(r, col);
            if (unique) {
                if (col == C - 1) continue;
                c.EcrireTexte(F, r + 7, col == C - 3 ? 28 : col == C - 2 ? 29 : col, texte);
                continue;
            }
            const int cible = un ? col + 2 : col;
            if (col == C - 1) {
                // The Sonneborn-Berger score of the player on the row, not the
                // numbers typed for a manual tie-break.
                if (const int p = NumeroDeLaLigne(lire, r)) {
                    lire(r, col);
                    c.EcrireNombre(F, r + 7, cible, m.SonnebornBerger[static_cast<std::size_t>(p)]);
                    continue;
                }
            } else if (col == C - 2) {
                texte = Gauche(texte, 5);
            }
            c.EcrireTexte(F, r + 7, cible, texte);
        }
    for (int r = 1; r < L; ++r) c.EcrireTexte(F, r + 7, un ? 4 : 3, ColonneJoueur(lire, m, r, unique ? 20 : 26));
}
