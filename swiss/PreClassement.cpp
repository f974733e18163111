#include "swiss/PreClassement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/CalculClassement.h"

namespace {
const std::string& Resultat(const ModulePartage& m, int i, int j) {
    return m.TableResultats[static_cast<std::size_t>(m.SerieCourante)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}
double Valeur_(const ModulePartage& m, int i, int j) { return ValeurNumerique(Resultat(m, i, j)); }
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double CpJoueurSuisse(const ModulePartage& m, int p) {
    const int item = 3 * (p + m.DecalageSuisse);
    if (item < 1 || item > 1000) return 0;
    return m.TableJoueurs[Ix(item)].EnNombre();
}

void CalculerDepartagesSuisses(ModulePartage& m, int n) {
    n = std::min(n, 50);
    const double cpParDefaut = CpParDefautEnVigueur(m);
    for (int i = 1; i <= n; ++i) {
        double cp = 0, sb = 0, sk = 0;
        for (int j = 1; j <= n; ++j) {
            const double vij = Valeur_(m, i, j), vji = Valeur_(m, j, i);
            if (vij != 0 || vji != 0) {
                const double cpj = CpJoueurSuisse(m, j);
                cp += cpj;
                if (cpj == 0) cp += cpParDefaut;
                if (j != i) sk += m.TotalPoints[Ix(j)];
            }
            const std::string& rij = Resultat(m, i, j);
            if (CelluleEgale(rij, 2))
                sb += 2 * m.TotalPoints[Ix(j)];
            else if (CelluleEgale(rij, 1))
                sb += m.TotalPoints[Ix(j)];
        }
        m.CpAdversaires[Ix(i)] = cp;
        m.SonnebornBerger[Ix(i)] = sb;
        m.Solkoff[Ix(i)] = ArrondiPair(sk);
    }
}

std::vector<int> ClasserSuisse(ModulePartage& m, int n) {
    n = std::min(n, 50);
    std::vector<int> ordre(Ix(n));
    std::iota(ordre.begin(), ordre.end(), 1);
    const auto cle = [&m](int p) {
        return std::make_tuple(m.TotalPoints[Ix(p)], m.Solkoff[Ix(p)], m.SonnebornBerger[Ix(p)], m.CpAdversaires[Ix(p)]);
    };
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return cle(a) > cle(b); });
    std::vector<int> rang(Ix(n) + 1, 0);
    for (int k = 1; k <= 50; ++k) m.OrdreClassement[Ix(k)] = 0;
    for (int k = 1; k <= n; ++k) {
        const int p = ordre[Ix(k - 1)];
        m.OrdreClassement[Ix(k)] = p;
        rang[Ix(p)] = k;
        m.TotauxRestants[Ix(p)] = -1;
    }
    m.MeilleurTotal = -1;
    m.IndiceMeilleur = 0;
    return rang;
}

void CompterCouleurs(ModulePartage& m, const MSFlexGrid& g) {
    const int joueurs = JoueursGrille(m);
    int derniere = 0;
    for (int r = 1; r <= RondesGrille(m); ++r) {
        const int c = ColonneAdversaire(r);
        int compte = 0;
        for (int p = 1; p <= joueurs; ++p) compte += !g.TextMatrix(p, c).empty();
        if (c < static_cast<int>(m.SommeColonne.size())) m.SommeColonne[Ix(c)] = compte;
        if (compte > 0) derniere = c;
    }
    for (int j = 1; j <= m.NombreJoueursSuisse && j <= 50; ++j) {
        int blancs = 0, noirs = 0;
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

std::string TexteTotal(double total, int rang) {
    return std::string(total < 10 ? "  " : " ") + NombreEnTexte(total) + "   (" + std::to_string(rang) + ") ";
}

void PreClasser(ModulePartage& m, MSFlexGrid& g, MSFlexGrid& copie) {
    const int n = std::min(JoueursGrille(m), 50);
    for (int i = 1; i <= n; ++i) {
        double total = 0;
        for (int r = 1; r <= RondesGrille(m); ++r) total += ValeurNumerique(g.TextMatrix(i, ColonneResultat(r)));
        m.TotalPoints[Ix(i)] = total;
        m.TotauxRestants[Ix(i)] = total;
    }
    CalculerDepartagesSuisses(m, n);
    if (m.JoueurFictif == 1 && n == m.NombreJoueursSuisse + 1) m.CpAdversaires[Ix(n)] = 0;
    const std::vector<int> rang = ClasserSuisse(m, n);
    CompterCouleurs(m, g);
    for (int k = 1; k <= n; ++k) {
        m.RangSuisse[Ix(k)] = rang[Ix(k)];
        g.SetTextMatrix(k, ColonneTotal(m), TexteTotal(m.TotalPoints[Ix(k)], rang[Ix(k)]));
        const auto& ecart = m.EcartCouleurs[Ix(k)];
        const bool fictif = m.JoueurFictif == 1 && k == m.NombreJoueursSuisse + 1;
        std::string texte(1, ' ');
        texte += NombreEnTexte(m.Solkoff[Ix(k)]);
        texte += " / ";
        texte += NombreEnTexte(m.SonnebornBerger[Ix(k)]);
        texte += " <> ";
        if (ecart && !fictif) texte += std::to_string(*ecart);
        g.SetTextMatrix(k, ColonneDepartages(m), texte);
    }
    for (int k = 1; k <= n; ++k) {
        copie.SetTextMatrix(k, 0, g.TextMatrix(k, ColonneTotal(m)));
        copie.SetTextMatrix(k, 1, g.TextMatrix(k, ColonneDepartages(m)));
    }
}
