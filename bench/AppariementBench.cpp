// The pairing of a Swiss round: it runs under the hourglass, so it must stay
// well inside one frame. Goals for 50 players: median below 1 ms, worst case
// over 1,000 random tournaments below 16 ms.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/max_cardinality_matching.hpp>

#include <algorithm>
#include <map>
#include <chrono>
#include <cstdio>
#include <random>

#include "Banc.h"
#include "support/TournoiAleatoire.h"

namespace {

// Tournaments of 50 players with `ronde` - 1 rounds played, ready to pair round `ronde`.
const std::vector<EtatTournoi>& Tournois50(int ronde) {
    static std::map<int, std::vector<EtatTournoi>> cache;
    auto& v = cache[ronde];
    if (v.empty()) {
        std::mt19937 gen(static_cast<unsigned>(ronde));
        for (int k = 0; k < 32; ++k) v.push_back(JouerTournoi(50, ronde - 1, gen));
    }
    return v;
}

void BM_Appariement50(benchmark::State& state) {
    const auto& tournois = Tournois50(static_cast<int>(state.range(0)));
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& t = tournois[k++ % tournois.size()];
        auto res = ApparierJoueurs(t.Ordre(), t.dejaJoue, t.RondesRestantes());
        benchmark::DoNotOptimize(res);
    }
}
BENCHMARK(BM_Appariement50)->Arg(2)->Arg(10)->Arg(19)->Unit(benchmark::kMicrosecond);

// The pairing of round 10 of 50 players beside Boost's maximum matching of
// the same players over the pairs not yet met: the floor finds a pairing,
// with none of the program's preferences.
void BM_Appariement50ContreBoost(benchmark::State& state) {
    using Graphe = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS>;
    const auto& tournois = Tournois50(10);
    banc::Comparaison c;
    std::size_t k = 0;
    for (auto _ : state) {
        const auto& t = tournois[k++ % tournois.size()];
        c.Programme([&] {
            auto res = ApparierJoueurs(t.Ordre(), t.dejaJoue, t.RondesRestantes());
            benchmark::DoNotOptimize(res);
        });
        c.Plancher([&] {
            const auto ordre = t.Ordre();
            Graphe g(ordre.size());
            for (std::size_t a = 0; a < ordre.size(); ++a)
                for (std::size_t b = a + 1; b < ordre.size(); ++b)
                    if (!t.dejaJoue[ordre[a]][ordre[b]]) boost::add_edge(a, b, g);
            std::vector<boost::graph_traits<Graphe>::vertex_descriptor> mate(ordre.size());
            boost::edmonds_maximum_cardinality_matching(g, &mate[0]);
            benchmark::DoNotOptimize(mate);
        });
    }
    c.Rapporter(state);
}
BENCHMARK(BM_Appariement50ContreBoost)->Unit(benchmark::kMicrosecond);

// Eight players whose pairing the remoteness search never finds.
void BM_RechercheExacte8(benchmark::State& state) {
    const std::vector<int> ordre{4, 7, 2, 5, 3, 6, 8, 1};
    const std::vector<std::pair<int, std::vector<int>>> pasRencontres{
        {4, {5, 6, 1}}, {7, {6, 8, 1}}, {2, {3, 8, 1}}, {5, {4, 3, 8}}, {3, {2, 5, 6}}, {6, {4, 7, 3}}, {8, {7, 2, 5}}, {1, {4, 7, 2}}};
    auto d = RencontresVides(8);
    for (int p = 1; p <= 8; ++p)
        for (int q = 1; q <= 8; ++q) d[p][q] = p != q;
    for (const auto& [p, liste] : pasRencontres)
        for (int q : liste) d[p][q] = d[q][p] = false;
    for (auto _ : state) {
        auto res = ApparierJoueurs(ordre, d, 3);
        benchmark::DoNotOptimize(res);
    }
}
BENCHMARK(BM_RechercheExacte8)->Unit(benchmark::kMicrosecond);

// 1,000 random tournaments (N from 4 to 50, up to 20 rounds): each pairing
// timed once per iteration; median and worst case reported beside the goals.
void BM_PireCas1000Tournois(benchmark::State& state) {
    static const std::vector<EtatTournoi> tournois = [] {
        std::mt19937 gen(2026);
        std::uniform_int_distribution<int> joueurs(4, 50), rondes(1, 20);
        std::vector<EtatTournoi> v;
        for (int k = 0; k < 1000; ++k) {
            int n = joueurs(gen);
            n += n % 2;  // the fictitious player of an odd field
            const int r = std::min(rondes(gen), n - 1);
            v.push_back(JouerTournoi(n, r - 1, gen));
        }
        return v;
    }();
    std::vector<double> durees;
    int exactes = 0, sans = 0;
    for (auto _ : state) {
        durees.clear();
        exactes = sans = 0;
        for (const auto& t : tournois) {
            const auto debut = std::chrono::steady_clock::now();
            auto res = ApparierJoueurs(t.Ordre(), t.dejaJoue, std::max(1, t.RondesRestantes()));
            const auto fin = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(res);
            durees.push_back(std::chrono::duration<double, std::milli>(fin - debut).count());
            exactes += res.rechercheExacte;
            sans += !res.paires;
        }
    }
    std::sort(durees.begin(), durees.end());
    const double mediane = durees[durees.size() / 2], pire = durees.back();
    state.counters["median_ms"] = mediane;
    state.counters["pire_ms"] = pire;
    state.counters["exactes"] = exactes;
    state.counters["sans_appariement"] = sans;
    std::printf("pairing over 1000 random tournaments: median %.3f ms (goal < 1 ms), worst %.3f ms (goal < 16 ms), "
                "%d by the exact search, %d without pairing\n",
                mediane, pire, exactes, sans);
}
BENCHMARK(BM_PireCas1000Tournois)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
