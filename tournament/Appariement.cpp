#include "tournament/Appariement.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>
#include <algorithm>
#include <cstdlib>

namespace {

using Graphe = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
using Sommet = boost::graph_traits<Graphe>::vertex_descriptor;

bool Joue(const Rencontres& d, int p, int q) {
    const auto dans = [&](int a, int b) {
        return a >= 0 && b >= 0 && static_cast<std::size_t>(a) < d.size() && static_cast<std::size_t>(b) < d[a].size() && d[a][b];
    };
    return dans(p, q) || dans(q, p);
}

// A perfect matching of `joueurs` over the pairs not yet met: mate[p] for
// every p of the list (indices by player number); empty when there is none.
std::vector<int> CouplageParfait(const std::vector<int>& joueurs, const Rencontres& d, int n) {
    const std::size_t k = joueurs.size();
    if (k % 2 != 0) return {};
    std::vector<int> resultat(static_cast<std::size_t>(n) + 1, 0);
    if (k == 0) return resultat;
    Graphe g(k);
    for (std::size_t a = 0; a < k; ++a)
        for (std::size_t b = a + 1; b < k; ++b)
            if (joueurs[a] != joueurs[b] && !Joue(d, joueurs[a], joueurs[b])) boost::add_edge(a, b, g);
    std::vector<Sommet> mate(k);
    boost::edmonds_maximum_cardinality_matching(g, &mate[0]);
    if (boost::matching_size(g, &mate[0]) * 2 != k) return {};
    for (std::size_t a = 0; a < k; ++a) resultat[static_cast<std::size_t>(joueurs[a])] = joueurs[mate[a]];
    return resultat;
}

struct Etat {
    int n;
    const std::vector<int>& ordre;    // rank i (0-based) -> player
    std::vector<int> rang;            // player -> rank (0-based)
    const Rencontres& d;
    std::vector<double> base;         // the remoteness before any penalty
};

// One pass of the remoteness search. True with the pairs when every pick found
// an opponent; otherwise `echec` is the pick left without one (0: no pick).
bool Passe(const Etat& e, const std::vector<double>& penalite, std::vector<Paire>& paires, int& echec) {
    const int n = e.n;
    std::vector<std::vector<bool>> appariable(static_cast<std::size_t>(n) + 1, std::vector<bool>(static_cast<std::size_t>(n) + 1, false));
    for (int p = 1; p <= n; ++p)
        for (int q = 1; q <= n; ++q)
            if (p != q && !Joue(e.d, p, q)) appariable[p][q] = true;
    std::vector<double> eloignement(static_cast<std::size_t>(n) + 1, 0.0);
    for (int p = 1; p <= n; ++p) eloignement[p] = e.base[p] + penalite[p];
    paires.clear();
    for (int t = 0; t < n / 2; ++t) {
        double meilleur = 0;
        int m = -1;
        for (int i = 0; i < n; ++i)
            if (eloignement[e.ordre[i]] > meilleur) meilleur = eloignement[e.ordre[i]], m = i;
        if (m < 0) {
            echec = 0;
            return false;
        }
        const int choisi = e.ordre[m];
        eloignement[choisi] = 0;
        int adversaire = 0, distance = 100;
        for (int j = 0; j < n; ++j)
            if (appariable[choisi][e.ordre[j]] && std::abs(m - j) < distance) distance = std::abs(m - j), adversaire = e.ordre[j];
        for (int x = 1; x <= n; ++x) {
            appariable[x][choisi] = appariable[choisi][x] = false;
            if (adversaire) appariable[x][adversaire] = appariable[adversaire][x] = false;
        }
        if (!adversaire) {
            echec = choisi;
            return false;
        }
        eloignement[adversaire] = 0;
        paires.push_back({choisi, adversaire});
    }
    return true;
}

// The exact search: the same pick order (largest remoteness, the better ranked
// on a tie) and the nearest-ranked opponent first, taking only an opponent
// after whom the players left can still all be paired. Since the players left
// always admit a perfect matching, the first such opponent never leads to a
// dead end, so the search never backtracks.
std::vector<Paire> RechercheExacte(const Etat& e, std::vector<int> couplage) {
    const int n = e.n;
    std::vector<bool> libre(static_cast<std::size_t>(n) + 1, true);
    std::vector<Paire> paires;
    for (int t = 0; t < n / 2; ++t) {
        int m = -1;
        for (int i = 0; i < n; ++i)
            if (libre[e.ordre[i]] && (m < 0 || e.base[e.ordre[i]] > e.base[e.ordre[m]])) m = i;
        const int choisi = e.ordre[m];
        libre[choisi] = false;
        // Candidates by rank distance, the one above first on a tie.
        for (int ecart = 1; ecart < n; ++ecart) {
            bool pris = false;
            for (int j : {m - ecart, m + ecart}) {
                if (j < 0 || j >= n) continue;
                const int q = e.ordre[j];
                if (!libre[q] || Joue(e.d, choisi, q)) continue;
                if (couplage[choisi] != q) {
                    std::vector<int> reste;
                    for (int x = 1; x <= n; ++x)
                        if (libre[x] && x != q) reste.push_back(x);
                    auto autre = CouplageParfait(reste, e.d, n);
                    if (autre.empty()) continue;
                    couplage = std::move(autre);
                }
                libre[q] = false;
                paires.push_back({choisi, q});
                pris = true;
                break;
            }
            if (pris) break;
        }
    }
    return paires;
}

}  // namespace

Rencontres RencontresVides(int n) {
    return Rencontres(static_cast<std::size_t>(n) + 1, std::vector<bool>(static_cast<std::size_t>(n) + 1, false));
}

bool AppariementParfaitPossible(const std::vector<int>& joueurs, const Rencontres& dejaJoue) {
    int n = 0;
    for (int p : joueurs) n = std::max(n, p);
    return !CouplageParfait(joueurs, dejaJoue, n).empty();
}

ResultatAppariement ApparierJoueurs(const std::vector<int>& ordre, const Rencontres& dejaJoue, int rondesRestantes, int passesMax) {
    ResultatAppariement resultat;
    const int n = static_cast<int>(ordre.size());
    if (n == 0 || n % 2 != 0) return resultat;
    Etat e{n, ordre, std::vector<int>(static_cast<std::size_t>(n) + 1, 0), dejaJoue, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0)};
    for (int i = 0; i < n; ++i) {
        if (ordre[i] < 1 || ordre[i] > n) return resultat;
        e.rang[ordre[i]] = i;
    }
    // A complete pass is a perfect matching: without one, no pass can end.
    std::vector<int> tous(ordre.begin(), ordre.end());
    auto couplage = CouplageParfait(tous, dejaJoue, n);
    if (couplage.empty()) return resultat;

    const double diviseur = rondesRestantes > 0 ? rondesRestantes : 1;
    for (int i = 0; i < n; ++i) {
        double somme = 0;
        for (int j = 0; j < n; ++j)
            if (i != j && !Joue(dejaJoue, ordre[i], ordre[j])) somme += std::abs(i - j);
        e.base[ordre[i]] = somme / diviseur;
    }

    std::vector<double> penalite(static_cast<std::size_t>(n) + 1, 0.0);
    int dernierEchec = 0;
    std::vector<Paire> paires;
    while (resultat.passes < passesMax) {
        ++resultat.passes;
        int echec = 0;
        if (Passe(e, penalite, paires, echec)) {
            resultat.paires = std::move(paires);
            return resultat;
        }
        if (echec == 0) break;  // nothing left to pick: the search is stuck
        if (echec != dernierEchec) {
            dernierEchec = echec;
            penalite[echec] = 1;
        } else {
            penalite[echec] += 1;
        }
    }
    resultat.rechercheExacte = true;
    resultat.paires = RechercheExacte(e, std::move(couplage));
    return resultat;
}

bool ABlancs(int ecartA, int ecartB, int rangA, int rangB) {
    if (ecartA == ecartB) {
        if (rangA < rangB)
            --ecartA;
        else
            --ecartB;
    }
    return !(ecartA > ecartB);
}
