// The printer's Qt back end: real metrics, and documents rendered to PDF and
// read back with pdftotext.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPrinterInfo>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "platform/Application.h"
#include "platform/qt/ImprimanteQt.h"
#include "qt/EnvironnementQt.h"
#include "registration/CartesJoueurs.h"
#include "tournament/Inscrits.h"
#include "registration/ListeImprimee.h"
#include "sheets/RessourcesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

// Returns what the command writes on standard output, read in blocks until the end. The exit
// status is not looked at: a command that fails to start, or writes nothing, gives an empty
// string, and the callers' checks fail on that.
std::string Sortie(const std::string& commande) {
    std::string texte;
    if (FILE* f = ::popen(commande.c_str(), "r")) {
        char tampon[4096];
        std::size_t n;
        while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
        ::pclose(f);
    }
    return texte;
}

std::string TexteDuPdf(const fs::path& pdf) { return Sortie("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null"); }

// Reads the number after the "Pages:" label of pdfinfo; the 6 skipped is the length of that label,
// and atoi passes over the blanks that follow. Without the label the answer is 0, which no
// expected page count equals.
int PagesDuPdf(const fs::path& pdf) {
    const std::string info = Sortie("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const auto i = info.find("Pages:");
    return i == std::string::npos ? 0 : std::atoi(info.c_str() + i + 6);
}

// Keeps each document as a PDF in the render folder, to be looked at.
class SortieRendu : public SortieImprimante {
public:
    explicit SortieRendu(std::string prefixe) : prefixe_(std::move(prefixe)) {}
    // The number goes up before it is used, so the prefix "imprimante-" gives imprimante-1.pdf
    // first. The path is noted before rendering: fichiers therefore counts the documents received,
    // even one whose rendering failed, and the failure is told by the returned text, empty on
    // success.
    std::string Imprimer(const DocumentImprime& d) override {
        fs::create_directories(BREVALO_RENDER_DIR);
        const fs::path fichier = fs::path(BREVALO_RENDER_DIR) / (prefixe_ + std::to_string(++n_) + ".pdf");
        fichiers.push_back(fichier);
        return RendreEnPdf(d, fichier);
    }
    std::vector<fs::path> fichiers;

private:
    std::string prefixe_;
    int n_ = 0;
};

TEST(ImprimanteQt, MetriquesDesPolices) {
    ApplicationQt();
    MetriquesQt metriques;
    Police arial;
    arial.Name = "Arial";  // stands in as Liberation Sans, with the same metrics
    arial.Size = 10;
    // Measures are in twips, 20 to the point, so a 10 point font has an em of 200. The expected
    // line height of 230 is 1.15 em, and the average width below comes to about 88.
    EXPECT_NEAR(metriques.HauteurLigne(arial), 230, 10);
    // Arial's declared average width, 904 of 2048 units, which the layouts of
    // the printed sheets were designed on.
    EXPECT_NEAR(metriques.LargeurMoyenne(arial), 904.0 / 2048 * 200, 2);
    // A capital M of Arial is 0.833 em wide: four of them make about 666 twips. The margin of 10
    // leaves room for rounding by the font engine.
    EXPECT_NEAR(metriques.LargeurTexte(arial, "MMMM"), 4 * 0.833 * 200, 10);
    Police grande = arial;
    grande.Size = 20;
    EXPECT_NEAR(metriques.LargeurTexte(grande, "MMMM"), 2 * metriques.LargeurTexte(arial, "MMMM"), 4);
    Police grasse = arial;
    grasse.Bold = true;
    EXPECT_GT(metriques.LargeurTexte(grasse, "abcdef"), metriques.LargeurTexte(arial, "abcdef"));
}

// Each font is resolved once per document: the kept metrics must be those of
// the font resolved anew, and fonts that differ in any property kept apart.
TEST(ImprimanteQt, MetriquesGardeesParPolice) {
    ApplicationQt();
    MetriquesQt metriques;
    std::vector<Police> polices;
    for (const char* nom : {"Arial", "Brush script MT"})
        for (float taille : {12.0f, 36.0f})
            for (int style = 0; style < 8; ++style) {
                Police p;
                p.Name = nom;
                p.Size = taille;
                p.Bold = style & 1, p.Italic = style & 2, p.Underline = style & 4;
                polices.push_back(p);
            }
    const std::string texte = "Série Unique 1/2 (3)";
    // The first pass meets each font for the first time, the second asks again for fonts already
    // measured, and the third does so after a new document has begun. The three must give the same
    // figures.
    for (int passe = 0; passe < 3; ++passe) {
        if (passe == 2) metriques.DebutDocument();
        for (const Police& p : polices) {
            // The reference is built here from the font itself, outside the object under test, so
            // a measure kept under the wrong font would differ from it.
            const QFontMetricsF fm(PoliceImprimee(p));
            SCOPED_TRACE(p.Name + " " + std::to_string(p.Size) + (p.Bold ? " gras" : "") + (p.Italic ? " italique" : "") +
                         (p.Underline ? " souligné" : ""));
            EXPECT_DOUBLE_EQ(metriques.LargeurTexte(p, texte), fm.horizontalAdvance(QString::fromUtf8(texte.c_str())));
            EXPECT_DOUBLE_EQ(metriques.HauteurLigne(p), fm.height());
        }
    }
    // The first font of the list is Arial 12 without any style. Comparing it with its bold twin
    // shows that the sample text does tell two styles apart; if both had the same width, the loop
    // above would prove little.
    Police arial = polices.front(), grasse = arial;
    grasse.Bold = true;
    EXPECT_NE(metriques.LargeurTexte(arial, texte), metriques.LargeurTexte(grasse, texte));
}

TEST(ImprimanteQt, DocumentEnPdfEtSonTexte) {
    ApplicationQt();
    DossierTemporaire dossier;
    Imprimante p;
    auto garde = std::make_shared<SortieRendu>("imprimante-");
    p.Installer(std::make_shared<MetriquesQt>(), garde);
    p.Commencer("Essai", dossier.Programme());
    p.PaintPicture(LogoKWParDefaut(), 9000, 0);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.Tab(5);
    p.Print("Open de Lille  <<  Liste des inscrits >> ");
    p.SetFontSize(10);
    p.SetFontBold(false);
    p.Tab(18);
    p.EcrireNombre(1);
    p.Tab(28);
    p.Ecrire("Élodie Durand");
    p.Tab(63);
    p.Ecrire("Joueur isolé ");
    p.Print();
    p.NewPage();
    p.ForeColor = 0xFF0000;
    p.Print("Seconde page");
    // The document reaches the output here, which is why the file is looked for afterwards. An
    // empty string means success; otherwise the text is the reason of the failure.
    ASSERT_EQ(p.EndDoc(), "");
    ASSERT_EQ(garde->fichiers.size(), 1u);
    const fs::path pdf = garde->fichiers[0];
    EXPECT_EQ(PagesDuPdf(pdf), 2);
    const std::string texte = TexteDuPdf(pdf);
    // Two blanks were printed around "<<" but one is searched: pdftotext rebuilds the spacing from
    // the positions on the page, not from the string that was printed.
    EXPECT_NE(texte.find("Open de Lille << Liste des inscrits >>"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Élodie Durand"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Joueur isolé"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Seconde page"), std::string::npos) << texte;
    EXPECT_LT(texte.find("Joueur isolé"), texte.find("Seconde page"));
}

TEST(ImprimanteQt, SansImprimanteUnPdfDansLeDossierOuUnMessage) {
    ApplicationQt();
    // What follows holds only on a machine without a default printer, so the test is skipped
    // elsewhere.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is configured here";
    DossierTemporaire dossier;
    DocumentImprime d;
    d.nom = "Liste des inscrits";
    d.dossier = dossier.Programme() / "Données";
    d.pages.push_back({OrientationPortrait, {ArticlePage{ArticlePage::Genre::Texte, 0, 0, "Bonjour", Police{}, 0, {}, 0, 0}}});
    std::vector<std::string> messages;
    SortieQt sortie([&](const std::string& texte) { messages.push_back(texte); });
    // Falling back to a PDF counts as success: the result is empty, and the organiser learns of
    // the file through the message callback.
    ASSERT_EQ(sortie.Imprimer(d), "");
    EXPECT_NE(TexteDuPdf(d.dossier / "Liste des inscrits.pdf").find("Bonjour"), std::string::npos);
    // No viewer here: the organiser is told the file and its folder.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("« Liste des inscrits.pdf »"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("« " + NomUtf8(d.dossier) + " »"), std::string::npos) << messages[0];
    // Printed again: a second file beside the first; no temporary file left.
    d.pages[0].articles[0].texte = "Encore";
    ASSERT_EQ(sortie.Imprimer(d), "");
    EXPECT_NE(TexteDuPdf(d.dossier / "Liste des inscrits.pdf").find("Bonjour"), std::string::npos);
    EXPECT_NE(TexteDuPdf(d.dossier / "Liste des inscrits (2).pdf").find("Encore"), std::string::npos);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find("« Liste des inscrits (2).pdf »"), std::string::npos) << messages[1];
    int fichiers = 0;
    for (const auto& e : fs::directory_iterator(d.dossier)) fichiers += e.is_regular_file();
    EXPECT_EQ(fichiers, 2);

    // A folder that cannot be made (a file stands in the way).
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "bloque", "x"));
    // "bloque" is a regular file, so no folder can be created under it. With neither a printer nor
    // a folder the print fails, and the returned reason must mention both the absent printer and
    // the path.
    d.dossier = dossier.Programme() / "bloque" / "Données";
    const std::string raison = sortie.Imprimer(d);
    EXPECT_NE(raison.find("aucune imprimante n'est configurée"), std::string::npos) << raison;
    EXPECT_NE(raison.find("bloque"), std::string::npos) << raison;
}

// The viewer is handed the file the sheet went to; the organiser is told
// where it is only when no viewer took it.
TEST(ImprimanteQt, LaVisionneuseRecoitLeFichierOuLeMessageLeNomme) {
    ApplicationQt();
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is configured here";
    // Notes each file it is handed and gives a fixed answer, so the same test can play a viewer
    // that opens the file and one that declines.
    struct Remplacante : Visionneuse {
        explicit Remplacante(bool v) : montre(v) {}
        bool Montrer(const fs::path& f) override {
            recus.push_back(f);
            return montre;
        }
        bool montre;
        std::vector<fs::path> recus;
    };
    for (bool montre : {true, false}) {
        // A new folder for each case, so that the first print finds no earlier file and its name
        // carries no "(2)".
        DossierTemporaire dossier;
        DocumentImprime d;
        d.nom = "Liste des inscrits";
        d.dossier = dossier.Programme() / "Données";
        d.pages.push_back({OrientationPortrait, {ArticlePage{ArticlePage::Genre::Texte, 0, 0, "Bonjour", Police{}, 0, {}, 0, 0}}});
        std::vector<std::string> messages;
        auto visionneuse = std::make_shared<Remplacante>(montre);
        SortieQt sortie([&](const std::string& texte) { messages.push_back(texte); }, visionneuse);
        ASSERT_EQ(sortie.Imprimer(d), "");
        ASSERT_EQ(sortie.Imprimer(d), "");
        // The viewer is offered both files in either case, including after it has declined the
        // first. Its answer changes only the messages: none when it shows the files, one for each
        // print when it does not.
        EXPECT_EQ(visionneuse->recus, (std::vector<fs::path>{d.dossier / "Liste des inscrits.pdf", d.dossier / "Liste des inscrits (2).pdf"}));
        EXPECT_EQ(messages.size(), montre ? 0u : 2u);
    }
}

// The list and a sheet of cards as they come out, kept in the render folder.
TEST(ImprimanteQt, ListeEtCartesRendues) {
    ApplicationQt();
    DossierTemporaire dossier;
    ServicesTest services;
    auto garde = std::make_shared<SortieRendu>("inscription-");
    services.Printer().Installer(std::make_shared<MetriquesQt>(), garde);
    ModulePartage m;
    m.NomTournoi = "Open de Lille";
    fs::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
    // The records cover the awkward cases: a name of several words, a player without club, rating
    // or licence, and a name made of the widest letter.
    struct J {
        const char *nom, *club;
        double cp;
        const char* licence;
    } joueurs[] = {{"DE LA TOUR  Jean Pierre", "Damier Club de la Vi", 2150, "12345"},
                   {"DUPONT  Marie", "Lyon", 1850, "23456"},
                   {"MARTIN  Paul", "", 0, ""},
                   {"WWWWWWWWWWWWWWWWWWWWWWWWW", "Club", 1500, "99"}};
    // Each record gets the same number, 1, so the order checked in the printed list cannot come
    // from that field.
    for (const J& j : joueurs)
        ASSERT_TRUE(EcrireFicheJoueur(dossier.Tournois() / m.NomTournoi / j.nom,
                                      {Valeur::DeNombre(1), Valeur::DeTexte(j.nom), Valeur::DeTexte(j.club),
                                       Valeur::DeNombre(j.cp), Valeur::DeTexte(j.licence)}));
    ImprimerListeInscrits(m, services);
    ASSERT_EQ(garde->fichiers.size(), 1u);
    const std::string liste = TexteDuPdf(garde->fichiers[0]);
    EXPECT_NE(liste.find("Open de Lille << Liste des inscrits >>"), std::string::npos) << liste;
    // None of the records contains these words: the list adds them itself.
    EXPECT_NE(liste.find("Joueur isolé"), std::string::npos) << liste;
    EXPECT_LT(liste.find("DE LA TOUR"), liste.find("DUPONT")) << liste;
    EXPECT_LT(liste.find("DUPONT"), liste.find("MARTIN")) << liste;

    Application app(services);
    // A bare window holding just the controls that the cards work on, so they can be driven
    // without the whole registration window.
    struct F : Fenetre {
        explicit F(Application& a) : Fenetre(a, 2, "Form2") {}
        TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text10{*this, "Text10"};
        CommandButton Command8{*this, "Command8"}, Command16{*this, "Command16"}, Command21{*this, "Command21"};
        Frame Frame2{*this, "Frame2"}, Frame3{*this, "Frame3"};
    } f(app);
    CartesJoueurs cartes(m, services, {f.Text1, f.Text2, f.Text3, f.Text10, f.Command8, f.Command16, f.Command21, f.Frame2, f.Frame3, {}});
    m.ModeBordure = 1;
    f.Text1.SetText("DE LA TOUR  Jean Pierre  ");
    f.Text2.SetText("Damier Club de la Vi");
    f.Text3.SetText("2150  ");
    // The calls follow the organiser's steps: the button takes the player from the text boxes,
    // then a title is chosen for him, then the boxes are refilled for the next player. Changing
    // the boxes earlier would put the wrong name on the card.
    cartes.Command8_Click();
    cartes.Titre_Click(10);
    f.Text1.SetText("DUPONT  Marie  ");
    f.Text2.SetText("Lyon     ");
    f.Text3.SetText("1850  ");
    cartes.Command8_Click();
    // The list was the first file, so a total of 2 means that the three calls above sent a single
    // document: the first card waited for the second instead of being printed alone.
    ASSERT_EQ(garde->fichiers.size(), 2u);
    const std::string feuille = TexteDuPdf(garde->fichiers[1]);
    EXPECT_EQ(PagesDuPdf(garde->fichiers[1]), 1) << "both cards on one sheet";
    EXPECT_NE(feuille.find("Maître National"), std::string::npos) << feuille;
    EXPECT_NE(feuille.find("CP = 1850"), std::string::npos) << feuille;
    EXPECT_LT(feuille.find("DE LA TOUR"), feuille.find("DUPONT")) << feuille;
}

}  // namespace
