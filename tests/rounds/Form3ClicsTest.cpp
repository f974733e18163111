// A click on a typed result cell of the round table, with no key after it,
// puts the board back and writes nothing, in both entry modes.
#include "rounds/EnvironnementRondes.h"

#include "support/PhotoDossier.h"

namespace {

struct CasClic {
    const char* nom;
    bool manuel;
    void (*apres)(Form3&);  // what follows the click on the typed board
};

// The parameter first: the fixture is large.
class Form3Clic : public ::testing::WithParamInterface<CasClic>, public EnvironnementRondes {};

TEST_P(Form3Clic, RemetLaPartieEtNEcritRien) {
    const CasClic& c = GetParam();
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    MSFlexGrid& g = f.MSFlexGrid1;
    Cliquer(f, 2, 2);
    Taper(f, "2");
    ASSERT_EQ(g.TextMatrix(2, 2), "   2");
    ASSERT_EQ(g.TextMatrix(2, 3), "   0");
    m.ResultatsManuels = c.manuel;
    const PhotoFichiers avant = PhotoDossier(dossier.Tournois() / "Open");
    Cliquer(f, 2, 3);
    // Automatic entry empties the board, manual entry the cell clicked.
    EXPECT_EQ(g.TextMatrix(2, 2), c.manuel ? "   2" : "");
    EXPECT_EQ(g.TextMatrix(2, 3), "");
    c.apres(f);
    EXPECT_TRUE(PhotoDossier(dossier.Tournois() / "Open") == avant);
    Form3& h = *app.Trouver<Form3>(3);
    if (h.SerieAffichee() == 2) h.Command4.UtilisateurClique();  // back to the first series, read from disk
    EXPECT_EQ(h.MSFlexGrid1.TextMatrix(2, 2), "   2");
    EXPECT_EQ(h.MSFlexGrid1.TextMatrix(2, 3), "   0");
}

void AutreClic(Form3& f) { f.MSFlexGrid1.UtilisateurCliqueCellule(3, 2); f.Text1.UtilisateurTouche(Touche::Echap, 0, 27); }
void Echap(Form3& f) { f.Text1.UtilisateurTouche(Touche::Echap, 0, 27); }
void ClicNom(Form3& f) { f.MSFlexGrid1.UtilisateurCliqueCellule(5, 1); }
void ChangerDeSerie(Form3& f) { f.Command5.UtilisateurClique(); }
void ClicFenetre(Form3& f) { f.Click(); }
void Imprimer(Form3& f) { f.Command2.UtilisateurClique(); }

INSTANTIATE_TEST_SUITE_P(
    Suites, Form3Clic,
    ::testing::Values(CasClic{"AutoAutreClic", false, AutreClic}, CasClic{"AutoEchap", false, Echap},
                      CasClic{"AutoClicNom", false, ClicNom}, CasClic{"AutoChangerDeSerie", false, ChangerDeSerie},
                      CasClic{"AutoClicFenetre", false, ClicFenetre}, CasClic{"AutoImprimer", false, Imprimer},
                      CasClic{"ManuelAutreClic", true, AutreClic}, CasClic{"ManuelEchap", true, Echap},
                      CasClic{"ManuelChangerDeSerie", true, ChangerDeSerie}, CasClic{"ManuelClicFenetre", true, ClicFenetre}),
    [](const ::testing::TestParamInfo<CasClic>& i) { return std::string(i.param.nom); });

// Leaving after a stray click saves the board as it was typed.
TEST_F(EnvironnementRondes, QuitterApresUnClicNEcritRien) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "1");
    const PhotoFichiers avant = PhotoDossier(dossier.Tournois() / "Open");
    Cliquer(f, 2, 2);
    f.Command19.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
    EXPECT_TRUE(PhotoDossier(dossier.Tournois() / "Open") == avant);
}

// A key typed, then erased, is an entry: the board is saved empty.
TEST_F(EnvironnementRondes, UneToucheEffaceeEstUneSaisie) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "2");
    Cliquer(f, 2, 2);
    Taper(f, "1");
    f.Text1.UtilisateurTouche(Touche::RetourArriere, 0, 8);
    f.Text1.UtilisateurSaisit(" ");
    Cliquer(f, 3, 1);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "");
    Form3& g = Ouvrir();
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 2), "");
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 3), "");
}

// After a refused key the next key is tried on what was taken before it.
TEST_F(EnvironnementRondes, ToucheRefuseePuisBonneTouche) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "3");
    EXPECT_EQ(svc.bips, 1);
    Taper(f, "1");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   1");
    Taper(f, "%");
    Taper(f, "f");
    EXPECT_EQ(svc.bips, 2);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   1F");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 3), "   1F");
}

// While "Abandon d'un joueur" waits for a name, a click on a result cell
// gives the choice up and changes nothing.
TEST_F(EnvironnementRondes, ClicSurUnResultatQuandLAbandonAttendUnNom) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "2");
    const PhotoFichiers avant = PhotoDossier(dossier.Tournois() / "Open");
    f.Command21.UtilisateurClique();
    Cliquer(f, 2, 3);
    EXPECT_EQ(f.Command21.Caption, "Abandon d'un joueur");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   2");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 3), "   0");
    f.Click();
    EXPECT_TRUE(PhotoDossier(dossier.Tournois() / "Open") == avant);
    EXPECT_TRUE(svc.boites.empty());
}

}  // namespace
