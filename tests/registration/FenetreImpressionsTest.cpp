// The registration window's buttons for the licensee lists, the printed list
// and the cards reach their procedures.
#include "registration/EnvironnementInscription.h"

#include "composition/Numerotation.h"
#include "registration/Licencies.h"

namespace {

class BoutonsInscription : public EnvironnementInscription {};

TEST_F(BoutonsInscription, ListeNationaleChoisieEtInscrite) {
    std::filesystem::copy_file(std::filesystem::path(BREVALO_TEST_DATA) / "Liste Nationale.xls",
                               dossier.Programme() / "Liste Nationale.xls");
    Form2& f = Ouvrir();
    f.Command4.UtilisateurClique();
    ASSERT_GT(f.List2.ListCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(dossier.Programme() / "ListNat"));
    f.List2.UtilisateurChoisit(0);
    EXPECT_FALSE(f.Text1.Text().empty());
    EXPECT_EQ(f.Text1.Text(), m.SaisieNom);
}

TEST_F(BoutonsInscription, UnLicencieChoisiSansSesBlancsRetrouveSonClub) {
    // The national list's cache, its fields padded to their widths.
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "ListNat",
                                    FormaterFicheLicencie({"CHEVALIER", "Inès", "Damier Parisien", "1850", "4242"}) +
                                        FormaterFicheLicencie({"ROUX", "Paul", "Lens", "", ""})));
    Form2& f = Ouvrir();
    Inscrire(f, "DUPONT Marie", "Damier Parisien", "1700", "77");
    f.Command4.UtilisateurClique();
    ASSERT_EQ(f.List2.ListCount(), 2);
    f.List2.UtilisateurChoisit(0);
    EXPECT_EQ(f.Text1.Text(), "CHEVALIER Inès");
    EXPECT_EQ(f.Text2.Text(), "Damier Parisien");
    EXPECT_EQ(f.Text3.Text(), "1850");
    EXPECT_EQ(f.Text10.Text(), "4242");
    f.Command1.UtilisateurClique();
    EXPECT_EQ(Fiche("CHEVALIER Inès").Club.EnTexte(), "Damier Parisien");
    f.List2.UtilisateurChoisit(1);
    f.Command1.UtilisateurClique();
    EXPECT_EQ(Fiche("ROUX Paul").Cp.EnNombre(), 0);

    // The numbering puts her with her club-mate (the two placed ones), the
    // others left to the draw.
    const std::vector<std::string> clubs{"", Fiche("DUPONT Marie").Club.EnTexte(), Fiche("CHEVALIER Inès").Club.EnTexte(),
                                         "Lens", "Arras"};
    const std::vector<std::string> debuts{"", "DUPONT", "CHEVAL", "ROUX P", "MARTIN"};
    const std::vector<int> numeros = PlacerGroupes(clubs, debuts);
    std::vector<int> places;
    for (std::size_t k = 1; k < numeros.size(); ++k)
        if (numeros[k] != 0) places.push_back(numeros[k]);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<int>{1, 2}));
}

TEST_F(BoutonsInscription, LesQuestionsDesCartesCouvrentLesBoutonsEtPrennentLesClics) {
    Form2& f = Ouvrir();
    Saisir(f, "DUPONT Marie", "Lyon", "2150", "1");
    f.Command8.UtilisateurClique();
    f.Command21.UtilisateurClique();  // without border: the title question
    ASSERT_TRUE(f.Frame2.Visible);
    // The centre of a title button, in the window: inside its frame.
    const auto centre = [](const Controle& c) {
        const Controle& cadre = *c.Conteneur();
        return std::pair{cadre.Left + c.Left + c.Width / 2, cadre.Top + c.Top + c.Height / 2};
    };
    CommandButton* titres[] = {&f.Command9, &f.Command10, &f.Command11, &f.Command12, &f.Command13, &f.Command14, &f.Command15};
    for (CommandButton* b : titres) {
        auto [x, y] = centre(*b);
        EXPECT_EQ(f.ControleEn(x, y), b) << b->Nom();
    }
    // The second row lies where the list button is: the frame covers it.
    auto [x, y] = centre(f.Command13);
    f.Frame2.Visible = false;
    ASSERT_EQ(f.ControleEn(x, y), &f.Command7);
    f.Frame2.Visible = true;
    f.UtilisateurCliqueEn(x, y);
    EXPECT_FALSE(f.Frame2.Visible);
    EXPECT_EQ(m.ChampsCarte[5], "Maître International");
    EXPECT_TRUE(svc.imprimante->documents.empty()) << "no list printed";

    // The second card ends the sheet: the second pass question, over the same place.
    Saisir(f, "ROUX Paul", "Lens", "1500", "2");
    f.Command8.UtilisateurClique();
    ASSERT_EQ(svc.imprimante->documents.size(), 1u);
    EXPECT_EQ(svc.imprimante->documents[0].nom, "Fiches des joueurs");
    ASSERT_TRUE(f.Frame3.Visible);
    for (CommandButton* b : {&f.Command19, &f.Command20}) {
        auto [bx, by] = centre(*b);
        EXPECT_EQ(f.ControleEn(bx, by), b) << b->Nom();
    }
    auto [px, py] = centre(f.Command19);
    f.UtilisateurCliqueEn(px, py);
    EXPECT_FALSE(f.Frame3.Visible);
    ASSERT_EQ(svc.imprimante->documents.size(), 2u);
    EXPECT_EQ(svc.imprimante->documents[1].nom, "Fiches des joueurs");
}

TEST_F(BoutonsInscription, ListeAbsenteMontreLAide) {
    Form2& f = Ouvrir();
    f.Command6.UtilisateurClique();
    EXPECT_EQ(f.List2.ListCount(), 0);
    EXPECT_TRUE(f.Text11.Visible);
}

TEST_F(BoutonsInscription, ListeDesInscritsImprimee) {
    Joueur("Martin Zoé", 1820);
    Form2& f = Ouvrir();
    f.Command7.UtilisateurClique();
    ASSERT_EQ(svc.imprimante->documents.size(), 1u);
}

}  // namespace
