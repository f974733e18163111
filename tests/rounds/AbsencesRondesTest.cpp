#include "rounds/EnvironnementRondes.h"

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
}
