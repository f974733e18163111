#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Grille.h"
#include "support/ServicesTest.h"

namespace {

class Grille : public ::testing::Test {
protected:
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 99, "Essai"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
};

TEST_F(Grille, CellulesGardeesAuRedimensionnementEtHorsLimitesRefusees) {
    g.SetCols(3);
    g.SetRows(4);
    ASSERT_TRUE(g.SetTextMatrix(3, 2, "coin"));
    g.SetRow(3), g.SetCol(2);
    g.SetCellBackColor(0x40FFFF);
    g.SetCellFontBold(true);
    g.SetRows(6);
    g.SetCols(5);
    EXPECT_EQ(g.TextMatrix(3, 2), "coin");
    EXPECT_EQ(g.CelluleEn(3, 2)->fond, 0x40FFFFu);
    EXPECT_TRUE(g.CelluleEn(3, 2)->gras);
    EXPECT_EQ(g.TextMatrix(5, 4), "");
    EXPECT_FALSE(g.SetTextMatrix(6, 0, "x"));
    EXPECT_FALSE(g.SetTextMatrix(0, -1, "x"));
    EXPECT_EQ(g.TextMatrix(9, 9), "");
    EXPECT_EQ(g.CelluleEn(6, 0), nullptr);
    g.SetRows(2);
    EXPECT_EQ(g.Row(), 1);  // brought back inside
    EXPECT_FLOAT_EQ(g.RowHeight(1), MSFlexGrid::HauteurParDefaut);
    g.SetRowHeight(1, 371);
    g.SetColWidth(4, 2200);
    EXPECT_FLOAT_EQ(g.RowHeight(1), 371);
    EXPECT_FLOAT_EQ(g.ColWidth(4), 2200);
    EXPECT_FLOAT_EQ(g.RowHeight(7), 0);
}

TEST_F(Grille, ChaqueChangementDeContenuFaitRedessiner) {
    g.SetRows(3);
    unsigned r = g.Revision();
    g.SetTextMatrix(1, 1, "a");
    EXPECT_GT(g.Revision(), r);
    r = g.Revision();
    g.SetTextMatrix(1, 1, "a");  // unchanged
    EXPECT_EQ(g.Revision(), r);
    g.SetCellForeColor(0xFF0000);
    EXPECT_GT(g.Revision(), r);
    r = g.Revision();
    g.SetColWidth(0, 500);
    EXPECT_GT(g.Revision(), r);
}

TEST_F(Grille, ClicSurUneCelluleEtDefilement) {
    g.SetCols(6);
    g.SetRows(40);
    g.SetFixedCols(0);
    EXPECT_EQ(g.LeftCol(), 0);
    int clics = 0, defilements = 0;
    g.Click = [&] { ++clics; };
    g.Scroll = [&] { ++defilements; };
    g.UtilisateurCliqueCellule(12, 0);
    EXPECT_EQ(g.Row(), 12);
    EXPECT_EQ(g.Col(), 0);
    // A fixed heading leaves the current cell where it was, and still clicks.
    g.UtilisateurCliqueCellule(0, 3);
    EXPECT_EQ(g.Row(), 12);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(clics, 2);
    g.UtilisateurDefile(20, 0);
    EXPECT_EQ(g.TopRow(), 20);
    EXPECT_EQ(defilements, 1);
    g.UtilisateurDefile(20, 0);
    EXPECT_EQ(defilements, 1);
    g.UtilisateurDefile(0, 0);  // not above the fixed rows
    EXPECT_EQ(g.TopRow(), 1);
    EXPECT_TRUE(g.SetTopRow(5));
    EXPECT_EQ(defilements, 3);
    EXPECT_FALSE(g.SetTopRow(40));
    g.Enabled = false;
    g.UtilisateurCliqueCellule(3, 3);
    EXPECT_EQ(clics, 2);
}

// Two fixed columns of 1000, ten of 1000: 5300 - 300 for the bar - 2000
// leaves room for three columns.
TEST_F(Grille, MontrerDesColonnesDefileLeMoinsPossible) {
    struct Cas {
        int gaucheAvant, de, a, gaucheApres;
    };
    const Cas cas[] = {
        {2, 3, 4, 2},    // already in sight: nothing moves
        {2, 6, 7, 5},    // to the right: the last columns shown are 5 to 7
        {8, 4, 5, 4},    // to the left: they come first
        {2, 9, 11, 9},   // exactly the room
        {2, 5, 11, 5},   // too wide together: the first of them first
        {2, 1, 3, 2},    // a fixed column: refused, nothing moves
    };
    g.SetCols(12);
    g.SetFixedCols(2);
    for (int c = 0; c < 12; ++c) g.SetColWidth(c, 1000);
    g.Width = 5300;
    for (const Cas& c : cas) {
        g.SetLeftCol(c.gaucheAvant);
        EXPECT_EQ(g.MontrerColonnes(c.de, c.a), c.de >= 2) << c.de << "-" << c.a;
        EXPECT_EQ(g.LeftCol(), c.gaucheApres) << c.de << "-" << c.a;
    }
}

TEST_F(Grille, ClicDansUneColonneFixeChoisitSaLigne) {
    g.SetCols(5);
    g.SetRows(20);
    g.SetFixedCols(1);
    g.UtilisateurCliqueCellule(4, 3);
    g.UtilisateurCliqueCellule(11, 0);
    EXPECT_EQ(g.Row(), 11);
    EXPECT_EQ(g.Col(), 1);
}

}  // namespace
