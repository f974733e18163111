/*
 * Decides from its name alone whether a file is one the program writes. Data file names are
 * lowered and tried against the temporary names, the fixed list, the numbered results documents
 * and the printed sheets, while page names are compared exactly as given. ViderDonnees deletes
 * what these tests accept, apart from the series-name files it excludes itself, so a name or
 * pattern added here also becomes one it may delete.
 */
#include "tournament/FichiersDuProgramme.h"

#include <string>

#include "common/FichierEntier.h"
#include "common/Texte.h"

namespace {

constexpr std::string_view kNoms[] = {
    "Mémoires", "Résultats", "Constitution", "NombredeRondes", "Grille", "NuméroJoueurs", "NomDesSéries",
    "NomsSériesPerso", "CONSTITUTION des SERIES.Doc", "LISTE des INSCRITS.Doc", "CLASSEMENTS.xlsx",
    "AFFICHAGE_des_RONDES.xlsx", "Absences", "Adresse des pages.bmp",
};

// The printed sheets kept as files, and those that end in a number.
constexpr std::string_view kFeuilles[] = {
    "Liste des inscrits", "Fiches des joueurs", "Appariements", "Composition des séries", "Toutes les rondes",
};
// The blank at the end belongs to the prefix: "Ronde 3" matches and "Ronde3" does not.
constexpr std::string_view kFeuillesNumerotees[] = {"Ronde ", "Classement série "};

// Empty text is refused, so a prefix with no number after it never matches.
bool Chiffres(std::string_view texte) {
    if (texte.empty()) return false;
    for (char c : texte)
        if (c < '0' || c > '9') return false;
    return true;
}

// The view is shortened only on a match, and it stays shortened if a later test fails. Callers
// that still need the whole name therefore work on a copy.
bool RetirerDebut(std::string_view& texte, std::string_view debut) {
    if (!texte.starts_with(debut)) return false;
    texte.remove_prefix(debut.size());
    return true;
}

bool RetirerFin(std::string_view& texte, std::string_view fin) {
    if (!texte.ends_with(fin)) return false;
    texte.remove_suffix(fin.size());
    return true;
}

// "name.pdf", "name (2).pdf"... for a sheet the program prints.
bool EstFeuilleImprimee(std::string_view nom) {
    // The name must arrive already in lower case, since the suffix and the sheet names are
    // compared in that form.
    if (!RetirerFin(nom, ".pdf")) return false;
    if (nom.ends_with(")")) {
        const std::size_t ouvre = nom.rfind(" (");
        // In "ronde 3 (2)", of 11 characters, " (" is at 7, so the 11 - 7 - 3 = 1 character from 9
        // is "2" and the name becomes "ronde 3". With anything but digits between the brackets,
        // the name is kept whole.
        if (ouvre != std::string_view::npos && Chiffres(nom.substr(ouvre + 2, nom.size() - ouvre - 3)))
            nom = nom.substr(0, ouvre);
    }
    for (std::string_view feuille : kFeuilles)
        if (nom == Minuscules(std::string(feuille))) return true;
    for (std::string_view debut : kFeuillesNumerotees) {
        std::string_view reste = nom;
        if (RetirerDebut(reste, Minuscules(std::string(debut))) && Chiffres(reste)) return true;
    }
    return false;
}

}  // namespace

bool EstFichierDuProgramme(std::string_view nomFichier) {
    if (EstNomTemporaire(nomFichier)) return true;
    const std::string nom = Minuscules(std::string(nomFichier));
    for (std::string_view n : kNoms)
        if (nom == Minuscules(std::string(n))) return true;
    // The results document of a series: "RESULTATS de la Série" & series & ".Doc".
    std::string_view reste = nom;
    if (RetirerDebut(reste, Minuscules("RESULTATS de la Série")) && RetirerFin(reste, ".doc") && Chiffres(reste))
        return true;
    return EstFeuilleImprimee(nom);
}

bool EstPageDeSerie(std::string_view nom) {
    if (!RetirerDebut(nom, "serie")) return false;
    std::size_t chiffres = 0;
    while (chiffres < nom.size() && nom[chiffres] >= '0' && nom[chiffres] <= '9') ++chiffres;
    // At least one digit is required, so "serie-rondes.html" is not a page.
    if (!Chiffres(nom.substr(0, chiffres))) return false;
    nom.remove_prefix(chiffres);
    return nom == "-rondes.html" || nom == "-classement.html" || nom == "-appariements.html";
}

bool EstPageDuProgramme(std::string_view nom) {
    return nom == "index.html" || EstPageDeSerie(nom) || EstNomTemporaire(nom);
}
