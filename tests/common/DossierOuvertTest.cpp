// A folder opened once and its files reached relative to it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "common/DossierOuvert.h"
#include "common/FichierEntier.h"
#include "support/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

// A tournament folder swapped for a link after it was opened: every read and
// write still goes to the folder that was opened, never through the link.
TEST(DossierOuvert, UnDossierEchangeApresLOuvertureNEstPasSuivi) {
    DossierTemporaire dossier;
    const fs::path tournoi = dossier.Tournois() / "Open";
    const fs::path dehors = dossier.Programme().parent_path() / "dehors";
    fs::create_directories(tournoi);
    fs::create_directories(dehors);
    ASSERT_TRUE(EcrireFichierEntier(tournoi / "Dupont", "1"));

    const DossierOuvert ouvert(tournoi);
    ASSERT_TRUE(ouvert.Valide());
    fs::rename(tournoi, dossier.Tournois() / "Ailleurs");
    fs::create_directory_symlink(dehors, tournoi);
    EXPECT_TRUE(ouvert.Ecrire("Martin", "2"));
    EXPECT_EQ(ouvert.Lire("Dupont"), "1");
    EXPECT_TRUE(fs::is_empty(dehors));
    EXPECT_EQ(LireFichierEntier(dossier.Tournois() / "Ailleurs" / "Martin"), "2");
    // Opened anew, the link is refused.
    EXPECT_FALSE(DossierOuvert(tournoi).Valide());
    EXPECT_FALSE(DossierOuvert(dossier.Tournois() / "Ailleurs" / ".." / "Open").Valide());
}

TEST(DossierOuvert, NomsSansCasseEtFichiersSimples) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Tournois() / "Open";
    fs::create_directories(d / "Données");
    for (const char* nom : {"dupont", "DUPONT", "Martin", ".Martin.tmp-abcdef"}) ASSERT_TRUE(EcrireFichierEntier(d / nom, nom));
    fs::create_symlink(d / "Martin", d / "Lien");
    const DossierOuvert ouvert(d);
    struct Cas {
        const char *demande, *trouve;
    } cas[] = {{"Martin", "Martin"}, {"martin", "Martin"}, {"Dupont", "DUPONT"}, {"données", "Données"}, {"Absent", "Absent"}};
    for (const Cas& c : cas) EXPECT_EQ(ouvert.TrouverSansCasse(c.demande), c.trouve) << c.demande;
    const auto fichiers = ouvert.FichiersSimples();
    EXPECT_EQ(std::set<std::string>(fichiers.begin(), fichiers.end()), (std::set<std::string>{"dupont", "DUPONT", "Martin"}));
    // A link in the tree is neither read nor written through.
    EXPECT_EQ(ouvert.Lire("Lien"), std::nullopt);
    EXPECT_FALSE(ouvert.Ecrire("Lien", "x"));
    EXPECT_EQ(LireFichierEntier(d / "Martin"), "Martin");
}

// A listed name read in one read: what stood in the place of a listed file
// since (a link, a pipe without a writer, a folder) gives no bytes and never
// blocks; a file past the bound is refused.
TEST(DossierOuvert, FichierListeLuDUnCoup) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Tournois() / "Open";
    fs::create_directories(d);
    ASSERT_TRUE(EcrireFichierEntier(d / "Dupont", "1,\"Dupont\"\r\n"));
    ASSERT_TRUE(EcrireFichierEntier(d / "Vide", ""));
    ASSERT_TRUE(EcrireFichierEntier(d / "Grand", std::string(70000, 'x')));
    ASSERT_TRUE(EcrireFichierEntier(d / "Borne", std::string(100, 'x')));
    fs::create_symlink(d / "Dupont", d / "Lien");
    ASSERT_EQ(::mkfifo((d / "Tube").c_str(), 0600), 0);
    fs::create_directory(d / "Dossier");
    const DossierOuvert ouvert(d);
    EXPECT_EQ(ouvert.LireFichierListe("Dupont", 64 * 1024), "1,\"Dupont\"\r\n");
    EXPECT_EQ(ouvert.LireFichierListe("Vide", 64 * 1024), "");
    EXPECT_EQ(ouvert.LireFichierListe("Borne", 100), std::string(100, 'x'));
    EXPECT_EQ(ouvert.LireFichierListe("Borne", 99), std::nullopt);
    EXPECT_EQ(ouvert.LireFichierListe("Grand", 64 * 1024), std::nullopt);
    EXPECT_EQ(ouvert.LireFichierListe("Grand", 100000), std::string(70000, 'x'));
    for (const char* nom : {"Lien", "Dossier", "Absent", "..", "a/b"})
        EXPECT_EQ(ouvert.LireFichierListe(nom, 64 * 1024), std::nullopt) << nom;
    EXPECT_EQ(ouvert.LireFichierListe("Tube", 64 * 1024).value_or(""), "");
}

// Temporaries made in a burst, for the same file, all take names of their own.
TEST(DossierOuvert, TemporairesDistincts) {
    DossierTemporaire dossier;
    const DossierOuvert ouvert(dossier.Programme());
    std::set<std::string> noms;
    for (int i = 0; i < 200; ++i) {
        std::string nom;
        const int fd = ouvert.CreerTemporaire("Mémoires", nom);
        ASSERT_GE(fd, 0);
        ::close(fd);
        EXPECT_TRUE(EstNomTemporaire(nom)) << nom;
        noms.insert(nom);
    }
    EXPECT_EQ(noms.size(), 200u);
}

}  // namespace
