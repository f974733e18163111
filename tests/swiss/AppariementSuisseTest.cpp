#include "Suisse.h"

#include <random>
#include <set>

#include "common/Texte.h"
#include "swiss/ApparierRonde.h"
#include "swiss/PreClassement.h"
#include "tournament/AppariementSuisse.h"

namespace {
// Every player once, both cells naming each other, no game repeated, and the
// colours by the rule (one White, one Black; none against the fictitious one).
void VerifierRonde(Form20* f, const ModulePartage& m, int r) {
    const auto& g = f->MSFlexGrid1;
    const int joueurs = m.NombreJoueursSuisse + m.JoueurFictif;
    for (int p = 1; p <= joueurs; ++p) {
        const int q = NumeroAdversaire(g.TextMatrix(p, ColonneAdversaire(r)));
        ASSERT_GE(q, 1) << "row " << p;
        ASSERT_LE(q, joueurs);
        EXPECT_NE(q, p);
        EXPECT_EQ(NumeroAdversaire(g.TextMatrix(q, ColonneAdversaire(r))), p);
        for (int k = 1; k < r; ++k) EXPECT_NE(NumeroAdversaire(g.TextMatrix(p, ColonneAdversaire(k))), q) << p << " meets " << q << " again";
        const char cp = CouleurCellule(g.TextMatrix(p, ColonneAdversaire(r)));
        const char cq = CouleurCellule(g.TextMatrix(q, ColonneAdversaire(r)));
        if (m.JoueurFictif == 1 && (p == joueurs || q == joueurs)) {
            EXPECT_EQ(cp, 0);
        } else {
            EXPECT_TRUE((cp == 'B' && cq == 'N') || (cp == 'N' && cq == 'B')) << p << "-" << q;
        }
    }
}
}  // namespace

TEST_F(SerieSuisseTest, QuatreJoueursApresLaPremiereRonde) {
    Preparer(4, 3, true);
    Form20* f = Ouvrir();
    // Round 1 by folding: 1-3 and 2-4. 1 beats 3, 4 beats 2.
    ASSERT_EQ(Adversaire(f, 1, 1), 3);
    Taper(f, 1, 5, "2");
    Taper(f, 4, 5, "2");
    f->Command2.UtilisateurClique();
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(Adversaire(f, 1, 2), 4);
    EXPECT_EQ(Adversaire(f, 2, 2), 3);
    EXPECT_EQ(m.RangAppariement[1], 1);
    EXPECT_EQ(m.RangAppariement[4], 2);
    VerifierRonde(f, m, 2);
    // Folding gave 1 and 4 the same colour: at equal balance the better
    // ranked, 1, plays White.
    const auto& g = f->MSFlexGrid1;
    EXPECT_EQ(CouleurCellule(g.TextMatrix(1, 4)), CouleurCellule(g.TextMatrix(4, 4)));
    EXPECT_EQ(CouleurCellule(g.TextMatrix(1, 6)), 'B');
    EXPECT_EQ(m.JoueurChoisi, 2);
    EXPECT_EQ(m.AdversaireChoisi, 3);
}

TEST_F(SerieSuisseTest, AppariementsDesRondesSuivantesAvecUnJoueurFictif) {
    Preparer(15, 5);
    Form20* f = Ouvrir();
    for (int r = 1; r <= 5; ++r) {
        Jouer(f, r, r % 2 ? "2" : "1");
        f->Command2.UtilisateurClique();
        if (r < 5) {
            VerifierRonde(f, m, r + 1);
            EXPECT_EQ(f->Avis(), "") << r;
        }
    }
    // Once round 5, the last one, has results, nothing more is paired: the
    // window says so.
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(f->Avis(), "Toutes les rondes prévues sont déjà appariées : il ne reste aucune ronde à apparier.");
}

TEST_F(SerieSuisseTest, ApparierDeNouveauAvantLesResultatsRedonneLaMemeRonde) {
    Preparer(8, 4);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    std::vector<std::string> avant;
    for (int p = 1; p <= 8; ++p) avant.push_back(f->MSFlexGrid1.TextMatrix(p, 6));
    f->MSFlexGrid1.SetTextMatrix(3, 6, " N°  1");  // typed by hand in between: replaced
    f->Command2.UtilisateurClique();
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(f->MSFlexGrid1.TextMatrix(p, 6), avant[static_cast<std::size_t>(p - 1)]);
    EXPECT_TRUE(svc.boites.empty());
}

TEST_F(SerieSuisseTest, AucunAppariementPossibleLaColonneResteTelleQuelle) {
    Preparer(6, 5);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    const std::vector<std::vector<std::pair<int, int>>> rondes{{{1, 4}, {2, 5}, {3, 6}}, {{1, 5}, {2, 6}, {3, 4}}, {{1, 6}, {2, 4}, {3, 5}}};
    for (int r = 1; r <= 3; ++r)
        for (auto [a, b] : rondes[static_cast<std::size_t>(r - 1)]) {
            g.SetTextMatrix(a, ColonneAdversaire(r), TexteAdversaire(b, "-B"));
            g.SetTextMatrix(b, ColonneAdversaire(r), TexteAdversaire(a, "-N"));
            g.SetTextMatrix(a, ColonneResultat(r), "     1");
            g.SetTextMatrix(b, ColonneResultat(r), "     1");
        }
    for (int p = 1; p <= 6; ++p) g.SetTextMatrix(p, ColonneTotal(m), "     3");
    g.SetTextMatrix(2, ColonneAdversaire(4), " N°  9-B");  // left as it was
    svc.Repondre(Msg::OK);
    f->Command2.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("Aucun appariement"), std::string::npos);
    EXPECT_EQ(g.TextMatrix(1, ColonneAdversaire(4)), "");
    EXPECT_EQ(g.TextMatrix(2, ColonneAdversaire(4)), " N°  9-B");
}

TEST_F(SerieSuisseTest, CouleursDUnePaire) {
    Preparer(6, 3);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    for (int p = 1; p <= 6; ++p) g.SetTextMatrix(p, 4, "");
    g.SetTextMatrix(1, 4, " N°  4-B");
    g.SetTextMatrix(2, 4, " N°  5-B");
    g.SetTextMatrix(3, 4, " N°  6-N");
    m.RangAppariement[1] = 2;
    m.RangAppariement[2] = 1;
    m.RangAppariement[3] = 3;
    // Both had White: the better ranked (2) plays White again.
    AttribuerCouleurs(m, g, 1, 2, 6);
    EXPECT_EQ(g.TextMatrix(1, 6), " N°  2-N");
    EXPECT_EQ(g.TextMatrix(2, 6), " N°  1-B");
    // Balances -1 and 1: the one at -1 plays White whatever the ranks.
    AttribuerCouleurs(m, g, 2, 3, 6);
    EXPECT_EQ(g.TextMatrix(3, 6), " N°  2-B");
    EXPECT_EQ(g.TextMatrix(2, 6), " N°  3-N");
}

TEST_F(SerieSuisseTest, AdversaireDuJoueurFictifSansCouleur) {
    Preparer(9, 3);
    Form20* f = Ouvrir();
    AttribuerCouleurs(m, f->MSFlexGrid1, 4, 10, 6);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(4, 6), " N° 10");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10, 6), " N°  4");
}

TEST_F(SerieSuisseTest, PreClassementAvantToutResultatEtAvecForfait) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g.TextMatrix(k, 10), "  0   (" + std::to_string(k) + ") ");
        EXPECT_EQ(g.TextMatrix(k, 11).substr(0, 10), " 0 / 0 <> ");
        EXPECT_EQ(f->MSFlexGrid2.TextMatrix(k, 0), g.TextMatrix(k, 10));
    }
    const int q = Adversaire(f, 1, 1);
    Jouer(f, 1);
    Taper(f, 1, 5, "2F");
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);
    EXPECT_EQ(g.TextMatrix(q, 5), "     0F");
    EXPECT_EQ(m.TotalPoints[1], 2);
    EXPECT_EQ(m.TotalPoints[static_cast<std::size_t>(q)], 0);
    EXPECT_EQ(m.CpAdversaires[1], 1000 + 10 * q);  // the forfeit still makes them opponents
    EXPECT_EQ(m.Solkoff[static_cast<std::size_t>(q)], 2);
    // The same texts on a second run.
    const std::string avant = g.TextMatrix(2, 11);
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);
    EXPECT_EQ(g.TextMatrix(2, 11), avant);
    EXPECT_EQ(TexteTotal(12, 3), " 12   (3) ");
}

TEST_F(SerieSuisseTest, ClassementStableMemeAvecUnTotalNegatif) {
    ModulePartage mm;
    mm.TotalPoints[1] = -1, mm.TotalPoints[2] = 0, mm.TotalPoints[3] = 0;
    const auto rang = ClasserSuisse(mm, 3);
    EXPECT_EQ(mm.OrdreClassement[1], 2);
    EXPECT_EQ(mm.OrdreClassement[2], 3);
    EXPECT_EQ(mm.OrdreClassement[3], 1);
    EXPECT_EQ(rang[1], 3);
}

// A round whose every game is a double forfeit sums to 0, yet it is played:
// the next round is paired, and the round's own pairing stays.
TEST_F(SerieSuisseTest, RondeDeDoublesForfaitsJoueeLaSuivanteEstAppariee) {
    Preparer(4, 3, true);
    Form20* f = Ouvrir();
    f->Command6.UtilisateurClique();  // each cell typed alone
    std::vector<std::string> ronde1;
    for (int p = 1; p <= 4; ++p) {
        ronde1.push_back(f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(1)));
        Taper(f, p, ColonneResultat(1), "0F");
    }
    // The check of the games' sums asks first (0F against 0F is not 2).
    svc.Repondre(Msg::No);
    f->Command2.UtilisateurClique();
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(1)), ronde1[Ix(p - 1)]);
        EXPECT_EQ(f->MSFlexGrid1.TextMatrix(p, ColonneResultat(1)), "     0F");
        const int q = Adversaire(f, p, 2);
        ASSERT_GE(q, 1) << "round 2 is paired, row " << p;
        EXPECT_EQ(Adversaire(f, q, 2), p);
    }
    EXPECT_EQ(f->Avis(), "");
}
