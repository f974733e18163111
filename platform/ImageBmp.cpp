/*
 * Reads the size of a BMP from its header and builds 24-bit BMPs in memory. Files and built
 * pictures both end in DecoderBmp, so each ImageBmp made here has passed the same checks. The
 * little-endian helpers do no bounds checks and rely on the length tests made before them.
 */
#include "platform/ImageBmp.h"

#include <cstdint>
#include <cstdlib>

#include "common/FichierEntier.h"

namespace {

std::uint32_t Lire32(const std::string& o, std::size_t i) {
    // Each byte goes through unsigned char first; where char is signed, 0xFF would otherwise
    // spread ones over the higher bytes.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(o[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(o[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(o[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(o[i + 3])) << 24;
}

std::uint16_t Lire16(const std::string& o, std::size_t i) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(o[i]) | static_cast<unsigned char>(o[i + 1]) << 8);
}

void Ecrire32(std::string& o, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) o += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void Ecrire16(std::string& o, std::uint16_t v) {
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>(v >> 8);
}

// Far beyond any logo; keeps a corrupt header from claiming a huge picture.
constexpr long PlusGrandCote = 20000;

}  // namespace

std::optional<ImageBmp> DecoderBmp(std::string octets) {
    // 26 bytes are the 14 of the file header and the 12 of the shortest picture header, which
    // covers the reads for that form.
    if (octets.size() < 26 || octets[0] != 'B' || octets[1] != 'M') return std::nullopt;
    const std::uint32_t entete = Lire32(octets, 14);
    long largeur = 0, hauteur = 0;
    // The picture header begins with its own size: the 12-byte form holds unsigned 16-bit sides,
    // the longer ones signed 32-bit sides.
    if (entete == 12) {
        largeur = Lire16(octets, 18);
        hauteur = Lire16(octets, 20);
    } else if (entete >= 40 && octets.size() >= 14 + static_cast<std::size_t>(40)) {
        largeur = static_cast<std::int32_t>(Lire32(octets, 18));
        // A negative height is a picture stored top row first.
        hauteur = std::labs(static_cast<long>(static_cast<std::int32_t>(Lire32(octets, 22))));
    } else {
        return std::nullopt;
    }
    // A negative width is refused, whereas a negative height has already lost its sign.
    if (largeur <= 0 || hauteur <= 0 || largeur > PlusGrandCote || hauteur > PlusGrandCote) return std::nullopt;
    ImageBmp image;
    image.largeur = static_cast<int>(largeur);
    image.hauteur = static_cast<int>(hauteur);
    // Moved only once the header has been read; copies of the picture then share these constant
    // bytes.
    image.octets = std::make_shared<const std::string>(std::move(octets));
    return image;
}

std::optional<ImageBmp> LireImageBmp(const std::filesystem::path& fichier) {
    auto octets = LireFichierEntier(fichier);
    if (!octets) return std::nullopt;
    return DecoderBmp(std::move(*octets));
}

ImageBmp FabriquerBmp(int largeur, int hauteur, const std::function<Couleur(int x, int y)>& pixel) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const std::uint32_t ligne = (static_cast<std::uint32_t>(largeur) * 3 + 3) / 4 * 4;
    const std::uint32_t donnees = ligne * static_cast<std::uint32_t>(hauteur);
    std::string o;
    o.reserve(54 + donnees);
    o += "BM";
    Ecrire32(o, 54 + donnees);
    Ecrire32(o, 0);
    // The pixels start right after the two headers, 14 + 40 bytes.
    Ecrire32(o, 54);
    Ecrire32(o, 40);
    Ecrire32(o, static_cast<std::uint32_t>(largeur));
    Ecrire32(o, static_cast<std::uint32_t>(hauteur));
    Ecrire16(o, 1);
    Ecrire16(o, 24);
    Ecrire32(o, 0);
    Ecrire32(o, donnees);
    Ecrire32(o, 3780);  // 96 dots per inch
    Ecrire32(o, 3780);
    Ecrire32(o, 0);
    Ecrire32(o, 0);
    // Bottom row first, blue green red.
    for (int y = hauteur - 1; y >= 0; --y) {
        std::uint32_t n = 0;
        for (int x = 0; x < largeur; ++x, n += 3) {
            const Couleur c = pixel(x, y);
            // The lowest byte of a Couleur is its blue: 0xFF0000 is written 00 00 FF, which is
            // red.
            o += static_cast<char>(c & 0xFF);
            o += static_cast<char>((c >> 8) & 0xFF);
            o += static_cast<char>((c >> 16) & 0xFF);
        }
        for (; n < ligne; ++n) o += '\0';
    }
    // The result comes back through DecoderBmp, so both sides must be within what it accepts, 1 to
    // 20000.
    return *DecoderBmp(std::move(o));
}
