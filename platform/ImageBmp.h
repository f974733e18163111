#pragma once
// Bitmaps as the printer paints them: the bytes of a BMP file and its size in
// pixels. A picture is read whole, so a file changed afterwards does not alter
// what was already drawn.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Controles.h"

struct ImageBmp {
    std::shared_ptr<const std::string> octets;  // the whole BMP file
    int largeur = 0, hauteur = 0;               // pixels
    bool Vide() const { return !octets || largeur <= 0 || hauteur <= 0; }
};

// The picture held by these bytes; nullopt when they are not a BMP file.
std::optional<ImageBmp> DecoderBmp(std::string octets);
// The picture of a BMP file; nullopt when it is missing, unreadable or no BMP.
std::optional<ImageBmp> LireImageBmp(const std::filesystem::path& fichier);
// A 24-bit BMP of w x h pixels, pixel (x, y) counted from the top left.
ImageBmp FabriquerBmp(int largeur, int hauteur, const std::function<Couleur(int x, int y)>& pixel);
