// "Résultats" keeps the lines of the series that did not change since the
// last save: whatever wrote to the result table in between, the next save
// writes the bytes of the table as it now is.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "platform/Application.h"
#include "platform/Grille.h"
#include "rounds/EnregistrementSerie.h"
#include "rounds/SerieUnique.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/Berger.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Resultats.h"

namespace {
namespace fs = std::filesystem;

// The file a fresh formatting gives: every item on its line between double
// quotes (the texts here are plain letters, digits and blanks).
std::string Attendus(const TableDesResultats& t) {
    // Index 0 and cells without a result count too: every item gives a line. "   2" takes eight
    // bytes with its quotes, CR and LF, and an empty item four.
    std::string octets;
    for (const auto& serie : t)
        for (const auto& joueur : serie)
            for (const auto& r : joueur) octets += "\"" + r + "\"\r\n";
    return octets;
}

// Each test starts from a filled module and an existing data folder for "Open"; nothing has been
// saved yet.
class ResultatsGardes : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    // Members are built in declaration order: the application needs the services and the window
    // needs the application, so these three must stay in this order.
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 3, "Form3"};
    std::unique_ptr<ModulePartage> m = std::make_unique<ModulePartage>();

    ResultatsGardes() {
        fs::create_directories(Fichier().parent_path());
        Remplir();
    }
    // A fresh module whose every series holds results, so that each has lines
    // of its own to keep.
    void Remplir() {
        // The whole module is replaced, not just refilled, so nothing kept by an earlier save
        // carries over to the next case.
        m = std::make_unique<ModulePartage>();
        m->NomTournoi = "Open";
        // The values run through 0, 1 and 2: series 3, row 4, column 5 gives 12 % 3, so "   0".
        // The diagonal stays empty.
        for (std::size_t s = 0; s < 13; ++s)
            for (std::size_t i = 1; i <= 8; ++i)
                for (std::size_t j = 1; j <= 8; ++j)
                    if (i != j) m->TableResultats[s][i][j] = "   " + std::to_string((s + i + j) % 3);
    }
    fs::path Fichier() const { return FichierDonnees("Open", "Résultats"); }
    // A file that cannot be read gives "", which never equals what Attendus returns for a filled
    // table.
    std::string Octets() const { return LireFichierEntier(Fichier()).value_or(""); }
};

TEST_F(ResultatsGardes, ChaqueEcrivainDeLaTableEstEcritALaSauvegardeSuivante) {
    // Every game is entered as "   1" on both sides. The cells that Remplir fills mix three
    // values, so copying such a grid into a series has to change the table.
    const auto grilleBerger = [](MSFlexGrid& g, int n) {
        g.SetCols(5);
        g.SetRows(LignesGrilleBerger(n));
        for (const auto& p : TableBerger(n)) {
            g.SetTextMatrix(LigneBerger(n, p.ronde, p.planche), 2, "   1");
            g.SetTextMatrix(LigneBerger(n, p.ronde, p.planche), 3, "   1");
        }
    };
    const auto grilleSuisse = [](ModulePartage& mp, MSFlexGrid& g) {
        mp.SerieCourante = 1;
        mp.NombreJoueursSuisse = 4;
        mp.JoueurFictif = 0;
        // Set before the grid is sized, since SetCols reads it on the next line.
        mp.NombreColonnesGrille = 6 + 2;  // one round
        g.SetCols(mp.NombreColonnesGrille);
        g.SetRows(5);
        for (int p = 1; p <= 4; ++p) {
            // Pairs neighbours, so that both rows of a game agree: row 1 names 2 with "-B", row 2
            // names 1 with "-N", and likewise 3 and 4.
            const int q = p % 2 ? p + 1 : p - 1;
            g.SetTextMatrix(p, ColonneAdversaire(1), TexteAdversaire(q, p % 2 ? "-B" : "-N"));
            g.SetTextMatrix(p, ColonneResultat(1), "     1");
        }
    };
    // A file of another table, for the readers.
    const auto autreFichier = [this](bool court) {
        TableDesResultats autre;
        autre[4][2][3] = "   2F";
        autre[12][50][50] = "   1";
        std::string octets = Attendus(autre);
        // The cut keeps the item of series 4 and loses the one of series 12, which lies near the
        // end.
        if (court) octets.resize(octets.size() / 2);
        ASSERT_TRUE(EcrireFichierEntier(Fichier(), octets));
    };
    struct Cas {
        const char* ecrivain;
        std::function<void(ModulePartage&)> ecrire;
    };
    const Cas cas[] = {
        {"an item", [](ModulePartage& mp) { mp.TableResultats[3][4][5] = "   2F"; }},
        {"a walk over the series",
         [](ModulePartage& mp) {
             // Changes some series and not others: Remplir put (s + 3) % 3 there, so series 1, 4,
             // 7 and 10 already hold "   1" while the rest change.
             for (auto& serie : mp.TableResultats) serie[2][1] = "   1";
         }},
        {"a whole table",
         [](ModulePartage& mp) {
             TableDesResultats autre;
             autre[7][1][2] = "   2";
             mp.TableResultats = autre;
         }},
        {"ViderTableResultats", [](ModulePartage& mp) { ViderTableResultats(mp); }},
        {"LireResultats",
         [&](ModulePartage& mp) {
             autreFichier(false);
             ASSERT_EQ(LireResultats(mp), LectureResultats::Lu);
         }},
        {"LireResultatsSurTableVide",
         [&](ModulePartage& mp) {
             autreFichier(true);
             ASSERT_EQ(LireResultatsSurTableVide(mp), LectureResultats::Lu);
         }},
        {"RecopierResultatsToutesRondes",
         [&](ModulePartage& mp) {
             MSFlexGrid g{fenetre, "MSFlexGrid1"};
             grilleBerger(g, 4);
             ASSERT_EQ(RecopierResultatsToutesRondes(g, mp, 4, 2), IssueRecopie::Faite);
         }},
        {"the round table's save",
         [&](ModulePartage& mp) {
             MSFlexGrid g{fenetre, "MSFlexGrid1"};
             grilleBerger(g, 6);
             // This writer saves the file itself, as the Swiss save below does, so the loop's
             // second save follows one made by other code and must still give the table's bytes.
             const auto bilan = EnregistrerResultatsSerie(mp, OuvrirDonnees("Open"), g, 5, 6, g.Rows(), "14/02/2011", nullptr);
             ASSERT_EQ(bilan.resultats, EcritureResultats::Ecrit);
         }},
        {"ReconstruireResultatsSuisse",
         [&](ModulePartage& mp) {
             MSFlexGrid g{fenetre, "MSFlexGrid1"};
             grilleSuisse(mp, g);
             ReconstruireResultatsSuisse(mp, g);
         }},
        {"the Swiss save",
         [&](ModulePartage& mp) {
             MSFlexGrid g{fenetre, "MSFlexGrid1"};
             grilleSuisse(mp, g);
             ASSERT_EQ(EnregistrerGrilleSuisse(mp, OuvrirDonnees("Open"), g, nullptr), IssueEnregistrementSuisse::Enregistre);
         }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ecrivain);
        // Without this, a case could find its value already written by an earlier one, and the
        // check that the bytes changed would fail.
        Remplir();
        // The first save gives the module lines to keep; only then can a later write make them out
        // of date.
        ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
        const std::string avant = Octets();
        ASSERT_EQ(avant, Attendus(m->TableResultats));
        c.ecrire(*m);
        // An ASSERT inside a writer returns from that lambda only, so the loop has to look for the
        // failure itself.
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
        // Guards the case itself: a writer that left the table alone would pass the next check
        // without proving anything.
        EXPECT_NE(Octets(), avant) << "the writer changed nothing";
        EXPECT_EQ(Octets(), Attendus(m->TableResultats));
    }
}

// A copy of the module keeps writing its own results, and so does the original.
TEST_F(ResultatsGardes, UneCopieEtSonOriginalEcriventChacunLeurs) {
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    // Copied after a save, so the copy starts with whatever the original kept from it.
    auto copie = std::make_unique<ModulePartage>(*m);
    // Remplir left "   0" here (9 % 3), so the two tables now differ by one item.
    copie->TableResultats[2][3][4] = "   2";
    ASSERT_EQ(EnregistrerResultats(*copie, nullptr), EcritureResultats::Ecrit);
    EXPECT_EQ(Octets(), Attendus(copie->TableResultats));
    // The original has not changed since its own save, but the file now holds the copy's bytes, so
    // this save must still write.
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    EXPECT_EQ(Octets(), Attendus(m->TableResultats));
    *m = *copie;
    // The assignment brings in the copy's table over a module that has just saved its own; lines
    // left from that save would put "   0" back.
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    EXPECT_EQ(Octets(), Attendus(copie->TableResultats));
}

}  // namespace
