#pragma once
// The rules of the read-only sharing of a folder of pages: which request names
// which file (never anything outside the folder), and what the answer is.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DossierOuvert;

// The file name a request path asks for: "/" is "index.html"; otherwise one
// path segment of letters, digits, '-', '_' and '.' that ends in ".html" and
// does not start with a dot. nullopt for anything else (escapes, "..",
// several segments, a query's worth of characters).
std::optional<std::string> PageDemandee(std::string_view chemin);

struct ReponsePage {
    int statut = 404;
    std::string type = "text/plain; charset=utf-8";
    std::string corps;
};
// Headers beyond this many bytes in all are refused (431): no page needs them.
constexpr std::size_t EntetesMax = 16 * 1024;

// The answer to a request: a Host header (400 without, as HTTP/1.1 asks; a
// server that drops headers too long for it leaves none), headers of at most
// EntetesMax bytes (431 otherwise), GET and HEAD only (405 otherwise), the page read as a plain
// file of the folder never through a link, symbolic or hard (404 otherwise);
// the body is left empty for HEAD.
ReponsePage RepondrePage(const std::filesystem::path& dossier, std::string_view methode, std::string_view chemin,
                         std::size_t tailleEntetes, bool avecHote);
// The first half of that answer: the refusal of a request whatever page it
// asks for (400, 431, 405); nullopt when its page may be looked for.
std::optional<ReponsePage> RefusDeRequete(std::string_view methode, std::size_t tailleEntetes, bool avecHote);
// The same in a folder already open, as a server holds it.
ReponsePage RepondrePage(const DossierOuvert& dossier, std::string_view methode, std::string_view chemin,
                         std::size_t tailleEntetes, bool avecHote);

// Whether the request line's version is one served (HTTP/1.0 and HTTP/1.1;
// 505 otherwise).
bool VersionServie(std::string_view version);

// The QR code of a text as a black-on-white 24-bit BMP, each module `echelle`
// pixels with a quiet zone of 4 modules; nullopt when it cannot be encoded.
std::optional<std::string> CodeQrBmp(const std::string& texte, int echelle);
