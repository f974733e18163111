/*
 * Exercises saving and reloading the results table through a real file in a temporary folder. A
 * save writes one CR LF line per item, and a read puts the lines back in the same order. The tests
 * also cover a file that is short, absent, unreadable or impossible to write, and how the flag
 * raised by a failed save keeps later reads from replacing the table in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "tournament/Resultats.h"
#include "support/DossierTemporaire.h"

namespace {
namespace fs = std::filesystem;

class ResultatsTest : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    std::unique_ptr<ModulePartage> m = std::make_unique<ModulePartage>();

    ResultatsTest() {
        // Must match the folder created below: reading and saving receive only the module and find
        // the file through this name.
        m->NomTournoi = "Open";
        fs::create_directories(Donnees());
    }
    fs::path Donnees() const { return dossier.Tournois() / "Open" / "Données"; }
    fs::path Fichier() const { return Donnees() / "Résultats"; }

    // Splits the saved file on CR LF and drops the line ends. An unreadable file gives an empty
    // list; a last line without CR LF is left out and fails the check at the end.
    std::vector<std::string> Lignes() const {
        const auto octets = LireFichierEntier(Fichier());
        std::vector<std::string> lignes;
        if (!octets) return lignes;
        std::size_t debut = 0;
        for (std::size_t k; (k = octets->find("\r\n", debut)) != std::string::npos; debut = k + 2)
            lignes.push_back(octets->substr(debut, k - debut));
        EXPECT_EQ(debut, octets->size()) << "a line without its CR LF";
        return lignes;
    }
};

TEST_F(ResultatsTest, LigneDUnItem) {
    EXPECT_EQ(LigneResultat(0, 0, 0), 1);
    // Lines count from 1, with 51 x 51 = 2601 items per series and 51 per row: 2601 + 51 + 4 + 1 =
    // 2657. The last item, 12 x 2601 + 50 x 51 + 50 + 1, gives 33813, the whole item count.
    EXPECT_EQ(LigneResultat(1, 1, 4), 2657);
    EXPECT_EQ(LigneResultat(12, 50, 50), 33813);
    EXPECT_EQ(ItemsResultats, 33813);

    m->TableResultats[1][1][4] = "   2F";
    m->TableResultats[12][50][50] = "   1";
    m->TableResultats[3][7][2] = "   0";
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    const auto lignes = Lignes();
    ASSERT_EQ(lignes.size(), 33813u);
    EXPECT_EQ(lignes[2657 - 1], "\"   2F\"");
    EXPECT_EQ(lignes[33813 - 1], "\"   1\"");
    EXPECT_EQ(lignes[LigneResultat(3, 7, 2) - 1], "\"   0\"");
    EXPECT_EQ(lignes[0], "\"\"");  // an empty item: two double quotes
}

TEST_F(ResultatsTest, RelectureDansLesMemesItems) {
    for (int s = 0; s < 13; ++s)
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j)
                if (i != j) m->TableResultats[s][i][j] = "   " + std::to_string((s + i + j) % 3) + (j == 5 ? "F" : "");
    m->TableResultats[2][0][0] = "  é ";  // kept through Windows-1252
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats, m->TableResultats);
    // Two saves of the same table give the same bytes.
    const auto avant = LireFichierEntier(Fichier());
    ASSERT_EQ(EnregistrerResultats(*relu, nullptr), EcritureResultats::Ecrit);
    EXPECT_EQ(LireFichierEntier(Fichier()), avant);
}

TEST_F(ResultatsTest, FichierCourtOuAbsentLaisseLaTable) {
    m->TableResultats[0][0][2] = "garde";
    m->TableResultats[5][5][5] = "garde aussi";
    EXPECT_EQ(LireResultats(*m), LectureResultats::Absent);
    EXPECT_EQ(m->TableResultats[5][5][5], "garde aussi");
    // Three lines: a quoted text, an empty line (the empty text), a bare number.
    ASSERT_TRUE(EcrireFichierEntier(Fichier(), "\"   2\"\r\n\r\n1\r\n"));
    // The empty second line still counts as an item, so it replaces this text with an empty one,
    // whereas items past the third line keep their value.
    m->TableResultats[0][0][1] = "avant";
    EXPECT_EQ(LireResultats(*m), LectureResultats::Lu);
    EXPECT_EQ(m->TableResultats[0][0][0], "   2");
    EXPECT_EQ(m->TableResultats[0][0][1], "");
    EXPECT_EQ(m->TableResultats[0][0][2], "1");
    EXPECT_EQ(m->TableResultats[5][5][5], "garde aussi");
}

TEST_F(ResultatsTest, FichierIlliblePasEcraseSansAccord) {
    // A folder in its place cannot be read (nor replaced by a file).
    fs::create_directories(Fichier() / "dedans");
    EXPECT_EQ(LireResultats(*m), LectureResultats::Illisible);
    int questions = 0;
    EXPECT_EQ(EnregistrerResultats(*m, [&] { ++questions; return false; }), EcritureResultats::Refuse);
    // With no callback to ask, saving over an unreadable file is refused, and the count stays at
    // 1.
    EXPECT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Refuse);
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(fs::is_directory(Fichier() / "dedans"));
    // Consent only lifts the refusal: the write is then tried and fails on the folder, which keeps
    // its content.
    EXPECT_EQ(EnregistrerResultats(*m, [&] { ++questions; return true; }), EcritureResultats::Echec);
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(fs::is_directory(Fichier() / "dedans"));
}

TEST_F(ResultatsTest, EchecDEcritureSignale) {
    fs::remove_all(Donnees());
    // A plain file where the data folder belongs makes the write fail, and must itself stay
    // untouched.
    ASSERT_TRUE(EcrireFichierEntier(Donnees(), "pas un dossier"));
    EXPECT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Echec);
    EXPECT_EQ(LireFichierEntier(Donnees()), "pas un dossier");
}
}  // namespace

namespace {
// After a failed rewrite the table holds what the file lacks: reading the file
// back (a display, another window's load) must not replace it.
TEST_F(ResultatsTest, ApresUnEchecLaTableNEstPasRelue) {
    m->TableResultats[1][1][4] = "   2";
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    EXPECT_FALSE(m->ResultatsNonEnregistres);
    m->TableResultats[1][1][4] = "   0";
    // The folder moves aside with its good file, which still holds "   2", so after the failed
    // save only the table has "   0".
    const fs::path deplace = Donnees().parent_path() / "ailleurs";
    fs::rename(Donnees(), deplace);
    ASSERT_TRUE(EcrireFichierEntier(Donnees(), "pas un dossier"));
    EXPECT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Echec);
    EXPECT_TRUE(m->ResultatsNonEnregistres);
    fs::remove(Donnees());
    fs::rename(deplace, Donnees());
    EXPECT_EQ(LireResultats(*m), LectureResultats::EnMemoire);
    EXPECT_EQ(LireResultatsSurTableVide(*m), LectureResultats::EnMemoire);
    EXPECT_EQ(m->TableResultats[1][1][4], "   0");
    // Once written again, the file is the table.
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    // This value is never saved. The successful save ended the protection, so the read replaces it
    // with the "   0" from the file.
    m->TableResultats[1][1][4] = "   x";
    EXPECT_EQ(LireResultatsSurTableVide(*m), LectureResultats::Lu);
    EXPECT_EQ(m->TableResultats[1][1][4], "   0");
}
}  // namespace
