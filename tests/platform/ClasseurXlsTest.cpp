/*
 * Opens workbooks through ClasseurXls::Ouvrir and reads their cells as text. Ouvrir answers with a
 * null pointer when it finds no readable workbook, so the tests that go on to read cells check the
 * pointer first. The sample workbooks lie under Donnees, while the unreadable files are made in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ClasseurXls.h"
#include "common/Texte.h"
#include "support/DossierTemporaire.h"

namespace {

const std::filesystem::path Donnees = BREVALO_TEST_DATA;

TEST(ClasseurXls, OuvertureRefuseeSansClasseurLisible) {
    DossierTemporaire dossier;
    EXPECT_EQ(ClasseurXls::Ouvrir(dossier.Programme() / "absent.xls"), nullptr);
    EXPECT_EQ(ClasseurXls::Ouvrir(dossier.Programme()), nullptr) << "a folder is no workbook";
    const auto faux = dossier.Programme() / "faux.xls";
    std::ofstream(faux) << "Nom;Prénom\nDUPONT;Jean\n";
    EXPECT_EQ(ClasseurXls::Ouvrir(faux), nullptr);
    const auto vide = dossier.Programme() / "vide.xls";
    // The braces matter: with parentheses this would declare a variable called vide. The temporary
    // creates the file and closes it at once, leaving zero bytes.
    std::ofstream{vide};
    EXPECT_EQ(ClasseurXls::Ouvrir(vide), nullptr);
}

TEST(ClasseurXls, CellulesEnTexte) {
    auto classeur = ClasseurXls::Ouvrir(Donnees / "Liste Nationale.xls");
    ASSERT_NE(classeur, nullptr);
    EXPECT_EQ(classeur->NombreDeFeuilles(), 2);
    struct Cas {
        int feuille, ligne, colonne;
        const char* attendu;
    } cas[] = {
        {1, 1, 1, "Liste des licenciés de la fédération"},
        {2, 1, 1, "12345"},        // a whole number, no decimals
        {2, 1, 2, "DE LA TOUR"},
        {2, 1, 3, "Jean Pierre"},
        {2, 1, 4, "1850"},
        {2, 1, 11, "Damier Club de la Ville Haute"},
        {2, 3, 2, "1234"},         // a surname typed as a number
        {2, 3, 3, "Zoé"},          // UTF-8
        {2, 3, 4, "12.5"},
        {2, 3, 11, ""},            // an empty cell
        {2, 4, 2, ""},
        {2, 5, 2, "APRES"},
        {2, 6, 2, ""},             // beyond the used rows
        {2, 1, 200, ""},           // beyond the used columns
        {1, 1, 1, "Liste des licenciés de la fédération"},  // back on the first sheet
    };
    // One open workbook serves all the cases in order, so the last one shows that reading sheet 2
    // does not disturb a later read of sheet 1.
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.feuille << ":" << c.ligne << "," << c.colonne);
        const auto valeur = classeur->Cellule(c.feuille, c.ligne, c.colonne);
        // An empty cell, or one beyond the used range, still gives a value: the empty text.
        ASSERT_TRUE(valeur.has_value());
        EXPECT_EQ(*valeur, c.attendu);
    }
}

TEST(ClasseurXls, FeuilleAbsente) {
    auto classeur = ClasseurXls::Ouvrir(Donnees / "Liste Régionale.xls");
    ASSERT_NE(classeur, nullptr);
    EXPECT_EQ(classeur->NombreDeFeuilles(), 1);
    EXPECT_EQ(classeur->Cellule(1, 1, 2), "MARTIN");
    // Sheets count from 1, so with a single sheet both 2 and 0 give no value at all.
    EXPECT_FALSE(classeur->Cellule(2, 1, 2).has_value());
    EXPECT_FALSE(classeur->Cellule(0, 1, 2).has_value());
    EXPECT_EQ(classeur->Cellule(1, 5, 3), "Jean\nLuc") << "a text keeps its line break; the import clears it";
}


}  // namespace
