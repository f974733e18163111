/*
 * Decides, as text is typed, whether a result or an opponent can stand, and derives the opponent's
 * result.
 */
#include "swiss/SaisieSuisse.h"

#include "common/Texte.h"

namespace {
bool Lettre(char c) { return c >= 'A' && c <= 'Z'; }
bool Chiffre02(char c) { return c >= '0' && c <= '2'; }
}  // namespace

// "1F" and "F" pass, "3" and "10" do not; lower case is refused.
bool ResultatAccepte(const std::string& u) {
    if (u.empty()) return true;
    if (u.size() == 1) return Chiffre02(u[0]) || Lettre(u[0]);
    return u.size() == 2 && Chiffre02(u[0]) && Lettre(u[1]);
}

bool AdversaireAccepte(const std::string& u, int ligne, int joueurs) {
    std::size_t i = 0;
    while (i < u.size() && u[i] == ' ') ++i;
    std::size_t j = i;
    while (j < u.size() && u[j] >= '0' && u[j] <= '9') ++j;
    const std::string chiffres = u.substr(i, j - i);
    if (chiffres.empty()) return j == u.size();  // nothing but blanks so far
    for (int q = 1; q <= joueurs; ++q) {
        if (q == ligne) continue;
        const std::string t = std::to_string(q);
        // While only digits are typed a prefix is enough: with 12 players "1" passes even on row
        // 1, thanks to 10. Once a suffix follows, the number must match exactly.
        if (j == u.size() ? t.rfind(chiffres, 0) == 0 : t == chiffres) return true;
    }
    return false;
}

std::optional<std::string> Complement(const std::string& cellule) {
    const std::string chiffre = Milieu(cellule, 6, 1);
    if (chiffre.size() != 1 || !Chiffre02(chiffre[0])) return std::nullopt;
    // "     2F" gives "     0F".
    return "     " + std::to_string(2 - (chiffre[0] - '0')) + (Milieu(cellule, 7, 1).empty() ? "" : "F");
}
