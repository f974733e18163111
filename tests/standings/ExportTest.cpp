/*
 * Drives the transfer button of the standings window and checks the workbook it writes. Each test
 * prepares the shared model, opens the window, clicks Command7, then looks at the notice, the
 * message boxes and the file reopened from disk. The model must be ready before Ouvrir, since the
 * window shows its standings from it.
 */
#include "common/Texte.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesClassements.h"
#include "sheets/ModelesParDefaut.h"
#include "standings/Classement.h"

namespace {

class ExportFenetre : public ClassementTest {
protected:
    ExportFenetre() {
        InstallerModelesParDefaut();
        std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
    }
    std::optional<ClasseurXlsx> Classeur() const { return ClasseurXlsx::Ouvrir(CheminClasseurClassements("Open")); }
};

// " Transférer vers Excel " writes what the window shows.
TEST_F(ExportFenetre, LaSerieMontreeVaDansSaFeuille) {
    Tournoi(3, 4);
    // Set after Tournoi, which goes back to series 1, and before Partie, which writes into the
    // current series.
    m.SerieCourante = 2;
    Partie(1, 2, "2", "0");
    Partie(3, 4, "1", "1");
    Partie(1, 3, "2", "0");
    ASSERT_EQ(CreerClasseurClassements("Open", 4), EtatClasseur::Cree);
    Form11& f = Ouvrir();
    EXPECT_EQ(f.Command7.Caption, " Transférer vers Excel ");
    const int bips = services.bips;
    Cliquer(f.Command7);
    EXPECT_EQ(services.bips, bips + 1);
    EXPECT_TRUE(services.boites.empty());
    EXPECT_EQ(f.Avis(), "Classement transféré dans le classeur « CLASSEMENTS.xlsx », feuille 2 (dossier « Données » du tournoi).");
    EXPECT_FALSE(services.sablier);
    const MSFlexGrid& g = Fenetre11().MSFlexGrid1;
    auto c = Classeur();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->LireCellule(2, 2, 4), "Open");
    for (int r = 1; r <= 4; ++r) {
        // Column 1 gives the player's number within the series, not his rank; the model's tables
        // of ranks and tie-breaks are indexed by it.
        const int p = static_cast<int>(ValeurNumerique(g.TextMatrix(r, 1)));
        EXPECT_EQ(c->LireCellule(2, r + 7, 4), Gauche(g.TextMatrix(r, 2), 26) + m.CpClubParRang[static_cast<std::size_t>(m.RangJoueur[p])]);
        // Grid row r goes to sheet row r + 7 and columns 4 to 8 move two to the right, so cell (1,
        // 4) lands in (8, 6).
        for (int col = 4; col <= 8; ++col) EXPECT_EQ(c->LireCellule(2, r + 7, col + 2), g.TextMatrix(r, col)) << r << " " << col;
        EXPECT_EQ(c->LireCellule(2, r + 7, 11), Gauche(g.TextMatrix(r, 9), 5));
        EXPECT_EQ(ValeurNumerique(c->LireCellule(2, r + 7, 12)), m.SonnebornBerger[static_cast<std::size_t>(p)]);
    }
    // Player 1 of series 2 is number (2 - 1) * 4 + 1 = 5 overall; his two wins put him first with
    // 4 points.
    EXPECT_EQ(SansBlancs(c->LireCellule(2, 8, 4)).substr(0, 9), "Joueur 5 ") << "the winner of series 2 first";
    EXPECT_EQ(c->LireCellule(1, 8, 4), "") << "the other series' sheets untouched";
}

TEST_F(ExportFenetre, GrandeSerieSuisseSeule) {
    SuisseSeule(31);
    m.TournoiSuisse = true;
    m.SerieCourante = 1;
    Partie(1, 2, "2", "0");
    Form11& f = Ouvrir();
    // No workbook was created beforehand: the transfer has to make it from the template.
    Cliquer(f.Command7);
    EXPECT_TRUE(services.boites.empty());
    EXPECT_NE(f.Avis().find("« CLASSEMENTS.xlsx », feuille 1 "), std::string::npos);
    auto c = Classeur();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NombreFeuilles(), 1) << "the filled copy of the large Swiss template";
    EXPECT_EQ(c->LireCellule(1, 6, 25), " Sk  /  Sb / CP Adv <> CL");
    EXPECT_EQ(c->LireCellule(1, 9, 3).substr(0, 4), "(1) ") << "the winner ranked first";
    // The game takes two cells, the opponent's rank above and the points below.
    EXPECT_EQ(c->LireCellule(1, 8, 4), std::to_string(m.RangJoueur[2]));
    EXPECT_EQ(c->LireCellule(1, 9, 4), "2");
    EXPECT_EQ(c->LireCellule(1, 9, 24), "2");
    // With 31 players the field is odd, and place 32 of the players' table, at index 94, holds
    // this filler name.
    EXPECT_EQ(m.TableJoueurs[3 * 32 - 2].EnTexte(), "XXX ");
}

// A transfer that fails keeps its box, and claims nothing.
TEST_F(ExportFenetre, UnEchecNAnnonceRien) {
    Tournoi(3, 4);
    // With neither a workbook nor its template, the transfer has nothing to write into.
    std::filesystem::remove(dossier.Programme() / "Classements4.xlsx");
    Form11& f = Ouvrir();
    services.Repondre(Msg::OK);
    Cliquer(f.Command7);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(f.Avis(), "");
}

}  // namespace
