/*
 * Turns slots 1 to 160 of the numbering into file lines; slot 0 is skipped, so an index equals its
 * line number.
 */
#include "tournament/NumerosJoueurs.h"

#include <vector>

#include "common/Dossiers.h"
#include "common/FichierSequentiel.h"

bool EcrireNumerosJoueurs(const std::string& nomTournoi, const std::array<int, 161>& numeros) {
    std::vector<Valeur> lignes;
    lignes.reserve(160);
    for (std::size_t i = 1; i <= 160; ++i)
        lignes.push_back(numeros[i] == 0 ? Valeur::Vide() : Valeur::DeNombre(numeros[i]));
    return EcrireValeurs(FichierDonnees(nomTournoi, "NuméroJoueurs"), lignes);
}
