// The round table's save, run after every accepted entry, beside its floor.
// The save is the window's own (Form3::EnregistrerSerieAffichee): "Mémoires",
// "Résultats" and the results document rewritten whole. The floor writes the
// same bytes by plain code with the same steps for each file: a temporary
// file, the write, its flush, the rename, the flush of the folder. The counter
// "rapport" is the save's time over the floor's. The tournament lives on a
// memory file system (/dev/shm) where there is one, so that the flushes cost
// next to nothing and the figures show the program's own work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/Dossiers.h"
#include "platform/Application.h"
#include "rounds/Form3.h"
#include "support/FenetreVide.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Resultats.h"

namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

class ServicesSauvegarde : public Services {
public:
    int MsgBox(const std::string&, int) override { return Msg::OK; }
    void Beep() override {}
    void Sablier(bool) override {}
    double Timer() override { return 0; }
    void Attendre(double) override {}
    GeometrieEcran EcranMaximise() override { return {19200, 14400, 19080, 13935}; }
};

// A program folder of its own for one benchmark, removed afterwards.
class DossierBanc {
public:
    DossierBanc() {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::random_device rd;
        racine_ = base / ("brevalo-bench-sauvegarde-" + std::to_string(rd()));
        fs::create_directories(racine_ / "Tournois");
        setenv("BREVALO_DOSSIER", racine_.c_str(), 1);
    }
    ~DossierBanc() {
        std::error_code ec;
        fs::remove_all(racine_, ec);
    }

private:
    fs::path racine_;
};

bool Flush(const fs::path& chemin, int drapeaux) {
    const int fd = ::open(chemin.c_str(), drapeaux | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && ok;
}

// The floor: the bytes of one file put in its place with the fewest steps a
// safe rewrite has.
bool Plancher(const fs::path& fichier, const std::string& octets) {
    std::string nom(1, '.');
    nom += fichier.filename().string();
    nom += ".tmp-plancher";
    const fs::path temporaire = fichier.parent_path() / nom;
    const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = ::write(fd, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaire.c_str(), fichier.c_str()) == 0;
    return ok && Flush(fichier.parent_path(), O_RDONLY | O_DIRECTORY);
}

// A tournament of `series` series of `taille` players (30: one single series
// of `joueurs`), round 1 of the series shown typed in, then its save timed
// beside the floor.
void Comparer(benchmark::State& state, int taille, int series, int joueurs) {
    DossierBanc dossier;
    ServicesSauvegarde services;
    auto module = std::make_unique<ModulePartage>();
    ModulePartage& m = *module;
    m.NomTournoi = "Open de Lille";
    m.EchelleVerticale = 1;
    m.EchelleHorizontale = 1;
    m.TailleSerieChoisie = m.TailleSerie = taille;
    m.NombreSeries = series;
    m.NombreJoueurs = joueurs;
    m.SerieCourante = 1;
    for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
    ViderTableJoueurs(m);
    for (int p = 1; p <= joueurs; ++p) {
        const auto i = static_cast<std::size_t>(3 * p - 2);
        m.TableJoueurs[i] = Valeur::DeTexte("Joueur numéro " + std::to_string(p));
        m.TableJoueurs[i + 1] = Valeur::DeTexte("Damier Lillois");
        m.TableJoueurs[i + 2] = Valeur::DeNombre(2300 - 9 * p);
        m.TableJoueurs[i + 500] = Valeur::DeNombre(40000 + p);
    }
    CreerDossier(DossierTournoi(m.NomTournoi));
    CreerDossier(DossierDonnees(m.NomTournoi));
    EcrireMemoires(m, Valeur::DeNombre(taille));
    // Earlier series' results, as a tournament under way has them.
    for (int s = 2; s <= series; ++s)
        for (int i = 1; i <= taille; ++i)
            for (int j = 1; j <= taille; ++j)
                if (i != j) m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = i < j ? "   2" : "   0";
    EnregistrerResultats(m, nullptr);

    Application app(services);
    app.Enregistrer(Form3::CodeFenetre, [&m](Application& a) { return std::make_unique<Form3>(a, m); });
    app.Recharger(Form3::CodeFenetre);
    app.FinEvenement();
    auto& f = *app.Trouver<Form3>(Form3::CodeFenetre);
    for (int ligne = 2; ligne < f.LignesGrille() && !f.MSFlexGrid1.TextMatrix(ligne, 1).empty(); ++ligne) {
        f.MSFlexGrid1.SetTextMatrix(ligne, 2, "   2");
        f.MSFlexGrid1.SetTextMatrix(ligne, 3, "   0");
    }
    if (!f.EnregistrerSerieAffichee(Form3::Signalement::UneFois)) {
        state.SkipWithError("the save failed");
        return;
    }
    std::vector<std::pair<fs::path, std::string>> fichiers;
    for (const char* nom : {"Mémoires", "Résultats", "RESULTATS de la Série1.Doc"}) {
        const fs::path fichier = FichierDonnees(m.NomTournoi, nom);
        fichiers.emplace_back(fichier, LireOctets(fichier));
    }

    Horloge::duration sauvegarde{}, plancher{};
    for (auto _ : state) {
        auto t0 = Horloge::now();
        benchmark::DoNotOptimize(f.EnregistrerSerieAffichee(Form3::Signalement::UneFois));
        auto t1 = Horloge::now();
        for (const auto& [fichier, octets] : fichiers) benchmark::DoNotOptimize(Plancher(fichier, octets));
        auto t2 = Horloge::now();
        sauvegarde += t1 - t0;
        plancher += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    std::size_t octets = 0;
    for (const auto& fichier : fichiers) octets += fichier.second.size();
    state.counters["octets"] = static_cast<double>(octets);
    state.counters["plancher_ms"] = std::chrono::duration<double, std::milli>(plancher).count() / n;
    state.counters["rapport"] = std::chrono::duration<double>(sauvegarde) / std::chrono::duration<double>(plancher);
}

void BM_SauvegardeSerieDeHuit(benchmark::State& state) { Comparer(state, 8, 4, 32); }
BENCHMARK(BM_SauvegardeSerieDeHuit)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SauvegardeSerieUniqueDe24(benchmark::State& state) { Comparer(state, 30, 1, 24); }
BENCHMARK(BM_SauvegardeSerieUniqueDe24)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
