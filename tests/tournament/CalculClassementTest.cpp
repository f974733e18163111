#include "tournament/CalculClassement.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tournament/TextesClassement.h"

namespace {

// A series of a multi-series tournament (series 2 of series of `taille`).
std::unique_ptr<ModulePartage> SerieToutesRondes(int taille) {
    auto m = std::make_unique<ModulePartage>();
    m->TailleSerie = m->TailleSerieChoisie = taille;
    m->NombreSeries = 3;
    m->SerieCourante = 2;
    return m;
}

// Both cells of a game, stored as the round-table window stores them.
void Partie(ModulePartage& m, int i, int j, const std::string& ri, const std::string& rj) {
    const auto s = static_cast<std::size_t>(m.SerieCourante);
    m.TableResultats[s][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = ri.empty() ? "" : "   " + ri;
    m.TableResultats[s][static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = rj.empty() ? "" : "   " + rj;
}

// The same for the Swiss series: five blanks before the result.
void PartieSuisse(ModulePartage& m, int i, int j, const std::string& ri, const std::string& rj) {
    const auto s = static_cast<std::size_t>(m.SerieSuisse);
    m.TableResultats[s][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = "     " + ri;
    m.TableResultats[s][static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = "     " + rj;
}

std::vector<int> Ordre(const ModulePartage& m, int n) {
    std::vector<int> o;
    for (int k = 1; k <= n; ++k) o.push_back(m.OrdreClassement[static_cast<std::size_t>(k)]);
    return o;
}

// A whole-tournament Swiss series of `cps.size()` players (their CPs),
// without results.
std::unique_ptr<ModulePartage> Suisse(const std::vector<const char*>& cps, int rondes) {
    auto m = std::make_unique<ModulePartage>();
    m->NombreSeries = m->SerieSuisse = m->SerieCourante = 1;
    m->NombreJoueursSuisse = m->NombreJoueurs = m->TailleSerie = static_cast<int>(cps.size());
    m->RondesPrevues = rondes;
    for (std::size_t p = 1; p <= cps.size(); ++p) {
        m->TableJoueurs[3 * p - 2] = Valeur::DeTexte("Joueur " + std::to_string(p));
        m->TableJoueurs[3 * p - 1] = Valeur::DeTexte("Club " + std::to_string(p));
        m->TableJoueurs[3 * p] = Valeur::DeTexte(cps[p - 1]);
    }
    return m;
}

// A whole-tournament Swiss series of six players, three rounds, worked by hand:
//   R1: 1-4 2/0, 2-5 1/1, 3-6 2/0
//   R2: 1-3 1/1, 2-6 2/0, 4-5 forfeit (0F / 2F)
//   R3: 1-2 2/0, 3-5 0/2, 4-6 1/1
// Totals 5 3 3 1 5 1; CPs 1500 1400 1300 unrated 1200 1100.
std::unique_ptr<ModulePartage> SuisseSixJoueurs() {
    auto m = std::make_unique<ModulePartage>();
    m->NombreSeries = m->SerieSuisse = m->SerieCourante = 1;
    m->NombreJoueursSuisse = m->NombreJoueurs = m->TailleSerie = 6;
    m->RondesPrevues = 3;
    const char* cps[] = {"1500", "1400", "1300", "  NC ", "1200", "1100"};
    for (int p = 1; p <= 6; ++p) {
        m->TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte("Joueur " + std::to_string(p));
        m->TableJoueurs[static_cast<std::size_t>(3 * p - 1)] = Valeur::DeTexte("Club " + std::to_string(p));
        m->TableJoueurs[static_cast<std::size_t>(3 * p)] = Valeur::DeTexte(cps[p - 1]);
    }
    PartieSuisse(*m, 1, 4, "2", "0");
    PartieSuisse(*m, 2, 5, "1", "1");
    PartieSuisse(*m, 3, 6, "2", "0");
    PartieSuisse(*m, 1, 3, "1", "1");
    PartieSuisse(*m, 2, 6, "2", "0");
    PartieSuisse(*m, 4, 5, "0F", "2F");
    PartieSuisse(*m, 1, 2, "2", "0");
    PartieSuisse(*m, 3, 5, "0", "2");
    PartieSuisse(*m, 4, 6, "1", "1");
    return m;
}

}  // namespace

TEST(PointsCellule, ChaqueCelluleAuxDeuxValeursDeLaVictoire) {
    struct Cas {
        const char* cellule;
        bool suisse;
        double deux, trois;
    };
    const Cas cas[] = {
        {"", false, 0, 0},          {"   ", false, 0, 0},      {"   2", false, 2, 3},
        {"   1", false, 1, 2},      {"   0", false, 0, 1},     {"   2F", false, 2, 3},
        {"   0F", false, 0, 0},     {"", true, 0, 0},          {"     2", true, 2, 3},
        {"     1", true, 1, 2},     {"     0", true, 0, 1},    {"     2F", true, 2, 3},
        {"     0F", true, 0, 0.01},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string("'") + c.cellule + "' suisse=" + (c.suisse ? "oui" : "non"));
        EXPECT_DOUBLE_EQ(PointsCellule(c.cellule, false, c.suisse), c.deux);
        EXPECT_DOUBLE_EQ(PointsCellule(c.cellule, true, c.suisse), c.trois);
    }
}

// Games of a series of four, the standings worked out by hand: the order, the
// rounds played, and each player's total, wins and Sonneborn-Berger.
struct Jeu {
    int i, j;
    const char *ri, *rj;
};
struct CasToutesRondes {
    const char* quoi;
    std::vector<Jeu> parties;
    bool troisPoints;
    std::vector<int> ordre;
    int rondes;
    std::vector<double> totaux, victoires, sb;
};

// 1 and 3 end on 3 points with one win each; 3 beat 1 (over the board or by forfeit).
std::vector<Jeu> RencontreDirecte(const char* victoire, const char* defaite) {
    return {{1, 2, "2", "0"}, {3, 1, victoire, defaite}, {1, 4, "1", "1"},
            {2, 3, "2", "0"}, {4, 2, "2", "0"},          {3, 4, "1", "1"}};
}

// Everyone on 3 points and one win: the draws are broken by the results
// against the players in the order, from the top.
const std::vector<Jeu> ContreLesAutres = {{1, 2, "1", "1"}, {1, 3, "2", "0"}, {4, 1, "2", "0"},
                                          {3, 2, "2", "0"}, {2, 4, "2", "0"}, {3, 4, "1", "1"}};

const CasToutesRondes CasParties[] = {
    {"sans résultat, tous égaux, classés par numéro", {}, false, {1, 2, 3, 4}, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"nulles partout, classés par numéro",
     {{1, 2, "1", "1"}, {1, 3, "1", "1"}, {1, 4, "1", "1"}, {2, 3, "1", "1"}, {2, 4, "1", "1"}, {3, 4, "1", "1"}},
     false, {1, 2, 3, 4}, 3, {3, 3, 3, 3}, {0, 0, 0, 0}, {9, 9, 9, 9}},
    {"la rencontre directe départage", RencontreDirecte("2", "0"), false, {4, 3, 1, 2}, 3,
     {3, 2, 3, 4}, {1, 1, 1, 1}, {8, 6, 10, 10}},
    {"la rencontre directe départage aussi par forfait", RencontreDirecte("2F", "0F"), false, {4, 3, 1, 2}, 3,
     {3, 2, 3, 4}, {1, 1, 1, 1}, {8, 6, 4, 10}},
    // 1 beat 2, 2 beat 3, 3 beat 1; each drew with 4: four players on 3. 4
    // has no win; 3 beat the first best (1); then 1 before 2, whom he beat.
    {"un cycle de trois suit l'ordre de la sélection",
     {{1, 2, "2", "0"}, {2, 3, "2", "0"}, {3, 1, "2", "0"}, {1, 4, "1", "1"}, {2, 4, "1", "1"}, {3, 4, "1", "1"}},
     false, {3, 1, 2, 4}, 3, {3, 3, 3, 3}, {1, 1, 1, 0}, {9, 9, 9, 9}},
    {"les résultats contre les joueurs dans l'ordre", ContreLesAutres, false, {3, 4, 1, 2}, 3,
     {3, 3, 3, 3}, {1, 1, 1, 1}, {9, 9, 9, 9}},
    // Sonneborn-Berger takes the 3-point totals; a forfeit win adds nothing.
    {"trois points la victoire", {{1, 2, "2", "0"}, {3, 4, "2F", "0F"}, {1, 3, "1", "1"}}, true, {1, 3, 2, 4}, 2,
     {5, 1, 5, 0}, {1, 0, 1, 0}, {2 * 1 + 5, 0, 5, 0}},
    // Only the complete game counts as a round played.
    {"un résultat saisi d'un seul côté", {{1, 2, "2", ""}, {3, 4, "1", "1"}}, false, {1, 3, 4, 2}, 1,
     {2, 0, 1, 1}, {1, 0, 0, 0}, {0, 0, 1, 1}},
};

TEST(CalculerClassement, PartiesEtClassementALaMain) {
    for (const CasToutesRondes& c : CasParties) {
        SCOPED_TRACE(c.quoi);
        auto m = SerieToutesRondes(4);
        for (const Jeu& p : c.parties) Partie(*m, p.i, p.j, p.ri, p.rj);
        m->VictoireATroisPoints = c.troisPoints;
        CalculerClassement(*m);
        EXPECT_EQ(Ordre(*m, 4), c.ordre);
        EXPECT_EQ(m->RondesJouees, c.rondes);
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(m->TotalPoints[p], c.totaux[p - 1]);
            EXPECT_EQ(m->NombreVictoires[p], c.victoires[p - 1]);
            EXPECT_EQ(m->SonnebornBerger[p], c.sb[p - 1]);
        }
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(m->RangJoueur[c.ordre[k - 1]], k);
    }
}

TEST(CalculerClassement, SansResultatLesTextes) {
    auto m = SerieToutesRondes(4);
    CalculerClassement(*m);
    EXPECT_EQ(TexteRondesJouees(*m), "0 / 3");
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(TexteTotal(*m, p), "    0");
        EXPECT_EQ(TexteDepartage(*m, SerieAffichee(*m), p), "   0   (0)");
    }
}

// The provisional order that the final one walks differs from it.
TEST(CalculerClassement, ClassementProvisoire) {
    auto m = SerieToutesRondes(4);
    for (const Jeu& p : ContreLesAutres) Partie(*m, p.i, p.j, p.ri, p.rj);
    ClasserProvisoirement(EntreesSerieAffichee(*m), *m);
    EXPECT_EQ(Ordre(*m, 4), (std::vector<int>{4, 3, 2, 1}));
}

TEST(CalculerClassement, SerieUniqueCompteSesRondesPrevues) {
    auto m = std::make_unique<ModulePartage>();
    m->TailleSerie = m->TailleSerieChoisie = CodeSerieUnique;
    m->NombreSeries = m->SerieCourante = 1;
    m->NombreJoueurs = 10;
    CalculerClassement(*m);
    EXPECT_EQ(NombreClasses(*m), 10);
    EXPECT_EQ(TexteRondesJouees(*m), "0 / 9");
}

// The standings tell the kind of series by the rule of every window: a Swiss
// series of 30 players is no single series, nor is a series beside it.
TEST(CalculerClassement, GenreDeLaSerieAffichee) {
    auto m = std::make_unique<ModulePartage>();
    m->TailleSerieChoisie = 8;
    m->TailleSerie = 30;  // as the Swiss window leaves it
    m->NombreSeries = m->SerieSuisse = m->SerieCourante = 5;
    EXPECT_TRUE(SerieAfficheeSuisse(*m));
    EXPECT_FALSE(SerieAfficheeUnique(*m));
    m->SerieCourante = 2;
    EXPECT_FALSE(SerieAfficheeSuisse(*m));
    EXPECT_FALSE(SerieAfficheeUnique(*m));
    m->TailleSerieChoisie = CodeSerieUnique;
    m->SerieSuisse = 0;
    m->NombreSeries = m->SerieCourante = 1;
    EXPECT_TRUE(SerieAfficheeUnique(*m));
}

TEST(CalculerClassement, SuisseSansResultat) {
    auto m = SuisseSixJoueurs();
    for (auto& ligne : m->TableResultats[1])
        for (auto& c : ligne) c.clear();
    m->NombreJoueursSuisse = 5;  // odd: the fictitious player 6 is ranked too
    CalculerClassement(*m);
    EXPECT_EQ(m->JoueurFictif, 1);
    EXPECT_EQ(NombreClasses(*m), 6);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(m->SolkoffMedian[p], -100);
        EXPECT_EQ(m->SolkoffTronque1[p], -100);
        EXPECT_EQ(m->SolkoffTronque2[p], -200);
        EXPECT_EQ(m->SolkoffTronque3[p], -300);
    }
    EXPECT_EQ(Ordre(*m, 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CalculerClassement, SuisseValeursCalculeesALaMain) {
    auto m = SuisseSixJoueurs();
    CalculerClassement(*m);
    EXPECT_EQ(m->RondesJouees, 3);
    EXPECT_EQ(TexteRondesJouees(*m), "3 / 3");
    const double totaux[] = {5, 3, 3, 1, 5, 1};
    const double solkoff[] = {7, 11, 11, 11, 7, 7};
    const double median[] = {3, 5, 5, 5, 3, 3};
    const double tronque1[] = {6, 10, 10, 10, 6, 6};
    const double tronque2[] = {3, 5, 5, 5, 3, 3};
    const double sb[] = {11, 7, 7, 1, 9, 1};  // the forfeit win of 5 adds nothing
    // 4 is unrated (1000 stands in); the forfeit between 4 and 5 brings no CP.
    const double cp[] = {3700, 3800, 3800, 2600, 2700, 3700};
    for (int p = 1; p <= 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(m->TotalPoints[p], totaux[p - 1]);
        EXPECT_EQ(m->Solkoff[p], solkoff[p - 1]);
        EXPECT_EQ(m->SolkoffMedian[p], median[p - 1]);
        EXPECT_EQ(m->SolkoffTronque1[p], tronque1[p - 1]);
        EXPECT_EQ(m->SolkoffTronque2[p], tronque2[p - 1]);
        EXPECT_EQ(m->SolkoffTronque3[p], 0);
        EXPECT_EQ(m->SonnebornBerger[p], sb[p - 1]);
        EXPECT_EQ(m->CpAdversaires[p], cp[p - 1]);
    }
    // In progress: 1 before 5 by Sonneborn-Berger, 2 and 3 level on all, 4
    // before 6 by Solkoff.
    EXPECT_EQ(Ordre(*m, 6), (std::vector<int>{1, 5, 2, 3, 4, 6}));
    EXPECT_EQ(TexteDepartage(*m, SerieAffichee(*m), 2), " 11  /  7  <>  ");
    m->EcartCouleurs[1] = -1;
    EXPECT_EQ(TexteDepartage(*m, SerieAffichee(*m), 1), "  7  /  11  <>  -1");

    m->DepartageFinalSuisse = true;
    CalculerClassement(*m);
    EXPECT_EQ(Ordre(*m, 6), (std::vector<int>{1, 5, 2, 3, 4, 6}));
    EXPECT_EQ(TexteDepartage(*m, SerieAffichee(*m), 4), "  5 / 10 / 5 / 0 <> ");
}

// In progress, players level on Solkoff and Sonneborn-Berger are split by
// their opponents' CPs. By hand:
//   R1: 3-4 2/0, 5-6 2/0, 1-2 1/1     R2: 1-3 2/0, 2-5 2/0, 4-6 1/1
// Totals 3 3 2 1 2 1. 1 and 2: Solkoff 5, SB 7, CPs 2900 and 2600. 3 and 5:
// Solkoff 4, SB 2, CPs 2500 and 2800. 4 and 6: Solkoff 3, SB 1, CPs 2500 and 2100.
TEST(CalculerClassement, SuisseEnCoursLesCpDesAdversaires) {
    auto m = Suisse({"1500", "1600", "1300", "1000", "1100", "1200"}, 2);
    PartieSuisse(*m, 3, 4, "2", "0");
    PartieSuisse(*m, 5, 6, "2", "0");
    PartieSuisse(*m, 1, 2, "1", "1");
    PartieSuisse(*m, 1, 3, "2", "0");
    PartieSuisse(*m, 2, 5, "2", "0");
    PartieSuisse(*m, 4, 6, "1", "1");
    CalculerClassement(*m);
    EXPECT_EQ(Ordre(*m, 6), (std::vector<int>{1, 2, 5, 3, 4, 6}));
    EXPECT_EQ(m->CpAdversaires[3], 2500);
    EXPECT_EQ(m->CpAdversaires[5], 2800);
}

// At the end, the median comes before the cuts. By hand, eight players:
//   R1: 6-5 1/1, 2-8 1/1, 3-1 2/0, 7-4 0/2   R2: 4-1 2/0, 2-3 1/1, 6-7 1/1, 8-5 2/0
//   R3: 6-8 1/1, 1-7 1/1, 3-4 0/2, 5-2 0/2
// Totals 1 4 3 6 1 3 2 4. 1 and 5 on 1: opponents' totals 2 3 6 (median 3,
// cut 9) and 3 4 4 (median 4, cut 8): 5 first. 2 and 8 level on all; 3
// (median 4) before 6 (median 2).
TEST(CalculerClassement, SuisseFinalLaMedianeAvantLesCoupes) {
    auto m = Suisse({"1500", "1500", "1500", "1500", "1500", "1500", "1500", "1500"}, 3);
    const Jeu parties[] = {{6, 5, "1", "1"}, {2, 8, "1", "1"}, {3, 1, "2", "0"}, {7, 4, "0", "2"},
                           {4, 1, "2", "0"}, {2, 3, "1", "1"}, {6, 7, "1", "1"}, {8, 5, "2", "0"},
                           {6, 8, "1", "1"}, {1, 7, "1", "1"}, {3, 4, "0", "2"}, {5, 2, "0", "2"}};
    for (const Jeu& p : parties) PartieSuisse(*m, p.i, p.j, p.ri, p.rj);
    m->DepartageFinalSuisse = true;
    CalculerClassement(*m);
    EXPECT_EQ(Ordre(*m, 8), (std::vector<int>{4, 2, 8, 3, 6, 7, 5, 1}));
    EXPECT_EQ(m->SolkoffMedian[5], 4);
    EXPECT_EQ(m->SolkoffTronque1[1], 9);
}

TEST(CalculerClassement, SuisseTroisPointsForfaitCompteUnCentieme) {
    auto m = SuisseSixJoueurs();
    m->VictoireATroisPoints = true;
    CalculerClassement(*m);
    EXPECT_DOUBLE_EQ(m->TotalPoints[4], 3.01);
    EXPECT_EQ(TexteTotal(*m, 4), "    3");
    EXPECT_EQ(m->TotalPoints[6], 4);
    // 4 and 6 on 3.01 and 4: and with 6's draw made a loss, 3.01 ranks above 3.
    PartieSuisse(*m, 4, 6, "1", "0");
    CalculerClassement(*m);
    EXPECT_DOUBLE_EQ(m->TotalPoints[4], 3.01);
    EXPECT_EQ(m->TotalPoints[6], 3);
    EXPECT_LT(m->RangJoueur[4], m->RangJoueur[6]);
}

TEST(CalculerClassement, SuisseUnSeulOuDeuxAdversaires) {
    auto m = SuisseSixJoueurs();
    for (auto& ligne : m->TableResultats[1])
        for (auto& c : ligne) c.clear();
    PartieSuisse(*m, 1, 2, "2", "0");  // 1: 2, 2: 0
    PartieSuisse(*m, 3, 4, "1", "1");
    PartieSuisse(*m, 3, 1, "0", "2");  // 1: 4, 3: 1
    CalculerClassement(*m);
    // 2 met 1 alone (total 4): median 4 - 4 - 4.
    EXPECT_EQ(m->SolkoffMedian[2], -4);
    // 4 met 3 alone (total 1); 1 met 2 (0) and 3 (1): cut 3 = cut 2 - 100.
    EXPECT_EQ(m->SolkoffMedian[1], 0);
    EXPECT_EQ(m->SolkoffTronque2[1], 0);
    EXPECT_EQ(m->SolkoffTronque3[1], -100);
}

TEST(CpParDefaut, PlusPetitCpDesJoueursSuisses) {
    struct Cas {
        std::vector<std::string> cps;
        double attendu;
    };
    const Cas cas[] = {{{"1350", "  NC ", "980"}, 980}, {{"1350", "1200", "1000"}, 1000}, {{"  NC ", ""}, 1000}};
    for (const Cas& c : cas) {
        ModulePartage m;
        m.NombreJoueursSuisse = static_cast<int>(c.cps.size());
        for (std::size_t p = 1; p <= c.cps.size(); ++p) m.TableJoueurs[3 * p] = Valeur::DeTexte(c.cps[p - 1]);
        EXPECT_EQ(CalculerCpParDefaut(m), c.attendu);
        EXPECT_EQ(CpParDefautEnVigueur(m), c.attendu);
        m.CpParDefaut = 700;
        EXPECT_EQ(CpParDefautEnVigueur(m), 700);
    }
}

TEST(CpParDefaut, SeulsLesJoueursDeLaSerieSuisseComptent) {
    ModulePartage m;
    m.NombreJoueursSuisse = 2;
    m.DecalageSuisse = 8;
    m.TableJoueurs[3] = Valeur::DeTexte("900");  // a player of series 1
    m.TableJoueurs[3 * 9] = Valeur::DeTexte("1100");
    m.TableJoueurs[3 * 10] = Valeur::DeTexte("950");
    EXPECT_EQ(CalculerCpParDefaut(m), 950);
}

TEST(TextesClassement, CelluleCroisee) {
    struct Cas {
        const char* t;
        bool suisse;
        const char* deux;
        const char* trois;
    };
    const Cas cas[] = {
        {"", false, "", ""},          {"   2", false, "2", "3"},       {"   1", false, "1", "2"},
        {"   0", false, "0", "1"},    {"   2F", false, "2F", "3F"},    {"   0F", false, "0F", "0F"},
        {"     2", true, "2", "3"},   {"     0", true, "0", "1"},      {"     2F", true, "2F", "3F"},
        {"     0F", true, "0F", "0F"}, {"     1", true, "1", "2"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(TexteResultatCroise(c.t, c.suisse, false), c.deux);
        EXPECT_EQ(TexteResultatCroise(c.t, c.suisse, true), c.trois);
    }
}

TEST(TextesClassement, LibellesEtEntetes) {
    EXPECT_EQ(LibelleRang(1), "    1er");
    EXPECT_EQ(LibelleRang(9), "    9ème");
    EXPECT_EQ(LibelleRang(10), "   10ème");
    EXPECT_EQ(EnteteNumero(7), " 7");
    EXPECT_EQ(EnteteNumero(12), "12");
    ModulePartage m;
    m.NombreVictoires[1] = 10;
    m.SonnebornBerger[1] = 42.5;
    EXPECT_EQ(TexteDepartage(m, SerieClassee{1, 12, false, false}, 1), " 10   (42.5)");
}

// The rules read their inputs alone: the same series computed into tables of
// its own gives what the shared module's run gives, and leaves the module as
// it was.
TEST(CalculerClassement, TablesAPartCommeLeModule) {
    for (bool final : {false, true}) {
        auto m = SuisseSixJoueurs();
        m->DepartageFinalSuisse = final;
        const EntreesClassement e = EntreesSerieAffichee(*m);
        TablesClassement t;
        CalculerClassement(e, t);
        EXPECT_EQ(m->OrdreClassement, TablesClassement{}.OrdreClassement);
        CalculerClassement(*m);
        EXPECT_EQ(t.OrdreClassement, m->OrdreClassement);
        EXPECT_EQ(t.TotalPoints, m->TotalPoints);
        EXPECT_EQ(t.SolkoffMedian, m->SolkoffMedian);
        EXPECT_EQ(t.CpAdversaires, m->CpAdversaires);
        EXPECT_EQ(CompterRondesJouees(*e.resultats, 6), 3);
    }
}
