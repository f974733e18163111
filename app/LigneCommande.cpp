/*
 * Writes the help, or the version and its licence, to a stream in the language drawn from a locale
 * string, and turns the outcome into an exit code. LocaleDesMessages reads the environment, and
 * main() hands its result to RepondreLigneCommande, which looks only at its arguments. Neither
 * needs a QApplication.
 */
#include "app/LigneCommande.h"

#include <cstdlib>
#include <string_view>

#ifndef BREVALO_VERSION
#error "BREVALO_VERSION is the project's version, given by the build"
#endif

namespace {

// The options listed here are matched by hand in RepondreLigneCommande: a new one goes there and
// in both languages' texts.
constexpr std::string_view AideAnglaise =
    "Usage: brevalo [OPTION]... [QT OPTION]...\n"
    "Runs a draughts tournament for a club: registration of the players, series,\n"
    "round tables and Swiss rounds, results, standings, printed sheets,\n"
    "workbooks and web pages. The program's windows are in French.\n"
    "\n"
    "  -h, --help       print this help and exit\n"
    "  -v, --version    print the version and exit\n"
    "\n"
    "Any other argument goes to Qt, such as -platform NAME or -display DISPLAY.\n"
    "\n"
    "Environment:\n"
    "  BREVALO_DOSSIER  the program folder (by default \"Jeux de dames\" in the\n"
    "                   home folder); the tournaments are in its \"Tournois\"\n"
    "\n"
    "See the manual page, brevalo(1), and the organiser's guide, in French,\n"
    "guide-organisateur.md (in /usr/share/doc/brevalo/ when installed by the package).\n";

constexpr std::string_view AideFrancaise =
    "Usage : brevalo [OPTION]... [OPTION DE QT]...\n"
    "Gère un tournoi de jeu de dames pour un club : inscription des joueurs,\n"
    "séries, tableaux des rondes et rondes du système suisse, résultats,\n"
    "classements, feuilles imprimées, classeurs et pages web.\n"
    "\n"
    "  -h, --help       affiche cette aide et termine\n"
    "  -v, --version    affiche la version et termine\n"
    "\n"
    "Tout autre argument va à Qt, comme -platform NOM ou -display ÉCRAN.\n"
    "\n"
    "Environnement :\n"
    "  BREVALO_DOSSIER  le dossier du programme (par défaut « Jeux de dames » dans\n"
    "                   le dossier personnel) ; les tournois sont dans son « Tournois »\n"
    "\n"
    "Voir la page de manuel, brevalo(1), et le guide de l'organisateur,\n"
    "guide-organisateur.md (dans /usr/share/doc/brevalo/ une fois le paquet installé).\n";

constexpr std::string_view LicenceAnglaise =
    "Copyright (C) 2026 The Brevalo developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr std::string_view LicenceFrancaise =
    "Copyright (C) 2026 The Brevalo developers\n"
    "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
    "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
    "Il n'y a AUCUNE GARANTIE, dans la mesure de ce que permet la loi.\n";

}  // namespace

// The first recognised option decides: "-platform offscreen --help" passes over two arguments,
// then prints the help, while "--version --help" prints only the version.
std::optional<int> RepondreLigneCommande(int argc, const char* const* argv, const std::string& locale, std::ostream& sortie) {
    // A test of the prefix alone: "fr_FR.UTF-8" matches at 0, while "en_US.UTF-8", "C" and an
    // empty locale give English.
    const bool francais = locale.rfind("fr", 0) == 0;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view a = argv[i];
        // What follows "--" is not read as an option here, so "-- --help" lets the program start.
        if (a == "--") break;
        if (a == "--help" || a == "-h")
            sortie << (francais ? AideFrancaise : AideAnglaise);
        else if (a == "--version" || a == "-v")
            sortie << "brevalo " BREVALO_VERSION "\n" << (francais ? LicenceFrancaise : LicenceAnglaise);
        else
            continue;
        // Flushed before the stream is tested: a full disk may show only when the buffered text is
        // really written, and would otherwise still give 0.
        sortie.flush();
        return sortie ? 0 : 1;
    }
    return std::nullopt;
}

// A variable set but empty counts as unset: with LC_ALL="" and LANG="fr_FR.UTF-8", the answer is
// LANG's. When none has a value the result is empty.
std::string LocaleDesMessages() {
    for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* valeur = std::getenv(nom); valeur && *valeur) return valeur;
    return {};
}
