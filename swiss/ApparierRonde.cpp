#include "swiss/ApparierRonde.h"

#include <algorithm>

#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/PreClassement.h"
#include "tournament/Appariement.h"

namespace {
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

int Ecart(const MSFlexGrid& g, int p, int c) {
    int ecart = 0;
    for (int k = 4; k <= c - 2; k += 2) {
        const char couleur = CouleurCellule(g.TextMatrix(p, k));
        ecart += (couleur == 'B') - (couleur == 'N');
    }
    return ecart;
}
}  // namespace

void AttribuerCouleurs(ModulePartage& m, MSFlexGrid& g, int a, int b, int c) {
    const int fictif = m.JoueurFictif == 1 ? m.NombreJoueursSuisse + 1 : -1;
    if (a == fictif || b == fictif) {
        g.SetTextMatrix(a, c, TexteAdversaire(b, ""));
        g.SetTextMatrix(b, c, TexteAdversaire(a, ""));
        return;
    }
    const int ecartA = Ecart(g, a, c), ecartB = Ecart(g, b, c);
    const bool aBlancs = ABlancs(ecartA, ecartB, m.RangAppariement[Ix(a)], m.RangAppariement[Ix(b)]);
    m.NombreBlancs[Ix(a)] = ecartA;
    m.NombreBlancs[Ix(b)] = ecartB;
    g.SetTextMatrix(a, c, TexteAdversaire(b, aBlancs ? "-B" : "-N"));
    g.SetTextMatrix(b, c, TexteAdversaire(a, aBlancs ? "-N" : "-B"));
}

IssueAppariementSuisse ApparierRondeSuivante(ModulePartage& m, MSFlexGrid& g, MSFlexGrid& copie) {
    const int n = std::min(JoueursGrille(m), 50);
    const int rondes = RondesGrille(m);
    m.ColonneRondeSuivante = 0;
    for (int r = 1; r <= rondes; ++r) {
        const int k = ColonneResultat(r);
        double somme = 0;
        for (int p = 1; p <= n; ++p) somme += ValeurNumerique(g.TextMatrix(p, k));
        m.SommeColonne[Ix(k)] = somme;
        if (somme > 0) m.ColonneRondeSuivante = k + 1;
    }
    if (m.ColonneRondeSuivante == 0 || m.ColonneRondeSuivante > 2 * rondes + 3) return IssueAppariementSuisse::RienAApparier;
    const int jouees = (m.ColonneRondeSuivante - 4) / 2;

    const auto& serie = m.TableResultats[Ix(m.SerieCourante)];
    for (int i = 1; i <= n; ++i) {
        double total = 0;
        for (int j = 1; j <= 50; ++j) total += ValeurNumerique(serie[Ix(i)][Ix(j)]);
        m.TotalPoints[Ix(i)] = total;
    }
    CalculerDepartagesSuisses(m, n);
    const std::vector<int> rang = ClasserSuisse(m, n);
    std::vector<int> ordre;
    for (int k = 1; k <= n; ++k) ordre.push_back(m.OrdreClassement[Ix(k)]);
    for (int p = 1; p <= n; ++p) m.RangAppariement[Ix(p)] = rang[Ix(p)];

    Rencontres dejaJoue = RencontresVides(n);
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= n; ++q)
            dejaJoue[Ix(p)][Ix(q)] = p != q && (ValeurNumerique(serie[Ix(p)][Ix(q)]) != 0 || ValeurNumerique(serie[Ix(q)][Ix(p)]) != 0);

    const auto res = ApparierJoueurs(ordre, dejaJoue, std::max(1, n - 1 - jouees));
    if (!res.paires) return IssueAppariementSuisse::AucunAppariement;
    for (const auto& paire : *res.paires) {
        m.JoueurChoisi = paire.choisi;
        m.AdversaireChoisi = paire.adversaire;
        AttribuerCouleurs(m, g, paire.choisi, paire.adversaire, m.ColonneRondeSuivante);
    }
    CompterCouleurs(m, g);
    PreClasser(m, g, copie);
    return IssueAppariementSuisse::Apparie;
}
