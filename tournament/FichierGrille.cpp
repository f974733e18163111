/*
 * Reads and rewrites the Swiss grid as a flat list of cell texts. Nothing here compares the number
 * of cells with the grid's dimensions, so a caller must check the count of what it reads and
 * supply every cell when it writes.
 */
#include "tournament/FichierGrille.h"

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierSequentiel.h"

std::optional<std::vector<std::string>> LireGrilleSuisse(const std::string& nomTournoi) {
    auto valeurs = LireValeurs(FichierDonnees(nomTournoi, "Grille"));
    if (!valeurs) return std::nullopt;
    std::vector<std::string> cellules;
    cellules.reserve(valeurs->size());
    for (const auto& v : *valeurs) cellules.push_back(v.EnTexte());
    return cellules;
}

namespace {
RedactionSequentielle Redaction(const std::vector<std::string>& cellules) {
    RedactionSequentielle redaction(cellules.size() * 12);
    redaction.LignesTextes(cellules);
    return redaction;
}
}  // namespace

bool EcrireGrilleSuisse(const std::string& nomTournoi, const std::vector<std::string>& cellules) {
    return Redaction(cellules).Ecrire(FichierDonnees(nomTournoi, "Grille"));
}

bool EcrireGrilleSuisse(const DossierOuvert& donnees, std::size_t nombre,
                        const std::function<std::string_view(std::size_t)>& cellule) {
    RedactionSequentielle redaction(nombre * 12);
    redaction.LignesTextes(nombre, cellule);
    // The name is first looked up in the open folder whatever its letter case, so that a file
    // already there is rewritten under the name it has.
    return redaction.Ecrire(donnees, donnees.TrouverSansCasse("Grille"));
}
