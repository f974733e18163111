#include "tournament/CalculClassement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "common/Texte.h"
#include "tournament/GenreSerie.h"

namespace {

using Centiemes = long long;

Centiemes EnCentiemes(double v) { return std::llround(v * 100.0); }
double DeCentiemes(Centiemes c) { return static_cast<double>(c) / 100.0; }

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

const std::string& Cellule(const ModulePartage& m, int s, int i, int j) {
    return m.TableResultats[Ix(s)][Ix(i)][Ix(j)];
}
double Nombre(const ModulePartage& m, int s, int i, int j) { return NombreCellule(Cellule(m, s, i, j)); }

// A cell of blanks alone was never typed: it counts as empty.
bool Vide(const std::string& cellule) { return SansBlancs(cellule).empty(); }

// The CP item of Swiss player p: its numeric value, 0 beyond the table.
double CpSuisse(const ModulePartage& m, int p) {
    const int item = 3 * (p + m.DecalageSuisse);
    if (item < 1 || item > 1000) return 0;
    return m.TableJoueurs[Ix(item)].EnNombre();
}

void RemettreAZero(ModulePartage& m, int n) {
    for (int p = 1; p <= n; ++p) {
        m.TotalPoints[Ix(p)] = m.NombreVictoires[Ix(p)] = m.SonnebornBerger[Ix(p)] = 0;
        m.Solkoff[Ix(p)] = m.SolkoffMedian[Ix(p)] = m.SolkoffTronque1[Ix(p)] = 0;
    }
}

// --- Chains of criteria: whether candidate I replaces the current best b ----

bool MieuxToutesRondes(const ModulePartage& m, const SerieClassee& se, int I, int b, double totalB,
                       bool resultatsContre) {
    const double tI = m.TotauxRestants[Ix(I)];
    if (tI > totalB) return true;
    if (tI != totalB || I == b || b == 0) return false;
    if (m.NombreVictoires[Ix(I)] > m.NombreVictoires[Ix(b)]) return true;
    if (m.NombreVictoires[Ix(I)] != m.NombreVictoires[Ix(b)]) return false;
    const double nIb = Nombre(m, se.serie, I, b), nbI = Nombre(m, se.serie, b, I);
    if (nIb > 1) return true;
    if (!resultatsContre || !(nIb == 1 || (nIb == 0 && nbI == 0))) return false;
    // Results against the players in the order walked, from the top.
    for (int k = 1; k <= se.n; ++k) {
        const int P = m.OrdreClassement[Ix(k)];
        if (P == I || P == b) continue;
        const double a = Nombre(m, se.serie, b, P), c = Nombre(m, se.serie, I, P);
        if (a > c) return false;
        if (a < c) return true;
    }
    return false;
}

// Greater wins, equal goes on to the next criterion.
int Comparer(double a, double b) { return a > b ? 1 : (a < b ? -1 : 0); }

bool MieuxSuisseFinal(const ModulePartage& m, int I, int b, double totalB) {
    const double tI = m.TotauxRestants[Ix(I)];
    if (tI > totalB) return true;
    if (tI != totalB || I == b || b == 0) return false;
    for (const auto* t : {&m.SolkoffMedian, &m.SolkoffTronque1, &m.SolkoffTronque2, &m.SolkoffTronque3})
        if (int c = Comparer((*t)[Ix(I)], (*t)[Ix(b)])) return c > 0;
    return false;
}

bool MieuxSuisseEnCours(const ModulePartage& m, int I, int b, double totalB) {
    const double tI = m.TotauxRestants[Ix(I)];
    if (tI > totalB) return true;
    if (tI != totalB || I == b || b == 0) return false;
    for (const auto* t : {&m.Solkoff, &m.SonnebornBerger, &m.CpAdversaires})
        if (int c = Comparer((*t)[Ix(I)], (*t)[Ix(b)])) return c > 0;
    return false;
}

// One selection: the best of the players not yet marked, in number order, the
// first met keeping his place on a full tie. 0 when every player is marked.
template <typename Mieux>
int Selectionner(const ModulePartage& m, int n, Mieux mieux) {
    int meilleur = 0;
    double total = -1;
    for (int I = 1; I <= n; ++I) {
        if (m.TotauxRestants[Ix(I)] < 0) continue;  // already ranked
        if (mieux(I, meilleur, total)) {
            meilleur = I;
            total = m.TotauxRestants[Ix(I)];
        }
    }
    return meilleur;
}

// Two-point totals and wins, as the provisional order counts them.
void TotauxDeuxPoints(ModulePartage& m, const SerieClassee& se) {
    for (int i = 1; i <= se.n; ++i) {
        Centiemes total = 0;
        int victoires = 0;
        for (int j = 1; j <= se.n; ++j) {
            const double v = Nombre(m, se.serie, i, j);
            total += EnCentiemes(v);
            if (v >= 2) ++victoires;
        }
        m.TotalPoints[Ix(i)] = DeCentiemes(total);
        m.NombreVictoires[Ix(i)] = victoires;
        m.TotauxRestants[Ix(i)] = m.TotalPoints[Ix(i)];
    }
}

}  // namespace

// The kind of the series shown goes by the one rule of every window.
bool SerieAfficheeSuisse(const ModulePartage& m) { return GenreSerieCourante(m) == GenreSerie::Suisse; }

bool SerieAfficheeUnique(const ModulePartage& m) { return GenreSerieCourante(m) == GenreSerie::Unique; }

int JoueurFictifSerieAffichee(const ModulePartage& m) {
    return SerieAfficheeSuisse(m) && m.NombreJoueursSuisse % 2 != 0 ? 1 : 0;
}

int NombreClasses(const ModulePartage& m) {
    int n = JoueursParSerie(m);
    if (SerieAfficheeSuisse(m)) n = m.NombreJoueursSuisse + JoueurFictifSerieAffichee(m);
    else if (SerieAfficheeUnique(m)) n = m.NombreJoueurs;
    return std::clamp(n, 0, 50);
}

SerieClassee SerieAffichee(const ModulePartage& m) {
    return {std::clamp(m.SerieCourante, 0, 12), NombreClasses(m), SerieAfficheeSuisse(m), m.VictoireATroisPoints};
}

double NombreCellule(const std::string& cellule) { return ValeurNumerique(cellule); }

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

double PointsCellule(const std::string& cellule, bool troisPoints, bool suisse) {
    if (Vide(cellule)) return 0;
    Centiemes points = EnCentiemes(NombreCellule(cellule));
    if (troisPoints) {
        if (!PerteParForfait(cellule, suisse)) points += 100;
        else if (suisse) points += 1;
    }
    return DeCentiemes(points);
}

bool SontAdversaires(const ModulePartage& m, int s, int i, int j) {
    return Nombre(m, s, i, j) != 0 || Nombre(m, s, j, i) != 0;
}

double ArrondiPair(double valeur) {
    const double bas = std::floor(valeur), reste = valeur - bas;
    if (reste > 0.5) return bas + 1;
    if (reste < 0.5) return bas;
    return std::fmod(bas, 2.0) == 0 ? bas : bas + 1;
}

int CompterRondesJouees(const ModulePartage& m) {
    const int s = std::clamp(m.SerieCourante, 0, 12);
    const int borne = std::clamp(SerieAfficheeSuisse(m) ? m.NombreJoueursSuisse + JoueurFictifSerieAffichee(m)
                                                        : m.TailleSerie,
                                 0, 50);
    int rondes = 0;
    for (int i = 1; i <= borne; ++i) {
        int parties = 0;
        for (int j = 1; j <= borne; ++j)
            if (Nombre(m, s, j, i) + Nombre(m, s, i, j) == 2) ++parties;
        rondes = std::max(rondes, parties);
    }
    return rondes;
}

int RondesPrevuesSerieAffichee(const ModulePartage& m) {
    if (SerieAfficheeSuisse(m)) return static_cast<int>(m.RondesPrevues);
    if (SerieAfficheeUnique(m)) return m.NombreJoueurs - 1;
    return JoueursParSerie(m) - 1;
}

std::string TexteRondesJouees(const ModulePartage& m) {
    return std::to_string(m.RondesJouees) + " / " + std::to_string(RondesPrevuesSerieAffichee(m));
}

double CalculerCpParDefaut(const ModulePartage& m) {
    const int N = m.NombreJoueursSuisse;
    const int f = N % 2 != 0 ? 1 : 0;
    double cp = 2000;
    for (int p = 1; p <= N + f; ++p) {
        const double v = CpSuisse(m, p);
        if (v != 0 && v < cp) cp = v;
    }
    return cp > 1000 ? 1000 : cp;
}

double CpParDefautEnVigueur(const ModulePartage& m) {
    return m.CpParDefaut ? *m.CpParDefaut : CalculerCpParDefaut(m);
}

void CompterPoints(ModulePartage& m, const SerieClassee& se) {
    RemettreAZero(m, se.n);
    for (int i = 1; i <= se.n; ++i) {
        Centiemes total = 0;
        int victoires = 0;
        for (int j = 1; j <= se.n; ++j) {
            const std::string& t = Cellule(m, se.serie, i, j);
            total += EnCentiemes(PointsCellule(t, se.troisPoints, se.suisse));
            if (NombreCellule(t) >= 2) ++victoires;
        }
        m.TotalPoints[Ix(i)] = DeCentiemes(total);
        m.NombreVictoires[Ix(i)] = victoires;
        m.TotauxRestants[Ix(i)] = m.CopieTotaux[Ix(i)] = m.TotalPoints[Ix(i)];
    }
}

void CompterSonnebornBerger(ModulePartage& m, const SerieClassee& se) {
    for (int i = 1; i <= se.n; ++i) {
        Centiemes sb = 0;
        for (int j = 1; j <= se.n; ++j) {
            const std::string& t = Cellule(m, se.serie, i, j);
            const Centiemes total = EnCentiemes(m.TotalPoints[Ix(j)]);
            if (CelluleEgale(t, 2)) sb += 2 * total;
            else if (CelluleEgale(t, 1)) sb += total;
        }
        m.SonnebornBerger[Ix(i)] = DeCentiemes(sb);
    }
}

void CompterSolkoff(ModulePartage& m, const SerieClassee& se) {
    constexpr Centiemes Aucun = 100 * 100;  // the value taken when no opponent is left
    for (int i = 1; i <= se.n; ++i) {
        Centiemes solkoff = 0, haut = 0, bas = Aucun;
        for (int j = 1; j <= se.n; ++j) {
            if (!SontAdversaires(m, se.serie, i, j)) continue;
            const Centiemes t = EnCentiemes(m.TotalPoints[Ix(j)]);
            solkoff += t;
            if (t > haut) haut = t;
            if (t < bas) bas = t;
        }
        m.Solkoff[Ix(i)] = DeCentiemes(solkoff);
        m.SolkoffMedian[Ix(i)] = ArrondiPair(DeCentiemes(solkoff - haut - bas));

        // The k lowest opponent totals, one pass each; equal totals give the
        // lowest player number first.
        auto plusBas = [&](int k) {
            std::array<bool, 51> pris{};
            std::array<Centiemes, 4> valeurs{};
            for (int passe = 1; passe <= k; ++passe) {
                Centiemes minimum = Aucun;
                int trouve = 0;
                for (int j = 1; j <= se.n; ++j) {
                    if (pris[Ix(j)] || !SontAdversaires(m, se.serie, i, j)) continue;
                    const Centiemes t = EnCentiemes(m.TotalPoints[Ix(j)]);
                    if (t < minimum) minimum = t, trouve = j;
                }
                if (trouve) pris[Ix(trouve)] = true;
                valeurs[Ix(passe)] = minimum;
            }
            return valeurs;
        };
        const auto un = plusBas(1), deux = plusBas(2), trois = plusBas(3);
        m.SolkoffTronque1[Ix(i)] = ArrondiPair(DeCentiemes(solkoff - un[1]));
        m.SolkoffTronque2[Ix(i)] = ArrondiPair(m.SolkoffTronque1[Ix(i)] - DeCentiemes(deux[2]));
        m.SolkoffTronque3[Ix(i)] = ArrondiPair(m.SolkoffTronque2[Ix(i)] - DeCentiemes(trois[3]));
    }
}

void CompterCpAdversaires(ModulePartage& m, const SerieClassee& se) {
    const double parDefaut = CpParDefautEnVigueur(m);
    for (int p = 1; p <= se.n; ++p) m.CpAdversaires[Ix(p)] = 0;
    for (int i = 1; i <= se.n; ++i)
        for (int j = 1; j <= se.n; ++j) {
            if (!SontAdversaires(m, se.serie, i, j)) continue;
            // A forfeit brings no CP.
            if (Milieu(Cellule(m, se.serie, j, i), 7, 1) == "F") continue;
            const double cp = CpSuisse(m, j);
            m.CpAdversaires[Ix(i)] += cp;
            if (cp == 0) m.CpAdversaires[Ix(i)] += parDefaut;
        }
    const int fictif = m.NombreJoueursSuisse + m.JoueurFictif;
    if (m.JoueurFictif != 0 && fictif >= 1 && fictif <= 50) m.CpAdversaires[Ix(fictif)] = 0;
}

void ClasserProvisoirement(ModulePartage& m, const SerieClassee& se) {
    for (int k = 1; k <= 50; ++k) m.OrdreClassement[Ix(k)] = 0;
    for (int p = 1; p <= se.n; ++p) m.TotalPoints[Ix(p)] = m.NombreVictoires[Ix(p)] = m.SonnebornBerger[Ix(p)] = 0;
    TotauxDeuxPoints(m, se);

    // First pass: totals, wins and the direct game.
    for (int J = 1; J <= se.n; ++J) {
        const int choisi = Selectionner(m, se.n, [&](int I, int b, double tb) {
            return MieuxToutesRondes(m, se, I, b, tb, false);
        });
        if (choisi == 0) break;
        m.OrdreClassement[Ix(J)] = choisi;
        m.TotauxRestants[Ix(choisi)] = -1;
    }

    RemettreAZero(m, se.n);
    TotauxDeuxPoints(m, se);
    for (int p = 1; p <= se.n; ++p) m.CopieTotaux[Ix(p)] = m.TotalPoints[Ix(p)];

    // Second pass: the whole chain, walking the order as it stands.
    for (int J = 1; J <= se.n; ++J) {
        const int choisi = Selectionner(m, se.n, [&](int I, int b, double tb) {
            return MieuxToutesRondes(m, se, I, b, tb, true);
        });
        if (choisi == 0) break;
        m.TotauxRestants[Ix(choisi)] = -1;
        m.OrdreClassement[Ix(J)] = choisi;
    }
}

SerieClassee CalculerClassement(ModulePartage& m) {
    m.JoueurFictif = JoueurFictifSerieAffichee(m);
    const SerieClassee se = SerieAffichee(m);
    m.RondesJouees = CompterRondesJouees(m);
    if (!se.suisse) ClasserProvisoirement(m, se);

    CompterPoints(m, se);
    CompterSonnebornBerger(m, se);
    if (se.suisse) CompterSolkoff(m, se);
    if (se.suisse && !m.DepartageFinalSuisse) CompterCpAdversaires(m, se);

    for (int J = 1; J <= se.n; ++J) {
        int choisi = 0;
        if (!se.suisse)
            choisi = Selectionner(m, se.n, [&](int I, int b, double tb) { return MieuxToutesRondes(m, se, I, b, tb, true); });
        else if (m.DepartageFinalSuisse)
            choisi = Selectionner(m, se.n, [&](int I, int b, double tb) { return MieuxSuisseFinal(m, I, b, tb); });
        else
            choisi = Selectionner(m, se.n, [&](int I, int b, double tb) { return MieuxSuisseEnCours(m, I, b, tb); });
        if (choisi == 0) break;
        m.RangJoueur[Ix(choisi)] = J;
        m.TotauxRestants[Ix(choisi)] = -2;
        // The order walked keeps each player once: the one who held rank J
        // takes the chosen player's old place.
        if (!se.suisse) {
            for (int P = J; P <= se.n; ++P)
                if (m.OrdreClassement[Ix(P)] == choisi) {
                    m.OrdreClassement[Ix(P)] = m.OrdreClassement[Ix(J)];
                    break;
                }
        }
        m.OrdreClassement[Ix(J)] = choisi;
    }
    return se;
}
