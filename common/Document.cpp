#include "common/Document.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "common/Cp1252.h"

namespace {

// Closes the descriptor when it goes out of scope.
struct Descripteur {
    int fd;
    explicit Descripteur(int f) : fd(f) {}
    ~Descripteur() { if (fd >= 0) ::close(fd); }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
};

bool Decalage(std::size_t k, std::size_t longueur, off_t& decalage) {
    if (k == 0) return false;
    const auto maximum = static_cast<unsigned long long>(std::numeric_limits<off_t>::max());
    if (longueur != 0 && (k - 1) > maximum / longueur) return false;
    decalage = static_cast<off_t>((k - 1) * longueur);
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

bool EcrireEnregistrement(const std::filesystem::path& document, std::size_t k,
                          const std::vector<ChampEnregistrement>& champs) {
    const std::string octets = FormaterEnregistrement(champs);
    off_t decalage = 0;
    if (!Decalage(k, octets.size(), decalage)) return false;
    Descripteur d(::open(document.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    if (d.fd < 0) return false;
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::pwrite(d.fd, octets.data() + ecrits, octets.size() - ecrits,
                                   decalage + static_cast<off_t>(ecrits));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        ecrits += static_cast<std::size_t>(n);
    }
    const int fd = d.fd;
    d.fd = -1;
    return ::close(fd) == 0;
}

bool ViderDocument(const std::filesystem::path& document) {
    const int fd = ::open(document.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    return ::close(fd) == 0;
}

std::string LireEnregistrement(const std::filesystem::path& document, std::size_t k, std::size_t longueur) {
    off_t decalage = 0;
    if (!Decalage(k, longueur, decalage)) return {};
    Descripteur d(::open(document.c_str(), O_RDONLY | O_CLOEXEC));
    if (d.fd < 0) return {};
    std::string octets(longueur, '\0');
    std::size_t lus = 0;
    while (lus < longueur) {
        const ssize_t n = ::pread(d.fd, octets.data() + lus, longueur - lus, decalage + static_cast<off_t>(lus));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lus += static_cast<std::size_t>(n);
    }
    octets.resize(lus);
    return octets;
}
