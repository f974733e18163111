#include "sheets/ModelesClassements.h"

#include "common/Dossiers.h"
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
    auto ouvert = ClasseurXlsx::Ouvrir(modele);
    if (!ouvert) return EtatClasseur::ModeleIllisible;
    CreerDossier(DossierDonnees(nomTournoi));
    return ouvert->EnregistrerSous(classeur) ? EtatClasseur::Cree : EtatClasseur::EcritureImpossible;
}
