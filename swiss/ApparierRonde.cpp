#include "swiss/ApparierRonde.h"

#include <algorithm>

#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/PreClassement.h"
#include "tournament/AppariementSuisse.h"

namespace {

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
        for (int p = 1; p <= n; ++p) somme += NombreCellule(g.TextMatrix(p, k));
        m.SommeColonne[Ix(k)] = somme;
        if (somme > 0) m.ColonneRondeSuivante = k + 1;
    }
    if (m.ColonneRondeSuivante == 0 || m.ColonneRondeSuivante > 2 * rondes + 3) return IssueAppariementSuisse::RienAApparier;
    EntreesAppariement e;
    e.classement = EntreesSuisse(m, n);
    e.rondesJouees = (m.ColonneRondeSuivante - 4) / 2;
    const AppariementSuisse res = ApparierSuisse(e, m);
    m.MeilleurTotal = -1;
    m.IndiceMeilleur = 0;
    for (int p = 1; p <= n; ++p) m.RangAppariement[Ix(p)] = res.rang[Ix(p)];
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
