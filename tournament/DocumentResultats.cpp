#include "tournament/DocumentResultats.h"

#include <vector>

#include "common/Document.h"
#include "common/Dossiers.h"

namespace {
void Formater(std::string& octets, const LigneResultats& l) {
    AjouterChamp(octets, l.Ronde, 13);
    AjouterChamp(octets, l.Blancs, 27);
    AjouterChamp(octets, l.ResultatBlancs, 5);
    AjouterChamp(octets, l.ResultatNoirs, 5);
    AjouterChamp(octets, l.Noirs, 27);
}
}  // namespace

std::filesystem::path CheminDocumentResultats(const std::string& nomTournoi, int serie, const std::string& extension) {
    return FichierDonnees(nomTournoi, "RESULTATS de la Série" + std::to_string(serie) + extension);
}

std::string FormaterLigneResultats(const LigneResultats& ligne) {
    std::string octets;
    Formater(octets, ligne);
    return octets;
}

bool EcrireDocumentResultats(const std::filesystem::path& document, const std::vector<LigneResultats>& lignes) {
    auto doc = DocumentEnregistrements::Existant(document);
    if (!doc) return false;
    std::string octets;
    for (std::size_t k = 0; k < lignes.size(); ++k) {
        octets.clear();
        Formater(octets, lignes[k]);
        if (!doc->Ecrire(k + 1, octets)) return false;
    }
    return doc->Enregistrer(document);
}

LigneResultats EnteteDocumentResultats(const std::string& nomTournoi, const std::string& date) {
    return {"", nomTournoi, "", "", date + "\r\r"};
}

LigneResultats TitreDocumentResultats(int serie) {
    return {std::string(12, ' '), "RESULTATS de la " + std::to_string(serie) + (serie == 1 ? "ère" : "ème") + " Série",
            "", "", ""};
}
