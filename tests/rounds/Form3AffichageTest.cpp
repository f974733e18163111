// The round tables of 4 to 12 players as the window shows them, cell by cell,
// and the way back from the grid to the result table and the files.
#include "rounds/EnvironnementRondes.h"

#include <set>
#include <utility>
#include <vector>

#include "tournament/Berger.h"

namespace {

// The labels of the twelve-player table, White / Black, round by round, board by board.
const std::vector<std::vector<std::pair<std::string, std::string>>> EtiquettesDouze = {
        {{"  (1) ", "  (12) "}, {"  (2) ", "  (11) "}, {"  (3) ", "  (10) "}, {"  (4) ", " (9) "}, {"  (5) ", " (8) "}, {"  (6) ", " (7) "}},
        {{"  (12) ", "  (7) "}, {"  (8) ", "  (6) "}, {"  (9) ", "  (5) "}, {" (10) ", " (4) "}, {" (11) ", "  (3) "}, {"  (1) ", "  (2) "}},
        {{"  (2) ", "  (12) "}, {"  (3) ", "  (1) "}, {"  (4) ", "  (11) "}, {"  (5) ", " (10) "}, {"  (6) ", "  (9) "}, {" (7) ", " (8) "}},
        {{"  (12) ", "  (8) "}, {"  (9) ", "  (7) "}, {"  (10) ", "  (6) "}, {" (11) ", " (5) "}, {"  (1) ", " (4) "}, {"  (2) ", "  (3) "}},
        {{"  (3) ", "  (12) "}, {"  (4) ", "  (2) "}, {"  (5) ", "  (1) "}, {"  (6) ", " (11) "}, {" (7) ", "  (10) "}, {" (8) ", "  (9) "}},
        {{" (12) ", "  (9) "}, {" (10) ", "  (8) "}, {" (11) ", "  (7) "}, {"  (1) ", "  (6) "}, {"  (2) ", "  (5) "}, {"  (3) ", "  (4) "}},
        {{"  (4) ", "  (12) "}, {"  (5) ", "  (3) "}, {"  (6) ", "  (2) "}, {"  (7) ", " (1) "}, {"  (8) ", "  (11) "}, {"  (9) ", "  (10) "}},
        {{"  (12) ", "  (10) "}, {"  (11) ", "  (9) "}, {" (1) ", "  (8) "}, {" (2) ", "  (7) "}, {" (3) ", "  (6) "}, {"  (4) ", "  (5) "}},
        {{"  (5) ", "  (12) "}, {"  (6) ", "  (4) "}, {"  (7) ", "  (3) "}, {"  (8) ", " (2) "}, {"  (9) ", " (1) "}, {"  (10) ", " (11) "}},
        {{" (12) ", "  (11) "}, {"  (1) ", "  (10) "}, {"  (2) ", "  (9) "}, {"  (3) ", "  (8) "}, {" (4) ", "  (7) "}, {" (5) ", "  (6) "}},
        {{"  (6) ", " (12) "}, {"  (7) ", " (5) "}, {"  (8) ", "  (4) "}, {"  (9) ", "  (3) "}, {"  (10) ", "  (2) "}, {"  (11) ", " (1) "}},
};

// The cells of the ten-player table whose label has one blank before it: (row, column).
const std::set<std::pair<int, int>> UnBlancDix = {{5, 4}, {11, 1}, {18, 4}, {20, 1}, {30, 1},
                                                  {35, 4}, {40, 1}, {45, 4}, {50, 1}};

// Gives the label expected before a player's name, blanks included. Up to eight players there is
// one blank; for twelve the label is read from the table above, whose indices start at 0 while
// rounds and boards start at 1; for ten there are two blanks except in the cells listed. With
// twelve players, Black on board 4 of round 1 gives " (9) ".
std::string EtiquetteAttendue(int n, int r, int b, bool blanc, int p) {
    const std::string numero = "(" + std::to_string(p) + ") ";
    if (n <= 8) return " " + numero;
    if (n == 12) return blanc ? EtiquettesDouze[r - 1][b - 1].first : EtiquettesDouze[r - 1][b - 1].second;
    return (UnBlancDix.count({LigneBerger(n, r, b), blanc ? 1 : 4}) ? " " : "  ") + numero;
}

// Gives each ordered pair a result that can be worked out again when checking. The two sides of a
// game need not agree: (1, 2) gives "   2" and (2, 1) gives "   1", while (1, 5) gives "   2F"
// against "   1". A display that swapped the colours, or worked out one cell from the other, would
// therefore be caught.
std::string Resultat(int i, int j) { return "   " + std::to_string((i + 2 * j) % 3) + (j % 5 == 0 ? "F" : ""); }

// The base fixture has no parameter of its own, so WithParamInterface adds it; the value is the
// number of players.
class Form3Affichage : public EnvironnementRondes, public ::testing::WithParamInterface<int> {};

TEST_P(Form3Affichage, ChaqueCelluleDeLaTable) {
    // The second of three series is shown, so a display that forgot the offset into the player
    // table would print the names of series 1.
    const int n = GetParam(), s = 2;
    Tournoi(n, 3, s);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j) m.TableResultats[s][i][j] = Resultat(i, j);
    ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    ViderTableResultats(m);  // the display reads them back from the file
    Form3& f = Ouvrir();
    const MSFlexGrid& g = f.MSFlexGrid1;
    ASSERT_EQ(g.Rows(), LignesGrilleBerger(n));
    ASSERT_EQ(g.Cols(), 5);
    const int D = (s - 1) * 3 * n;
    EXPECT_EQ(m.DecalageAffichage, D);
    int ecrites = 0;
    for (const PartieBerger& p : TableBerger(n)) {
        const int ligne = LigneBerger(n, p.ronde, p.planche);
        SCOPED_TRACE("row " + std::to_string(ligne));
        EXPECT_EQ(g.TextMatrix(ligne, 1), EtiquetteAttendue(n, p.ronde, p.planche, true, p.blancs) + Nom(s, p.blancs));
        EXPECT_EQ(g.TextMatrix(ligne, 2), Resultat(p.blancs, p.noirs));
        EXPECT_EQ(g.TextMatrix(ligne, 3), Resultat(p.noirs, p.blancs));
        EXPECT_EQ(g.TextMatrix(ligne, 4), EtiquetteAttendue(n, p.ronde, p.planche, false, p.noirs) + Nom(s, p.noirs));
        ecrites += 4;
    }
    // There are n(n - 1)/2 games of four cells each: 24 cells for four players. A pairing table
    // with games missing would pass the loop but not this count.
    EXPECT_EQ(ecrites, 2 * n * (n - 1));
    // Headings and the spare row as the load wrote them; the current cell on the last one written.
    for (int r = 1; r <= n - 1; ++r) {
        EXPECT_EQ(g.TextMatrix(LigneRonde(n, r), 0), " " + std::to_string(r) + (r == 1 ? "ère" : "ème") + " Ronde ");
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(g.TextMatrix(LigneRonde(n, r), c), "");
    }
    for (int c = 0; c <= 4; ++c) EXPECT_EQ(g.TextMatrix(g.Rows() - 1, c), "");
    // The last cell written is Black's name on the last board of the last round, and the grid's
    // current cell stays there.
    EXPECT_EQ(g.Row(), LigneBerger(n, n - 1, n / 2));
    EXPECT_EQ(g.Col(), 4);
    EXPECT_EQ(g.TextMatrix(0, 1), "          Blancs");
    EXPECT_EQ(g.TextMatrix(0, 2), "Résul");
    EXPECT_EQ(g.TextMatrix(0, 3), "tats");
    EXPECT_EQ(g.TextMatrix(0, 4), "          Noirs");
}

// Display then save gives the result table back, and leaves every other item
// and series as it was.
TEST_P(Form3Affichage, AffichagePuisEnregistrementRendLaTable) {
    const int n = GetParam();
    Tournoi(n, 2, 1);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (i != j) m.TableResultats[1][i][j] = Resultat(i, j);
    // Four items that no cell of the displayed grid stands for: the diagonal, index 0, one index
    // past the last player, and another series. Saving must carry them over untouched, so it may
    // not rebuild the table from the grid alone.
    m.TableResultats[1][3][3] = "propre";
    m.TableResultats[1][0][2] = "zéro";
    m.TableResultats[1][n + 1][1] = "au-delà";
    m.TableResultats[2][1][2] = "   2";
    ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    const auto attendu = m.TableResultats;
    Form3& f = Ouvrir();
    ASSERT_TRUE(f.EnregistrerSerieAffichee());
    // Read into a separate module, so that the file is compared and not the table still in memory.
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = m.NomTournoi;
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats, attendu);
    EXPECT_EQ(m.TableResultats, attendu);
    // "Mémoires" line 500 holds the chosen size code.
    auto items = LireValeurs(Donnees() / "Mémoires");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1000u);
    EXPECT_EQ((*items)[499].EnNombre(), n);
    EXPECT_EQ((*items)[0].EnTexte(), Nom(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Tailles, Form3Affichage, ::testing::Values(4, 6, 8, 10, 12));

TEST_F(EnvironnementRondes, LegendeDeLaSerie) {
    struct Cas {
        int serie;
        std::string legende;
    };
    // The spacing is part of what is checked: six blanks before the quote for series 1 and 2, four
    // for the others listed, and no blanks inside the quotes for series 11.
    for (const Cas& c : {Cas{1, "  1ère série      \" Série 1 \" "}, Cas{2, "  2ème série      \" Série 2 \" "},
                         Cas{3, "  3ème série    \" Série 3 \" "}, Cas{10, "  10ème série    \" Série 10 \" "},
                         Cas{11, "  11ème série    \"Série 11\" "}, Cas{12, "  12ème série    \" Série 12 \" "}}) {
        Tournoi(4, 12, c.serie);
        Form3& f = Ouvrir();
        EXPECT_EQ(f.Label1.Caption, c.legende);
        EXPECT_TRUE(f.Command4.Visible);
        EXPECT_TRUE(f.Command17.Visible);
    }
    // With a single series the caption has no number, and the buttons for changing series are
    // hidden.
    Tournoi(6, 1, 1);
    Form3& f = Ouvrir();
    EXPECT_EQ(f.Label1.Caption, " Série Unique ");
    EXPECT_FALSE(f.Command4.Visible);
    EXPECT_FALSE(f.Command5.Visible);
    // With six players a round takes four rows, its heading and three boards. Round 5 starts at
    // row 17, so row 19 is its second board.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(19, 1), " (4) " + Nom(1, 4));
}

TEST_F(EnvironnementRondes, DispositionParTaille) {
    struct Cas {
        int n;
        float haut, hauteur;
    };
    // The grid has the same place and height for 8 and 12 players, although the number of rows
    // still follows the size.
    for (const Cas& c : {Cas{4, 2000, 2670}, Cas{6, 1960, 5310}, Cas{8, 1200, 6800}, Cas{12, 1200, 6800}}) {
        Tournoi(c.n, 3, 1);
        Form3& f = Ouvrir();
        EXPECT_EQ(f.MSFlexGrid1.Top, c.haut) << c.n;
        EXPECT_EQ(f.MSFlexGrid1.Height, c.hauteur) << c.n;
        EXPECT_EQ(f.MSFlexGrid1.Left, 2000);
        EXPECT_EQ(m.NombreLignesGrille, LignesGrilleBerger(c.n));
        EXPECT_TRUE(f.Command8.Visible);
        EXPECT_FALSE(f.Command9.Visible);
        EXPECT_FALSE(f.Command18.Visible);
        EXPECT_FALSE(f.Command7.Visible);
        // The first term is the grid's left edge, checked above: the button moves with the grid.
        EXPECT_EQ(f.Command4.Left, 2000 + 8000 + 400);
        EXPECT_EQ(f.Command5.Top, 1800 + 300 + 80);
        EXPECT_EQ(f.Command20.Top, 7380 - 300 - 100);
        EXPECT_EQ(f.Text1.Top, -420);
        EXPECT_EQ(f.Caption, "   BREVALO.          Affichage des rondes et saisie des résultats !");
        // An assertion, because the two lines below index the list.
        ASSERT_EQ(f.Imprimes().size(), 2u);
        EXPECT_EQ(f.Imprimes()[0].texte, "Open");
        EXPECT_EQ(f.Imprimes()[1].texte, "Saisie des résultats ");
    }
    // A wide screen moves the grid and the buttons.
    m.EchelleHorizontale = 1.33;
    // The scale is changed before the window is opened again, since the positions are checked on a
    // newly loaded window.
    Tournoi(8, 3, 1);
    Form3& f = Ouvrir();
    EXPECT_EQ(f.MSFlexGrid1.Left, 4000);
    EXPECT_EQ(f.Command4.Left, 4000 + 8000 + 2000);
    // The factor is a float literal because EXPECT_EQ compares exactly, and a sum worked out in
    // double could differ in its last digits.
    EXPECT_EQ(f.Command6.Top, 7380 + 300 * 1.33f + 100);

    // On a wide screen of 1920 x 1080 the result-mode buttons stay clear of
    // the print buttons above them and of "Quitter" below.
    m.EchelleVerticale = 1.74f;
    m.EchelleHorizontale = 1.33 * 1.74;
    Tournoi(8, 3, 1);
    Form3& g = Ouvrir();
    for (const CommandButton* b : {&g.Command6, &g.Command7}) {
        EXPECT_EQ(b->Top, g.Command6.Top);
        EXPECT_GT(b->Top, g.Command2.Top + g.Command2.Height);
        EXPECT_LT(b->Top + b->Height, g.Command19.Top);
    }
    EXPECT_EQ(g.Command19.Top, g.Command1.Top);
}

// Changing series saves the one shown, then replaces every board cell.
TEST_F(EnvironnementRondes, ChangementDeSerie) {
    Tournoi(8, 3, 1);
    Form3& f = Ouvrir();
    // Row 2 is board 1 of round 1, player 1 against player 8, and column 2 is White's result.
    // Typing 2 there also gives Black his 0, as the two items checked below show.
    Cliquer(f, 2, 2);
    Taper(f, "2");
    f.Command5.UtilisateurClique();
    EXPECT_EQ(m.SerieCourante, 2);
    EXPECT_EQ(f.SerieAffichee(), 2);
    EXPECT_EQ(m.TableResultats[1][1][8], "   2");
    EXPECT_EQ(m.TableResultats[1][8][1], "   0");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), " (1) " + Nom(2, 1));
    // The result typed in series 1 must not stay in the cell: series 2 has none for this game, so
    // the display has to write the empty value too.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "");
    // Row 1 is the heading of round 1 and rows 2 to 5 its four boards, so round 2 starts at row 6.
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(6, 0), " 2ème Ronde ");
    ASSERT_EQ(f.Imprimes().size(), 2u);  // the titles wiped and printed again
    // Back to series 1: what was typed is there.
    f.Command4.UtilisateurClique();
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   2");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 3), "   0");
}

// Three series of eight players with the third as the Swiss one; series 2 is shown first. Each
// block opens the window again and leaves it by another button.
TEST_F(EnvironnementRondes, BoutonsDeSortie) {
    Tournoi(8, 3, 2, 3);
    m.NombreJoueursSuisse = 8;
    {
        Form3& f = Ouvrir();
        f.Command3.UtilisateurClique();
        EXPECT_EQ(m.FormeAppelante, 3);
        EXPECT_NE(app.Chargee(11), nullptr);
        EXPECT_NE(app.Chargee(3), nullptr);
    }
    {
        Form3& f = Ouvrir();
        // The Swiss series' button: series 2 saved under its own number, then the Swiss window.
        Cliquer(f, 2, 2);
        Taper(f, "1");
        f.Command8.UtilisateurClique();
        // The same click saves the grid and sets SerieCourante to 3. The save has to use the
        // number of the series displayed: done with the new number, it would put this draw in
        // series 3.
        EXPECT_EQ(m.TableResultats[2][1][8], "   1");
        EXPECT_EQ(m.TableResultats[3][1][8], "");
        EXPECT_EQ(m.SerieCourante, 3);
        EXPECT_EQ(m.FormeAppelante, 3);
        EXPECT_NE(app.Chargee(20), nullptr);
        // The Swiss table is filled from series 3, whose first name is at item 2 * 24 + 1 = 49.
        EXPECT_EQ(m.TableComposition[1][1], Nom(3, 1));
    }
    {
        // The block before left SerieCourante at 3, the Swiss series; this window is opened on an
        // all-play-all one.
        m.SerieCourante = 1;
        Form3& f = Ouvrir();
        // Window 9 is loaded beforehand, so that the checks can tell closing the round table alone
        // from closing both.
        app.Montrer(9);
        f.Command1.UtilisateurClique();
        app.FinEvenement();
        EXPECT_EQ(app.Chargee(3), nullptr);
        EXPECT_NE(app.Chargee(9), nullptr);
    }
    Form3& f = Ouvrir();
    f.Command19.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
}

}  // namespace
