// What the organiser waits for when the program writes a tournament's files,
// beside the same files written plainly, with the same flushes and renames:
// the ranking of 201 registered players (every player file rewritten and the
// list's document), and the composition of 201 players into series saved
// from the composition window. Run on a memory file system (BREVALO_BENCH_TMP=
// /dev/shm), where a flush costs next to nothing, they show the program's own
// cost. The counter "rapport" is the program's time over the floor's.
#include "Banc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <utility>
#include <vector>

#include "composition/Form9.h"
#include "sheets/ModelesClassements.h"
#include "sheets/ModelesParDefaut.h"
#include "support/FenetreVide.h"
#include "tournament/Classement.h"

namespace {

using namespace banc;

// The files of a folder (not its sub-folders) and their bytes.
std::vector<std::pair<std::string, std::string>> Contenus(const fs::path& dossier) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file()) v.emplace_back(e.path().filename().native(), LireOctets(e.path()));
    return v;
}

bool LireSimplement(int dossier, const std::string& nom, std::string& octets) {
    const int fd = ::openat(dossier, nom.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char tampon[65536];
    octets.clear();
    for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;) octets.append(tampon, static_cast<std::size_t>(n));
    ::close(fd);
    return true;
}

// The plain durable rewrite: temporary, write, flush, rename, flush of the folder.
bool EcrireSimplement(int dossier, const std::string& nom, const std::string& octets) {
    const std::string temporaire = "." + nom + ".tmp";
    const int fd = ::openat(dossier, temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = ::write(fd, octets.data(), octets.size()) == static_cast<ssize_t>(octets.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::renameat(dossier, temporaire.c_str(), dossier, nom.c_str()) == 0;
    return ::fsync(dossier) == 0 && ok;
}

void BM_ClassementDe201(benchmark::State& state) {
    Dossier();
    ModulePartage m;
    m.NomTournoi = "Classement de 201";
    Inscrire(m.NomTournoi, 201);
    // Ranked once: the files then hold what every later ranking writes.
    RafraichirListeInscrits(m);
    const fs::path tournoi = DossierTournoi(m.NomTournoi), donnees = DossierDonnees(m.NomTournoi);
    const auto joueurs = Contenus(tournoi), documents = Contenus(donnees);
    Comparaison c;
    std::string lu;
    for (auto _ : state) {
        c.Programme([&] { benchmark::DoNotOptimize(RafraichirListeInscrits(m)); });
        c.Plancher([&] {
            const int t = ::open(tournoi.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const int d = ::open(donnees.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            for (const auto& [nom, octets] : joueurs) {
                LireSimplement(t, nom, lu);
                EcrireSimplement(t, nom, octets);
            }
            for (const auto& [nom, octets] : documents) EcrireSimplement(d, nom, octets);
            ::close(d);
            ::close(t);
        });
    }
    c.Rapporter(state);
}
BENCHMARK(BM_ClassementDe201)->Unit(benchmark::kMillisecond);

// Composed as the registration's OK for series of 12 leaves the window, then
// saved by its "Saisie des résultats" button: the player files listed and
// read, the standings workbook made from its template, "Mémoires",
// "Constitution", the number of rounds of the Swiss series, the composition's
// document and the tournament's web pages written. Its floor is that work on
// the files written plainly: the folder listed and the names sorted, each
// player file read and its line split at its commas, the players sorted by
// CP, the template read and compared with the program's own (as the program
// checks it), and the same bytes of the same files written, pages included,
// with the same flushes and renames.
void BM_CompositionDe201(benchmark::State& state) {
    Dossier();
    InstallerModelesParDefaut();
    ServicesBench services;
    ModulePartage m;
    const std::string nom = "Composition de 201";
    Inscrire(nom, 201);
    Application app(services);
    app.Enregistrer(9, [&m](Application& a) { return std::make_unique<Form9>(a, m); });
    for (int code : {2, 3, 20}) app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
    const fs::path tournoi = DossierTournoi(nom), donnees = DossierDonnees(nom);
    const fs::path publication = donnees / "Publication";
    // The workbook is made from this template: the floor reads it too.
    const std::string nomModele = NomModeleClassements(12);
    const fs::path modele = TrouverSansCasse(DossierProgramme(), nomModele);
    std::string_view embarque;
    for (const ModeleEmbarque& e : ModelesEmbarques())
        if (nomModele == e.nom) embarque = std::string_view(reinterpret_cast<const char*>(e.octets), e.taille);
    // What the registration's OK leaves, untimed.
    const auto preparer = [&] {
        m = ModulePartage{};
        m.NomTournoi = nom;
        m.EchelleVerticale = m.EchelleHorizontale = 1;
        m.TailleSerieChoisie = m.TailleSerie = 12;
        m.NombreJoueurs = 201;
    };
    const auto composer = [&] {
        app.Recharger(9);
        app.FinEvenement();
        Form9* f = app.Trouver<Form9>(9);
        if (f->Frame1.Visible) {
            f->Text2.UtilisateurSaisit("7");
            f->Command6.UtilisateurClique();
        }
        f->Command2.UtilisateurClique();
        app.FinEvenement();
    };
    const auto vider = [&] {
        for (const auto& e : fs::directory_iterator(donnees)) fs::remove_all(e.path());
    };
    preparer();
    composer();
    const auto documents = Contenus(donnees), pages = Contenus(publication);
    vider();
    Comparaison c;
    std::string lu;
    std::vector<std::string> noms;
    std::vector<std::vector<std::string>> champs;
    preparer();
    for (auto _ : state) {
        c.Programme(composer);
        c.Plancher([&] {
            const int t = ::open(tournoi.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            noms.clear();
            for (const auto& e : fs::directory_iterator(tournoi))
                if (e.is_regular_file()) noms.push_back(e.path().filename().native());
            std::sort(noms.begin(), noms.end());
            champs.clear();
            for (const std::string& n : noms) {
                LireSimplement(t, n, lu);
                auto& ligne = champs.emplace_back();
                for (std::size_t debut = 0, fin; debut <= lu.size(); debut = fin + 1) {
                    fin = std::min(lu.find(',', debut), lu.size());
                    ligne.emplace_back(lu, debut, fin - debut);
                }
            }
            std::stable_sort(champs.begin(), champs.end(), [](const auto& a, const auto& b) {
                return a.size() > 3 && b.size() > 3 && std::atof(a[3].c_str()) < std::atof(b[3].c_str());
            });
            LireSimplement(AT_FDCWD, modele.native(), lu);
            benchmark::DoNotOptimize(lu == embarque);
            const int d = ::open(donnees.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            for (const auto& [nom, octets] : documents) EcrireSimplement(d, nom, octets);
            ::mkdirat(d, "Publication", 0777);
            const int p = ::openat(d, "Publication", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            for (const auto& [nom, octets] : pages) EcrireSimplement(p, nom, octets);
            ::close(p);
            ::close(d);
            ::close(t);
        });
        state.PauseTiming();
        vider();
        preparer();
        state.ResumeTiming();
    }
    c.Rapporter(state);
    state.counters["fichiers"] = static_cast<double>(documents.size() + pages.size());
}
BENCHMARK(BM_CompositionDe201)->Unit(benchmark::kMillisecond);

}  // namespace
