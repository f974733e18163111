// A text shortened in its middle: each character one unit wide ("…" too).
#include <gtest/gtest.h>

#include "sharing/RaccourciAuMilieu.h"

namespace {

double Caracteres(const std::string& t) {
    double n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(RaccourciAuMilieu, TableDeCas) {
    struct Cas {
        std::string texte;
        double largeur;
        std::string attendu;
    };
    const Cas cas[] = {
        {"/home/club/Données/Publication", 40, "/home/club/Données/Publication"},
        {"/home/club/Données/Publication", 30, "/home/club/Données/Publication"},
        // One character too many: as much of the start as of the end, around the mark.
        {"/home/club/Données/Publication", 29, "/home/club/Don…es/Publication"},
        {"/home/club/Données/Publication", 20, "/home/clu…ublication"},
        {"/home/club/Données/Publication", 12, "/home…cation"},
        {"abcdef", 5, "ab…ef"},
        {"abcdef", 4, "a…ef"},
        {"abcdef", 2, "…f"},
        {"abcdef", 1, "…"},
        {"abcdef", 0, "…"},
        {"", 0, ""},
        // A letter of two bytes is kept or dropped whole.
        {"éééééé", 5, "éé…éé"},
        {"aéb", 2, "…b"},
    };
    for (const Cas& c : cas) EXPECT_EQ(RaccourciAuMilieu(c.texte, c.largeur, Caracteres), c.attendu) << c.texte << " in " << c.largeur;
}

TEST(RaccourciAuMilieu, TientToujoursDansSaPlace) {
    // A measure where letters differ in width, as a real font's do.
    const auto mesure = [](const std::string& t) {
        double l = 0;
        for (unsigned char c : t) l += c == 'W' ? 3 : c == 'i' ? 0.5 : (c & 0xC0) == 0x80 ? 0 : 1;
        return l;
    };
    const std::string texte = "/WWW/iiii/Données/WiWi/Publication";
    for (double largeur = 1; largeur < mesure(texte); largeur += 0.5) {
        const std::string r = RaccourciAuMilieu(texte, largeur, mesure);
        EXPECT_LE(mesure(r), largeur) << r;
        EXPECT_NE(r.find("…"), std::string::npos) << r;
    }
}
