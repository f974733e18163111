// Result entry in the round-table grid: clicks and keys, in both modes.
#include "rounds/EnvironnementRondes.h"

#include <vector>

#include "rounds/SaisieResultats.h"

namespace {

struct CasSaisie {
    const char* nom;
    bool manuel;
    std::string blancsAvant, noirsAvant;  // the row's result cells before the click
    int colonne;                          // clicked: 2 White's result, 3 Black's
    std::string touches;
    std::string blancs, noirs;            // the cells afterwards
    int bips;
};

class Form3Saisie : public EnvironnementRondes, public ::testing::WithParamInterface<CasSaisie> {};

TEST_P(Form3Saisie, ClicsEtTouches) {
    const CasSaisie& c = GetParam();
    Tournoi(8, 2, 1);
    m.ResultatsManuels = c.manuel;
    Form3& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    g.SetTextMatrix(7, 2, c.blancsAvant);
    g.SetTextMatrix(7, 3, c.noirsAvant);
    Cliquer(f, 7, c.colonne);
    EXPECT_TRUE(f.Text1.AFocus());
    Taper(f, c.touches);
    EXPECT_EQ(g.TextMatrix(7, 2), c.blancs);
    EXPECT_EQ(g.TextMatrix(7, 3), c.noirs);
    EXPECT_EQ(svc.bips, c.bips);
    // Each beep is said in the window: which entries the cell takes, or the pair emptied.
    const bool efface = std::string(c.nom) == "ManuelSommeTropGrande";
    if (c.bips == 0) EXPECT_EQ(f.Avis(), "");
    else EXPECT_NE(f.Avis().find(efface ? "la partie est effacée" : "prend 0, 1 ou 2"), std::string::npos) << f.Avis();
    // Whatever was typed, only this board's cells changed.
    EXPECT_EQ(g.TextMatrix(8, 2), "");
    EXPECT_EQ(g.TextMatrix(6, 0), " 2ème Ronde ");
}

INSTANTIATE_TEST_SUITE_P(
    Regles, Form3Saisie,
    ::testing::Values(
        CasSaisie{"AutoNulle", false, "", "", 2, "1", "   1", "   1", 0},
        CasSaisie{"AutoGainPuisForfait", false, "", "", 2, "2F", "   2F", "   0F", 0},
        CasSaisie{"AutoNoirsGagnent", false, "", "", 3, "2", "   0", "   2", 0},
        CasSaisie{"AutoLettreSeule", false, "", "", 2, "F", "   F", "   2", 0},
        CasSaisie{"AutoMinuscule", false, "", "", 2, "2f", "   2F", "   0F", 0},
        CasSaisie{"AutoClicVideLaPartie", false, "   2", "   0", 3, "", "", "", 0},
        CasSaisie{"TroisRefuse", false, "", "", 2, "3", "", "", 1},
        CasSaisie{"DeuxChiffresRefuses", false, "", "", 2, "12", "   1", "   1", 1},
        CasSaisie{"GuillemetRefuse", false, "", "", 2, "2\"", "   2", "   0", 1},
        CasSaisie{"SigneRefuse", false, "", "", 2, "1+", "   1", "   1", 1},
        CasSaisie{"DeuxLettresRefusees", false, "", "", 2, "2FF", "   2F", "   0F", 1},
        CasSaisie{"ManuelUneCellule", true, "", "   1", 2, "1", "   1", "   1", 0},
        CasSaisie{"ManuelSansComplement", true, "", "", 2, "2", "   2", "", 0},
        CasSaisie{"ManuelSommeTropGrande", true, "   2", "", 3, "1", "", "", 1},
        CasSaisie{"ManuelForfait", true, "   2F", "", 3, "0f", "   2F", "   0F", 0}),
    [](const ::testing::TestParamInfo<CasSaisie>& i) { return std::string(i.param.nom); });

// Erasing what was typed empties the game: it never gives the opponent a win.
TEST_F(EnvironnementRondes, EffacerVideLaPartie) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "2");
    f.Text1.UtilisateurTouche(Touche::RetourArriere, 0, 8);
    f.Text1.UtilisateurSaisit(" ");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 3), "");
}

// Only board rows take results; a key never lands elsewhere.
TEST_F(EnvironnementRondes, SeulesLesPlanchesPrennentUnResultat) {
    Tournoi(4, 2, 1);
    Form3& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    for (int ligne : {4, 10}) {  // a heading row, the spare last row
        Cliquer(f, ligne, 2);
        Taper(f, "1");
        EXPECT_EQ(g.TextMatrix(ligne, 2), "");
        EXPECT_EQ(g.TextMatrix(ligne, 3), "");
    }
    // Manual entry: a click on a name cell keeps the target clicked before.
    m.ResultatsManuels = true;
    Cliquer(f, 3, 3);
    Cliquer(f, 5, 1);
    Taper(f, "2");
    EXPECT_EQ(g.TextMatrix(3, 3), "   2");
    EXPECT_EQ(g.TextMatrix(5, 1), " (4) " + Nom(1, 4));
}

TEST_F(EnvironnementRondes, CibleOublieeAuChargementEtAuChangementDeSerie) {
    Tournoi(8, 2, 1);
    m.ResultatsManuels = true;
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    f.Command5.UtilisateurClique();
    Taper(f, "1");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "");
    Cliquer(f, 3, 2);
    Form3& g = Ouvrir();
    Taper(g, "1");
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(3, 2), "");
    // A target left by another window's grid is none of this one's.
    m.LigneSaisie = 2, m.ColonneSaisie = 1;
    Taper(g, "1");
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 1), " (1) " + Nom(2, 1));
}

TEST_F(EnvironnementRondes, ChoixDeLaRondeAImprimer) {
    Tournoi(4, 2, 1);
    Form3& f = Ouvrir();
    EXPECT_EQ(f.Command20.Caption, " Imprime la ronde choisie ");
    Cliquer(f, 7, 0);  // the heading of round 3
    EXPECT_EQ(f.Command20.Caption, "Imp.Ronde 3");
    EXPECT_EQ(m.LigneCliquee, 7);
    EXPECT_EQ(m.PlanchesParRonde, 2);
    EXPECT_EQ(m.LignesParRonde, 3);
    Cliquer(f, 8, 2);  // a result cell leaves the choice
    EXPECT_EQ(f.Command20.Caption, "Imp.Ronde 3");
    Cliquer(f, 8, 4);
    EXPECT_EQ(f.Command20.Caption, " Imprime la ronde choisie");
    Cliquer(f, 10, 1);  // the spare row is no round
    EXPECT_EQ(f.Command20.Caption, " Imprime la ronde choisie");
}

// The main row of digits types its digits on any layout; other keys type what
// the keyboard gave.
TEST_F(EnvironnementRondes, RangeeDesChiffresSurUnClavierFrancais) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    EXPECT_EQ(f.Text1.UtilisateurTouche('2', 0, 0xE9), '2');  // "é", the key of 2 without Shift
    EXPECT_EQ(f.Text1.UtilisateurTouche('F', 0, 'f'), 'f');
    EXPECT_EQ(f.Text1.UtilisateurTouche(Touche::RetourArriere, 0, 8), 8);
    EXPECT_EQ(CaractereTape(98, '2'), '2');  // the keypad's 2
    EXPECT_EQ(CaractereTape('2', 0), 0);     // a key that types nothing
}

TEST_F(EnvironnementRondes, ModesDeSaisie) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    f.Command6.UtilisateurClique();
    EXPECT_TRUE(m.ResultatsManuels);
    EXPECT_TRUE(f.Command7.Visible);
    // A reload shows "Res. non Auto" again; entry stays manual.
    Form3& g = Ouvrir();
    EXPECT_FALSE(g.Command7.Visible);
    EXPECT_TRUE(m.ResultatsManuels);
    g.Command6.UtilisateurClique();
    g.Command7.UtilisateurClique();
    EXPECT_FALSE(m.ResultatsManuels);
    EXPECT_FALSE(g.Command7.Visible);
}

}  // namespace
