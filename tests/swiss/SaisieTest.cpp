#include "Suisse.h"

#include "common/Texte.h"
#include "swiss/SaisieSuisse.h"
#include "tournament/FichierGrille.h"
#include "tournament/Resultats.h"

TEST(SaisieSuisse, ResultatsAcceptes) {
    struct Cas {
        const char* texte;
        bool accepte;
    };
    const Cas cas[] = {{"", true},    {"0", true},   {"1", true},  {"2", true},   {"2F", true}, {"0F", true},
                       {"F", true},   {"3", false},  {"12", false}, {"-1", false}, {"1.5", false},
                       {"2FF", false}, {" 1", false}, {"\"", false}};
    for (const auto& c : cas) EXPECT_EQ(ResultatAccepte(c.texte), c.accepte) << c.texte;
}

TEST(SaisieSuisse, AdversairesAcceptes) {
    // Row 3 of a grid of 16 players.
    struct Cas {
        const char* texte;
        bool accepte;
    };
    const Cas cas[] = {{"", true},    {"5", true},    {"5-B", true}, {"1", true},  // 1 may become 12
                       {"12-N", true}, {"3", false},  {"3-B", false}, {"17", false}, {"0", false},
                       {"20", false}, {"2", true}};
    for (const auto& c : cas) EXPECT_EQ(AdversaireAccepte(c.texte, 3, 16), c.accepte) << c.texte;
    EXPECT_FALSE(AdversaireAccepte("1", 1, 9));  // no 1x among 9 players
}

TEST(SaisieSuisse, Complements) {
    EXPECT_EQ(Complement("     2"), "     0");
    EXPECT_EQ(Complement("     0"), "     2");
    EXPECT_EQ(Complement("     1"), "     1");
    EXPECT_EQ(Complement("     2F"), "     0F");
    EXPECT_EQ(Complement("     0X"), "     2F");
    EXPECT_FALSE(Complement("     F"));
    EXPECT_FALSE(Complement("     "));
}

TEST_F(SerieSuisseTest, SaisieDUnResultatEtDeSonComplement) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    const int q = Adversaire(f, 1, 1);
    Taper(f, 1, 5, "2f");
    EXPECT_EQ(g.TextMatrix(1, 5), "     2F");
    EXPECT_EQ(g.TextMatrix(q, 5), "     0F");
    EXPECT_EQ(g.TextMatrix(1, 10), "     2");
    EXPECT_EQ(f->MSFlexGrid2.TextMatrix(1, 0), "     2");
    EXPECT_EQ(g.TextMatrix(q, 10), "     0");
    Taper(f, 1, 5, "1");
    EXPECT_EQ(g.TextMatrix(q, 5), "     1");

    // Refused: a beep, the cell as it was, the opponent untouched.
    for (const char* refuse : {"3", "-1"}) {
        Taper(f, 1, 5, "0");
        const int bips = svc.bips;
        f->Text1.UtilisateurSaisit(refuse);
        EXPECT_EQ(svc.bips, bips + 1) << refuse;
        EXPECT_NE(f->Avis().find("prend 0, 1 ou 2"), std::string::npos) << refuse;
        EXPECT_EQ(g.TextMatrix(1, 5), "     0");
        EXPECT_EQ(g.TextMatrix(q, 5), "     2");
    }

    // Manual entry: only the typed row.
    f->Command6.UtilisateurClique();
    EXPECT_TRUE(m.ResultatsManuels);
    EXPECT_TRUE(f->Command7.Visible);
    Taper(f, 1, 5, "1");
    EXPECT_EQ(g.TextMatrix(q, 5), "     2");
    f->Command7.UtilisateurClique();
    EXPECT_FALSE(m.ResultatsManuels);

    // A click on a name changes nothing.
    Taper(f, 2, 1, "x");
    EXPECT_EQ(g.TextMatrix(2, 1), "Joueur2");
}

// The main row of digits types its digits on a French keyboard too.
TEST_F(SerieSuisseTest, RangeeDesChiffresSurUnClavierFrancais) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    f->MSFlexGrid1.UtilisateurCliqueCellule(1, 5);
    EXPECT_EQ(f->Text1.UtilisateurTouche('2', 0, 0xE9), '2');  // "é", the key of 2 without Shift
    EXPECT_EQ(f->Text1.UtilisateurTouche('F', 0, 'f'), 'f');
}

TEST_F(SerieSuisseTest, AdversaireTapeALaMain) {
    Preparer(9, 3);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    Taper(f, 2, 6, "5-b");
    EXPECT_EQ(g.TextMatrix(2, 6), " N° 5-B");
    const int bips = svc.bips;
    EXPECT_EQ(f->Avis(), "");
    Taper(f, 2, 6, "11");  // no such player
    EXPECT_EQ(svc.bips, bips + 1);
    EXPECT_EQ(f->Avis(), "Une case d'adversaire prend le numéro d'un autre joueur de la série, de 1 à 10.") << "the fictitious player 10 included";
    Taper(f, 2, 6, "2");  // his own number
    EXPECT_EQ(svc.bips, bips + 2);
    EXPECT_EQ(g.TextMatrix(2, 6), "") << "emptied by the click, nothing taken yet";
    // The refused key is taken back: the next one is tried alone.
    f->Text1.UtilisateurSaisit(f->Text1.Text() + "3");
    EXPECT_EQ(g.TextMatrix(2, 6), " N° 3");
    EXPECT_EQ(svc.bips, bips + 2);
    // The save keeps no result under a number outside the grid.
    g.SetTextMatrix(2, 6, " N° 77-B");
    g.SetTextMatrix(2, 7, "     2");
    ReconstruireResultatsSuisse(m, g);
    const int q = Adversaire(f, 2, 1);
    for (int j = 0; j <= 50; ++j) {
        if (j != q) {
            EXPECT_EQ(m.TableResultats[1][2][static_cast<std::size_t>(j)], "") << j;
        }
    }
}

TEST_F(SerieSuisseTest, LesVerificationsTestentLaRondeQueLAppariementUtilise) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    ASSERT_EQ(Adversaire(f, 1, 2) > 0, true);
    // Round 2 left empty, round 3 typed in part: the checks test round 3.
    f->MSFlexGrid1.SetTextMatrix(1, 8, " N°  2-B");
    f->MSFlexGrid1.SetTextMatrix(2, 8, " N°  1-N");
    Taper(f, 1, 9, "2");
    svc.Repondre(Msg::Yes);
    f->Command2.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_EQ(svc.boites[0].texte, "               ATTENTION \r\r Il ya une anomalie dans la saisie des résultats ! \r\r Voulez vous la corriger ? ");
    EXPECT_EQ(svc.boites[0].style, Msg::YesNo + Msg::Critical);
    EXPECT_EQ(m.ColonneDerniereRonde, 9);
}

TEST_F(SerieSuisseTest, QuestionsAvantLAppariement) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    // Before any result the pair question comes; No goes on and pairs nothing.
    svc.Repondre(Msg::No);
    f->Command2.UtilisateurClique();
    EXPECT_EQ(svc.boites.size(), 1u);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 6), "");
    // A Total cell left empty fails the totals check (a click alone empties it
    // no more: it is put back before the check).
    Jouer(f, 1);
    const int gagnant = ValeurNumerique(f->MSFlexGrid1.TextMatrix(1, 5)) == 2 ? 1 : Adversaire(f, 1, 1);
    f->MSFlexGrid1.SetTextMatrix(gagnant, 10, "");
    svc.Repondre(Msg::Yes);
    f->Command2.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[1].texte.find("anomalie dans les totaux"), std::string::npos);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 6), "");
}

TEST_F(SerieSuisseTest, QuitterEnregistreEtFinit) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command5.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
    EXPECT_EQ(m.TableResultats[1][1][Adversaire(f, 1, 1)].empty(), false);
    EXPECT_NE(LireOctets(Donnees("Résultats")).find("     2"), std::string::npos);
}

TEST_F(SerieSuisseTest, UneRondeIncompleteRetientQuitter) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    Taper(f, 1, 5, "2");
    f->MSFlexGrid1.SetTextMatrix(Adversaire(f, 1, 1), 5, "     0");
    Taper(f, 2, 5, "");  // round half entered
    svc.Repondre(Msg::Yes);
    f->Command5.UtilisateurClique();
    EXPECT_FALSE(app.Termine());
    EXPECT_EQ(f->Command5.Caption, "OK  J'enregistre  avant !");
    EXPECT_EQ(svc.boites[0].style, Msg::YesNo + Msg::Exclamation);
}

TEST_F(SerieSuisseTest, ApresUnEnregistrementEchoueQuitterDemande) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    // "Données" replaced by a file: nothing can be written there.
    std::filesystem::remove_all(dossier.Tournois() / "Open" / "Données");
    std::ofstream(dossier.Tournois() / "Open" / "Données") << "x";
    svc.Repondre(Msg::OK);  // the failure
    svc.Repondre(Msg::No);  // do not quit
    f->Command5.UtilisateurClique();
    EXPECT_FALSE(app.Termine());
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[0].texte.find("a échoué"), std::string::npos);
    svc.Repondre(Msg::OK);
    svc.Repondre(Msg::Yes);
    f->Command5.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
}

TEST_F(SerieSuisseTest, FermerParLeCadreEnregistreCommeQuitter) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->FermetureParCadre();
    EXPECT_TRUE(app.Termine());
    EXPECT_NE(LireOctets(Donnees("Grille")).find("     2"), std::string::npos);
}

TEST_F(SerieSuisseTest, PagePrecedenteSelonLaFenetreAppelante) {
    Preparer(4, 3);
    Ouvrir()->Command1.UtilisateurClique();
    app.FinEvenement();
    EXPECT_NE(app.Chargee(2), nullptr);
    EXPECT_EQ(app.Chargee(20), nullptr);
    // A Swiss series of a mixed tournament opened from the composition.
    m.TournoiSuisse = false;
    m.SerieSuisse = 4;
    m.FormeAppelante = 9;
    Ouvrir()->Command1.UtilisateurClique();
    app.FinEvenement();
    EXPECT_NE(app.Chargee(9), nullptr);
    EXPECT_EQ(m.SerieCourante, 3);
}

TEST_F(SerieSuisseTest, ClassementPasseLaMainAuxClassements) {
    Preparer(4, 1);
    m.FormeAppelante = 2;
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->Command3.UtilisateurClique();
    app.FinEvenement();
    EXPECT_NE(app.Chargee(11), nullptr);
    EXPECT_EQ(m.FormeAppelante, 20);
    EXPECT_EQ(m.FormeAppelantePrecedente, 2);
    EXPECT_TRUE(m.DepartageFinalSuisse);
}

// Each typed result and opponent, and the automatic pairing once shown, are
// on disk at once: a window opened afresh on the files shows them.
TEST_F(SerieSuisseTest, SaisiesEtAppariementEnregistresAussitot) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    const int q = Adversaire(f, 1, 1);
    Taper(f, 1, 5, "2");
    EXPECT_EQ(f->MSFlexGrid1.Row(), 1);  // the save leaves the cell typed into current
    EXPECT_EQ(f->MSFlexGrid1.Col(), 5);
    auto relue = [&] {
        const auto cellules = LireGrilleSuisse("Open");
        EXPECT_TRUE(cellules);
        return [cellules, lignes = m.NombreLignesGrille](int r, int c) {
            return (*cellules)[static_cast<std::size_t>(c * lignes + r)];
        };
    };
    EXPECT_EQ(relue()(1, 5), "     2");
    EXPECT_EQ(relue()(q, 5), "     0");
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[1][1][static_cast<std::size_t>(q)], "     2");
    EXPECT_TRUE(std::filesystem::exists(Donnees("RESULTATS de la Série1.doc")));

    Jouer(f, 1);
    f->Command2.UtilisateurClique();
    const int q2 = Adversaire(f, 1, 2);
    ASSERT_GT(q2, 0);
    EXPECT_EQ(relue()(1, 6), f->MSFlexGrid1.TextMatrix(1, 6));
    EXPECT_EQ(relue()(q2, 6), f->MSFlexGrid1.TextMatrix(q2, 6));
    // A typed opponent too.
    Taper(f, 1, 8, "3");
    EXPECT_EQ(relue()(1, 8), f->MSFlexGrid1.TextMatrix(1, 8));
    EXPECT_TRUE(svc.boites.empty());
}

// Typed results that cannot be saved: told once, kept on screen; "Quitter"
// still asks.
TEST_F(SerieSuisseTest, EchecDesSaisiesDitUneFois) {
    Preparer(4, 3);
    Form20* f = Ouvrir();
    const auto donnees = dossier.Tournois() / "Open" / "Données";
    const auto deplace = dossier.Tournois() / "Open" / "ailleurs";
    std::filesystem::rename(donnees, deplace);
    std::ofstream(donnees).put('x');  // "Données" is now a file
    svc.Repondre(Msg::OK);
    Taper(f, 1, 5, "2");
    Taper(f, 2, 5, "1");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("a échoué"), std::string::npos);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(2, 5), "     1");
    svc.Repondre(Msg::OK);
    svc.Repondre(Msg::No);
    f->Command5.UtilisateurClique();
    EXPECT_FALSE(app.Termine());
    // The disk back: the next entry saves everything shown.
    std::filesystem::remove(donnees);
    std::filesystem::rename(deplace, donnees);
    const std::size_t boites = svc.boites.size();
    Taper(f, 2, 5, "1");
    EXPECT_EQ(svc.boites.size(), boites);
    EXPECT_NE(LireOctets(Donnees("Grille")).find("     2"), std::string::npos);
}
