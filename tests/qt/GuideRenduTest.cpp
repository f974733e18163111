// The pictures of the organiser's guide: a tournament day played through the
// windows as the organiser plays it (27 players in two series of 8 and a
// Swiss series of 11, numbered automatically; the same field numbered by
// hand in another), each window rendered by the Qt front end. They are
// written to the folder named by BREVALO_IMAGES_GUIDE (scripts/images-guide.sh
// names docs/images), or beside the other renders; every picture that the
// guide or the AppStream description names must be one written here.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "app/Fenetres.h"
#include "composition/Form9.h"
#include "home/Form1.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "qt/ServicesRepondus.h"
#include "registration/Form2.h"
#include "rounds/Form3.h"
#include "sheets/ModelesParDefaut.h"
#include "sheets/RessourcesParDefaut.h"
#include "sharing/Form30.h"
#include "standings/Form11.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"
#include "swiss/Form20.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/Berger.h"
#include "tournament/Inscrits.h"

namespace {

namespace fs = std::filesystem;

// The questions answered from a queue, the date and the clock fixed.
class ServicesGuide : public ServicesRepondus {
public:
    std::string DateDuJour() override { return "14/02/2027"; }
    // The draws of the numbering are seeded from the clock: a fixed time gives the same pictures.
    double Timer() override { return 36000; }
    // A computer on the club's Wi-Fi and on a cable: the web pages window offers the choice.
    std::vector<AdresseReseau> AdressesReseau() override {
        return {{"wlan0", "192.168.1.20", true}, {"eth0", "10.0.0.5", false}};
    }
};

fs::path DossierImages() {
    if (const char* d = std::getenv("BREVALO_IMAGES_GUIDE"); d && *d) return d;
    return fs::path(BREVALO_RENDER_DIR) / "guide";
}

// A window as a small picture: its 256 most frequent colours (the flat colours
// that the windows are made of, kept exact), every other pixel (the edges of
// smoothed letters) the nearest of them, without dithering.
QImage EnPalette(const QImage& rendu) {
    const QImage rgb = rendu.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, int> comptes;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++comptes[ligne[x]];
    }
    std::vector<std::pair<int, QRgb>> couleurs;
    for (const auto& [c, n] : comptes) couleurs.emplace_back(-n, c);
    std::sort(couleurs.begin(), couleurs.end());
    QList<QRgb> table;
    for (std::size_t i = 0; i < couleurs.size() && i < 256; ++i) table.push_back(couleurs[i].second);
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

// The pictures written, and their names.
struct Images {
    std::set<std::string> ecrites;
    void Ecrire(FrontEndQt& frontEnd, Fenetre& f, const std::string& nom) {
        ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull()) << nom;
        QWidget* w = frontEnd.WidgetDe(f);
        ASSERT_NE(w, nullptr) << nom;
        w->resize(1280, 960);
        const QImage image = EnPalette(w->grab().toImage());
        QDir().mkpath(QString::fromStdString(DossierImages().string()));
        ASSERT_TRUE(image.save(QString::fromStdString((DossierImages() / nom).string()), "PNG", 9)) << nom;
        ecrites.insert(nom);
    }
};

// The pictures a text names under "images/".
std::set<std::string> ImagesNommees(const fs::path& fichier) {
    std::ifstream in(fichier);
    std::stringstream texte;
    texte << in.rdbuf();
    const std::string s = texte.str();
    std::set<std::string> noms;
    static const std::regex image(R"(images/([A-Za-z0-9._-]+\.png))");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), image); it != std::sregex_iterator(); ++it) noms.insert((*it)[1]);
    return noms;
}

// Keys typed in the round table's text box as the platform delivers them: the
// key, then the box's new content, the caret before the click's blank.
void Taper(TextBox& boite, const std::string& touches) {
    for (char c : touches) {
        boite.UtilisateurTouche(static_cast<unsigned char>(c), 0, static_cast<unsigned char>(c));
        std::string t = boite.Text();
        t.insert(t.size() - (!t.empty() && t.back() == ' ' ? 1 : 0), 1, c);
        boite.UtilisateurSaisit(t);
    }
}

void EcrireJoueurs(const fs::path& tournoi) {
    static const char* const familles[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand",
                                           "Dubois", "Moreau", "Laurent", "Simon", "Michel", "Lefèvre", "Leroy",
                                           "Roux", "David", "Bertrand", "Morel", "Fournier", "Girard", "Bonnet",
                                           "Dupont", "Lambert", "Fontaine", "Rousseau", "Vincent", "Muller"};
    static const char* const prenoms[] = {"Jean", "Marie", "Luc", "Zoé", "Paul", "Anne", "Hugo", "Léa", "Marc"};
    static const char* const clubs[] = {"Dames d'Arras", "Damier Lillois", "Lens", "Roubaix", "Damier Lillois", "Valenciennes"};
    for (int k = 1; k <= 27; ++k) {
        const std::string nom = std::string(familles[k - 1]) + " " + prenoms[k % 9];
        ASSERT_TRUE(EcrireFicheJoueur(tournoi / nom, {Valeur::DeNombre(k), Valeur::DeTexte(nom), Valeur::DeTexte(clubs[k % 6]),
                                                      Valeur::DeNombre(2200 - 23 * k), Valeur::DeNombre(40000 + 37 * k)}));
    }
}

TEST(GuideRendu, UneJourneeDeTournoi) {
    ApplicationQt();
    DossierTemporaire dossier;
    InstallerModelesParDefaut();
    InstallerRessourcesParDefaut();
    fs::create_directories(dossier.Tournois() / "Open de Lille" / "Données");
    fs::create_directories(dossier.Tournois() / "Rapide de Lens");
    EcrireJoueurs(dossier.Tournois() / "Open de Lille");

    ServicesGuide services;
    ModulePartage m;
    Application app(services);
    EnregistrerFenetres(app, m);
    // Sheets are laid out with the real fonts and kept: no printer, no viewer.
    auto feuilles = std::make_shared<SortieTest>();
    services.Printer().Installer(std::make_shared<MetriquesQt>(), feuilles);
    Images images;

    // Home: the tournament picked in the list.
    auto& accueil = static_cast<Form1&>(app.Montrer(Form1::CodeFenetre));
    FrontEndQt frontEnd(app);
    int ligne = -1;
    for (int i = 0; i < accueil.List1.ListCount(); ++i)
        if (accueil.List1.List(i).find("Open de Lille") != std::string::npos) ligne = i;
    ASSERT_GE(ligne, 0);
    frontEnd.Livrer([&] { accueil.List1.UtilisateurChoisit(ligne); });
    images.Ecrire(frontEnd, accueil, "accueil.png");

    // Registration: the players, the first one chosen, series of 8.
    frontEnd.Livrer([&] { accueil.Command1.UtilisateurClique(); });
    auto* inscription = dynamic_cast<Form2*>(app.Chargee(Form2::CodeFenetre));
    ASSERT_NE(inscription, nullptr);
    ASSERT_EQ(inscription->List1.ListCount(), 27);
    frontEnd.Livrer([&] {
        inscription->List1.UtilisateurChoisit(0);
        inscription->List3.UtilisateurChoisit(3);
    });
    images.Ecrire(frontEnd, *inscription, "inscription.png");

    // Composition: numbering automatic (No), a Swiss series of 11 (Yes), 5 rounds.
    services.reponses = {Msg::No, Msg::Yes};
    frontEnd.Livrer([&] { inscription->Command17.UtilisateurClique(); });
    auto* composition = dynamic_cast<Form9*>(app.Chargee(Form9::CodeFenetre));
    ASSERT_NE(composition, nullptr);
    ASSERT_TRUE(composition->Frame1.Visible);
    images.Ecrire(frontEnd, *composition, "composition-rondes.png");
    frontEnd.Livrer([&] {
        composition->Text2.UtilisateurSaisit("5");
        composition->Command6.UtilisateurClique();
    });
    ASSERT_FALSE(composition->Frame1.Visible);
    EXPECT_EQ(m.NombreSeries, 3);
    EXPECT_EQ(m.NombreJoueursSuisse, 11);
    images.Ecrire(frontEnd, *composition, "composition.png");

    // Round tables: series 1, the first three rounds typed.
    frontEnd.Livrer([&] { composition->Command2.UtilisateurClique(); });
    auto* rondes = dynamic_cast<Form3*>(app.Chargee(Form3::CodeFenetre));
    ASSERT_NE(rondes, nullptr);
    ASSERT_EQ(m.SerieCourante, 1);
    const char* const issues[] = {"2", "1", "0", "2", "0", "1", "2", "2F", "1", "0", "2", "0"};
    int k = 0;
    for (int ronde = 1; ronde <= 3; ++ronde)
        for (int planche = 1; planche <= 4; ++planche)
            frontEnd.Livrer([&] {
                rondes->MSFlexGrid1.UtilisateurCliqueCellule(LigneBerger(8, ronde, planche), 2);
                Taper(rondes->Text1, issues[k++]);
            });
    EXPECT_EQ(rondes->MSFlexGrid1.TextMatrix(LigneBerger(8, 1, 1), 3), "   0");
    images.Ecrire(frontEnd, *rondes, "rondes.png");

    // A withdrawal: the button, a click on his name, Yes.
    const auto partie = PartieDeBerger(8, 4, 1);
    ASSERT_TRUE(partie);
    services.reponses = {Msg::Yes};
    frontEnd.Livrer([&] { rondes->Command21.UtilisateurClique(); });
    frontEnd.Livrer([&] { rondes->MSFlexGrid1.UtilisateurCliqueCellule(LigneBerger(8, 4, 1), 1); });
    EXPECT_EQ(rondes->MSFlexGrid1.TextMatrix(LigneBerger(8, 4, 1), 2), "   0F");
    images.Ecrire(frontEnd, *rondes, "abandon.png");

    // Standings of series 1.
    frontEnd.Livrer([&] { rondes->Command3.UtilisateurClique(); });
    auto* classement = dynamic_cast<Form11*>(app.Chargee(Form11::CodeFenetre));
    ASSERT_NE(classement, nullptr);
    images.Ecrire(frontEnd, *classement, "classement.png");
    frontEnd.Livrer([&] { classement->Command8.UtilisateurClique(); });
    EXPECT_EQ(feuilles->documents.size(), 1u);

    // Back to the round tables, then the web pages window.
    frontEnd.Livrer([&] { classement->Command1.UtilisateurClique(); });
    rondes = dynamic_cast<Form3*>(app.Chargee(Form3::CodeFenetre));
    ASSERT_NE(rondes, nullptr);
    frontEnd.Livrer([&] { rondes->Command22.UtilisateurClique(); });
    auto* pages = dynamic_cast<Form30*>(app.Chargee(Form30::CodeFenetre));
    ASSERT_NE(pages, nullptr);
    images.Ecrire(frontEnd, *pages, "pages-web.png");
    EXPECT_TRUE(fs::exists(dossier.Tournois() / "Open de Lille" / "Données" / "Publication" / "index.html"));

    // The Swiss series, from its button in the round tables: round 1 typed, round 2 paired.
    frontEnd.Livrer([&] { pages->Command3.UtilisateurClique(); });
    rondes = dynamic_cast<Form3*>(app.Chargee(Form3::CodeFenetre));
    ASSERT_NE(rondes, nullptr);
    frontEnd.Livrer([&] { rondes->BoutonSerie(3)->UtilisateurClique(); });
    auto* suisse = dynamic_cast<Form20*>(app.Chargee(Form20::CodeFenetre));
    ASSERT_NE(suisse, nullptr);
    images.Ecrire(frontEnd, *suisse, "suisse-ronde-1.png");
    for (int p = 1; p <= 12; ++p) {
        const std::string c = suisse->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(1));
        if (CouleurCellule(c) == 'B' || (CouleurCellule(c) == 0 && p < NumeroAdversaire(c)))
            frontEnd.Livrer([&] {
                suisse->MSFlexGrid1.UtilisateurCliqueCellule(p, ColonneResultat(1));
                suisse->Text1.UtilisateurSaisit(p % 3 ? "2" : "1");
            });
    }
    frontEnd.Livrer([&] { suisse->Command2.UtilisateurClique(); });
    ASSERT_FALSE(suisse->MSFlexGrid1.TextMatrix(1, ColonneAdversaire(2)).empty());
    images.Ecrire(frontEnd, *suisse, "suisse-ronde-2.png");

    // The same field in another tournament, numbered by hand (Yes), the Swiss series of 11.
    fs::create_directories(dossier.Tournois() / "Rapide de Lens" / "Données");
    EcrireJoueurs(dossier.Tournois() / "Rapide de Lens");
    m.NomTournoi = "Rapide de Lens";
    m.NombreJoueurs = 27;
    m.TailleSerieChoisie = m.TailleSerie = 8;
    services.reponses = {Msg::Yes, Msg::Yes};
    frontEnd.Livrer([&] { app.Recharger(Form9::CodeFenetre); });
    auto* manuelle = dynamic_cast<Form9*>(app.Chargee(Form9::CodeFenetre));
    ASSERT_NE(manuelle, nullptr);
    frontEnd.Livrer([&] {
        manuelle->Text2.UtilisateurSaisit("5");
        manuelle->Command6.UtilisateurClique();
    });
    ASSERT_TRUE(manuelle->Command5.Visible);
    images.Ecrire(frontEnd, *manuelle, "numerotation-manuelle.png");

    std::string boites;
    for (const std::string& t : services.textes) boites += "\n  " + t;
    SCOPED_TRACE("boxes shown:" + boites);

    // Every picture the guide and the AppStream description name is one written here,
    // and every picture kept beside the guide is named by one of them.
    const fs::path docs = fs::path(BREVALO_SOURCE_DIR) / "docs";
    std::set<std::string> nommees = ImagesNommees(docs / "guide-organisateur.md");
    EXPECT_FALSE(nommees.empty());
    const std::set<std::string> metainfo = ImagesNommees(fs::path(BREVALO_SOURCE_DIR) / "packaging" / "brevalo.metainfo.xml");
    EXPECT_EQ(metainfo.size(), 1u);
    nommees.insert(metainfo.begin(), metainfo.end());
    for (const std::string& nom : nommees) {
        EXPECT_TRUE(images.ecrites.count(nom)) << nom << " is named but no longer rendered";
        EXPECT_TRUE(fs::exists(docs / "images" / nom)) << nom << " is named but not in docs/images";
    }
    for (const auto& entree : fs::directory_iterator(docs / "images"))
        EXPECT_TRUE(nommees.count(entree.path().filename().string())) << entree.path().filename() << " is named nowhere";
}

}  // namespace
