// A save killed at any step leaves each file whole: the earlier one or
// the new one, never a mixture or a stub; what the kill leaves behind is never
// read as the tournament's and goes at the next opening.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "support/ArretsEcriture.h"
#include "support/DossierTemporaire.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Inscrits.h"
#include "tournament/Resultats.h"

namespace {
namespace fs = std::filesystem;

void Remplir(ModulePartage& m, const std::string& marque) {
    m.NomTournoi = "Open";
    m.TailleSerieChoisie = 8;
    for (int k = 1; k <= 1000; ++k) m.TableJoueurs[static_cast<std::size_t>(k)] = Valeur::DeTexte(marque + std::to_string(k));
    for (int s = 0; s < SeriesResultats; ++s)
        for (int i = 0; i < JoueursResultats; ++i)
            for (int j = 0; j < JoueursResultats; ++j)
                m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                    "   " + std::to_string((s + i + j) % 3) + marque;
}

bool TemporaireDans(const fs::path& dossier) {
    std::error_code ec;
    for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
        if (EstNomTemporaire(it->path().filename().native())) return true;
    return false;
}

// What a save of the round tables writes: the player table, then the result table.
void Enregistrer(ModulePartage& m) {
    // A save killed part-way: whether each write finished is what the test looks at.
    static_cast<void>(EcrireMemoires(m, Valeur::DeNombre(m.TailleSerieChoisie)));
    static_cast<void>(EnregistrerResultats(m, nullptr));
}

TEST(SauvegardeInterrompue, ChaqueFichierEntierAncienOuNouveau) {
    DossierTemporaire dossier;
    auto ancien = std::make_unique<ModulePartage>(), nouveau = std::make_unique<ModulePartage>();
    Remplir(*ancien, "A");
    Remplir(*nouveau, "N");
    const fs::path tournoi = dossier.Tournois() / "Open", donnees = tournoi / "Données";
    fs::create_directories(donnees);
    ASSERT_TRUE(EcrireFicheJoueur(tournoi / "Alice", {Valeur::DeNombre(1), Valeur::DeTexte("Alice"), Valeur::DeTexte("Club"),
                                                     Valeur::DeNombre(1500), Valeur::DeTexte(" NC")}));

    // The bytes of each file for each table.
    std::string memoires[2], resultats[2];
    for (int k = 0; k < 2; ++k) {
        ModulePartage& m = k == 0 ? *ancien : *nouveau;
        ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(8)));
        ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
        memoires[k] = *LireFichierEntier(donnees / "Mémoires");
        resultats[k] = *LireFichierEntier(donnees / "Résultats");
    }
    ASSERT_NE(memoires[0], memoires[1]);
    ASSERT_NE(resultats[0], resultats[1]);

    // The child saves the old tables, then the new ones. It is killed at
    // each of its flushes and renames in turn, the steps of a rewrite: trial
    // k kills it at its k-th stop, until a trial where it ends unkilled.
    int essais = 0, dechires = 0, interrompues = 0, versionsVues[2] = {0, 0};
    for (bool fini = false; !fini; ++essais) {
        ASSERT_LT(essais, 100) << "a save of two files stops this often?";
        ArretsEcriture arrets;
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            arrets.ArreterAChaqueEcriture();
            Enregistrer(*ancien);
            Enregistrer(*nouveau);
            _exit(0);
        }
        for (int arret = 0;; ++arret) {
            if (!arrets.Suivant()) {
                fini = true;
                break;
            }
            if (arret == essais) break;
            arrets.Continuer();
        }
        if (!fini) kill(enfant, SIGKILL);
        int etat = 0;
        ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
        if (fini) {
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        } else {
            EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
        }

        const auto m = LireFichierEntier(donnees / "Mémoires");
        const auto r = LireFichierEntier(donnees / "Résultats");
        const bool memoiresEntier = m && (*m == memoires[0] || *m == memoires[1]);
        const bool resultatsEntier = r && (*r == resultats[0] || *r == resultats[1]);
        if (!memoiresEntier || !resultatsEntier) ++dechires;
        if (r && *r == resultats[1]) ++versionsVues[1];
        else if (r && *r == resultats[0]) ++versionsVues[0];

        // Nothing but the two files and the temporaries of a rewrite cut short.
        for (const auto& e : fs::directory_iterator(donnees)) {
            const std::string nom = e.path().filename().string();
            if (!EstNomTemporaire(e.path().filename().native())) {
                EXPECT_TRUE(nom == "Mémoires" || nom == "Résultats") << nom;
            }
        }
        if (TemporaireDans(donnees)) ++interrompues;
        // The next opening of the tournament takes them away.
        SupprimerTemporairesDuTournoi("Open");
        for (const auto& e : fs::directory_iterator(donnees))
            EXPECT_FALSE(EstNomTemporaire(e.path().filename().native())) << e.path();
    }
    std::printf("%d trials, %d killed inside a rewrite, %d torn files; old results %d times, new %d times\n", essais,
                interrompues, dechires, versionsVues[0], versionsVues[1]);
    RecordProperty("essais", essais);
    RecordProperty("dechires", dechires);
    // A stop in each of the four rewrites at least.
    EXPECT_GT(essais, 4);
    EXPECT_GT(interrompues, 0);
    EXPECT_GT(versionsVues[0], 0);
    EXPECT_EQ(dechires, 0);

    // The player store is still Alice alone, and the files read back as whole tables.
    EXPECT_EQ(IndexDesInscrits("Open"), std::vector<std::string>{"Alice"});
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    EXPECT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_TRUE(relu->TableResultats == ancien->TableResultats || relu->TableResultats == nouveau->TableResultats);
    ASSERT_TRUE(LireMemoires(*relu));
    const std::string premier = relu->TableJoueurs[1].EnTexte();
    EXPECT_TRUE(premier == "A1" || premier == "N1") << premier;
    EXPECT_EQ(relu->TableJoueurs[1000].EnTexte(), premier.substr(0, 1) + "1000");
}
}  // namespace
