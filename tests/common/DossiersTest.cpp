/*
 * Checks where the program's folders and data files are found, how names are matched and listed
 * whatever their case, which file names are refused, and how folders are made and emptied. Tests
 * that need a disk open with a DossierTemporaire, whose Programme() is the root that the functions
 * under test are expected to resolve to. Content is laid down with Toucher or std::filesystem,
 * then the answers are compared with paths spelled out piece by piece. The tests of name rules and
 * of UTF-8 conversion work on strings alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/Dossiers.h"
#include "support/DossierTemporaire.h"

namespace {

// The stream is a temporary, closed at the end of the statement, so the file is complete on
// return. A failed open goes unreported, hence the parent folder has to exist before the call.
void Toucher(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(Dossiers, DossierProgrammeSuitLEnvironnement) {
    {
        // The block ends this object's life before the variable is set by hand below.
        DossierTemporaire dossier;
        EXPECT_EQ(DossierProgramme(), dossier.Programme());
        EXPECT_EQ(DossierTournois(), dossier.Programme() / "Tournois");
        EXPECT_EQ(DossierTournoi("Open"), dossier.Programme() / "Tournois" / "Open");
        EXPECT_EQ(DossierDonnees("Open"), dossier.Programme() / "Tournois" / "Open" / "Données");
        EXPECT_EQ(FichierDonnees("Open", "Mémoires"),
                  dossier.Programme() / "Tournois" / "Open" / "Données" / "Mémoires");
    }
    // HOME may be unset or empty where the tests run. Both comparisons with it are then skipped,
    // because an fs::path cannot be built from a null pointer.
    const char* maison = std::getenv("HOME");
    // An empty variable counts as an absent one: this case and the unsetenv below expect the same
    // folder under HOME.
    setenv("BREVALO_DOSSIER", "", 1);
    if (maison && *maison) {
        EXPECT_EQ(DossierProgramme(), fs::path(maison) / "Jeux de dames");
    }
    unsetenv("BREVALO_DOSSIER");
    if (maison && *maison) {
        EXPECT_EQ(DossierProgramme(), fs::path(maison) / "Jeux de dames");
    }
}

TEST(Dossiers, ChaqueNiveauSeTrouveQuelleQueSoitLaCasse) {
    DossierTemporaire dossier;
    // The names on disk differ in case from the ones the functions look for, at the folder,
    // tournament and file levels. The spelling found on disk has to win at each level, or a second
    // folder would appear beside the existing one.
    const fs::path tournoi = dossier.Programme() / "TOURNOIS" / "Open d'Été";
    fs::create_directories(tournoi / "données");
    Toucher(tournoi / "données" / "MÉMOIRES");
    EXPECT_EQ(DossierTournois(), dossier.Programme() / "TOURNOIS");
    EXPECT_EQ(DossierTournoi("open d'été"), tournoi);
    // The accented É has to match é, so folding plain ASCII letters would not be enough here.
    EXPECT_EQ(DossierDonnees("OPEN D'ÉTÉ"), tournoi / "données");
    EXPECT_EQ(FichierDonnees("Open d'Été", "Mémoires"), tournoi / "données" / "MÉMOIRES");
    // Nothing matches: the name as given.
    EXPECT_EQ(FichierDonnees("Open d'Été", "Grille"), tournoi / "données" / "Grille");
    // Only the missing last level takes the caller's spelling; the existing TOURNOIS above it
    // keeps its own.
    EXPECT_EQ(DossierTournoi("Autre"), dossier.Programme() / "TOURNOIS" / "Autre");
}

TEST(Dossiers, LeNomExactPasseAvant) {
    DossierTemporaire dossier;
    // Three folders that differ only by case need a case-sensitive file system; elsewhere they
    // would be a single one.
    fs::create_directories(dossier.Programme() / "abc");
    fs::create_directories(dossier.Programme() / "ABC");
    fs::create_directories(dossier.Programme() / "Abc");
    EXPECT_EQ(TrouverSansCasse(dossier.Programme(), "Abc"), dossier.Programme() / "Abc");
    // Several inexact matches: always the same one.
    EXPECT_EQ(TrouverSansCasse(dossier.Programme(), "aBC"), dossier.Programme() / "ABC");
    // A folder that cannot be listed is no error: the answer is the plain join of folder and name.
    EXPECT_EQ(TrouverSansCasse(dossier.Programme() / "absent", "x"), dossier.Programme() / "absent" / "x");
}

TEST(Dossiers, ListesTrieesSansCasse) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    for (const char* n : {"beta", "Alpha", "alpha", "Gamma", "Données", "Dupont"}) fs::create_directory(d / n);
    // The last name has the shape of a save's temporary file and must be missing from the list
    // expected below.
    for (const char* n : {"zoé", "Bernard", "arnaud", "Émile", "emile", "Eric", "Œuvre", "Oeuvres", ".Grille.tmp-abc123"})
        Toucher(d / n);
    // Links are not the program's: listed neither as files nor as folders.
    fs::create_symlink(d / "Bernard", d / "lien");
    // A link without a target must not stop the listing or make it fail.
    fs::create_symlink(d / "inexistant", d / "lien cassé");
    fs::create_directory_symlink(d / "Alpha", d / "lien de dossier");
    // Alpha and alpha are equal once case is ignored, so their bytes decide and the capital comes
    // first. Données precedes Dupont because o comes before u.
    EXPECT_EQ(SousDossiers(d), (std::vector<std::string>{"Alpha", "alpha", "beta", "Données", "Dupont", "Gamma"}));
    // Émile sorts among the e's, after emile since the accent only breaks the tie, and before Eric
    // because m precedes r. Œ counts as "oe", which puts Œuvre ahead of the longer Oeuvres.
    EXPECT_EQ(Fichiers(d), (std::vector<std::string>{"arnaud", "Bernard", "emile", "Émile", "Eric", "Œuvre", "Oeuvres",
                                                     "zoé"}));
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(SousDossiers(d / "absent").empty());
    EXPECT_TRUE(Fichiers(d / "absent").empty());
}

// Plain ASCII names and accented ones mixed: case and accents ignored first,
// then accents, then bytes, whichever kind of name each is.
TEST(Dossiers, ListeAsciiEtAccentsDansUnSeulOrdre) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    // The underscore (0x5F) lies between 'A' (0x41) and 'a' (0x61), so Eric_2 comes before Erica
    // only if letters are compared in lower case. Ericè and Ericé differ by accent alone and fall
    // between Erica and EricZ, as a plain "Erice" would.
    const std::vector<std::string> ordre = {"ERIC",  "Eric",  "eric",  "Éric", "éric", "Eric-2", "Eric_2", "Erica",
                                            "Ericè", "Ericé", "EricZ", "ericz", "ZOE", "Zoe",   "zoé"};
    // Created in reverse, so a listing that merely followed the order of creation would not pass.
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it) Toucher(d / *it);
    EXPECT_EQ(Fichiers(d), ordre);
}

TEST(Dossiers, NomsDeFichierAcceptesEtRefuses) {
    // An empty answer means the name is accepted. Several names here are close to reserved ones
    // without being so: COM0, COM10, CONIN without its dollar sign. The 243 letters are the
    // longest name allowed, as 243 + 12 bytes for the temporary file make 255.
    for (const std::string& nom : std::initializer_list<std::string>{"Open de Lille", "Dupont Éric", "a", "A.B", "CONSTANT",
                            "COM0", "COM10", "LPT", "Console", "x..y", "l'Été", "#1 (2024)",
                            "COM⁴", "CONIN", "a\u00A0b", std::string(243, 'a')})
        EXPECT_EQ(DefautDeNomDeFichier(nom), "") << nom;
    // A name can break several rules, and the expected reason fixes which check comes first:
    // "../x" reports the slash and not the leading point, "PRN " the reserved name and not the
    // final blank. Length is in bytes: 242 letters plus a two-byte é make 244, one too many.
    // Reserved names are compared without case and up to the first point, hence "aux.tar.gz". The
    // text holding a zero byte needs its explicit length, or it would end at "a".
    const std::pair<std::string, std::string> refuses[] = {
        {"", "le nom est vide"},
        {"..", "le nom ne peut pas être « .. »"},
        {".", "le nom n'est fait que de blancs ou de points"},
        {"   ", "le nom n'est fait que de blancs ou de points"},
        {" . .", "le nom n'est fait que de blancs ou de points"},
        {"a/b", "le nom contient le caractère « / »"},
        {"../x", "le nom contient le caractère « / »"},
        {"a\\b", "le nom contient le caractère « \\ »"},
        {"a:b", "le nom contient le caractère « : »"},
        {"a*", "le nom contient le caractère « * »"},
        {"a?", "le nom contient le caractère « ? »"},
        {"\"a\"", "le nom contient le caractère « \" »"},
        {"<a>", "le nom contient le caractère « < »"},
        {"a|b", "le nom contient le caractère « | »"},
        {"a\tb", "le nom contient un caractère de contrôle"},
        {"a\nb", "le nom contient un caractère de contrôle"},
        {std::string("a\0b", 3), "le nom contient un caractère de contrôle"},
        {".cache", "le nom ne peut pas commencer par un point"},
        {std::string(256, 'a'), "le nom est trop long"},
        // The save adds 12 bytes to the name of its temporary file.
        {std::string(244, 'a'), "le nom est trop long"},
        {std::string(242, 'a') + "é", "le nom est trop long"},
        // Refused or merged by Windows or FAT, where tournaments are copied.
        {"nom fini ", "le nom ne peut pas finir par un point ou un blanc"},
        {"nom fini.", "le nom ne peut pas finir par un point ou un blanc"},
        {"abc.", "le nom ne peut pas finir par un point ou un blanc"},
        {"COM¹", "le nom est réservé par le système"},
        {"lpt³.txt", "le nom est réservé par le système"},
        {"CONIN$", "le nom est réservé par le système"},
        {"conout$.log", "le nom est réservé par le système"},
        {"\u00A0", "le nom n'est fait que de blancs ou de points"},
        {"\u200B", "le nom n'est fait que de blancs ou de points"},
        {" \u00A0.\u3000", "le nom n'est fait que de blancs ou de points"},
        {"a／b", "le nom contient le caractère « ／ »"},
        {"a＼b", "le nom contient le caractère « ＼ »"},
        {"a：b", "le nom contient le caractère « ： »"},
        {"\xC3(", "le nom contient des octets qui ne sont pas du texte"},
        {"Dupont \xE9ric", "le nom contient des octets qui ne sont pas du texte"},
        {"\xED\xA0\x80", "le nom contient des octets qui ne sont pas du texte"},
        {"CON", "le nom est réservé par le système"},
        {"con", "le nom est réservé par le système"},
        {"Nul.txt", "le nom est réservé par le système"},
        {"aux.tar.gz", "le nom est réservé par le système"},
        {"PRN ", "le nom est réservé par le système"},
        {"com1", "le nom est réservé par le système"},
        {"LPT9.doc", "le nom est réservé par le système"},
    };
    // The message is compared word for word, so rewording a reason means changing the table too.
    for (const auto& [nom, raison] : refuses) EXPECT_EQ(DefautDeNomDeFichier(nom), raison) << nom;
}

TEST(Dossiers, CreerEtSupprimer) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme() / "Tournois";
    EXPECT_FALSE(CreerDossier(d / "a" / "b"));  // one level only
    EXPECT_TRUE(CreerDossier(d));
    EXPECT_TRUE(CreerDossier(d));  // already there
    Toucher(d / "fichier");
    // A plain file already bearing the name is a failure, unlike an existing folder.
    EXPECT_FALSE(CreerDossier(d / "fichier"));

    const fs::path donnees = d / "Données";
    ASSERT_TRUE(CreerDossier(donnees));
    // This file and the folder "cible" lie outside the folder to be emptied, and links inside it
    // point to them. A removal that followed a link would show as a missing target.
    const fs::path dehors = dossier.Programme() / "dehors";
    fs::create_directory(dossier.Programme() / "cible");
    Toucher(dossier.Programme() / "cible" / "garde");
    Toucher(dehors);
    Toucher(donnees / "Mémoires");
    Toucher(donnees / ".cache");
    fs::create_symlink(dehors, donnees / "lien");
    fs::create_symlink(dossier.Programme() / "cible", donnees / "lien dossier");
    fs::create_directory(donnees / "sous");
    Toucher(donnees / "sous" / "reste");

    // Plain files, hidden ones and the links themselves go; the subfolder stays with its content,
    // and that still counts as success.
    EXPECT_TRUE(SupprimerFichiersDe(donnees));
    std::vector<std::string> restants;
    for (const auto& e : fs::directory_iterator(donnees)) restants.push_back(e.path().filename());
    EXPECT_EQ(restants, std::vector<std::string>{"sous"});
    EXPECT_TRUE(fs::exists(donnees / "sous" / "reste"));
    EXPECT_TRUE(fs::exists(dehors));
    EXPECT_TRUE(fs::exists(dossier.Programme() / "cible" / "garde"));
    // Nothing to delete is a success as well.
    EXPECT_TRUE(SupprimerFichiersDe(d / "absent"));

    EXPECT_FALSE(SupprimerDossierVide(donnees));  // "sous" is still there
    EXPECT_FALSE(SupprimerDossierVide(donnees / "sous"));
    EXPECT_FALSE(SupprimerDossierVide(dehors));
    fs::create_directory(dossier.Programme() / "vide");
    // The link leads to an empty folder and is refused all the same; the folder is then removed
    // through its own path.
    fs::create_symlink(dossier.Programme() / "vide", d / "lien vide");
    EXPECT_FALSE(SupprimerDossierVide(d / "lien vide"));
    EXPECT_TRUE(SupprimerDossierVide(dossier.Programme() / "vide"));
    EXPECT_FALSE(fs::exists(dossier.Programme() / "vide"));
}

TEST(Dossiers, CheminsUtf8) {
    // The slash has to survive the round trip as a separator, and the accents as the same bytes.
    EXPECT_EQ(NomUtf8(CheminUtf8("Données/Mémoires")), "Données/Mémoires");
    EXPECT_EQ(NomUtf8(CheminUtf8("Open d'Été").filename()), "Open d'Été");
}

}  // namespace
