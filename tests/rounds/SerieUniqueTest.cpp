/*
 * Checks the tables of a single all-play-all series of up to 24 players directly on a grid, with
 * no results window: label spacing, pairings, the fill of the grid from the result table and the
 * copy back into it. The fixture gives each player a numbered name and each result element a
 * marker spelling its own indices, so a cell's text tells which element it came from. The grid
 * must be laid out for a size before it is filled, and the copy back expects that same shape.
 * Pairings and whole rows are compared with lists written out by hand, and the larger properties
 * are checked over the even sizes from 2 to 24.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Grille.h"
#include "rounds/EtiquettesSerieUnique.h"
#include "rounds/SerieUnique.h"
#include "support/ServicesTest.h"
#include "tournament/Berger.h"

namespace {
using Paire = std::pair<int, int>;  // White, Black

// The player's number is part of the name, so a name put beside the wrong label shows up in a
// comparison.
std::string Nom(int p) { return "Joueur " + std::to_string(p); }
// A marker of its own for every element of the result table.
std::string Marque(int s, int i, int j) { return std::to_string(s) + "/" + std::to_string(i) + "/" + std::to_string(j); }

// Each test gets its own window, grid and tables. A test normally calls Disposer(n), then
// RemplirRondesSerieUnique, and reads cells or copies the results back.
class SerieUnique : public ::testing::Test {
protected:
    void SetUp() override {
        // A player takes three items of the table and the name is the first of them: player 1 is
        // at 1, player 7 at 19, player 24 at 70.
        for (int p = 1; p <= 24; ++p) m->TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte(Nom(p));
        // The markers also cover index 0, the diagonal, the numbers above 24 and the other series,
        // places no board of series 1 uses. A stray write there then changes a known text, and
        // comparing the whole table finds it.
        for (int s = 0; s <= 12; ++s)
            for (int i = 0; i <= 50; ++i)
                for (int j = 0; j <= 50; ++j) Res(s, i, j) = Marque(s, i, j);
    }
    // Indices are the series, the player, then the opponent: Res(1, 1, 12) is what player 1 scored
    // against 12, and Res(1, 12, 1) the other half of the same game. The casts check no range, so
    // callers stay within 0 to 12 and 0 to 50.
    std::string& Res(int s, int i, int j) {
        return m->TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    }
    // The grid as the window's load lays it out for n players, round headings
    // in column 0 and a mark in the spare last row.
    void Disposer(int n) {
        // Several tests lay out one size after another on the same grid. Emptying it first lets
        // the checks for an empty cell speak of the present size only.
        g.Clear();
        g.SetCols(5);
        // One title row, then for each of the n - 1 rounds a heading and n / 2 boards, then the
        // spare row. For 12 players that is 1 + 11 * 7 + 1 = 79 rows, the spare one being row 78.
        g.SetRows(LignesGrilleBerger(n));
        for (int c = 0; c < 5; ++c) g.SetTextMatrix(0, c, "titre " + std::to_string(c));
        // All five columns of a heading are marked, so a fill that spills over a heading row is
        // seen whichever column it hits.
        for (int r = 1; r <= n - 1; ++r)
            for (int c = 0; c < 5; ++c) g.SetTextMatrix(LigneRonde(n, r), c, "ronde " + std::to_string(r));
        for (int c = 0; c < 5; ++c) g.SetTextMatrix(LignesGrilleBerger(n) - 1, c, "libre");
    }
    // The round's boards as the grid shows them (players read from the labels).
    std::vector<Paire> RondeAffichee(int n, int r) {
        std::vector<Paire> planches;
        for (int b = 1; b <= n / 2; ++b) {
            const int ligne = LigneBerger(n, r, b);
            // Reads the digits after the parenthesis and stops at the closing one, so the four
            // label forms and the digits in the name make no difference. In a cell without a
            // parenthesis, npos + 1 wraps to 0 and stoi meets text that is no number: it throws
            // and the test fails.
            auto numero = [&](int col) {
                const std::string t = g.TextMatrix(ligne, col);
                return std::stoi(t.substr(t.find('(') + 1));
            };
            planches.emplace_back(numero(1), numero(4));
        }
        return planches;
    }

    // The order of these members matters: the application takes the services, the window takes the
    // application and the grid takes the window, so each must be built before the next and
    // destroyed after it.
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 3, "Form3"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
    std::unique_ptr<ModulePartage> m = std::make_unique<ModulePartage>();
};

// The forms differ only in the spaces around the parentheses. The number itself is not padded, so
// 7 and 10 give labels of different lengths.
TEST(EtiquettesSerieUnique, LesQuatreFormes) {
    EXPECT_EQ(TexteEtiquette(FormeEtiquette::UnUn, 7), " (7) ");
    EXPECT_EQ(TexteEtiquette(FormeEtiquette::DeuxUn, 10), "  (10) ");
    EXPECT_EQ(TexteEtiquette(FormeEtiquette::DeuxDeux, 9), "  (9)  ");
    EXPECT_EQ(TexteEtiquette(FormeEtiquette::DeuxZero, 15), "  (15)");
}

// How many labels of each form every table has.
TEST(EtiquettesSerieUnique, CompteDesFormesParTaille) {
    using F = FormeEtiquette;
    // Each game has two labels, so the counts of a size add up to n * (n - 1): for 14 players, 83
    // + 99 = 182 = 14 * 13.
    const std::map<int, std::map<F, int>> attendu = {
        {2, {{F::UnUn, 2}}},
        {4, {{F::UnUn, 12}}},
        {6, {{F::UnUn, 30}}},
        {8, {{F::UnUn, 56}}},
        {10, {{F::DeuxUn, 81}, {F::UnUn, 9}}},
        {12, {{F::DeuxUn, 101}, {F::UnUn, 31}}},
        {14, {{F::DeuxUn, 83}, {F::DeuxDeux, 99}}},
        {16, {{F::DeuxUn, 236}, {F::DeuxZero, 4}}},
        {18, {{F::DeuxUn, 306}}},
        {20, {{F::DeuxUn, 380}}},
        {22, {{F::DeuxUn, 462}}},
        {24, {{F::DeuxUn, 552}}},
    };
    for (const auto& [n, formes] : attendu) {
        std::map<F, int> compte;
        for (int r = 1; r <= n - 1; ++r)
            for (int b = 1; b <= n / 2; ++b)
                for (bool blancs : {true, false}) ++compte[FormeEtiquetteSerieUnique(n, r, b, blancs)];
        // A form enters the map only once it is counted, so a single label of a form not listed
        // for this size makes the maps differ.
        EXPECT_EQ(compte, formes) << n;
    }
}

// The cells of another form, as the tables list them (round, board, White).
TEST(EtiquettesSerieUnique, CellulesIrregulieres) {
    using F = FormeEtiquette;
    struct Cas {
        int n, r, b;
        bool blancs;
        F forme;
    };
    // The form depends on the side as well as on the place: with 10 players, round 1, board 4 has
    // UnUn for Black but DeuxUn for White. Many entries pair an irregular cell with a neighbour of
    // the more frequent form, to pin where the exception ends.
    const std::vector<Cas> cas = {
        {10, 1, 4, false, F::UnUn},  {10, 1, 4, true, F::DeuxUn},   {10, 4, 1, true, F::UnUn},
        {10, 9, 1, true, F::UnUn},   {10, 9, 1, false, F::DeuxUn},  {12, 2, 4, true, F::UnUn},
        {12, 2, 4, false, F::UnUn},  {12, 2, 5, false, F::DeuxUn},  {12, 6, 3, true, F::UnUn},
        {12, 6, 4, true, F::DeuxUn}, {12, 11, 6, false, F::UnUn},   {12, 11, 6, true, F::DeuxUn},
        {14, 1, 1, true, F::DeuxUn}, {14, 2, 2, true, F::DeuxDeux}, {14, 2, 2, false, F::DeuxUn},
        {14, 5, 3, false, F::DeuxDeux}, {14, 6, 1, false, F::DeuxUn}, {14, 7, 4, true, F::DeuxUn},
        {14, 8, 4, false, F::DeuxDeux}, {14, 8, 5, true, F::DeuxDeux}, {14, 9, 1, false, F::DeuxUn},
        {14, 9, 1, true, F::DeuxDeux}, {14, 13, 7, true, F::DeuxDeux}, {16, 8, 4, true, F::DeuxZero},
        {16, 8, 4, false, F::DeuxUn}, {16, 10, 5, true, F::DeuxZero}, {16, 9, 4, true, F::DeuxUn},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FormeEtiquetteSerieUnique(c.n, c.r, c.b, c.blancs), c.forme)
            << c.n << " r" << c.r << " b" << c.b << (c.blancs ? " White" : " Black");
}

// The rounds that the descriptions of the tables write out, White-Black.
struct RondeEcrite {
    int n, ronde;
    // Board b is at index b - 1. The test reads n / 2 entries without checking the length, so a
    // round must be listed in full.
    std::vector<Paire> planches;
};

// Rounds of one size stay together, because the test lays out the grid again when n changes. To
// check a new entry: player n is on board 1, White in even rounds and Black in odd ones, and on
// the other boards the two numbers add up to the round + 1, give or take n - 1. In round 3 of 8
// players, 3 + 1 = 4 and 4 + 7 = 11 = 4 + 7.
const std::vector<RondeEcrite>& RondesEcrites() {
    static const std::vector<RondeEcrite> rondes = {
        {4, 1, {{1, 4}, {2, 3}}},
        {4, 2, {{4, 3}, {1, 2}}},
        {4, 3, {{2, 4}, {3, 1}}},
        {6, 1, {{1, 6}, {2, 5}, {3, 4}}},
        {6, 2, {{6, 4}, {5, 3}, {1, 2}}},
        {6, 5, {{3, 6}, {4, 2}, {5, 1}}},
        {8, 1, {{1, 8}, {2, 7}, {3, 6}, {4, 5}}},
        {8, 2, {{8, 5}, {6, 4}, {7, 3}, {1, 2}}},
        {8, 3, {{2, 8}, {3, 1}, {4, 7}, {5, 6}}},
        {8, 4, {{8, 6}, {7, 5}, {1, 4}, {2, 3}}},
        {8, 5, {{3, 8}, {4, 2}, {5, 1}, {6, 7}}},
        {8, 6, {{8, 7}, {1, 6}, {2, 5}, {3, 4}}},
        {8, 7, {{4, 8}, {5, 3}, {6, 2}, {7, 1}}},
        {12, 1, {{1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}}},
        {12, 2, {{12, 7}, {8, 6}, {9, 5}, {10, 4}, {11, 3}, {1, 2}}},
        {18, 1, {{1, 18}, {2, 17}, {3, 16}, {4, 15}, {5, 14}, {6, 13}, {7, 12}, {8, 11}, {9, 10}}},
        {18, 2, {{18, 10}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {1, 2}}},
        {18, 17, {{9, 18}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {14, 4}, {15, 3}, {16, 2}, {17, 1}}},
        {20, 1, {{1, 20}, {2, 19}, {3, 18}, {4, 17}, {5, 16}, {6, 15}, {7, 14}, {8, 13}, {9, 12}, {10, 11}}},
        {20, 2, {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7}, {16, 6}, {17, 5}, {18, 4}, {19, 3}, {1, 2}}},
        {20, 3, {{2, 20}, {3, 1}, {4, 19}, {5, 18}, {6, 17}, {7, 16}, {8, 15}, {9, 14}, {10, 13}, {11, 12}}},
        {20, 19, {{10, 20}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {18, 2}, {19, 1}}},
        {22, 1, {{1, 22}, {2, 21}, {3, 20}, {4, 19}, {5, 18}, {6, 17}, {7, 16}, {8, 15}, {9, 14}, {10, 13}, {11, 12}}},
        {22, 2, {{22, 12}, {13, 11}, {14, 10}, {15, 9}, {16, 8}, {17, 7}, {18, 6}, {19, 5}, {20, 4}, {21, 3}, {1, 2}}},
        {22, 3, {{2, 22}, {3, 1}, {4, 21}, {5, 20}, {6, 19}, {7, 18}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}}},
        {22, 9, {{5, 22}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 21}, {11, 20}, {12, 19}, {13, 18}, {14, 17}, {15, 16}}},
        {22, 16, {{22, 19}, {20, 18}, {21, 17}, {1, 16}, {2, 15}, {3, 14}, {4, 13}, {5, 12}, {6, 11}, {7, 10}, {8, 9}}},
        {22, 17, {{9, 22}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {14, 4}, {15, 3}, {16, 2}, {17, 1}, {18, 21}, {19, 20}}},
        {22, 18, {{22, 20}, {21, 19}, {1, 18}, {2, 17}, {3, 16}, {4, 15}, {5, 14}, {6, 13}, {7, 12}, {8, 11}, {9, 10}}},
        {22, 21, {{11, 22}, {12, 10}, {13, 9}, {14, 8}, {15, 7}, {16, 6}, {17, 5}, {18, 4}, {19, 3}, {20, 2}, {21, 1}}},
        {24, 1, {{1, 24}, {2, 23}, {3, 22}, {4, 21}, {5, 20}, {6, 19}, {7, 18}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}}},
        {24, 2, {{24, 13}, {14, 12}, {15, 11}, {16, 10}, {17, 9}, {18, 8}, {19, 7}, {20, 6}, {21, 5}, {22, 4}, {23, 3}, {1, 2}}},
        {24, 3, {{2, 24}, {3, 1}, {4, 23}, {5, 22}, {6, 21}, {7, 20}, {8, 19}, {9, 18}, {10, 17}, {11, 16}, {12, 15}, {13, 14}}},
        {24, 14, {{24, 19}, {20, 18}, {21, 17}, {22, 16}, {23, 15}, {1, 14}, {2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}}},
        {24, 15, {{8, 24}, {9, 7}, {10, 6}, {11, 5}, {12, 4}, {13, 3}, {14, 2}, {15, 1}, {16, 23}, {17, 22}, {18, 21}, {19, 20}}},
        {24, 18, {{24, 21}, {22, 20}, {23, 19}, {1, 18}, {2, 17}, {3, 16}, {4, 15}, {5, 14}, {6, 13}, {7, 12}, {8, 11}, {9, 10}}},
        {24, 23, {{12, 24}, {13, 11}, {14, 10}, {15, 9}, {16, 8}, {17, 7}, {18, 6}, {19, 5}, {20, 4}, {21, 3}, {22, 2}, {23, 1}}},
    };
    return rondes;
}

// Every written-out round, cell by cell: both labels with their names, both
// results, on the rows of its round; the 22- and 24-player tables written in
// their two halves, as the window writes them.
TEST_F(SerieUnique, LesRondesEcritesCelluleParCellule) {
    // No table has size 0, so the first round listed always causes a layout.
    int dejaDispose = 0;
    for (const auto& ronde : RondesEcrites()) {
        const int n = ronde.n;
        if (n != dejaDispose) {
            Disposer(n);
            // The last round of the first half: 16 for 22 players, 14 for 24. For the other sizes
            // it is the last round of all, and the second call is skipped.
            const int seam = n == 22 ? 16 : n == 24 ? 14 : n - 1;
            ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, n, 1, seam, 1));
            if (seam < n - 1) {
                // Both bounds are included, so the second half begins at seam + 1; beginning at
                // seam would write a round twice, and at seam + 2 would leave one empty.
                ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, n, seam + 1, n - 1, 1));
            }
            dejaDispose = n;
        }
        for (int b = 1; b <= n / 2; ++b) {
            const auto [w, k] = ronde.planches[static_cast<std::size_t>(b - 1)];
            const int ligne = LigneBerger(n, ronde.ronde, b);
            SCOPED_TRACE("n " + std::to_string(n) + " row " + std::to_string(ligne));
            EXPECT_EQ(g.TextMatrix(ligne, 1),
                      TexteEtiquette(FormeEtiquetteSerieUnique(n, ronde.ronde, b, true), w) + Nom(w));
            EXPECT_EQ(g.TextMatrix(ligne, 2), Marque(1, w, k));
            // Black's result is the mirrored element. For 1 - 8 in series 1, column 2 shows 1/1/8
            // and column 3 shows 1/8/1, so swapped columns cannot pass.
            EXPECT_EQ(g.TextMatrix(ligne, 3), Marque(1, k, w));
            EXPECT_EQ(g.TextMatrix(ligne, 4),
                      TexteEtiquette(FormeEtiquetteSerieUnique(n, ronde.ronde, b, false), k) + Nom(k));
        }
    }
}

// Rows that the descriptions name with their whole text.
TEST_F(SerieUnique, LignesNommees) {
    struct Cas {
        int n, ligne;
        std::string blancs, resBlancs, resNoirs, noirs;
    };
    // The labels are spelled out here instead of being built by TexteEtiquette, so a wrong form
    // cannot hide behind the same function on both sides. Row 68 of 16 players is round 8, board 4
    // (heading at 1 + 7 * 9 = 64), where White's label has no space before the name.
    const std::vector<Cas> cas = {
        {8, 19, " (1) Joueur 1", "1/1/4", "1/4/1", " (4) Joueur 4"},
        {8, 35, " (7) Joueur 7", "1/7/1", "1/1/7", " (1) Joueur 1"},
        {10, 20, " (10) Joueur 10", "1/10/7", "1/7/10", "  (7) Joueur 7"},
        {12, 2, "  (1) Joueur 1", "1/1/12", "1/12/1", "  (12) Joueur 12"},
        {12, 77, "  (11) Joueur 11", "1/11/1", "1/1/11", " (1) Joueur 1"},
        {16, 68, "  (15)Joueur 15", "1/15/9", "1/9/15", "  (9) Joueur 9"},
        {18, 170, "  (17) Joueur 17", "1/17/1", "1/1/17", "  (1) Joueur 1"},
        {20, 13, "  (20) Joueur 20", "1/20/11", "1/11/20", "  (11) Joueur 11"},
        {22, 192, "  (8) Joueur 8", "1/8/9", "1/9/8", "  (9) Joueur 9"},
        {22, 194, "  (9) Joueur 9", "1/9/22", "1/22/9", "  (22) Joueur 22"},
        {24, 182, "  (7) Joueur 7", "1/7/8", "1/8/7", "  (8) Joueur 8"},
        {24, 184, "  (8) Joueur 8", "1/8/24", "1/24/8", "  (24) Joueur 24"},
        {24, 225, "  (23) Joueur 23", "1/23/19", "1/19/23", "  (19) Joueur 19"},
        {24, 299, "  (23) Joueur 23", "1/23/1", "1/1/23", "  (1) Joueur 1"},
    };
    for (const auto& c : cas) {
        Disposer(c.n);
        ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, c.n, 1, c.n - 1, 1));
        SCOPED_TRACE("n " + std::to_string(c.n) + " row " + std::to_string(c.ligne));
        EXPECT_EQ(g.TextMatrix(c.ligne, 1), c.blancs);
        EXPECT_EQ(g.TextMatrix(c.ligne, 2), c.resBlancs);
        EXPECT_EQ(g.TextMatrix(c.ligne, 3), c.resNoirs);
        EXPECT_EQ(g.TextMatrix(c.ligne, 4), c.noirs);
    }
}

// Every size: the whole table is written, every pair meets once, headings,
// column 0 and the spare row stay; the copy back gives the result table back
// whole, every series and every index included.
TEST_F(SerieUnique, AffichageEtRecopieRendentLaTable) {
    for (int n = 2; n <= 24; n += 2) {
        SCOPED_TRACE("n " + std::to_string(n));
        Disposer(n);
        ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, n, 1, n - 1, 1));
        std::map<Paire, int> rencontres;
        // minmax puts the smaller number first, so 4 - 3 and 3 - 4 count as the same meeting.
        for (int r = 1; r <= n - 1; ++r)
            for (const auto& [w, k] : RondeAffichee(n, r)) ++rencontres[std::minmax(w, k)];
        // The table has (n - 1) * n / 2 boards. As many different pairs as boards means that none
        // is repeated: 66 of each for 12 players.
        EXPECT_EQ(rencontres.size(), static_cast<std::size_t>(n * (n - 1) / 2));
        for (int r = 1; r <= n - 1; ++r) EXPECT_EQ(g.TextMatrix(LigneRonde(n, r), 2), "ronde " + std::to_string(r));
        EXPECT_EQ(g.TextMatrix(LignesGrilleBerger(n) - 1, 4), "libre");
        EXPECT_EQ(g.TextMatrix(0, 1), "titre 1");
        EXPECT_EQ(g.TextMatrix(2, 0), "");
        // The fill moves the grid's current cell and leaves it on Black's name on the last board.
        // The copy back, checked below, ends on the same row but in column 3, the last result it
        // reads.
        EXPECT_EQ(g.Row(), LigneBerger(n, n - 1, n / 2));
        EXPECT_EQ(g.Col(), 4);

        const auto avant = m->TableResultats;
        // Wipes just the elements that have a board, so equality with the earlier table needs both
        // a full restoration of these and no write to the rest. The diagonal has no game and keeps
        // its marker.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (i != j) Res(1, i, j) = "efface";
        ASSERT_EQ(RecopierResultatsToutesRondes(g, *m, n, 1), IssueRecopie::Faite);
        EXPECT_TRUE(m->TableResultats == avant);
        EXPECT_EQ(g.Row(), LigneBerger(n, n - 1, n / 2));
        EXPECT_EQ(g.Col(), 3);
    }
}

// A typed result reaches the element of its cell, whatever the text holds.
TEST_F(SerieUnique, UnResultatSaisiRejointSonElement) {
    Disposer(12);
    ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, 12, 1, 11, 1));
    // Row 2 is round 1, board 1: 1 - 12. Row 9 is round 2, board 1: 12 - 7, since the second
    // heading is on row 8.
    g.SetTextMatrix(2, 2, "   2F");
    g.SetTextMatrix(2, 3, "");
    g.SetTextMatrix(9, 2, "   1 ");
    g.SetTextMatrix(1, 2, "   2");  // a heading row
    g.SetTextMatrix(78, 2, "   2");  // the spare row
    g.SetTextMatrix(3, 1, "  (5) Autre");  // a name cell
    ASSERT_EQ(RecopierResultatsToutesRondes(g, *m, 12, 1), IssueRecopie::Faite);
    EXPECT_EQ(Res(1, 1, 12), "   2F");
    // An emptied cell is copied like any other and replaces the marker that was stored.
    EXPECT_EQ(Res(1, 12, 1), "");
    EXPECT_EQ(Res(1, 12, 7), "   1 ");
    // Black's cell on row 9 was not touched, so the copy writes its own marker back.
    EXPECT_EQ(Res(1, 7, 12), Marque(1, 7, 12));
    EXPECT_EQ(Res(1, 2, 11), Marque(1, 2, 11));
    // No board of 12 players leads to the diagonal, to index 0 or to player 13, so the texts typed
    // on the heading and spare rows must not have landed there.
    EXPECT_EQ(Res(1, 1, 1), Marque(1, 1, 1));
    EXPECT_EQ(Res(1, 0, 1), Marque(1, 0, 1));
    EXPECT_EQ(Res(1, 13, 1), Marque(1, 13, 1));
}

// A grid laid out for another number of players stores nothing at all.
TEST_F(SerieUnique, GrilleDUneAutreFormeRienNEstStocke) {
    Disposer(14);
    ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, 14, 1, 13, 1));
    // Results differing from the markers in each row make even a partial copy visible in the final
    // comparison.
    for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 2, "   2"), g.SetTextMatrix(r, 3, "   0");
    const auto avant = m->TableResultats;
    // The grid has 106 rows for 14 players; 12 would need 79 and 16 would need 137.
    for (int n : {12, 16}) EXPECT_EQ(RecopierResultatsToutesRondes(g, *m, n, 1), IssueRecopie::GrilleAutreForme);
    // The number of columns is part of the shape too. It is put back to 5 afterwards so that the
    // series check below meets a grid that fits.
    g.SetCols(6);
    EXPECT_EQ(RecopierResultatsToutesRondes(g, *m, 14, 1), IssueRecopie::GrilleAutreForme);
    g.SetCols(5);
    // Zero, an odd number and a size above 24 have no table. The grid does not fit these sizes
    // either, so this also fixes which of the two answers is given.
    for (int n : {0, 7, 26}) EXPECT_EQ(RecopierResultatsToutesRondes(g, *m, n, 1), IssueRecopie::SansTable);
    // The valid series run from 0 to 12; these are the values just outside.
    for (int s : {-1, 13}) EXPECT_EQ(RecopierResultatsToutesRondes(g, *m, 14, s), IssueRecopie::SerieHorsTable);
    EXPECT_TRUE(m->TableResultats == avant);
    for (auto issue : {IssueRecopie::GrilleAutreForme, IssueRecopie::SansTable, IssueRecopie::SerieHorsTable})
        EXPECT_NE(MessageRecopie(issue), "");
}

// A series outside the result table: the small tables still show every
// label, the larger ones stop at their first result cell.
TEST_F(SerieUnique, SerieHorsTableALAffichage) {
    Disposer(10);
    EXPECT_FALSE(RemplirRondesSerieUnique(g, *m, 10, 1, 9, 13));
    // Row 54 is the last board of the last round, 9 - 1: its label is there although no result
    // could be shown.
    EXPECT_EQ(g.TextMatrix(54, 4), "  (1) Joueur 1");
    EXPECT_EQ(g.TextMatrix(54, 2), "");
    Disposer(12);
    EXPECT_FALSE(RemplirRondesSerieUnique(g, *m, 12, 1, 11, -1));
    // White's name on the last board of round 1 is already written when the first result cell
    // fails, while Black's name on row 2 is not: White's names come before the results, Black's
    // after.
    EXPECT_EQ(g.TextMatrix(7, 1), "  (6) Joueur 6");
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_EQ(g.TextMatrix(2, 4), "");
    // The current cell stays where the fill stopped: round 1, board 1, White's result.
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 2);
}

TEST_F(SerieUnique, NomVideEtSerieZeroOuDouze) {
    // Item 19 is the name of player 7 (3 * 7 - 2). An empty name leaves the label alone in the
    // cell.
    m->TableJoueurs[19] = Valeur::Vide();
    Disposer(8);
    // Series 12 and 0 are the two ends of the accepted range. Row 35 is round 7, board 4: 7 - 1.
    ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, 8, 1, 7, 12));
    EXPECT_EQ(g.TextMatrix(35, 1), " (7) ");
    EXPECT_EQ(g.TextMatrix(35, 2), Marque(12, 7, 1));
    // Fills the same grid again without a new layout: the results of series 0 must replace those
    // of series 12.
    ASSERT_TRUE(RemplirRondesSerieUnique(g, *m, 8, 1, 7, 0));
    EXPECT_EQ(g.TextMatrix(35, 3), Marque(0, 1, 7));
}

// An odd field is rounded up to the next even size, 13 to 14 and 23 to 24. Zero stands for no
// table: 25 would need 26 places, above the limit of 24, and a lone player gets none although 1
// rounds up to 2.
TEST(TailleTableSerieUnique, UnChampImpairCompteSonJoueurFictif) {
    EXPECT_EQ(TailleTableSerieUnique(2), 2);
    EXPECT_EQ(TailleTableSerieUnique(13), 14);
    EXPECT_EQ(TailleTableSerieUnique(23), 24);
    EXPECT_EQ(TailleTableSerieUnique(24), 24);
    for (int n : {-1, 0, 1, 25, 26, 30}) EXPECT_EQ(TailleTableSerieUnique(n), 0) << n;
}
}  // namespace
