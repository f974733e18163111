/*
 * Converts between UTF-8 bytes and code points, one at a time. The reader checks sequences
 * strictly and answers -1 with length 1 on failure, so a caller adding the length steps past one
 * bad byte and resumes. The writer checks nothing: its caller passes a valid code point.
 */
#include "common/Utf8.h"

// The caller keeps i below texte.size(), since the first byte is read unchecked. For C3 A9, n is
// 2, point starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
PointCode LirePointCode(std::string_view texte, std::size_t i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char b0 = octet(i);
    if (b0 < 0x80) return {b0, 1};
    std::size_t n;
    std::uint32_t point, minimum;
    if (b0 >= 0xC2 && b0 <= 0xDF) { n = 2; point = b0 & 0x1F; minimum = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { n = 3; point = b0 & 0x0F; minimum = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { n = 4; point = b0 & 0x07; minimum = 0x10000; }
    else return {-1, 1};
    if (i + n > texte.size()) return {-1, 1};
    for (std::size_t k = 1; k < n; ++k) {
        const unsigned char b = octet(i + k);
        if ((b & 0xC0) != 0x80) return {-1, 1};
        point = (point << 6) | (b & 0x3F);
    }
    // E0 80 80 has the right shape but gives 0, below the 0x800 minimum of three bytes.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {-1, 1};
    return {static_cast<std::int32_t>(point), n};
}

void AjouterPointCode(std::string& sortie, std::uint32_t point) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (point >> 18));
        sortie += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}
