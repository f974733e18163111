/*
 * Supplies the built-in series names and reads and writes the two small files that record a
 * tournament's choice. A scheme is a number from 0 to 4, which is also its place in the list of
 * titles; 0 to 3 have names here, and 4 takes them from a file of personal names. The readers
 * return nullopt instead of failing, and the writers return false.
 */
#include "home/NomsSeries.h"

#include <cmath>

#include "common/Dossiers.h"
#include "common/FichierSequentiel.h"

// Accepts 0 to 3 only: at() throws for SchemaPerso and for a negative number, so callers test
// first. The leading spaces are part of the names, and List2_Click compares against one of them.
const NomsDouze& NomsDuSchema(int schema) {
    static const std::array<NomsDouze, 4> schemas = {{
        {" Nationale", " Excellence", " Honneur", " Promotion  A", " Promotion  B", " Promotion  C", " Promotion  D",
         " Promotion  E", " Promotion  F", " Promotion  G", " Promotion  H", " Promotion  I"},
        {" Nationale", " Excellence", " Honneur  A", " Honneur  B", " Promotion  A", " Promotion  B", " Promotion  C",
         " Promotion  D", " Promotion  E", " Promotion  F", " Promotion  G", " Promotion  H"},
        {" Excellence", " Honneur", " Promotion  A", " Promotion  B", " Promotion  C", " Promotion  D", " Promotion  E",
         " Promotion  F", " Promotion  G", " Promotion  H", " Promotion  I", " Promotion  J"},
        {" Excellence", " Honneur  A", " Honneur  B", " Promotion  A", " Promotion  B", " Promotion  C", " Promotion  D",
         " Promotion  E", " Promotion  F", " Promotion  G", " Promotion  H", " Promotion  I"},
    }};
    return schemas.at(static_cast<std::size_t>(schema));
}

// The order is the scheme number, since the home window stores the index of the chosen item.
// Moving a title would change the meaning of files already written.
const std::array<std::string, 5>& IntitulesSchemas() {
    static const std::array<std::string, 5> intitules = {
        " Nationale, Excellence, Honneur, Promotion A, Promotion B, Promotion C, D,E ...etc",
        " Nationale, Excellence, Honneur A,  Honneur B, Promotion A, Promotion B, Promotion C, Série 8,  8, .....n ",
        " Excellence, Honneur, Promotion A, Promotion B, Promotion C, Série 6,  7, .....n ",
        " Excellence, Honneur A, Honneur B, Promotion A, Promotion B, Promotion C, Série 7,  8, .....n ",
        " Choisir les noms à donner aux différentes séries  ",
    };
    return intitules;
}

std::optional<int> LireSchema(const std::string& nomTournoi) {
    auto valeurs = LireValeurs(FichierDonnees(nomTournoi, "NomDesSéries"));
    // A blank first value counts as no scheme, so that it is not read as a number.
    if (!valeurs || valeurs->empty() || (*valeurs)[0].genre == Valeur::Genre::Rien) return std::nullopt;
    double v = (*valeurs)[0].EnNombre();
    // Tested before the cast: 2.5, -1 and 5 are turned down, while 3 passes.
    if (v != std::floor(v) || v < 0 || v > 4) return std::nullopt;
    return static_cast<int>(v);
}

// Writes one line with one value and does not check the range; a -1 would be read back as nullopt.
bool EcrireSchema(const std::string& nomTournoi, int schema) {
    return EcrireLignes(FichierDonnees(nomTournoi, "NomDesSéries"), {{Valeur::DeNombre(schema)}});
}

std::string CheminNomsPersoTournoi(const std::string& nomTournoi) {
    return NomUtf8(FichierDonnees(nomTournoi, "NomsSériesPerso"));
}

std::string CheminNomsPersoPartage() { return NomUtf8(TrouverSansCasse(DossierTournois(), "NomsSériesPerso")); }

std::optional<NomsDouze> LireNomsPerso(const std::string& chemin) {
    auto valeurs = LireValeurs(CheminUtf8(chemin));
    if (!valeurs) return std::nullopt;
    NomsDouze noms;
    // A short file is filled up with empty names and extra values are ignored: with 10 values,
    // series 11 and 12 get "".
    for (std::size_t i = 0; i < noms.size(); ++i) noms[i] = i < valeurs->size() ? (*valeurs)[i].EnTexte() : "";
    return noms;
}

// All twelve names go on a single line, in series order. Quotes are not checked here;
// Command5_Click refuses them beforehand.
bool EcrireNomsPerso(const std::string& chemin, const NomsDouze& noms) {
    LigneSequentielle ligne;
    for (auto& n : noms) ligne.push_back(Valeur::DeTexte(n));
    return EcrireLignes(CheminUtf8(chemin), {ligne});
}
