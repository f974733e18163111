#include "sheets/ModelesClassements.h"

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "sheets/ClasseurXlsx.h"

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
    return TrouverSansCasse(DossierDonnees(nomTournoi), "CLASSEMENTS.xlsx");
}

EtatClasseur CreerClasseurClassements(const std::string& nomTournoi, int tailleSerie) {
    std::error_code ec;
    const fs::path classeur = CheminClasseurClassements(nomTournoi);
    if (fs::exists(fs::symlink_status(classeur, ec))) return EtatClasseur::Existant;
    const std::string nomModele = NomModeleClassements(tailleSerie);
    if (nomModele.empty()) return EtatClasseur::ModeleManquant;
    const fs::path modele = TrouverSansCasse(DossierProgramme(), nomModele);
    if (!fs::is_regular_file(modele, ec)) return EtatClasseur::ModeleManquant;
    // Read once; only a template whose bytes open as a workbook is copied,
    // and copied as it is: compressing every part anew would cost far more
    // than the rest of a composition, for the same workbook.
    const auto octets = LireFichierEntier(modele);
    if (!octets || !ClasseurXlsx::DepuisOctets(*octets)) return EtatClasseur::ModeleIllisible;
    CreerDossier(DossierDonnees(nomTournoi));
    return EcrireFichierEntier(classeur, *octets) ? EtatClasseur::Cree : EtatClasseur::EcritureImpossible;
}
