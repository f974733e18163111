/*
 * Copies the embedded templates into the program folder, creating it if needed and skipping names
 * already taken.
 */
#include "sheets/ModelesParDefaut.h"

#include "common/Dossiers.h"
#include "common/FichierEntier.h"

int InstallerModelesParDefaut() {
    const fs::path dossier = DossierProgramme();
    std::error_code ec;
    fs::create_directories(dossier, ec);
    int ecrits = 0;
    for (const ModeleEmbarque& modele : ModelesEmbarques()) {
        const fs::path cible = TrouverSansCasse(dossier, modele.nom);
        // The link itself is tested, not its target, so even a dangling link counts as present and
        // is kept.
        if (fs::exists(fs::symlink_status(cible, ec))) continue;
        const std::string_view octets(reinterpret_cast<const char*>(modele.octets), modele.taille);
        if (EcrireFichierEntier(dossier / CheminUtf8(modele.nom), octets)) ++ecrits;
    }
    return ecrits;
}
