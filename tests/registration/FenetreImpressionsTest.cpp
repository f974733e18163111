// The registration window's buttons for the licensee lists, the printed list
// and the cards reach their procedures.
#include "registration/EnvironnementInscription.h"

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
