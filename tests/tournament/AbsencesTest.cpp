/*
 * Checks the list of players missing from rounds, first as a file saved and read back, then as
 * marks queried and changed in memory. The file tests share a fixture that holds a temporary
 * folder and the "Open" directory, and reading is told apart by its result: read, no file, or
 * unreadable. The in-memory test is one sequence on a single vector, so its later expectations
 * depend on the earlier calls.
 */
#include "tournament/Absences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Dossiers.h"
#include "support/DossierTemporaire.h"

namespace {
using G = GenreAbsence;

class FichierAbsences : public ::testing::Test {
protected:
    FichierAbsences() { std::filesystem::create_directories(DossierDonnees("Open")); }
    std::filesystem::path Fichier() const { return FichierDonnees("Open", "Absences"); }
    // Binary mode keeps the "\r\n" of the cases as written. The temporary stream closes at the end
    // of the statement, so the bytes are on disk before the next read.
    void Ecrire(const std::string& octets) { std::ofstream(Fichier(), std::ios::binary) << octets; }
    DossierTemporaire dossier;
};
}  // namespace

TEST_F(FichierAbsences, RelitCeQuIlEcrit) {
    std::vector<AbsenceJoueur> a{{G::Abandon, 1, 7, 3}, {G::Absent, 1, 2, 4}, {G::Exempt, 1, 9, 2}, {G::Forfait, 2, 5, 3}};
    ASSERT_TRUE(EcrireAbsences("Open", a));
    // The stale entry must disappear: reading replaces the list instead of adding to it.
    std::vector<AbsenceJoueur> lues{{G::Absent, 3, 3, 3}};
    EXPECT_EQ(LireAbsences("Open", lues), IssueLectureAbsences::Lue);
    EXPECT_EQ(lues, a);
}

TEST_F(FichierAbsences, SansFichierRienNEstEcrit) {
    std::vector<AbsenceJoueur> a{{G::Absent, 1, 2, 4}};
    EXPECT_EQ(LireAbsences("Open", a), IssueLectureAbsences::SansFichier);
    EXPECT_TRUE(a.empty());
    // The failed read has emptied the list, and writing an empty list succeeds without creating a
    // file.
    ASSERT_TRUE(EcrireAbsences("Open", a));
    EXPECT_FALSE(std::filesystem::exists(Fichier()));
}

// Damaged or foreign files are read as nothing, and said so.
TEST_F(FichierAbsences, EndommageOuEtrangerLuCommeVide) {
    const char* const cas[] = {
        "",
        "\"Grille\"\r\n",
        "\"Abandons et absences\",2\r\n",
        "\"Abandons et absence\",1\r\n\"A\",1,2,3\r\n",
        "\"Abandons et absences\",1\r\n\"Z\",1,2,3\r\n",
        "\"Abandons et absences\",1\r\n\"A\",13,2,3\r\n",
        "\"Abandons et absences\",1\r\n\"A\",1,51,3\r\n",
        "\"Abandons et absences\",1\r\n\"A\",1,2\r\n",
        "\"Abandons et absences\",1\r\n\"A\",1,2.5,3\r\n",
        "\xff\xfe\x00garbage",
    };
    for (const char* octets : cas) {
        SCOPED_TRACE(octets);
        Ecrire(octets);
        std::vector<AbsenceJoueur> a{{G::Absent, 1, 2, 4}};
        EXPECT_EQ(LireAbsences("Open", a), IssueLectureAbsences::Illisible);
        EXPECT_TRUE(a.empty());
    }
}

TEST(Absences, MarquesEtRetours) {
    std::vector<AbsenceJoueur> a;
    MarquerAbsence(a, G::Absent, 1, 4, 2);
    MarquerAbsence(a, G::Abandon, 1, 7, 3);
    EXPECT_TRUE(HorsRonde(a, 1, 4, 2));
    EXPECT_FALSE(HorsRonde(a, 1, 4, 3));   // one round only
    EXPECT_FALSE(HorsRonde(a, 1, 7, 2));   // his earlier rounds stand
    EXPECT_TRUE(HorsRonde(a, 1, 7, 3));
    EXPECT_TRUE(HorsRonde(a, 1, 7, 5));
    EXPECT_FALSE(HorsRonde(a, 2, 7, 5));   // another series
    EXPECT_EQ(RondeAbandon(a, 1, 7), 3);
    EXPECT_TRUE(RondeAvecAbsents(a, 1, 4, 10));
    EXPECT_FALSE(RondeAvecAbsents(a, 1, 1, 10));
    // Back from round 5: rounds 3 and 4 stay missed.
    AnnulerAbsence(a, 1, 7, 5);
    EXPECT_EQ(RondeAbandon(a, 1, 7), 0);
    EXPECT_TRUE(HorsRonde(a, 1, 7, 3));
    EXPECT_TRUE(HorsRonde(a, 1, 7, 4));
    EXPECT_FALSE(HorsRonde(a, 1, 7, 5));
    // What the pairing records for a round goes with its pairing.
    a.push_back({G::Exempt, 1, 9, 4});
    a.push_back({G::Forfait, 1, 4, 2});
    a.push_back({G::Forfait, 1, 7, 4});
    EXPECT_EQ(SansPartie(a, 1, 7).forfait, 1);
    EXPECT_TRUE(DejaExempt(a, 1, 9, 5));
    // Only earlier rounds count: the exemption of round 4 shows from round 5 on.
    EXPECT_FALSE(DejaExempt(a, 1, 9, 4));
    OublierAppariement(a, 1, 4);
    EXPECT_EQ(SansPartie(a, 1, 9).exempt, 0);
    EXPECT_EQ(SansPartie(a, 1, 7).forfait, 0);
    // This forfeit belongs to round 2. The 4 passed to OublierAppariement is a round, not player
    // 4.
    EXPECT_EQ(SansPartie(a, 1, 4).forfait, 1);
    EXPECT_TRUE(HorsRonde(a, 1, 7, 4));  // the marks stay
}
