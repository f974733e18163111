/*
 * Checks the Berger round-robin pairings, both as a whole table and as single games asked for by
 * size, round and board. Small sizes are compared with complete published tables and larger ones
 * with selected rounds, while general properties are checked for the even sizes up to the maximum.
 * The last tests cover the grid that displays a table, converting a round and board to a row and
 * back again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tournament/Berger.h"

namespace {
using Paire = std::pair<int, int>;  // White, Black

// The published tables, round by round, boards 1 to B, White-Black.
const std::vector<std::vector<Paire>> Table4 = {
    {{1, 4}, {2, 3}}, {{4, 3}, {1, 2}}, {{2, 4}, {3, 1}}};
const std::vector<std::vector<Paire>> Table6 = {
    {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
    {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}}};
const std::vector<std::vector<Paire>> Table8 = {
    {{1, 8}, {2, 7}, {3, 6}, {4, 5}}, {{8, 5}, {6, 4}, {7, 3}, {1, 2}},
    {{2, 8}, {3, 1}, {4, 7}, {5, 6}}, {{8, 6}, {7, 5}, {1, 4}, {2, 3}},
    {{3, 8}, {4, 2}, {5, 1}, {6, 7}}, {{8, 7}, {1, 6}, {2, 5}, {3, 4}},
    {{4, 8}, {5, 3}, {6, 2}, {7, 1}}};
const std::vector<std::vector<Paire>> Table10 = {
    {{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}, {{10, 6}, {7, 5}, {8, 4}, {9, 3}, {1, 2}},
    {{2, 10}, {3, 1}, {4, 9}, {5, 8}, {6, 7}}, {{10, 7}, {8, 6}, {9, 5}, {1, 4}, {2, 3}},
    {{3, 10}, {4, 2}, {5, 1}, {6, 9}, {7, 8}}, {{10, 8}, {9, 7}, {1, 6}, {2, 5}, {3, 4}},
    {{4, 10}, {5, 3}, {6, 2}, {7, 1}, {8, 9}}, {{10, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}},
    {{5, 10}, {6, 4}, {7, 3}, {8, 2}, {9, 1}}};
const std::vector<std::vector<Paire>> Table12 = {
    {{1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}},
    {{12, 7}, {8, 6}, {9, 5}, {10, 4}, {11, 3}, {1, 2}},
    {{2, 12}, {3, 1}, {4, 11}, {5, 10}, {6, 9}, {7, 8}},
    {{12, 8}, {9, 7}, {10, 6}, {11, 5}, {1, 4}, {2, 3}},
    {{3, 12}, {4, 2}, {5, 1}, {6, 11}, {7, 10}, {8, 9}},
    {{12, 9}, {10, 8}, {11, 7}, {1, 6}, {2, 5}, {3, 4}},
    {{4, 12}, {5, 3}, {6, 2}, {7, 1}, {8, 11}, {9, 10}},
    {{12, 10}, {11, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}},
    {{5, 12}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 11}},
    {{12, 11}, {1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}},
    {{6, 12}, {7, 5}, {8, 4}, {9, 3}, {10, 2}, {11, 1}}};

// One parameter of the suite: a size and its expected table. The pointer refers to a constant at
// namespace scope, which outlives the tests.
struct TableComplete {
    int n;
    const std::vector<std::vector<Paire>>* rondes;
};

class BergerTableComplete : public ::testing::TestWithParam<TableComplete> {};

TEST_P(BergerTableComplete, ChaquePlancheDeChaqueRonde) {
    const auto [n, rondes] = GetParam();
    // Stops before the loops if the expected table lacks a round, since they index it by round
    // without a check.
    ASSERT_EQ(static_cast<int>(rondes->size()), n - 1);
    const auto table = TableBerger(n);
    // There are n - 1 rounds of n / 2 games, so 11 * 6 = 66 for twelve players. The list runs
    // round by round and by board within a round, which is why k simply advances with the inner
    // loop.
    ASSERT_EQ(table.size(), static_cast<std::size_t>((n - 1) * n / 2));
    std::size_t k = 0;
    for (int r = 1; r <= n - 1; ++r)
        for (int b = 1; b <= n / 2; ++b, ++k) {
            const Paire attendu = (*rondes)[r - 1][b - 1];
            SCOPED_TRACE("n " + std::to_string(n) + " round " + std::to_string(r) + " board " + std::to_string(b));
            EXPECT_EQ(table[k].ronde, r);
            EXPECT_EQ(table[k].planche, b);
            EXPECT_EQ(table[k].blancs, attendu.first);
            EXPECT_EQ(table[k].noirs, attendu.second);
            // The single-game lookup must agree with the entry at the same place in the full
            // table.
            const auto p = PartieDeBerger(n, r, b);
            ASSERT_TRUE(p);
            EXPECT_EQ(std::make_pair(p->blancs, p->noirs), attendu);
        }
}

INSTANTIATE_TEST_SUITE_P(Tailles, BergerTableComplete,
                         ::testing::Values(TableComplete{4, &Table4}, TableComplete{6, &Table6},
                                           TableComplete{8, &Table8}, TableComplete{10, &Table10},
                                           TableComplete{12, &Table12}));

// Rounds of the larger tables as they are published.
struct RondePubliee {
    int n, ronde;
    std::vector<Paire> planches;
};

TEST(Berger, RondesDesGrandesTables) {
    // Expected games are listed from board 1, so board b is at index b - 1. The cases mix odd and
    // even rounds because player n changes colour between them: 1-18 opens round 1 of eighteen
    // players, 18-10 opens round 2.
    const std::vector<RondePubliee> cas = {
        {18, 1, {{1, 18}, {2, 17}, {3, 16}, {4, 15}, {5, 14}, {6, 13}, {7, 12}, {8, 11}, {9, 10}}},
        {18, 2, {{18, 10}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {1, 2}}},
        {18, 17, {{9, 18}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {14, 4}, {15, 3}, {16, 2}, {17, 1}}},
        {20, 2, {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7}, {16, 6}, {17, 5}, {18, 4}, {19, 3}, {1, 2}}},
        {20, 19, {{10, 20}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {18, 2}, {19, 1}}},
        {22, 9, {{5, 22}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 21}, {11, 20}, {12, 19}, {13, 18}, {14, 17}, {15, 16}}},
        {22, 16, {{22, 19}, {20, 18}, {21, 17}, {1, 16}, {2, 15}, {3, 14}, {4, 13}, {5, 12}, {6, 11}, {7, 10}, {8, 9}}},
        {24, 1, {{1, 24}, {2, 23}, {3, 22}, {4, 21}, {5, 20}, {6, 19}, {7, 18}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}}},
        {24, 2, {{24, 13}, {14, 12}, {15, 11}, {16, 10}, {17, 9}, {18, 8}, {19, 7}, {20, 6}, {21, 5}, {22, 4}, {23, 3}, {1, 2}}},
        {24, 14, {{24, 19}, {20, 18}, {21, 17}, {22, 16}, {23, 15}, {1, 14}, {2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}}},
    };
    for (const auto& c : cas)
        for (std::size_t b = 1; b <= c.planches.size(); ++b) {
            SCOPED_TRACE("n " + std::to_string(c.n) + " round " + std::to_string(c.ronde) + " board " + std::to_string(b));
            const auto p = PartieDeBerger(c.n, c.ronde, static_cast<int>(b));
            ASSERT_TRUE(p);
            EXPECT_EQ(std::make_pair(p->blancs, p->noirs), c.planches[b - 1]);
        }
}

// For every size: each pair meets once, each player plays once a round,
// player n on board 1 with White exactly in the even rounds, and the colours
// as balanced as a round robin allows.
TEST(Berger, ToutesLesTaillesSontDesTournoisComplets) {
    for (int n = 2; n <= MaxJoueursBerger; n += 2) {
        SCOPED_TRACE("n " + std::to_string(n));
        std::set<Paire> rencontres;
        // One extra element lets the player number serve as the index; element 0 stays unused.
        std::vector<int> blancs(n + 1, 0);
        for (int r = 1; r <= n - 1; ++r) {
            std::set<int> vus;
            for (int b = 1; b <= n / 2; ++b) {
                const auto p = PartieDeBerger(n, r, b);
                ASSERT_TRUE(p);
                // The range checks are assertions because the numbers index blancs just below; a
                // wrong one must end the test first.
                ASSERT_GE(p->blancs, 1);
                ASSERT_LE(p->blancs, n);
                ASSERT_GE(p->noirs, 1);
                ASSERT_LE(p->noirs, n);
                EXPECT_TRUE(vus.insert(p->blancs).second);
                EXPECT_TRUE(vus.insert(p->noirs).second);
                // The pair is put in ascending order, so 3-1 and 1-3 count as the same meeting and
                // a return game with colours reversed fails the insertion.
                EXPECT_TRUE(rencontres.insert(std::minmax(p->blancs, p->noirs)).second);
                ++blancs[p->blancs];
                if (b == 1) {
                    EXPECT_EQ(r % 2 == 0 ? p->blancs : p->noirs, n);
                }
            }
        }
        // With no pair repeated, reaching n * (n - 1) / 2 distinct pairs means that everyone has
        // met everyone: 28 pairs for eight players.
        EXPECT_EQ(rencontres.size(), static_cast<std::size_t>(n * (n - 1) / 2));
        for (int j = 1; j <= n; ++j) {
            // Each player has n - 1 games, an odd number, so White and Black cannot be equal. With
            // eight players that is seven games, three or four of them with White.
            EXPECT_GE(blancs[j], (n - 1) / 2);
            EXPECT_LE(blancs[j], n / 2);
        }
    }
}

TEST(Berger, DeuxJoueursUneRonde) {
    const auto table = TableBerger(2);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].blancs, 1);
    EXPECT_EQ(table[0].noirs, 2);
}

TEST(Berger, TaillesSansTable) {
    // Refused sizes are the odd ones, those below 2 and those above the maximum. All three
    // functions must refuse them, with false, an empty table or no game.
    for (int n : {-2, 0, 1, 3, 5, 25, 26, 30, 100}) {
        EXPECT_FALSE(TailleBerger(n)) << n;
        EXPECT_TRUE(TableBerger(n).empty()) << n;
        EXPECT_FALSE(PartieDeBerger(n, 1, 1)) << n;
    }
    // Eight players have rounds 1 to 7 and boards 1 to 4; each call steps just outside one of
    // these limits.
    EXPECT_FALSE(PartieDeBerger(8, 0, 1));
    EXPECT_FALSE(PartieDeBerger(8, 8, 1));
    EXPECT_FALSE(PartieDeBerger(8, 1, 0));
    EXPECT_FALSE(PartieDeBerger(8, 1, 5));
}

// A round takes one heading row and n / 2 board rows, starting at row 1. For eight players that is
// five rows a round, so round 7 has its heading at 6 * 5 + 1 = 31 and its board 4 at 35. Row 0 and
// a spare last row bring the total to 7 * 5 + 2 = 37.
TEST(Berger, LignesDeLaGrille) {
    struct Cas {
        int n, lignes, derniereRonde, dernierePlanche;
    };
    // Grid rows, heading of the last round, last board row.
    for (const Cas& c : {Cas{2, 4, 1, 2}, Cas{4, 11, 7, 9}, Cas{6, 22, 17, 20}, Cas{8, 37, 31, 35},
                         Cas{10, 56, 49, 54}, Cas{12, 79, 71, 77}, Cas{24, 301, 287, 299}}) {
        EXPECT_EQ(LignesGrilleBerger(c.n), c.lignes) << c.n;
        EXPECT_EQ(LigneRonde(c.n, c.n - 1), c.derniereRonde) << c.n;
        EXPECT_EQ(LigneBerger(c.n, c.n - 1, c.n / 2), c.dernierePlanche) << c.n;
    }
    // Round 2 has its heading at row 6, so its fourth board is at row 10.
    EXPECT_EQ(LigneBerger(8, 2, 4), 10);
    EXPECT_EQ(LigneBerger(12, 1, 1), 2);
}
// A grid row read back gives the round and board it was written for: every
// row of every table, the heading rows as board 0, nothing outside a table.
TEST(Berger, PlaceDeChaqueLigne) {
    for (int n = 2; n <= MaxJoueursBerger; n += 2) {
        SCOPED_TRACE("n " + std::to_string(n));
        std::set<int> lignes;
        for (int r = 1; r <= n - 1; ++r)
            for (int b = 0; b <= n / 2; ++b) {
                const int ligne = b == 0 ? LigneRonde(n, r) : LigneBerger(n, r, b);
                // The set merges equal rows, so its final size also shows that no two places share
                // a row.
                lignes.insert(ligne);
                const auto place = PlaceDeLaLigne(n, ligne);
                ASSERT_TRUE(place) << ligne;
                EXPECT_EQ(place->ronde, r) << ligne;
                EXPECT_EQ(place->planche, b) << ligne;
            }
        // Rows 1 to the spare one, exclusive, are each a heading or a board.
        EXPECT_EQ(lignes.size(), static_cast<std::size_t>(LignesGrilleBerger(n) - 2));
        // Row 0 and the spare last row lie inside the grid but belong to no round, so they give no
        // place, just like rows beyond either end.
        for (int ligne : {-1, 0, LignesGrilleBerger(n) - 1, LignesGrilleBerger(n), LignesGrilleBerger(n) + 7})
            EXPECT_FALSE(PlaceDeLaLigne(n, ligne)) << ligne;
    }
    // Row 2 is the first board in every valid table, so here the refusal can only come from the
    // size.
    for (int n : {0, 5, 26, 30}) EXPECT_FALSE(PlaceDeLaLigne(n, 2)) << n;
}

// Rows of the published tables: the game that a board row shows.
TEST(Berger, LaLigneDonneLaPartiePubliee) {
    struct Cas {
        int n, ligne, ronde, planche;
        Paire partie;
    };
    // Row 10 for eight players lies 9 rows after the first heading: one full round of 5 and 4
    // more, hence round 2, board 4.
    for (const Cas& c : {Cas{8, 10, 2, 4, {1, 2}}, Cas{8, 31, 7, 0, {}}, Cas{8, 35, 7, 4, {7, 1}},
                         Cas{12, 2, 1, 1, {1, 12}}, Cas{12, 77, 11, 6, {11, 1}}, Cas{24, 299, 23, 12, {}}}) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " row " + std::to_string(c.ligne));
        const auto place = PlaceDeLaLigne(c.n, c.ligne);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->ronde, c.ronde);
        EXPECT_EQ(place->planche, c.planche);
        // An empty pair is {0, 0}, and as players are numbered from 1 it marks a row with no game
        // to compare. Heading rows need this skip, because board 0 has no game and the assertion
        // below would fail.
        if (c.partie.first == 0) continue;
        const auto p = PartieDeBerger(c.n, place->ronde, place->planche);
        ASSERT_TRUE(p);
        EXPECT_EQ(std::make_pair(p->blancs, p->noirs), c.partie);
    }
}
}  // namespace
