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
    for (const auto& c : cellules) redaction.LigneTexte(c);
    return redaction;
}
}  // namespace

bool EcrireGrilleSuisse(const std::string& nomTournoi, const std::vector<std::string>& cellules) {
    return Redaction(cellules).Ecrire(FichierDonnees(nomTournoi, "Grille"));
}

bool EcrireGrilleSuisse(const DossierOuvert& donnees, const std::vector<std::string>& cellules) {
    return Redaction(cellules).Ecrire(donnees, donnees.TrouverSansCasse("Grille"));
}
