/*
 * Computes the Swiss standings and writes them into the grid. Classer does the common work: totals
 * from the result cells, tie-breaks from the pair-indexed result table, then the ranking.
 * PreClasser runs it on the shared module itself and displays the outcome, whereas RangsAvantRonde
 * runs it on copies with the later rounds removed and changes nothing in the module. Players
 * beyond 50 are left out of the ranking.
 */
#include "swiss/PreClassement.h"

#include <algorithm>
#include <cmath>

#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/AppariementSuisse.h"
#include "tournament/CelluleResultat.h"

EntreesClassement EntreesSuisse(const ModulePartage& m, int n) {
    EntreesClassement e;
    n = std::min(n, 50);
    // Holds a pointer into `m`, not a copy: `m` must outlive the returned inputs.
    e.resultats = &m.TableResultats[Ix(std::clamp(m.SerieCourante, 0, 12))];
    e.serie = {m.SerieCourante, n, true, false};
    for (int p = 1; p <= n; ++p) e.cp[Ix(p)] = CpJoueurSuisse(m, p);
    e.cpParDefaut = CpParDefautEnVigueur(m);
    return e;
}

void CompterCouleurs(ModulePartage& m, const MSFlexGrid& g) {
    const int joueurs = JoueursGrille(m);
    int derniere = 0;
    for (int r = 1; r <= RondesGrille(m); ++r) {
        const int c = ColonneAdversaire(r);
        int compte = 0;
        for (int p = 1; p <= joueurs; ++p) compte += !g.TextMatrix(p, c).empty();
        // Opponent columns of SommeColonne hold a count of filled cells; the size test covers
        // grids with more columns than the array.
        if (c < static_cast<int>(m.SommeColonne.size())) m.SommeColonne[Ix(c)] = compte;
        if (compte > 0) derniere = c;
    }
    for (int j = 1; j <= m.NombreJoueursSuisse && j <= 50; ++j) {
        int blancs = 0, noirs = 0;
        // Column 4 is round 1's opponent column, and opponent columns are two apart. With nothing
        // paired `derniere` is 0, the loop does not run and the balance is 0.
        for (int c = 4; c <= derniere; c += 2) {
            const char couleur = CouleurCellule(g.TextMatrix(j, c));
            blancs += couleur == 'B';
            noirs += couleur == 'N';
        }
        m.NombreBlancs[Ix(j)] = blancs;
        m.NombreNoirs[Ix(j)] = noirs;
        m.EcartCouleurs[Ix(j)] = blancs - noirs;
    }
}

// The second blank below 10 makes up for the missing digit, so totals line up in the column.
std::string TexteTotal(double total, int rang) {
    return std::string(total < 10 ? "  " : " ") + NombreEnTexte(total) + "   (" + std::to_string(rang) + ") ";
}

namespace {

// The ranking of the pre-ranking from the grid's result cells of rounds 1 to
// `derniere` and the games of `resultats`, into t.
std::vector<int> Classer(const ModulePartage& m, const MSFlexGrid& g, int n, int derniere, const ResultatsSerie* resultats,
                         TablesClassement& t) {
    // `t` may be the same object as `m`, as in PreClasser, where the ranking's tables are then
    // updated in place.
    for (int i = 1; i <= n; ++i) {
        double total = 0;
        for (int r = 1; r <= derniere; ++r) total += NombreCellule(g.TextMatrix(i, ColonneResultat(r)));
        t.TotalPoints[Ix(i)] = total;
        t.TotauxRestants[Ix(i)] = total;
    }
    EntreesClassement e = EntreesSuisse(m, n);
    if (resultats) e.resultats = resultats;
    CalculerDepartagesSuisses(e, t);
    // Placed between the tie-breaks and the ranking so that the ranking sees the 0. The test on n
    // matters at the cap: with 50 real players the fictitious one is number 51 and row 50 belongs
    // to a real player.
    if (m.JoueurFictif == 1 && n == m.NombreJoueursSuisse + 1) t.CpAdversaires[Ix(n)] = 0;
    return ClasserSuisse(t, n);
}

}  // namespace

std::vector<int> RangsAvantRonde(const ModulePartage& m, const MSFlexGrid& g, int r) {
    const int n = std::min(JoueursGrille(m), 50);
    const int rondes = RondesGrille(m);
    // A round outside the grid becomes the one after the last, so nothing is removed and all the
    // rounds count.
    if (r < 1 || r > rondes) r = rondes + 1;
    // The games of round r and later go: a pair of players meets once.
    ResultatsSerie resultats = m.TableResultats[Ix(std::clamp(m.SerieCourante, 0, 12))];
    for (int p = 1; p <= n; ++p)
        for (int k = r; k <= rondes; ++k) {
            const int o = NumeroAdversaire(g.TextMatrix(p, ColonneAdversaire(k)));
            if (o < 1 || o > 50) continue;
            resultats[Ix(p)][Ix(o)].clear();
            resultats[Ix(o)][Ix(p)].clear();
        }
    // Works on a copy of the ranking tables, leaving those of `m` as they are.
    TablesClassement t = m;
    // Totals of the rounds before r: the exempt's win, written with the pairing, is not one of them.
    std::vector<int> rang = Classer(m, g, n, r - 1, &resultats, t);
    // Lets callers index 1 to 50 whatever the size of the field; missing players read as 0.
    rang.resize(51, 0);
    return rang;
}

void PreClasser(ModulePartage& m, MSFlexGrid& g, MSFlexGrid& copie) {
    const int n = std::min(JoueursGrille(m), 50);
    const std::vector<int> rang = Classer(m, g, n, RondesGrille(m), nullptr, m);
    m.MeilleurTotal = -1;
    m.IndiceMeilleur = 0;
    // Must precede the loop, which prints the balances it sets.
    CompterCouleurs(m, g);
    for (int k = 1; k <= n; ++k) {
        m.RangSuisse[Ix(k)] = rang[Ix(k)];
        g.SetTextMatrix(k, ColonneTotal(m), TexteTotal(m.TotalPoints[Ix(k)], rang[Ix(k)]));
        const auto& ecart = m.EcartCouleurs[Ix(k)];
        // CompterCouleurs sets no balance for the fictitious player, so his is left blank.
        const bool fictif = m.JoueurFictif == 1 && k == m.NombreJoueursSuisse + 1;
        std::string texte(1, ' ');
        texte += NombreEnTexte(m.Solkoff[Ix(k)]);
        texte += " / ";
        texte += NombreEnTexte(m.SonnebornBerger[Ix(k)]);
        texte += " <> ";
        if (ecart && !fictif) texte += std::to_string(*ecart);
        g.SetTextMatrix(k, ColonneDepartages(m), texte);
    }
    // Reads back the cells written above, so it has to follow that loop.
    for (int k = 1; k <= n; ++k) {
        copie.SetTextMatrix(k, 0, g.TextMatrix(k, ColonneTotal(m)));
        copie.SetTextMatrix(k, 1, g.TextMatrix(k, ColonneDepartages(m)));
    }
}
