/*
 * Checks how a printed sheet saved as a file gets a name of its own. FichierImprimeLibre finds the
 * first free name in a folder, and DeposerFichierImprime moves a finished working file to it. The
 * tests work in temporary folders and read the files back to see that none was overwritten. The
 * text shown to the user about a saved sheet is checked last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/Dossiers.h"
#include "platform/FichiersImprimes.h"
#include "support/DossierTemporaire.h"

namespace {

// A file that cannot be opened reads as empty text, so this alone does not prove that a file
// exists.
std::string Contenu(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The working name is the same at each call, so a file must be deposited before the next is
// written. The stream closes at the end of its statement, which leaves the content complete on
// disk.
fs::path Ecrit(const fs::path& dossier, const std::string& contenu) {
    const fs::path f = dossier / ".en-cours.pdf";
    std::ofstream(f, std::ios::binary) << contenu;
    return f;
}

TEST(FichiersImprimes, ChaqueImpressionGardeSonFichier) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    const std::string nom = "Fiches des joueurs";
    const char* attendus[] = {"Fiches des joueurs.pdf", "Fiches des joueurs (2).pdf", "Fiches des joueurs (3).pdf",
                              "Fiches des joueurs (4).pdf"};
    for (int i = 0; i < 4; ++i) {
        // Asking for a free name does not reserve it: the deposit that follows still gets the same
        // one. The second file is numbered 2, not 1.
        EXPECT_EQ(FichierImprimeLibre(d, nom, ".pdf"), d / CheminUtf8(attendus[i]));
        const auto pris = DeposerFichierImprime(Ecrit(d, "feuille " + std::to_string(i)), d, nom, ".pdf");
        ASSERT_TRUE(pris);
        EXPECT_EQ(*pris, d / CheminUtf8(attendus[i]));
    }
    // Nothing overwritten, nothing left over.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Contenu(d / CheminUtf8(attendus[i])), "feuille " + std::to_string(i));
    EXPECT_FALSE(fs::exists(d / ".en-cours.pdf"));
    EXPECT_EQ(Fichiers(d).size(), 4u);
}

TEST(FichiersImprimes, LePremierNumeroLibrePrisEnCompteLaCasse) {
    DossierTemporaire dossier;
    const fs::path d = dossier.Programme();
    // A file of the organiser's own under the first name, whatever its case,
    // and a gap in the numbers.
    std::ofstream(d / "liste des inscrits.PDF") << "a moi";
    std::ofstream(d / "Liste des inscrits (3).pdf") << "trois";
    // The bare name counts as taken although the existing file differs in case. Number 2 is free
    // and fills the gap; once it is used, 3 is already there and the next answer is 4.
    EXPECT_EQ(FichierImprimeLibre(d, "Liste des inscrits", ".pdf"), d / "Liste des inscrits (2).pdf");
    ASSERT_TRUE(DeposerFichierImprime(Ecrit(d, "x"), d, "Liste des inscrits", ".pdf"));
    EXPECT_EQ(FichierImprimeLibre(d, "Liste des inscrits", ".pdf"), d / "Liste des inscrits (4).pdf");
    EXPECT_EQ(Contenu(d / "liste des inscrits.PDF"), "a moi");
    EXPECT_EQ(Contenu(d / "Liste des inscrits (3).pdf"), "trois");
    // A file that is not there cannot be put anywhere.
    EXPECT_FALSE(DeposerFichierImprime(d / "absent.pdf", d, "Liste des inscrits", ".pdf"));
}

TEST(FichiersImprimes, LeMessageNommeLeFichierEtSonDossier) {
    const std::string m = MessageFeuilleEnregistree("/tmp/Jeux/Tournois/Open/Données/Fiches des joueurs (2).pdf");
    EXPECT_NE(m.find("Aucune imprimante"), std::string::npos) << m;
    EXPECT_NE(m.find("« Fiches des joueurs (2).pdf »"), std::string::npos) << m;
    EXPECT_NE(m.find("« /tmp/Jeux/Tournois/Open/Données »"), std::string::npos) << m;
    // A cause given as second argument opens the message, after a blank and with its first letter
    // made a capital.
    const std::string panne = MessageFeuilleEnregistree("/tmp/a.pdf", "l'imprimante « HP » n'a pas pu imprimer la feuille");
    EXPECT_EQ(panne.rfind(" L'imprimante « HP »", 0), 0u) << panne;
}

}  // namespace
