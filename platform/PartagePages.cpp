#include "platform/PartagePages.h"

#include <qrencode.h>

#include <memory>

#include "common/FichierEntier.h"
#include "platform/ImageBmp.h"

namespace {

constexpr std::size_t NomMax = 100;
constexpr std::size_t PageMax = 16u << 20;

bool CaractereAdmis(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

}  // namespace

std::optional<std::string> PageDemandee(std::string_view chemin) {
    if (chemin == "/") return "index.html";
    if (chemin.size() < 2 || chemin.front() != '/') return std::nullopt;
    const std::string_view nom = chemin.substr(1);
    if (nom.size() > NomMax || nom.front() == '.' || !nom.ends_with(".html")) return std::nullopt;
    for (char c : nom)
        if (!CaractereAdmis(c)) return std::nullopt;
    return std::string(nom);
}

ReponsePage RepondrePage(const std::filesystem::path& dossier, std::string_view methode, std::string_view chemin,
                         std::size_t tailleEntetes, bool avecHote) {
    ReponsePage r;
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
    const std::optional<std::string> nom = PageDemandee(chemin);
    std::optional<std::string> page;
    if (nom) page = LireFichierBorne(dossier / *nom, PageMax);
    if (!page) {
        r.statut = 404;
        r.corps = "Page introuvable\n";
    } else {
        r.statut = 200;
        r.type = "text/html; charset=utf-8";
        r.corps = std::move(*page);
    }
    if (methode == "HEAD") r.corps.clear();
    return r;
}

std::optional<std::string> CodeQrBmp(const std::string& texte, int echelle) {
    if (echelle < 1 || texte.empty()) return std::nullopt;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(QRcode_encodeString8bit(texte.c_str(), 0, QR_ECLEVEL_M),
                                                       &QRcode_free);
    if (!qr) return std::nullopt;
    const int w = qr->width, marge = 4, cote = (w + 2 * marge) * echelle;
    const ImageBmp image = FabriquerBmp(cote, cote, [&](int x, int y) -> Couleur {
        const int mx = x / echelle - marge, my = y / echelle - marge;
        const bool noir = mx >= 0 && my >= 0 && mx < w && my < w && (qr->data[my * w + mx] & 1) != 0;
        return noir ? 0x000000 : 0xFFFFFF;
    });
    return *image.octets;
}
