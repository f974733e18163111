/*
 * Checks the automatic numbering of a series in its two steps, then as a whole. PlacerGroupes
 * gives fixed numbers to players linked by club or name, and TirerNumerosRestants draws the
 * numbers still free for the rest; AffecterNumerosSerie does both for a series of the shared
 * module. The results are indexed by number and hold the player, with 0 for a number not yet
 * given. Index 0 is unused throughout, so the vectors have one element more than there are
 * players.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "composition/Numerotation.h"
#include "support/ServicesTest.h"

namespace {

// Both vectors are indexed by player from 1.
struct Serie {
    std::vector<std::string> clubs, noms;
};

// n players, each with a club and a name of his own, then the clubs shared
// by the groups and the names shared by the relatives.
Serie Construire(int n, const std::vector<std::vector<int>>& clubs, const std::vector<std::vector<int>>& parents = {}) {
    // Clubs and names start out distinct, so the links are those asked for and no others. Groups
    // are written in order: a player listed in two groups of the same kind keeps the later one.
    Serie s;
    s.clubs.resize(static_cast<std::size_t>(n + 1));
    s.noms.resize(static_cast<std::size_t>(n + 1));
    for (int p = 1; p <= n; ++p) {
        s.clubs[static_cast<std::size_t>(p)] = "Club " + std::to_string(p);
        s.noms[static_cast<std::size_t>(p)] = "Nom" + std::to_string(100 + p);
    }
    for (std::size_t g = 0; g < clubs.size(); ++g)
        for (int p : clubs[g]) s.clubs[static_cast<std::size_t>(p)] = "Groupe " + std::to_string(g);
    for (std::size_t g = 0; g < parents.size(); ++g)
        for (int p : parents[g]) s.noms[static_cast<std::size_t>(p)] = "Fam" + std::to_string(100 + g);
    return s;
}

struct Exemple {
    const char* nom;
    Serie serie;
    // Players left for the draw are absent, so an empty map means that nothing was placed.
    std::map<int, int> numeros;  // player -> number placed before the draw
};

std::vector<Exemple> Exemples() {
    std::vector<Exemple> e;
    // With N = 8, the club's first player takes 8 and the others 1 and 2; the two relatives then
    // start at N / 2 and take 4 and 5.
    e.push_back({"8: a club of three, two relatives", Construire(8, {{2, 5, 7}}, {{3, 8}}),
                 {{2, 8}, {5, 1}, {7, 2}, {3, 4}, {8, 5}}});
    e.push_back({"10: clubs of four and three", Construire(10, {{1, 4, 6, 9}, {2, 3, 8}}),
                 {{1, 10}, {4, 1}, {6, 2}, {9, 3}, {2, 5}, {3, 6}, {8, 7}}});
    // The first club takes 12, 1, 2, the second starts at 6, the third goes on at 9 and 10, and
    // the fourth returns to the low numbers with 3 and 4.
    e.push_back({"12: four clubs, the fourth low", Construire(12, {{1, 5, 9}, {2, 6, 10}, {3, 7}, {4, 8}}),
                 {{1, 12}, {5, 1}, {9, 2}, {2, 6}, {6, 7}, {10, 8}, {3, 9}, {7, 10}, {4, 3}, {8, 4}}});
    // After five players have taken 12 and 1 to 4, 5 is the only number free below 6. The fourth
    // group, a pair, therefore goes on above at 10 and 11.
    e.push_back({"12: five, then three pairs, the fourth high", Construire(12, {{1, 2, 3, 4, 5}, {6, 7}, {8, 9}, {10, 11}}),
                 {{1, 12}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}}});
    // The third group reaches N - 1 = 7 with its first player. 8 is already taken, so player 6 is
    // left for the draw.
    e.push_back({"8: the third placement stops at N - 1", Construire(8, {{1, 4, 7}, {2, 5, 8}, {3, 6}}),
                 {{1, 8}, {4, 1}, {7, 2}, {2, 4}, {5, 5}, {8, 6}, {3, 7}}});
    // Five exceeds N / 2 = 4, so the club gets no placement at all; the example with exactly four
    // players shows that the limit itself is still placed.
    e.push_back({"8: five of one club", Construire(8, {{1, 2, 3, 4, 5}}), {}});
    std::vector<std::vector<int>> paires;
    // Players 2k - 1 and 2k form pair k. The twelfth pair stays unplaced, leaving 10 and 11 to the
    // draw.
    for (int k = 1; k <= 12; ++k) paires.push_back({2 * k - 1, 2 * k});
    e.push_back({"24: twelve pairs", Construire(24, paires),
                 {{1, 24}, {2, 1}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 2}, {8, 3}, {9, 16}, {10, 17}, {11, 4}, {12, 5},
                  {13, 18}, {14, 19}, {15, 6}, {16, 7}, {17, 20}, {18, 21}, {19, 8}, {20, 9}, {21, 22}, {22, 23}}});
    e.push_back({"8: a group of exactly N/2", Construire(8, {{1, 3, 5, 7}}), {{1, 8}, {3, 1}, {5, 2}, {7, 3}}});
    // Player 3 ties his club of two to the relative's club of three; the joined five are over the
    // limit.
    e.push_back({"8: relatives join two clubs into five", Construire(8, {{2, 5, 8}, {3, 7}}, {{3, 8}}), {}});
    e.push_back({"12: equal groups, the first player's first", Construire(12, {{1, 3, 5}, {2, 4, 6}}),
                 {{1, 12}, {3, 1}, {5, 2}, {2, 6}, {4, 7}, {6, 8}}});
    e.push_back({"8: no links at all", Construire(8, {}), {}});
    // Steps 2 to 4 are the rule, not a closure: players 3 and 4 relatives
    // join their clubs only as far as the three passes go.
    e.push_back({"8: two clubs tied by relatives", Construire(8, {{1, 4}, {2, 3}}, {{3, 4}}),
                 {{1, 8}, {4, 1}, {2, 4}, {3, 5}}});
    // 3 joins his relative 2's club, which 1 shares: one group of three.
    e.push_back({"8: a relative joins his relative's club", Construire(8, {{1, 2}}, {{2, 3}}),
                 {{1, 8}, {2, 1}, {3, 2}}});
    Serie isoles = Construire(8, {});
    for (int p : {1, 3, 6}) isoles.clubs[static_cast<std::size_t>(p)] = "Joueur isolé ";
    e.push_back({"8: players without club form a group", isoles, {{1, 8}, {3, 1}, {6, 2}}});
    Serie casse = Construire(8, {});
    // Names are compared exactly as they stand: a capital or a trailing blank is enough to
    // separate two players.
    casse.noms[1] = "Dupont", casse.noms[2] = "DUPONT", casse.noms[3] = "Dupon ";
    e.push_back({"8: names that differ in case or a blank are no relatives", casse, {}});
    return e;
}

TEST(AffecterNumerosSerie, ExemplesTravaillesAvantLeTirage) {
    for (const Exemple& ex : Exemples()) {
        SCOPED_TRACE(ex.nom);
        const std::vector<int> numeros = PlacerGroupes(ex.serie.clubs, ex.serie.noms);
        const int n = static_cast<int>(ex.serie.clubs.size()) - 1;
        // Turned round from number -> player to player -> number so that it compares with the
        // example; free numbers are left out.
        std::map<int, int> places;
        for (int k = 1; k <= n; ++k)
            if (int p = numeros[static_cast<std::size_t>(k)]; p != 0) places[p] = k;
        EXPECT_EQ(places, ex.numeros);
    }
}

// Whatever the groups and the draw, every number goes to one player and
// every player gets one number; the placed numbers stay.
TEST(AffecterNumerosSerie, UnePermutationAChaqueTirage) {
    // A fixed seed makes the trials the same on each run, so a failure can be repeated.
    std::mt19937 hasard(77);
    ServicesTest svc;
    for (int n = 4; n <= 24; n += 2)
        for (int essai = 0; essai < 150; ++essai) {
            Serie s = Construire(n, {});
            // One club puts everybody in one group, too large to place; many clubs leave few
            // links. The range covers both ends.
            const int nbClubs = std::uniform_int_distribution<int>(1, n)(hasard);
            for (int p = 1; p <= n; ++p) {
                s.clubs[static_cast<std::size_t>(p)] = "C" + std::to_string(std::uniform_int_distribution<int>(1, nbClubs)(hasard));
                if (hasard() % 5 == 0) s.noms[static_cast<std::size_t>(p)] = "F" + std::to_string(hasard() % 3);
            }
            const std::vector<int> places = PlacerGroupes(s.clubs, s.noms);
            // The draw fills the vector in place, so the placed numbers are kept apart for the
            // comparison at the end.
            std::vector<int> numeros = places;
            svc.Randomize(static_cast<unsigned>(hasard()));
            TirerNumerosRestants(numeros, svc);
            std::vector<int> joueurs(numeros.begin() + 1, numeros.end());
            std::sort(joueurs.begin(), joueurs.end());
            std::vector<int> attendu(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) attendu[static_cast<std::size_t>(i)] = i + 1;
            ASSERT_EQ(joueurs, attendu) << "N = " << n << ", trial " << essai;
            for (int k = 1; k <= n; ++k)
                if (places[static_cast<std::size_t>(k)] != 0) {
                    ASSERT_EQ(numeros[static_cast<std::size_t>(k)], places[static_cast<std::size_t>(k)]);
                }
        }
}

TEST(AffecterNumerosSerie, TireParmiLesJoueursSansNumero) {
    ServicesTest svc;
    // Every number free but one: the last free number must go to the last
    // player without one, at the first draw.
    std::vector<int> numeros = {0, 2, 3, 0, 4};
    svc.Randomize(5);
    // Number 3 is the free one and player 1 the one left over, so a single result is possible
    // whatever the seed.
    TirerNumerosRestants(numeros, svc);
    EXPECT_EQ(numeros, (std::vector<int>{0, 2, 3, 1, 4}));
    // Each player can come first.
    std::set<int> premiers;
    // 200 seeds for 8 players make it very likely that each comes first at least once; fixed seeds
    // keep the result stable.
    for (unsigned graine = 0; graine < 200; ++graine) {
        std::vector<int> v(9, 0);
        svc.Randomize(graine);
        TirerNumerosRestants(v, svc);
        premiers.insert(v[1]);
    }
    EXPECT_EQ(premiers.size(), 8u);
}

ModulePartage SeriesSansLiens(int s, int n) {
    ModulePartage m;
    m.TailleSerie = s;
    m.NombreJoueurs = n;
    // Distinct clubs and names leave nothing to place, so the whole series is settled by the draw.
    for (int p = 1; p <= n; ++p) {
        m.ClubsTries[static_cast<std::size_t>(p)] = "Club " + std::to_string(p);
        m.DebutNom[static_cast<std::size_t>(p)] = "Nom" + std::to_string(100 + p);
    }
    return m;
}

TEST(AffecterNumerosSerie, DeuxSeriesDansLaMemeSecondeOntChacuneLeurTirage) {
    ServicesTest svc;  // its clock stands still
    ModulePartage m = SeriesSansLiens(8, 16);
    AffecterNumerosSerie(m, svc, 0);
    // Copied at once, because the next call writes its result over the same entries 1 to 8.
    const std::vector<int> premiere(m.JoueurParNumero.begin() + 1, m.JoueurParNumero.begin() + 9);
    AffecterNumerosSerie(m, svc, 8);
    const std::vector<int> seconde(m.JoueurParNumero.begin() + 1, m.JoueurParNumero.begin() + 9);
    // With the clock standing still, a draw seeded from the time alone would start again from the
    // same point for both series.
    EXPECT_NE(premiere, seconde);
    // The series' size, not the registered players', and NombreJoueurs stays.
    EXPECT_EQ(m.NombreJoueurs, 16);
    // Entry 9 would be filled if the 16 registered players had been taken as the size instead of
    // 8.
    EXPECT_EQ(m.JoueurParNumero[9], 0);
    // Over many clocks, each player of a series without links gets number 1 some time.
    std::set<int> premiers;
    for (int t = 0; t < 300; ++t) {
        // Moving the clock between calls varies the draws.
        svc.horloge = 30000 + t * 0.37;
        AffecterNumerosSerie(m, svc, 0);
        premiers.insert(m.JoueurParNumero[1]);
    }
    EXPECT_EQ(premiers.size(), 8u);
}

TEST(AffecterNumerosSerie, SerieUniqueSurLeNombreDeJoueurs) {
    ServicesTest svc;
    ModulePartage m = SeriesSansLiens(30, 14);
    // The pair gives two known numbers: with 14 players, 3 takes 14 and 9 takes 1. Size 30 stands
    // for a single series, so the field counts and not the 30.
    m.ClubsTries[3] = m.ClubsTries[9] = "Même club";
    AffecterNumerosSerie(m, svc, 0);
    EXPECT_EQ(m.JoueurParNumero[14], 3);
    EXPECT_EQ(m.JoueurParNumero[1], 9);
    std::vector<int> v(m.JoueurParNumero.begin() + 1, m.JoueurParNumero.begin() + 15);
    std::sort(v.begin(), v.end());
    // After sorting, entry i must be i + 1: the 14 players each appear once.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i + 1);
}

}  // namespace
