/*
 * Drives the button of the composition window that saves the composition and then fills the
 * workbook of round tables. Success is read from the cells, one beep and a notice in the window; a
 * failure at either step shows a box, does not beep and leaves no workbook.
 */
#include "Tournoi.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/TableauxRondes.h"
#include "tournament/DonneesTournoi.h"

namespace {

class TableauxAffichage : public TournoiTest {};

TEST_F(TableauxAffichage, LaPremiereRondeDeChaqueSerieEtLeBip) {
    Inscrire(16);
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    m.NomsSeries[1] = " Nationale";
    const int bips = services.bips;
    f->Command7.UtilisateurClique();
    EXPECT_EQ(services.bips, bips + 1);
    EXPECT_NE(f->Avis().find("« AFFICHAGE_des_RONDES.xlsx »"), std::string::npos);
    EXPECT_EQ(CodeComposition(m), 8);  // the composition was saved first
    auto c = ClasseurXlsx::Ouvrir(CheminTableauxRondes("Open"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->LireCellule(1, 1, 1), " NATIONALE");
    EXPECT_EQ(c->LireCellule(1, 9, 2), f->MSFlexGrid1.TextMatrix(2, 2));
    EXPECT_EQ(c->LireCellule(1, 9, 3), f->MSFlexGrid1.TextMatrix(9, 2));
    EXPECT_EQ(c->LireCellule(1, 14 + 12, 3), f->MSFlexGrid1.TextMatrix(15, 2));
}

TEST_F(TableauxAffichage, UnModeleManquantEstSignaleSansBip) {
    Inscrire(8);
    Repondre({Msg::No});
    Form9* f = Ouvrir(4);
    // The model goes after the window has loaded and before the click, so it is the filling that
    // meets its absence.
    std::filesystem::remove(dossier.Programme() / "TB_4.xlsx");
    services.Repondre(Msg::OK);
    const int bips = services.bips;
    f->Command7.UtilisateurClique();
    EXPECT_EQ(services.bips, bips);
    EXPECT_EQ(f->RevisionAvis(), 0u);
    EXPECT_NE(services.boites.back().texte.find("« TB_4.xlsx » est introuvable"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(CheminTableauxRondes("Open")));
}

TEST_F(TableauxAffichage, RienNEstRempliApresUneSauvegardeRefusee) {
    Inscrire(8);
    // The other tests answer No, which leaves the numbering automatic. After Yes the click stops
    // at the save, with a box about storing the numbering.
    Repondre({Msg::Yes});
    Form9* f = Ouvrir(4);
    services.Repondre(Msg::OK);
    const int bips = services.bips;
    f->Command7.UtilisateurClique();
    EXPECT_NE(services.boites.back().texte.find("enregistrer la numérotation"), std::string::npos);
    EXPECT_EQ(services.bips, bips);
    EXPECT_FALSE(std::filesystem::exists(CheminTableauxRondes("Open")));
}

}  // namespace
