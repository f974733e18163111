/*
 * Builds the results document of a series as records of equal length and writes them over the
 * start of the existing document, keeping whatever follows them. The two shorter
 * EcrireDocumentResultats overloads lead to the last one, which assembles all the bytes in memory
 * and saves once at the end.
 */
#include "tournament/DocumentResultats.h"

#include <algorithm>
#include <vector>

#include "common/Document.h"
#include "common/DossierOuvert.h"
#include "common/Dossiers.h"

namespace {
void Formater(std::string& octets, const LigneResultats& l) {
    AjouterLigneResultats(octets, l.Ronde, l.Blancs, l.ResultatBlancs, l.ResultatNoirs, l.Noirs);
}
}  // namespace

// The order of the calls is the layout of the record. The widths must add up to
// LongueurLigneResultats, or EcrireDocumentResultats gives up at its length check.
void AjouterLigneResultats(std::string& octets, std::string_view ronde, std::string_view blancs,
                           std::string_view resultatBlancs, std::string_view resultatNoirs, std::string_view noirs) {
    AjouterChamp(octets, ronde, LargeurRondeResultats);
    AjouterChamp(octets, blancs, LargeurJoueurResultats);
    AjouterChamp(octets, resultatBlancs, LargeurResultatResultats);
    AjouterChamp(octets, resultatNoirs, LargeurResultatResultats);
    AjouterChamp(octets, noirs, LargeurJoueurResultats);
}

std::filesystem::path CheminDocumentResultats(const std::string& nomTournoi, int serie, const std::string& extension) {
    return FichierDonnees(nomTournoi, NomDocumentResultats(serie, extension));
}

std::string NomDocumentResultats(int serie, const std::string& extension) {
    return "RESULTATS de la Série" + std::to_string(serie) + extension;
}

std::string FormaterLigneResultats(const LigneResultats& ligne) {
    std::string octets;
    Formater(octets, ligne);
    return octets;
}

bool EcrireDocumentResultats(const std::filesystem::path& document, const std::vector<LigneResultats>& lignes) {
    // A bare file name has an empty parent path; the current folder is opened instead.
    const DossierOuvert dossier(document.has_parent_path() ? document.parent_path() : std::filesystem::path("."));
    return EcrireDocumentResultats(dossier, document.filename().string(), lignes);
}

bool EcrireDocumentResultats(const DossierOuvert& dossier, const std::string& nom, const std::vector<LigneResultats>& lignes) {
    // With a count of 0 the null function is never called.
    return EcrireDocumentResultats(dossier, nom, lignes, 0, nullptr);
}

// After the records of tete, suivant is called with 0 to nombre - 1 and must append exactly one
// record to the string each time, without touching what is already there.
bool EcrireDocumentResultats(const DossierOuvert& dossier, const std::string& nom, const std::vector<LigneResultats>& tete,
                             std::size_t nombre, const std::function<void(std::size_t, std::string&)>& suivant) {
    // Every record of the document's first ones is written: only what lies
    // beyond them is read back, to be kept.
    const std::size_t recouverts = (tete.size() + nombre) * LongueurLigneResultats;
    const auto doc = DocumentEnregistrements::Existant(dossier, nom, recouverts);
    if (!doc) return false;
    // Every record has the same length: they follow one another from the
    // first byte, made in place, then comes what lay beyond them.
    std::string octets;
    // Reserved for the larger of the new records and the old document, so that appending does not
    // reallocate.
    octets.reserve(std::max(recouverts, doc->Octets().size()));
    for (std::size_t k = 0; k < tete.size() + nombre; ++k) {
        if (k < tete.size())
            Formater(octets, tete[k]);
        else
            suivant(k - tete.size(), octets);
        // After the third record (k = 2) the length must be exactly 3 records. A wrong one returns
        // before Enregistrer, so nothing is saved.
        if (octets.size() != (k + 1) * LongueurLigneResultats) return false;
    }
    // Offsets are the same in both strings: 5 records written over a document of 8 keep the old
    // records 6 to 8.
    if (doc->Octets().size() > octets.size()) octets.append(doc->Octets(), octets.size());
    return DocumentEnregistrements(std::move(octets)).Enregistrer(dossier, nom);
}

LigneResultats EnteteDocumentResultats(const std::string& nomTournoi, const std::string& date) {
    return {"", nomTournoi, "", "", date + "\r\r"};
}

LigneResultats TitreDocumentResultats(int serie) {
    // Series 1 gives "1ère", any other number takes "ème", as in "2ème".
    return {std::string(12, ' '), "RESULTATS de la " + std::to_string(serie) + (serie == 1 ? "ère" : "ème") + " Série",
            "", "", ""};
}
