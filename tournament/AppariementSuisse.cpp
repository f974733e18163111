/*
 * Ranks the Swiss players and pairs their next round. ApparierSuisse writes TotalPoints first,
 * because CalculerDepartagesSuisses sums opponents' totals and ClasserSuisse sorts on them, and
 * then builds the matrix of players who have already met. With nobody out of the round, the whole
 * grid goes to ApparierJoueurs. Otherwise the players out and the fictitious one are dropped, an
 * odd remainder gives up one exempt player, and ApparierParmi renumbers the rest for the same
 * search.
 */
#include "tournament/AppariementSuisse.h"

#include <algorithm>
#include <numeric>
#include <tuple>

void CalculerDepartagesSuisses(const EntreesClassement& e, TablesClassement& t) {
    const int n = std::min(e.serie.n, 50);
    for (int i = 1; i <= n; ++i) {
        double cp = 0, sb = 0, sk = 0;
        for (int j = 1; j <= n; ++j) {
            const std::string& rij = e.R(i, j);
            // A number in either cell makes j an opponent, so a lost game whose own cell counts 0
            // is still found through the other player's cell.
            if (NombreCellule(rij) != 0 || NombreCellule(e.R(j, i)) != 0) {
                const double cpj = e.cp[Ix(j)];
                cp += cpj;
                // An opponent with a CP of 0 has just added nothing, so the default takes its
                // place.
                if (cpj == 0) cp += e.cpParDefaut;
                if (j != i) sk += t.TotalPoints[Ix(j)];
            }
            if (CelluleEgale(rij, 2))
                sb += 2 * t.TotalPoints[Ix(j)];
            else if (CelluleEgale(rij, 1))
                sb += t.TotalPoints[Ix(j)];
        }
        t.CpAdversaires[Ix(i)] = cp;
        t.SonnebornBerger[Ix(i)] = sb;
        t.Solkoff[Ix(i)] = ArrondiPair(sk);
    }
}

std::vector<int> ClasserSuisse(TablesClassement& t, int n) {
    n = std::min(n, 50);
    std::vector<int> ordre(Ix(n));
    std::iota(ordre.begin(), ordre.end(), 1);
    const auto cle = [&t](int p) {
        return std::make_tuple(t.TotalPoints[Ix(p)], t.Solkoff[Ix(p)], t.SonnebornBerger[Ix(p)], t.CpAdversaires[Ix(p)]);
    };
    // With a strict comparison, equal keys stay in the ascending order that iota gave them.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return cle(a) > cle(b); });
    std::vector<int> rang(Ix(n) + 1, 0);
    // All 50 ranks are cleared, so a longer series ranked earlier leaves no player above rank n.
    for (int k = 1; k <= 50; ++k) t.OrdreClassement[Ix(k)] = 0;
    for (int k = 1; k <= n; ++k) {
        const int p = ordre[Ix(k - 1)];
        t.OrdreClassement[Ix(k)] = p;
        rang[Ix(p)] = k;
        t.TotauxRestants[Ix(p)] = -1;
    }
    return rang;
}

bool AvecAbsents(const EntreesAppariement& e) {
    return std::find(e.horsRonde.begin(), e.horsRonde.end(), true) != e.horsRonde.end();
}

namespace {

// The pairs of the players of `ordre` (best first, any numbers below the
// size of dejaJoue), numbered 1 to k for the search and back.
std::optional<std::vector<Paire>> ApparierParmi(const std::vector<int>& ordre, const Rencontres& dejaJoue,
                                                int rondesJouees) {
    const int k = static_cast<int>(ordre.size());
    // Nobody to pair is a success with no pairs, not the nullopt of a failed search.
    if (k == 0) return std::vector<Paire>{};
    std::vector<int> local(Ix(k));
    Rencontres d = RencontresVides(k);
    for (int a = 0; a < k; ++a) {
        local[Ix(a)] = a + 1;
        // With ordre {7, 3, 9}, d[1][3] copies dejaJoue[7][9].
        for (int b = 0; b < k; ++b) d[Ix(a + 1)][Ix(b + 1)] = dejaJoue[Ix(ordre[Ix(a)])][Ix(ordre[Ix(b)])];
    }
    // The distance shrinks as rounds are played but never drops below 1: 8 players after 3 rounds
    // give 4, after 7 rounds 1.
    auto res = ApparierJoueurs(local, d, std::max(1, k - 1 - rondesJouees));
    if (!res.paires) return std::nullopt;
    // The way back from local numbers: local 2 is ordre[1], player 3 in the example above.
    for (auto& p : *res.paires) p = {ordre[Ix(p.choisi - 1)], ordre[Ix(p.adversaire - 1)]};
    return res.paires;
}

}  // namespace

AppariementSuisse ApparierSuisse(const EntreesAppariement& e, TablesClassement& t) {
    const EntreesClassement& c = e.classement;
    const int n = std::min(c.serie.n, 50);
    for (int i = 1; i <= n; ++i) {
        // Rounds without a game have no cell, so their points are the starting value.
        double total = e.pointsSansPartie[Ix(i)];
        for (int j = 1; j <= 50; ++j) total += NombreCellule(c.R(i, j));
        t.TotalPoints[Ix(i)] = total;
    }
    CalculerDepartagesSuisses(c, t);
    AppariementSuisse a;
    a.rang = ClasserSuisse(t, n);
    std::vector<int> ordre;
    for (int k = 1; k <= n; ++k) ordre.push_back(t.OrdreClassement[Ix(k)]);

    Rencontres dejaJoue = RencontresVides(n);
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= n; ++q) dejaJoue[Ix(p)][Ix(q)] = p != q && SontAdversaires(*c.resultats, p, q);

    if (!AvecAbsents(e)) {
        // An exempt player of an earlier round has had his round without a
        // game: the fictitious player is no opponent for him while another
        // can take it; when no other can, he does.
        Rencontres sansExempts = dejaJoue;
        // Remembers whether the stricter matrix differs from dejaJoue; if it does not, a second
        // search would only repeat the first.
        bool exemptsEcartes = false;
        for (int p = 1; p <= n && c.fictif >= 1 && c.fictif <= n; ++p)
            if (Ix(p) < e.dejaExempt.size() && e.dejaExempt[Ix(p)] && p != c.fictif && !dejaJoue[Ix(p)][Ix(c.fictif)]) {
                sansExempts[Ix(p)][Ix(c.fictif)] = sansExempts[Ix(c.fictif)][Ix(p)] = true;
                exemptsEcartes = true;
            }
        const int eloignement = std::max(1, n - 1 - e.rondesJouees);
        a.paires = ApparierJoueurs(ordre, sansExempts, eloignement).paires;
        if (!a.paires && exemptsEcartes) a.paires = ApparierJoueurs(ordre, dejaJoue, eloignement).paires;
        return a;
    }
    // The size test lets an empty or short vector mean that nobody further on is out.
    const auto hors = [&](int p) { return p == c.fictif || (Ix(p) < e.horsRonde.size() && e.horsRonde[Ix(p)]); };
    const auto exempte = [&](int p) { return Ix(p) < e.dejaExempt.size() && e.dejaExempt[Ix(p)]; };
    std::erase_if(ordre, hors);
    if (ordre.size() % 2 != 0) {
        // From the lowest ranked up: first those never exempt, then the others.
        for (bool deja : {false, true}) {
            // With ordre {4, 1, 6, 2, 5} and 5 already exempt, the first pass tries 2, 6, 1, 4 and
            // only the second tries 5.
            for (auto it = ordre.rbegin(); it != ordre.rend() && a.exempt == 0; ++it) {
                if (exempte(*it) != deja) continue;
                std::vector<int> reste;
                for (int p : ordre)
                    if (p != *it) reste.push_back(p);
                // This only asks whether the others can all be paired; the actual pairs are
                // searched once, after the choice.
                if (AppariementParfaitPossible(reste, dejaJoue)) a.exempt = *it;
            }
            if (a.exempt) break;
        }
        // The ranks are filled in even here; only paires stays nullopt.
        if (a.exempt == 0) return a;
        std::erase(ordre, a.exempt);
    }
    a.paires = ApparierParmi(ordre, dejaJoue, e.rondesJouees);
    return a;
}
