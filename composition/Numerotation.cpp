/*
 * Numbers one series in two stages: players linked by club or name are put on chosen runs of
 * numbers, then the numbers still free are drawn. AffecterNumerosSerie copies the series into
 * tables counted from 1, calls PlacerGroupes, seeds the generator and lets TirerNumerosRestants
 * fill the gaps. The vector passed between the stages is indexed by number and holds the player, 0
 * meaning free. Only the second stage draws, so the seeding has to come before it.
 */
#include "composition/Numerotation.h"

#include <cmath>

#include "tournament/GenreSerie.h"

namespace {

// Refers to the caller's vector, so a number written there counts in the next test. Numbers
// outside 1 to n are neither free nor taken.
struct Placement {
    std::vector<int>& numeros;  // number -> player, 0 free
    int n;

    bool Libre(int k) const { return k >= 1 && k <= n && numeros[static_cast<std::size_t>(k)] == 0; }
    bool Pris(int k) const { return k >= 1 && k <= n && numeros[static_cast<std::size_t>(k)] != 0; }

    // A member of a run of m numbers from b + 1 goes on right after the last
    // number taken inside it, or starts it.
    int Course(int b, int m) const {
        // Searching downwards finds the end of the run: with b = 4 and m = 3, once 5 is taken the
        // answer is 6, then 7, then 0 because the run is full.
        for (int k = b + m; k >= b + 2; --k)
            if (k <= n && Libre(k) && Pris(k - 1)) return k;
        return Libre(b + 1) ? b + 1 : 0;
    }

    // The largest group: N first, then 1, 2, 3 ... below N/2.
    int Premier() const {
        // For n = 10 successive members get 10, 1, 2, 3 and 4, then 0, since 5 fails 10 > 2 * 5.
        for (int k = 11; k >= 2; --k)
            if (n > 2 * k && Libre(k) && Pris(k - 1)) return k;
        if (Pris(n) && Libre(1)) return 1;
        return Libre(n) ? n : 0;
    }
};

// Indexed by the group's rank; ranks 0 and 1 are not looked up, as the first group goes through
// Premier.
constexpr int LongueursCourses[12] = {0, 0, 12, 8, 6, 5, 4, 3, 3, 2, 2, 2};

}  // namespace

std::vector<int> PlacerGroupes(const std::vector<std::string>& clubs, const std::vector<std::string>& debutsNoms) {
    const int n = static_cast<int>(clubs.size()) - 1;
    std::vector<int> numeros(static_cast<std::size_t>(n + 1), 0);
    if (n < 2) return numeros;
    auto at = [](auto& v, int i) -> auto& { return v[static_cast<std::size_t>(i)]; };

    // Relatives take one another's club, then each player the key of the
    // first player sharing his registered club or his name: three passes, as
    // the rule is, not a full closure of every chain of links.
    std::vector<std::string> cle(clubs);
    // The update in place matters: relatives 1 of club A and 2 of club B both end on B, because
    // player 2 reads the key player 1 has just taken. Read from an untouched copy, they would
    // merely swap clubs.
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= n; ++q)
            if (q != p && at(debutsNoms, q) == at(debutsNoms, p)) at(cle, p) = at(cle, q);
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= p; ++q)
            if (at(clubs, q) == at(clubs, p) || at(debutsNoms, q) == at(debutsNoms, p)) {
                // A lower q already has its final key from this pass, and q = p matches at the
                // latest.
                at(cle, p) = at(cle, q);
                break;
            }
    std::vector<int> groupe(static_cast<std::size_t>(n + 1), 0), effectif(static_cast<std::size_t>(n + 1), 0);
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= p; ++q)
            if (at(cle, q) == at(cle, p)) {
                // The first player with a key stands for the group and carries its count; the
                // others keep 0.
                at(groupe, p) = q;
                ++at(effectif, q);
                break;
            }

    Placement pl{numeros, n};
    const int moitie = n / 2;
    int finBasse = 0, finHaute = moitie - 1;
    for (int rang = 1; rang <= 11; ++rang) {
        int g = 0;
        for (int q = 1; q <= n; ++q)
            if (g == 0 || at(effectif, q) > at(effectif, g)) g = q;
        // Sizes fall from rank to rank, so after a group of one there is nothing left to place.
        // With n = 10, a largest group of 6 exceeds 5: nothing is placed and every number is
        // drawn.
        if (at(effectif, g) <= 1 || at(effectif, g) > moitie) break;
        at(effectif, g) = 0;

        int base = 0, arret = 0;
        bool basse = false;
        if (rang == 2) base = moitie - 1;
        else if (rang == 3) base = finHaute, arret = n - 1;
        else if (rang >= 4) {
            // The half with more room takes the group, a tie going to the upper one. With n = 20,
            // finHaute = 15 and finBasse = 3, the rooms are 4 and 6, so base becomes 3.
            const int placeHaute = (n - 1) - finHaute, placeBasse = (moitie - 1) - finBasse;
            basse = placeHaute < placeBasse;
            base = basse ? finBasse : finHaute;
            arret = basse ? n - 1 : moitie - 1;
        }

        int dernier = 0;
        bool fin = false;
        for (int p = 1; p <= n; ++p) {
            // Tested before each player, so a group can be cut short; its remaining members and
            // the later groups are left to the draw.
            if (arret != 0 && pl.Pris(arret)) {
                fin = true;
                break;
            }
            if (at(groupe, p) != g) continue;
            const int k = rang == 1 ? pl.Premier() : pl.Course(base, LongueursCourses[rang]);
            if (k == 0) continue;
            at(numeros, k) = p;
            dernier = k;
        }
        if (dernier != 0) {
            if (rang == 1) finBasse = dernier;
            else if (rang <= 3 || !basse) finHaute = dernier;
            else finBasse = dernier;
        }
        if (fin) break;
    }
    return numeros;
}

void TirerNumerosRestants(std::vector<int>& joueurParNumero, Services& svc) {
    const int n = static_cast<int>(joueurParNumero.size()) - 1;
    std::vector<bool> numerote(static_cast<std::size_t>(n + 1), false);
    for (int k = 1; k <= n; ++k)
        if (int p = joueurParNumero[static_cast<std::size_t>(k)]; p >= 1 && p <= n) numerote[static_cast<std::size_t>(p)] = true;
    for (int k = 1; k <= n; ++k) {
        if (joueurParNumero[static_cast<std::size_t>(k)] != 0) continue;
        std::vector<int> sansNumero;
        for (int p = 1; p <= n; ++p)
            if (!numerote[static_cast<std::size_t>(p)]) sansNumero.push_back(p);
        if (sansNumero.empty()) break;
        // With three players left and Rnd at 0.5, floor(1.5) = 1 picks the second. The next line
        // keeps the index inside the list.
        auto i = static_cast<std::size_t>(std::floor(svc.Rnd() * static_cast<double>(sansNumero.size())));
        if (i >= sansNumero.size()) i = sansNumero.size() - 1;
        const int p = sansNumero[i];
        joueurParNumero[static_cast<std::size_t>(k)] = p;
        numerote[static_cast<std::size_t>(p)] = true;
    }
}

void AffecterNumerosSerie(ModulePartage& m, Services& svc, int decalageSerie) {
    const int n = JoueursSerieToutesRondes(m);
    // Sizes out of range leave JoueurParNumero as it was, without telling the caller.
    if (n < 1 || decalageSerie < 0 || decalageSerie + n > 200 || n > 160) return;
    std::vector<std::string> clubs(static_cast<std::size_t>(n + 1)), debuts(static_cast<std::size_t>(n + 1));
    for (int p = 1; p <= n; ++p) {
        clubs[static_cast<std::size_t>(p)] = m.ClubsTries[static_cast<std::size_t>(decalageSerie + p)];
        debuts[static_cast<std::size_t>(p)] = m.DebutNom[static_cast<std::size_t>(decalageSerie + p)];
    }
    std::vector<int> numeros = PlacerGroupes(clubs, debuts);
    // Once per series, so that series numbered within one tick of the clock
    // still get draws of their own.
    const auto millisecondes = static_cast<unsigned long long>(std::llround(svc.Timer() * 1000.0));
    // The multiplier is odd, so different offsets give different seeds at the same clock value.
    svc.Randomize(static_cast<unsigned>(millisecondes) ^ (static_cast<unsigned>(decalageSerie) * 2654435761u));
    TirerNumerosRestants(numeros, svc);
    // Entries 1 to n are filled whatever the offset and hold places within the series, so they
    // must be read before the next series is numbered.
    for (int k = 1; k <= n; ++k) m.JoueurParNumero[static_cast<std::size_t>(k)] = numeros[static_cast<std::size_t>(k)];
}
