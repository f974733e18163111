/*
 * Computes the standings of one series and ranks its players. EntreesSerieAffichee gathers the
 * inputs, then CalculerClassement counts points before the tie-breaks, since Sonneborn-Berger and
 * Solkoff add up opponents' totals. Ranking is a selection repeated for each rank: Selectionner
 * returns the best player whose TotauxRestants is not negative, and the caller then makes that
 * entry negative so that he is not chosen again. An all-play-all series needs a provisional order
 * beforehand, because its last criterion walks OrdreClassement.
 */
#include "tournament/CalculClassement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/Texte.h"
#include "tournament/Absences.h"
#include "tournament/GenreSerie.h"

namespace {

using Centiemes = long long;

// Rounds rather than truncates: 0.29 * 100 falls just below 29 in binary, and a plain cast would
// give 28.
Centiemes EnCentiemes(double v) { return std::llround(v * 100.0); }
double DeCentiemes(Centiemes c) { return static_cast<double>(c) / 100.0; }

double Nombre(const ResultatsSerie& r, int i, int j) { return NombreCellule(r[Ix(i)][Ix(j)]); }

// The number of every cell of the series (players 0 to n), read once: the
// ranking compares them over and over.
class Nombres {
public:
    explicit Nombres(const EntreesClassement& e) {
        // The clamp keeps both indexes inside the 51 by 51 table; cells beyond n keep the 0 they
        // were initialised with.
        const int n = std::clamp(e.serie.n, 0, 50);
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) v_[Ix(i)][Ix(j)] = NombreCellule(e.R(i, j));
    }
    double operator()(int i, int j) const { return v_[Ix(i)][Ix(j)]; }

private:
    std::array<std::array<double, 51>, 51> v_{};
};

// Leaves SolkoffTronque2, SolkoffTronque3 and CpAdversaires alone; CompterSolkoff and
// CompterCpAdversaires overwrite those when they run.
void RemettreAZero(TablesClassement& t, int n) {
    for (int p = 1; p <= n; ++p) {
        t.TotalPoints[Ix(p)] = t.NombreVictoires[Ix(p)] = t.SonnebornBerger[Ix(p)] = 0;
        t.Solkoff[Ix(p)] = t.SolkoffMedian[Ix(p)] = t.SolkoffTronque1[Ix(p)] = 0;
    }
}

// --- Chains of criteria: whether candidate I replaces the current best b ----

bool MieuxToutesRondes(const EntreesClassement& e, const Nombres& nombre, const TablesClassement& m, int I, int b,
                       double totalB, bool resultatsContre) {
    const double tI = m.TotauxRestants[Ix(I)];
    if (tI > totalB) return true;
    // Only an equal total goes on to the tie-breaks, and only when there is another player to
    // compare with.
    if (tI != totalB || I == b || b == 0) return false;
    if (m.NombreVictoires[Ix(I)] > m.NombreVictoires[Ix(b)]) return true;
    if (m.NombreVictoires[Ix(I)] != m.NombreVictoires[Ix(b)]) return false;
    const double nIb = nombre(I, b), nbI = nombre(b, I);
    if (nIb > 1) return true;
    if (!resultatsContre || !(nIb == 1 || (nIb == 0 && nbI == 0))) return false;
    // Results against the players in the order walked, from the top.
    for (int k = 1; k <= e.serie.n; ++k) {
        const int P = m.OrdreClassement[Ix(k)];
        if (P == I || P == b) continue;
        const double a = nombre(b, P), c = nombre(I, P);
        if (a > c) return false;
        if (a < c) return true;
    }
    return false;
}

// Greater wins, equal goes on to the next criterion.
int Comparer(double a, double b) { return a > b ? 1 : (a < b ? -1 : 0); }

bool MieuxSuisseFinal(const TablesClassement& m, int I, int b, double totalB) {
    const double tI = m.TotauxRestants[Ix(I)];
    if (tI > totalB) return true;
    if (tI != totalB || I == b || b == 0) return false;
    // A criterion is reached only when all those before it are equal: medians of 9 and 9 pass on
    // to SolkoffTronque1, where 12 against 11 settles it.
    for (const auto* t : {&m.SolkoffMedian, &m.SolkoffTronque1, &m.SolkoffTronque2, &m.SolkoffTronque3})
        if (int c = Comparer((*t)[Ix(I)], (*t)[Ix(b)])) return c > 0;
    return false;
}

// Uses the same criteria in the same order as ClasserSuisse, so a change to one chain makes the
// two rankings differ.
bool MieuxSuisseEnCours(const TablesClassement& m, int I, int b, double totalB) {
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
int Selectionner(const TablesClassement& m, int n, Mieux mieux) {
    int meilleur = 0;
    // Lies below any total still open, so the first unmarked player is taken even with 0 points.
    double total = -1;
    for (int I = 1; I <= n; ++I) {
        // Callers mark with -1 or -2; any negative value means the same here.
        if (m.TotauxRestants[Ix(I)] < 0) continue;  // already ranked
        if (mieux(I, meilleur, total)) {
            meilleur = I;
            total = m.TotauxRestants[Ix(I)];
        }
    }
    return meilleur;
}

// Two-point totals and wins, as the provisional order counts them.
void TotauxDeuxPoints(const EntreesClassement& e, const Nombres& nombre, TablesClassement& m) {
    // Adds the cells' plain numbers and ignores troisPoints, so a win is worth 2 here even in a
    // series that scores it 3.
    for (int i = 1; i <= e.serie.n; ++i) {
        Centiemes total = 0;
        int victoires = 0;
        for (int j = 1; j <= e.serie.n; ++j) {
            const double v = nombre(i, j);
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
    // The per-player tables hold 51 entries with index 0 unused, so every loop up to n relies on
    // this limit.
    return std::clamp(n, 0, 50);
}

SerieClassee SerieAffichee(const ModulePartage& m) {
    return {std::clamp(m.SerieCourante, 0, 12), NombreClasses(m), SerieAfficheeSuisse(m), m.VictoireATroisPoints};
}

bool SontAdversaires(const ResultatsSerie& r, int i, int j) { return Nombre(r, i, j) != 0 || Nombre(r, j, i) != 0; }

EntreesClassement EntreesSerieAffichee(const ModulePartage& m) {
    EntreesClassement e;
    e.serie = SerieAffichee(m);
    // Points into the module's own table, so the returned inputs must not outlive m.
    e.resultats = &m.TableResultats[Ix(e.serie.serie)];
    e.departageFinal = m.DepartageFinalSuisse;
    if (e.serie.suisse) {
        for (int p = 1; p <= e.serie.n; ++p) e.cp[Ix(p)] = CpJoueurSuisse(m, p);
        e.cpParDefaut = CpParDefautEnVigueur(m);
        // The fictitious player takes the number after the last real one: 9 players make him
        // number 10, and n is then 10 as well.
        if (JoueurFictifSerieAffichee(m) != 0 && m.NombreJoueursSuisse < 50) e.fictif = m.NombreJoueursSuisse + 1;
        for (int p = 1; p <= e.serie.n; ++p) {
            const RondesSansPartie r = SansPartie(m.Absences, e.serie.serie, p);
            e.exempt[Ix(p)] = r.exempt;
            e.forfait[Ix(p)] = r.forfait;
        }
    }
    return e;
}

double ArrondiPair(double valeur) {
    // 2.4 gives 2 and 2.6 gives 3; on an exact half the even neighbour is taken, so 2.5 gives 2
    // and 3.5 gives 4.
    const double bas = std::floor(valeur), reste = valeur - bas;
    if (reste > 0.5) return bas + 1;
    if (reste < 0.5) return bas;
    return std::fmod(bas, 2.0) == 0 ? bas : bas + 1;
}

int CompterRondesJouees(const ResultatsSerie& r, int joueurs, const std::array<int, 51>* sansPartie) {
    joueurs = std::clamp(joueurs, 0, 50);
    int rondes = 0;
    for (int i = 1; i <= joueurs; ++i) {
        // Starts from the rounds without a game, so a player with 3 finished games and one exempt
        // round counts 4.
        int parties = sansPartie ? (*sansPartie)[Ix(i)] : 0;
        for (int j = 1; j <= joueurs; ++j) {
            // A game not played has two empty cells: nothing to read.
            if (r[Ix(i)][Ix(j)].empty() && r[Ix(j)][Ix(i)].empty()) continue;
            // A win (2 and 0) and a draw (1 and 1) both add up to 2.
            if (Nombre(r, j, i) + Nombre(r, i, j) == 2) ++parties;
        }
        // Takes the largest count, so one player with games still to play does not hold the number
        // back.
        rondes = std::max(rondes, parties);
    }
    return rondes;
}

int JoueursRondesJouees(const ModulePartage& m) {
    return SerieAfficheeSuisse(m) ? m.NombreJoueursSuisse + JoueurFictifSerieAffichee(m) : m.TailleSerie;
}

int RondesPrevuesSerieAffichee(const ModulePartage& m) {
    if (SerieAfficheeSuisse(m)) return static_cast<int>(m.RondesPrevues);
    if (SerieAfficheeUnique(m)) return m.NombreJoueurs - 1;
    return JoueursParSerie(m) - 1;
}

std::string TexteRondesJouees(const ModulePartage& m) {
    return std::to_string(m.RondesJouees) + " / " + std::to_string(RondesPrevuesSerieAffichee(m));
}

double CpJoueurSuisse(const ModulePartage& m, int p) {
    // Every third item is a CP: player 4 with an offset of 10 reads item 42.
    const int item = 3 * (p + m.DecalageSuisse);
    if (item < 1 || item > 1000) return 0;
    return m.TableJoueurs[Ix(item)].EnNombre();
}

double CalculerCpParDefaut(const ModulePartage& m) {
    const int N = m.NombreJoueursSuisse;
    const int f = N % 2 != 0 ? 1 : 0;
    double cp = 2000;
    for (int p = 1; p <= N + f; ++p) {
        const double v = CpJoueurSuisse(m, p);
        if (v != 0 && v < cp) cp = v;
    }
    // CPs of 850, 0 and 1400 give 850, as the 0 is skipped. When every CP is 1200 or more, or
    // nobody has one, the result is 1000.
    return cp > 1000 ? 1000 : cp;
}

double CpParDefautEnVigueur(const ModulePartage& m) {
    return m.CpParDefaut ? *m.CpParDefaut : CalculerCpParDefaut(m);
}

// Must run before CompterSonnebornBerger and CompterSolkoff, which read the totals it writes, and
// before the ranking, which uses up TotauxRestants.
void CompterPoints(const EntreesClassement& e, TablesClassement& t) {
    const SerieClassee& se = e.serie;
    RemettreAZero(t, se.n);
    for (int i = 1; i <= se.n; ++i) {
        Centiemes total = 0;
        int victoires = 0;
        for (int j = 1; j <= se.n; ++j) {
            const std::string& c = e.R(i, j);
            if (c.empty()) continue;  // no points, no win
            total += EnCentiemes(PointsCellule(c, se.troisPoints, se.suisse));
            // Judged on the cell's own number, not on the points it scored, so the count does not
            // depend on troisPoints.
            if (NombreCellule(c) >= 2) ++victoires;
        }
        // A round without a game scores as its cell would: the exempt player
        // as a win, the absent one as a forfeit loss.
        total += e.exempt[Ix(i)] * EnCentiemes(PointsCellule("     2", se.troisPoints, true));
        // Rounds without a game add points only: victoires comes from the cells, so an exempt win
        // is not in NombreVictoires.
        total += e.forfait[Ix(i)] * EnCentiemes(PointsCellule("     0F", se.troisPoints, true));
        t.TotalPoints[Ix(i)] = DeCentiemes(total);
        t.NombreVictoires[Ix(i)] = victoires;
        // The ranking overwrites TotauxRestants with negative marks; TotalPoints and CopieTotaux
        // keep the real totals.
        t.TotauxRestants[Ix(i)] = t.CopieTotaux[Ix(i)] = t.TotalPoints[Ix(i)];
    }
}

void CompterSonnebornBerger(const EntreesClassement& e, TablesClassement& t) {
    // A win over an opponent with 3 points and a draw with one who has 4 give 2 * 3 + 4 = 10.
    for (int i = 1; i <= e.serie.n; ++i) {
        Centiemes sb = 0;
        for (int j = 1; j <= e.serie.n; ++j) {
            const std::string& c = e.R(i, j);
            if (c.empty()) continue;
            const Centiemes total = EnCentiemes(t.TotalPoints[Ix(j)]);
            if (CelluleEgale(c, 2)) sb += 2 * total;
            else if (CelluleEgale(c, 1)) sb += total;
        }
        t.SonnebornBerger[Ix(i)] = DeCentiemes(sb);
    }
}

namespace {

// For each player, lists the opponents, sums their totals in hundredths and derives the cut values
// from that sum. For opponents with 7, 5, 4 and 2 points, Solkoff is 18, the median 18 - 7 - 2 =
// 9, and the three cuts are 16, 12 and 7.
void CompterSolkoff(const EntreesClassement& e, const Nombres& nombre, TablesClassement& t) {
    constexpr Centiemes Aucun = 100 * 100;  // the value taken when no opponent is left
    const int n = e.serie.n;
    std::array<int, 51> adversaires{};  // player i's opponents, in number order
    for (int i = 1; i <= n; ++i) {
        int nombreAdversaires = 0;
        for (int j = 1; j <= n; ++j)
            if (nombre(i, j) != 0 || nombre(j, i) != 0) adversaires[Ix(nombreAdversaires++)] = j;
        const auto opposes = std::span<const int>(adversaires.data(), Ix(nombreAdversaires));
        // Without any opponent bas stays at Aucun, so the median comes to 0 - 0 - 100 = -100.
        Centiemes solkoff = 0, haut = 0, bas = Aucun;
        for (const int j : opposes) {
            const Centiemes v = EnCentiemes(t.TotalPoints[Ix(j)]);
            solkoff += v;
            if (v > haut) haut = v;
            if (v < bas) bas = v;
        }
        // How many opponents the player lacks to reach three, the most that the cut values remove.
        t.AdversairesManquants[Ix(i)] = std::max(0, 3 - nombreAdversaires);
        t.Solkoff[Ix(i)] = DeCentiemes(solkoff);
        t.SolkoffMedian[Ix(i)] = ArrondiPair(DeCentiemes(solkoff - haut - bas));

        // The k lowest opponent totals, one pass each; equal totals give the
        // lowest player number first.
        auto plusBas = [&](int k) {
            std::array<bool, 51> pris{};
            // Index 0 is unused and the array ends at 3, so k must not exceed 3.
            std::array<Centiemes, 4> valeurs{};
            for (int passe = 1; passe <= k; ++passe) {
                Centiemes minimum = Aucun;
                int trouve = 0;
                for (const int j : opposes) {
                    if (pris[Ix(j)]) continue;
                    const Centiemes v = EnCentiemes(t.TotalPoints[Ix(j)]);
                    if (v < minimum) minimum = v, trouve = j;
                }
                // When no opponent is left trouve is 0: nobody is marked and the pass returns
                // Aucun, so a cut deeper than the number of opponents subtracts 100.
                if (trouve) pris[Ix(trouve)] = true;
                valeurs[Ix(passe)] = minimum;
            }
            return valeurs;
        };
        // Only the last pass of each call is used: the lowest, second lowest and third lowest
        // total.
        const auto un = plusBas(1), deux = plusBas(2), trois = plusBas(3);
        t.SolkoffTronque1[Ix(i)] = ArrondiPair(DeCentiemes(solkoff - un[1]));
        // Each cut starts from the rounded value of the one before, so these lines must stay in
        // this order and a rounding carries on into the next cut.
        t.SolkoffTronque2[Ix(i)] = ArrondiPair(t.SolkoffTronque1[Ix(i)] - DeCentiemes(deux[2]));
        t.SolkoffTronque3[Ix(i)] = ArrondiPair(t.SolkoffTronque2[Ix(i)] - DeCentiemes(trois[3]));
    }
}

void CompterCpAdversaires(const EntreesClassement& e, const Nombres& nombre, TablesClassement& t) {
    const int n = e.serie.n;
    for (int p = 1; p <= n; ++p) t.CpAdversaires[Ix(p)] = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Also skips i himself as long as his own cell holds no number.
            if (nombre(i, j) == 0 && nombre(j, i) == 0) continue;
            // A forfeit brings no CP.
            if (ForfaitSuisse(e.R(j, i))) continue;
            const double cp = e.cp[Ix(j)];
            t.CpAdversaires[Ix(i)] += cp;
            if (cp == 0) t.CpAdversaires[Ix(i)] += e.cpParDefaut;
        }
    // Comes after the loops because they have summed opponents for the fictitious player as for
    // everyone else.
    if (e.fictif >= 1 && e.fictif <= 50) t.CpAdversaires[Ix(e.fictif)] = 0;
}

// Ranks twice, because comparing results against the other players walks OrdreClassement and so
// needs a complete order to start from. The first pass makes one without that criterion, the
// second ranks again with it.
void ClasserProvisoirement(const EntreesClassement& e, const Nombres& nombres, TablesClassement& t) {
    const int n = e.serie.n;
    for (int k = 1; k <= 50; ++k) t.OrdreClassement[Ix(k)] = 0;
    for (int p = 1; p <= n; ++p) t.TotalPoints[Ix(p)] = t.NombreVictoires[Ix(p)] = t.SonnebornBerger[Ix(p)] = 0;
    TotauxDeuxPoints(e, nombres, t);

    // First pass: totals, wins and the direct game.
    for (int J = 1; J <= n; ++J) {
        const int choisi =
            Selectionner(t, n, [&](int I, int b, double tb) { return MieuxToutesRondes(e, nombres, t, I, b, tb, false); });
        if (choisi == 0) break;
        t.OrdreClassement[Ix(J)] = choisi;
        t.TotauxRestants[Ix(choisi)] = -1;
    }

    // The first pass left every TotauxRestants at -1, so the totals must be counted again or the
    // second pass would find nobody to choose.
    RemettreAZero(t, n);
    TotauxDeuxPoints(e, nombres, t);
    for (int p = 1; p <= n; ++p) t.CopieTotaux[Ix(p)] = t.TotalPoints[Ix(p)];

    // Second pass: the whole chain, walking the order as it stands.
    for (int J = 1; J <= n; ++J) {
        const int choisi =
            Selectionner(t, n, [&](int I, int b, double tb) { return MieuxToutesRondes(e, nombres, t, I, b, tb, true); });
        if (choisi == 0) break;
        t.TotauxRestants[Ix(choisi)] = -1;
        t.OrdreClassement[Ix(J)] = choisi;
    }
}

}  // namespace

// The public forms read the cells into a Nombres of their own; CalculerClassement builds one table
// and shares it between the inner forms and the ranking.
void ClasserProvisoirement(const EntreesClassement& e, TablesClassement& t) { ClasserProvisoirement(e, Nombres(e), t); }

void CompterSolkoff(const EntreesClassement& e, TablesClassement& t) { CompterSolkoff(e, Nombres(e), t); }

void CompterCpAdversaires(const EntreesClassement& e, TablesClassement& t) { CompterCpAdversaires(e, Nombres(e), t); }

void CalculerClassement(const EntreesClassement& e, TablesClassement& t) {
    const SerieClassee& se = e.serie;
    const Nombres nombres(e);
    // Has to precede CompterPoints: it leaves two-point totals in TotalPoints, which CompterPoints
    // then replaces with the real ones. Only OrdreClassement is meant to survive from it.
    if (!se.suisse) ClasserProvisoirement(e, nombres, t);

    CompterPoints(e, t);
    CompterSonnebornBerger(e, t);
    if (se.suisse) CompterSolkoff(e, nombres, t);
    // The final tie-break system does not compare CpAdversaires, so that table then keeps its
    // earlier content.
    if (se.suisse && !e.departageFinal) CompterCpAdversaires(e, nombres, t);

    for (int J = 1; J <= se.n; ++J) {
        int choisi = 0;
        if (!se.suisse)
            choisi = Selectionner(t, se.n,
                                  [&](int I, int b, double tb) { return MieuxToutesRondes(e, nombres, t, I, b, tb, true); });
        else if (e.departageFinal)
            choisi = Selectionner(t, se.n, [&](int I, int b, double tb) { return MieuxSuisseFinal(t, I, b, tb); });
        else
            choisi = Selectionner(t, se.n, [&](int I, int b, double tb) { return MieuxSuisseEnCours(t, I, b, tb); });
        if (choisi == 0) break;
        t.RangJoueur[Ix(choisi)] = J;
        // Any negative value takes the player out of the next selections.
        t.TotauxRestants[Ix(choisi)] = -2;
        // The order walked keeps each player once: the one who held rank J
        // takes the chosen player's old place.
        if (!se.suisse) {
            // The search starts at J because the ranks above it are settled.
            for (int P = J; P <= se.n; ++P)
                if (t.OrdreClassement[Ix(P)] == choisi) {
                    // With order 4, 1, 6 and player 6 chosen for rank 1, 4 moves to rank 3 and the
                    // order becomes 6, 1, 4. Without the exchange 4 would vanish from the order
                    // and 6 would stand in it twice.
                    t.OrdreClassement[Ix(P)] = t.OrdreClassement[Ix(J)];
                    break;
                }
        }
        t.OrdreClassement[Ix(J)] = choisi;
    }
}

SerieClassee CalculerClassement(ModulePartage& m) {
    m.JoueurFictif = JoueurFictifSerieAffichee(m);
    const EntreesClassement e = EntreesSerieAffichee(m);
    std::array<int, 51> sansPartie{};
    // Exempt and forfeited rounds both count as played, although neither has a cell for
    // CompterRondesJouees to find.
    for (int p = 1; p <= 50; ++p) sansPartie[Ix(p)] = e.exempt[Ix(p)] + e.forfait[Ix(p)];
    m.RondesJouees = CompterRondesJouees(*e.resultats, JoueursRondesJouees(m), &sansPartie);
    // The module itself is passed as the tables, so the standings land directly in the shared
    // data.
    CalculerClassement(e, m);
    return e.serie;
}
