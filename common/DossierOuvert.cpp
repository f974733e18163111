#include "common/DossierOuvert.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstdint>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDossier = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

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

// Some file systems offer no flush of a folder (EINVAL): nothing more can be
// done there, and the save itself has held.
[[nodiscard]] bool Vider(int fd) {
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r == 0 || errno == EINVAL;
}

// The levels of `chemin` below the tournament tree's root, when it lies in
// the tree (nullopt outside it).
std::optional<std::vector<fs::path>> NiveauxDansLArbre(const fs::path& chemin) {
    const fs::path racine = DossierTournois();
    auto r = racine.begin();
    auto c = chemin.begin();
    for (; r != racine.end(); ++r, ++c)
        if (c == chemin.end() || *r != *c) return std::nullopt;
    std::vector<fs::path> niveaux;
    for (; c != chemin.end(); ++c)
        if (!c->empty()) niveaux.push_back(*c);
    return niveaux;
}

// A name of an entry of the folder itself: not a path, nor the folder or its parent.
bool NomSimple(const std::string& nom) {
    return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos;
}

// Six letters or digits that differ from one temporary to the next; the
// exclusive creation makes the name safe, so no entropy source is opened.
std::string Suffixe(int essai) {
    static constexpr char kLettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                      (static_cast<std::uint64_t>(::getpid()) << 40) ^ static_cast<std::uint64_t>(essai) * 0x9E3779B97F4A7C15ull;
    // splitmix64: neighbouring instants give unrelated names.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    std::string s(6, 'x');
    for (char& c : s) {
        c = kLettres[x % (sizeof kLettres - 1)];
        x /= sizeof kLettres - 1;
    }
    return s;
}

}  // namespace

DossierOuvert::DossierOuvert(const fs::path& dossier) : chemin_(dossier) {
    const auto niveaux = NiveauxDansLArbre(dossier);
    if (!niveaux) {
        fd_ = ::open(dossier.c_str(), kDossier);
        return;
    }
    dansArbre_ = true;
    int fd = ::open(DossierTournois().c_str(), kDossier);
    for (const fs::path& niveau : *niveaux) {
        if (fd < 0) break;
        int suivant = niveau == ".." ? -1 : ::openat(fd, niveau.c_str(), kDossier | O_NOFOLLOW);
        ::close(fd);
        fd = suivant;
    }
    fd_ = fd;
}

DossierOuvert DossierOuvert::RacineDesTournois() {
    fs::path racine = DossierTournois();
    const int fd = ::open(racine.c_str(), kDossier);
    return DossierOuvert(fd, true, std::move(racine));
}

DossierOuvert::~DossierOuvert() {
    if (fd_ >= 0) ::close(fd_);
}

DossierOuvert::DossierOuvert(DossierOuvert&& autre) noexcept
    : fd_(autre.fd_), dansArbre_(autre.dansArbre_), chemin_(std::move(autre.chemin_)), noms_(std::move(autre.noms_)) {
    autre.fd_ = -1;
}

DossierOuvert DossierOuvert::SousDossier(const std::string& nom, bool creer) const {
    if (fd_ < 0 || !NomSimple(nom)) return DossierOuvert(-1, dansArbre_, chemin_ / nom);
    const int drapeaux = kDossier | (dansArbre_ ? O_NOFOLLOW : 0);
    int fd = ::openat(fd_, nom.c_str(), drapeaux);
    if (fd < 0 && errno == ENOENT && creer && (::mkdirat(fd_, nom.c_str(), 0777) == 0 || errno == EEXIST))
        fd = ::openat(fd_, nom.c_str(), drapeaux);
    return DossierOuvert(fd, dansArbre_, chemin_ / nom);
}

bool DossierOuvert::Absent(const std::string& nom) const {
    struct stat etat {};
    return fd_ >= 0 && !nom.empty() && ::fstatat(fd_, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0 &&
           (errno == ENOENT || errno == ENOTDIR);
}

int DossierOuvert::OuvrirEnLecture(const std::string& nom, bool suivreLien) const {
    if (fd_ < 0 || !NomSimple(nom)) {
        errno = EINVAL;
        return -1;
    }
    return ::openat(fd_, nom.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (suivreLien && !dansArbre_ ? 0 : O_NOFOLLOW));
}

std::optional<std::string> DossierOuvert::Lire(const std::string& nom, std::size_t limite, bool suivreLien) const {
    if (fd_ < 0 || !NomSimple(nom)) return std::nullopt;
    // Non-blocking, so that a named pipe planted in a folder cannot hang the program.
    const int drapeaux = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (suivreLien && !dansArbre_ ? 0 : O_NOFOLLOW);
    const int fd = ::openat(fd_, nom.c_str(), drapeaux);
    if (fd < 0) return std::nullopt;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string contenu;
    // The size known beforehand: one read for the whole file, into the string
    // itself. Asked for one byte more, a plain file that gives fewer is read
    // to its end; one that grew meanwhile goes on below.
    if (etat.st_size >= 0 && static_cast<std::size_t>(etat.st_size) < limite && etat.st_size < (1 << 24)) {
        const auto voulu = static_cast<std::size_t>(etat.st_size) + 1;
        contenu.resize(voulu);
        ssize_t n;
        do n = ::read(fd, contenu.data(), voulu);
        while (n < 0 && errno == EINTR);
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        contenu.resize(static_cast<std::size_t>(n));
        if (static_cast<std::size_t>(n) < voulu) {
            ::close(fd);
            return contenu;
        }
    }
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

std::optional<std::string> DossierOuvert::LireFichierListe(const std::string& nom, std::size_t limite) const {
    constexpr std::size_t kLectureUnique = 64 * 1024;
    if (limite > kLectureUnique) return Lire(nom, limite);
    if (fd_ < 0 || !NomSimple(nom)) return std::nullopt;
    const int fd = ::openat(fd_, nom.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    // One byte more than allowed: a plain file that gives fewer is read whole.
    char tampon[kLectureUnique + 1];
    ssize_t n;
    do n = ::read(fd, tampon, limite + 1);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n < 0 || static_cast<std::size_t>(n) > limite) return std::nullopt;
    return std::string(tampon, static_cast<std::size_t>(n));
}

int DossierOuvert::CreerTemporaire(const std::string& nom, std::string& temporaire) const {
    if (fd_ < 0 || !NomSimple(nom)) return -1;
    // A link planted in the tournament tree is never written through.
    if (dansArbre_) {
        struct stat etat {};
        if (::fstatat(fd_, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(etat.st_mode)) return -1;
    }
    for (int essai = 0; essai < 100; ++essai) {
        temporaire = "." + nom + ".tmp-" + Suffixe(essai);
        // The mode lets the umask apply as for any file the program creates.
        const int fd = ::openat(fd_, temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool DossierOuvert::Remplacer(const std::string& temporaire, const std::string& nom) const {
    const int fd = ::openat(fd_, temporaire.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Without the flush, a power cut after the rename can leave the new name
    // on an empty file (FAT, exFAT, XFS).
    bool ok = fd >= 0 && Vider(fd);
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    // The rename itself lives in the folder.
    if (ok && ::renameat(fd_, temporaire.c_str(), fd_, nom.c_str()) == 0) return Vider(fd_);
    ::unlinkat(fd_, temporaire.c_str(), 0);
    return false;
}

bool DossierOuvert::RenommerSansRemplacer(const std::string& ancien, const std::string& nouveau) const {
    if (fd_ < 0 || !NomSimple(ancien) || !NomSimple(nouveau)) return false;
    if (::renameat2(fd_, ancien.c_str(), fd_, nouveau.c_str(), RENAME_NOREPLACE) != 0) return false;
    noms_.reset();
    return Vider(fd_);
}

bool DossierOuvert::Ecrire(const std::string& nom, std::string_view octets) const {
    std::string temporaire;
    const int fd = CreerTemporaire(nom, temporaire);
    if (fd < 0) return false;
    bool ok = ToutEcrire(fd, octets) && Vider(fd);
    if (::close(fd) != 0) ok = false;
    if (ok && ::renameat(fd_, temporaire.c_str(), fd_, nom.c_str()) == 0) return Vider(fd_);
    ::unlinkat(fd_, temporaire.c_str(), 0);
    return false;
}

std::string DossierOuvert::TrouverSansCasse(const std::string& nom) const {
    if (fd_ < 0 || nom.empty()) return nom;
    return EntreeSansCasse(nom).value_or(nom);
}

std::optional<std::string> DossierOuvert::EntreeSansCasse(const std::string& nom) const {
    if (fd_ < 0 || nom.empty()) return std::nullopt;
    struct stat etat {};
    if (::fstatat(fd_, nom.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return nom;
    if (!noms_) {
        noms_.emplace();
        const int fd = ::openat(fd_, ".", kDossier);
        DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!d && fd >= 0) ::close(fd);
        while (d) {
            const dirent* e = ::readdir(d);
            if (!e) break;
            const std::string n = e->d_name;
            if (n == "." || n == "..") continue;
            // The smallest matching name in byte order, so the choice does not
            // depend on the order the folder gives its entries in.
            auto [it, nouveau] = noms_->emplace(Minuscules(n), n);
            if (!nouveau && n < it->second) it->second = n;
        }
        if (d) ::closedir(d);
    }
    const auto it = noms_->find(Minuscules(nom));
    if (it == noms_->end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> DossierOuvert::FichiersSimples() const {
    std::vector<std::string> noms;
    if (fd_ < 0) return noms;
    const int fd = ::openat(fd_, ".", kDossier);
    DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!d) {
        if (fd >= 0) ::close(fd);
        return noms;
    }
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        // Hidden: our own temporaries of a rewrite in progress among them.
        if (e->d_name[0] == '.') continue;
        bool simple = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN) {
            struct stat etat {};
            simple = ::fstatat(fd_, e->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(etat.st_mode);
        }
        if (simple) noms.emplace_back(e->d_name);
    }
    const bool lu = errno == 0;
    ::closedir(d);
    if (!lu) noms.clear();
    return noms;
}
