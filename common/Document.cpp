#include "common/Document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/Cp1252.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"

namespace {

// A document larger than this is none of ours: it is not read back.
constexpr std::size_t kTailleMaximale = std::size_t{64} << 20;

// Closes the descriptor when it goes out of scope.
struct Descripteur {
    int fd;
    explicit Descripteur(int f) : fd(f) {}
    ~Descripteur() { if (fd >= 0) ::close(fd); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
};

bool Decalage(std::size_t k, std::size_t longueur, std::size_t& decalage) {
    if (k == 0) return false;
    if (longueur != 0 && (k - 1) > (kTailleMaximale - longueur) / longueur) return false;
    decalage = (k - 1) * longueur;
    return true;
}

}  // namespace

std::string FormaterEnregistrement(const std::vector<ChampEnregistrement>& champs) {
    std::string enregistrement;
    for (const auto& champ : champs) {
        // One byte per character once in Windows-1252, so the width is in bytes.
        std::string octets = VersCp1252(champ.texte);
        octets.resize(champ.largeur, ' ');
        enregistrement += octets;
    }
    return enregistrement;
}

bool DocumentEnregistrements::Ecrire(std::size_t k, const std::vector<ChampEnregistrement>& champs) {
    const std::string octets = FormaterEnregistrement(champs);
    std::size_t decalage = 0;
    if (!Decalage(k, octets.size(), decalage)) return false;
    if (octets_.size() < decalage + octets.size()) octets_.resize(decalage + octets.size(), '\0');
    octets_.replace(decalage, octets.size(), octets);
    return true;
}

bool DocumentEnregistrements::Enregistrer(const std::filesystem::path& document) const {
    return EcrireFichierEntier(document, octets_);
}

std::optional<DocumentEnregistrements> DocumentEnregistrements::Existant(const std::filesystem::path& document) {
    std::error_code ec;
    if (std::filesystem::symlink_status(document, ec).type() == std::filesystem::file_type::not_found)
        return DocumentEnregistrements();
    // A link is nobody's document.
    auto octets = LireFichierBorne(document, kTailleMaximale);
    if (!octets) return std::nullopt;
    return DocumentEnregistrements(std::move(*octets));
}

bool EcrireEnregistrement(const std::filesystem::path& document, std::size_t k,
                          const std::vector<ChampEnregistrement>& champs) {
    // The earlier records are kept as they are.
    auto doc = DocumentEnregistrements::Existant(document);
    return doc && doc->Ecrire(k, champs) && doc->Enregistrer(document);
}

bool ViderDocument(const std::filesystem::path& document) { return DocumentEnregistrements().Enregistrer(document); }

std::string LireEnregistrement(const std::filesystem::path& document, std::size_t k, std::size_t longueur) {
    std::size_t decalage = 0;
    if (!Decalage(k, longueur, decalage)) return {};
    if (TraverseUnLien(document)) return {};
    Descripteur d(::open(document.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat etat {};
    if (d.fd < 0 || ::fstat(d.fd, &etat) != 0 || !S_ISREG(etat.st_mode)) return {};
    std::string octets(longueur, '\0');
    std::size_t lus = 0;
    while (lus < longueur) {
        const ssize_t n = ::pread(d.fd, octets.data() + lus, longueur - lus, static_cast<off_t>(decalage + lus));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lus += static_cast<std::size_t>(n);
    }
    octets.resize(lus);
    return octets;
}
