// The round table's save, run after every accepted entry, beside its floor.
// Each iteration changes one result of round 1 in the grid, as an entry does,
// then times the window's own save (Form3::EnregistrerSerieAffichee):
// "Mémoires", "Résultats" and the results document rewritten whole, and the
// published pages it rewrites (the series' round table and standings, the
// index when it changes). The floor then writes the same bytes, of every file
// the save replaced, by plain code with the same steps for each file: a
// temporary file, the write, its flush, the rename, the flush of the folder.
// The counter "rapport" is the save's time over the floor's; "pages" is the
// count of pages it rewrote, "plancher_pages_ms" their part of the floor. The
// tournament lives on a memory file system (/dev/shm) where there is one, so
// that the flushes cost next to nothing and the figures show the program's
// own work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Banc.h"
#include "common/Dossiers.h"
#include "platform/Application.h"
#include "publication/Publication.h"
#include "rounds/Form3.h"
#include "swiss/Form20.h"
#include "swiss/GrilleSuisse.h"
#include "support/FenetreVide.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Resultats.h"

namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

// A program folder of its own for one benchmark, removed afterwards, and the
// program folder of the benchmarks that follow given back to them (else they
// would make theirs anew in this one, which nobody removes).
class DossierBanc {
public:
    DossierBanc() {
        if (const char* avant = std::getenv("BREVALO_DOSSIER")) avant_ = avant;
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
        if (avant_) setenv("BREVALO_DOSSIER", avant_->c_str(), 1);
        else unsetenv("BREVALO_DOSSIER");
    }
    DossierBanc(const DossierBanc&) = delete;
    DossierBanc& operator=(const DossierBanc&) = delete;

private:
    fs::path racine_;
    std::optional<std::string> avant_;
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

// The identity of each plain file of a folder: a rewrite puts a new file (a
// new inode) in the place of the old one.
using Identites = std::map<fs::path, std::pair<ino_t, std::int64_t>>;
void Recenser(const fs::path& dossier, Identites& identites) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec)) {
        struct stat etat {};
        if (e.path().filename().native().starts_with(".") || ::lstat(e.path().c_str(), &etat) != 0 ||
            !S_ISREG(etat.st_mode))
            continue;
        identites[e.path()] = {etat.st_ino, static_cast<std::int64_t>(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec};
    }
}
Identites Recenser(const std::string& tournoi) {
    Identites identites;
    Recenser(DossierDonnees(tournoi), identites);
    Recenser(DossierPublication(tournoi), identites);
    return identites;
}

// The shared module of the benchmarks' tournament at the scale of 1, with its
// folders made.
std::unique_ptr<ModulePartage> ModuleTournoi() {
    auto m = std::make_unique<ModulePartage>();
    m->NomTournoi = "Open de Lille";
    m->EchelleVerticale = 1;
    m->EchelleHorizontale = 1;
    Exiger(CreerDossier(DossierTournoi(m->NomTournoi)), "a folder");
    Exiger(CreerDossier(DossierDonnees(m->NomTournoi)), "a folder");
    return m;
}

// Times `saisie` (an entry and the save it runs) at each iteration beside the
// floor: every file it replaced in "Données" and "Publication" written again,
// with the same bytes, by Plancher. `preparer`, run before it and not timed,
// readies the entry (the click on the cell).
template <typename Preparation, typename Saisie>
void Mesurer(benchmark::State& state, const std::string& tournoi, Preparation preparer, Saisie saisie) {
    const fs::path publication = DossierPublication(tournoi);
    Horloge::duration sauvegarde{}, plancher{}, plancherPages{};
    std::size_t octets = 0, pages = 0;
    std::vector<std::pair<fs::path, std::string>> fichiers;
    bool gain = true;
    for (auto _ : state) {
        gain = !gain;
        preparer();
        const Identites avant = Recenser(tournoi);
        const auto t0 = Horloge::now();
        if (!saisie(gain)) {
            state.SkipWithError("the save failed");
            return;
        }
        const auto t1 = Horloge::now();
        // What the save replaced, read back for the floor (not timed).
        fichiers.clear();
        for (const auto& [fichier, identite] : Recenser(tournoi)) {
            const auto it = avant.find(fichier);
            if (it == avant.end() || it->second != identite) fichiers.emplace_back(fichier, LireOctets(fichier));
        }
        const auto t2 = Horloge::now();
        for (const auto& [fichier, contenu] : fichiers) {
            const auto d = Horloge::now();
            benchmark::DoNotOptimize(Plancher(fichier, contenu));
            if (fichier.parent_path() == publication) plancherPages += Horloge::now() - d;
        }
        const auto t3 = Horloge::now();
        sauvegarde += t1 - t0;
        plancher += t3 - t2;
        for (const auto& [fichier, contenu] : fichiers) {
            octets += contenu.size();
            pages += fichier.parent_path() == publication ? 1 : 0;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fichiers"] = static_cast<double>(fichiers.size());
    state.counters["pages"] = static_cast<double>(pages) / n;
    state.counters["octets"] = static_cast<double>(octets) / n;
    state.counters["plancher_ms"] = std::chrono::duration<double, std::milli>(plancher).count() / n;
    state.counters["plancher_pages_ms"] = std::chrono::duration<double, std::milli>(plancherPages).count() / n;
    state.counters["rapport"] = std::chrono::duration<double>(sauvegarde) / std::chrono::duration<double>(plancher);
}

// A tournament of `series` series of `taille` players (30: one single series
// of `joueurs`), round 1 of the series shown typed in, then its save timed
// beside the floor.
void Comparer(benchmark::State& state, int taille, int series, int joueurs) {
    DossierBanc dossier;
    banc::ServicesBench services;
    const auto module = ModuleTournoi();
    ModulePartage& m = *module;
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
    Exiger(EcrireMemoires(m, Valeur::DeNombre(taille)), "Mémoires");
    // Earlier series' results, as a tournament under way has them.
    for (int s = 2; s <= series; ++s)
        for (int i = 1; i <= taille; ++i)
            for (int j = 1; j <= taille; ++j)
                if (i != j) m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = i < j ? "   2" : "   0";
    Exiger(EnregistrerResultats(m, nullptr) == EcritureResultats::Ecrit, "Résultats");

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
    // That first save found no index: it published every series' pages, as a
    // tournament under way has them. The entry: the first game of round 1 won
    // by White, then drawn, in turn; the window's save is timed.
    Mesurer(state, m.NomTournoi, [] {}, [&f](bool gain) {
        f.MSFlexGrid1.SetTextMatrix(2, 2, gain ? "   2" : "   1");
        f.MSFlexGrid1.SetTextMatrix(2, 3, gain ? "   0" : "   1");
        return f.EnregistrerSerieAffichee(Form3::Signalement::UneFois);
    });
}

void BM_SauvegardeSerieDeHuit(benchmark::State& state) { Comparer(state, 8, 4, 32); }
BENCHMARK(BM_SauvegardeSerieDeHuit)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SauvegardeSerieUniqueDe24(benchmark::State& state) { Comparer(state, 30, 1, 24); }
BENCHMARK(BM_SauvegardeSerieUniqueDe24)->UseManualTime()->Unit(benchmark::kMillisecond);

// A single Swiss series of `n` players, round 1 paired as the window shows it;
// each iteration types a result of player 1 (a win, then a draw, in turn)
// through the window: the entry, its complement and the window's save
// ("Grille", "Résultats", the results document, the withdrawals file when
// there is one, and the series' pages) are timed.
void ComparerSuisse(benchmark::State& state, int n) {
    DossierBanc dossier;
    banc::ServicesBench services;
    const auto module = ModuleTournoi();
    ModulePartage& m = *module;
    m.NombreJoueurs = m.NombreJoueursSuisse = m.TailleSerie = n;
    m.NombreSeries = m.SerieSuisse = 1;
    m.TailleSerieChoisie = CodeSuisseIntegral;
    m.TournoiSuisse = true;
    m.RondesPrevues = 9;
    for (int p = 1; p <= n; ++p) {
        const std::string nom = "Joueur numéro " + std::to_string(p), cp = std::to_string(2300 - 9 * p);
        m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte(nom);
        m.TableJoueurs[static_cast<std::size_t>(3 * p - 1)] = Valeur::DeTexte("Damier Lillois");
        m.TableJoueurs[static_cast<std::size_t>(3 * p)] = Valeur::DeTexte(cp);
        auto& ligne = m.TableComposition[static_cast<std::size_t>(p)];
        ligne[0] = std::to_string(p);
        ligne[1] = nom;
        ligne[2] = "Damier Lillois";
        ligne[3] = " " + cp;
    }
    Exiger(EcrireMemoires(m, Valeur::DeNombre(CodeSuisseIntegral)), "Mémoires");

    Application app(services);
    app.Enregistrer(Form20::CodeFenetre, [&m](Application& a) { return std::make_unique<Form20>(a, m); });
    for (int code : {1, 2, 3, 9, 11})
        app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
    app.Recharger(Form20::CodeFenetre);
    app.FinEvenement();
    auto& f = *app.Trouver<Form20>(Form20::CodeFenetre);
    const int colonne = ColonneResultat(1);
    // The window's load published the pages; the first entry saves every file.
    f.MSFlexGrid1.UtilisateurCliqueCellule(1, colonne);
    f.Text1.UtilisateurSaisit("2");
    // The click only readies the typing (what it saves, if anything, is the
    // click's, not the entry's): the key and its save are timed.
    Mesurer(
        state, m.NomTournoi, [&] { f.MSFlexGrid1.UtilisateurCliqueCellule(1, colonne); },
        [&](bool gain) {
        f.Text1.UtilisateurSaisit(gain ? "2" : "1");
        // A failed save is told in a box.
        return services.messages == 0;
    });
}

void BM_SauvegardeSuisseDe50(benchmark::State& state) { ComparerSuisse(state, 50); }
BENCHMARK(BM_SauvegardeSuisseDe50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
