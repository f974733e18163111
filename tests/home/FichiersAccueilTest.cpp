// The home window's files under faults: links planted among the tournaments,
// and writes that fail.
#include <gtest/gtest.h>

#include <fstream>

#include "common/FichierEntier.h"
#include "home/Form1.h"
#include "support/DisquePlein.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

// Stands in for the registration window under code 2, so a test can tell whether it was loaded
// without needing the real one.
class FenetreVide : public Fenetre {
public:
    FenetreVide(Application& a, int code) : Fenetre(a, code, "Form" + std::to_string(code)) {}
};

class FichiersAccueil : public ::testing::Test {
protected:
    FichiersAccueil() {
        app.Enregistrer(1, [this](Application& a) { return std::make_unique<Form1>(a, m); });
        app.Enregistrer(2, [](Application& a) { return std::make_unique<FenetreVide>(a, 2); });
        fs::create_directories(dossier.Tournois());
    }
    Form1& Ouvrir() {
        app.Montrer(1);
        app.FinEvenement();
        return *app.Trouver<Form1>(1);
    }
    void Creer(Form1& f, const std::string& nom) {
        f.Text1.UtilisateurSaisit(nom);
        f.Command1.UtilisateurClique();
        app.FinEvenement();
    }
    // The marker keeps a missing file distinct from an empty one.
    std::string Lire(const fs::path& p) { return LireFichierEntier(p).value_or("<absent>"); }
    bool Registration() const { return app.Chargee(2) != nullptr; }

    // Members are destroyed in reverse order: app, whose windows work on m and which is built from
    // services, must stay declared after both.
    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
    Application app{services};
};

TEST_F(FichiersAccueil, UnLienParmiLesTournoisNEstNiListeNiOuvert) {
    // The target has the shape of a real tournament, a player record and a "Données" folder, so
    // being reached through a link is the one thing that sets it apart.
    const fs::path dehors = dossier.Programme().parent_path() / "dehors";
    fs::create_directories(dehors / "Données");
    ASSERT_TRUE(EcrireFichierEntier(dehors / "Dupont", "1,\"Dupont\",\"Club\",1500,\" NC\"\r\n"));
    fs::create_directory_symlink(dehors, dossier.Tournois() / "Lien");
    fs::create_directories(dossier.Tournois() / "Vrai" / "Données");
    Form1& f = Ouvrir();
    // Item 0 is the blank one and item 1 is "Vrai"; a listed link would make three.
    ASSERT_EQ(f.List1.ListCount(), 2);
    EXPECT_EQ(f.List1.List(1), "  1   Vrai");
    services.Repondre(Msg::OK);
    Creer(f, "Lien");
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("un lien ou un fichier de ce nom"), std::string::npos);
    EXPECT_FALSE(Registration());
    EXPECT_EQ(Lire(dehors / "Dupont"), "1,\"Dupont\",\"Club\",1500,\" NC\"\r\n");
    // Creating a tournament writes into "Données", so a file here would mean the link had been
    // followed.
    EXPECT_TRUE(fs::is_empty(dehors / "Données"));
}

TEST_F(FichiersAccueil, MemoiresQuiNePeutEtreEcritNOuvrePasLeTournoi) {
    Form1& f = Ouvrir();
    services.Repondre(Msg::OK);
    {
        // The empty player table takes 4,000 bytes.
        DisquePlein plein(1000);
        // The fault lasts for this block alone; the checks after it run with writes working again.
        Creer(f, "Coupe");
    }
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("« Mémoires » du nouveau tournoi n'a pas pu être écrit"), std::string::npos);
    EXPECT_FALSE(Registration());
    // The failed write must not leave a shortened table behind either.
    EXPECT_FALSE(fs::exists(dossier.Tournois() / "Coupe" / "Données" / "Mémoires"));
}

TEST_F(FichiersAccueil, UnDossierDeTournoiQuiNePeutEtreCreeNOuvrePasLeTournoi) {
    Form1& f = Ouvrir();
    // A folder of the tournaments that is not one: nothing can be made in it.
    fs::remove(dossier.Tournois());
    // A plain file takes the folder's name once the window has read its list. Creating a folder
    // beneath a file fails even for root, which removed permissions would not ensure.
    std::ofstream(dossier.Tournois()) << "x";
    services.Repondre(Msg::OK);
    Creer(f, "Coupe");
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("n'a pas pu être créé"), std::string::npos);
    EXPECT_FALSE(Registration());
    // A double click on a new name creates the folder alone: the same failure.
    services.Repondre(Msg::OK);
    f.Text1.UtilisateurSaisit("Coupe");
    f.List1.UtilisateurDoubleClique();
    app.FinEvenement();
    // The boxes accumulate over the test, so the second attempt brings the count to two.
    ASSERT_EQ(services.boites.size(), 2u);
    EXPECT_NE(services.boites[1].texte.find("« Coupe » n'a pas pu être créé"), std::string::npos);
    EXPECT_FALSE(Registration());
}

TEST_F(FichiersAccueil, UnTournoiQuiNePeutEtreEffaceEntierementLeDit) {
    // A folder of the organiser's own inside the tournament's is not emptied.
    fs::create_directories(dossier.Tournois() / "Coupe" / "Photos");
    ASSERT_TRUE(EcrireFichierEntier(dossier.Tournois() / "Coupe" / "Photos" / "podium.jpg", "jpeg"));
    ASSERT_TRUE(EcrireFichierEntier(dossier.Tournois() / "Coupe" / "Dupont", "1,\"Dupont\",\"Club\",1500,\" NC\"\r\n"));
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    // Answers are queued in the order of the boxes: Yes confirms the deletion, OK closes the
    // message about its failure.
    services.Repondre(Msg::Yes);
    services.Repondre(Msg::OK);
    f.Command2.UtilisateurClique();
    app.FinEvenement();
    ASSERT_EQ(services.boites.size(), 2u);
    EXPECT_NE(services.boites[1].texte.find("« Coupe » n'a pas pu être effacé entièrement"), std::string::npos);
    EXPECT_EQ(Lire(dossier.Tournois() / "Coupe" / "Photos" / "podium.jpg"), "jpeg");
    // The blank item and "Coupe": what could not be erased stays in the list, where it can be
    // chosen again.
    EXPECT_EQ(app.Trouver<Form1>(1)->List1.ListCount(), 2);
}

TEST_F(FichiersAccueil, LeSchemaQuiNePeutEtreEcritEstSignale) {
    // A folder stands where "NomDesSéries" would go.
    fs::create_directories(dossier.Tournois() / "Coupe" / "Données" / "NomDesSéries");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    services.Repondre(Msg::OK);
    // Unlike a failed "Mémoires", a failed write of the scheme is reported without stopping the
    // opening.
    f.Command1.UtilisateurClique();
    app.FinEvenement();
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("Le choix des noms des séries n'a pas pu être enregistré"), std::string::npos);
    // The tournament itself is there: it opens.
    EXPECT_TRUE(Registration());
}

TEST_F(FichiersAccueil, DesNomsPersonnelsQuiNePeuventEtreEcritsLaissentLeCadreOuvert) {
    fs::create_directories(dossier.Tournois() / "Coupe" / "Données" / "NomsSériesPerso");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    // Item 4 is the personal names: it shows the frame with the text boxes instead of applying a
    // built-in scheme.
    f.List2.UtilisateurChoisit(4);
    ASSERT_TRUE(f.Frame1.Visible);
    for (auto* t : f.TextesSeries) t->UtilisateurSaisit("Poule");
    services.Repondre(Msg::OK);
    f.Command5.UtilisateurClique();
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("Les noms des séries n'ont pas pu être enregistrés"), std::string::npos);
    EXPECT_TRUE(f.Frame1.Visible);
    // The shared copy is absent too: a failure on the tournament's own copy must not leave names
    // stored for the other tournaments.
    EXPECT_FALSE(fs::exists(dossier.Tournois() / "NomsSériesPerso"));
}

}  // namespace
