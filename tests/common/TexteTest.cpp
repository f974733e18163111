/*
 * Checks the text helpers: reading and writing numbers, cutting by character in UTF-8, trimming,
 * changing case and padding. Each test passes literals to plain functions and compares the result,
 * with no files or shared state. Counts and positions are in characters, not bytes, so accented
 * samples are used where the two differ.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Texte.h"

namespace {

struct CasNumerique {
    const char* texte;
    double attendu;
};

TEST(ValeurNumerique, LitLeNombreDuDebut) {
    // Reading stops at the first character that cannot continue the number, and 0 results if none
    // was read. Blanks, tabs and line ends are skipped even between digits: "1 E 2" is 100. D
    // works as an exponent letter like E, and an exponent without digits is ignored, so "1E+" is
    // 1. A comma ends the number, and one too large for a double gives 0, not infinity.
    const CasNumerique cas[] = {
        {"", 0},          {"  NC ", 0},      {" NC", 0},          {" Non classé ", 0},
        {"1 850", 1850},  {"1850", 1850},    {"  1850  ", 1850},  {"-12.5abc", -12.5},
        {".", 0},         {"-", 0},          {"+", 0},            {"-.", 0},
        {"+7", 7},        {".5", 0.5},       {"5.", 5},           {"1E3", 1000},
        {"1e3", 1000},    {"1D3", 1000},     {"2.5E-1", 0.25},    {"1E", 1},
        {"1E+", 1},       {"1Ex", 1},        {"1\t2\n3", 123},    {"- 4", -4},
        {"12,5", 12},     {"1.2.3", 1.2},    {"abc12", 0},        {"&H10", 0},
        {"--5", 0},       {"0007", 7},       {"1 E 2", 100},      {"1E999", 0},
        {"1E-999", 0},    {" 12-B", 12},     {"-0 7", -7},
        // Whole numbers around 15 digits, where reading them digit by digit stops.
        {"123456789012345", 123456789012345.0}, {"1234567890123456", 1234567890123456.0},
        {"12345678901234567890", 12345678901234567890.0}, {"123456789012345.5", 123456789012345.5},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(ValeurNumerique(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(ValeurNumerique, ZeroNegatifDevientZero) {
    // Checked by its sign bit because -0.0 and 0.0 compare as equal.
    EXPECT_FALSE(std::signbit(ValeurNumerique("-0")));
}

TEST(Caracteres, ComptentEtCoupentEnPointsDeCode) {
    const std::string mot = "éléphant";  // 8 characters, 10 bytes
    EXPECT_EQ(NombreCaracteres(mot), 8u);
    EXPECT_EQ(NombreCaracteres(""), 0u);
    EXPECT_EQ(Gauche(mot, 1), "é");
    EXPECT_EQ(Gauche(mot, 3), "élé");
    EXPECT_EQ(Gauche(mot, 0), "");
    EXPECT_EQ(Gauche(mot, 99), mot);
    EXPECT_EQ(Droite("créé", 2), "éé");
    EXPECT_EQ(Droite("créé", 9), "créé");
    EXPECT_EQ(Droite("abc", 0), "");
    // Positions start at 1: the third character of "Thérèse" is its first é.
    EXPECT_EQ(Milieu("Thérèse", 3), "érèse");
    EXPECT_EQ(Milieu("Thérèse", 3, 3), "érè");
    EXPECT_EQ(Milieu("abc", 5), "");
    EXPECT_EQ(Milieu("abc", 2, 0), "");
    // Three- and four-byte sequences are one character each.
    EXPECT_EQ(NombreCaracteres("€😀a"), 3u);
    EXPECT_EQ(Gauche("€😀a", 2), "€😀");
    EXPECT_EQ(Droite("€😀a", 2), "😀a");
}

TEST(Caracteres, OctetsInvalidesComptentUnCaractereChacun) {
    // The literal is split so that the b is not taken as another digit of the hexadecimal escape.
    const std::string invalide = "a\xC3" "b\xFF";
    // The four are a, the lone C3, b and FF.
    EXPECT_EQ(NombreCaracteres(invalide), 4u);
    EXPECT_EQ(Gauche(invalide, 2), "a\xC3");
    // A truncated sequence at the end is not read beyond the text.
    EXPECT_EQ(NombreCaracteres("\xE2\x82"), 2u);
}

TEST(Blancs, SeulsLesEspacesSontOtes) {
    EXPECT_EQ(SansBlancs("  a b  "), "a b");
    EXPECT_EQ(SansBlancsGauche("  a b  "), "a b  ");
    EXPECT_EQ(SansBlancsDroite("  a b  "), "  a b");
    EXPECT_EQ(SansBlancs("    "), "");
    EXPECT_EQ(SansBlancs(""), "");
    // Tabs are not blanks for these functions, unlike in ValeurNumerique.
    EXPECT_EQ(SansBlancs("\ta\t"), "\ta\t");
}

TEST(Casse, LettresAccentueesDeWindows1252) {
    // ß and µ have no capital in Windows-1252 and stay as they are. The signs × and ÷ sit among
    // the accented letters, at the same distance as a capital from its small letter, and must not
    // be exchanged.
    EXPECT_EQ(Majuscules("élève ça ÿ œ š ž ß µ à÷"), "ÉLÈVE ÇA Ÿ Œ Š Ž ß µ À÷");
    EXPECT_EQ(Minuscules("ÉLÈVE ÇA Ÿ Œ Š Ž ß × ÀÞ"), "élève ça ÿ œ š ž ß × àþ");
    EXPECT_EQ(Majuscules("abc-XYZ 123"), "ABC-XYZ 123");
    // A byte that is not valid UTF-8 passes through unchanged, and the letters round it are still
    // converted.
    EXPECT_EQ(Majuscules("a\xFF" "b"), "A\xFF" "B");
}

TEST(Capitalise, PremierCaractereNonBlanc) {
    EXPECT_EQ(Capitalise("dupont jean"), "Dupont jean");
    EXPECT_EQ(Capitalise("  éric"), "  Éric");
    EXPECT_EQ(Capitalise("   "), "   ");
    EXPECT_EQ(Capitalise(""), "");
    // The first character that is not a blank is the only candidate: a digit there leaves the text
    // as it is.
    EXPECT_EQ(Capitalise("1abc"), "1abc");
    EXPECT_EQ(Capitalise("ABC"), "ABC");
}

TEST(CadreGauche, CompleteOuCoupeEnCaracteres) {
    // One character is padded to three with two blanks, although é alone takes two bytes.
    EXPECT_EQ(CadreGauche("é", 3), "é  ");
    EXPECT_EQ(CadreGauche("Hélène", 3), "Hél");
    EXPECT_EQ(CadreGauche("abc", 3), "abc");
    EXPECT_EQ(CadreGauche("", 2), "  ");
    EXPECT_EQ(CadreGauche("abc", 0), "");
}

TEST(NombreEnTexte, FormeOrdinaireAvecUnPoint) {
    // At most 15 significant digits are written, without trailing zeros. Negative zero loses its
    // sign, and infinity or a NaN is written as 0.
    const std::pair<double, const char*> cas[] = {
        {12, "12"},  {1.5, "1.5"},    {-3, "-3"},        {0.1, "0.1"},   {0, "0"},
        {-0.0, "0"}, {2000, "2000"},  {1234567, "1234567"}, {-12.25, "-12.25"},
        {100000, "100000"}, {123456789012.0, "123456789012"}, {1.0 / 3, "0.333333333333333"},
        {std::numeric_limits<double>::infinity(), "0"}, {std::nan(""), "0"},
    };
    for (const auto& [v, t] : cas) EXPECT_EQ(NombreEnTexte(v), t) << v;
    // Whatever it writes reads back as the number (to 15 significant digits).
    for (double v : {1e20, 1e-7, 123456.789, 0.1 + 0.2})
        EXPECT_NEAR(ValeurNumerique(NombreEnTexte(v)), v, std::fabs(v) * 1e-14) << NombreEnTexte(v);
}

}  // namespace
