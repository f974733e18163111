// Clicks and keys in the Swiss grid that must not change a result: a click
// with no key after it, a click while "Abandon / Absence" is armed, and a
// refused key.
#include "Suisse.h"

#include "common/Texte.h"
#include "support/PhotoDossier.h"

namespace {

class ClicsSuisse : public SerieSuisseTest {
protected:
    // Four players, round 1 typed and saved, round 2 paired.
    Form20* Preparee() {
        Preparer(4, 3);
        Form20* f = Ouvrir();
        Jouer(f, 1);
        f->Command2.UtilisateurClique();
        return f;
    }
    PhotoFichiers Photo() { return PhotoDossier(dossier.Tournois() / "Open"); }
};

struct Suite {
    const char* nom;
    void (*apres)(Form20*);  // what follows the click on a typed result cell
};

// The parameter first: the fixture is large, and a check of the sanitizer
// refuses a base that stands that far into the object.
class ClicSansTouche : public ::testing::WithParamInterface<Suite>, public ClicsSuisse {};

TEST_P(ClicSansTouche, RemetLaCaseEtNEcritRien) {
    Form20* f = Preparee();
    auto& g = f->MSFlexGrid1;
    const std::string resultat = g.TextMatrix(1, 5), total = g.TextMatrix(1, 10);
    ASSERT_NE(SansBlancs(resultat), "");
    const PhotoFichiers avant = Photo();
    g.UtilisateurCliqueCellule(1, 5);
    EXPECT_EQ(g.TextMatrix(1, 5), "") << "emptied to start the typing";
    GetParam().apres(f);
    EXPECT_EQ(g.TextMatrix(1, 5), resultat);
    EXPECT_EQ(g.TextMatrix(1, 10), total);
    EXPECT_TRUE(Photo() == avant);
}

INSTANTIATE_TEST_SUITE_P(
    Suites, ClicSansTouche,
    ::testing::Values(Suite{"AutreCase", [](Form20* f) { f->MSFlexGrid1.UtilisateurCliqueCellule(2, 1); }},
                      Suite{"AutreResultat", [](Form20* f) {
                                f->MSFlexGrid1.UtilisateurCliqueCellule(3, 5);
                                f->Text1.UtilisateurTouche(Touche::Echap, 0, 27);
                            }},
                      Suite{"Echap", [](Form20* f) { f->Text1.UtilisateurTouche(Touche::Echap, 0, 27); }},
                      Suite{"Entete", [](Form20* f) { f->MSFlexGrid1.UtilisateurCliqueCellule(0, 10); }},
                      Suite{"Imprimer", [](Form20* f) { f->Command4.UtilisateurClique(); }}),
    [](const ::testing::TestParamInfo<Suite>& i) { return std::string(i.param.nom); });

// Leaving after a stray click saves what the cell held before it.
TEST_F(ClicsSuisse, QuitterApresUnClicNEcritRien) {
    Form20* f = Preparee();
    const PhotoFichiers avant = Photo();
    f->MSFlexGrid1.UtilisateurCliqueCellule(2, 5);
    f->Command5.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
    EXPECT_TRUE(Photo() == avant);
}

// A key typed and then erased is an entry: the emptied cell is saved.
TEST_F(ClicsSuisse, UneToucheEffaceeEstUneSaisie) {
    Form20* f = Preparee();
    auto& g = f->MSFlexGrid1;
    const PhotoFichiers avant = Photo();
    g.UtilisateurCliqueCellule(1, 5);
    f->Text1.UtilisateurSaisit("1");
    f->Text1.UtilisateurSaisit("");
    EXPECT_EQ(g.TextMatrix(1, 5), "     ");
    g.UtilisateurCliqueCellule(2, 1);
    EXPECT_EQ(g.TextMatrix(1, 5), "     ");
    EXPECT_TRUE(Photo() != avant);
    EXPECT_EQ(Ouvrir()->MSFlexGrid1.TextMatrix(1, 5), "     ") << "read back from the saved grid";
}

// Armed, the mode takes only a name: a click elsewhere gives it up and changes nothing.
TEST_F(ClicsSuisse, ClicHorsDesNomsQuandLeModeEstArme) {
    Form20* f = Preparee();
    auto& g = f->MSFlexGrid1;
    const PhotoFichiers avant = Photo();
    const std::string resultat = g.TextMatrix(1, 5), adversaire = g.TextMatrix(1, 6);
    for (const auto& [r, c] : {std::pair{1, 5}, {1, 6}, {0, 5}, {2, 0}, {3, 10}}) {
        f->Command9.UtilisateurClique();
        ASSERT_EQ(f->Command9.Caption, "Cliquez sur un nom");
        g.UtilisateurCliqueCellule(r, c);
        EXPECT_EQ(f->Command9.Caption, "Abandon / Absence") << r << "," << c;
        EXPECT_EQ(g.TextMatrix(1, 5), resultat) << r << "," << c;
        EXPECT_EQ(g.TextMatrix(1, 6), adversaire) << r << "," << c;
        EXPECT_TRUE(Photo() == avant) << r << "," << c;
    }
    EXPECT_TRUE(svc.boites.empty());
}

// A refused key is taken back: the next key is tried on its own.
TEST_F(ClicsSuisse, ToucheRefuseePuisBonneTouche) {
    Form20* f = Preparee();
    auto& g = f->MSFlexGrid1;
    const int o = Adversaire(f, 1, 2);
    const int bips = svc.bips;
    g.UtilisateurCliqueCellule(1, 7);
    f->Text1.UtilisateurSaisit("3");
    EXPECT_EQ(svc.bips, bips + 1);
    EXPECT_EQ(f->Avis(), "Une case de résultat prend 0, 1 ou 2, suivi au besoin d'une lettre (2F, 0F : forfait) ; "
                         "une lettre seule compte 0.");
    EXPECT_EQ(f->Text1.Text(), "");
    f->Text1.UtilisateurSaisit(f->Text1.Text() + "2");
    f->Text1.UtilisateurSaisit(f->Text1.Text() + "%");
    f->Text1.UtilisateurSaisit(f->Text1.Text() + "f");
    EXPECT_EQ(svc.bips, bips + 2);
    EXPECT_EQ(g.TextMatrix(1, 7), "     2F");
    EXPECT_EQ(g.TextMatrix(o, 7), "     0F");
}

// The question on a name says what each button does; before the round is
// paired, a notice says who is marked for which round.
TEST_F(ClicsSuisse, MarquerAvantLAppariement) {
    Preparer(5, 3);
    Form20* f = Ouvrir();
    Jouer(f, 1);
    const int bips = svc.bips;
    svc.Repondre(Msg::No);
    f->Command9.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(3, 1);
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_EQ(svc.boites[0].legendes, (std::vector<std::string>{"Abandon", "Absence", "Annuler"}));
    EXPECT_NE(svc.boites[0].texte.find(" Abandon : il abandonne le tournoi à partir de la ronde 2 ;\r"
                                       " Absence : il est absent à la ronde 2 seulement ;\r Annuler : rien ne change."),
              std::string::npos)
        << svc.boites[0].texte;
    EXPECT_EQ(f->Avis(), "Joueur3 (n° 3) est marqué absent à la ronde 2 : il n'y sera pas apparié.");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(3, ColonneAdversaire(2)), "");
    EXPECT_GE(svc.bips, bips);
    svc.Repondre(Msg::Yes);
    f->Command9.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(4, 1);
    EXPECT_EQ(f->Avis(), "Joueur4 (n° 4) est marqué en abandon à partir de la ronde 2 : il ne sera plus apparié.");
    svc.Repondre(Msg::Yes);
    f->Command9.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(3, 1);
    EXPECT_EQ(f->Avis(), "Joueur3 (n° 3) jouera de nouveau à partir de la ronde 2, quand elle sera appariée.");
}

}  // namespace
