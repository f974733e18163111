// A player leaves an all-play-all series: which games are filled by forfeit,
// both cells of each, every typed result kept; and through the window, the
// question, the save, and the case of nothing left to fill.
#include "rounds/AbandonSerie.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "common/Texte.h"
#include "rounds/EnvironnementRondes.h"
#include "tournament/Absences.h"
#include "tournament/Berger.h"

namespace {
// Checks the forfeits written when a player leaves an all-play-all series. The parameterised test
// builds a grid from TableBerger, lists the unplayed games with PartiesSansResultat, hands that
// list to RemplirParForfait and compares the grid with a snapshot and with a rule worked out
// separately. In a board's row, column 2 is White's result and column 3 Black's, so the helpers
// first find the row and the colour of a pairing. The last test goes through the window and reads
// the files back.
constexpr int N = 8;

// Tries both colour orders, since the table lists a pairing with one of them only. Gives 0, the
// row of the column headings, when the two never meet, for instance when a equals b.
int LigneDeLaPartie(int a, int b) {
    for (const PartieBerger& p : TableBerger(N))
        if ((p.blancs == a && p.noirs == b) || (p.blancs == b && p.noirs == a)) return LigneBerger(N, p.ronde, p.planche);
    return 0;
}
bool EstBlancs(int joueur, int adversaire) {
    for (const PartieBerger& p : TableBerger(N))
        if (p.blancs == joueur && p.noirs == adversaire) return true;
    return false;
}

struct Saisi {
    int adversaire;
    std::string joueur, autre;  // the leaver's cell, the opponent's, before
};
// One withdrawal: the results already typed, the fictitious players, and in remplies the number of
// games that should be filled. nom becomes part of the test's name, so it may hold letters and
// digits only.
struct CasAbandon {
    const char* nom;
    int serie;  // 1 or 2 of a tournament of two series: the second reads its own names
    int joueur;
    std::vector<Saisi> saisis;
    std::vector<int> fictifs;  // players named as the fictitious player
    int remplies;
};

// The members are built in the order declared, and each of app, fenetre and g takes the one before
// it; moving one up would hand over an object not yet built.
class Abandon : public ::testing::TestWithParam<CasAbandon> {
protected:
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 3, "Form3"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
    std::unique_ptr<ModulePartage> m = std::make_unique<ModulePartage>();
};

TEST_P(Abandon, RemplitSesPartiesNonJouees) {
    const CasAbandon& c = GetParam();
    // Three items a player, so series 2 starts 24 items further on: its player 5 has his name at
    // 24 + 13 = 37.
    const int decalage = (c.serie - 1) * 3 * N;
    const auto fictif = [&](int p) { return std::find(c.fictifs.begin(), c.fictifs.end(), p) != c.fictifs.end(); };
    for (int p = 1; p <= N; ++p) {
        // The name "XXX" is what makes a player the fictitious one.
        m->TableJoueurs[static_cast<std::size_t>(decalage + 3 * p - 2)] = Valeur::DeTexte(fictif(p) ? "XXX" : "Joueur " + std::to_string(p));
    }
    g.SetCols(5);
    g.SetRows(LignesGrilleBerger(N));
    // Other players' games hold results the withdrawal must not touch.
    for (const PartieBerger& p : TableBerger(N))
        if (p.blancs != c.joueur && p.noirs != c.joueur) {
            g.SetTextMatrix(LigneBerger(N, p.ronde, p.planche), 2, "   1");
            g.SetTextMatrix(LigneBerger(N, p.ronde, p.planche), 3, "   1");
        }
    std::map<int, Saisi> saisis;
    for (const Saisi& s : c.saisis) {
        const int ligne = LigneDeLaPartie(c.joueur, s.adversaire);
        const bool blancs = EstBlancs(c.joueur, s.adversaire);
        g.SetTextMatrix(ligne, blancs ? 2 : 3, s.joueur);
        g.SetTextMatrix(ligne, blancs ? 3 : 2, s.autre);
        saisis[s.adversaire] = s;
    }
    // Taken after the typed results and before the withdrawal, so it shows exactly what must
    // survive.
    std::vector<std::vector<std::string>> avant(static_cast<std::size_t>(g.Rows()), std::vector<std::string>(5));
    for (int r = 0; r < g.Rows(); ++r)
        for (int col = 0; col < 5; ++col) avant[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] = g.TextMatrix(r, col);

    const std::vector<CelluleAbandon> parties = PartiesSansResultat(g, *m, N, decalage, c.joueur);
    ASSERT_EQ(static_cast<int>(parties.size()), c.remplies);
    RemplirParForfait(g, parties);

    std::vector<bool> attendue(static_cast<std::size_t>(g.Rows()), false);
    for (int a = 1; a <= N; ++a) {
        if (a == c.joueur) continue;
        const int ligne = LigneDeLaPartie(c.joueur, a);
        // The two result columns add up to 5, so 5 minus one of them gives the other.
        const int sienne = EstBlancs(c.joueur, a) ? 2 : 3, autre = 5 - sienne;
        // A game is filled only when neither player is fictitious and both cells are empty once
        // their blanks are removed; one typed side is enough to keep it. The count comes first so
        // that saisis[a] is not read, and so created, for an opponent with nothing typed.
        const bool remplie = !fictif(c.joueur) && !fictif(a) && (!saisis.count(a) || (SansBlancs(saisis[a].joueur).empty() &&
                                                                                 SansBlancs(saisis[a].autre).empty()));
        attendue[static_cast<std::size_t>(ligne)] = remplie;
        if (remplie) {
            EXPECT_EQ(g.TextMatrix(ligne, sienne), "   0F") << a;
            EXPECT_EQ(g.TextMatrix(ligne, autre), "   2F") << a;
        }
    }
    for (int r = 0; r < g.Rows(); ++r)
        for (int col = 0; col < 5; ++col) {
            if (attendue[static_cast<std::size_t>(r)]) continue;
            EXPECT_EQ(g.TextMatrix(r, col), avant[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]) << r << "," << col;
        }
}

// With eight players each has seven games, from which the typed ones and the one against a
// fictitious player are taken: two typed leave 5, one fictitious opponent leaves 6. Cells of
// blanks alone still count as unplayed, hence 7.
INSTANTIATE_TEST_SUITE_P(
    Cas, Abandon,
    ::testing::Values(
        CasAbandon{"RienDeSaisi", 1, 3, {}, {}, 7},
        CasAbandon{"ResultatsSaisisGardes", 1, 8, {{1, "   2", "   0"}, {5, "   0F", "   2F"}}, {}, 5},
        CasAbandon{"UnSeulCoteSaisiGarde", 1, 4, {{2, "", "   1"}, {6, "   2", ""}}, {}, 5},
        CasAbandon{"BlancsSeulsCommeVide", 1, 4, {{2, "   ", "  "}}, {}, 7},
        CasAbandon{"ToutSaisi", 1, 2,
                   {{1, "   1", "   1"}, {3, "   1", "   1"}, {4, "   1", "   1"}, {5, "   1", "   1"},
                    {6, "   1", "   1"}, {7, "   1", "   1"}, {8, "   1", "   1"}},
                   {},
                   0},
        CasAbandon{"PasContreLeFictif", 1, 1, {}, {8}, 6},
        CasAbandon{"LeFictifNAbandonnePas", 1, 8, {}, {8}, 0},
        CasAbandon{"DeuxiemeSerie", 2, 5, {{7, "   1", "   1"}}, {}, 6}),
    [](const ::testing::TestParamInfo<CasAbandon>& i) { return std::string(i.param.nom); });

// A grid laid out for another table fills nothing: no forfeit lands on other players.
TEST(AbandonGrille, AutreFormeRienARemplir) {
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 3, "Form3"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
    auto m = std::make_unique<ModulePartage>();
    for (int p = 1; p <= 10; ++p) m->TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte("J");
    g.SetCols(5);
    g.SetRows(LignesGrilleBerger(10));
    EXPECT_TRUE(PartiesSansResultat(g, *m, 8, 0, 1).empty());
    EXPECT_EQ(JoueurDeLaCellule(8, 1, 2), 0);  // a result cell names nobody
    EXPECT_EQ(JoueurDeLaCellule(8, 1, 0), 0);
    // Column 1 names White on a board's row, but on a round's heading row it names nobody.
    EXPECT_EQ(JoueurDeLaCellule(8, LigneRonde(8, 1), 1), 0);
}

// Through the window: the button, a click on the name, the question with its
// count, the forfeits saved at once; No and nothing-left change nothing.
TEST_F(EnvironnementRondes, AbandonDansLaFenetre) {
    // Series 2 is the one shown, so names, results and the recorded withdrawal must all carry its
    // number and not that of series 1.
    Tournoi(8, 2, 2);
    Form3& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    ASSERT_TRUE(f.Command21.Visible);
    const auto partie = PartieDeBerger(8, 1, 2);
    ASSERT_TRUE(partie);
    const int leaver = partie->blancs, ligne = LigneBerger(8, 1, 2);
    Cliquer(f, ligne, 2);
    Taper(f, "1");  // his round-1 game, a draw typed
    const std::string nom = "Joueur 2-" + std::to_string(leaver);
    EXPECT_FALSE(std::filesystem::exists(Donnees() / "Absences"));  // nobody withdrawn: no file

    // No: the grid is as it was.
    svc.Repondre(Msg::No);
    // The button only arms the choice and changes its caption; the next click on a name picks the
    // player and brings the question.
    f.Command21.UtilisateurClique();
    EXPECT_EQ(f.Command21.Caption, "Cliquez sur son nom");
    Cliquer(f, ligne, 1);
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_EQ(svc.boites[0].style, Msg::YesNo | Msg::Exclamation);
    EXPECT_NE(svc.boites[0].texte.find(nom + " abandonne"), std::string::npos);
    // Seven games less the draw just typed.
    EXPECT_NE(svc.boites[0].texte.find("Ses 6 parties non jouées"), std::string::npos);
    EXPECT_EQ(f.Command21.Caption, "Abandon d'un joueur");
    int remplies = 0;
    for (int r = 1; r < g.Rows(); ++r) remplies += g.TextMatrix(r, 2) == "   0F" || g.TextMatrix(r, 3) == "   0F";
    EXPECT_EQ(remplies, 0);

    // Yes: filled and on disk at once, the draw kept.
    svc.Repondre(Msg::Yes);
    f.Command21.UtilisateurClique();
    Cliquer(f, ligne, 1);
    ASSERT_EQ(svc.boites.size(), 2u);
    // A fresh module holds nothing but the tournament's name, needed to find the files, so the
    // results checked below can only come from the disk.
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    const auto& r = relu->TableResultats[2];
    EXPECT_EQ(r[leaver][partie->noirs], "   1");
    for (int a = 1; a <= 8; ++a)
        if (a != leaver && a != partie->noirs) {
            EXPECT_EQ(r[leaver][a], "   0F") << a;
            EXPECT_EQ(r[a][leaver], "   2F") << a;
        }
    EXPECT_NE(LireOctets(Donnees() / "RESULTATS de la Série2.Doc").find("2F"), std::string::npos);
    std::vector<AbsenceJoueur> absences;
    ASSERT_EQ(LireAbsences("Open", absences), IssueLectureAbsences::Lue);
    // The record holds the kind, series 2, the player and round 1.
    EXPECT_EQ(absences, (std::vector<AbsenceJoueur>{{GenreAbsence::Abandon, 2, leaver, 1}}));

    // Again: nothing left to fill, told, nothing written.
    const auto ecrit = std::filesystem::last_write_time(Donnees() / "Résultats");
    svc.Repondre(Msg::OK);
    f.Command21.UtilisateurClique();
    Cliquer(f, ligne, 1);
    ASSERT_EQ(svc.boites.size(), 3u);
    EXPECT_EQ(svc.boites[2].style, Msg::OKOnly | Msg::Exclamation);
    EXPECT_NE(svc.boites[2].texte.find("aucune partie"), std::string::npos);
    // An unchanged write time shows that the results were not saved again, not even with the same
    // content.
    EXPECT_EQ(std::filesystem::last_write_time(Donnees() / "Résultats"), ecrit);
}
}  // namespace
