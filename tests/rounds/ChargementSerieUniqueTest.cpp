#include <gtest/gtest.h>

#include <memory>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "rounds/SerieUnique.h"
#include "support/DossierTemporaire.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Resultats.h"

namespace {

class ChargementSerieUnique : public ::testing::Test {
protected:
    ChargementSerieUnique() {
        m->NomTournoi = "Open";
        fs::create_directories(dossier.Tournois() / "Open");
    }
    fs::path Donnees() const { return dossier.Tournois() / "Open" / "Données"; }

    DossierTemporaire dossier;
    std::unique_ptr<ModulePartage> m = std::make_unique<ModulePartage>();
};

// The files replace the tables whole: nothing of an earlier, larger table
// or of earlier results stays; every series of the file is loaded.
TEST_F(ChargementSerieUnique, LesFichiersRemplacentLesTables) {
    ASSERT_TRUE(CreerDossier(Donnees()));
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Mémoires", "\"Alice\"\r\n\"Club\"\r\n1500\r\n"));
    m->TableResultats[1][1][2] = "   2";
    m->TableResultats[3][4][5] = "   1";
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    m->TableJoueurs[40] = Valeur::DeTexte("Ancien joueur");
    m->TableResultats[1][1][3] = "   0";
    m->SerieCourante = 5;

    const auto lu = ChargerSerieUnique(*m);
    EXPECT_TRUE(lu.joueursLus);
    EXPECT_EQ(lu.resultats, LectureResultats::Lu);
    EXPECT_EQ(m->TableJoueurs[1].EnTexte(), "Alice");
    EXPECT_EQ(m->TableJoueurs[3].EnTexte(), "1500");
    EXPECT_EQ(m->TableJoueurs[40].EnTexte(), "");
    EXPECT_EQ(m->TableResultats[1][1][2], "   2");
    EXPECT_EQ(m->TableResultats[3][4][5], "   1");
    EXPECT_EQ(m->TableResultats[1][1][3], "");
    EXPECT_EQ(m->SerieCourante, 1);
}

// Missing files: the player table stays as it was (nothing is lost when the
// save writes it again), the result table is empty, "Données" is created.
TEST_F(ChargementSerieUnique, FichiersAbsents) {
    m->TableJoueurs[1] = Valeur::DeTexte("Alice");
    m->TableResultats[1][1][2] = "   2";
    const auto lu = ChargerSerieUnique(*m);
    EXPECT_FALSE(lu.joueursLus);
    EXPECT_EQ(lu.resultats, LectureResultats::Absent);
    EXPECT_EQ(m->TableJoueurs[1].EnTexte(), "Alice");
    EXPECT_EQ(m->TableResultats[1][1][2], "");
    EXPECT_TRUE(fs::is_directory(Donnees()));
    EXPECT_EQ(m->SerieCourante, 1);
}

TEST_F(ChargementSerieUnique, ResultatsIllisibles) {
    ASSERT_TRUE(CreerDossier(Donnees()));
    fs::create_directory(Donnees() / "Résultats");
    EXPECT_EQ(ChargerSerieUnique(*m).resultats, LectureResultats::Illisible);
}
}  // namespace
