/*
 * Fills the workbook of round tables from a template in the program folder, then reopens it from
 * disk to compare its cells. RemplirTableauxSeries takes the names from a composition grid and
 * puts all the series on one sheet; RemplirTableauxSerieUnique takes them from a rounds grid and
 * uses one sheet per round. Both return a state, and the tests cover the failing states as well as
 * the filled one. The shared model m carries the tournament name and the series settings, which
 * must be set before each fill.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/Dossiers.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "platform/Grille.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesParDefaut.h"
#include "sheets/TableauxRondes.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"
#include "GrilleRondes.h"
#include "tournament/Berger.h"

namespace {

// Reads in binary so that no line ending is translated and two readings can be compared byte for
// byte. A file that can't be opened gives an empty string.
std::string Octets(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class Tableaux : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the templates go into the temporary
    // folder held by dossier.
    Tableaux() {
        InstallerModelesParDefaut();
        m.NomTournoi = "Open de Lille";
        fs::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
        // Entry 0 is a placeholder, since series are numbered from 1. The leading and double
        // blanks are deliberate: they must survive the change to capitals in the sheet.
        const char* noms[] = {"", " Nationale", " Excellence", " Honneur", " Promotion  A", " Promotion  B", " Promotion  C",
                              " Série 7", " Série 8", " Série 9", " Série 10", " Série 11", " Série 12"};
        for (int k = 1; k <= 12; ++k) m.NomsSeries[static_cast<std::size_t>(k)] = noms[k];
    }
    // The composition grid of `series` series of s players: player p of
    // series k is named "Sk Jp".
    void Composition(int s, int series, int dernierePleine) {
        g.SetCols(6);
        // A series takes s + 1 rows after the first row of the grid. With s = 4, player 1 of
        // series 2 is on row 5 + 1 + 1 = 7.
        g.SetRows(series * (s + 1) + 1);
        for (int k = 1; k <= series; ++k)
            for (int p = 1; p <= (k <= dernierePleine ? s : s + 3); ++p)
                g.SetTextMatrix((k - 1) * (s + 1) + 1 + p, 2, "S" + std::to_string(k) + " J" + std::to_string(p));
    }
    // ASSERT can't be used in a function that returns a value. When the filled workbook can't be
    // opened, the failure is recorded and the template is returned instead, so that the empty
    // optional is not dereferenced.
    ClasseurXlsx Rempli() {
        auto c = ClasseurXlsx::Ouvrir(CheminTableauxRondes(m.NomTournoi));
        EXPECT_TRUE(c.has_value());
        return c ? std::move(*c) : *ClasseurXlsx::Ouvrir(dossier.Programme() / "TB_4.xlsx");
    }

    // Declared first, so the folder exists before the services and windows are built and outlives
    // them.
    DossierTemporaire dossier;
    ServicesTest services;
    Application app{services};
    Fenetre fenetre{app, 9, "Form9"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
    ModulePartage m;
};

TEST_F(Tableaux, LesSeriesDeQuatreHuitEtDouze) {
    struct Cas {
        // suisse is the number of the Swiss series, 0 for none; remplies is how many series, from
        // the first, should have their boards filled.
        int taille, series, suisse, remplies;
    };
    // Three series of 4; three of 8 and a fourth Swiss; twelve of 12.
    for (const Cas& c : {Cas{4, 3, 0, 3}, Cas{8, 4, 4, 3}, Cas{12, 12, 0, 12}}) {
        SCOPED_TRACE(c.taille);
        const int S = c.taille;
        Composition(S, c.series, c.suisse ? c.series - 1 : c.series);
        m.TailleSerieChoisie = S;
        m.TailleSerie = 30;  // left by another window: not the one to go by
        m.NombreSeries = c.series;
        m.SerieSuisse = c.suisse;
        const fs::path modele = dossier.Programme() / ("TB_" + std::to_string(S) + ".xlsx");
        // The template's bytes are kept to prove that the fill writes to a copy.
        const std::string avant = Octets(modele);
        ASSERT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::Rempli);
        EXPECT_EQ(Octets(modele), avant);

        ClasseurXlsx t = Rempli();
        EXPECT_EQ(t.LireCellule(1, 1, 1), " NATIONALE");
        // Each series has a block of 14 rows, so series 2 starts at row 15 and series 12 at row
        // 155. The titles are expected for all twelve, even when only three are played.
        EXPECT_EQ(t.LireCellule(1, 15, 1), " EXCELLENCE");
        EXPECT_EQ(t.LireCellule(1, 14 * 5 + 1, 1), " PROMOTION  C");
        EXPECT_EQ(t.LireCellule(1, 14 * 11 + 1, 1), " SÉRIE 12");
        EXPECT_EQ(t.LireCellule(1, 6, 2), "Open de Lille");
        for (int k = 1; k <= 12; ++k) {
            for (int b = 1; b <= 6; ++b) {
                // Boards begin at the ninth row of a block: series 2, board 1 is on row 14 + 8 + 1
                // = 23.
                const int ligne = 14 * (k - 1) + 8 + b;
                const bool joue = k <= c.remplies && b <= S / 2;
                EXPECT_EQ(t.LireCellule(1, ligne, 2), joue ? "S" + std::to_string(k) + " J" + std::to_string(b) : "")
                    << k << " " << b;
                // The first round pairs the ends: with 8 players, 1-8, 2-7, 3-6 and 4-5. Rows
                // beyond S / 2 must be empty.
                EXPECT_EQ(t.LireCellule(1, ligne, 3), joue ? "S" + std::to_string(k) + " J" + std::to_string(S + 1 - b) : "")
                    << k << " " << b;
            }
        }
    }
}

TEST_F(Tableaux, UneSeuleSerieUnNomEnFormuleEtLesCasesDuModeleVidees) {
    // The organiser's own template, with text where the boards go.
    const fs::path modele = dossier.Programme() / "TB_4.xlsx";
    auto propre = ClasseurXlsx::Ouvrir(modele);
    ASSERT_TRUE(propre);
    for (int r = 9; r <= 14; ++r) propre->EcrireTexte(1, r, 2, "ancien"), propre->EcrireTexte(1, r, 3, "ancien");
    propre->EcrireTexte(1, 2, 1, "Affiche du club");
    // Saved over the installed template, so the fill below starts from this altered one.
    ASSERT_TRUE(propre->EnregistrerSous(modele));

    Composition(4, 1, 1);
    // Row 2 holds player 1 of the first series. His name must come back as plain text, although it
    // looks like a formula.
    g.SetTextMatrix(2, 2, "=SOMME(A1:A3)");
    m.TailleSerieChoisie = m.TailleSerie = 4;
    m.NombreSeries = 1;
    ASSERT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::Rempli);
    ClasseurXlsx t = Rempli();
    EXPECT_EQ(t.LireCellule(1, 1, 1), "SERIE  UNIQUE");
    EXPECT_EQ(t.LireCellule(1, 2, 1), "Affiche du club");
    EXPECT_EQ(t.LireCellule(1, 9, 2), "=SOMME(A1:A3)");
    EXPECT_EQ(t.LireCellule(1, 9, 3), "S1 J4");
    EXPECT_EQ(t.LireCellule(1, 10, 2), "S1 J2");
    // Four players need only two boards; the old text on the other four rows must go too.
    for (int r = 11; r <= 14; ++r) {
        EXPECT_EQ(t.LireCellule(1, r, 2), "");
        EXPECT_EQ(t.LireCellule(1, r, 3), "");
    }
}

TEST_F(Tableaux, RienNEstRempliSansModeleNiPourUnChampSuisse) {
    Composition(8, 2, 2);
    m.TailleSerieChoisie = 8;
    m.NombreSeries = 2;
    fs::remove(dossier.Programme() / "TB_8.xlsx");
    EXPECT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::ModeleManquant);
    EXPECT_NE(MessageTableaux(EtatTableaux::ModeleManquant, 8).find("« TB_8.xlsx » est introuvable"), std::string::npos);
    // The file now exists but is no workbook, which must give a different state from a missing
    // one.
    std::ofstream(dossier.Programme() / "TB_8.xlsx") << "pas un classeur";
    EXPECT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::ModeleIllisible);
    EXPECT_FALSE(fs::exists(CheminTableauxRondes(m.NomTournoi)));

    m.TailleSerieChoisie = CodeSuisseIntegral;
    EXPECT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::RienARemplir);
    // TB_4.xlsx is still installed, so the result comes from the Swiss series being number 1, not
    // from a missing template.
    m.TailleSerieChoisie = 4;
    m.SerieSuisse = 1;
    EXPECT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::RienARemplir);
    EXPECT_FALSE(fs::exists(CheminTableauxRondes(m.NomTournoi)));
}

TEST_F(Tableaux, UnClasseurQuiNePeutEtreEcritEstSignale) {
    Composition(4, 1, 1);
    m.TailleSerieChoisie = 4;
    m.NombreSeries = 1;
    // A folder that is not empty stands where the workbook should go, so it can neither be opened
    // as a file nor simply replaced by one.
    fs::create_directories(dossier.Tournois() / m.NomTournoi / "Données" / "AFFICHAGE_des_RONDES.xlsx" / "bloque");
    EXPECT_EQ(RemplirTableauxSeries(m, g), EtatTableaux::EcritureImpossible);
    EXPECT_NE(MessageTableaux(EtatTableaux::EcritureImpossible, 4).find("ne peut pas être écrit"), std::string::npos);
}

TEST_F(Tableaux, LaSerieUniqueDeVingtQuatreEtDeQuatre) {
    // The first word is exactly 30 letters long, so the cut must drop " Hubert" whole.
    const std::string long24 = "Wolfeschlegelsteinhausenberger Hubert";
    TableRondes(g, 24, long24);
    const fs::path modele = dossier.Programme() / "TB_UN.xlsx";
    const std::string avant = Octets(modele);
    ASSERT_EQ(RemplirTableauxSerieUnique(m, g, 24), EtatTableaux::Rempli);
    EXPECT_EQ(Octets(modele), avant);
    ClasseurXlsx t = Rempli();
    EXPECT_EQ(t.LireCellule(1, 2, 1), "Open de Lille");
    EXPECT_EQ(t.LireCellule(1, 5, 1), "Série unique");
    EXPECT_EQ(t.LireCellule(2, 2, 1), "");
    for (int k = 1; k <= 23; ++k)
        for (int b = 1; b <= 12; ++b) {
            // The expected pairings come from the Berger table itself, for all 23 rounds of 12
            // boards.
            const PartieBerger p = *PartieDeBerger(24, k, b);
            const auto nom = [&](int j) { return j == 24 ? long24.substr(0, 30) : "Joueur " + std::to_string(j); };
            ASSERT_EQ(t.LireCellule(k, 10 + b, 2), nom(p.blancs)) << k << " " << b;
            ASSERT_EQ(t.LireCellule(k, 10 + b, 3), nom(p.noirs)) << k << " " << b;
        }

    // Four players: three sheets, two boards each; the others as in the template.
    const auto modeleLu = ClasseurXlsx::Ouvrir(modele);
    // The workbook of 24 players is still on disk. Sheets 4 to 23 must match the template again,
    // with none of its names left.
    TableRondes(g, 4);
    ASSERT_EQ(RemplirTableauxSerieUnique(m, g, 4), EtatTableaux::Rempli);
    ClasseurXlsx q = Rempli();
    EXPECT_EQ(q.LireCellule(1, 11, 2), "Joueur 1");
    EXPECT_EQ(q.LireCellule(1, 11, 3), "Joueur 4");
    for (int k = 1; k <= 3; ++k)
        for (int r = 13; r <= 22; ++r) {
            EXPECT_EQ(q.LireCellule(k, r, 2), "");
            EXPECT_EQ(q.LireCellule(k, r, 3), "");
        }
    for (int k = 4; k <= 23; ++k)
        for (int r = 1; r <= 22; ++r)
            for (int c = 1; c <= 3; ++c) ASSERT_EQ(q.LireCellule(k, r, c), modeleLu->LireCellule(k, r, c)) << k << r << c;
    // Shows that the comparison above was not merely between blank cells.
    EXPECT_EQ(q.LireCellule(4, 7, 1), "4ème ronde");

    fs::remove(modele);
    EXPECT_EQ(RemplirTableauxSerieUnique(m, g, 4), EtatTableaux::ModeleManquant);
    // The template is still missing here, yet five players give "nothing to fill": the number of
    // players decides first.
    EXPECT_EQ(RemplirTableauxSerieUnique(m, g, 5), EtatTableaux::RienARemplir);
}

TEST(NomSansEtiquette, LesLargeursDEtiquette) {
    const std::pair<const char*, const char*> cas[] = {
        {" (3) Martin Jean", "Martin Jean"},  {"  (12) Martin Jean", "Martin Jean"}, {"  (7)  Martin Jean", "Martin Jean"},
        {"  (16)Martin Jean", "Martin Jean"}, {"", ""},                              {"   ", ""},
        {"Sans étiquette", "Sans étiquette"}, {"  (5) ", ""},
    };
    for (const auto& [cellule, nom] : cas) EXPECT_EQ(NomSansEtiquette(cellule), nom) << cellule;
    // Cut to 30 characters, not bytes.
    std::string long40, long30;
    // "é" takes two bytes in UTF-8, so a cut at 30 bytes would keep only 15 letters.
    for (int i = 0; i < 40; ++i) long40 += "é", long30 += i < 30 ? "é" : "";
    EXPECT_EQ(NomSansEtiquette(" (1) " + long40), long30);
}

}  // namespace
