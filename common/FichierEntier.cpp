#include "common/FichierEntier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

#include "common/Dossiers.h"

namespace {

constexpr std::string_view kMarque = ".tmp-";
constexpr std::size_t kLongueurSuffixe = 6;
constexpr char kLettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool EstLettreOuChiffre(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool ToutEcrire(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes a file or a folder to the disk.
bool Synchroniser(const std::filesystem::path& chemin, int drapeaux) {
    const int fd = ::open(chemin.c_str(), drapeaux | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    // Some file systems offer no flush of a folder (EINVAL): nothing more can
    // be done there, and the save itself has held.
    const bool synchronise = r == 0 || errno == EINVAL;
    const bool ferme = ::close(fd) == 0;
    return synchronise && ferme;
}

}  // namespace

int CreerFichierTemporaire(const std::filesystem::path& fichier, std::filesystem::path& temporaire) {
    // A link planted in the tournament tree is never written through.
    if (fichier.filename().empty() || TraverseUnLien(fichier)) return -1;
    std::random_device alea;
    std::uniform_int_distribution<std::size_t> tirage(0, sizeof kLettres - 2);
    for (int essai = 0; essai < 100; ++essai) {
        std::string suffixe(kLongueurSuffixe, 'x');
        for (char& c : suffixe) c = kLettres[tirage(alea)];
        std::string nom(1, '.');
        nom += fichier.filename().string();
        nom += kMarque;
        nom += suffixe;
        temporaire = fichier.parent_path() / nom;
        // The mode lets the umask apply as for any file the program creates.
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool RemplacerParTemporaire(const std::filesystem::path& temporaire, const std::filesystem::path& fichier) {
    std::error_code ec;
    // Without the flush, a power cut after the rename can leave the new name
    // on an empty file (FAT, exFAT, XFS).
    if (Synchroniser(temporaire, O_RDONLY)) {
        std::filesystem::rename(temporaire, fichier, ec);
        if (!ec) {
            // The rename itself lives in the folder.
            const std::filesystem::path dossier = fichier.has_parent_path() ? fichier.parent_path() : ".";
            return Synchroniser(dossier, O_RDONLY | O_DIRECTORY);
        }
    }
    std::filesystem::remove(temporaire, ec);
    return false;
}

bool EcrireFichierEntier(const std::filesystem::path& fichier, std::string_view octets) {
    std::filesystem::path temporaire;
    const int fd = CreerFichierTemporaire(fichier, temporaire);
    if (fd < 0) return false;
    const bool ecrit = ToutEcrire(fd, octets);
    const bool ferme = ::close(fd) == 0;
    if (ecrit && ferme) return RemplacerParTemporaire(temporaire, fichier);
    std::error_code ec;
    std::filesystem::remove(temporaire, ec);
    return false;
}

namespace {

std::optional<std::string> Lire(const std::filesystem::path& fichier, int drapeaux, std::size_t limite) {
    if (TraverseUnLien(fichier)) return std::nullopt;
    // Non-blocking, so that a named pipe planted in a folder cannot hang the program.
    const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | drapeaux);
    if (fd < 0) return std::nullopt;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string contenu;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        contenu.append(tampon, static_cast<std::size_t>(n));
        if (contenu.size() > limite) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return contenu;
}

}  // namespace

std::optional<std::string> LireFichierEntier(const std::filesystem::path& fichier) {
    return Lire(fichier, 0, std::string::npos);
}

std::optional<std::string> LireFichierBorne(const std::filesystem::path& fichier, std::size_t limite) {
    return Lire(fichier, O_NOFOLLOW, limite);
}

bool EstNomTemporaire(std::string_view nom) {
    if (nom.size() < 1 + 1 + kMarque.size() + kLongueurSuffixe || nom.front() != '.') return false;
    const std::string_view suffixe = nom.substr(nom.size() - kLongueurSuffixe);
    for (char c : suffixe)
        if (!EstLettreOuChiffre(c)) return false;
    return nom.substr(nom.size() - kLongueurSuffixe - kMarque.size(), kMarque.size()) == kMarque;
}

void SupprimerTemporairesPerimes(const std::filesystem::path& dossier) {
    std::error_code ec;
    std::vector<std::filesystem::path> perimes;
    std::filesystem::directory_iterator it(dossier, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        std::error_code ecGenre;
        if (it->symlink_status(ecGenre).type() != std::filesystem::file_type::regular) continue;
        if (EstNomTemporaire(it->path().filename().native())) perimes.push_back(it->path());
    }
    for (const auto& p : perimes) std::filesystem::remove(p, ec);
}
