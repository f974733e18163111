// The web pages window through the model: the browser and the network are
// stubs of the test services.
#include <gtest/gtest.h>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "home/EchellesEcran.h"
#include "platform/PartagePages.h"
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
        // Opened from the round table or the Swiss window, which read them.
        m.ResultatsLus = m.AbsencesLues = true;
        fs::create_directories(DossierTournoi(m.NomTournoi));
        m.FormeAppelante = 20;
        app.Recharger(Form30::CodeFenetre);
        app.FinEvenement();
    }
    Form30& F() { return *app.Trouver<Form30>(Form30::CodeFenetre); }
    void Rouvrir() {
        app.Recharger(Form30::CodeFenetre);
        app.FinEvenement();
    }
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
    // The click has returned, and nothing is said before the opener has ended.
    EXPECT_EQ(F().Avis(), "");
    services.FinirOuverture(true);
    EXPECT_EQ(F().Avis(), "Les pages s'ouvrent dans le navigateur.");

    // The opener fails: a box says so and gives the page's whole path.
    Cliquer(F().Command1);
    services.Repondre(Msg::OK);
    services.FinirOuverture(false);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(services.boites[0].texte,
              "Aucun navigateur n'a pu être ouvert.\r\rOuvrez à la main la page :\r" + NomUtf8(index));
    EXPECT_EQ(services.boites[0].style & 0x70, Msg::Exclamation);
    EXPECT_EQ(F().Avis(), "Les pages s'ouvrent dans le navigateur.");
}

TEST_F(Form30Test, OuvreurQuiFinitApresLaFenetre) {
    Cliquer(F().Command1);
    Cliquer(F().Command1);
    Cliquer(F().Command3);
    ASSERT_EQ(app.Trouver<Form30>(Form30::CodeFenetre), nullptr);
    // The window is gone: a success has no one to tell; a failure is still told.
    services.FinirOuverture(true);
    services.Repondre(Msg::OK);
    services.FinirOuverture(false);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("index.html"), std::string::npos);
}

TEST_F(Form30Test, PartageDemandeArreteEtPortRefuse) {
    EXPECT_EQ(F().Command2.Caption, "Partager sur le réseau du club");
    EXPECT_FALSE(F().Image2.Visible);
    EXPECT_TRUE(services.partages.empty());

    for (const char* port : {"80", "1023", "65536", "70000", "80a", "-8080", "8080.5", ""}) {
        F().Text1.UtilisateurSaisit(port);
        Cliquer(F().Command2);
        EXPECT_TRUE(services.partages.empty()) << port;
    }
    EXPECT_EQ(services.bips, 8);
    EXPECT_EQ(F().Label3.Caption, " Le port est un nombre entier de 1024 à 65535 (8080 par défaut). ");

    services.portOccupe = 8081;
    F().Text1.UtilisateurSaisit("8081");
    Cliquer(F().Command2);
    EXPECT_NE(F().Label3.Caption.find("port occupé"), std::string::npos);
    EXPECT_FALSE(F().Image2.Visible);

    F().Text1.UtilisateurSaisit("8090");
    Cliquer(F().Command2);
    ASSERT_EQ(services.partages.size(), 2u);
    EXPECT_EQ(services.partages.back(), std::make_pair(NomUtf8(DossierPublication("Open")), 8090));
    // No address to choose from: the service gives its own.
    EXPECT_EQ(services.adressesPartagees.back(), "");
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

TEST_F(Form30Test, PortsAuxBornesAcceptes) {
    for (int port : {1024, 65535}) {
        F().Text1.UtilisateurSaisit(std::to_string(port));
        Cliquer(F().Command2);
        ASSERT_FALSE(services.partages.empty()) << port;
        EXPECT_EQ(services.partages.back().second, port);
        EXPECT_EQ(F().Command2.Caption, "Arrêter le partage");
        Cliquer(F().Command2);
    }
    EXPECT_EQ(services.bips, 0);
}

TEST_F(Form30Test, ChoixDeLAdresse) {
    services.adresses = {{"tun0", "100.64.3.2", false}, {"wlan0", "192.168.1.20", true}, {"eth0", "10.0.0.5", false}};
    Rouvrir();
    ASSERT_TRUE(F().List1.Visible);
    ASSERT_EQ(F().List1.ListCount(), 3);
    EXPECT_EQ(F().List1.List(2), "10.0.0.5   (eth0)");
    // By default, the address of the interface that leads out.
    EXPECT_EQ(F().List1.ListIndex(), 1);
    Cliquer(F().Command2);
    EXPECT_EQ(services.adressesPartagees.back(), "192.168.1.20");
    // The address is the one served: it stays while the sharing runs.
    EXPECT_FALSE(F().List1.Enabled);
    Cliquer(F().Command2);

    F().List1.UtilisateurChoisit(2);
    Cliquer(F().Command2);
    EXPECT_EQ(services.adressesPartagees.back(), "10.0.0.5");
    EXPECT_NE(F().Label3.Caption.find(" http://10.0.0.5:8080/"), std::string::npos);
    EXPECT_EQ(LireFichierEntier(CheminUtf8(F().Image2.Picture)), CodeQrBmp("http://10.0.0.5:8080/", 8));
    Cliquer(F().Command2);

    // The choice holds for the run, while the computer has that address.
    Rouvrir();
    EXPECT_EQ(F().List1.ListIndex(), 2);
    services.adresses.pop_back();
    Rouvrir();
    EXPECT_EQ(F().List1.ListIndex(), 1);

    // A single address is given without a choice.
    services.adresses = {{"eth0", "10.0.0.5", false}};
    Rouvrir();
    EXPECT_FALSE(F().List1.Visible);
    EXPECT_FALSE(F().Label4.Visible);
    Cliquer(F().Command2);
    EXPECT_EQ(services.adressesPartagees.back(), "10.0.0.5");
}

// The usual screens, their windows' outer size in twips at 96 dots per inch.
TEST_F(Form30Test, TientDansLaFenetreDesEcransCourants) {
    const std::string nom = "Open international de la ville de Villeneuve-d'Ascq, édition du cinquantenaire";
    fs::create_directories(DossierTournoi(nom));
    m.NomTournoi = nom;
    services.adresses = {{"wlan0", "192.168.1.20", true}, {"eth0", "10.0.0.5", false}};
    const std::string dossier = NomUtf8(DossierPublication(nom));
    for (auto [l, h] : {std::pair{1024, 768}, {1280, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(l) + "x" + std::to_string(h));
        services.Ecran(15.0f * l, 15.0f * h);
        const EchellesEcran e = CalculerEchelles(15.0f * l, 15.0f * h);
        m.EchelleVerticale = e.verticale;
        m.EchelleHorizontale = e.horizontale;
        Rouvrir();
        Cliquer(F().Command2);
        const Form30& f = F();
        ASSERT_TRUE(f.Image2.Visible);
        // The code's picture holds its quiet zone: the picture whole inside,
        // square, beside the texts rather than over them.
        EXPECT_EQ(f.Image2.Width, f.Image2.Height);
        EXPECT_GE(f.Image2.Width, 4000 * e.verticale * 0.8f);
        EXPECT_LE(f.Image2.Left + f.Image2.Width, f.ScaleWidth());
        EXPECT_LE(f.Image2.Top + f.Image2.Height, f.ScaleHeight());
        for (const Controle* c : f.Controles()) {
            if (c == &f.Image2 || !c->Visible) continue;
            EXPECT_LE(c->Left + c->Width, f.ScaleWidth()) << c->Nom();
            const bool aGauche = c->Left + c->Width <= f.Image2.Left;
            const bool dessous = c->Top >= f.Image2.Top + f.Image2.Height;
            const bool dessus = c->Top + c->Height <= f.Image2.Top;
            EXPECT_TRUE(aGauche || dessous || dessus) << c->Nom();
        }
        // The folder's start and end stay, the middle gives way.
        const std::string& legende = f.Label1.Caption;
        const std::string debut = "  Les pages sont dans le dossier : " + dossier.substr(0, 12);
        const std::string fin = "/Données/Publication  ";
        EXPECT_EQ(legende.substr(0, debut.size()), debut);
        ASSERT_GE(legende.size(), fin.size());
        EXPECT_EQ(legende.substr(legende.size() - fin.size()), fin);
        EXPECT_NE(legende.find("…"), std::string::npos) << legende;
        EXPECT_LE(LargeurEnPolice(services.Printer(), f.Label1.Font, legende), f.Label1.Width);
        Cliquer(F().Command2);
    }
    // A path that fits is shown whole (on the wide screen, the last one).
    m.NomTournoi = "Open";
    Rouvrir();
    EXPECT_EQ(F().Label1.Caption, "  Les pages sont dans le dossier : " + NomUtf8(DossierPublication("Open")) + "  ");
}

// Pages that could not be written: told once, said by the window while they
// are late (within it on the smallest screen), until a rewrite succeeds.
TEST_F(Form30Test, PagesEnRetardDitesJusquALaReecriture) {
    services.Ecran(15.0f * 1024, 15.0f * 768);
    const EchellesEcran e = CalculerEchelles(15.0f * 1024, 15.0f * 768);
    m.EchelleVerticale = e.verticale;
    m.EchelleHorizontale = e.horizontale;
    Rouvrir();
    EXPECT_FALSE(F().Label5.Visible);
    // A folder where the index goes: no rewrite can replace it.
    const fs::path publication = DossierPublication("Open");
    fs::create_directories(publication / "index.html" / "bloque");
    services.Repondre(Msg::OK);
    Cliquer(F().Command1);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("Les pages web du tournoi n'ont pas pu être écrites"), std::string::npos);
    EXPECT_TRUE(F().Label5.Visible);
    EXPECT_LE(F().Label5.Left + F().Label5.Width, F().ScaleWidth());
    EXPECT_LE(F().Label5.Top + F().Label5.Height, F().ScaleHeight());
    const auto& l = F().Label5;
    for (const Controle* c : F().Controles()) {
        if (c == &l || !c->Visible) continue;
        const bool apart = c->Left + c->Width <= l.Left || c->Left >= l.Left + l.Width || c->Top + c->Height <= l.Top ||
                           c->Top >= l.Top + l.Height;
        EXPECT_TRUE(apart) << c->Nom();
    }
    Rouvrir();
    EXPECT_TRUE(F().Label5.Visible);
    Cliquer(F().Command1);
    EXPECT_EQ(services.boites.size(), 1u);  // not told again

    fs::remove_all(publication / "index.html");
    Cliquer(F().Command1);
    EXPECT_FALSE(m.PagesEnRetard);
    EXPECT_FALSE(F().Label5.Visible);
    EXPECT_TRUE(fs::is_regular_file(publication / "index.html"));
    EXPECT_EQ(services.boites.size(), 1u);
}
