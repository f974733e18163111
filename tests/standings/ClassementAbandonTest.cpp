// A withdrawn Swiss player in the standings: his mark after the name and his
// points, ranked among the others, in the window, the print and the export.
#include "common/Texte.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesClassements.h"
#include "sheets/ModelesParDefaut.h"
#include "sheets/RessourcesParDefaut.h"
#include "standings/Classement.h"

namespace {

class ClassementAbandon : public ClassementTest {
protected:
    // Six players, three rounds. Player 3 wins round 1 and withdraws from
    // round 2 on: rounds 2 and 3 are forfeit losses. In round 3 the five
    // left are odd in number: player 6 is exempt.
    void Preparer() {
        SuisseSeule(6);
        m.TournoiSuisse = true;
        m.RondesPrevues = 3;
        Partie(1, 4, "2", "0");
        Partie(3, 6, "2", "0");
        Partie(2, 5, "1", "1");
        Partie(1, 2, "2", "0");
        Partie(4, 5, "0", "2");
        Partie(1, 5, "1", "1");
        Partie(2, 4, "2", "0");
        using G = GenreAbsence;
        m.Absences = {{G::Abandon, 1, 3, 2}, {G::Forfait, 1, 3, 2}, {G::Forfait, 1, 3, 3}, {G::Exempt, 1, 6, 2},
                      {G::Exempt, 1, 6, 3}};
    }
    int Ligne(const MSFlexGrid& g, int p) const {
        for (int r = 1; r < g.Rows(); ++r)
            if (static_cast<int>(ValeurNumerique(g.TextMatrix(r, 1))) == p) return r;
        return 0;
    }
};

}  // namespace

TEST_F(ClassementAbandon, MarqueEtPointsDansLaFenetreLImpressionEtLExport) {
    InstallerRessourcesParDefaut();
    InstallerModelesParDefaut();
    std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
    Preparer();
    Form11& f = Ouvrir();
    const MSFlexGrid& g = f.MSFlexGrid1;
    // Totals: 1: 5, 5: 4, 2: 3, 6: 4 (two exempt wins), 3: 2, 4: 0.
    EXPECT_EQ(m.TotalPoints[3], 2);
    EXPECT_EQ(m.TotalPoints[6], 4);
    EXPECT_EQ(m.RondesJouees, 3);  // the forfeits and exempt rounds count as rounds
    const int l3 = Ligne(g, 3), l6 = Ligne(g, 6);
    ASSERT_GT(l3, 0);
    EXPECT_EQ(g.TextMatrix(l3, 2), "  Joueur 3 (abandon)");
    EXPECT_EQ(g.TextMatrix(l6, 2), "  Joueur 6");
    EXPECT_EQ(m.RangJoueur[3], 5);  // ranked by his points, above player 4
    EXPECT_EQ(m.RangJoueur[4], 6);

    Cliquer(f.Command8);
    ASSERT_EQ(services.imprimante->documents.size(), 1u);
    std::string imprime;
    for (const auto& page : services.imprimante->documents.back().pages)
        for (const ArticlePage& a : page.articles)
            imprime += a.texte + "|";
    // Too wide for its column with the mark: the short mark, the name whole.
    EXPECT_NE(imprime.find("|  3|  Joueur 3 (ab.)|"), std::string::npos) << imprime;
    EXPECT_EQ(imprime.find("|  5|  Joueur 5 (abandon)|"), std::string::npos);

    Cliquer(f.Command7);
    auto c = ClasseurXlsx::Ouvrir(CheminClasseurClassements("Open"));
    ASSERT_TRUE(c);
    bool exporte = false;
    for (int feuille = 1; feuille <= c->NombreFeuilles(); ++feuille)
        for (int r = 1; r <= 40; ++r)
            for (int col = 1; col <= 20; ++col) exporte = exporte || c->LireCellule(feuille, r, col).find("Joueur 3 (abandon)") != std::string::npos;
    EXPECT_TRUE(exporte);
}

// In 3-point mode the forfeits count as the Swiss forfeit loss, 0.01 each, and
// an exempt round as a win.
TEST_F(ClassementAbandon, TroisPoints) {
    Preparer();
    m.VictoireATroisPoints = true;
    Ouvrir();
    EXPECT_DOUBLE_EQ(m.TotalPoints[3], 3.02);
    EXPECT_DOUBLE_EQ(m.TotalPoints[6], 6 + 1);  // two exempt wins and a loss
}
