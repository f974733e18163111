// A save killed at a random moment leaves each file whole: the earlier one or
// the new one, never a mixture or a stub; what the kill leaves behind is never
// read as the tournament's and goes at the next opening.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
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
    EcrireMemoires(m, Valeur::DeNombre(m.TailleSerieChoisie));
    EnregistrerResultats(m, nullptr);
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

    // The bytes of each file for each table, and how long one save takes here.
    std::string memoires[2], resultats[2];
    const auto debut = std::chrono::steady_clock::now();
    for (int k = 0; k < 2; ++k) {
        ModulePartage& m = k == 0 ? *ancien : *nouveau;
        ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(8)));
        ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
        memoires[k] = *LireFichierEntier(donnees / "Mémoires");
        resultats[k] = *LireFichierEntier(donnees / "Résultats");
    }
    const auto unEnregistrement = (std::chrono::steady_clock::now() - debut) / 2;
    ASSERT_NE(memoires[0], memoires[1]);
    ASSERT_NE(resultats[0], resultats[1]);

    // The kills fall anywhere within the first two saves of the child.
    std::mt19937 alea(20261231u);
    const auto fenetre = std::chrono::duration_cast<std::chrono::microseconds>(unEnregistrement * 2).count();
    std::uniform_int_distribution<long long> delai(0, std::max<long long>(fenetre, 1000));
    constexpr int Essais = 80;
    int dechires = 0, tues = 0, interrompues = 0, versionsVues[2] = {0, 0};
    for (int essai = 0; essai < Essais; ++essai) {
        const pid_t enfant = fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            // Saves over and over, one table then the other, until killed.
            for (int k = 0;; k ^= 1) Enregistrer(k == 0 ? *ancien : *nouveau);
        }
        // Half the kills fall anywhere; the other half once a rewrite has
        // begun, when its temporary file shows, for the moment that counts.
        if (essai % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(delai(alea)));
        } else {
            const auto limite = std::chrono::steady_clock::now() + unEnregistrement * 4;
            while (!TemporaireDans(donnees) && std::chrono::steady_clock::now() < limite) {
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delai(alea) % 2000));
        }
        kill(enfant, SIGKILL);
        int etat = 0;
        ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
        if (WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) ++tues;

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
    std::printf("%d trials, %d killed, %d killed inside a rewrite, %d torn files; old results %d times, new %d times\n",
                Essais, tues, interrompues, dechires, versionsVues[0], versionsVues[1]);
    RecordProperty("essais", Essais);
    RecordProperty("dechires", dechires);
    EXPECT_EQ(tues, Essais);
    // Without kills inside a rewrite the trials would prove nothing.
    EXPECT_GT(interrompues, 0);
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
