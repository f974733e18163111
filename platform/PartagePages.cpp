/*
 * Answers requests for the pages of one folder and draws QR codes. RepondrePage first lets
 * RefusDeRequete turn the request down, then has PageDemandee check the path as text, and only
 * then does LirePage touch the folder. A path that is not admitted and a page that cannot be read
 * give the same 404.
 */
#include "platform/PartagePages.h"

#include <fcntl.h>
#include <qrencode.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "common/DossierOuvert.h"
#include "platform/ImageBmp.h"

namespace {

constexpr std::size_t NomMax = 100;
constexpr std::size_t PageMax = 16u << 20;

// Explicit ranges, so the locale plays no part; '/', '%', '?' and accented letters are all
// refused.
bool CaractereAdmis(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// The bytes of a page the program wrote: a plain file of the folder, of one
// name only (a hard link planted there is another file's too), of at most
// PageMax bytes.
std::optional<std::string> LirePage(const DossierOuvert& dossier, const std::string& nom) {
    const int fd = dossier.OuvrirEnLecture(nom, false);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> page;
    struct stat etat {};
    // The checks bear on the open descriptor, not on the name, so the file examined is the one
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_nlink == 1 && etat.st_size >= 0 &&
        static_cast<std::size_t>(etat.st_size) <= PageMax) {
        // One byte more than its size: a page written in place meanwhile is refused, not cut.
        std::string octets(static_cast<std::size_t>(etat.st_size) + 1, '\0');
        std::size_t lu = 0;
        while (lu < octets.size()) {
            const ssize_t n = ::read(fd, octets.data() + lu, octets.size() - lu);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            lu += static_cast<std::size_t>(n);
        }
        // For a file of 10 bytes the buffer holds 11: reading 10 leaves room and the page is kept,
        // reading 11 means it has grown.
        if (lu < octets.size()) {
            octets.resize(lu);
            page = std::move(octets);
        }
    }
    ::close(fd);
    return page;
}

}  // namespace

std::optional<std::string> PageDemandee(std::string_view chemin) {
    if (chemin == "/") return "index.html";
    // The minimum of 2 leaves at least one character in `nom`, which front() needs below.
    if (chemin.size() < 2 || chemin.front() != '/') return std::nullopt;
    const std::string_view nom = chemin.substr(1);
    // "/a.html?x=1" fails here on its ending; "/a/b.html" passes here but fails on its second
    // slash in the loop.
    if (nom.size() > NomMax || nom.front() == '.' || !nom.ends_with(".html")) return std::nullopt;
    for (char c : nom)
        if (!CaractereAdmis(c)) return std::nullopt;
    return std::string(nom);
}

ReponsePage RepondrePage(const std::filesystem::path& dossier, std::string_view methode, std::string_view chemin,
                         std::size_t tailleEntetes, bool avecHote) {
    return RepondrePage(DossierOuvert(dossier), methode, chemin, tailleEntetes, avecHote);
}

std::optional<ReponsePage> RefusDeRequete(std::string_view methode, std::size_t tailleEntetes, bool avecHote) {
    ReponsePage r;
    // The order decides which status a request with several faults gets: 400 before 431 before
    // 405.
    if (!avecHote) {
        r.statut = 400;
        r.corps = "Requête incomprise\n";
        return r;
    }
    if (tailleEntetes > EntetesMax) {
        r.statut = 431;
        r.corps = "En-têtes trop longs\n";
        return r;
    }
    if (methode != "GET" && methode != "HEAD") {
        r.statut = 405;
        r.corps = "Méthode non permise\n";
        return r;
    }
    return std::nullopt;
}

ReponsePage RepondrePage(const DossierOuvert& dossier, std::string_view methode, std::string_view chemin,
                         std::size_t tailleEntetes, bool avecHote) {
    if (std::optional<ReponsePage> refus = RefusDeRequete(methode, tailleEntetes, avecHote)) return std::move(*refus);
    ReponsePage r;
    const std::optional<std::string> nom = PageDemandee(chemin);
    std::optional<std::string> page;
    if (nom) page = LirePage(dossier, *nom);
    if (!page) {
        r.statut = 404;
        r.corps = "Page introuvable\n";
    } else {
        r.statut = 200;
        r.type = "text/html; charset=utf-8";
        r.corps = std::move(*page);
    }
    // Cleared last, so that HEAD gets the same status and type as GET.
    if (methode == "HEAD") r.corps.clear();
    return r;
}

bool VersionServie(std::string_view version) { return version == "HTTP/1.1" || version == "HTTP/1.0"; }

std::optional<std::string> CodeQrBmp(const std::string& texte, int echelle) {
    // A scale of 0 would divide by zero when pixels are turned into modules below.
    if (echelle < 1 || texte.empty()) return std::nullopt;
    // Version 0 lets the library choose the symbol size. The text goes as a C string, so it ends
    // at its first null byte.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(QRcode_encodeString8bit(texte.c_str(), 0, QR_ECLEVEL_M),
                                                       &QRcode_free);
    if (!qr) return std::nullopt;
    // A symbol of 21 modules at scale 4 gives a side of (21 + 8) * 4 = 116 pixels.
    const int w = qr->width, marge = 4, cote = (w + 2 * marge) * echelle;
    const ImageBmp image = FabriquerBmp(cote, cote, [&](int x, int y) -> Couleur {
        // At scale 4, x = 15 gives module -1, still in the margin, and x = 16 gives module 0.
        const int mx = x / echelle - marge, my = y / echelle - marge;
        // Only the lowest bit of a module's byte is its colour; the others describe its role in
        // the symbol.
        const bool noir = mx >= 0 && my >= 0 && mx < w && my < w && (qr->data[my * w + mx] & 1) != 0;
        return noir ? 0x000000 : 0xFFFFFF;
    });
    return *image.octets;
}
