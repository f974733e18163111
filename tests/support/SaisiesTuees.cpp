/*
 * Forks a child that makes entries and steps it from one write stop to the next, so that it can be
 * killed at a chosen one. A complete run first records a photo of the folder and a reading after
 * each entry. Each trial then restores the starting files, kills a new child at a random stop and
 * compares what is on disk with the photos on either side of that moment. The number of entries
 * marked before the kill is the index that links a trial to those records.
 */
#include "support/SaisiesTuees.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/FichierEntier.h"
#include "support/ArretsEcriture.h"
#include "support/FenetreVide.h"
#include "support/PhotoDossier.h"

namespace {
namespace fs = std::filesystem;

using Fichiers = PhotoFichiers;

// Every file of the folder and of its sub-folders (the published pages).
Fichiers Photo(const fs::path& dossier) { return PhotoDossier(dossier); }

// Empties the folder first, so files a killed child added don't reach the next trial. Folders come
// back only through the files they hold: an empty one is not recreated.
void Remettre(const fs::path& dossier, const Fichiers& f) {
    for (const auto& e : fs::directory_iterator(dossier)) fs::remove_all(e.path());
    for (const auto& [nom, octets] : f) {
        fs::create_directories((dossier / nom).parent_path());
        std::ofstream(dossier / nom, std::ios::binary) << octets;
    }
}

struct Course {
    int saisies = 0;
    int arrets = 0;
    bool tue = false;
};

// Runs the child to its stop number `tuer` (to its end when there is none).
Course Lancer(const std::function<void(const std::function<void()>&)>& saisir, int tuer,
              const std::function<void()>& aChaqueSaisie) {
    // Built before the fork so that parent and child both hold it.
    ArretsEcriture arrets;
    const pid_t enfant = fork();
    if (enfant == 0) {
        arrets.ArreterAChaqueEcriture();
        saisir([&] { arrets.Marquer('E'); });
        // _exit skips the exit handlers and stdio buffers copied from the test process.
        _exit(0);
    }
    Course c;
    while (const auto quoi = arrets.Suivant()) {
        if (*quoi == 'E') {
            ++c.saisies;
            // Runs before Continuer, so the photo is taken ahead of the child's release.
            if (aChaqueSaisie) aChaqueSaisie();
        } else if (c.arrets++ == tuer) {
            kill(enfant, SIGKILL);
            c.tue = true;
            break;
        }
        arrets.Continuer();
    }
    int etat = 0;
    waitpid(enfant, &etat, 0);
    EXPECT_EQ(c.tue, WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
    if (!c.tue) {
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    return c;
}

}  // namespace

BilanSaisiesTuees EssayerSaisiesTuees(const std::string& quoi, const fs::path& donnees,
                                     const std::function<void(const std::function<void()>&)>& saisir,
                                     const std::function<int()>& relire, int essais, unsigned graine) {
    BilanSaisiesTuees bilan;
    const Fichiers avant = Photo(donnees);
    // versions[k] and relus[k] both describe the state after k entries, 0 being the start.
    std::vector<Fichiers> versions{avant};
    std::vector<int> relus{relire()};
    const Course complete = Lancer(saisir, -1, [&] {
        versions.push_back(Photo(donnees));
        relus.push_back(relire());
    });
    bilan.saisies = complete.saisies;
    bilan.arrets = complete.arrets;
    EXPECT_GT(complete.saisies, 0);
    EXPECT_GT(complete.arrets, complete.saisies) << "each entry's save stops";
    for (std::size_t n = 1; n < relus.size(); ++n) EXPECT_GE(relus[n], relus[n - 1]) << "entry " << n << " read back";
    EXPECT_GT(relus.back(), relus.front()) << "the entries read back";
    if (complete.arrets == 0) return bilan;

    std::mt19937 alea(graine);
    std::uniform_int_distribution<int> moment(0, complete.arrets - 1);
    for (; bilan.essais < essais; ++bilan.essais) {
        Remettre(donnees, avant);
        const int tuer = moment(alea);
        const Course c = Lancer(saisir, tuer, {});
        EXPECT_TRUE(c.tue);
        const std::size_t faites = static_cast<std::size_t>(c.saisies);
        // Keeps the indexes below in range; the trial still counts.
        if (faites >= versions.size()) continue;
        // What an interrupted rewrite leaves goes at the next opening.
        SupprimerTemporairesPerimes(donnees);
        for (const auto& e : fs::recursive_directory_iterator(donnees))
            if (e.is_directory()) SupprimerTemporairesPerimes(e.path());
        const Fichiers apres = Photo(donnees);
        const Fichiers& ancien = versions[faites];
        // After the last entry there is no next version: with 3 entries and faites = 3, min(3, 4)
        // compares with versions[3] again.
        const Fichiers& nouveau = versions[std::min(versions.size() - 1, faites + 1)];
        std::set<std::string> noms;
        for (const Fichiers* f : {&ancien, &nouveau, &apres})
            for (const auto& [nom, octets] : *f) noms.insert(nom);
        for (const std::string& nom : noms) {
            // A missing file gets a value of its own, so one created or deleted by the cut entry
            // passes as old or new. Each file is judged alone: some may be old while others are
            // new.
            auto dans = [&](const Fichiers& f) { return f.count(nom) ? f.at(nom) : std::string("<absent>"); };
            if (dans(apres) != dans(ancien) && dans(apres) != dans(nouveau)) {
                ++bilan.dechires;
                ADD_FAILURE() << "killed at stop " << tuer << " after " << faites << " entries: " << nom
                              << " is neither old nor new" ;
            }
        }
        // A higher reading is accepted, as the cut entry may have reached the disk.
        if (relire() < relus[faites]) ++bilan.perdues;
    }
    std::printf("%s: %d trials, %d entries, %d stops; %d torn files, %d kills lost a saved entry\n", quoi.c_str(),
                bilan.essais, bilan.saisies, bilan.arrets, bilan.dechires, bilan.perdues);
    ::testing::Test::RecordProperty("essais", bilan.essais);
    EXPECT_EQ(bilan.essais, essais);
    EXPECT_EQ(bilan.dechires, 0);
    EXPECT_EQ(bilan.perdues, 0);
    return bilan;
}
