#include "sheets/RessourcesParDefaut.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"

namespace {

constexpr Couleur Blanc = 0xFFFFFF, Creme = 0xF2E3C6, Brun = 0x5A2D0C, BoisClair = 0xE8C99B, BoisFonce = 0x8B5A2B,
                  Noir = 0x1A1A1A, RougeSombre = 0x8B0000, Vert = 0x006400;

// A draughts piece of radius r centred on (cx, cy): its colour with a dark rim.
bool DansPion(int x, int y, double cx, double cy, double r, Couleur couleur, Couleur& pixel) {
    const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d2 = dx * dx + dy * dy;
    if (d2 > r * r) return false;
    pixel = d2 > (r - 1.5) * (r - 1.5) ? Noir : couleur;
    return true;
}

// Writes the bytes under that name unless a file of the name appears first:
// the link fails rather than replace it.
void EcrireSiAbsent(const fs::path& dossier, const std::string& nom, const std::string& octets) {
    if (fs::exists(TrouverSansCasse(dossier, nom))) return;
    // The program's own temporary pattern: one that a kill leaves behind is
    // cleared like any other.
    fs::path temporaire;
    const int fd = CreerFichierTemporaire(dossier / nom, temporaire);
    if (fd < 0) return;
    std::size_t ecrits = 0;
    bool ok = true;
    while (ok && ecrits < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n > 0) ecrits += static_cast<std::size_t>(n);
        else ok = false;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // A file of that name that came meanwhile makes the link fail, and is kept.
    if (ok) ok = ::link(temporaire.c_str(), (dossier / nom).c_str()) == 0;
    ::unlink(temporaire.c_str());
}

}  // namespace

ImageBmp LogoParDefaut() {
    // Four pieces stacked, dark and light in turn, in a thin dark red frame.
    return FabriquerBmp(38, 197, [](int x, int y) {
        if (x == 0 || y == 0 || x == 37 || y == 196) return RougeSombre;
        Couleur pixel = Blanc;
        for (int i = 0; i < 4; ++i)
            if (DansPion(x, y, 19, 25 + 49.0 * i, 15, i % 2 == 0 ? Brun : Creme, pixel)) break;
        return pixel;
    });
}

ImageBmp LogoKWParDefaut() {
    // A 10 x 10 draughtboard in its opening position, small enough to stand
    // left of the title that the round sheets print at their fifth column.
    constexpr int Case = 5, Cases = 10;
    return FabriquerBmp(Case * Cases, Case * Cases, [](int x, int y) {
        const int colonne = x / Case, ligne = y / Case;
        const bool foncee = (colonne + ligne) % 2 == 1;
        if (!foncee) return BoisClair;
        Couleur pixel = BoisFonce;
        const double cx = colonne * Case + Case / 2.0, cy = ligne * Case + Case / 2.0;
        if (ligne < 4) DansPion(x, y, cx, cy, Case / 2.0 - 1, Brun, pixel);
        else if (ligne > 5) DansPion(x, y, cx, cy, Case / 2.0 - 1, Creme, pixel);
        return pixel;
    });
}

ImageBmp BandeBordure() {
    // Two columns of squares narrow enough that the strip painted at the right
    // edge still shows both within the printable width.
    constexpr int Case = 12;
    return FabriquerBmp(57, 1134, [](int x, int y) {
        if (x >= 2 * Case) return Blanc;
        return (x / Case + y / Case) % 2 == 0 ? RougeSombre : Vert;
    });
}

void InstallerRessourcesParDefaut() {
    const fs::path dossier = DossierProgramme();
    if (!CreerDossier(dossier)) return;
    EcrireSiAbsent(dossier, "logo.Bmp", *LogoParDefaut().octets);
    EcrireSiAbsent(dossier, "logoKW.Bmp", *LogoKWParDefaut().octets);
}
