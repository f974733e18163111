#include "tournament/CelluleResultat.h"

#include <charconv>
#include <cmath>

#include "common/Texte.h"

double NombreCellule(const std::string& cellule) { return ValeurNumerique(cellule); }

bool CelluleVide(const std::string& cellule) { return SansBlancs(cellule).empty(); }

bool CelluleEgale(const std::string& cellule, double nombre) {
    const std::string t = SansBlancs(cellule);
    if (t.empty()) return false;
    double v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    return erreur == std::errc() && fin == t.data() + t.size() && v == nombre;
}

bool PerteParForfait(const std::string& cellule, bool suisse) {
    return Milieu(cellule, suisse ? 6 : 4, 2) == "0F";
}

bool ForfaitSuisse(const std::string& cellule) { return Milieu(cellule, 7, 1) == "F"; }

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
