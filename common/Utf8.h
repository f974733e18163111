#pragma once
// Decoding and encoding of single UTF-8 code points, shared by the codec and
// the text helpers.
#include <cstdint>
#include <string>
#include <string_view>

// The code point starting at texte[i] and its length in bytes; -1 with length 1
// for a byte that does not start a well-formed sequence (overlong forms,
// surrogates and values beyond U+10FFFF included).
struct PointCode {
    std::int32_t valeur;
    std::size_t longueur;
};
PointCode LirePointCode(std::string_view texte, std::size_t i);
void AjouterPointCode(std::string& sortie, std::uint32_t point);
