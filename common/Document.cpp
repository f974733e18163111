/*
 * Lays texts out as fixed-width records and keeps them at computed offsets in one byte string,
 * which stands for the whole file. Changing a file on disk takes three steps: load it through
 * Existant, overwrite records in memory with Ecrire, then put the result back with Enregistrer.
 * Loading tells a missing document, which starts empty, from an unreadable one, which gives
 * nullopt, so that old records are not replaced by blanks after a failed read. LireEnregistrement
 * skips all this and reads just one record's bytes from disk.
 */
#include "common/Document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/Cp1252.h"
#include "common/DossierOuvert.h"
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
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
};

// Turns a record number counted from 1 into a byte offset: k = 3 with length 100 gives 200. The
// bound is tested by division, before the multiplication, so that a huge k cannot wrap round to a
// small offset.
bool Decalage(std::size_t k, std::size_t longueur, std::size_t& decalage) {
    if (k == 0) return false;
    if (longueur != 0 && (k - 1) > (kTailleMaximale - longueur) / longueur) return false;
    decalage = (k - 1) * longueur;
    return true;
}

}  // namespace

void AjouterChamp(std::string& enregistrement, std::string_view texte, std::size_t largeur, std::size_t caracteres) {
    // One byte per character once in Windows-1252, so the width is in bytes:
    // the characters that fit converted in one pass, then the blanks.
    const std::size_t n = AjouterEnCp1252(enregistrement, texte, std::min(largeur, caracteres));
    // The count converted never exceeds the width, so the subtraction cannot wrap. "abc" in a
    // width of 5 gets two blanks.
    enregistrement.append(largeur - n, ' ');
}

std::string FormaterEnregistrement(const std::vector<ChampEnregistrement>& champs) {
    std::string enregistrement;
    for (const auto& champ : champs) AjouterChamp(enregistrement, champ.texte, champ.largeur);
    return enregistrement;
}

bool DocumentEnregistrements::Ecrire(std::size_t k, const std::vector<ChampEnregistrement>& champs) {
    return Ecrire(k, FormaterEnregistrement(champs));
}

// The offset comes from this record's own size, so every record of a document must have the same
// length; a shorter one would land inside its neighbours.
bool DocumentEnregistrements::Ecrire(std::size_t k, std::string_view enregistrement) {
    std::size_t decalage = 0;
    if (!Decalage(k, enregistrement.size(), decalage)) return false;
    // Growing comes first because replace throws when its position lies past the end. Record 3 of
    // 10 bytes in an empty document makes it 30 bytes, the first 20 zero.
    if (octets_.size() < decalage + enregistrement.size()) octets_.resize(decalage + enregistrement.size(), '\0');
    octets_.replace(decalage, enregistrement.size(), enregistrement);
    return true;
}

bool DocumentEnregistrements::Enregistrer(const std::filesystem::path& document) const {
    return EcrireFichierEntier(document, octets_);
}

bool DocumentEnregistrements::Enregistrer(const DossierOuvert& dossier, const std::string& nom) const {
    return dossier.Ecrire(nom, octets_);
}

std::optional<DocumentEnregistrements> DocumentEnregistrements::Existant(const DossierOuvert& dossier,
                                                                         const std::string& nom) {
    if (!dossier.Valide()) return Existant(dossier.Chemin() / nom);
    // Asked before reading, since Lire gives nullopt for a missing file as for any other failure.
    if (dossier.Absent(nom)) return DocumentEnregistrements();
    // A link is nobody's document.
    auto octets = dossier.Lire(nom, kTailleMaximale);
    if (!octets) return std::nullopt;
    return DocumentEnregistrements(std::move(*octets));
}

std::optional<DocumentEnregistrements> DocumentEnregistrements::Existant(const DossierOuvert& dossier,
                                                                         const std::string& nom, std::size_t recouverts) {
    if (!dossier.Valide()) return Existant(dossier.Chemin() / nom);
    // Never through a link, nor blocking on a pipe planted there.
    Descripteur d(dossier.OuvrirEnLecture(nom));
    if (d.fd < 0) {
        if (errno == ENOENT) return DocumentEnregistrements();
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstat(d.fd, &etat) != 0 || !S_ISREG(etat.st_mode) || static_cast<std::size_t>(etat.st_size) > kTailleMaximale)
        return std::nullopt;
    const auto taille = static_cast<std::size_t>(etat.st_size);
    // Nothing lies beyond the part the caller rewrites, so there is nothing to keep.
    if (taille <= recouverts) return DocumentEnregistrements();
    std::string octets(taille, '\0');
    // Reading starts at the same position in the file and in the string, so the kept bytes hold
    // their offsets: with 300 bytes and 200 covered, only 200 to 299 are read.
    std::size_t lus = recouverts;
    while (lus < taille) {
        const ssize_t n = ::pread(d.fd, octets.data() + lus, taille - lus, static_cast<off_t>(lus));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        lus += static_cast<std::size_t>(n);
    }
    // If the file shrank after its size was taken, the unread tail is dropped rather than kept as
    // zeros.
    octets.resize(lus);
    return DocumentEnregistrements(std::move(octets));
}

std::optional<DocumentEnregistrements> DocumentEnregistrements::Existant(const std::filesystem::path& document) {
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link does not pass for a missing
    // document.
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
    // Each step runs only if the one before succeeded, so a failed load or a refused k leaves the
    // disk untouched.
    return doc && doc->Ecrire(k, champs) && doc->Enregistrer(document);
}

bool ViderDocument(const std::filesystem::path& document) { return DocumentEnregistrements().Enregistrer(document); }

std::string LireEnregistrement(const std::filesystem::path& document, std::size_t k, std::size_t longueur) {
    std::size_t decalage = 0;
    if (!Decalage(k, longueur, decalage)) return {};
    if (TraverseUnLien(document)) return {};
    // O_NONBLOCK keeps the open from waiting for a writer on a pipe, which the file type test then
    // turns away.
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
    // A record cut by the end of the file comes back short: with 250 bytes and length 100, record
    // 3 gives 50 bytes and record 4 none. Callers must check the size before slicing fields.
    octets.resize(lus);
    return octets;
}
