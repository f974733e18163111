#pragma once
// What the benchmarks share: one Qt application (offscreen unless a display
// is chosen), a program folder of the run's own (removed at the end),
// services that answer at once, and the time of each side of a comparison.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/Dossiers.h"
#include "common/FichierSequentiel.h"
#include "platform/Services.h"
#include "platform/qt/Polices.h"
#include "tournament/Inscrits.h"
#include <cstdio>
#include <cstdlib>

// A write of the set-up or of the measured work that fails makes every figure
// meaningless: the run stops there, saying which.
inline void Exiger(bool reussi, const char* quoi) {
    if (reussi) return;
    std::fprintf(stderr, "bench: %s failed\n", quoi);
    std::abort();
}

namespace banc {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

inline void DemarrerQt() {
    static QApplication* app = [] {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char nom[] = "brevalo_bench";
        static char* argv[] = {nom, nullptr};
        auto* a = new QApplication(argc, argv);
        EnregistrerSubstitutionsPolices();
        return a;
    }();
    (void)app;
}

inline const fs::path& Dossier() {
    static const fs::path* dossier = [] {
        const char* base = std::getenv("BREVALO_BENCH_TMP");
        auto* d = new fs::path((base ? fs::path(base) : fs::temp_directory_path()) /
                               ("brevalo-bench-" + std::to_string(::getpid())));
        fs::create_directories(*d / "Tournois");
        setenv("BREVALO_DOSSIER", d->c_str(), 1);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Dossier(), ec);
        });
        return d;
    }();
    return *dossier;
}

class ServicesBench : public Services {
public:
    int MsgBox(const std::string&, int) override {
        ++messages;
        return Msg::OK;
    }
    void Beep() override {}
    void Sablier(bool) override {}
    double Timer() override { return 0; }
    void Attendre(double) override {}
    GeometrieEcran EcranMaximise() override { return {19200, 14400, 19080, 13935}; }
    int messages = 0;
};

// A tournament folder of `n` registered players, with its "Données".
inline void Inscrire(const std::string& tournoi, int n) {
    fs::create_directories(DossierTournoi(tournoi) / "Données");
    static const char* const familles[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand",
                                           "Dubois", "Moreau", "Laurent", "Lefèvre", "Girard"};
    for (int k = 1; k <= n; ++k) {
        const std::string nom = std::string(familles[k % 12]) + " Joueur " + std::to_string(k);
        Exiger(EcrireFicheJoueur(CheminFicheJoueur(tournoi, nom),
                                 {Valeur::DeNombre(k), Valeur::DeTexte(nom), Valeur::DeTexte(k % 5 ? "Damier Lillois" : "Lens"),
                                  k % 11 ? Valeur::DeNombre(2400 - 7 * k) : Valeur::DeTexte("  NC "), Valeur::DeNombre(40000 + k)}),
               "a player's file");
    }
}

// The two sides of a comparison, each timed apart over the iterations; the
// counter "rapport" is the program's time over the floor's.
class Comparaison {
public:
    template <typename F>
    void Programme(F&& f) { programme_ += Chrono(f); }
    template <typename F>
    void Plancher(F&& f) { plancher_ += Chrono(f); }
    void Rapporter(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["programme_ms"] = std::chrono::duration<double, std::milli>(programme_).count() / n;
        state.counters["plancher_ms"] = std::chrono::duration<double, std::milli>(plancher_).count() / n;
        state.counters["rapport"] = std::chrono::duration<double>(programme_) / std::chrono::duration<double>(plancher_);
    }

private:
    template <typename F>
    static Horloge::duration Chrono(F& f) {
        const auto t0 = Horloge::now();
        f();
        return Horloge::now() - t0;
    }
    Horloge::duration programme_{}, plancher_{};
};

}  // namespace banc
