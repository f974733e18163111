#include "common/Texte.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <optional>

#include "common/Utf8.h"

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Byte offset of the character number n (0-based), or the size of the text
// when it has fewer. Invalid bytes count one character each, so a cut never
// falls inside a well-formed sequence.
std::size_t DecalageDe(std::string_view texte, std::size_t n) {
    std::size_t i = 0;
    for (; i < texte.size() && n > 0; --n)
        // ASCII, nearly every character of a name, without the decoder's call.
        i += static_cast<unsigned char>(texte[i]) < 0x80 ? 1 : LirePointCode(texte, i).longueur;
    return i;
}

std::int32_t Majuscule(std::int32_t p) {
    if (p >= 'a' && p <= 'z') return p - 0x20;
    if (p >= 0xE0 && p <= 0xFE && p != 0xF7) return p - 0x20;
    switch (p) {
        case 0xFF: return 0x178;   // ÿ
        case 0x153: return 0x152;  // œ
        case 0x161: return 0x160;  // š
        case 0x17E: return 0x17D;  // ž
        default: return p;
    }
}

std::int32_t Minuscule(std::int32_t p) {
    if (p >= 'A' && p <= 'Z') return p + 0x20;
    if (p >= 0xC0 && p <= 0xDE && p != 0xD7) return p + 0x20;
    switch (p) {
        case 0x178: return 0xFF;
        case 0x152: return 0x153;
        case 0x160: return 0x161;
        case 0x17D: return 0x17E;
        default: return p;
    }
}

template <typename F>
std::string ChangerCasse(std::string_view texte, F changer) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        if (static_cast<unsigned char>(texte[i]) < 0x80) {
            sortie += static_cast<char>(changer(static_cast<unsigned char>(texte[i++])));
            continue;
        }
        const PointCode p = LirePointCode(texte, i);
        if (p.valeur < 0) sortie += texte[i];
        else AjouterPointCode(sortie, static_cast<std::uint32_t>(changer(p.valeur)));
        i += p.longueur;
    }
    return sortie;
}

}  // namespace

namespace {
// The value of a text that starts with a whole number of up to 15 digits (a
// sign and blanks allowed, as below) and goes on with nothing a number could
// hold: exact as it is read, without a conversion. Nothing for any other text.
std::optional<double> EntierSimple(std::string_view texte) {
    std::size_t i = 0;
    const auto suivant = [&]() -> char {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == '\n')) ++i;
        return i < texte.size() ? texte[i] : '\0';
    };
    char c = suivant();
    const bool negatif = c == '-';
    if (c == '+' || c == '-') {
        ++i;
        c = suivant();
    }
    long long entier = 0;
    int chiffres = 0;
    for (; EstChiffre(c) && chiffres <= 15; ++chiffres, ++i, c = suivant()) entier = entier * 10 + (c - '0');
    if (chiffres == 0 || chiffres > 15 || c == '.' || c == 'E' || c == 'e' || c == 'D' || c == 'd') return std::nullopt;
    if (entier == 0) return 0.0;
    return static_cast<double>(negatif ? -entier : entier);
}
}  // namespace

double ValeurNumerique(std::string_view texte) {
    // Most numbers read are a few digits: those are read at once.
    if (const auto entier = EntierSimple(texte)) return *entier;
    // Gather the characters of the number, blanks left out, then convert them.
    std::string nombre;
    std::size_t i = 0;
    const auto suivant = [&]() -> char {
        while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == '\n')) ++i;
        return i < texte.size() ? texte[i] : '\0';
    };
    char c = suivant();
    if (c == '+' || c == '-') {
        if (c == '-') nombre += '-';
        ++i;
        c = suivant();
    }
    bool chiffres = false;
    while (EstChiffre(c)) { nombre += c; chiffres = true; ++i; c = suivant(); }
    if (c == '.') {
        nombre += '.';
        ++i;
        c = suivant();
        while (EstChiffre(c)) { nombre += c; chiffres = true; ++i; c = suivant(); }
    }
    if (!chiffres) return 0;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        std::string exposant = "e";
        ++i;
        c = suivant();
        if (c == '+' || c == '-') { exposant += c; ++i; c = suivant(); }
        bool chiffresExposant = false;
        while (EstChiffre(c)) { exposant += c; chiffresExposant = true; ++i; c = suivant(); }
        if (chiffresExposant) nombre += exposant;
    }
    double valeur = 0;
    // Out of range leaves valeur at 0: a vanishing number is 0, and one too
    // large for a double is no usable value either.
    if (std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur).ec != std::errc()) return 0;
    return valeur == 0 ? 0.0 : valeur;
}

std::size_t NombreCaracteres(std::string_view texte) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texte.size(); ++n) i += LirePointCode(texte, i).longueur;
    return n;
}

std::string Gauche(std::string_view texte, std::size_t n) { return std::string(DebutDe(texte, n)); }

std::string_view DebutDe(std::string_view texte, std::size_t n) { return texte.substr(0, DecalageDe(texte, n)); }

std::string Droite(std::string_view texte, std::size_t n) {
    const std::size_t total = NombreCaracteres(texte);
    if (n >= total) return std::string(texte);
    return std::string(texte.substr(DecalageDe(texte, total - n)));
}

std::string Milieu(std::string_view texte, std::size_t debut, std::size_t n) {
    return std::string(MilieuDe(texte, debut, n));
}

std::string_view MilieuDe(std::string_view texte, std::size_t debut, std::size_t n) {
    if (debut == 0) debut = 1;
    const std::size_t depart = DecalageDe(texte, debut - 1);
    std::string_view reste = texte.substr(depart);
    if (n == std::string::npos) return reste;
    return reste.substr(0, DecalageDe(reste, n));
}

std::string SansBlancsGauche(std::string_view texte) {
    const std::size_t i = texte.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(texte.substr(i));
}

std::string SansBlancsDroite(std::string_view texte) {
    const std::size_t i = texte.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string() : std::string(texte.substr(0, i + 1));
}

std::string SansBlancs(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == std::string_view::npos) return std::string();
    return std::string(texte.substr(debut, texte.find_last_not_of(' ') - debut + 1));
}

std::string Majuscules(std::string_view texte) { return ChangerCasse(texte, Majuscule); }

std::string Minuscules(std::string_view texte) { return ChangerCasse(texte, Minuscule); }

std::string Capitalise(std::string_view texte) {
    const std::size_t i = texte.find_first_not_of(' ');
    if (i == std::string_view::npos) return std::string(texte);
    const std::size_t longueur = LirePointCode(texte, i).longueur;
    return std::string(texte.substr(0, i)) + Majuscules(texte.substr(i, longueur)) +
           std::string(texte.substr(i + longueur));
}

std::string CadreGauche(std::string_view texte, std::size_t n) {
    std::string sortie = Gauche(texte, n);
    const std::size_t compte = NombreCaracteres(sortie);
    if (compte < n) sortie.append(n - compte, ' ');
    return sortie;
}

std::string NombreEnTexte(double valeur) {
    // An infinite or undefined value has no written form that reads back.
    if (!std::isfinite(valeur) || valeur == 0) return "0";
    if (valeur == std::trunc(valeur) && std::fabs(valeur) < 1e15) {
        // Whole: every digit, never an exponent (a licence number stays readable).
        return std::to_string(static_cast<std::int64_t>(valeur));
    }
    char tampon[64];
    const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
    if (erreur != std::errc()) return "0";
    return std::string(tampon, fin);
}

std::string TeteAttention(int retrait, std::string_view fin) {
    return std::string(static_cast<std::size_t>(std::max(retrait, 0)), ' ') + "ATTENTION " + std::string(fin);
}
