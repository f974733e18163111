#include "common/FichierEntier.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

namespace {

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

// Creates a new hidden file beside `fichier`; the mode lets the umask apply as
// for any file the program creates. -1 when none could be made.
int CreerTemporaire(const std::filesystem::path& fichier, std::filesystem::path& temporaire) {
    static constexpr char kLettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device alea;
    std::uniform_int_distribution<std::size_t> tirage(0, sizeof kLettres - 2);
    for (int essai = 0; essai < 100; ++essai) {
        std::string suffixe(6, 'x');
        for (char& c : suffixe) c = kLettres[tirage(alea)];
        temporaire = fichier.parent_path() / ("." + fichier.filename().string() + ".tmp-" + suffixe);
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool EcrireFichierEntier(const std::filesystem::path& fichier, std::string_view octets) {
    if (fichier.filename().empty()) return false;
    std::filesystem::path temporaire;
    const int fd = CreerTemporaire(fichier, temporaire);
    if (fd < 0) return false;
    const bool ecrit = ToutEcrire(fd, octets);
    const bool ferme = ::close(fd) == 0;
    std::error_code ec;
    if (ecrit && ferme) {
        std::filesystem::rename(temporaire, fichier, ec);
        if (!ec) return true;
    }
    std::filesystem::remove(temporaire, ec);
    return false;
}

std::optional<std::string> LireFichierEntier(const std::filesystem::path& fichier) {
    std::error_code ec;
    if (std::filesystem::is_directory(fichier, ec)) return std::nullopt;
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux) return std::nullopt;
    std::ostringstream contenu;
    contenu << flux.rdbuf();
    if (flux.bad()) return std::nullopt;
    return std::move(contenu).str();
}
