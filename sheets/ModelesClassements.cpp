#include "sheets/ModelesClassements.h"

#include <optional>
#include <string_view>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesParDefaut.h"

std::string NomModeleClassements(int tailleSerie) {
    switch (tailleSerie) {
        case 4: case 6: case 8: case 10: case 12:
            return "Classements" + std::to_string(tailleSerie) + ".xlsx";
        case 30:
            return "ClassementsUN.xlsx";
        default:
            return {};
    }
}

fs::path CheminClasseurClassements(const std::string& nomTournoi) {
    return TrouverSansCasse(DossierDonnees(nomTournoi), NomClasseurClassements());
}

namespace {

// Whether a template's bytes open as a workbook. The program's own template
// of that name is one (it is generated at build time and tested as one): bytes
// equal to it need not be expanded. Any other template, the organiser's own,
// is opened whole, every part expanded and its checksum compared, so that a
// damaged one is never copied into a tournament, where it would stay.
bool OuvreCommeClasseur(const std::string& nomModele, const std::string& octets) {
    for (const ModeleEmbarque& modele : ModelesEmbarques())
        if (nomModele == modele.nom)
            if (std::string_view(reinterpret_cast<const char*>(modele.octets), modele.taille) == octets) return true;
    return ClasseurXlsx::DepuisOctets(octets).has_value();
}

}  // namespace

EtatClasseur CreerClasseurClassements(const std::string& nomTournoi, int tailleSerie) {
    std::error_code ec;
    const std::string nomClasseur = NomClasseurClassements();
    // "Données" opened once: the workbook looked for, then written, in it.
    const fs::path donnees = DossierDonnees(nomTournoi);
    std::optional<DossierOuvert> dossier(std::in_place, donnees);
    const bool existant = dossier->Valide() ? dossier->EntreeSansCasse(nomClasseur).has_value()
                                            : fs::exists(fs::symlink_status(CheminClasseurClassements(nomTournoi), ec));
    if (existant) return EtatClasseur::Existant;
    const std::string nomModele = NomModeleClassements(tailleSerie);
    if (nomModele.empty()) return EtatClasseur::ModeleManquant;
    const fs::path modele = TrouverSansCasse(DossierProgramme(), nomModele);
    if (!fs::is_regular_file(modele, ec)) return EtatClasseur::ModeleManquant;
    // Read once; only a template whose bytes open as a workbook is copied,
    // and copied as it is: compressing every part anew would cost far more
    // than the rest of a composition, for the same workbook.
    const auto octets = LireFichierEntier(modele);
    if (!octets || !OuvreCommeClasseur(nomModele, *octets)) return EtatClasseur::ModeleIllisible;
    if (!dossier->Valide()) {
        PreparerDossier(donnees);
        dossier.emplace(donnees);
    }
    return dossier->Ecrire(nomClasseur, *octets) ? EtatClasseur::Cree : EtatClasseur::EcritureImpossible;
}
