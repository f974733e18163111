/*
 * Splits a path into its folder and last name, opens the folder as a DossierOuvert and leaves the
 * reading, writing or renaming to it. A rewrite in two steps runs from CreerFichierTemporaire,
 * through the caller's own writing and closing, to RemplacerParTemporaire.
 */
#include "common/FichierEntier.h"

#include <vector>

#include "common/DossierOuvert.h"

namespace {

// With the leading dot and the suffix this adds 1 + 5 + 6 = 12 bytes, the figure
// SurcoutNomTemporaire must keep.
constexpr std::string_view kMarque = ".tmp-";
constexpr std::size_t kLongueurSuffixe = 6;

bool EstLettreOuChiffre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A bare name such as "a.txt" has an empty parent path, so "." stands for the current folder.
std::filesystem::path Parent(const std::filesystem::path& fichier) {
    return fichier.has_parent_path() ? fichier.parent_path() : std::filesystem::path(".");
}

}  // namespace

int CreerFichierTemporaire(const std::filesystem::path& fichier, std::filesystem::path& temporaire) {
    if (fichier.filename().empty()) return -1;
    const DossierOuvert dossier(Parent(fichier));
    std::string nom;
    const int fd = dossier.CreerTemporaire(fichier.filename().native(), nom);
    if (fd >= 0) temporaire = fichier.parent_path() / nom;
    return fd;
}

bool RemplacerParTemporaire(const std::filesystem::path& temporaire, const std::filesystem::path& fichier) {
    const DossierOuvert dossier(Parent(fichier));
    // The rename takes two names within one opened folder, so both parents must be equal as
    // written: "a" and "./a" count as different.
    if (dossier.Valide() && Parent(temporaire) == Parent(fichier) && !fichier.filename().empty())
        return dossier.Remplacer(temporaire.filename().native(), fichier.filename().native());
    std::error_code ec;
    std::filesystem::remove(temporaire, ec);
    return false;
}

bool EcrireFichierEntier(const std::filesystem::path& fichier, std::string_view octets) {
    if (fichier.filename().empty()) return false;
    const DossierOuvert dossier(Parent(fichier));
    return dossier.Ecrire(fichier.filename().native(), octets);
}

std::optional<std::string> LireFichierEntier(const std::filesystem::path& fichier) {
    if (fichier.filename().empty()) return std::nullopt;
    return DossierOuvert(Parent(fichier)).Lire(fichier.filename().native(), std::string::npos, true);
}

std::optional<std::string> LireFichierBorne(const std::filesystem::path& fichier, std::size_t limite) {
    if (fichier.filename().empty()) return std::nullopt;
    return DossierOuvert(Parent(fichier)).Lire(fichier.filename().native(), limite);
}

bool EstNomTemporaire(std::string_view nom) {
    // The shortest match has 13 bytes, as in ".a.tmp-Ab12Z9"; this test also keeps the substr
    // positions below in range.
    if (nom.size() < 1 + 1 + kMarque.size() + kLongueurSuffixe || nom.front() != '.') return false;
    const std::string_view suffixe = nom.substr(nom.size() - kLongueurSuffixe);
    for (char c : suffixe)
        if (!EstLettreOuChiffre(c)) return false;
    return nom.substr(nom.size() - kLongueurSuffixe - kMarque.size(), kMarque.size()) == kMarque;
}

void SupprimerTemporairesPerimes(const std::filesystem::path& dossier) {
    std::error_code ec;
    // Paths are gathered first, so that nothing is deleted while the iterator is still walking the
    // folder.
    std::vector<std::filesystem::path> perimes;
    std::filesystem::directory_iterator it(dossier, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        std::error_code ecGenre;
        if (it->symlink_status(ecGenre).type() != std::filesystem::file_type::regular) continue;
        if (EstNomTemporaire(it->path().filename().native())) perimes.push_back(it->path());
    }
    for (const auto& p : perimes) std::filesystem::remove(p, ec);
}
