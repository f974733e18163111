#include "tournament/CelluleResultat.h"

#include <charconv>
#include <cmath>

#include "common/Texte.h"

namespace {
// The shape the windows store, blanks then one digit (and the forfeit letter
// for NombreCellule), read at once: the standings read every cell of a
// series at every save. -1 for any other text.
int ChiffreSeul(const std::string& cellule, bool lettre) {
    const std::size_t i = cellule.find_first_not_of(' ');
    if (i == std::string::npos) return -1;
    const char c = cellule[i];
    if (c < '0' || c > '9') return -1;
    if (i + 1 == cellule.size() || (lettre && i + 2 == cellule.size() && cellule[i + 1] == 'F')) return c - '0';
    return -1;
}
}  // namespace

double NombreCellule(const std::string& cellule) {
    if (CelluleVide(cellule)) return 0;
    if (const int chiffre = ChiffreSeul(cellule, true); chiffre >= 0) return chiffre;
    return ValeurNumerique(cellule);
}

bool CelluleVide(const std::string& cellule) {
    // Most cells of a series are empty: no search for those.
    return cellule.empty() || cellule.find_first_not_of(' ') == std::string::npos;
}

bool CelluleEgale(const std::string& cellule, double nombre) {
    if (CelluleVide(cellule)) return false;
    if (const int chiffre = ChiffreSeul(cellule, false); chiffre >= 0) return chiffre == nombre;
    const std::string t = SansBlancs(cellule);
    if (t.empty()) return false;
    double v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    return erreur == std::errc() && fin == t.data() + t.size() && v == nombre;
}

bool PerteParForfait(const std::string& cellule, bool suisse) {
    return MilieuDe(cellule, suisse ? 6 : 4, 2) == "0F";
}

bool ForfaitSuisse(const std::string& cellule) { return MilieuDe(cellule, 7, 1) == "F"; }

double PointsCellule(const std::string& cellule, bool troisPoints, bool suisse) {
    if (CelluleVide(cellule)) return 0;
    // In hundredths, so that sums of cells compare exactly.
    long long points = std::llround(NombreCellule(cellule) * 100.0);
    if (troisPoints) {
        if (!PerteParForfait(cellule, suisse)) points += 100;
        else if (suisse) points += 1;
    }
    return static_cast<double>(points) / 100.0;
}
