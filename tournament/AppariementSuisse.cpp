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
            if (NombreCellule(rij) != 0 || NombreCellule(e.R(j, i)) != 0) {
                const double cpj = e.cp[Ix(j)];
                cp += cpj;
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
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return cle(a) > cle(b); });
    std::vector<int> rang(Ix(n) + 1, 0);
    for (int k = 1; k <= 50; ++k) t.OrdreClassement[Ix(k)] = 0;
    for (int k = 1; k <= n; ++k) {
        const int p = ordre[Ix(k - 1)];
        t.OrdreClassement[Ix(k)] = p;
        rang[Ix(p)] = k;
        t.TotauxRestants[Ix(p)] = -1;
    }
    return rang;
}

AppariementSuisse ApparierSuisse(const EntreesAppariement& e, TablesClassement& t) {
    const EntreesClassement& c = e.classement;
    const int n = std::min(c.serie.n, 50);
    for (int i = 1; i <= n; ++i) {
        double total = 0;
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

    a.paires = ApparierJoueurs(ordre, dejaJoue, std::max(1, n - 1 - e.rondesJouees)).paires;
    return a;
}
