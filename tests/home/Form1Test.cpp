/*
 * Drives the home window through simulated typing, clicks and keys, with a temporary folder in
 * place of the user's and a stub for the registration window. An action starts in the entry or one
 * of the lists, passes through the shared module, which holds the tournament name, the scheme and
 * the series names, and ends in files on disk, a loaded window, a box or a beep. The tests check
 * these ends and the captions on the way. Answers to boxes must be queued before the action that
 * asks for them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/Cp1252.h"
#include "home/Form1.h"
#include "home/NomsSeries.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace {

class FenetreVide : public Fenetre {
public:
    FenetreVide(Application& a, int code) : Fenetre(a, code, "Form" + std::to_string(code)) {}
};

// A file that is missing reads as an empty string, so comparisons here need an expected content
// that is not empty.
std::string Lire(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

void Ecrire(const std::filesystem::path& p, const std::string& octets) {
    std::ofstream f(p, std::ios::binary);
    f << octets;
}

class Accueil : public ::testing::Test {
protected:
    // With false, the program folder is not made beforehand, which gives the state of a first
    // start.
    explicit Accueil(bool creerProgramme = true) : dossier(creerProgramme) {
        app.Enregistrer(1, [this](Application& a) { return std::make_unique<Form1>(a, m); });
        app.Enregistrer(2, [](Application& a) { return std::make_unique<FenetreVide>(a, 2); });
    }

    Form1& Ouvrir() {
        app.Montrer(1);
        return Fenetre1();
    }
    // Ends the pending event, then looks the window up again. After an action that reloads the
    // home window, take a new reference here instead of keeping the old one.
    Form1& Fenetre1() {
        app.FinEvenement();
        return *app.Trouver<Form1>(1);
    }
    void Tournoi(const std::string& nom) {
        std::filesystem::create_directories(dossier.Tournois() / nom / "Données");
    }
    int Item(Form1& f, const std::string& nom) {
        for (int i = 0; i < f.List1.ListCount(); ++i)
            if (f.List1.List(i).ends_with("   " + nom)) return i;
        return -1;
    }

    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
    // Declared last so that it is destroyed first, while the module and the services its windows
    // use still exist.
    Application app{services};
};

TEST_F(Accueil, FacteursDEchelleSelonLaFormeDeLEcran) {
    struct Cas {
        float largeur, hauteur;
        float verticale;
        double horizontale;
        float gaucheTitre;
    };
    // The vertical factor in these rows is the smaller of height / 9312 and width / 12000: 19200 x
    // 15360 gives 1.649 and 1.6, hence 1.6. When width / height exceeds 1.5, the horizontal factor
    // is 1.33 times the vertical one and the title starts from 1500 instead of 500; 16000 / 9312 =
    // 1.72 is such a case.
    const Cas cas[] = {
        {12000, 9312, 1.0f, 1.0, 500},
        {13968, 9312, 1.0f, 1.0, 500},                 // exactly 1.5: not wide
        {16000, 9312, 1.0f, 1.33, 1500 * 1.33f},       // wide
        {20000, 13968, 1.5f, 1.5, 750},
        {30000, 13968, 1.5f, 1.33 * 1.5, 1500 * 1.33f * 1.5f},
        // 5:4, 1280 x 1024 pixels, and narrower still: the width sets the factor.
        {19200, 15360, 1.6f, 1.6, 500 * 1.6f},
        {18000, 15360, 1.5f, 1.5, 500 * 1.5f},
        // The same screen less a panel: the height is again the smaller factor.
        {19200, 14640, 14640 / 9312.0f, 14640 / 9312.0f, 500 * (14640 / 9312.0f)},
        // 4:3, 1024 x 768 pixels: as designed.
        {15360, 11520, 11520 / 9312.0f, 11520 / 9312.0f, 500 * (11520 / 9312.0f)},
    };
    for (const Cas& c : cas) {
        services.Ecran(c.largeur, c.hauteur);
        // The layout is worked out as the window loads, so each screen size needs a reload.
        app.Recharger(1);
        Form1& f = Fenetre1();
        SCOPED_TRACE(c.largeur);
        EXPECT_FLOAT_EQ(m.EchelleVerticale, c.verticale);
        EXPECT_NEAR(m.EchelleHorizontale, c.horizontale, 1e-6);
        EXPECT_NEAR(f.Label1.Left, 8000 * c.horizontale, 0.01);
        EXPECT_NEAR(f.Command2.Left, 8000 * c.horizontale, 0.01);
        EXPECT_FLOAT_EQ(f.Label2.Left, 500 * c.verticale);
        // The vertical factor applies twice to this button: at 1.5 its left edge is 1125, where
        // Label2 stands at 750.
        EXPECT_FLOAT_EQ(f.Command3.Left, 500 * c.verticale * c.verticale);
        EXPECT_FLOAT_EQ(f.Text1.Left, (500 + 6700 - 4400) * c.verticale);
        ASSERT_FALSE(f.Imprimes().empty());
        EXPECT_EQ(f.Imprimes()[0].texte, "     Brevalo !");
        EXPECT_NEAR(f.Imprimes()[0].x, c.gaucheTitre, 0.01);
        EXPECT_EQ(f.Imprimes().back().texte, " 30 caractères maxi, espaces compris ! ");
        EXPECT_FLOAT_EQ(f.Imprimes().back().y, 5020 * c.verticale);
    }
}

TEST_F(Accueil, DispositionAuxDimensionsDeConception) {
    Form1& f = Ouvrir();
    EXPECT_EQ(f.Caption, "   BREVALO.    Accueil ");
    // With both factors at 1 the positions are whole numbers, so exact comparison works; the sums
    // keep the steps of the layout visible.
    EXPECT_EQ(f.Label1.Top, 3000 - 300 - 50);
    EXPECT_EQ(f.Label3.Top, 3000 + 450 + 50);
    EXPECT_EQ(f.List1.Top, 3500 + 550 + 50);
    EXPECT_EQ(f.Label5.Top, 5800 + 1200 + 200);
    EXPECT_EQ(f.Command1.Caption, "Ouvrir le fichier sélectionné ");
    EXPECT_EQ(f.Command2.Caption, "Supprimer le fichier sélectionné");
    EXPECT_EQ(f.Frame1.Top, 4000);
    EXPECT_EQ(f.Frame1.Left, 2800 + 1000);
    EXPECT_FALSE(f.Frame1.Visible);
    EXPECT_FALSE(f.Label1.Visible);
    EXPECT_EQ(f.List2.ListCount(), 5);
    // No scheme is selected at load. Typing a name selects scheme 2 if none was chosen before.
    EXPECT_EQ(f.List2.ListIndex(), -1);
    EXPECT_TRUE(f.Text1.AFocus());
    EXPECT_TRUE(std::filesystem::is_directory(dossier.Tournois()));
}

TEST_F(Accueil, ListeDesTournoisParNom) {
    Tournoi("Open de Lille");
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    ASSERT_EQ(f.List1.ListCount(), 3);
    // A blank item comes first, so the number shown before a tournament is also its index. The
    // folders were created in the other order, which shows the sorting.
    EXPECT_EQ(f.List1.List(0), "   ");
    EXPECT_EQ(f.List1.List(1), "  1   Coupe");
    EXPECT_EQ(f.List1.List(2), "  2   Open de Lille");
}

class AccueilSansDossier : public Accueil {
protected:
    AccueilSansDossier() : Accueil(false) {}
};

TEST_F(AccueilSansDossier, PremierDemarrageSansDossierDuProgramme) {
    Form1& f = Ouvrir();
    EXPECT_EQ(f.List1.ListCount(), 1);
    // Looking for tournaments must not create the program folder, and its absence is no error: the
    // list just holds its blank item.
    EXPECT_FALSE(std::filesystem::exists(dossier.Programme()));
    EXPECT_TRUE(services.boites.empty());
}

TEST_F(Accueil, SaisieLimiteeATrenteCaracteres) {
    Form1& f = Ouvrir();
    // The limit counts characters, not bytes: with its accented letter this text takes 31 bytes in
    // UTF-8 and must still pass.
    const std::string trente = "Championnat régional de Picard";  // 30 characters
    f.Text1.UtilisateurSaisit(trente);
    EXPECT_EQ(services.bips, 0);
    f.Text1.UtilisateurSaisit(trente + "e");
    EXPECT_EQ(f.Text1.Text(), trente);
    EXPECT_EQ(services.bips, 1);
    // One character too many restores the previous text. Cutting to 30 would instead keep the X
    // and lose the final "rd".
    f.Text1.UtilisateurSaisit("Cham" + std::string("X") + trente.substr(4));  // typed inside
    EXPECT_EQ(f.Text1.Text(), trente);
    // A longer text pasted at once is cut to its first 30 characters.
    f.Text1.UtilisateurSaisit("Tournoi international de la ville de Lens");
    EXPECT_EQ(f.Text1.Text(), "Tournoi international de la vi");
}

TEST_F(Accueil, BoutonOuvrirOuCreerSelonLaSaisie) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    // The leading space stays in the name and the letter after it becomes a capital.
    f.Text1.UtilisateurSaisit(" club");
    EXPECT_EQ(f.Command1.Caption, " Créer le dossier :   Club");
    // The longer caption gets 600 more in width and the left edge moves by as much, so the right
    // edge does not move.
    EXPECT_EQ(f.Command1.Width, f.Label1.Width + 600);
    EXPECT_EQ(f.Command1.Left, f.Label1.Left - 600);
    EXPECT_EQ(f.List2.ListIndex(), 2);
    EXPECT_EQ(m.NomsSeries[1], " Excellence");
    EXPECT_EQ(m.NomsSeries[12], " Promotion  J");

    f.Text1.UtilisateurSaisit("Coupe");
    EXPECT_EQ(f.Command1.Caption, " Ouvrir le dossier :  Coupe");
    EXPECT_EQ(f.Command1.Width, f.Label1.Width);
    f.Text1.UtilisateurSaisit("Coupes");
    EXPECT_EQ(f.Command1.Caption, " Créer le dossier :  Coupes");
    // Emptying the entry leaves the caption of the last name, so the click itself has to refuse:
    // it beeps and opens nothing.
    f.Text1.UtilisateurSaisit("");
    EXPECT_EQ(f.Command1.Caption, " Créer le dossier :  Coupes");
    f.Command1.UtilisateurClique();
    EXPECT_EQ(services.bips, 1);
    EXPECT_EQ(app.Chargee(2), nullptr);
}

TEST_F(Accueil, CreationDUnTournoi) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    // Chosen before the name is typed, scheme 1 must survive the typing, which would otherwise
    // select scheme 2.
    f.List2.UtilisateurChoisit(1);
    f.Text1.UtilisateurSaisit(" club");
    f.Command1.UtilisateurClique();
    const auto donnees = dossier.Tournois() / " Club" / "Données";
    std::string memoires;
    // A new player table is 1000 empty quoted texts, each on its own line of 4 bytes.
    for (int i = 0; i < 1000; ++i) memoires += "\"\"\r\n";
    EXPECT_EQ(Lire(donnees / "Mémoires"), memoires);
    EXPECT_EQ(Lire(donnees / "NomDesSéries"), "1\r\n");
    EXPECT_EQ(m.NomTournoi, " Club");
    EXPECT_EQ(m.SchemaNomsSeries, 1);
    // The tournament was typed, not picked in the list; opening it by its item gives that item's
    // index instead.
    EXPECT_EQ(m.IndexTournoiListe, -1);
    ASSERT_NE(app.Chargee(2), nullptr);
    EXPECT_TRUE(app.Chargee(2)->Visible());
    // The home window stays loaded, the new item at its end.
    Form1& encore = Fenetre1();
    EXPECT_EQ(encore.List1.List(2), "  2    Club");
}

TEST_F(Accueil, OuvertureDUnTournoiExistantParLaListe) {
    Tournoi("Coupe");
    Ecrire(dossier.Tournois() / "Coupe" / "Données" / "NomDesSéries", "3\r\n");
    Ecrire(dossier.Tournois() / "Coupe" / "Données" / "Mémoires", "\"Dupont\"\r\n");
    Form1& f = Ouvrir();
    // Choosing the item is enough to load the name and the scheme stored in "NomDesSéries"; the
    // button then opens the tournament.
    f.List1.UtilisateurChoisit(1);
    EXPECT_EQ(m.NomTournoi, "Coupe");
    EXPECT_EQ(f.Text1.Text(), "Coupe");
    EXPECT_EQ(m.SchemaNomsSeries, 3);
    EXPECT_EQ(m.NomsSeries[12], " Promotion  I");
    EXPECT_EQ(f.Command1.Caption, " Ouvrir le dossier :  Coupe");
    EXPECT_EQ(f.Command2.Caption, " Supprimer Coupe");
    f.Command1.UtilisateurClique();
    // The table of an existing tournament must come through unchanged, since writing the empty one
    // would erase its players.
    EXPECT_EQ(Lire(dossier.Tournois() / "Coupe" / "Données" / "Mémoires"), "\"Dupont\"\r\n");
    EXPECT_EQ(m.IndexTournoiListe, 1);
    EXPECT_NE(app.Chargee(2), nullptr);
}

TEST_F(Accueil, ClicDansLaSaisieEtChoixDeLItemVide) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    // A click in the entry starts afresh: it clears the name, goes back to the blank item and to
    // scheme 2, and sets neutral captions. Choosing the blank item by hand leads to other
    // captions, those of an empty name.
    f.Text1.UtilisateurClique();
    EXPECT_EQ(f.Text1.Text(), "");
    EXPECT_EQ(f.List1.ListIndex(), 0);
    EXPECT_EQ(m.NomTournoi, "");
    EXPECT_EQ(m.SchemaNomsSeries, 2);
    EXPECT_EQ(f.Command1.Caption, " Création d'un nouveau fichier  ");
    EXPECT_EQ(f.Command2.Caption, " Suppression du fichier sélectionné ");
    f.List1.UtilisateurChoisit(0);
    EXPECT_EQ(f.Command1.Caption, " Ouvrir le dossier :  ");
    EXPECT_EQ(f.Command2.Caption, " Supprimer ");
}

TEST_F(Accueil, DoubleClicSurUnNouveauNomCreeLeDossierSeul) {
    Form1& f = Ouvrir();
    f.Text1.UtilisateurSaisit("nouveau");
    f.List1.UtilisateurDoubleClique();
    EXPECT_TRUE(std::filesystem::is_directory(dossier.Tournois() / "nouveau"));
    // This path makes the tournament folder alone, whereas the button also makes "Données" and its
    // files.
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "nouveau" / "Données"));
    EXPECT_EQ(m.IndexTournoiListe, -1);
    EXPECT_NE(app.Chargee(2), nullptr);
    // The double click reloads the home window: the list is read again from disk and the entry is
    // empty.
    Form1& recharge = Fenetre1();
    EXPECT_EQ(recharge.List1.List(1), "  1   nouveau");
    EXPECT_EQ(recharge.Text1.Text(), "");
}

TEST_F(Accueil, SuppressionSelonLaReponse) {
    struct Cas {
        int reponse;
        bool supprime;
    };
    // Yes comes last, but each turn rebuilds the folder and reloads the window anyway, so that the
    // item exists whatever the turn before did.
    for (Cas c : {Cas{Msg::No, false}, Cas{Msg::Cancel, false}, Cas{Msg::Yes, true}}) {
        Tournoi("Coupe");
        Ecrire(dossier.Tournois() / "Coupe" / "Dupont", "x");
        Ecrire(dossier.Tournois() / "Coupe" / "Données" / "Mémoires", "x");
        Ecrire(dossier.Tournois() / "NomsSériesPerso", "\"a\"\r\n");
        app.Recharger(1);
        Form1& f = Fenetre1();
        f.List1.UtilisateurChoisit(1);
        services.Repondre(c.reponse);
        f.Command2.UtilisateurClique();
        ASSERT_EQ(services.boites.size(), 1u);
        EXPECT_EQ(services.boites[0].style, Msg::YesNoCancel | Msg::Critical);
        EXPECT_EQ(services.boites[0].texte,
                  "                          ATTENTION ! \r\rTous ce qui concerne ce fichier sera définitivement "
                  "effacé !\r\r                 Confirmez vous l'effacement ? ");
        EXPECT_EQ(std::filesystem::exists(dossier.Tournois() / "Coupe"), !c.supprime);
        // The shared personal names lie beside the tournament folders and serve all of them, so
        // deleting one tournament must spare them.
        EXPECT_TRUE(std::filesystem::exists(dossier.Tournois() / "NomsSériesPerso"));
        if (c.supprime) {
            EXPECT_EQ(Fenetre1().List1.ListCount(), 1);
        }
        // Without this the next turn would count the box of this one.
        services.boites.clear();
    }
}

TEST_F(Accueil, SuppressionParLaToucheEtSansSelection) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    // With nothing selected the key asks nothing: it beeps and shows Label1, which stays until the
    // list takes the focus again.
    f.List1.UtilisateurTouche(Touche::Suppr, 0, 0);
    EXPECT_EQ(services.bips, 1);
    EXPECT_TRUE(f.Label1.Visible);
    f.Command2.SetFocus();
    EXPECT_TRUE(f.Label1.Visible);
    f.List1.SetFocus();
    EXPECT_FALSE(f.Label1.Visible);

    f.List1.UtilisateurChoisit(1);
    services.Repondre(Msg::Yes);
    f.List1.UtilisateurTouche(Touche::Suppr, 1, 0);
    ASSERT_EQ(services.boites.size(), 1u);
    // The key asks in its own wording, whose spacing and line breaks differ from those of the
    // button.
    EXPECT_EQ(services.boites[0].texte,
              "ATTENTION ! \r\rTous ce qui concerne ce fichier sera définitivement effacé !\r Confirmez vous "
              "l'effacement ? ");
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "Coupe"));
}

TEST_F(Accueil, LItemAjouteSansDossierNeSupprimeRien) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    f.Text1.UtilisateurSaisit("Autre");
    f.Command1.UtilisateurClique();
    app.Decharger(2);
    Form1& accueil = Fenetre1();
    ASSERT_EQ(accueil.List1.ListCount(), 3);
    accueil.List1.UtilisateurChoisit(2);
    // The item added at creation yields an empty name. Joined to the tournaments' folder, an empty
    // name gives that folder itself, so a deletion going ahead here would take every tournament;
    // the button must stop before asking.
    EXPECT_EQ(m.NomTournoi, "");
    accueil.Command2.UtilisateurClique();
    EXPECT_TRUE(services.boites.empty());
    EXPECT_TRUE(accueil.Label1.Visible);
    EXPECT_TRUE(std::filesystem::exists(dossier.Tournois() / "Autre"));
    EXPECT_TRUE(std::filesystem::exists(dossier.Tournois() / "Coupe"));
}

TEST_F(Accueil, SuppressionNeSuitPasLesLiens) {
    Tournoi("Coupe");
    const auto dehors = dossier.Programme() / "dehors";
    std::filesystem::create_directories(dehors);
    Ecrire(dehors / "précieux", "x");
    // One link to a folder and one to a file, at different depths: deletion must remove the links
    // themselves and leave their targets.
    std::filesystem::create_directory_symlink(dehors, dossier.Tournois() / "Coupe" / "lien");
    std::filesystem::create_symlink(dehors / "précieux", dossier.Tournois() / "Coupe" / "Données" / "fichier");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    services.Repondre(Msg::Yes);
    f.Command2.UtilisateurClique();
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "Coupe"));
    EXPECT_EQ(Lire(dehors / "précieux"), "x");
}

TEST_F(Accueil, NomsRefusesPourUnDossier) {
    Form1& f = Ouvrir();
    // Path separators, a parent folder, names of blanks and dots, characters and a device name
    // that Windows reserves, and the shared names file in another case, which would collide with
    // it where case is ignored.
    for (std::string nom : {"a/b", "..", "   ", " . .", "x:y", "Coupe?", "con", "a\\b", "nomsSériesperso"}) {
        SCOPED_TRACE(nom);
        services.Repondre(Msg::OK);
        f.Text1.UtilisateurSaisit(nom);
        f.Command1.UtilisateurClique();
        ASSERT_EQ(services.boites.size(), 1u);
        EXPECT_NE(services.boites[0].texte.find("ATTENTION !"), std::string::npos);
        EXPECT_EQ(app.Chargee(2), nullptr);
        services.boites.clear();
    }
    services.Repondre(Msg::OK);
    f.Text1.UtilisateurSaisit("a/b");
    // The double click creates folders by its own path, so it needs the same refusal.
    f.List1.UtilisateurDoubleClique();
    EXPECT_EQ(app.Chargee(2), nullptr);
    // Counts the entries of the tournaments' folder: no refused name may leave anything behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Tournois()), {}), 0);
}

TEST_F(Accueil, NomDifferantParLaCasseNEcrasePasLesJoueurs) {
    Tournoi("Open");
    Ecrire(dossier.Tournois() / "Open" / "Données" / "Mémoires", "\"Dupont\"\r\n");
    Form1& f = Ouvrir();
    f.Text1.UtilisateurSaisit("OPEN");
    // The caption compares names exactly and offers to create, but the click must find "Open"
    // despite the case, make no second folder and keep the players.
    EXPECT_EQ(f.Command1.Caption, " Créer le dossier :  OPEN");
    f.Command1.UtilisateurClique();
    EXPECT_EQ(Lire(dossier.Tournois() / "Open" / "Données" / "Mémoires"), "\"Dupont\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "OPEN"));
}

TEST_F(Accueil, SchemasIntegres) {
    Form1& f = Ouvrir();
    f.List2.UtilisateurChoisit(1);
    EXPECT_EQ(m.NomsSeries[3], " Honneur  A");
    EXPECT_EQ(m.NomsSeries[4], " Honneur  B");
    EXPECT_EQ(m.NomsSeries[12], " Promotion  H");
    f.List2.UtilisateurChoisit(3);
    EXPECT_EQ(m.NomsSeries[2], " Honneur  A");
    EXPECT_EQ(m.NomsSeries[12], " Promotion  I");
    f.List2.UtilisateurChoisit(0);
    EXPECT_EQ(m.NomsSeries[1], " Nationale");
    EXPECT_EQ(m.NomsSeries[3], " Honneur");
    EXPECT_EQ(m.SchemaNomsSeries, 0);
}

TEST_F(Accueil, NomsPersonnelsDansLesDeuxCopies) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    // Scheme 0 comes first so that the boxes have something to prove: its series 1 is "
    // Nationale", where the default scheme 2 has " Excellence".
    f.List2.UtilisateurChoisit(0);
    f.List2.UtilisateurChoisit(4);
    ASSERT_TRUE(f.Frame1.Visible);
    // Neither copy yet: the boxes show the names of the scheme in use.
    EXPECT_EQ(f.TextesSeries[0]->Text(), " Nationale");
    for (int s = 0; s < 12; ++s) f.TextesSeries[static_cast<std::size_t>(s)]->UtilisateurSaisit("Poule é" + std::to_string(s + 1));
    f.Command5.UtilisateurClique();
    EXPECT_FALSE(f.Frame1.Visible);
    const auto copie = dossier.Tournois() / "Coupe" / "Données" / "NomsSériesPerso";
    const std::string ligne = Lire(copie);
    EXPECT_EQ(ligne, Lire(dossier.Tournois() / "NomsSériesPerso"));
    // The accented letter is one byte in Windows-1252, which makes this start 15 bytes long and
    // the end below 13, line break included. In UTF-8 both cuts would fall elsewhere.
    EXPECT_EQ(ligne.substr(0, 15), VersCp1252("\"Poule é1\",\"Pou"));
    EXPECT_EQ(ligne.substr(ligne.size() - 13), VersCp1252("\"Poule é12\"\r\n"));
    EXPECT_EQ(m.NomsSeries[12], "Poule é12");
    EXPECT_EQ(Lire(dossier.Tournois() / "Coupe" / "Données" / "NomDesSéries"), "4\r\n");
    EXPECT_EQ(m.SchemaNomsSeries, 4);
}

TEST_F(Accueil, NomsPersonnelsRetombentSurLaCopiePartagee) {
    Tournoi("Coupe");
    NomsDouze partages;
    partages.fill("Partagé");
    ASSERT_TRUE(EcrireNomsPerso((dossier.Tournois() / "NomsSériesPerso").string(), partages));
    // The tournament's own copy holds other names, so the boxes reveal which file was read: the
    // shared one prevails when both exist.
    NomsDouze excellence = NomsDuSchema(2);
    ASSERT_TRUE(EcrireNomsPerso((dossier.Tournois() / "Coupe" / "Données" / "NomsSériesPerso").string(), excellence));
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    f.List2.UtilisateurChoisit(4);
    EXPECT_EQ(f.TextesSeries[0]->Text(), "Partagé");
    // Abandon keeps the names read and stores nothing.
    f.TextesSeries[0]->UtilisateurSaisit("Autre");
    f.Command4.UtilisateurClique();
    EXPECT_FALSE(f.Frame1.Visible);
    EXPECT_EQ(m.NomsSeries[1], "Partagé");
    // Closing the frame without saving does not undo the choice: scheme 4 remains, with the names
    // as read and not as typed.
    EXPECT_EQ(m.SchemaNomsSeries, 4);
}

TEST_F(Accueil, NomsPersonnelsSansTournoiRefuses) {
    Form1& f = Ouvrir();
    services.Repondre(Msg::OK);
    f.List2.UtilisateurChoisit(4);
    EXPECT_EQ(services.boites.size(), 1u);
    EXPECT_FALSE(f.Frame1.Visible);
    // The refused choice must not stay highlighted, so the list goes back to scheme 2.
    EXPECT_EQ(f.List2.ListIndex(), 2);
    // With an empty tournament name the path would shrink to a "Données" folder directly among the
    // tournaments.
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "Données"));
}

TEST_F(Accueil, NomsPersonnelsDUnNouveauNomApresUnChoixRefuses) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    // Typed over the chosen tournament's name, without a click in the entry.
    f.Text1.UtilisateurSaisit("Autre");
    services.Repondre(Msg::OK);
    f.List2.UtilisateurChoisit(4);
    EXPECT_EQ(services.boites.size(), 1u);
    EXPECT_FALSE(f.Frame1.Visible);
    // The entry names "Autre" while the choice made before was "Coupe"; saving now would put the
    // names in the wrong tournament.
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "Coupe" / "Données" / "NomsSériesPerso"));
}

TEST_F(Accueil, GuillemetRefuseDansLesNomsDeSeries) {
    Tournoi("Coupe");
    Form1& f = Ouvrir();
    f.List1.UtilisateurChoisit(1);
    f.List2.UtilisateurChoisit(4);
    // A result of 0 means the key is swallowed. Text set in one go, as on the next line, does not
    // pass through this filter, so the save has to check again: the quote delimits the names in
    // the file.
    EXPECT_EQ(f.TextesSeries[0]->UtilisateurTouche('2', 1, '"'), 0);
    f.TextesSeries[0]->UtilisateurSaisit("A \"B\"");
    services.Repondre(Msg::OK);
    f.Command5.UtilisateurClique();
    EXPECT_TRUE(f.Frame1.Visible);
    EXPECT_FALSE(std::filesystem::exists(dossier.Tournois() / "NomsSériesPerso"));
}

TEST_F(Accueil, QuitterFermeTout) {
    Form1& f = Ouvrir();
    f.Command3.UtilisateurClique();
    // Leaving both ends the application and unloads the window, so f must not be used from here
    // on.
    EXPECT_TRUE(app.Termine());
    EXPECT_EQ(app.Chargee(1), nullptr);
}

}  // namespace
