// Withdrawals, absences, the exempt player and a round paired again, driven
// through the Swiss window.
#include "Suisse.h"

#include <set>

#include "common/Texte.h"
#include "swiss/ApparierRonde.h"
#include "swiss/PublicationSuisse.h"
#include "tournament/Absences.h"

namespace {

class AbsencesSuisse : public SerieSuisseTest {
protected:
    // Command9, then a click on the player's name, answered by `reponse`.
    void Marquer(Form20* f, int p, int reponse) {
        svc.Repondre(reponse);
        f->Command9.UtilisateurClique();
        f->MSFlexGrid1.UtilisateurCliqueCellule(p, 1);
    }
    static std::vector<std::string> Colonne(Form20* f, int joueurs, int c) {
        std::vector<std::string> v;
        for (int p = 1; p <= joueurs; ++p) v.push_back(f->MSFlexGrid1.TextMatrix(p, c));
        return v;
    }
    // Nobody out of round r is paired, nobody twice, no game again; returns
    // the exempt player (0 none).
    int VerifierRonde(Form20* f, int r, const std::set<int>& hors) {
        const auto& g = f->MSFlexGrid1;
        const int joueurs = m.NombreJoueursSuisse + m.JoueurFictif;
        int exempt = 0;
        for (int p = 1; p <= joueurs; ++p) {
            const std::string c = g.TextMatrix(p, ColonneAdversaire(r));
            const int q = NumeroAdversaire(c);
            if (hors.count(p)) {
                EXPECT_EQ(q, 0) << p << " is out of round " << r;
                EXPECT_EQ(g.TextMatrix(p, ColonneResultat(r)), "     0F");
                continue;
            }
            if (c == MarqueExempt) {
                EXPECT_EQ(exempt, 0) << "two exempt players";
                exempt = p;
                EXPECT_EQ(g.TextMatrix(p, ColonneResultat(r)), "     2");
                continue;
            }
            if (q == 0) continue;
            EXPECT_FALSE(hors.count(q));
            EXPECT_EQ(NumeroAdversaire(g.TextMatrix(q, ColonneAdversaire(r))), p);
            for (int k = 1; k < r; ++k) EXPECT_NE(NumeroAdversaire(g.TextMatrix(p, ColonneAdversaire(k))), q);
        }
        return exempt;
    }
};

}  // namespace

TEST_F(AbsencesSuisse, AbandonAbsenceExemptEtRondeRappariee) {
    Preparer(11, 5);
    Form20* f = Ouvrir();
    const int joueurs = 12;
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    Jouer(f, 2);
    // Player 4 withdraws after round 2: from round 3 on.
    Marquer(f, 4, Msg::Yes);
    EXPECT_EQ(f->Command9.Caption, "Abandon / Absence");
    EXPECT_EQ(RondeAbandon(m.Absences, 1, 4), 3);
    f->Command2.UtilisateurClique();
    // Ten players present: nobody exempt, the fictitious player left out.
    EXPECT_EQ(VerifierRonde(f, 3, {4}), 0);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(12, ColonneAdversaire(3)), MarqueHorsJeu);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(4, ColonneAdversaire(3)), MarqueAbandon);
    Jouer(f, 3);
    // The pre-ranking before round 4, from a click on the heading row: the
    // ranks its printed pairing must show.
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);
    const auto rangsAvant = m.RangSuisse;
    f->Command2.UtilisateurClique();
    // Round 4 is paired; then player 7 says he will miss it: it is paired
    // again at once, with nine present and one exempt.
    const auto avant = Colonne(f, joueurs, ColonneAdversaire(4));
    Marquer(f, 7, Msg::No);
    const int exempt = VerifierRonde(f, 4, {4, 7});
    EXPECT_NE(exempt, 0);
    EXPECT_NE(Colonne(f, joueurs, ColonneAdversaire(4)), avant);
    // Pairing again with nothing changed gives the same pairing; so does
    // undoing it and pairing it again.
    const auto apres = Colonne(f, joueurs, ColonneAdversaire(4));
    f->Command2.UtilisateurClique();
    EXPECT_EQ(Colonne(f, joueurs, ColonneAdversaire(4)), apres);
    svc.Repondre(Msg::Yes);
    f->Command8.UtilisateurClique();
    EXPECT_EQ(Colonne(f, joueurs, ColonneAdversaire(4)), std::vector<std::string>(joueurs));
    EXPECT_EQ(SansPartie(m.Absences, 1, exempt).exempt, 0);
    f->Command2.UtilisateurClique();
    EXPECT_EQ(Colonne(f, joueurs, ColonneAdversaire(4)), apres);
    // The printed pairings: the tables of the games, then who has none.
    f->Command4.UtilisateurClique();
    std::string imprime;
    for (const auto& page : svc.imprimante->documents.back().pages)
        for (const ArticlePage& a : page.articles) imprime += a.texte + "|";
    EXPECT_NE(imprime.find("Joueur7 (" + std::to_string(rangsAvant[7]) + ") : Absent (perd par forfait)"), std::string::npos) << imprime;
    EXPECT_NE(imprime.find("Joueur" + std::to_string(exempt) + " (" + std::to_string(rangsAvant[Ix(exempt)]) + ") : Exempt (gagne)"),
              std::string::npos);
    EXPECT_NE(imprime.find("Joueur4 (" + std::to_string(rangsAvant[4]) + ") : Abandon (perd par forfait)"), std::string::npos);
    // A result cannot be typed for a player without a game.
    const int bips = svc.bips;
    Taper(f, 7, ColonneResultat(4), "2");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(7, ColonneResultat(4)), "     0F");
    EXPECT_GT(svc.bips, bips);
    Jouer(f, 4);
    EXPECT_FALSE(RondeAnnulable(m, f->MSFlexGrid1));
    // The checks see a complete round.
    const std::size_t boites = svc.boites.size();
    f->Command2.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), boites) << svc.boites.back().texte;
    // Round 5: player 7 is back, the withdrawn player 4 is not; ten present.
    EXPECT_EQ(VerifierRonde(f, 5, {4}), 0);
    EXPECT_GT(NumeroAdversaire(f->MSFlexGrid1.TextMatrix(7, ColonneAdversaire(5))), 0);
    EXPECT_EQ(SansPartie(m.Absences, 1, 4).forfait, 3);
    EXPECT_EQ(SansPartie(m.Absences, 1, 7).forfait, 1);
    // Everything is in the file, and comes back with the window.
    const auto enregistrees = m.Absences;
    app.Decharger(20);
    m.Absences.clear();
    f = Ouvrir();
    EXPECT_EQ(m.Absences, enregistrees);
    EXPECT_EQ(svc.boites.size(), boites);
}

// Round 1, before any result: an absence pairs it again over the players
// present, an odd field leaving the last one exempt.
TEST_F(AbsencesSuisse, AbsenceDesLaPremiereRonde) {
    Preparer(8, 4);
    Form20* f = Ouvrir();
    Marquer(f, 2, Msg::No);
    EXPECT_EQ(VerifierRonde(f, 1, {2}), 8);
    // He comes back: round 1 is the fold of the eight again.
    svc.Repondre(Msg::Yes);
    f->Command9.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(2, 1);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(Adversaire(f, p, 1), p + 4);
    EXPECT_TRUE(m.Absences.empty());
}

TEST_F(AbsencesSuisse, FichierEndommageSignaleEtTournoiUtilisable) {
    Preparer(6, 3);
    std::ofstream(Donnees("Absences"), std::ios::binary) << "\"Mémoires\"\r\n12\r\n";
    svc.Repondre(Msg::OK);
    Form20* f = Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("« Absences »"), std::string::npos);
    EXPECT_TRUE(m.Absences.empty());
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    EXPECT_GT(Adversaire(f, 1, 2), 0);
}

// The rank printed beside round 2's pairing is the one the round began with:
// the exempt's win, written with the pairing, does not lift him yet.
TEST_F(AbsencesSuisse, RangAvantLaRondeSansLaVictoireDeLExempt) {
    Preparer(6, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);
    const auto rangsAvant = m.RangSuisse;
    const int gagnant = ValeurNumerique(f->MSFlexGrid1.TextMatrix(1, 5)) == 2 ? 1 : Adversaire(f, 1, 1);
    Marquer(f, gagnant, Msg::No);
    f->Command2.UtilisateurClique();
    const int exempt = VerifierRonde(f, 2, {gagnant});
    ASSERT_NE(exempt, 0);
    ASSERT_NE(m.RangSuisse[Ix(exempt)], rangsAvant[Ix(exempt)]) << "the win counted after the pairing moves him";
    f->Command4.UtilisateurClique();
    std::string imprime;
    for (const auto& page : svc.imprimante->documents.back().pages)
        for (const ArticlePage& a : page.articles) imprime += a.texte + "|";
    EXPECT_NE(imprime.find("Joueur" + std::to_string(exempt) + " (" + std::to_string(rangsAvant[Ix(exempt)]) + ") : Exempt (gagne)"),
              std::string::npos)
        << imprime;
    // The published pairing says the same.
    const RondeSuissePubliee publiee = RondeSuisseAPublier(m, f->MSFlexGrid1);
    for (const TablePubliee& t : publiee.tables) {
        if (t.blancs > 0) {
            EXPECT_EQ(t.rangBlancs, rangsAvant[Ix(t.blancs)]) << t.blancs;
        }
        if (t.noirs > 0) {
            EXPECT_EQ(t.rangNoirs, rangsAvant[Ix(t.noirs)]) << t.noirs;
        }
    }
}

// With every player withdrawn, "Appariements automatiques" says why it pairs nothing.
TEST_F(AbsencesSuisse, TousEnAbandonRienAApparierEtDitPourquoi) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    for (int p = 1; p <= 4; ++p) Marquer(f, p, Msg::Yes);
    f->Command2.UtilisateurClique();
    EXPECT_EQ(f->Avis(), "Tous les joueurs de la série ont abandonné : il ne reste personne à apparier.");
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(2)), "") << p;
    // One comes back: the round is paired again, he alone present (exempt).
    svc.Repondre(Msg::Yes);
    f->Command9.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(2, 1);
    f->Command2.UtilisateurClique();
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(2, ColonneAdversaire(2)), MarqueExempt);
}
