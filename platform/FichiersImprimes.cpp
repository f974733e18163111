/*
 * Picks a free numbered name in a folder for a printed sheet, puts the finished file there and
 * words the notice about it. Depositing goes through the name search first, so the path handed
 * back is the one taken.
 */
#include "platform/FichiersImprimes.h"

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"

namespace {

std::string NomNumero(const std::string& nom, int numero, const std::string& extension) {
    return numero == 1 ? nom + extension : nom + " (" + std::to_string(numero) + ")" + extension;
}

}  // namespace

fs::path FichierImprimeLibre(const fs::path& dossier, const std::string& nom, const std::string& extension) {
    // The folder's names are read once for the whole search.
    const DossierOuvert ouvert(dossier);
    for (int n = 1;; ++n) {
        const std::string f = NomNumero(nom, n, extension);
        // When the folder listing is not valid, the plain name is returned at once. Otherwise,
        // with "F.pdf" and "f (2).PDF" present, the search stops at "F (3).pdf".
        if (!ouvert.Valide() || !ouvert.EntreeSansCasse(f)) return dossier / CheminUtf8(f);
    }
}

std::optional<fs::path> DeposerFichierImprime(const fs::path& ecrit, const fs::path& dossier, const std::string& nom,
                                              const std::string& extension) {
    // Found free just before: the program is the folder's only writer.
    const fs::path cible = FichierImprimeLibre(dossier, nom, extension);
    if (!RemplacerParTemporaire(ecrit, cible)) return std::nullopt;
    return cible;
}

std::string MessageFeuilleEnregistree(const fs::path& fichier, const std::string& raisonImprimante) {
    // An empty reason stands for no printer being configured.
    const std::string pourquoi = raisonImprimante.empty() ? "Aucune imprimante n'est configurée" : Capitalise(raisonImprimante);
    return " " + pourquoi + " : la feuille est enregistrée dans le fichier \r\r« " +
           NomUtf8(fichier.filename()) + " » \r\rdu dossier \r\r« " + NomUtf8(fichier.parent_path()) + " ». ";
}
