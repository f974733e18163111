/*
 * Checks how PlanDesSeries splits n players into series of S and what is built on that split. A
 * PlanSeries reads {number of series, rank of the Swiss series, players in it}, the last two being
 * 0 when S divides n. Series of eight are compared with an independent calculation, the other
 * sizes with a table of bounds and worked cases. The remaining tests follow the plan into the
 * module's fields, the question about the Swiss size and the rows of the grid.
 */
#include <gtest/gtest.h>

#include <set>

#include "composition/PlanSeries.h"

namespace {

// The plan of series of eight as a run of independent tests in a fixed order,
// each later success overwriting the earlier ones.
PlanSeries PlanDeHuitParTests(int n, bool reglementaire) {
    PlanSeries p;
    p.NombreSeries = n > 0 ? 1 : 0;
    if (!reglementaire) {
        if (n > 1 && n < 16 && n != 8) p = {1, 1, n};
        for (int k = 2; k <= 12; ++k) {
            if (n >= 8 * k) p.NombreSeries = k, p.SerieSuisse = 0, p.NombreJoueursSuisse = 0;
            // A remainder turns series k into the Swiss one, holding what k - 1 full series leave:
            // n = 33 gives k = 4 and 33 - 24 = 9. It must follow the line above, which resets the
            // Swiss fields.
            if (n > 8 * k && n < 8 * k + 8) p = {k, k, n - 8 * (k - 1)};
        }
    } else {
        if (n > 1 && n < 22 && n != 8 && n != 16) p = {1, 1, n};
        for (int k = 2; k <= 12; ++k) {
            if (n == 8 * k || n >= 8 * k + 6) p.NombreSeries = k, p.SerieSuisse = 0, p.NombreJoueursSuisse = 0;
            // The regulation Swiss series holds 14 to 21 players, 16 excepted, so the ranges of
            // successive k adjoin: 33 fits k = 3 (30 to 37) and gives {3, 3, 17}, since k = 4
            // starts at 38.
            if (k <= 11 && n > 8 * k + 5 && n < 8 * k + 14 && n != 8 * k + 8) p = {k, k, n - 8 * (k - 1)};
            // There is no thirteenth series: 102 and 103 put 14 and 15 players in the twelfth,
            // while 97 to 101 keep the plan of k = 11.
            if (k == 12 && n > 101 && n < 104) p = {12, 12, n - 88};
        }
    }
    if (p.SerieSuisse == 0) p.NombreJoueursSuisse = 0;
    return p;
}

TEST(PlanDesSeries, SeriesDeHuitCommeLesTestsSuccessifs) {
    for (bool reglementaire : {false, true})
        for (int n = 2; n <= 103; ++n)
            EXPECT_EQ(PlanDesSeries(n, 8, reglementaire), PlanDeHuitParTests(n, reglementaire))
                << "N = " << n << (reglementaire ? " regulation" : " plain");
}

// Single Swiss series and Swiss series sizes by size, from 2 to 13S - 1.
TEST(PlanDesSeries, TableauParTaille) {
    struct Taille {
        int s;
        std::set<int> uniqueSimple, uniqueReglement;
        int suisseMin, suisseMax, reglementMin, reglementMax;
    };
    auto intervalle = [](std::initializer_list<std::pair<int, int>> morceaux) {
        std::set<int> v;
        for (auto [a, b] : morceaux)
            for (int i = a; i <= b; ++i) v.insert(i);
        return v;
    };
    // The sets hold the n played as one Swiss series. With several series, the plain Swiss size
    // runs from S + 1 to 2S - 1 and the regulation one from 2S + 1 to 3S - 3, which is 17 to 21
    // for S = 8.
    const Taille tailles[] = {
        {4, intervalle({{2, 3}, {5, 7}}), intervalle({{2, 3}, {5, 7}, {9, 9}}), 5, 7, 9, 9},
        {6, intervalle({{2, 5}, {7, 11}}), intervalle({{2, 5}, {7, 11}, {13, 15}}), 7, 11, 13, 15},
        {8, intervalle({{2, 7}, {9, 15}}), intervalle({{2, 7}, {9, 15}, {17, 21}}), 9, 15, 17, 21},
        {10, intervalle({{2, 9}, {11, 19}}), intervalle({{2, 9}, {11, 19}, {21, 27}}), 11, 19, 21, 27},
        {12, intervalle({{2, 11}, {13, 23}}), intervalle({{2, 11}, {13, 23}, {25, 33}}), 13, 23, 25, 33},
    };
    for (const Taille& t : tailles)
        for (bool reglementaire : {false, true})
            for (int n = 2; n <= 13 * t.s - 1; ++n) {
                SCOPED_TRACE(testing::Message() << "S = " << t.s << ", N = " << n << (reglementaire ? " regulation" : " plain"));
                const PlanSeries p = PlanDesSeries(n, t.s, reglementaire);
                const bool unique = p.NombreSeries == 1 && p.SerieSuisse == 1;
                EXPECT_EQ(unique, (reglementaire ? t.uniqueReglement : t.uniqueSimple).count(n) == 1);
                if (unique) {
                    EXPECT_EQ(p.NombreJoueursSuisse, n);
                }
                ASSERT_GE(p.NombreSeries, 1);
                EXPECT_LE(p.NombreSeries, 12);
                // An even division is checked whole here; the checks after it presume a remainder.
                if (n % t.s == 0) {
                    EXPECT_EQ(p, (PlanSeries{n / t.s, 0, 0}));
                    continue;
                }
                // The Swiss series is the last, and with the full series it holds every player.
                ASSERT_EQ(p.SerieSuisse, p.NombreSeries);
                EXPECT_EQ(t.s * (p.NombreSeries - 1) + p.NombreJoueursSuisse, n);
                if (!unique) {
                    // Even under regulation, a remainder of S - 2 or S - 1 keeps the plain size:
                    // in eights, 29 players give a Swiss series of 21, but 30 give one of 14.
                    const bool regle = reglementaire && n % t.s < t.s - 2;
                    EXPECT_GE(p.NombreJoueursSuisse, regle ? t.reglementMin : t.suisseMin);
                    EXPECT_LE(p.NombreJoueursSuisse, regle ? t.reglementMax : t.suisseMax);
                }
            }
}

TEST(PlanDesSeries, LignesTravaillees) {
    struct Cas {
        int s, n;
        PlanSeries simple, reglement;
    };
    const Cas cas[] = {
        {4, 8, {2, 0, 0}, {2, 0, 0}},        {4, 9, {2, 2, 5}, {1, 1, 9}},      {4, 21, {5, 5, 5}, {4, 4, 9}},
        {4, 49, {12, 12, 5}, {11, 11, 9}},   {4, 51, {12, 12, 7}, {12, 12, 7}}, {6, 13, {2, 2, 7}, {1, 1, 13}},
        {6, 16, {2, 2, 10}, {2, 2, 10}},     {6, 19, {3, 3, 7}, {2, 2, 13}},    {10, 21, {2, 2, 11}, {1, 1, 21}},
        {10, 47, {4, 4, 17}, {3, 3, 27}},    {10, 128, {12, 12, 18}, {12, 12, 18}}, {12, 37, {3, 3, 13}, {2, 2, 25}},
        {12, 145, {12, 12, 13}, {11, 11, 25}}, {12, 155, {12, 12, 23}, {12, 12, 23}},
        // Series of eight.
        {8, 33, {4, 4, 9}, {3, 3, 17}},      {8, 103, {12, 12, 15}, {12, 12, 15}}, {8, 16, {2, 0, 0}, {2, 0, 0}},
        {8, 22, {2, 2, 14}, {2, 2, 14}},     {8, 29, {3, 3, 13}, {2, 2, 21}},   {8, 30, {3, 3, 14}, {3, 3, 14}},
        {8, 96, {12, 0, 0}, {12, 0, 0}},     {8, 102, {12, 12, 14}, {12, 12, 14}}, {8, 27, {3, 3, 11}, {2, 2, 19}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(PlanDesSeries(c.n, c.s, false), c.simple) << "S = " << c.s << ", N = " << c.n;
        EXPECT_EQ(PlanDesSeries(c.n, c.s, true), c.reglement) << "S = " << c.s << ", N = " << c.n;
    }
}

TEST(PlanDesSeries, LePlanDansLeModuleGardeLeNombreSansSerieSuisse) {
    ModulePartage m;
    m.TailleSerie = 8;
    m.NombreJoueurs = 24;
    m.NombreJoueursSuisse = 24;
    m.SerieSuisse = 5;
    EtablirPlan(m);
    EXPECT_EQ(m.NombreSeries, 3);
    EXPECT_EQ(m.SerieSuisse, 0);
    // The count stays at 24, not the 0 a plan without Swiss series carries. It changes below, when
    // 27 players leave a Swiss series of 27 - 16 = 11.
    EXPECT_EQ(m.NombreJoueursSuisse, 24);
    m.NombreJoueurs = 27;
    EtablirPlan(m);
    EXPECT_EQ(m.SerieSuisse, 3);
    EXPECT_EQ(m.NombreJoueursSuisse, 11);
}

// The question is put only where its answers lead to different plans.
TEST(PlanDesSeries, QuestionDeLaTailleSuisseSeulementQuandElleChangeLePlan) {
    for (int s : {4, 6, 8, 10, 12})
        for (int n = 2; n <= 13 * s - 1; ++n) {
            const bool differe = !(PlanDesSeries(n, s, true) == PlanDesSeries(n, s, false));
            EXPECT_EQ(QuestionTailleSuisseUtile(n, s), differe) << "S = " << s << ", N = " << n;
            const int r = n % s;
            // The two answers agree when nothing remains, when the remainder reaches S - 2, and
            // below two full series. For S = 4 they therefore differ on a remainder of 1 alone.
            EXPECT_EQ(differe, r != 0 && r < s - 2 && n >= 2 * s) << "S = " << s << ", N = " << n;
        }
    EXPECT_FALSE(QuestionTailleSuisseUtile(13, 30));
    EXPECT_TRUE(QuestionTailleSuisseUtile(17, 8));
    EXPECT_FALSE(QuestionTailleSuisseUtile(12, 8));  // both answers: one Swiss series of 12
}

TEST(PlanDesSeries, LaGrilleADeLaPlacePourChaqueJoueur) {
    for (int s : {4, 6, 8, 10, 12})
        for (bool reglementaire : {false, true})
            for (int n = 2; n <= 13 * s - 1; ++n) {
                const PlanSeries p = PlanDesSeries(n, s, reglementaire);
                const int lignes = LignesGrilleComposition(n, s);
                // The row count is not told which Swiss size was chosen, so it must fit the plan
                // with more series: 17 in eights can make {2, 2, 9}, hence 1 + 2 + 17 = 20 rows.
                EXPECT_GE(lignes, 1 + p.NombreSeries + n) << "S = " << s << ", N = " << n;
                // Beyond the case of fewer players than one series, the rows are N + N div S + 1.
                if (n >= s) {
                    EXPECT_EQ(lignes, n + n / s + 1);
                }
            }
    EXPECT_EQ(LignesGrilleComposition(17, 8), 20);
    EXPECT_EQ(LignesGrilleComposition(5, 8), 7);
    EXPECT_EQ(LignesGrilleComposition(13, 30), 16);
}

}  // namespace
