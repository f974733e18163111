// Emptying "Données" takes the files that the program writes there and leaves
// the organiser's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/FichierEntier.h"
#include "common/Module.h"
#include "support/DossierTemporaire.h"
#include "tournament/DonneesTournoi.h"

namespace {
namespace fs = std::filesystem;

// Each name of both lists is written to disk first, then a single call to ViderDonnees has to tell
// them apart by name alone. Several names in the two lists differ by one detail, so a rule made
// looser or stricter shows up as a named file on one side or the other.
TEST(ViderDonnees, SeulsLesFichiersDuProgrammeSontEffaces) {
    DossierTemporaire dossier;
    auto m = std::make_unique<ModulePartage>();
    m->NomTournoi = "Open";
    const fs::path donnees = dossier.Tournois() / "Open" / "Données";
    fs::create_directories(donnees);
    // Covers the variations that must still match: a two-digit series number, ".doc" beside
    // ".Doc", a numbered copy such as "(2)" or "(13)", a lower-case "résultats", and the temporary
    // of a rewrite.
    const char* effaces[] = {
        "Mémoires", "Résultats", "Constitution", "NombredeRondes", "Grille", "NuméroJoueurs",
        "CONSTITUTION des SERIES.Doc", "LISTE des INSCRITS.Doc", "RESULTATS de la Série3.Doc",
        "RESULTATS de la Série12.doc", "CLASSEMENTS.xlsx", "AFFICHAGE_des_RONDES.xlsx", "résultats",
        "Fiches des joueurs.pdf", "Fiches des joueurs (2).pdf", "Liste des inscrits.pdf", "Appariements (13).pdf",
        "Composition des séries.pdf", "Ronde 4.pdf", "Toutes les rondes (3).pdf", "Classement série 2.pdf",
        ".Mémoires.tmp-Ab12Cd", "Absences",
    };
    // Near misses of the names above: the number is absent ("Ronde .pdf"), is not a number
    // ("(x)"), or is followed by more text, as in "Appariements.pdf.txt". A match on the beginning
    // of the name alone would delete these.
    const char* gardes[] = {
        "NomDesSéries", "NomsSériesPerso", "photo du podium.jpg", "Mes notes.txt", "Mémoires.bak",
        "Ronde 4 corrigée.pdf", "Ronde .pdf", "Classement série.pdf", "Fiches des joueurs (x).pdf",
        "RESULTATS de la Série.Doc", "RESULTATS de la Série1 (copie).Doc", "CLASSEMENTS (ancien).xlsx",
        "Appariements.pdf.txt", "Grille.txt",
    };
    // ASSERT, not EXPECT: a file that was never created would pass the later check that it is
    // gone.
    for (const char* nom : effaces) ASSERT_TRUE(EcrireFichierEntier(donnees / nom, "x")) << nom;
    for (const char* nom : gardes) ASSERT_TRUE(EcrireFichierEntier(donnees / nom, "à moi")) << nom;

    EXPECT_TRUE(ViderDonnees(*m));
    for (const char* nom : effaces) EXPECT_FALSE(fs::exists(donnees / nom)) << nom;
    for (const char* nom : gardes) EXPECT_EQ(LireFichierEntier(donnees / nom), "à moi") << nom;
}

}  // namespace

namespace {

// The pages written for the composition go with it (and the picture of their
// address); the organiser's own files in "Publication" stay, and nothing is
// followed out of the folder.
TEST(ViderDonnees, LesPagesDuProgrammeSontEffacees) {
    DossierTemporaire dossier;
    auto m = std::make_unique<ModulePartage>();
    m->NomTournoi = "Open";
    const fs::path donnees = dossier.Tournois() / "Open" / "Données", publication = donnees / "Publication";
    fs::create_directories(publication / "photos");
    const char* effaces[] = {"index.html", "serie1-rondes.html", "serie12-classement.html", "serie3-appariements.html",
                             ".index.html.tmp-Ab12Cd"};
    // "photos/index.html" bears the name of an erased page but lies one folder down, so it shows
    // that subfolders are left alone.
    const char* gardes[] = {"affiche.html", "serie-notes.html", "serie1-rondes.html.bak", "seriex-rondes.html",
                            "photos/index.html"};
    for (const char* nom : effaces) ASSERT_TRUE(EcrireFichierEntier(publication / nom, "x")) << nom;
    for (const char* nom : gardes) ASSERT_TRUE(EcrireFichierEntier(publication / nom, "à moi")) << nom;
    ASSERT_TRUE(EcrireFichierEntier(donnees / "Adresse des pages.bmp", "x"));
    const fs::path dehors = dossier.Tournois() / "dehors.html";
    ASSERT_TRUE(EcrireFichierEntier(dehors, "à moi"));
    // The link's name fits a page, so the link must go, while its target outside the folder must
    // keep its content.
    fs::create_symlink(dehors, publication / "serie2-rondes.html");

    EXPECT_TRUE(ViderDonnees(*m));
    EXPECT_TRUE(m->ResultatsLus && m->AbsencesLues);  // emptied with their files
    for (const char* nom : effaces) EXPECT_FALSE(fs::exists(publication / nom)) << nom;
    for (const char* nom : gardes) EXPECT_EQ(LireFichierEntier(publication / nom), "à moi") << nom;
    EXPECT_FALSE(fs::exists(donnees / "Adresse des pages.bmp"));
    // symlink_status looks at the link itself; a plain exists would follow it, and would report a
    // link left dangling as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(publication / "serie2-rondes.html")));
    EXPECT_EQ(LireFichierEntier(dehors), "à moi");
}

}  // namespace
