#include "tournament/Appariement.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "support/TournoiAleatoire.h"
#include "tournament/AppariementSuisse.h"

namespace {

Rencontres DepuisRondes(int n, const std::vector<std::vector<std::pair<int, int>>>& rondes) {
    auto d = RencontresVides(n);
    for (const auto& ronde : rondes)
        for (auto [a, b] : ronde) d[a][b] = d[b][a] = true;
    return d;
}

// Every player once, nobody with himself, no game played before.
void VerifierAppariement(const std::vector<Paire>& paires, int n, const Rencontres& d) {
    ASSERT_EQ(paires.size(), static_cast<std::size_t>(n / 2));
    std::set<int> vus;
    for (auto [a, b] : paires) {
        EXPECT_NE(a, b);
        EXPECT_FALSE(d[a][b] || d[b][a]) << a << "-" << b << " have met";
        EXPECT_TRUE(vus.insert(a).second) << a;
        EXPECT_TRUE(vus.insert(b).second) << b;
        EXPECT_GE(a, 1);
        EXPECT_LE(b, n);
    }
}

// Whether a perfect matching of players 1..n over unmet pairs exists, by trying
// every one.
bool ExisteParEssais(std::vector<bool>& libre, int n, const Rencontres& d) {
    int p = 1;
    while (p <= n && !libre[p]) ++p;
    if (p > n) return true;
    libre[p] = false;
    for (int q = p + 1; q <= n; ++q) {
        if (!libre[q] || d[p][q]) continue;
        libre[q] = false;
        const bool ok = ExisteParEssais(libre, n, d);
        libre[q] = true;
        if (ok) {
            libre[p] = true;
            return true;
        }
    }
    libre[p] = true;
    return false;
}

std::vector<int> Identite(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(Appariement, QuatreJoueursApresLaPremiereRonde) {
    // 1 beat 3 and 4 beat 2: standings 1, 4, 2, 3; every remoteness is 1.5.
    const auto d = DepuisRondes(4, {{{1, 3}, {4, 2}}});
    auto res = ApparierJoueurs({1, 4, 2, 3}, d, 2);
    ASSERT_TRUE(res.paires);
    ASSERT_EQ(res.paires->size(), 2u);
    EXPECT_EQ((*res.paires)[0].choisi, 1);
    EXPECT_EQ((*res.paires)[0].adversaire, 4);
    EXPECT_EQ((*res.paires)[1].choisi, 2);
    EXPECT_EQ((*res.paires)[1].adversaire, 3);
    EXPECT_EQ(res.passes, 1);
    EXPECT_FALSE(res.rechercheExacte);
}

TEST(Appariement, LesExtremitesDuClassementSontChoisiesLesPremieres) {
    // Nobody has met: the ends of the ranking have the largest sums of
    // distances; the better ranked goes first and takes his neighbour.
    auto res = ApparierJoueurs(Identite(6), RencontresVides(6), 5);
    ASSERT_TRUE(res.paires);
    const std::vector<std::pair<int, int>> attendu{{1, 2}, {6, 5}, {3, 4}};
    for (std::size_t k = 0; k < attendu.size(); ++k) {
        EXPECT_EQ((*res.paires)[k].choisi, attendu[k].first);
        EXPECT_EQ((*res.paires)[k].adversaire, attendu[k].second);
    }
}

TEST(Appariement, ADistanceEgaleLeMieuxClasseEstPris) {
    // 3 and 4 have met 1: player 2 has the largest remoteness and two
    // candidates at distance 1, 1 above him and 3 below; 1 is taken.
    auto d = DepuisRondes(4, {{{1, 3}}, {{1, 4}}});
    auto res = ApparierJoueurs(Identite(4), d, 2);
    ASSERT_TRUE(res.paires);
    EXPECT_EQ(res.passes, 1);
    EXPECT_EQ((*res.paires)[0].choisi, 2);
    EXPECT_EQ((*res.paires)[0].adversaire, 1);
    EXPECT_EQ((*res.paires)[1].choisi, 4);
    EXPECT_EQ((*res.paires)[1].adversaire, 3);
}

TEST(Appariement, UnJoueurSansAdversaireEstPenaliseEtLaPasseRecommence) {
    // Ranks 1..4; 1 met 2 and 3: he can only play 4. Player 4 is picked first
    // and takes 3, leaving 1 without an opponent; his penalty grows by one a
    // pass until, at the fourth, he is picked before 4.
    auto d = DepuisRondes(4, {{{1, 2}}, {{1, 3}}});
    auto res = ApparierJoueurs(Identite(4), d, 1);
    ASSERT_TRUE(res.paires);
    EXPECT_EQ(res.passes, 4);
    EXPECT_EQ((*res.paires)[0].choisi, 1);
    EXPECT_EQ((*res.paires)[0].adversaire, 4);
    VerifierAppariement(*res.paires, 4, d);
}

TEST(Appariement, AucunAppariementNExistePourLaQuatriemeRondeDeSixJoueurs) {
    const auto d = DepuisRondes(6, {{{1, 4}, {2, 5}, {3, 6}}, {{1, 5}, {2, 6}, {3, 4}}, {{1, 6}, {2, 4}, {3, 5}}});
    auto res = ApparierJoueurs(Identite(6), d, 2);
    EXPECT_FALSE(res.paires);
    EXPECT_FALSE(AppariementParfaitPossible(Identite(6), d));
}

TEST(Appariement, LaRechercheExacteTrouveLAppariementQueLesPassesManquent) {
    const std::vector<int> ordre{4, 7, 2, 5, 3, 6, 8, 1};
    const std::map<int, std::vector<int>> pasRencontres{{4, {5, 6, 1}}, {7, {6, 8, 1}}, {2, {3, 8, 1}}, {5, {4, 3, 8}},
                                                        {3, {2, 5, 6}}, {6, {4, 7, 3}}, {8, {7, 2, 5}}, {1, {4, 7, 2}}};
    auto d = RencontresVides(8);
    for (int p = 1; p <= 8; ++p)
        for (int q = 1; q <= 8; ++q) d[p][q] = p != q;
    for (const auto& [p, liste] : pasRencontres)
        for (int q : liste) d[p][q] = d[q][p] = false;

    // The remoteness search alone does not end here (it cycles).
    auto seule = ApparierJoueurs(ordre, d, 3, 20000);
    EXPECT_EQ(seule.passes, 20000);
    EXPECT_TRUE(seule.rechercheExacte);

    auto res = ApparierJoueurs(ordre, d, 3);
    ASSERT_TRUE(res.paires);
    EXPECT_TRUE(res.rechercheExacte);
    EXPECT_EQ(res.passes, PassesMaxAppariement);
    VerifierAppariement(*res.paires, 8, d);
}

TEST(Appariement, MemesAppariementsAChaqueAppel) {
    std::mt19937 gen(7);
    for (int essai = 0; essai < 20; ++essai) {
        auto t = JouerTournoi(20, 8, gen);
        auto a = ApparierJoueurs(t.Ordre(), t.dejaJoue, t.RondesRestantes());
        auto b = ApparierJoueurs(t.Ordre(), t.dejaJoue, t.RondesRestantes());
        ASSERT_EQ(a.paires.has_value(), b.paires.has_value());
        if (!a.paires) continue;
        for (std::size_t k = 0; k < a.paires->size(); ++k) {
            EXPECT_EQ((*a.paires)[k].choisi, (*b.paires)[k].choisi);
            EXPECT_EQ((*a.paires)[k].adversaire, (*b.paires)[k].adversaire);
        }
    }
}

TEST(Appariement, EntreesSansAppariement) {
    EXPECT_FALSE(ApparierJoueurs({}, RencontresVides(0), 1).paires);
    EXPECT_FALSE(ApparierJoueurs({1, 2, 3}, RencontresVides(3), 1).paires);
    EXPECT_FALSE(ApparierJoueurs({1, 1}, RencontresVides(2), 1).paires);  // not a ranking
    auto d = DepuisRondes(2, {{{1, 2}}});
    EXPECT_FALSE(ApparierJoueurs({1, 2}, d, 1).paires);
}

// Random tournaments played to the end of their rounds: every pairing ends,
// repeats no game, and says "no pairing" only when trying every matching
// (small fields) agrees.
TEST(Appariement, ProprieteSurDesTournoisAleatoires) {
    std::mt19937 gen(2026);
    std::uniform_int_distribution<int> taille(2, 25), rondes(1, 20);
    int exactes = 0, sansAppariement = 0;
    for (int essai = 0; essai < 150; ++essai) {
        const int n = 2 * taille(gen);
        const int r = std::min(rondes(gen), n - 1);
        auto t = JouerTournoi(n, r - 1, gen);
        auto res = ApparierJoueurs(t.Ordre(), t.dejaJoue, std::max(1, t.RondesRestantes()));
        if (res.rechercheExacte) ++exactes;
        if (res.paires) {
            VerifierAppariement(*res.paires, n, t.dejaJoue);
        } else {
            ++sansAppariement;
            EXPECT_FALSE(AppariementParfaitPossible(Identite(n), t.dejaJoue));
        }
        if (n <= 12) {
            std::vector<bool> libre(static_cast<std::size_t>(n) + 1, true);
            EXPECT_EQ(res.paires.has_value(), ExisteParEssais(libre, n, t.dejaJoue)) << "n=" << n;
        }
    }
    // Dense random meetings on small fields, where pairings often do not exist.
    std::bernoulli_distribution rencontre(0.6);
    for (int essai = 0; essai < 400; ++essai) {
        const int n = 2 * std::uniform_int_distribution<int>(2, 6)(gen);
        auto d = RencontresVides(n);
        for (int p = 1; p <= n; ++p)
            for (int q = p + 1; q <= n; ++q) d[p][q] = d[q][p] = rencontre(gen);
        std::vector<int> ordre = Identite(n);
        std::shuffle(ordre.begin(), ordre.end(), gen);
        auto res = ApparierJoueurs(ordre, d, 1);
        std::vector<bool> libre(static_cast<std::size_t>(n) + 1, true);
        const bool existe = ExisteParEssais(libre, n, d);
        EXPECT_EQ(res.paires.has_value(), existe);
        if (res.paires) VerifierAppariement(*res.paires, n, d);
        if (!existe) ++sansAppariement;
    }
    EXPECT_GT(sansAppariement, 0);
    RecordProperty("exactes", exactes);
}

TEST(Couleurs, RegleDesCouleurs) {
    struct Cas {
        int ecartA, ecartB, rangA, rangB;
        bool aBlancs;
    };
    const Cas cas[] = {
        {1, 1, 1, 2, true},    // both had White: the better ranked again
        {1, 1, 2, 1, false},
        {-1, 1, 5, 1, true},   // the lower balance, whatever the ranks
        {1, -1, 1, 5, false},
        {0, 1, 9, 1, true},    // a game without colour counts nothing
        {0, 0, 3, 4, true},
        {2, 0, 1, 2, false},
    };
    for (const auto& c : cas) EXPECT_EQ(ABlancs(c.ecartA, c.ecartB, c.rangA, c.rangB), c.aBlancs) << c.ecartA << " " << c.ecartB;
}

// With players out of the round: random fields, meetings, absences and
// earlier exempt players, the Swiss pairing checked against trying every
// matching. Only players present are paired, none twice and no game again;
// an odd field leaves exactly one exempt, by the rule; and "no pairing" only
// when no choice of exempt player lets the others be paired.
TEST(Appariement, AvecAbsentsProprietesEtRegleDeLExempt) {
    std::mt19937 gen(23);
    std::bernoulli_distribution rencontre(0.45), absent(0.25), exempte(0.3);
    int exempts = 0, sansAppariement = 0;
    for (int essai = 0; essai < 500; ++essai) {
        const int reels = std::uniform_int_distribution<int>(3, 11)(gen);
        const int f = reels % 2, n = reels + f;
        ResultatsSerie r{};
        for (int p = 1; p <= n; ++p)
            for (int q = p + 1; q <= n; ++q)
                if (rencontre(gen)) {
                    const bool gagne = rencontre(gen);
                    r[Ix(p)][Ix(q)] = gagne ? "     2" : "     0";
                    r[Ix(q)][Ix(p)] = gagne ? "     0" : "     2";
                }
        EntreesAppariement e;
        e.classement.resultats = &r;
        e.classement.serie = {1, n, true, false};
        e.classement.fictif = f ? n : 0;
        e.rondesJouees = 3;
        e.horsRonde.assign(Ix(n) + 1, false);
        e.dejaExempt.assign(Ix(n) + 1, false);
        e.horsRonde[Ix(std::uniform_int_distribution<int>(1, reels)(gen))] = true;  // someone is always out
        for (int p = 1; p <= reels; ++p) {
            if (absent(gen)) e.horsRonde[Ix(p)] = true;
            e.dejaExempt[Ix(p)] = exempte(gen);
        }
        TablesClassement t;
        const AppariementSuisse a = ApparierSuisse(e, t);

        std::vector<int> presents;  // by rank, best first
        for (int k = 1; k <= n; ++k) {
            const int p = t.OrdreClassement[Ix(k)];
            if (p != e.classement.fictif && !e.horsRonde[Ix(p)]) presents.push_back(p);
        }
        const auto appariables = [&](int sauf) {
            std::vector<bool> libre(Ix(n) + 1, false);
            for (int p : presents) libre[Ix(p)] = p != sauf;
            Rencontres d = RencontresVides(n);
            for (int p = 1; p <= n; ++p)
                for (int q = 1; q <= n; ++q) d[Ix(p)][Ix(q)] = SontAdversaires(r, p, q);
            return ExisteParEssais(libre, n, d);
        };
        // The exempt player the rule names: the lowest ranked never exempt
        // after whom the others can be paired, else the lowest ranked at all.
        int attendu = 0;
        if (presents.size() % 2 != 0)
            for (bool deja : {false, true})
                for (auto it = presents.rbegin(); it != presents.rend() && attendu == 0; ++it)
                    if (e.dejaExempt[Ix(*it)] == deja && appariables(*it)) attendu = *it;
        const bool existe = presents.size() % 2 != 0 ? attendu != 0 : appariables(0);
        ASSERT_EQ(a.paires.has_value(), existe) << "essai " << essai;
        if (!a.paires) {
            ++sansAppariement;
            continue;
        }
        EXPECT_EQ(a.exempt, attendu);
        if (a.exempt) ++exempts;
        std::set<int> vus;
        for (auto [x, y] : *a.paires) {
            EXPECT_FALSE(SontAdversaires(r, x, y)) << x << "-" << y << " have met";
            for (int p : {x, y}) {
                EXPECT_TRUE(vus.insert(p).second) << p << " paired twice";
                EXPECT_FALSE(e.horsRonde[Ix(p)]) << p << " is out of the round";
                EXPECT_NE(p, e.classement.fictif);
            }
        }
        EXPECT_EQ(vus.size() + (a.exempt ? 1 : 0), presents.size());
        EXPECT_EQ(vus.count(a.exempt), 0u);
    }
    EXPECT_GT(exempts, 50);
    EXPECT_GT(sansAppariement, 0);
}

// With nobody out of the round the pairing is the ordinary one, the
// fictitious player included; but a player exempt in an earlier round does
// not get the fictitious player as well while another can.
TEST(Appariement, ExemptDejaPasContreLeJoueurFictif) {
    ResultatsSerie r{};
    EntreesAppariement e;
    e.classement.resultats = &r;
    e.classement.serie = {1, 6, true, false};
    e.classement.fictif = 6;
    e.rondesJouees = 1;
    TablesClassement t;
    const auto contreFictif = [](const AppariementSuisse& a) {
        for (auto [x, y] : *a.paires)
            if (x == 6 || y == 6) return x == 6 ? y : x;
        return 0;
    };
    const AppariementSuisse avant = ApparierSuisse(e, t);
    ASSERT_TRUE(avant.paires);
    const int p = contreFictif(avant);
    ASSERT_NE(p, 0);
    e.dejaExempt.assign(7, false);
    e.dejaExempt[Ix(p)] = true;
    const AppariementSuisse apres = ApparierSuisse(e, t);
    ASSERT_TRUE(apres.paires);
    EXPECT_NE(contreFictif(apres), p);
    EXPECT_EQ(apres.exempt, 0);
}

// Five players and the fictitious one, before round 4 with nobody out:
// round 1 1-3, 2-4 (a double forfeit: they have not met), 5-6; round 2 1-5,
// 3 exempt, 2 and 4 absent; round 3 1-6, 2-4, 3-5. Only the exempt player 3
// can take the fictitious player: he does.
TEST(Appariement, ExemptDejaContreLeJoueurFictifQuandNulAutreNePeut) {
    ResultatsSerie r{};
    const auto jouer = [&r](int a, int b, const char* ra, const char* rb) {
        r[Ix(a)][Ix(b)] = ra;
        r[Ix(b)][Ix(a)] = rb;
    };
    jouer(1, 3, "     2", "     0");
    jouer(2, 4, "     0F", "     0F");
    jouer(5, 6, "     2", "     0");
    jouer(1, 5, "     1", "     1");
    jouer(1, 6, "     2", "     0");
    jouer(2, 4, "     2", "     0");
    jouer(3, 5, "     0", "     2");
    EntreesAppariement e;
    e.classement.resultats = &r;
    e.classement.serie = {1, 6, true, false};
    e.classement.fictif = 6;
    e.rondesJouees = 3;
    e.dejaExempt.assign(7, false);
    e.dejaExempt[3] = true;
    e.pointsSansPartie[3] = 2;
    TablesClassement t;
    const AppariementSuisse a = ApparierSuisse(e, t);
    ASSERT_TRUE(a.paires) << "{3-6, 1-2, 4-5} and {3-6, 1-4, 2-5} exist";
    std::set<std::pair<int, int>> paires;
    for (auto [x, y] : *a.paires) paires.insert(std::minmax(x, y));
    EXPECT_TRUE(paires.count({3, 6}));
    const std::set<std::pair<int, int>> une{{3, 6}, {1, 2}, {4, 5}}, autre{{3, 6}, {1, 4}, {2, 5}};
    EXPECT_TRUE(paires == une || paires == autre);
}
