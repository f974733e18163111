#include "rounds/EnvironnementRondes.h"

#include "common/FichierEntier.h"
#include "tournament/Absences.h"

// The round table reads the withdrawals and absences for the standings it
// opens; a damaged file is said so and the series is shown all the same.
TEST_F(EnvironnementRondes, FichierDesAbsencesLuOuSignale) {
    Tournoi(4, 2, 1);
    m.Absences.clear();
    ASSERT_TRUE(EcrireAbsences("Open", {{GenreAbsence::Abandon, 1, 2, 1}}));
    Ouvrir();
    EXPECT_EQ(RondeAbandon(m.Absences, 1, 2), 1);
    EXPECT_TRUE(svc.boites.empty());
    std::ofstream(Donnees() / "Absences", std::ios::binary) << "n'importe quoi\r\n";
    svc.Repondre(Msg::OK);
    Form3& f = Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("« Absences »"), std::string::npos);
    EXPECT_TRUE(m.Absences.empty());
    EXPECT_FALSE(f.MSFlexGrid1.TextMatrix(2, 1).empty());
    // Kept aside as it was, never replaced.
    EXPECT_NE(svc.boites[0].texte.find("« Absences (endommagé) »"), std::string::npos) << svc.boites[0].texte;
    EXPECT_EQ(LireFichierEntier(Donnees() / "Absences (endommagé)").value_or(""), "n'importe quoi\r\n");
    EXPECT_FALSE(std::filesystem::exists(Donnees() / "Absences"));
}

// Records that do not fit the all-play-all series are refused and named; the
// others stay, in a file written anew, the first one kept aside.
TEST_F(EnvironnementRondes, EnregistrementsHorsDesSeriesRefuses) {
    Tournoi(4, 2, 1);
    const std::string octets = "\"Abandons et absences\",1\r\n\"A\",1,2,1\r\n\"R\",1,3,2\r\n\"A\",3,1,1\r\n"
                               "\"A\",2,9,1\r\n\"A\",2,4,1\r\n";
    std::ofstream(Donnees() / "Absences", std::ios::binary) << octets;
    svc.Repondre(Msg::OK);
    Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    const std::string& dit = svc.boites[0].texte;
    for (const char* refuse : {"\"R\",1,3,2 : une série toutes rondes", "\"A\",3,1,1 : la série 3 n'existe pas",
                               "\"A\",2,9,1 : le joueur 9 n'est pas de la série (4 joueurs)"})
        EXPECT_NE(dit.find(refuse), std::string::npos) << refuse << "\n" << dit;
    const std::vector<AbsenceJoueur> restent{{GenreAbsence::Abandon, 1, 2, 1}, {GenreAbsence::Abandon, 2, 4, 1}};
    EXPECT_EQ(m.Absences, restent);
    std::vector<AbsenceJoueur> lues;
    ASSERT_EQ(LireAbsences("Open", lues), IssueLectureAbsences::Lue);
    EXPECT_EQ(lues, restent);
    EXPECT_EQ(LireFichierEntier(Donnees() / "Absences (endommagé)").value_or(""), octets);
}
