#include "swiss/ApparierRonde.h"

#include <algorithm>

#include "common/Texte.h"
#include "swiss/AbsencesSuisse.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/PreClassement.h"
#include "tournament/Absences.h"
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

// Whether player p has been paired with the fictitious player before column c.
bool ContreFictif(const ModulePartage& m, const MSFlexGrid& g, int p, int c) {
    if (m.JoueurFictif != 1) return false;
    for (int k = 4; k < c; k += 2)
        if (NumeroAdversaire(g.TextMatrix(p, k)) == m.NombreJoueursSuisse + 1) return true;
    return false;
}

// Writes who has no game in the round of column c: the exempt player (a win),
// the absent and withdrawn ones (a forfeit loss, recorded too) and the
// fictitious player when nobody plays him.
void MarquerSansPartie(ModulePartage& m, MSFlexGrid& g, int c, int exempt) {
    const int serie = m.SerieCourante, ronde = c / 2 - 1;
    for (int p = 1; p <= JoueursGrille(m); ++p) {
        if (!g.TextMatrix(p, c).empty()) continue;
        if (p == exempt) {
            g.SetTextMatrix(p, c, MarqueExempt);
            g.SetTextMatrix(p, c + 1, "     2");
            m.Absences.push_back({GenreAbsence::Exempt, serie, p, ronde});
        } else if (p <= m.NombreJoueursSuisse && HorsRonde(m.Absences, serie, p, ronde)) {
            const int abandon = RondeAbandon(m.Absences, serie, p);
            g.SetTextMatrix(p, c, abandon != 0 && abandon <= ronde ? MarqueAbandon : MarqueAbsent);
            g.SetTextMatrix(p, c + 1, "     0F");
            m.Absences.push_back({GenreAbsence::Forfait, serie, p, ronde});
        } else {
            g.SetTextMatrix(p, c, MarqueHorsJeu);
        }
    }
}

// Round 1 with players out of it: the players present in number order,
// folded (or in adjacent pairs after a full draw) as round 1 always is, the
// last of an odd field exempt.
void ApparierPremiereRondePresents(ModulePartage& m, MSFlexGrid& g) {
    const int c = ColonneAdversaire(1);
    std::vector<int> presents;
    for (int p = 1; p <= m.NombreJoueursSuisse; ++p)
        if (!HorsRonde(m.Absences, m.SerieCourante, p, 1)) presents.push_back(p);
    const bool blancEnTete = CouleurCellule(g.TextMatrix(1, c)) != 'N';
    for (int p = 1; p <= JoueursGrille(m); ++p) {
        g.SetTextMatrix(p, c, "");
        g.SetTextMatrix(p, c + 1, "");
    }
    int exempt = 0;
    if (presents.size() % 2 != 0) {
        exempt = presents.back();
        presents.pop_back();
    }
    const std::size_t h = presents.size() / 2;
    for (std::size_t i = 0; i < h; ++i) {
        const int a = m.TirageIntegral ? presents[2 * i] : presents[i];
        const int b = m.TirageIntegral ? presents[2 * i + 1] : presents[i + h];
        const bool blanc = m.TirageIntegral || (blancEnTete == (i % 2 == 0));
        g.SetTextMatrix(a, c, TexteAdversaire(b, blanc ? "-B" : "-N"));
        g.SetTextMatrix(b, c, TexteAdversaire(a, blanc ? "-N" : "-B"));
    }
    MarquerSansPartie(m, g, c, exempt);
}

// Round 1 is paired again (rather than left as the load paired it) when
// someone misses it, when an earlier pairing left someone without a game, or
// when its pairing was undone.
bool RepairerPremiereRonde(const ModulePartage& m, const MSFlexGrid& g) {
    if (RondeAvecAbsents(m.Absences, m.SerieCourante, 1, m.NombreJoueursSuisse)) return true;
    bool vide = true;
    for (int p = 1; p <= JoueursGrille(m); ++p) {
        const std::string& a = g.TextMatrix(p, ColonneAdversaire(1));
        if (SansPartieGrille(a)) return true;
        vide = vide && a.empty();
    }
    return vide;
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
        const double somme = SommeRonde(m, g, k);
        m.SommeColonne[Ix(k)] = somme;
        if (RondeJouee(m, g, r)) m.ColonneRondeSuivante = k + 1;
    }
    if (m.ColonneRondeSuivante == 0 && rondes >= 1 && RepairerPremiereRonde(m, g)) {
        OublierAppariement(m.Absences, m.SerieCourante, 1);
        m.ColonneRondeSuivante = ColonneAdversaire(1);
        if (RondeAvecAbsents(m.Absences, m.SerieCourante, 1, m.NombreJoueursSuisse)) {
            ApparierPremiereRondePresents(m, g);
        } else {
            for (int p = 1; p <= n; ++p) g.SetTextMatrix(p, ColonneResultat(1), "");
            ApparierPremiereRonde(g, m.NombreJoueursSuisse, m.JoueurFictif, m.TirageIntegral,
                                  CouleurCellule(g.TextMatrix(1, ColonneAdversaire(1))) == 'N' ? 2 : 1);
        }
        CompterCouleurs(m, g);
        PreClasser(m, g, copie);
        return IssueAppariementSuisse::Apparie;
    }
    if (m.ColonneRondeSuivante == 0 || m.ColonneRondeSuivante > 2 * rondes + 3) return IssueAppariementSuisse::RienAApparier;
    const int c = m.ColonneRondeSuivante, ronde = c / 2 - 1, serie = m.SerieCourante;

    // What an earlier pairing of this round recorded goes: it is paired again.
    OublierAppariement(m.Absences, serie, ronde);
    // Whoever the grid shows withdrawn stays out, whatever the marks say.
    AbandonsDeLaGrille(m, g, ronde);
    EntreesAppariement e;
    e.classement = EntreesSuisse(m, n);
    if (m.JoueurFictif == 1 && m.NombreJoueursSuisse < 50) e.classement.fictif = m.NombreJoueursSuisse + 1;
    e.rondesJouees = ronde - 1;
    const bool absents = RondeAvecAbsents(m.Absences, serie, ronde, m.NombreJoueursSuisse);
    e.dejaExempt.assign(Ix(n) + 1, false);
    if (absents) e.horsRonde.assign(Ix(n) + 1, false);
    for (int p = 1; p <= std::min(n, m.NombreJoueursSuisse); ++p) {
        e.dejaExempt[Ix(p)] = DejaExempt(m.Absences, serie, p, ronde) || (absents && ContreFictif(m, g, p, c));
        if (absents) e.horsRonde[Ix(p)] = HorsRonde(m.Absences, serie, p, ronde);
    }
    for (int p = 1; p <= n; ++p) e.pointsSansPartie[Ix(p)] = 2.0 * SansPartie(m.Absences, serie, p).exempt;
    const AppariementSuisse res = ApparierSuisse(e, m);
    m.MeilleurTotal = -1;
    m.IndiceMeilleur = 0;
    for (int p = 1; p <= n; ++p) m.RangAppariement[Ix(p)] = res.rang[Ix(p)];
    if (!res.paires) return IssueAppariementSuisse::AucunAppariement;
    // Cells of a player without a game in an earlier pairing of this round
    // go; with someone out of the round, every cell of the round is rewritten.
    for (int p = 1; p <= n; ++p) {
        if (SansPartieGrille(g.TextMatrix(p, c))) g.SetTextMatrix(p, c + 1, "");
        if (AvecAbsents(e) || SansPartieGrille(g.TextMatrix(p, c))) g.SetTextMatrix(p, c, "");
    }
    for (const auto& paire : *res.paires) {
        m.JoueurChoisi = paire.choisi;
        m.AdversaireChoisi = paire.adversaire;
        AttribuerCouleurs(m, g, paire.choisi, paire.adversaire, c);
    }
    if (AvecAbsents(e)) MarquerSansPartie(m, g, c, res.exempt);
    CompterCouleurs(m, g);
    PreClasser(m, g, copie);
    return IssueAppariementSuisse::Apparie;
}

std::optional<int> RondeAnnulable(const ModulePartage& m, const MSFlexGrid& g) {
    int derniere = 0;
    for (int r = 1; r <= RondesGrille(m); ++r)
        for (int p = 1; p <= JoueursGrille(m); ++p)
            if (!g.TextMatrix(p, ColonneAdversaire(r)).empty()) derniere = r;
    if (derniere == 0) return std::nullopt;
    const int c = ColonneResultat(derniere);
    for (int p = 1; p <= JoueursGrille(m); ++p)
        if (!SansPartieGrille(g.TextMatrix(p, c - 1)) && !SansBlancs(g.TextMatrix(p, c)).empty()) return std::nullopt;
    return derniere;
}

void AnnulerAppariement(ModulePartage& m, MSFlexGrid& g, MSFlexGrid& copie, int ronde) {
    for (int p = 1; p <= JoueursGrille(m); ++p) {
        g.SetTextMatrix(p, ColonneAdversaire(ronde), "");
        g.SetTextMatrix(p, ColonneResultat(ronde), "");
    }
    OublierAppariement(m.Absences, m.SerieCourante, ronde);
    CompterCouleurs(m, g);
    PreClasser(m, g, copie);
}
