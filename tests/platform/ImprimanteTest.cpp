/*
 * Drives Imprimante without a real printer: fixed metrics make each position predictable, and an
 * output held in memory receives the finished documents. Text and pictures become articles on the
 * pages of the current document, which EndDoc hands over to the output. The tests look at the
 * articles while the document is open, then at what the output received. They also cover the
 * default state restored after a document, and the small BMP images that can be painted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/ImageBmp.h"
#include "platform/Imprimante.h"

namespace {

// Keeps a copy of each document it is given. An empty answer means success; when panne is set,
// that text is returned as the error and the document is not kept.
class Garde : public SortieImprimante {
public:
    std::string Imprimer(const DocumentImprime& d) override {
        if (!panne.empty()) return panne;
        documents.push_back(d);
        return "";
    }
    std::vector<DocumentImprime> documents;
    std::string panne;
};

class ImprimanteTest : public ::testing::Test {
protected:
    // The body runs after all the members are initialised, so sortie already exists here although
    // it is declared after p.
    ImprimanteTest() { p.Installer(std::make_shared<MetriquesFixes>(), sortie); }
    // Looks the page up again at each call, and at() throws if that page does not exist.
    const std::vector<ArticlePage>& Articles(std::size_t page = 0) { return p.DocumentCourant().pages.at(page).articles; }
    Imprimante p;
    std::shared_ptr<Garde> sortie = std::make_shared<Garde>();
};

// With the fixed metrics, a 10-point column is 100 twips and a line 230.
TEST_F(ImprimanteTest, ColonnesEtLignes) {
    p.SetFontSize(10);
    p.Tab(18);
    p.Ecrire("abc");
    p.Tab(25);
    p.Ecrire("d");
    p.Print();
    p.Tab(0);  // below 1 counts as column 1
    p.Print("e");
    p.Print();
    p.Ecrire("f");
    struct Attendu {
        const char* texte;
        float x, y;
    } attendus[] = {{"abc", 1700, 0}, {"d", 2400, 0}, {"e", 0, 230}, {"f", 0, 690}};
    ASSERT_EQ(Articles().size(), std::size(attendus));
    for (std::size_t i = 0; i < std::size(attendus); ++i) {
        EXPECT_EQ(Articles()[i].texte, attendus[i].texte);
        EXPECT_EQ(Articles()[i].x, attendus[i].x) << attendus[i].texte;
        EXPECT_EQ(Articles()[i].y, attendus[i].y) << attendus[i].texte;
    }
}

TEST_F(ImprimanteTest, ColonneDepasseeSurLaLigneSuivante) {
    p.SetFontSize(10);
    p.Tab(5);
    p.Ecrire(std::string(20, 'x'));  // 400 to 2400, past column 20 (1900)
    p.Tab(20);
    p.Ecrire("club");
    p.Tab(25);  // 2400: exactly where the line stands, not passed
    p.Ecrire("cp");
    ASSERT_EQ(Articles().size(), 3u);
    EXPECT_EQ(Articles()[1].x, 1900);
    EXPECT_EQ(Articles()[1].y, 230);
    EXPECT_EQ(Articles()[2].x, 2400);
    EXPECT_EQ(Articles()[2].y, 230);
    // The column width follows the size in use when the tab is taken.
    p.Print();
    p.SetFontSize(20);
    // At size 20 a column is 200 twips wide, so column 3 starts at (3 - 1) * 200 = 400. Going back
    // to size 10 does not move the position already taken.
    p.Tab(3);
    p.SetFontSize(10);
    p.Ecrire("t");
    EXPECT_EQ(Articles().back().x, 400);
}

TEST_F(ImprimanteTest, NombresAvecPlaceDuSigneEtBlanc) {
    struct Cas {
        double valeur;
        const char* texte;
    } cas[] = {{5, " 5 "}, {-3, "-3 "}, {1850, " 1850 "}, {12.5, " 12.5 "}, {100000, " 100000 "}, {0, " 0 "}};
    // A number of zero or more has a blank where the minus sign would go. " 5 " is thus three
    // characters of 100, and the next number starts at 300.
    for (const Cas& c : cas) p.EcrireNombre(c.valeur);
    ASSERT_EQ(Articles().size(), std::size(cas));
    for (std::size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(Articles()[i].texte, cas[i].texte);
    EXPECT_EQ(Articles()[1].x, 300) << "the blank after a number counts in the position";
}

TEST_F(ImprimanteTest, NouvellePageAuPiedSansRienRepeter) {
    p.SetFontSize(10);
    // Rounded down, since a line that does not fit whole belongs to the next page. Three lines
    // more than this must give a second page with exactly three articles.
    const int parPage = static_cast<int>(p.ScaleHeight() / 230);
    for (int i = 1; i <= parPage + 3; ++i) {
        p.Tab(3);
        p.Print("ligne " + std::to_string(i));
    }
    const auto& pages = p.DocumentCourant().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].articles.size(), static_cast<std::size_t>(parPage));
    EXPECT_LE(pages[0].articles.back().y + 230, p.ScaleHeight());
    ASSERT_EQ(pages[1].articles.size(), 3u);
    EXPECT_EQ(pages[1].articles[0].texte, "ligne " + std::to_string(parPage + 1));
    EXPECT_EQ(pages[1].articles[0].y, 0);
    EXPECT_EQ(pages[1].articles[0].x, 200) << "the line keeps its column";
}

TEST_F(ImprimanteTest, ImagesASaTailleEtSurimpressionUnique) {
    const ImageBmp image = FabriquerBmp(38, 197, [](int, int) { return Couleur{0xFF0000}; });
    p.PaintPicture(image, 790, 4500);
    p.PaintPicture(image, 790, 4500);  // drawn over itself: one kept
    // Setting the position by hand before each Print puts the second title exactly over the first,
    // so only one article is kept.
    p.CurrentX = 100;
    p.CurrentY = 200;
    p.Print("titre");
    p.CurrentX = 100;
    p.CurrentY = 200;
    p.Print("titre");
    ASSERT_EQ(Articles().size(), 2u);
    EXPECT_EQ(Articles()[0].genre, ArticlePage::Genre::Image);
    // A pixel counts for 15 twips: 38 by 197 pixels become 570 by 2955.
    EXPECT_EQ(Articles()[0].largeur, 38 * 15);
    EXPECT_EQ(Articles()[0].hauteur, 197 * 15);
    EXPECT_EQ(Articles()[0].x, 790);
    EXPECT_EQ(Articles()[1].texte, "titre");
    p.PaintPicture(ImageBmp{}, 0, 0);  // nothing to paint
    EXPECT_EQ(Articles().size(), 2u);
}

TEST_F(ImprimanteTest, FinDuDocument) {
    // Nothing printed: nothing reaches the printer.
    p.Commencer("Vide", "/tmp");
    // An empty line moves the position but adds no article, so EndDoc has nothing to send and
    // still reports success.
    p.Print();
    EXPECT_EQ(p.EndDoc(), "");
    EXPECT_TRUE(sortie->documents.empty());

    p.Commencer("Liste", "/tmp/x");
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.ForeColor = 0xFF0000;
    p.Print("a");
    p.NewPage();  // a last page left empty is no sheet
    EXPECT_TRUE(p.DocumentOuvert());
    EXPECT_EQ(p.EndDoc(), "");
    EXPECT_FALSE(p.DocumentOuvert());
    ASSERT_EQ(sortie->documents.size(), 1u);
    const DocumentImprime& d = sortie->documents[0];
    EXPECT_EQ(d.nom, "Liste");
    EXPECT_EQ(d.dossier, "/tmp/x");
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].articles[0].police.Size, 14);
    EXPECT_TRUE(d.pages[0].articles[0].police.Bold);
    EXPECT_EQ(d.pages[0].articles[0].couleur, 0xFF0000u);
    // The next document starts from the default type and position.
    EXPECT_EQ(p.Font.Size, 10);
    EXPECT_FALSE(p.Font.Bold);
    EXPECT_EQ(p.ForeColor, 0u);
    EXPECT_EQ(p.CurrentY, 0);

    // A failed print closes the document all the same: the caller gets the error text, and nothing
    // stays open behind it.
    sortie->panne = "plus de papier";
    p.Print("b");
    EXPECT_EQ(p.EndDoc(), "plus de papier");
    EXPECT_FALSE(p.DocumentOuvert());
}

TEST_F(ImprimanteTest, DocumentEnAttenteTermineAvantUnAutre) {
    int interruptions = 0;
    p.Commencer("Fiches", "/tmp", [&] { ++interruptions; });
    p.Print("carte du haut");
    p.Commencer("Fiches", "/tmp", [&] { ++interruptions; });  // the same sheet goes on
    p.Print("carte du bas");
    EXPECT_TRUE(sortie->documents.empty());
    // Another name ends the waiting document: it is sent to the output and its callback runs. The
    // count stays at 1 although Commencer was given a callback twice, because the second call only
    // continued the same sheet.
    p.Commencer("Liste", "/tmp");
    ASSERT_EQ(sortie->documents.size(), 1u);
    EXPECT_EQ(sortie->documents[0].nom, "Fiches");
    EXPECT_EQ(sortie->documents[0].Textes(), (std::vector<std::string>{"carte du haut", "carte du bas"}));
    EXPECT_EQ(interruptions, 1);
    p.Print("liste");
    EXPECT_EQ(p.EndDoc(), "");
    EXPECT_EQ(interruptions, 1) << "a document ended by its owner tells no one";
    // With nothing waiting, this succeeds and sends no further document.
    EXPECT_EQ(p.TerminerEnAttente(), "");
    EXPECT_EQ(sortie->documents.size(), 2u);
}

TEST_F(ImprimanteTest, Orientation) {
    EXPECT_EQ(p.ScaleWidth(), LargeurA4 - 2 * MargeImprimante);
    // Nothing is printed yet, so the change applies at once: the paper's width and height trade
    // places, each less a margin on both sides.
    p.SetOrientation(OrientationPaysage);
    EXPECT_EQ(p.ScaleWidth(), HauteurA4 - 2 * MargeImprimante);
    EXPECT_EQ(p.ScaleHeight(), LargeurA4 - 2 * MargeImprimante);
    p.Print("paysage");
    p.SetOrientation(OrientationPortrait);  // a begun page keeps its own
    EXPECT_EQ(p.DocumentCourant().pages[0].orientation, OrientationPaysage);
    p.NewPage();
    EXPECT_EQ(p.DocumentCourant().pages[1].orientation, OrientationPortrait);
    p.EndDoc();
    EXPECT_EQ(p.Orientation(), OrientationPortrait) << "the orientation outlives the document";
}

// A text measured in another font leaves the printer in its own, the one the
// page goes on with, even when the measure is taken with a page begun.
TEST_F(ImprimanteTest, MesureDansUneAutrePoliceSansToucherLaSienne) {
    p.SetFontSize(10);
    p.Ecrire("début");
    // A copy, not a reference, so the comparison below would notice a change to the printer's
    // font.
    const Police sienne = p.Font;
    Police grande = sienne;
    grande.Size = 20;
    grande.Bold = true;
    const double etroite = p.TextWidth("Série");
    const double large = LargeurEnPolice(p, grande, "Série");
    EXPECT_GT(large, etroite);
    EXPECT_EQ(p.Font.Size, sienne.Size);
    EXPECT_EQ(p.Font.Bold, sienne.Bold);
    {
        // The larger font is lent only for the life of this object; the closing brace gives the
        // printer its own back.
        const PolicePrete pretee(p, grande);
        EXPECT_EQ(p.TextWidth("Série"), large);
    }
    EXPECT_EQ(p.TextWidth("Série"), etroite);
}

TEST(ImageBmp, FabriqueeEtRelue) {
    const ImageBmp image = FabriquerBmp(3, 2, [](int x, int y) { return Couleur(x == 0 && y == 0 ? 0xFF0000 : 0xFFFFFF); });
    EXPECT_EQ(image.largeur, 3);
    EXPECT_EQ(image.hauteur, 2);
    // Rows of 3 pixels padded to 12 bytes, bottom row first: the top left
    // pixel (red) is the first one of the second row.
    ASSERT_EQ(image.octets->size(), 54u + 24u);
    // Pixels are stored blue, green, red, so red 0xFF0000 ends with its FF byte. The length 3 is
    // needed because the text starts with a zero, which would otherwise end it.
    EXPECT_EQ(image.octets->substr(54 + 12, 3), std::string("\x00\x00\xFF", 3));
    const auto relue = DecoderBmp(*image.octets);
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->largeur, 3);
    for (const char* faux : {"", "BM", "GIF89a.........................", "BM\x10\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00\x07\x00\x00\x00\x01\x00\x01\x00\x00\x00\x00\x00"})
        EXPECT_FALSE(DecoderBmp(faux)) << faux;
}

}  // namespace
