/*
 * Prints the rounds of a series to a test printer that records its pages, then checks the recorded
 * texts, fonts and positions. Serie fills the grid and describes the series, one of the two print
 * functions reads both, and Document and Textes give access to what was recorded. Recorded
 * documents pile up in the shared services, so a test that prints several times clears them before
 * each new print. Texts are checked by their index, which makes the order of printing part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GrilleRondes.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "sheets/ImpressionRondes.h"
#include "sheets/RessourcesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace {

// The members are built in the order declared, and each of the last three needs the one before it:
// the application takes the services, the window the application and the grid the window. The
// constructor's body runs after them all, so the temporary folder already exists when the
// resources are installed.
class Rondes : public ::testing::Test {
protected:
    Rondes() { InstallerRessourcesParDefaut(); }
    // Filling the grid is a side effect of building the request. When the call stands among the
    // arguments of a print function, the grid is therefore ready before that function starts.
    RondesAImprimer Serie(int n, const std::string& libelle = "  2ème série      \" Excellence \" ") {
        TableRondes(g, n);
        return {"Open de Lille", libelle, n};
    }
    // Call this only after a print that succeeded and with older documents cleared, since it
    // expects exactly one. The reference, and the pointers that Textes takes from its pages, are
    // no longer valid once the documents are cleared.
    const DocumentImprime& Document() {
        EXPECT_EQ(services.imprimante->documents.size(), 1u);
        return services.imprimante->documents.back();
    }
    // The pointers keep the order in which the texts were printed and skip images, so an image
    // printed first does not shift the indexes.
    static std::vector<const ArticlePage*> Textes(const PageImprimee& p) {
        std::vector<const ArticlePage*> t;
        for (const auto& a : p.articles)
            if (a.genre == ArticlePage::Genre::Texte) t.push_back(&a);
        return t;
    }
    static bool AUneImage(const PageImprimee& p) {
        return std::any_of(p.articles.begin(), p.articles.end(),
                           [](const ArticlePage& a) { return a.genre == ArticlePage::Genre::Image; });
    }

    DossierTemporaire dossier;
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 3, "Form3"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
};

TEST_F(Rondes, LaRondeChoisieEnPaysage) {
    // What an earlier print left must not change this one's type.
    services.Printer().Font.Bold = services.Printer().Font.Italic = true;
    ASSERT_TRUE(ImprimerRondeChoisie(services, Serie(6), g, 5));
    const DocumentImprime& d = Document();
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].orientation, OrientationPaysage);
    EXPECT_TRUE(AUneImage(d.pages[0]));
    const auto t = Textes(d.pages[0]);
    // Two titles, the round's heading, three column heads, then four cells for each of the three
    // boards: 18 texts, with board b starting at index 6 + 4b.
    ASSERT_EQ(t.size(), 2u + 1 + 3 + 3 * 4);
    EXPECT_EQ(t[0]->texte, "Open de Lille");
    EXPECT_EQ(t[0]->police.Name, "Brush Script MT");
    EXPECT_FALSE(t[0]->police.Bold);
    EXPECT_FALSE(t[0]->police.Italic);
    EXPECT_EQ(t[1]->texte, "  2ème série      \" Excellence \" ");
    EXPECT_GT(t[1]->x, t[0]->x);
    EXPECT_EQ(t[2]->texte, "5ème  ronde ");
    EXPECT_EQ(t[2]->police.Size, 18);
    EXPECT_EQ(t[3]->texte, "        BLANCS");
    EXPECT_EQ(t[4]->texte, " Résultats ");
    EXPECT_EQ(t[5]->texte, "       NOIRS");
    EXPECT_TRUE(t[3]->police.Bold);
    // The three boards of round 5: rows 18 to 20.
    for (int b = 0; b < 3; ++b) {
        // A round takes one heading row and n / 2 board rows, below a first row at 0. For six
        // players round 5 starts after 4 x 4 rows, its heading is row 17 and its boards are rows
        // 18 to 20.
        EXPECT_EQ(t[6 + 4 * b]->texte, g.TextMatrix(18 + b, 1));
        EXPECT_EQ(t[7 + 4 * b]->texte, "   1");
        EXPECT_EQ(t[9 + 4 * b]->texte, g.TextMatrix(18 + b, 4));
        EXPECT_TRUE(t[6 + 4 * b]->police.Italic);
        EXPECT_EQ(t[6 + 4 * b]->police.Size, 14);
    }
    // Index 10 is the first cell of the second board, which must be lower on the page than the
    // first.
    EXPECT_GT(t[10]->y, t[6]->y);

    services.imprimante->documents.clear();
    ASSERT_TRUE(ImprimerRondeChoisie(services, Serie(6), g, 1));
    EXPECT_EQ(Textes(Document().pages[0])[2]->texte, "1ère  ronde ");
}

// The series label stands at column 45 when it fits there, and otherwise
// moves left, below the tournament's name if need be, so that a long name
// is not cut at the page's edge.
TEST_F(Rondes, LeLibelleDeLaSerieTientSurLaPage) {
    Imprimante& p = services.Printer();
    for (const std::string& libelle : {std::string(" A "), std::string("  12ème série    \" Promotion  A \" ")}) {
        services.imprimante->documents.clear();
        ASSERT_TRUE(ImprimerRondeChoisie(services, Serie(6, libelle), g, 1));
        const auto t = Textes(Document().pages[0]);
        ASSERT_EQ(t[1]->texte, libelle);
        // A column's width depends on the font and the page on its orientation, so the printer is
        // put back in the state used for the label before anything is measured.
        p.SetOrientation(OrientationPaysage);
        p.Font.Size = t[1]->police.Size;
        // Columns count from 1, so column 45 begins 44 widths from the left.
        const float colonne45 = static_cast<float>(44 * p.LargeurColonne());
        // Only the three-character label is short enough to pass this test; the long one must have
        // moved left.
        if (libelle.size() < 5) EXPECT_FLOAT_EQ(t[1]->x, colonne45);
        else EXPECT_LT(t[1]->x, colonne45);
        // The extra unit leaves room for rounding in the measured widths.
        EXPECT_LE(t[1]->x + t[1]->largeur, p.ScaleWidth() + 1) << libelle;
        EXPECT_TRUE(t[1]->x > t[0]->x + t[0]->largeur || t[1]->y > t[0]->y) << libelle;
    }
}

TEST_F(Rondes, LaRondeChoisieDeLaSerieUniqueDeQuatorzeEnPortrait) {
    ASSERT_TRUE(ImprimerRondeChoisie(services, Serie(14, " Série unique de  14  Joueurs "), g, 1));
    const DocumentImprime& d = Document();
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].orientation, OrientationPortrait);
    const auto t = Textes(d.pages[0]);
    // The label passed in is not printed for a single series; this fixed text takes its place.
    EXPECT_EQ(t[1]->texte, " \"Série unique\" ");
    EXPECT_EQ(t[2]->texte, "1ère  ronde ");
    EXPECT_EQ(t[2]->police.Size, 16);
    EXPECT_EQ(t.size(), 3u + 3 + 4 * 7);
    EXPECT_EQ(t.back()->texte, g.TextMatrix(8, 4));
    // Round 23 of 24 players: rows 288 to 299.
    services.imprimante->documents.clear();
    ASSERT_TRUE(ImprimerRondeChoisie(services, Serie(24, " Série unique de  24  Joueurs "), g, 23));
    const auto u = Textes(Document().pages[0]);
    // Round 23 starts after 22 rounds of 13 rows, that is 286, so its heading is row 287 and its
    // twelve boards run from 288 to 299.
    EXPECT_EQ(u[6]->texte, g.TextMatrix(288, 1));
    EXPECT_EQ(u.back()->texte, g.TextMatrix(299, 4));
    EXPECT_EQ(Document().pages.size(), 1u);
}

TEST_F(Rondes, ToutesLesRondesPageParPage) {
    struct Cas {
        int joueurs, parPage, pages;
    };
    // The page count is n - 1 rounds divided by the rounds per page, rounded up: 14 players have
    // 13 rounds, three to a page, hence five pages with a single round on the last.
    const Cas cas[] = {{4, 3, 1},  {6, 5, 1},  {8, 5, 2},  {10, 4, 3},  {12, 4, 3}, {14, 3, 5},
                       {16, 3, 5}, {18, 3, 6}, {20, 2, 10}, {22, 2, 11}, {24, 2, 12}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.joueurs);
        services.imprimante->documents.clear();
        // Bold is set again for each size so that every print has to reset it for its title.
        services.Printer().Font.Bold = true;
        ASSERT_TRUE(ImprimerToutesLesRondes(services, Serie(c.joueurs), g));
        EXPECT_EQ(RondesParPage(c.joueurs), c.parPage);
        const DocumentImprime& d = Document();
        ASSERT_EQ(static_cast<int>(d.pages.size()), c.pages);
        for (int page = 0; page < c.pages; ++page) {
            const PageImprimee& p = d.pages[static_cast<std::size_t>(page)];
            EXPECT_EQ(p.orientation, OrientationPortrait);
            EXPECT_TRUE(AUneImage(p));
            const auto t = Textes(p);
            EXPECT_EQ(t[0]->texte, "Open de Lille   << Résultats >>  ");
            EXPECT_FALSE(t[0]->police.Bold);
            EXPECT_EQ(t[1]->texte, "  2ème série      \" Excellence \" ");
            // The rounds of this page, each heading once, at column 5.
            std::vector<int> rondes;
            // A round counts as printed when its heading in the grid appears among the page's
            // texts. The list follows the order of printing, so a heading that is repeated,
            // missing or out of place makes it differ.
            for (const ArticlePage* a : t)
                for (int r = 1; r < c.joueurs; ++r)
                    if (a->texte == g.TextMatrix(LigneRonde(c.joueurs, r), 0)) rondes.push_back(r);
            std::vector<int> attendues;
            // With 8 players and five rounds to a page, the second page runs from round 6 to the
            // smaller of 10 and 7, so it holds rounds 6 and 7.
            for (int r = page * c.parPage + 1; r <= std::min((page + 1) * c.parPage, c.joueurs - 1); ++r) attendues.push_back(r);
            EXPECT_EQ(rondes, attendues) << "page " << page + 1;
        }
        // The last board of the last round is on the last page.
        const auto fin = Textes(d.pages.back());
        EXPECT_EQ(fin.back()->texte, g.TextMatrix(LignesGrilleBerger(c.joueurs) - 2, 4));
    }
    services.imprimante->documents.clear();
    // An odd number of players and a series of two are both refused before anything reaches the
    // printer.
    EXPECT_FALSE(ImprimerToutesLesRondes(services, {"Open", "", 7}, g));
    EXPECT_FALSE(ImprimerToutesLesRondes(services, {"Open", "", 2}, g));
    EXPECT_TRUE(services.imprimante->documents.empty());
}

// A long name of Black is not cut at the page's edge: on both prints the
// Black column, its head with it, moves left as far as that name needs,
// and the names of one block stay aligned.
TEST_F(Rondes, UnLongNomDeNoirTientSurLaPage) {
    const std::string long24 = "BERTRAND-VAN DER WEYDEN Jean";
    const auto noirs = [&](const PageImprimee& page, const std::vector<std::string>& attendus) {
        std::vector<const ArticlePage*> trouves;
        // Cells are found by their exact text. When all rounds are printed, round 2 is on the same
        // page, but its labels have two blanks after the bracket where round 1 has one, so only
        // the twelve cells of round 1 match.
        for (const ArticlePage* a : Textes(page))
            if (std::find(attendus.begin(), attendus.end(), a->texte) != attendus.end()) trouves.push_back(a);
        return trouves;
    };
    for (const bool toutes : {false, true}) {
        SCOPED_TRACE(toutes);
        float xTete = 0;
        // The short names must come first: that pass records where the column head normally
        // stands, and the pass with the long name compares its own head with it.
        for (const std::string& nom : {std::string(), long24}) {
            services.imprimante->documents.clear();
            TableRondes(g, 24, nom);
            const RondesAImprimer r{"Open de Lille", " Série unique de  24  Joueurs ", 24};
            ASSERT_TRUE(toutes ? ImprimerToutesLesRondes(services, r, g) : ImprimerRondeChoisie(services, r, g, 1));
            const PageImprimee& page = Document().pages[0];
            std::vector<std::string> attendus;
            for (int b = 1; b <= 12; ++b) attendus.push_back(g.TextMatrix(LigneBerger(24, 1, b), 4));
            const auto trouves = noirs(page, attendus);
            ASSERT_EQ(trouves.size(), 12u);
            Imprimante& p = services.Printer();
            p.SetOrientation(OrientationPortrait);
            for (const ArticlePage* a : trouves) {
                EXPECT_FLOAT_EQ(a->x, trouves[0]->x);
                EXPECT_LE(a->x + a->largeur, p.ScaleWidth() + 1) << a->texte;
            }
            p.Font = trouves[0]->police;
            // The column begins at 72 for a single round and at 90 when all rounds are printed,
            // measured in the font of the printed names.
            const float defaut = static_cast<float>(((toutes ? 90 : 72) - 1) * p.LargeurColonne());
            if (nom.empty()) EXPECT_FLOAT_EQ(trouves[0]->x, defaut);
            else EXPECT_LT(trouves[0]->x, defaut);
            const auto t = Textes(page);
            const auto tete = std::find_if(t.begin(), t.end(), [](const ArticlePage* a) { return a->texte == "       NOIRS"; });
            ASSERT_NE(tete, t.end());
            if (nom.empty()) xTete = (*tete)->x;
            else EXPECT_LT((*tete)->x, xTete);
        }
    }
}

TEST_F(Rondes, UneImprimanteEnPanneEstSignalee) {
    services.imprimante->panne = "L'imprimante ne répond pas.";
    // One answer is queued for each message box expected, so a second one is needed before the
    // second print.
    services.Repondre(Msg::OK);
    EXPECT_FALSE(ImprimerToutesLesRondes(services, Serie(8), g));
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("L'imprimante ne répond pas."), std::string::npos);
    services.Repondre(Msg::OK);
    EXPECT_FALSE(ImprimerRondeChoisie(services, Serie(8), g, 2));
    // The boxes are not cleared between the prints, so the count of two means that each failure
    // was reported once.
    EXPECT_EQ(services.boites.size(), 2u);
}

}  // namespace
