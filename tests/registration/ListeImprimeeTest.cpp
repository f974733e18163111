/*
 * Prints the list of registered players to a test printer that keeps the pages in memory, then
 * checks texts, positions and fonts. Each test first writes player files into a temporary
 * tournament folder, then prints, then reads the recorded document. Positions are exact because
 * the printer measures with fixed metrics, which one test replaces before printing to make
 * capitals wider.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/Inscrits.h"
#include "registration/ListeImprimee.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

class ListeImprimee : public ::testing::Test {
protected:
    // Creates the tournament folder along with its data folder, since the player files written by
    // the tests go straight into the former.
    ListeImprimee() {
        m.NomTournoi = "Open de Lille";
        fs::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
    }
    // The file name is given apart from the name stored inside, so the two can disagree. The first
    // value is 99 in each file while the rows expected below count from 1: the printed rank comes
    // from the order, not from the file. A failed ASSERT leaves only this helper, and the test
    // goes on.
    void Joueur(const std::string& fichier, Valeur nom, Valeur club, Valeur cp, Valeur licence) {
        ASSERT_TRUE(EcrireFicheJoueur(dossier.Tournois() / m.NomTournoi / fichier,
                                      {Valeur::DeNombre(99), nom, club, cp, licence}));
    }
    void Joueur(const std::string& nom, double cp, const std::string& club = "Club", const std::string& licence = "123") {
        Joueur(nom, Valeur::DeTexte(nom), Valeur::DeTexte(club), Valeur::DeNombre(cp), Valeur::DeTexte(licence));
    }
    // Meant for one call per test, as it expects a single document. The reference points into the
    // printer's own list; at(0) throws if nothing was printed.
    const DocumentImprime& Imprimer() {
        ImprimerListeInscrits(m, services);
        EXPECT_EQ(services.imprimante->documents.size(), 1u);
        return services.imprimante->documents.at(0);
    }
    // The rows after the heads: the texts of each line, by its height.
    static std::vector<std::vector<std::string>> Lignes(const PageImprimee& page, float depuis) {
        std::vector<std::vector<std::string>> lignes;
        // Below any real height, so the first article kept opens a row; without that, back() would
        // be called on an empty vector. Articles of one line follow each other with the same y,
        // and a change of y starts the next row.
        float y = -1;
        for (const ArticlePage& a : page.articles) {
            if (a.y < depuis) continue;
            if (a.y != y) lignes.emplace_back();
            y = a.y;
            lignes.back().push_back(a.texte);
        }
        return lignes;
    }

    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
};

// With the fixed metrics: 14-point columns of 140 twips, 10-point of 100; a
// 14-point line is 322 twips high, a 10-point one 230.
constexpr float DebutDesRangs = 230 + 322 + 322 + 322 + 322 + 230 + 230 + 230;

TEST_F(ListeImprimee, SansJoueurLeTitreEtLesTetesSeules) {
    const DocumentImprime& d = Imprimer();
    EXPECT_EQ(d.nom, "Liste des inscrits");
    EXPECT_EQ(d.dossier, DossierDonnees(m.NomTournoi));
    ASSERT_EQ(d.pages.size(), 1u);
    const auto& a = d.pages[0].articles;
    // One title and five heads. The tests below rely on this count: the first row starts at
    // article 6.
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0].texte, "Open de Lille  <<  Liste des inscrits >> ");
    EXPECT_EQ(a[0].police.Size, 14);
    // 17 columns of 140 twips put the title at 2380.
    EXPECT_EQ(a[0].x, 17 * 140);
    EXPECT_EQ(a[0].y, 230 + 322);
    struct Tete {
        const char* texte;
        float x;
    } tetes[] = {{"  N° ", 1500}, {"  Nom et prénom ", 2400}, {" Club ", 5700}, {" CP ", 8500}, {"  N° de Licence", 9200}};
    for (std::size_t i = 0; i < std::size(tetes); ++i) {
        EXPECT_EQ(a[i + 1].texte, tetes[i].texte);
        EXPECT_EQ(a[i + 1].x, tetes[i].x) << tetes[i].texte;
        // 230 + 4 x 322 = 1518. Three 10-point lines of 230 then lead to the first row at 2208,
        // the value of DebutDesRangs.
        EXPECT_EQ(a[i + 1].y, 230 + 322 * 4);
        EXPECT_TRUE(a[i + 1].police.Bold);
        EXPECT_EQ(a[i + 1].police.Size, 10);
    }
    // A tournament without players is printed like any other, with no warning.
    EXPECT_TRUE(services.boites.empty());
}

// Order by CP, highest first, ties in file order. A CP of 0 and the text "  NC " both print as NC
// and come last, and a licence that is empty, "0" or " NC" prints as NC too. Names and clubs are
// cut at 25 characters, and an empty club becomes "Joueur isolé ". A licence stored as a number
// gets a blank on both sides, one stored as text does not.
TEST_F(ListeImprimee, RangsDansLOrdreDesCp) {
    Joueur("Durand Paul", 1850, "Lille", "4567");
    Joueur("Bernard Luc", 1850, "", "0");      // same CP: the first name in file order first
    Joueur("Albert Zoé", 0, "Roubaix", " NC");  // no CP: after every rated player
    Joueur("Colin Marc", Valeur::DeTexte("Colin Marc"), Valeur::DeTexte("Lens"), Valeur::DeTexte("  NC "),
           Valeur::DeNombre(98765));
    Joueur("Eve Long Nom De Famille Tres Long", 2100, "Club Au Nom Beaucoup Trop Long Pour La Colonne", "");
    const DocumentImprime& d = Imprimer();
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(Lignes(d.pages[0], DebutDesRangs),
              (std::vector<std::vector<std::string>>{
                  {" 1 ", "Eve Long Nom De Famille T", "Club Au Nom Beaucoup Trop", " 2100 ", "  NC "},
                  {" 2 ", "Bernard Luc", "Joueur isolé ", " 1850 ", "  NC "},
                  {" 3 ", "Durand Paul", "Lille", " 1850 ", "4567"},
                  {" 4 ", "Albert Zoé", "Roubaix", "  NC ", "  NC "},
                  {" 5 ", "Colin Marc", "Lens", "  NC ", " 98765 "},
              }));
    // Columns 18, 28, 63, 92 and 106 of 10 points, one line each.
    const auto& a = d.pages[0].articles;
    const std::size_t premier = 6;
    // Columns count from 1 and are 100 twips wide: column 18 starts at 17 x 100 = 1700.
    const float colonnes[] = {1700, 2700, 6200, 9100, 10500};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(a[premier + i].x, colonnes[i]);
    EXPECT_EQ(a[premier].y, DebutDesRangs);
    // Five articles to a row, so this is the rank of the second one.
    EXPECT_EQ(a[premier + 5].y, DebutDesRangs + 230);
    EXPECT_FALSE(a[premier + 1].police.Bold);
}

// Capitals as wide as three average characters: a long name runs past the
// club's column.
class MetriquesLarges : public MetriquesFixes {
public:
    // Counts byte by byte, which is enough for the plain ASCII name it is used on.
    double LargeurTexte(const Police& p, const std::string& t) override {
        double l = 0;
        for (char c : t) l += (c >= 'A' && c <= 'Z' ? 3 : 1) * LargeurMoyenne(p);
        return l;
    }
};

TEST_F(ListeImprimee, NomTropLargeLeClubALaLigneSuivante) {
    // Has to come before the printing. At 10 points the twenty W are then 20 x 3 x 100 = 6000
    // wide: from 2700 they reach 8700, well past the club's column at 6200.
    services.Printer().Installer(std::make_shared<MetriquesLarges>(), nullptr);
    Joueur("WWWWWWWWWWWWWWWWWWWW", 1500, "Lille");
    const DocumentImprime& d = Imprimer();
    const auto& a = d.pages[0].articles;
    ASSERT_EQ(a.size(), 6u + 5u);
    EXPECT_EQ(a[7].y, a[6].y);
    EXPECT_EQ(a[8].texte, "Lille");
    EXPECT_EQ(a[8].x, 6200);
    EXPECT_EQ(a[8].y, a[7].y + 230);
    EXPECT_EQ(a[9].y, a[8].y) << "the rest of the row follows on that line";
}

TEST_F(ListeImprimee, PlusieursPagesSansTetesRepetees) {
    for (int i = 0; i < 90; ++i) {
        char nom[16];
        std::snprintf(nom, sizeof nom, "Joueur %02d", i);
        // CP falls from 2000 to 1911 as the number in the name rises, so the rows come out in the
        // order of i and "Joueur 89" is last.
        Joueur(nom, 2000 - i);
    }
    const DocumentImprime& d = Imprimer();
    ASSERT_EQ(d.pages.size(), 2u);
    // Read from height 0, because the second page starts directly with rows. Repeated heads would
    // also push the total above 90.
    const auto page2 = Lignes(d.pages[1], 0);
    EXPECT_EQ(d.pages[1].articles[0].y, 0);
    std::size_t rangs = Lignes(d.pages[0], DebutDesRangs).size() + page2.size();
    EXPECT_EQ(rangs, 90u);
    EXPECT_EQ(page2.back()[1], "Joueur 89");
    for (const auto& l : page2) EXPECT_NE(l[0], "  N° ");
}

TEST_F(ListeImprimee, ChaqueFichierDonneSonRang) {
    // A file whose content names another player prints its own values, and
    // the other player's file is not printed twice.
    Joueur("Alpha", Valeur::DeTexte("Beta"), Valeur::DeTexte("Club A"), Valeur::DeNombre(1500), Valeur::DeTexte("1"));
    Joueur("Beta", 1000, "Club B", "2");
    // CP of -10 or less never wins the selection: still one row.
    Joueur("Gamma", -20, "Club G", "3");
    // The leading blank of " 1500 " is the place of the sign, which is why "-20 " has none.
    const DocumentImprime& d = Imprimer();
    EXPECT_EQ(Lignes(d.pages[0], DebutDesRangs),
              (std::vector<std::vector<std::string>>{{" 1 ", "Beta", "Club A", " 1500 ", "1"},
                                                     {" 2 ", "Beta", "Club B", " 1000 ", "2"},
                                                     {" 3 ", "Gamma", "Club G", "-20 ", "3"}}));
}

TEST_F(ListeImprimee, ImpressionImpossibleSignalee) {
    services.imprimante->panne = "aucune imprimante n'est configurée,\ret le fichier « x » n'a pas pu être écrit.";
    services.Repondre(Msg::OK);
    // Called directly, since Imprimer expects a document and this attempt yields none.
    ImprimerListeInscrits(m, services);
    ASSERT_EQ(services.boites.size(), 1u);
    // The printer's reason is added unchanged after a fixed opening, with its own line break kept.
    EXPECT_EQ(services.boites[0].texte,
              " L'impression n'a pas pu se faire :\raucune imprimante n'est configurée,\ret le fichier « x » n'a pas pu être écrit.");
    EXPECT_EQ(services.boites[0].style, Msg::OKOnly + Msg::Exclamation);
    EXPECT_EQ(services.bips, 0);
    // The failure must not leave a document open on the printer.
    EXPECT_FALSE(services.Printer().DocumentOuvert());
}

}  // namespace
