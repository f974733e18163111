/*
 * Writes whole values below 1e15 through a 64-bit integer, where the cast is exact, and others
 * through to_chars. Infinities and NaN give "0", and so does -0.0, through the integer.
 */
#include "platform/NombreOrdinaire.h"

#include <charconv>
#include <cmath>
#include <cstdint>

std::string NombreOrdinaire(double valeur) {
    if (!std::isfinite(valeur)) return "0";
    if (valeur == std::trunc(valeur) && std::fabs(valeur) < 1e15) {
        // Whole: every digit, never an exponent (a licence number stays readable).
        const auto entier = static_cast<std::int64_t>(valeur);
        return std::to_string(entier);
    }
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
    if (erreur != std::errc()) return "0";
    return std::string(tampon, fin);
}
