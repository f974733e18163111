// --version and --help answered before any window, every other argument left to Qt.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "app/LigneCommande.h"

namespace {

struct Cas {
    std::vector<const char*> arguments;
    std::string locale;
    std::optional<int> fin;
    std::string debut;  // how the text printed begins ("" when none is)
};

TEST(LigneCommande, VersionAideOuProgramme) {
    const Cas cas[] = {
        {{"brevalo"}, "fr_FR.UTF-8", std::nullopt, ""},
        {{"brevalo", "--version"}, "C.UTF-8", 0, "brevalo " BREVALO_VERSION_ATTENDUE "\nCopyright (C) 2026 The Brevalo developers\nLicense GPLv3+"},
        {{"brevalo", "-v"}, "fr_FR.UTF-8", 0, "brevalo " BREVALO_VERSION_ATTENDUE "\nCopyright (C) 2026 The Brevalo developers\nLicence GPLv3+"},
        {{"brevalo", "--help"}, "", 0, "Usage: brevalo [OPTION]... [QT OPTION]...\n"},
        {{"brevalo", "-h"}, "fr_BE", 0, "Usage : brevalo [OPTION]... [OPTION DE QT]...\n"},
        // Qt's own options go to Qt, before or after ours.
        {{"brevalo", "-platform", "offscreen"}, "C", std::nullopt, ""},
        {{"brevalo", "-platform", "offscreen", "--version"}, "C", 0, "brevalo " BREVALO_VERSION_ATTENDUE "\n"},
        {{"brevalo", "--style=Fusion", "-display", ":0"}, "C", std::nullopt, ""},
        // The first of ours wins; nothing after "--" is an option.
        {{"brevalo", "--help", "--version"}, "C", 0, "Usage: brevalo"},
        {{"brevalo", "--", "--version"}, "C", std::nullopt, ""},
        {{"brevalo", "-version", "help", "---help"}, "C", std::nullopt, ""},
    };
    for (const Cas& c : cas) {
        std::string ligne;
        for (const char* a : c.arguments) ligne += std::string(a) + " ";
        SCOPED_TRACE(ligne + c.locale);
        std::vector<const char*> argv = c.arguments;
        argv.push_back(nullptr);
        std::ostringstream sortie;
        EXPECT_EQ(RepondreLigneCommande(static_cast<int>(c.arguments.size()), argv.data(), c.locale, sortie), c.fin);
        EXPECT_EQ(sortie.str().substr(0, c.debut.size()), c.debut);
        if (c.debut.empty()) {
            EXPECT_EQ(sortie.str(), "");
        }
    }
}

// The help names what it offers, in both languages.
TEST(LigneCommande, AideComplete) {
    for (const char* locale : {"C", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        const char* argv[] = {"brevalo", "--help", nullptr};
        std::ostringstream sortie;
        ASSERT_EQ(RepondreLigneCommande(2, argv, locale, sortie), 0);
        for (const char* mot : {"--help", "--version", "-platform", "BREVALO_DOSSIER", "Jeux de dames", "brevalo(1)", "guide-organisateur"})
            EXPECT_NE(sortie.str().find(mot), std::string::npos) << mot;
        EXPECT_EQ(sortie.str().back(), '\n');
    }
}

// A text that cannot be written (a full disk, a closed pipe) ends the program with 1.
TEST(LigneCommande, SortieEnEchec) {
    const char* argv[] = {"brevalo", "--version", nullptr};
    std::ostringstream sortie;
    sortie.setstate(std::ios::badbit);
    EXPECT_EQ(RepondreLigneCommande(2, argv, "C", sortie), 1);
}

}  // namespace
