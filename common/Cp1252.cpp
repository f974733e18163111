#include "common/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/Utf8.h"

namespace {

// Bytes 0x80 to 0x9F; the five unassigned ones stand for the C1 control of the
// same value so that every byte survives a round trip.
constexpr std::array<std::uint16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::uint32_t PointDeOctet(unsigned char b) {
    return (b >= 0x80 && b <= 0x9F) ? kHaut[b - 0x80] : b;
}

int OctetDePoint(std::int32_t point) {
    if (point < 0) return -1;
    if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return point;
    for (std::size_t i = 0; i < kHaut.size(); ++i)
        if (kHaut[i] == point) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

std::string VersCp1252(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    AjouterEnCp1252(sortie, utf8);
    return sortie;
}

void AjouterEnCp1252(std::string& sortie, std::string_view utf8) {
    AjouterEnCp1252(sortie, utf8, std::string_view::npos);
}

std::size_t AjouterEnCp1252(std::string& sortie, std::string_view utf8, std::size_t caracteres) {
    std::size_t n = 0, i = 0;
    while (i < utf8.size() && n < caracteres) {
        // Runs of ASCII, nearly all of every file, go over as they are.
        std::size_t j = i;
        const std::size_t fin = i + std::min(utf8.size() - i, caracteres - n);
        while (j < fin && static_cast<unsigned char>(utf8[j]) < 0x80) ++j;
        sortie.append(utf8.data() + i, j - i);
        n += j - i;
        i = j;
        if (i == utf8.size() || n == caracteres) break;
        const PointCode p = LirePointCode(utf8, i);
        const int b = OctetDePoint(p.valeur);
        sortie += b < 0 ? '?' : static_cast<char>(b);
        ++n;
        i += p.longueur;
    }
    return n;
}

std::string DepuisCp1252(std::string_view octets) {
    std::string sortie;
    sortie.reserve(octets.size() + octets.size() / 4);
    // Runs of ASCII are the same bytes in both: copied whole.
    for (std::size_t i = 0; i < octets.size();) {
        std::size_t j = i;
        while (j < octets.size() && static_cast<unsigned char>(octets[j]) < 0x80) ++j;
        sortie.append(octets, i, j - i);
        if (j < octets.size()) AjouterPointCode(sortie, PointDeOctet(static_cast<unsigned char>(octets[j++])));
        i = j;
    }
    return sortie;
}
