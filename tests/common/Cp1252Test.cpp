#include <gtest/gtest.h>

#include "common/Cp1252.h"

namespace {

TEST(Cp1252, TousLesOctetsFontLAllerRetour) {
    std::string octets;
    for (int b = 0; b < 256; ++b) octets += static_cast<char>(b);
    const std::string utf8 = DepuisCp1252(octets);
    EXPECT_EQ(VersCp1252(utf8), octets);
}

TEST(Cp1252, TableDeLaPlageHaute) {
    EXPECT_EQ(DepuisCp1252("\x80"), "€");
    EXPECT_EQ(DepuisCp1252("\x8C\x9C\x8A\x9A\x8E\x9E\x9F"), "ŒœŠšŽžŸ");
    EXPECT_EQ(DepuisCp1252("\x92\x85\x96\x97"), "’…–—");
    EXPECT_EQ(DepuisCp1252("\x81"), "\xC2\x81");
    EXPECT_EQ(DepuisCp1252("\x9D"), "\xC2\x9D");
    EXPECT_EQ(DepuisCp1252("\xE9\xE8\xE7\xA0"), "éèç\u00A0");
}

TEST(Cp1252, MotsAccentues) {
    EXPECT_EQ(VersCp1252("Mémoires"), "M\xE9moires");
    EXPECT_EQ(VersCp1252("Données"), "Donn\xE9" "es");
    EXPECT_EQ(VersCp1252("Joueur isolé "), "Joueur isol\xE9 ");
    EXPECT_EQ(VersCp1252("cœur 10 €"), "c\x9C" "ur 10 \x80");
    EXPECT_EQ(DepuisCp1252("Donn\xE9" "es"), "Données");
}

TEST(Cp1252, CaracteresHorsDuCodeEtUtf8Invalide) {
    // Not in the code page: one '?' per character.
    EXPECT_EQ(VersCp1252("a😀b日"), "a?b?");
    // C1 controls other than the five unassigned bytes have no byte of their own.
    EXPECT_EQ(VersCp1252("\xC2\x80"), "?");
    // Each invalid byte becomes '?': stray continuation, truncated, overlong, surrogate.
    EXPECT_EQ(VersCp1252("a\x80" "b"), "a?b");
    EXPECT_EQ(VersCp1252("\xC3"), "?");
    EXPECT_EQ(VersCp1252("\xC0\xAF"), "??");
    EXPECT_EQ(VersCp1252("\xED\xA0\x80"), "???");
    EXPECT_EQ(VersCp1252(""), "");
}

}  // namespace
