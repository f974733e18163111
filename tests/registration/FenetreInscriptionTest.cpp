// The registration window's load, layout, headings and its two exits.
#include "EnvironnementInscription.h"
#include "tournament/Tournois.h"

namespace {

using FenetreInscription = EnvironnementInscription;

// With no player the window still has to show its help text, the eight lines of the formula list
// with none selected, and a legend counting 0.
TEST_F(FenetreInscription, ChargementDUnTournoiSansJoueur) {
    Form2& f = Ouvrir();
    EXPECT_EQ(f.Caption, "   BREVALO.    Inscription des Joueurs ");
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.List1.ListCount(), 0);
    EXPECT_EQ(f.Label22.Caption, "       0   Inscrits classés par C.P décroissant  ");
    EXPECT_EQ(f.Label20.Caption, " Listes alphabétiques des joueurs licenciés  ");
    EXPECT_FALSE(f.Label17.Visible);
    EXPECT_FALSE(f.Label5.Visible);
    EXPECT_FALSE(f.Frame1.Visible);
    EXPECT_FALSE(f.Frame2.Visible);
    EXPECT_FALSE(f.Frame3.Visible);
    EXPECT_FALSE(f.File2.Visible);
    EXPECT_TRUE(f.Text11.Visible);
    EXPECT_EQ(f.Text11.Text().substr(0, 6), "    \r\n");
    EXPECT_NE(f.Text11.Text().find("\"Nationale\" ou sur \"Régionale\""), std::string::npos);
    ASSERT_EQ(f.List3.ListCount(), 8);
    EXPECT_EQ(f.List3.List(0), " Répartition: ");
    EXPECT_EQ(f.List3.List(7), " Syst. Suisse  intégral ");
    EXPECT_EQ(f.List3.ListIndex(), -1);

    const auto& imprimes = f.Imprimes();
    ASSERT_EQ(imprimes.size(), 4u);
    EXPECT_EQ(imprimes[0].texte, " Inscription des participants au tournoi: ");
    EXPECT_EQ(imprimes[0].x, 1800);
    EXPECT_EQ(imprimes[0].y, 300);
    EXPECT_EQ(imprimes[0].couleur, 0x00FFFFu);
    EXPECT_EQ(imprimes[1].texte, tournoi);
    // The title is centred by estimate, 200 units to the left of the middle for each character:
    // "Open de Lille" has 13, hence 2600.
    EXPECT_EQ(imprimes[1].x, f.Width / 2 - 200 * 13);
    EXPECT_EQ(imprimes[2].texte, "Choisissez le nombre de joueurs ");
    EXPECT_EQ(imprimes[2].x, f.List3.Left);
    EXPECT_EQ(imprimes[2].y, 5000);
    EXPECT_EQ(imprimes[2].police.Size, 8);
    EXPECT_TRUE(imprimes[2].police.Bold);
    EXPECT_EQ(imprimes[3].texte, "par série puis cliquez sur OK ");
    EXPECT_EQ(imprimes[3].x, f.List3.Left);
    EXPECT_GT(imprimes[3].y, imprimes[2].y);
}

TEST_F(FenetreInscription, FormuleEnregistreeChoisieAuChargement) {
    struct Cas {
        std::string code;
        int ligne;
    };
    for (const Cas& c : {Cas{"8", 3}, Cas{"4", 1}, Cas{"30", 6}, Cas{"100", 7}, Cas{"0", -1}, Cas{"\"8\"", -1},
                         Cas{"7", -1}, Cas{"\"\"", -1}}) {
        SCOPED_TRACE(c.code);
        Composer(c.code);
        EXPECT_EQ(Ouvrir().List3.ListIndex(), c.ligne);
    }
}

// Both scales are 1.5, so positions and font sizes grow together: 8200 becomes 12300. Several
// controls are tied to each other rather than to a number, sharing a right edge, so moving one
// means moving its neighbours.
TEST_F(FenetreInscription, DispositionSelonLesEchelles) {
    m.EchelleVerticale = 1.5f;
    m.EchelleHorizontale = 1.5;
    Form2& f = Ouvrir();
    EXPECT_FLOAT_EQ(f.Command1.Top, 8200 * 1.5f);
    EXPECT_FLOAT_EQ(f.Command1.Font.Size, 15);
    EXPECT_FLOAT_EQ(f.Command4.Width, 1650);  // flat on an ordinary screen
    EXPECT_FLOAT_EQ(f.Command6.Left + f.Command6.Width, f.Label20.Left + f.Label20.Width);
    EXPECT_FLOAT_EQ(f.Command18.Top, 7550 * 1.5f);
    EXPECT_FLOAT_EQ(f.Label21.Left + f.Label21.Width, 11900 * 1.5f);
    EXPECT_FLOAT_EQ(f.List3.Left + f.List3.Width, f.Label21.Left + f.Label21.Width);
    EXPECT_FLOAT_EQ(f.Command17.Left + f.Command17.Width, f.List3.Left + f.List3.Width);
    EXPECT_FLOAT_EQ(f.Frame1.Height, 0.87f * f.List3.Height);
    // Text4 is 780 wide and centred in its frame, half of the remaining width on each side.
    EXPECT_FLOAT_EQ(f.Text4.Left, (f.Frame1.Width - 780) / 2);
    EXPECT_FLOAT_EQ(f.Image1.Width, f.Width);
}

// Only the horizontal scale grows here, which selects a different layout: 690 becomes 917.7 for
// the left column, while List1 stays at 540 and the quit button moves level with Command1.
TEST_F(FenetreInscription, EcranLargeDeplaceLaPartieDroite) {
    m.EchelleVerticale = 1;
    m.EchelleHorizontale = 1.33;
    Form2& f = Ouvrir();
    EXPECT_FLOAT_EQ(f.Label1.Left, 690 * 1.33f);
    EXPECT_FLOAT_EQ(f.Text1.Left, f.Label1.Left);
    EXPECT_FLOAT_EQ(f.Label20.Left, 5430 * 1.33f);
    EXPECT_FLOAT_EQ(f.List1.Left, 540);
    EXPECT_FLOAT_EQ(f.Command4.Width, 1600);
    EXPECT_FLOAT_EQ(f.Command18.Top, f.Command1.Top);
    // The title starts from 3000 here, not from the 1800 seen at equal scales.
    EXPECT_FLOAT_EQ(f.Imprimes()[0].x, 3000 * 1.33f);
}

TEST_F(FenetreInscription, QuitterTermineLeProgramme) {
    Form2& f = Ouvrir();
    f.Command18.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
}

// The return must find the tournament by name, because the index saved in the module can go out of
// date while the registration window is open.
TEST_F(FenetreInscription, RetourChoisitLeTournoiParSonNom) {
    std::filesystem::create_directories(dossier.Tournois() / "Tournoi B");
    app.Montrer(1);
    Form1& accueil = *app.Trouver<Form1>(1);
    // The tournament's item as the home window lists it.
    int k = -1;
    for (int i = 1; i < accueil.List1.ListCount(); ++i)
        if (accueil.List1.List(i) == ItemListeTournoi(i, tournoi)) k = i;
    ASSERT_GT(k, 0);
    m.IndexTournoiListe = k;
    Form2& f = Ouvrir();
    // A folder created meanwhile moves the tournament down the list.
    std::filesystem::create_directories(dossier.Tournois() / "Aaa premier");
    // A mark that shows whether the player table is emptied on the way back.
    m.TableJoueurs[1] = Valeur::DeTexte("x");
    f.Command3.UtilisateurClique();
    app.FinEvenement();

    EXPECT_EQ(app.Trouver<Form2>(2), nullptr);
    // The home window is fetched again instead of reusing accueil, which may refer to a window
    // that no longer exists.
    Form1* nouvel = app.Trouver<Form1>(1);
    ASSERT_NE(nouvel, nullptr);
    EXPECT_TRUE(nouvel->Visible());
    ASSERT_GE(nouvel->List1.ListIndex(), 0);
    EXPECT_EQ(nouvel->List1.List(nouvel->List1.ListIndex()), ItemListeTournoi(k + 1, tournoi));
    EXPECT_EQ(m.NomTournoi, tournoi);
    EXPECT_TRUE(m.TableJoueurs[1].EnTexte().empty());
    bool indication = false;
    for (const auto& e : nouvel->Imprimes()) indication |= e.texte == " 30 caractères maxi, espaces compris ! ";
    EXPECT_TRUE(indication);
}

}  // namespace
