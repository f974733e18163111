#include "registration/Inscription.h"

#include "tournament/Inscrits.h"

RechercheInscription ChercherInscription(const std::string& nomTournoi, const std::string& nom, const std::string& club,
                                         double cp, const std::string& licence) {
    for (const std::string& fichier : IndexDesInscrits(nomTournoi)) {
        const auto fiche = LireFicheJoueur(CheminFicheJoueur(nomTournoi, fichier));
        if (!fiche) continue;
        const int rang = static_cast<int>(fiche->Rang.EnNombre());
        const bool memeNom = fiche->NomPrenom.EnTexte() == nom;
        if (!nom.empty() && memeNom && fiche->Club.EnTexte() == club && fiche->Cp.genre == Valeur::Genre::Nombre &&
            fiche->Cp.nombre == cp && fiche->NumeroLicence.EnTexte() == licence)
            return {GenreInscription::Doublon, fichier, rang};
        if (!nom.empty() && memeNom) return {GenreInscription::Changement, fichier, rang};
    }
    return {};
}
