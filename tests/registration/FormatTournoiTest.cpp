// The choice of the tournament format: limits, messages, the wipe questions
// and the number of rounds of a single Swiss series.
#include "registration/FormatTournoi.h"

#include "EnvironnementInscription.h"
#include "support/FichierIndelebile.h"
#include "tournament/DonneesTournoi.h"

namespace {

// Tests what OK does with the format chosen in Form2: a beep, a message box, window 9, or window
// 20 for the full Swiss system. A test writes player files, at times stores a composition, queues
// the answers to the coming boxes in svc, then selects an entry and clicks. The answers have to be
// queued first, because the boxes are answered while the click runs. The outcome is read from svc,
// which accumulates boxes and beeps, from the shared state m, and from the files in the data
// folder.
class FormatTournoi : public EnvironnementInscription {
protected:
    // Clicks OK with entry `entree` of the format list selected.
    Form2& Choisir(int entree) {
        Form2& f = Ouvrir();
        f.List3.UtilisateurChoisit(entree);
        f.Command17.UtilisateurClique();
        return f;
    }
    // False both for a window that is not loaded and for one that is loaded but hidden.
    bool Montree(int code) const {
        const Fenetre* w = app.Chargee(code);
        return w && w->Visible();
    }
};

TEST_F(FormatTournoi, MoinsDeDeuxJoueursOuLIntituleSeulementUnBip) {
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        // Added on the second pass, so the first one runs with nobody registered.
        if (n == 1) Joueur("Seul", 1000);
        const int bips = svc.bips;
        Choisir(3);
        EXPECT_EQ(svc.bips, bips + 1);
    }
    // Enough players now, so the beep below comes from entry 0 itself, the title of the list, and
    // not from the head count.
    Joueurs(4);
    const int bips = svc.bips;
    Choisir(0);
    EXPECT_EQ(svc.bips, bips + 1);
    EXPECT_FALSE(Montree(9));
    EXPECT_FALSE(Montree(20));
    EXPECT_TRUE(svc.boites.empty());
}

TEST_F(FormatTournoi, LimitesDesSeriesSansCompositionEnregistree) {
    struct Cas {
        int entree, n;
        int vers;  // 9, 20, 0 (a message)
        std::string message;
    };
    // Entry 1 makes groups of 4 and entry 5 groups of 12. Exactly one group passes (4, 12), a
    // number between one and two groups gets MessageA (5 and 7, 13 and 23), and two groups pass
    // again (8). The other rows sit on the upper limits: 51 passes and 52 fails for groups of 4,
    // 24 passes and 25 fails for entry 6.
    const std::vector<Cas> cas = {
        {1, 4, 9, ""},           {1, 8, 9, ""},
        {1, 51, 9, ""},          {1, 52, 0, MessageD(4)},
        {1, 5, 0, MessageA(4)},  {1, 7, 0, MessageA(4)},
        {5, 12, 9, ""},          {5, 13, 0, MessageA(12)},
        {5, 23, 0, MessageA(12)}, {6, 24, 9, ""},
        {6, 25, 0, MessageB()},  {7, 51, 0, MessageC()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.entree) + " / " + std::to_string(c.n));
        // The players of the row before are still on disk; without this, the row with 5 players
        // would run with the 52 of an earlier one.
        for (const auto& nom : IndexDesInscrits(tournoi)) std::filesystem::remove(Tournoi() / nom);
        Joueurs(c.n);
        svc.boites.clear();
        // A window 9 left open by an earlier row would make Montree(9) true whatever this click
        // does.
        app.Decharger(9);
        app.FinEvenement();
        // Cancel stops at the message. OK to MessageA would go on to the Swiss system, as
        // PetitEffectifOkMeneAuSystemeSuisse checks.
        if (!c.message.empty()) svc.Repondre(Msg::Cancel);
        Choisir(c.entree);
        EXPECT_EQ(Montree(9), c.vers == 9);
        EXPECT_FALSE(Montree(20));
        if (c.message.empty()) {
            EXPECT_TRUE(svc.boites.empty());
            EXPECT_EQ(m.NombreJoueurs, c.n);
            EXPECT_EQ(m.TailleSerieChoisie, CodeDeLEntree(c.entree));
            if (c.entree <= 5) {
                // Slot 0 is a filler so that the entry number indexes the array directly: entry 1
                // expects 14, entry 5 expects 28.
                EXPECT_EQ(m.ColonneExport, (std::array{0, 14, 20, 26, 28, 28})[c.entree]);
            } else {
                EXPECT_EQ(m.FormeAppelante, 2);
            }
        } else {
            ASSERT_EQ(svc.boites.size(), 1u);
            EXPECT_EQ(svc.boites[0].texte, c.message);
        }
    }
}

// The texts are compared to the letter, runs of spaces and \r included. The numbers follow the
// group size: MessageA(4) speaks of 8, two groups, and MessageD(12) of 155, which is 13 x 12 - 1,
// just as the limit of 51 for groups of 4 is 13 x 4 - 1.
TEST_F(FormatTournoi, TextesDesMessages) {
    EXPECT_EQ(MessageA(4),
              "Avec  moins de 8 joueurs vous ne pouvez constituer qu'une seule série. \r\r Elle fonctionnera selon le "
              "Système Suisse intégral !");
    EXPECT_EQ(MessageD(12),
              "                                     ATTENTION !\r\r Par groupes de 12, ce logiciel ne peut pas gérer plus "
              "de 155 participants. \r\r               Il faut constituer des séries plus importantes ! ");
    EXPECT_EQ(QuestionChangement(4, "6", 20, 12),
              "                    ATTENTION !               \r\rVous avez déja constitué des Séries de 6 joueurs "
              "\r\r Voulez vous tout changer pour des Séries de 12 ?  \r\r Les résultats déja enregistrés seront effacés !");
    EXPECT_EQ(QuestionChangement(8, "8", 30, 100),
              "                             ATTENTION !               \r\rVous avez déja constitué des Séries de 8 "
              "joueurs \r\r Voulez vous tout changer pour un système suisse intégral ? ");
}

TEST_F(FormatTournoi, AuDelaDeLaLimiteApresUnChangementSecondMessageEtBip) {
    // A stored 0 (a player changed since the composition) skips the first stage.
    struct Cas {
        int entree, n;
        std::string message;
        int style;
    };
    // With 0 stored, 25 players on entry 6 get MessageE instead of MessageB, and 51 on entry 7 get
    // MessageF instead of MessageC; 52 on entry 1 get the same MessageD(4) as before. These boxes
    // offer OK alone, so the click ends there with a beep.
    for (const Cas& c : {Cas{6, 25, MessageE(), Msg::OKOnly + Msg::Critical}, Cas{7, 51, MessageF(), Msg::OKOnly + Msg::Critical},
                         Cas{1, 52, MessageD(4), Msg::OKOnly + Msg::Critical}}) {
        SCOPED_TRACE(c.entree);
        for (const auto& nom : IndexDesInscrits(tournoi)) std::filesystem::remove(Tournoi() / nom);
        Joueurs(c.n);
        Composer("0");
        svc.boites.clear();
        svc.Repondre(Msg::OK);
        const int bips = svc.bips;
        Choisir(c.entree);
        ASSERT_EQ(svc.boites.size(), 1u);
        EXPECT_EQ(svc.boites[0].texte, c.message);
        EXPECT_EQ(svc.boites[0].style, c.style);
        EXPECT_EQ(svc.bips, bips + 1);
    }
}

// At the limits themselves, before and after a change: no message.
TEST_F(FormatTournoi, AuxLimitesAucunMessage) {
    // The unchanged case has to come first: the loop removes the players between passes, but not
    // what Composer("0") has stored.
    for (const bool change : {false, true})
        for (const auto& [entree, n] : {std::pair{6, 24}, std::pair{7, 50}}) {
            SCOPED_TRACE(std::to_string(entree) + (change ? " après un changement" : ""));
            for (const auto& nom : IndexDesInscrits(tournoi)) std::filesystem::remove(Tournoi() / nom);
            Joueurs(n);
            if (change) Composer("0");
            svc.boites.clear();
            app.Decharger(9);
            app.FinEvenement();
            Choisir(entree);
            EXPECT_TRUE(svc.boites.empty()) << (svc.boites.empty() ? "" : svc.boites[0].texte);
            EXPECT_EQ(m.NombreJoueurs, n);
        }
}

TEST_F(FormatTournoi, PetitEffectifOkMeneAuSystemeSuisse) {
    Joueurs(5);
    svc.Repondre(Msg::OK);
    Form2& f = Choisir(1);
    EXPECT_EQ(svc.boites[0].style, Msg::OKCancel + Msg::Exclamation);
    // OK to the message moves the selection from entry 1 to entry 7 by itself, and the size
    // becomes 100 instead of 4.
    EXPECT_EQ(f.List3.ListIndex(), 7);
    // No number of rounds yet: the frame asks for it.
    EXPECT_TRUE(f.Frame1.Visible);
    EXPECT_FALSE(f.Command17.Visible);
    EXPECT_TRUE(f.Text4.AFocus());
    EXPECT_TRUE(m.TournoiSuisse);
    EXPECT_EQ(m.TailleSerieChoisie, 100);
    EXPECT_EQ(m.ColonneExport, 34);
    // Window 20 has to wait until the number of rounds is typed in the frame.
    EXPECT_FALSE(Montree(20));
}

TEST_F(FormatTournoi, SuisseAuNombreDeRondesConnuPasseDirectement) {
    Joueurs(6);
    // With the number of rounds already on disk the frame is not needed, and the same click goes
    // through to window 20.
    ASSERT_TRUE(EcrireNombreDeRondes(tournoi, 5));
    svc.Repondre(Msg::No);  // seeding in CP order
    Form2& f = Choisir(7);
    EXPECT_TRUE(Montree(20));
    EXPECT_FALSE(f.Frame1.Visible);
    EXPECT_EQ(m.RondesPrevues, 5);
    EXPECT_EQ(m.FormeAppelante, 2);
    EXPECT_TRUE(m.TournoiSuisse);
    EXPECT_EQ(m.NombreJoueursSuisse, 6);
    EXPECT_EQ(m.SerieCourante, 0);
}

TEST_F(FormatTournoi, ZeroEnregistreEtPetitEffectifNumerotentAussitot) {
    Joueurs(5);
    Composer("0");
    svc.Repondre(Msg::No);
    Choisir(2);
    // One box in all, and it is the question about the draw: the stored 0 has skipped the MessageA
    // that 5 players would otherwise get.
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("tirage au sort"), std::string::npos);
    EXPECT_TRUE(Montree(20));
    EXPECT_EQ(m.FormeAppelante, 2);
}

TEST_F(FormatTournoi, RondesEntiereDeUnAVingtEtSousLEffectif) {
    // The two sizes try the two bounds. With 8 players the head count decides, so 8 is refused and
    // 7 taken; with 21 players 21 is refused and 20, the highest number allowed, is taken.
    for (int n : {8, 21}) {
        SCOPED_TRACE(n);
        for (const auto& nom : IndexDesInscrits(tournoi)) std::filesystem::remove(Tournoi() / nom);
        // The first pass leaves its number of rounds on disk and in memory. Kept, it would take
        // the second pass straight to window 20, without the frame under test.
        std::filesystem::remove(Donnees() / "NombredeRondes");
        std::filesystem::remove(Donnees() / "Mémoires");
        m.RondesPrevues = 0;
        Joueurs(n);
        app.Decharger(20);
        app.FinEvenement();
        Form2& f = Choisir(7);
        ASSERT_TRUE(f.Frame1.Visible);
        const std::string trop = std::to_string(n == 8 ? 8 : 21);
        // trop goes in as c_str() because a braced list in a range-for needs elements of a single
        // type. After a refusal the field is emptied and the frame stays open for another try.
        for (const std::string r : {"0", "", "abc", "2.5", "-3", trop.c_str(), "1e3"}) {
            SCOPED_TRACE(r);
            const int bips = svc.bips;
            f.Text4.UtilisateurSaisit(r);
            f.Command2.UtilisateurClique();
            EXPECT_EQ(svc.bips, bips + 1);
            EXPECT_EQ(f.Text4.Text(), "");
            EXPECT_TRUE(f.Frame1.Visible);
            EXPECT_FALSE(Montree(20));
        }
        const std::string bon = n == 8 ? "7" : "20";
        f.Text4.UtilisateurSaisit(bon);
        svc.Repondre(Msg::No);
        f.Command2.UtilisateurClique();
        EXPECT_TRUE(Montree(20));
        EXPECT_FALSE(f.Frame1.Visible);
        EXPECT_EQ(Contenu(Donnees() / "NombredeRondes"), bon + "\r\n");
        EXPECT_EQ(m.RondesPrevues, std::stod(bon));
        EXPECT_EQ(m.FormeAppelante, 2);
    }
    // Rounds come first, players second: the rounds must stay strictly below the players, so 1 for
    // 2 passes and 2 for 2 does not.
    EXPECT_TRUE(NombreDeRondesValide(1, 2));
    EXPECT_FALSE(NombreDeRondesValide(2, 2));
}

TEST_F(FormatTournoi, ChangementDeFormuleRefuseNeChangeRien) {
    Joueurs(20);
    Composer("6");
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "\"2\"\r\n"));
    // No and Cancel have the same effect. The second pass gets the question again because the
    // first has left the saved composition in place.
    for (int r : {Msg::No, Msg::Cancel}) {
        svc.Repondre(r);
        Choisir(5);
        EXPECT_FALSE(Montree(9));
        EXPECT_TRUE(Existe(Donnees() / "Résultats"));
        EXPECT_EQ(m.TableJoueurs[500].EnNombre(), 6);
        // The new size is noted before the question is asked, so it reads 12 even after a refusal;
        // the saved 6 stays in cell 500.
        EXPECT_EQ(m.TailleSerieChoisie, 12);
    }
    EXPECT_EQ(svc.boites[0].texte, QuestionChangement(4, "6", 20, 12));
    EXPECT_EQ(svc.boites[0].style, Msg::YesNoCancel + Msg::Critical);
}

TEST_F(FormatTournoi, ChangementDeFormuleAccepteEffacePuisAppliqueLesLimites) {
    Joueurs(20);
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "XXX", "21,\"XXX\",\"XXX\",0,\" NC\"\r\n"));
    Composer("6");
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "\"2\"\r\n"));
    ASSERT_TRUE(EcrireNombreDeRondes(tournoi, 5));
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "NomDesSéries", "3\r\n"));
    // Opened here, and reached below through Trouver instead of Choisir, so that no further
    // opening comes between filling these tables and the click that must empty them.
    Ouvrir();
    m.TableResultats[1][2][3] = "2";
    m.TableComposition[4][1] = "x";
    svc.Repondre(Msg::Yes);
    svc.Repondre(Msg::Cancel);  // to the single-series message of the second pass
    Form2& f = *app.Trouver<Form2>(2);
    f.List3.UtilisateurChoisit(5);
    f.Command17.UtilisateurClique();

    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_EQ(svc.boites[0].texte, QuestionChangement(4, "6", 21, 12));
    // After the wipe the limits are applied as for a new tournament: the 20 players left lie
    // between one group of 12 and two, hence the single-series message. Cancel to it leaves window
    // 9 closed, but the wipe is already done.
    EXPECT_EQ(svc.boites[1].texte, MessageA(12));
    EXPECT_FALSE(Montree(9));
    EXPECT_FALSE(Existe(Donnees() / "Résultats"));
    EXPECT_FALSE(Existe(Donnees() / "Mémoires"));
    EXPECT_FALSE(Existe(Donnees() / "NombredeRondes"));
    EXPECT_FALSE(Existe(Tournoi() / "XXX"));
    // The wipe spares this file, while the results, the composition, the rounds and the XXX player
    // go.
    EXPECT_TRUE(Existe(Donnees() / "NomDesSéries"));
    EXPECT_TRUE(m.TableResultats[1][2][3].empty());
    EXPECT_TRUE(m.TableComposition[4][1].empty());
    EXPECT_TRUE(m.TableJoueurs[500].EnTexte().empty());
    EXPECT_EQ(m.RondesPrevues, 0);
}

// A wipe that leaves files behind: said, and the new format is not set up.
TEST_F(FormatTournoi, ChangementDeFormuleDontLEffacementEchoueSignaleEtArrete) {
    Joueurs(20);
    Composer("6");
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "\"2\"\r\n"));
    Ouvrir();
    // Locked after the opening, so that the wipe is what runs into it. The lock lasts until the
    // end of the test.
    FichierIndelebile verrou(Donnees() / "Résultats");
    if (!verrou.Marche()) GTEST_SKIP() << "no file can be made undeletable on this file system";
    svc.Repondre(Msg::Yes);
    // Answers the second box, the one that reports the failed wipe.
    svc.Repondre(Msg::OK);
    Form2& f = *app.Trouver<Form2>(2);
    f.List3.UtilisateurChoisit(5);
    f.Command17.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[1].texte.find(DonneesNonVidees), std::string::npos);
    EXPECT_NE(svc.boites[1].texte.find("la nouvelle formule n'est pas mise en place"), std::string::npos);
    EXPECT_FALSE(Montree(9));
    EXPECT_FALSE(Montree(20));
    EXPECT_EQ(Contenu(Donnees() / "Résultats"), "\"2\"\r\n");
}

TEST_F(FormatTournoi, QuestionsParLigne) {
    struct Cas {
        int entree;
        std::string sauve;
        int n;
        int ligne;  // 0: no question
    };
    const std::vector<Cas> cas = {
        {6, "8", 25, 1},   {6, "100", 10, 2}, {6, "8", 10, 3},  {2, "8", 10, 4},  {2, "30", 10, 5},
        {3, "100", 10, 6}, {7, "30", 10, 7},  {7, "8", 10, 8},  {7, "8", 51, 0},  {3, "8", 20, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.entree) + " " + c.sauve + " " + std::to_string(c.n));
        for (const auto& nom : IndexDesInscrits(tournoi)) std::filesystem::remove(Tournoi() / nom);
        Joueurs(c.n);
        Composer(c.sauve);
        svc.boites.clear();
        app.Decharger(9);
        app.Decharger(20);
        app.FinEvenement();
        if (c.ligne) svc.Repondre(Msg::No);
        Choisir(c.entree);
        if (c.ligne) {
            ASSERT_EQ(svc.boites.size(), 1u);
            EXPECT_EQ(svc.boites[0].texte, QuestionChangement(c.ligne, c.sauve, c.n, CodeDeLEntree(c.entree)));
        } else {
            EXPECT_TRUE(svc.boites.empty());
        }
        // The saved format chosen again goes on with no question.
        EXPECT_EQ(Montree(9), c.entree == 3 && c.sauve == "8");
        // Holds for the rows with a question too, since No keeps the composition.
        EXPECT_TRUE(Existe(Donnees() / "Mémoires"));
    }
}

TEST_F(FormatTournoi, LigneUnTermineQuelleQueSoitLaReponse) {
    Joueurs(25);
    Composer("8");
    svc.Repondre(Msg::Yes);
    Choisir(6);
    EXPECT_EQ(svc.boites.size(), 1u);
    EXPECT_TRUE(Existe(Donnees() / "Mémoires"));
    EXPECT_FALSE(Montree(9));
}

}  // namespace
