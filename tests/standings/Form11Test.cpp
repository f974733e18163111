#include "Classement.h"
#include "standings/GrilleClassement.h"
#include "tournament/TextesClassement.h"

namespace {

std::vector<std::string> Colonne(const MSFlexGrid& g, int c) {
    std::vector<std::string> v;
    for (int r = 1; r < g.Rows(); ++r) v.push_back(g.TextMatrix(r, c));
    return v;
}

}  // namespace

TEST_F(ClassementTest, SerieDeQuatreDisposition) {
    Tournoi(3, 4);
    m.SerieCourante = 2;
    m.FormeAppelante = 3;
    Form11& f = Ouvrir();
    EXPECT_EQ(f.Caption, "   BREVALO.          Affichage des classements !");
    const MSFlexGrid& g = f.MSFlexGrid1;
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.Cols(), 11);
    EXPECT_EQ(m.NombreLignesGrille, 5);
    EXPECT_EQ(m.NombreColonnesGrille, 11);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 3);
    EXPECT_FLOAT_EQ(g.Top, 3400);
    EXPECT_FLOAT_EQ(g.Width, 8180);
    EXPECT_FLOAT_EQ(g.Height, 5 * 300 + 50);
    EXPECT_FLOAT_EQ(g.Left, (f.Width - 8180) / 2);
    EXPECT_TRUE(g.Visible);
    EXPECT_FALSE(f.MSFlexGrid2.Visible);
    EXPECT_FALSE(f.Label2.Visible);
    EXPECT_FALSE(f.Command3.Visible);

    const char* entetes[] = {" Classement", " N°", " Nom et Prénom ", "   CP ", " 1", " 2", " 3", " 4", " Total",
                             " Vict. / SB", "   Dep"};
    for (int c = 0; c < 11; ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), entetes[c]) << c;
        EXPECT_EQ(g.CelluleEn(0, c)->fond, 0x0000FFu);
        EXPECT_EQ(g.CelluleEn(0, c)->encre, 0xFFFFFFu);
    }
    EXPECT_EQ(Colonne(g, 0), (std::vector<std::string>{"    1er", "    2ème", "    3ème", "    4ème"}));
    EXPECT_EQ(g.CelluleEn(2, 5)->fond, 0x707070u);  // the player's own cell
    EXPECT_EQ(g.CelluleEn(2, 6)->fond, 0x00FFFFu);
    EXPECT_EQ(g.CelluleEn(1, 0)->fond, 0xAA0001u);
    EXPECT_EQ(g.CelluleEn(1, 0)->encre, 0xFFFFFFu);

    // No results: the players in number order, empty cross table.
    EXPECT_EQ(Colonne(g, 1), (std::vector<std::string>{"  1", "  2", "  3", "  4"}));
    EXPECT_EQ(g.TextMatrix(1, 2), "  Joueur 5");
    EXPECT_EQ(g.TextMatrix(1, 3), " 1995");
    EXPECT_EQ(g.TextMatrix(1, 4), "");
    EXPECT_EQ(g.TextMatrix(1, 8), "    0");
    EXPECT_EQ(g.TextMatrix(1, 9), "   0   (0)");
    EXPECT_EQ(f.Text2.Text(), "0 / 3");
    EXPECT_EQ(m.TitreSerie, "Série 2");

    // Buttons left to right: back, previous, next, win value, transfer, quit; print above quit.
    EXPECT_EQ(f.Command1.Caption, " <<<<<   Page  précédente ");
    EXPECT_FLOAT_EQ(f.Command1.Left, 300);
    EXPECT_FLOAT_EQ(f.Command6.Left, 300 + 2900 + 130);
    EXPECT_FLOAT_EQ(f.Command5.Left, f.Command6.Left + 1800 + 130);
    EXPECT_FLOAT_EQ(f.Command2.Left, f.Command5.Left + 1700 + 130);
    EXPECT_EQ(f.Command2.Caption, "Vict à 3 pts");
    EXPECT_FLOAT_EQ(f.Command4.Left, f.Command7.Left + 2300 + 130);
    EXPECT_FLOAT_EQ(f.Command8.Left, f.Command4.Left);
    EXPECT_FLOAT_EQ(f.Command8.Top, f.Command4.Top - 600);
}

TEST_F(ClassementTest, TailleEtPositionSelonLaSerie) {
    struct Cas {
        const char* nom;
        std::function<void(ClassementTest&)> preparer;
        int lignes, colonnes;
        float top, largeurAvantCadrage;
        bool copieVisible;
        // The copy stands beside the main grid's vertical bar, or against its
        // edge when all its rows show.
        bool barreVerticale = false;
    };
    const Cas cas[] = {
        {"douze", [](ClassementTest& t) { t.Tournoi(2, 12); }, 13, 19, 2200, 10420, false},
        {"suisse de 8", [](ClassementTest& t) { t.SuisseSeule(8); }, 9, 15, 1760 + 1500, 0, false},
        {"suisse de 17", [](ClassementTest& t) { t.SuisseSeule(17); }, 19, 25, 1760, 0, false},
        {"suisse de 18", [](ClassementTest& t) { t.SuisseSeule(18); }, 19, 25, 1760, 0, true},
        {"suisse de 25", [](ClassementTest& t) { t.SuisseSeule(25); }, 27, 33, 1760, 0, true, true},
        {"unique de 22", [](ClassementTest& t) { t.SerieUnique(22); }, 23, 29, 1760, 0, true, true},
        {"unique de 20", [](ClassementTest& t) { t.SerieUnique(20); }, 21, 27, 1760, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        m = ModulePartage{};
        m.EchelleVerticale = 1, m.EchelleHorizontale = 1;
        c.preparer(*this);
        Form11& f = Ouvrir();
        EXPECT_EQ(f.MSFlexGrid1.Rows(), c.lignes);
        EXPECT_EQ(f.MSFlexGrid1.Cols(), c.colonnes);
        EXPECT_FLOAT_EQ(f.MSFlexGrid1.Top, c.top);
        if (c.largeurAvantCadrage > 0) {
            EXPECT_FLOAT_EQ(f.MSFlexGrid1.Width, c.largeurAvantCadrage);
        }
        EXPECT_EQ(f.MSFlexGrid2.Visible, c.copieVisible);
        if (c.copieVisible) {
            const MSFlexGrid &g = f.MSFlexGrid1, &copie = f.MSFlexGrid2;
            EXPECT_FLOAT_EQ(g.Left + g.Width - copie.Left - copie.Width, c.barreVerticale ? MSFlexGrid::EpaisseurBarre : 0);
            EXPECT_FLOAT_EQ(g.Height - copie.Height, MSFlexGrid::EpaisseurBarre);  // on the horizontal bar
        }
    }
}

TEST_F(ClassementTest, SuisseDeVingtCinqAvecLeJoueurFictif) {
    SuisseSeule(25);
    Form11& f = Ouvrir();
    EXPECT_EQ(m.JoueurFictif, 1);
    const MSFlexGrid& g = f.MSFlexGrid1;
    EXPECT_EQ(g.Rows(), 27);
    EXPECT_FLOAT_EQ(g.ColWidth(31), 2100);
    EXPECT_EQ(g.TextMatrix(0, 31), " Sk / Sb  <> CL");
    // The grid is wider than the window: cut to it, and scrolls.
    EXPECT_FLOAT_EQ(g.Width, f.Width - 400);
    EXPECT_FLOAT_EQ(g.Height, std::min(19 * 300 + 170 + 140.0f, f.Height - 3000));
    EXPECT_TRUE(f.Label2.Visible);
    EXPECT_EQ(m.TitreSerie, "   Classement de la série unique ! ");
    // Without results the fictitious player 26 is ranked last, with his labels.
    EXPECT_EQ(g.TextMatrix(26, 1), "  26");
    EXPECT_EQ(g.TextMatrix(26, 2), "  XXX ");
    EXPECT_EQ(g.TextMatrix(26, 3), "    XX ");
    EXPECT_EQ(g.TextMatrix(1, 3), "   1999");
    const MSFlexGrid& g2 = f.MSFlexGrid2;
    EXPECT_EQ(g2.Cols(), 2);
    EXPECT_EQ(g2.TextMatrix(0, 1), " Sk / Sb  <> CL");
    EXPECT_EQ(g2.TextMatrix(1, 0), g.TextMatrix(1, 30));
    EXPECT_EQ(g2.TextMatrix(1, 1), g.TextMatrix(1, 31));
    EXPECT_EQ(g2.TextMatrix(1, 1), "  0  /  0  <>  ");
    // Nothing is written into the player table for him.
    EXPECT_EQ(m.TableJoueurs[3 * 26 - 2].EnTexte(), "");
}

TEST_F(ClassementTest, GrilleAvecResultatsEtValeurDeLaVictoire) {
    Tournoi(3, 4);
    m.SerieCourante = 2;
    Partie(1, 2, "2", "0");
    Partie(3, 4, "2F", "0F");
    Partie(1, 3, "1", "1");
    Form11& f = Ouvrir();
    const MSFlexGrid& g = f.MSFlexGrid1;
    // 1 and 3 on 3 points with a win each, their game drawn: 1 did better against 2.
    EXPECT_EQ(Colonne(g, 1), (std::vector<std::string>{"  1", "  3", "  2", "  4"}));
    // Row of rank 2 (player 3): against rank 1 (player 1) a draw, rank 4 (player 4) a forfeit win.
    EXPECT_EQ(g.TextMatrix(2, 4), "1");
    EXPECT_EQ(g.TextMatrix(2, 5), "");
    EXPECT_EQ(g.TextMatrix(2, 7), "2F");
    EXPECT_EQ(g.TextMatrix(4, 5), "0F");
    EXPECT_EQ(g.TextMatrix(1, 8), "    3");
    EXPECT_EQ(g.TextMatrix(1, 9), "   1   (3)");
    EXPECT_EQ(m.CpClubParRang[2], " ( Club 7 )  ( 1993 )");
    EXPECT_EQ(f.Text2.Text(), "2 / 3");

    Cliquer(f.Command2);
    EXPECT_TRUE(m.VictoireATroisPoints);
    EXPECT_EQ(f.Command2.Caption, "Vict à 2 pts");
    EXPECT_EQ(services.bips, 1);
    EXPECT_EQ(g.TextMatrix(2, 4), "2");
    EXPECT_EQ(g.TextMatrix(2, 7), "3F");
    EXPECT_EQ(g.TextMatrix(4, 5), "0F");
    EXPECT_EQ(g.TextMatrix(3, 4), "1");  // an ordinary loss is worth 1
    EXPECT_EQ(g.TextMatrix(1, 8), "    5");

    Cliquer(f.Command2);
    EXPECT_FALSE(m.VictoireATroisPoints);
    EXPECT_EQ(f.Command2.Caption, "Vict à 3 pts");
    EXPECT_EQ(g.TextMatrix(1, 8), "    3");
}

TEST_F(ClassementTest, EntetesRangsOuNumerosEtCpOuClub) {
    Tournoi(3, 4);
    m.SerieCourante = 2;
    Partie(4, 1, "2", "0");
    Form11& f = Ouvrir();
    const MSFlexGrid& g = f.MSFlexGrid1;
    EXPECT_EQ(Colonne(g, 1), (std::vector<std::string>{"  4", "  1", "  2", "  3"}));
    const std::string croise = g.TextMatrix(1, 7);
    Cliquer(f.Label1);
    EXPECT_EQ(m.ModeEntetes, 2);
    EXPECT_EQ(g.TextMatrix(0, 4), " 4");
    EXPECT_EQ(g.TextMatrix(0, 5), " 1");
    EXPECT_EQ(g.TextMatrix(0, 7), " 3");
    EXPECT_EQ(g.TextMatrix(1, 7), croise);
    Cliquer(f.Label1);
    EXPECT_EQ(m.ModeEntetes, 1);
    EXPECT_EQ(g.TextMatrix(0, 4), " 1");

    Cliquer(f.Label3);
    Form11& f2 = Fenetre11();
    EXPECT_EQ(m.AfficherClub, 1);
    EXPECT_EQ(f2.MSFlexGrid1.TextMatrix(0, 3), "  Club");
    EXPECT_EQ(f2.MSFlexGrid1.TextMatrix(1, 3), " Club 8");
    Cliquer(f2.Label3);
    EXPECT_EQ(Fenetre11().MSFlexGrid1.TextMatrix(0, 3), "   CP ");
}

TEST_F(ClassementTest, LesInterrupteursPrennentLaLargeurDeLeurLegende) {
    // The two switches that size themselves show their whole caption, on a
    // screen of either shape; " CP <=> Club" keeps its fixed width.
    for (float e : {1.0f, 1.7f}) {
        SuisseSeule(25);
        m.EchelleVerticale = e;
        m.EchelleHorizontale = e * 4 / 3;
        Form11& f = Ouvrir();
        for (const Label* l : {&f.Label1, &f.Label2}) {
            Imprimante& p = services.Printer();
            p.Font = l->Font;
            const double texte = p.TextWidth(l->Caption);
            EXPECT_FLOAT_EQ(l->Width, static_cast<float>(texte) + 120) << l->Caption << " " << e;
        }
        EXPECT_FLOAT_EQ(f.Label3.Width, 1000 * e);
    }
}

TEST_F(ClassementTest, NavigationEntreLesSeries) {
    Tournoi(3, 8, 4);
    m.SerieCourante = 3;
    m.FormeAppelante = 3;
    Ouvrir();
    Cliquer(Fenetre11().Command5);
    EXPECT_EQ(m.SerieCourante, 4);
    EXPECT_EQ(m.FormeAppelante, 20);
    EXPECT_EQ(m.DecalageSuisse, 24);
    EXPECT_EQ(Fenetre11().MSFlexGrid1.Rows(), 5);
    EXPECT_EQ(Fenetre11().MSFlexGrid1.TextMatrix(1, 3), "   1975");
    Cliquer(Fenetre11().Command5);
    EXPECT_EQ(services.bips, 1);
    EXPECT_EQ(m.SerieCourante, 4);
    Cliquer(Fenetre11().Command6);
    EXPECT_EQ(m.SerieCourante, 3);
    EXPECT_EQ(m.TailleSerie, 8);
    EXPECT_EQ(m.FormeAppelante, 3);
    EXPECT_EQ(Fenetre11().MSFlexGrid1.Rows(), 9);

    // Back to the round tables on the series last shown.
    Cliquer(Fenetre11().Command6);
    Cliquer(Fenetre11().Command1);
    EXPECT_EQ(Montree(), 3);
    EXPECT_EQ(m.SerieCourante, 2);
    EXPECT_EQ(app.Chargee(11), nullptr);
}

TEST_F(ClassementTest, SerieUniqueEtSuisseSeuleNeFontQueBiper) {
    SerieUnique(10);
    Ouvrir();
    Cliquer(Fenetre11().Command5);
    Cliquer(Fenetre11().Command6);
    EXPECT_EQ(services.bips, 2);
    EXPECT_EQ(Fenetre11().Text2.Text(), "0 / 9");
    SuisseSeule(9);
    Ouvrir();
    Cliquer(Fenetre11().Command1);
    EXPECT_EQ(Montree(), 20);
}

TEST_F(ClassementTest, DepartageManuelEchangeDeuxJoueurs) {
    Tournoi(2, 8);
    Form11& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    const int dep = g.Cols() - 1;
    TaperDep(3, "5");
    EXPECT_TRUE(f.Command3.Visible);
    EXPECT_EQ(g.TextMatrix(3, dep), "      5");
    TaperDep(5, "3");
    Cliquer(f.Command3);
    EXPECT_FALSE(f.Command3.Visible);
    EXPECT_EQ(g.TextMatrix(3, 1), "  5");
    EXPECT_EQ(g.TextMatrix(3, 2), "  Joueur 5");
    EXPECT_EQ(g.TextMatrix(5, 1), "  3");
    EXPECT_EQ(g.TextMatrix(3, 0), "    3ème");
    EXPECT_EQ(g.TextMatrix(0, 6), " 5");
    EXPECT_EQ(g.TextMatrix(0, 8), " 3");
    EXPECT_EQ(g.TextMatrix(3, dep), "      5");
    // The computed order is kept in the rank tables.
    EXPECT_EQ(m.OrdreClassement[3], 3);
    EXPECT_EQ(services.bips, 1);
}

TEST_F(ClassementTest, DepartageManuelRefuseUnJoueurPlaceDeuxFois) {
    Tournoi(2, 8);
    Form11& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    TaperDep(3, "5");  // row 5 keeps player 5: placed twice
    services.Repondre(Msg::OK);
    Cliquer(f.Command3);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(services.boites[0].texte, "                  ATTENTION !       ERREUR ! \r\r"
                                        "  Vous ne pouvez pas classer plusieur fois le mème joueur ! ");
    EXPECT_EQ(services.boites[0].style, Msg::OKOnly + Msg::Critical);
    EXPECT_FALSE(f.Command3.Visible);
    EXPECT_FALSE(services.sablier);
    EXPECT_EQ(g.TextMatrix(3, 1), "  3");
    EXPECT_EQ(g.TextMatrix(3, g.Cols() - 1), "      5");
}

// The Dep cell shows what is typed, so that a typo is seen as typed; blanks
// or 0 leave it empty.
TEST_F(ClassementTest, DepartageManuelMontreCeQuiEstTape) {
    Tournoi(1, 12);
    Form11& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    const int dep = g.Cols() - 1;
    TaperDep(2, "1");
    const struct {
        const char* tape;
        const char* montre;
    } cas[] = {{"  12", "    12"}, {"  13", "    13"}, {"  -3", "      -3"}, {"  1.5", "      1.5"},
               {"  2,5", "      2,5"}, {"  7F", "      7F"}, {"  7", "      7"}, {"  ", ""}, {"  0", ""}};
    const int bips = services.bips;
    for (const auto& c : cas) {
        f.Text1.UtilisateurSaisit(c.tape);
        EXPECT_EQ(g.TextMatrix(2, dep), c.montre) << c.tape;
        EXPECT_EQ(f.Text1.Text(), c.tape);
    }
    EXPECT_EQ(services.bips, bips) << "no key is refused";
}

// At validation a cell that is not a whole number from 1 to n is refused with
// a message naming its row, and nothing moves.
TEST_F(ClassementTest, DepartageManuelRefuseUneCaseQuiNEstPasUnNumeroDeJoueur) {
    Tournoi(1, 12);
    Form11& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    const int dep = g.Cols() - 1;
    for (const char* faux : {"15", "-3", "2.5", "0.0", "7F", "13"}) {
        SCOPED_TRACE(faux);
        TaperDep(4, "5");
        TaperDep(5, "4");
        TaperDep(7, faux);
        services.Repondre(Msg::OK);
        Cliquer(f.Command3);
        ASSERT_EQ(services.boites.size(), 1u);
        const std::string& texte = services.boites[0].texte;
        EXPECT_NE(texte.find("du rang 7 contient « " + std::string(faux) + " »"), std::string::npos) << texte;
        EXPECT_NE(texte.find("de 1 à 12"), std::string::npos) << texte;
        EXPECT_EQ(services.boites[0].style, Msg::OKOnly + Msg::Critical);
        EXPECT_FALSE(f.Command3.Visible);
        EXPECT_FALSE(services.sablier);
        EXPECT_EQ(g.TextMatrix(4, 1), "  4") << "nothing applied";
        EXPECT_EQ(g.TextMatrix(7, dep), TexteDep(faux));
        services.boites.clear();
    }
    // Corrected, the same order is applied.
    TaperDep(7, "7");
    Cliquer(f.Command3);
    EXPECT_EQ(g.TextMatrix(4, 1), "  5");
    EXPECT_EQ(g.TextMatrix(5, 1), "  4");
}

TEST_F(ClassementTest, DepartageManuelDansLaCopieFigeeDeLaSerieUnique) {
    SerieUnique(22);
    Form11& f = Ouvrir();
    MSFlexGrid& g2 = f.MSFlexGrid2;
    ASSERT_EQ(g2.Cols(), 3);
    EXPECT_EQ(g2.TextMatrix(0, 2), " Dep ");
    g2.UtilisateurCliqueCellule(1, 2);
    EXPECT_TRUE(f.Command3.Visible);
    f.Text3.UtilisateurSaisit("  7");
    EXPECT_EQ(g2.TextMatrix(1, 2), "      7");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, f.MSFlexGrid1.Cols() - 1), "      7");
    // Typing in the main grid does not show in the copy.
    TaperDep(2, "1");
    EXPECT_EQ(g2.TextMatrix(2, 2), "");
}

TEST_F(ClassementTest, DefilementDeLaCopieFigee) {
    SuisseSeule(30);
    Form11& f = Ouvrir();
    MSFlexGrid& g1 = f.MSFlexGrid1;
    ASSERT_TRUE(f.MSFlexGrid2.Visible);
    g1.UtilisateurDefile(5, 13);
    EXPECT_TRUE(f.MSFlexGrid2.Visible);
    EXPECT_EQ(f.MSFlexGrid2.TopRow(), 5);
    g1.UtilisateurDefile(5, 14);
    EXPECT_FALSE(f.MSFlexGrid2.Visible);
    f.MSFlexGrid2.UtilisateurDefile(8, 1);
    EXPECT_EQ(g1.TopRow(), 8);
}

TEST_F(ClassementTest, SystemeDeDepartageSuisse) {
    SuisseSeule(6);
    Form11& f = Ouvrir();
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(0, 11), " Sk / Sb  <> CL");
    Cliquer(f.Label2);
    EXPECT_TRUE(m.DepartageFinalSuisse);
    Form11& f2 = Fenetre11();
    EXPECT_EQ(f2.MSFlexGrid1.TextMatrix(0, 11), " SK/Med/Tronc <> CL");
    // Nobody has played: no median, no cut can be computed.
    EXPECT_EQ(f2.MSFlexGrid1.TextMatrix(1, 11), "  - / - / - / - <> ");
    EXPECT_EQ(f2.MSFlexGrid2.TextMatrix(0, 1), " Sk/ Med / Tronc <> CL");
}

// A median or a cut that leaves out more opponents than a player had has no
// value: "-", never the placeholder taken away. Values by hand.
TEST_F(ClassementTest, DepartageSuisseSansValeurFauteDAdversaires) {
    SuisseSeule(4);
    Partie(1, 2, "2", "0");
    Partie(3, 4, "1", "1");
    Partie(1, 3, "2", "0");
    m.DepartageFinalSuisse = true;
    Ouvrir();
    const SerieClassee se{1, 4, true, false};
    // Player 1 met 2 (0 points) and 3 (1 point); 2 met only 1 (4 points); 4 met only 3.
    EXPECT_EQ(TexteDepartage(m, se, 1), "  0 / 1 / 0 / - <> ");
    EXPECT_EQ(TexteDepartage(m, se, 2), "  - / 0 / - / - <> ");
    EXPECT_EQ(TexteDepartage(m, se, 4), "  - / 0 / - / - <> ");
}
