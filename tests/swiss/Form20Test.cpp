#include "Suisse.h"

#include "common/Texte.h"
#include "tournament/FichierGrille.h"

TEST_F(SerieSuisseTest, GrilleDUneRondeEtDeVingtRondes) {
    Preparer(4, 1);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    ASSERT_EQ(g.Cols(), 8);
    EXPECT_EQ(g.Rows(), 5);
    const std::vector<std::string> entetes{" N°", " Nom et Prénom ", "  Club", "  CP", " Adv. 1R ", " Rés. 1R ", "  Total ", " Sk / Sb <> Cl "};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(g.TextMatrix(0, c), entetes[static_cast<std::size_t>(c)]);
    EXPECT_EQ(g.TextMatrix(3, 0), "   3");
    EXPECT_EQ(g.TextMatrix(3, 1), "Joueur3");
    EXPECT_EQ(g.TextMatrix(3, 3), " 1030");
    EXPECT_EQ(g.FixedCols(), 4);
    EXPECT_EQ(f->Caption, "   BREVALO.          Système suise  !");

    Preparer(30, 20);
    std::filesystem::remove(Donnees("Grille"));
    f = Ouvrir();
    EXPECT_EQ(f->MSFlexGrid1.Cols(), 46);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(0, 42), " Adv. 20R");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(0, 43), " Rés. 20R");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(0, 44), "  Total ");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(0, 14), " Adv. 6R");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(0, 17), " Rés. 7R ");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(12, 0), "  12");
}

TEST_F(SerieSuisseTest, NombreDeRondesRamenePourLaSerie) {
    struct Cas {
        int n;
        double demandees, retenues;
    };
    // Never more than an all-play-all of the field, never more than 20 (the
    // grid has columns for 20), and a value that is no whole number of rounds
    // is replaced the same way.
    for (const Cas& c : {Cas{8, 0, 7}, Cas{8, 9, 7}, Cas{8, 5, 5}, Cas{30, 25, 20}, Cas{50, 0, 20}, Cas{8, -2, 7}, Cas{8, 2.5, 7}}) {
        Preparer(c.n, c.demandees);
        std::filesystem::remove(Donnees("Grille"));
        Form20* f = Ouvrir();
        EXPECT_EQ(m.RondesPrevues, c.retenues) << c.n << " " << c.demandees;
        EXPECT_EQ(f->MSFlexGrid1.Cols(), 2 * static_cast<int>(c.retenues) + 6);
        EXPECT_EQ(m.NombreColonnesGrille, 2 * static_cast<int>(c.retenues) + 6);
    }
}

TEST_F(SerieSuisseTest, HautDeLaGrilleEtJoueurFictif) {
    for (auto [n, haut] : std::vector<std::pair<int, float>>{{15, 2000}, {16, 1700}, {18, 1700}, {19, 1200}}) {
        Preparer(n, 3);
        std::filesystem::remove(Donnees("Grille"));
        Form20* f = Ouvrir();
        EXPECT_EQ(f->MSFlexGrid1.Top, haut) << n;
    }
    Preparer(9, 3);
    std::filesystem::remove(Donnees("Grille"));
    Form20* f = Ouvrir();
    EXPECT_EQ(m.JoueurFictif, 1);
    ASSERT_EQ(f->MSFlexGrid1.Rows(), 11);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10, 0), "  10");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10, 1), "XXX ");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10, 2), "Joueur fictif");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10, 3), "  XX ");
    // Rows up to 21 take their heights, a taller field the window's height.
    EXPECT_EQ(f->MSFlexGrid1.Height, 11 * 300 + 20 + 230);
}

TEST_F(SerieSuisseTest, GrilleDeCopieSelonLEcran) {
    Preparer(12, 5);
    EXPECT_TRUE(Ouvrir()->MSFlexGrid2.Visible);
    m.EchelleHorizontale = 1.33;
    EXPECT_FALSE(Ouvrir()->MSFlexGrid2.Visible);
    Preparer(12, 8);
    std::filesystem::remove(Donnees("Grille"));
    Form20* f = Ouvrir();
    EXPECT_TRUE(f->MSFlexGrid2.Visible);
    // On a wide screen every button stands in one row.
    EXPECT_EQ(f->Command5.Top, f->Command1.Top);
    EXPECT_GT(f->Command5.Left, f->Command3.Left);
}

TEST_F(SerieSuisseTest, PremiereRondeParRepliement) {
    Preparer(9, 4);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Adversaire(f, i, 1), i + 4);
        EXPECT_EQ(Adversaire(f, i + 4, 1), i);
        // Colours alternate down the top half; each game has one White.
        EXPECT_NE(CouleurCellule(g.TextMatrix(i, 4)), CouleurCellule(g.TextMatrix(i + 4, 4)));
        EXPECT_NE(CouleurCellule(g.TextMatrix(i, 4)), 0);
        if (i > 1) {
            EXPECT_NE(CouleurCellule(g.TextMatrix(i, 4)), CouleurCellule(g.TextMatrix(i - 1, 4)));
        }
    }
    EXPECT_EQ(g.TextMatrix(9, 4), " N° 10");
    EXPECT_EQ(g.TextMatrix(10, 4), " N°  9");
    EXPECT_EQ(m.RondeCourante, 1);
    // The fresh first round is saved at once.
    ASSERT_TRUE(LireGrilleSuisse("Open"));
    EXPECT_EQ(LireGrilleSuisse("Open")->size(), 14u * 11u);
}

TEST_F(SerieSuisseTest, PremiereRondeDuTirageIntegral) {
    Preparer(7, 3);
    m.TirageIntegral = true;
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(1, 4), " N°  2-B");
    EXPECT_EQ(g.TextMatrix(2, 4), " N°  1-N");
    EXPECT_EQ(g.TextMatrix(7, 4), " N°  8-B");
    EXPECT_EQ(g.TextMatrix(8, 4), " N°  7-N");
}

TEST_F(SerieSuisseTest, LaGrilleEnregistreeEstRestaureeTelleQuelle) {
    Preparer(12, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);  // the heading row: check, save, pre-ranking
    const auto apres = LireGrilleSuisse("Open");
    ASSERT_TRUE(apres);
    EXPECT_EQ(apres->size(), 12u * 13u);
    m.TirageIntegral = true;  // a restored grid keeps its own first round
    f = Ouvrir();
    // Everything but the Total and tie-break columns, which the load ranks again.
    for (int p = 1; p <= 12; ++p)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(f->MSFlexGrid1.TextMatrix(p, c), (*apres)[static_cast<std::size_t>(c * 13 + p)]);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 5), "     2");
}

TEST_F(SerieSuisseTest, DesResultatsEnregistresNeSontJamaisRemplacesParUnePremiereRonde) {
    // Player 1's round-1 opponent emptied by hand, and he lost: any saved
    // result brings the saved grid back whole.
    Preparer(4, 3);
    Form20* f = Ouvrir();
    const int q = Adversaire(f, 1, 1);
    f->MSFlexGrid1.SetTextMatrix(1, 4, "");
    f->MSFlexGrid1.SetTextMatrix(1, 5, "     0");
    f->MSFlexGrid1.SetTextMatrix(q, 5, "     2");
    ASSERT_TRUE(EcrireGrilleSuisse("Open", CellulesGrille(m, f->MSFlexGrid1)));
    f = Ouvrir();
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 4), "");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 5), "     0");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(q, 5), "     2");
}

TEST_F(SerieSuisseTest, UneGrilleDAutresDimensionsEstRefuseeSansRienEcraser) {
    Preparer(8, 3);
    Ouvrir();
    const std::string avant = LireOctets(Donnees("Grille"));
    Preparer(8, 5);
    svc.Repondre(Msg::OK);
    Form20* f = Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("ne correspond pas"), std::string::npos);
    EXPECT_EQ(LireOctets(Donnees("Grille")), avant);
    // Saving would replace it: refused with a message, the file kept.
    svc.Repondre(Msg::OK);
    f->Command1.UtilisateurClique();
    EXPECT_EQ(LireOctets(Donnees("Grille")), avant);
    EXPECT_NE(app.Chargee(20), nullptr);
}

TEST_F(SerieSuisseTest, CpParDefautEtValeursDeDepart) {
    Preparer(3, 2);
    m.TableJoueurs[3] = Valeur::DeTexte("1350");
    m.TableJoueurs[6] = Valeur::DeTexte("  NC ");
    m.TableJoueurs[9] = Valeur::DeTexte("980");
    Ouvrir();
    ASSERT_TRUE(m.CpParDefaut);
    EXPECT_EQ(*m.CpParDefaut, 980);
    EXPECT_EQ(m.SerieCourante, 1);
    EXPECT_EQ(m.DecalageSuisse, 0);
    EXPECT_EQ(m.TailleSerie, 3);
    Preparer(4, 2, true);
    std::filesystem::remove(Donnees("Grille"));
    Ouvrir();
    EXPECT_EQ(*m.CpParDefaut, 1000);
}

TEST_F(SerieSuisseTest, CouleursDesCellules) {
    Preparer(3, 2);  // NC = 10, the fictitious player in row 4
    Form20* f = Ouvrir();
    struct Cas {
        int r, c;
        Couleur fond;
        std::optional<Couleur> encre;  // nullopt: the grid's own
        bool gras;
    };
    const Cas cas[] = {
        {0, 0, 0x0000FF, 0xFFFFFF, true},  {0, 9, 0x0000FF, 0xFFFFFF, true},   // headings
        {1, 0, 0x8C2E00, 0x000000, false}, {4, 1, 0x8C2E00, 0x000000, false},  // number and name
        {2, 2, 0xA5600F, 0xFFFFFF, false}, {4, 3, 0xA5600F, 0xFFFFFF, false},  // club and CP
        {1, 4, 0x80FF80, std::nullopt, false}, {3, 6, 0x80FF80, std::nullopt, false},  // opponents
        {1, 5, 0x80FFFF, std::nullopt, false}, {4, 7, 0x80FFFF, std::nullopt, false},  // results
        {2, 8, 0xEFB070, std::nullopt, false}, {2, 9, 0xFF8001, std::nullopt, false},  // Total, tie-breaks
    };
    for (const Cas& k : cas) {
        const auto* cellule = f->MSFlexGrid1.CelluleEn(k.r, k.c);
        ASSERT_NE(cellule, nullptr);
        EXPECT_TRUE(cellule->fondDefini) << k.r << "," << k.c;
        EXPECT_EQ(cellule->fond, k.fond) << k.r << "," << k.c;
        EXPECT_EQ(cellule->encreDefinie, k.encre.has_value()) << k.r << "," << k.c;
        if (k.encre) {
            EXPECT_EQ(cellule->encre, *k.encre) << k.r << "," << k.c;
        }
        EXPECT_EQ(cellule->gras, k.gras) << k.r << "," << k.c;
    }
    EXPECT_EQ(f->MSFlexGrid2.CelluleEn(0, 1)->fond, 0x0000FFu);
    EXPECT_EQ(f->MSFlexGrid2.CelluleEn(4, 0)->fond, 0xEFB070u);
    EXPECT_EQ(f->MSFlexGrid2.CelluleEn(4, 1)->fond, 0xFF8001u);
}

// The copy grid's totals stay beside their players whichever grid is scrolled.
TEST_F(SerieSuisseTest, LesDeuxGrillesDefilentAuMemeNiveau) {
    Preparer(41, 7);
    Form20* f = Ouvrir();
    auto& g1 = f->MSFlexGrid1;
    auto& g2 = f->MSFlexGrid2;
    // Both headings stay in sight from the first showing on.
    ASSERT_EQ(g1.FixedRows(), 1);
    ASSERT_EQ(g2.FixedRows(), 1);
    g1.SetTopRow(10);
    EXPECT_EQ(g2.TopRow(), 10);
    EXPECT_EQ(g1.TopRow(), 10);
    g2.SetTopRow(20);
    EXPECT_EQ(g1.FixedRows(), 1);
    EXPECT_EQ(g1.TopRow(), 20);
    g1.SetTopRow(30);
    EXPECT_EQ(g2.TopRow(), 30);
    EXPECT_EQ(g1.TopRow(), 30);
}

// On a 4:3 screen the later rounds lie off the grid's width: after a pairing
// the grid scrolls so that the new round's two columns show beside the fixed ones.
TEST_F(SerieSuisseTest, LaRondeApparieeSeVoitSurUnPetitEcran) {
    m.EchelleVerticale = m.EchelleHorizontale = 768 / 624.0f;
    Preparer(13, 7);
    Form20* f = Ouvrir();
    auto& g = f->MSFlexGrid1;
    for (int r = 1; r <= 6; ++r) {
        Jouer(f, r);
        f->Command2.UtilisateurClique();
        const int c = ColonneAdversaire(r + 1);
        ASSERT_NE(g.TextMatrix(1, c), "") << r + 1;
        float fixes = 0, jusqua = 0;
        for (int k = 0; k < g.FixedCols(); ++k) fixes += g.ColWidth(k);
        for (int k = g.LeftCol(); k <= c + 1; ++k) jusqua += g.ColWidth(k);
        EXPECT_LE(g.LeftCol(), c) << r + 1;
        EXPECT_LE(fixes + jusqua + MSFlexGrid::EpaisseurBarre, g.Width) << "round " << r + 1 << " out of sight";
    }
    EXPECT_GT(g.LeftCol(), g.FixedCols()) << "the grid had to scroll";
}
