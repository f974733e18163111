// The web pages window through the model: the browser and the network are
// stubs of the test services.
#include <gtest/gtest.h>

#include "common/Dossiers.h"
#include "publication/Publication.h"
#include "sharing/Form30.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreVide.h"
#include "support/ServicesTest.h"

namespace {

class Form30Test : public ::testing::Test {
public:
    Form30Test() {
        app.Enregistrer(Form30::CodeFenetre, [this](Application& a) { return std::make_unique<Form30>(a, m); });
        for (int code : {3, 20}) app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
        m.EchelleVerticale = 1;
        m.EchelleHorizontale = 1;
        m.NomTournoi = "Open";
        fs::create_directories(DossierTournoi(m.NomTournoi));
        m.FormeAppelante = 20;
        app.Recharger(Form30::CodeFenetre);
        app.FinEvenement();
    }
    Form30& F() { return *app.Trouver<Form30>(Form30::CodeFenetre); }
    void Cliquer(Controle& c) {
        c.UtilisateurClique();
        app.FinEvenement();
    }

    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
    Application app{services};
};

}  // namespace

TEST_F(Form30Test, OuvrirLesPagesSansAttendre) {
    Cliquer(F().Command1);
    const fs::path index = DossierPublication("Open") / "index.html";
    ASSERT_EQ(services.pagesOuvertes, std::vector<std::string>{NomUtf8(index)});
    EXPECT_TRUE(fs::is_regular_file(index));
    services.navigateur = false;
    Cliquer(F().Command1);
    EXPECT_NE(F().Avis().find("Aucun navigateur"), std::string::npos);
}

TEST_F(Form30Test, PartageDemandeArreteEtPortRefuse) {
    EXPECT_EQ(F().Command2.Caption, "Partager sur le réseau du club");
    EXPECT_FALSE(F().Image2.Visible);
    EXPECT_TRUE(services.partages.empty());

    for (const char* port : {"80", "70000", "80a", ""}) {
        F().Text1.UtilisateurSaisit(port);
        Cliquer(F().Command2);
        EXPECT_TRUE(services.partages.empty()) << port;
    }
    EXPECT_EQ(services.bips, 4);

    services.portOccupe = 8081;
    F().Text1.UtilisateurSaisit("8081");
    Cliquer(F().Command2);
    EXPECT_NE(F().Label3.Caption.find("port occupé"), std::string::npos);
    EXPECT_FALSE(F().Image2.Visible);

    F().Text1.UtilisateurSaisit("8090");
    Cliquer(F().Command2);
    ASSERT_EQ(services.partages.size(), 2u);
    EXPECT_EQ(services.partages.back(), std::make_pair(NomUtf8(DossierPublication("Open")), 8090));
    EXPECT_NE(F().Label3.Caption.find("http://192.168.1.20:8090/"), std::string::npos);
    EXPECT_TRUE(F().Image2.Visible);
    EXPECT_TRUE(fs::is_regular_file(CheminUtf8(F().Image2.Picture)));
    EXPECT_EQ(F().Command2.Caption, "Arrêter le partage");

    // The sharing outlives the window; the port typed is kept for the run.
    Cliquer(F().Command3);
    app.Recharger(Form30::CodeFenetre);
    app.FinEvenement();
    EXPECT_EQ(F().Command2.Caption, "Arrêter le partage");
    EXPECT_EQ(F().Text1.Text(), "8090");
    Cliquer(F().Command2);
    EXPECT_FALSE(services.partage.actif);
    EXPECT_EQ(F().Command2.Caption, "Partager sur le réseau du club");
}
