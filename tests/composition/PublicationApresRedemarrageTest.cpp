// "Saisie des résultats" in a tournament just opened again: its pages keep
// every result and mark that its files hold.
#include "Tournoi.h"
#include "common/FichierEntier.h"
#include "support/PagesPubliees.h"
#include "tournament/Absences.h"
#include "tournament/Resultats.h"

namespace {

// The result on the round page of the game between players a and b, as
// White's – Black's, whichever of them has White.
std::string ResultatPublie(const std::string& page, int a, int b) {
    for (const auto& l : LignesDesTableaux(page)) {
        if (l.size() != 4) continue;
        if (l[1].starts_with(std::to_string(a) + ". ") && l[3].starts_with(std::to_string(b) + ". ")) return l[2];
        if (l[1].starts_with(std::to_string(b) + ". ") && l[3].starts_with(std::to_string(a) + ". ")) return l[2];
    }
    return "<absent>";
}

TEST_F(TournoiTest, ApresUnRedemarrageLaSaisieDesResultatsPublieTousLesResultats) {
    Inscrire(16);
    Repondre({Msg::No});  // the numbering left automatic
    Form9* f = Ouvrir(8);
    ASSERT_EQ(m.NombreSeries, 2);
    f->Command2.UtilisateurClique();
    app.FinEvenement();
    // Results typed in both series, a withdrawal in the first: on disk as the
    // round table writes them.
    m.TableResultats[1][1][2] = "   2", m.TableResultats[1][2][1] = "   0";
    m.TableResultats[2][3][4] = "   1", m.TableResultats[2][4][3] = "   1";
    ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    ASSERT_TRUE(EcrireAbsences("Open", {{GenreAbsence::Abandon, 1, 2, 1}}));

    // Another run of the program: the memory knows nothing, the disk does.
    ModulePartage autre;
    autre.EchelleVerticale = autre.EchelleHorizontale = 1;
    autre.NomTournoi = "Open";
    autre.TailleSerieChoisie = autre.TailleSerie = 8;
    autre.NombreJoueurs = 16;
    Application app2{services};
    app2.Enregistrer(9, [&autre](Application& a) { return std::make_unique<Form9>(a, autre); });
    for (int code : {2, 3, 20}) app2.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
    services.boites.clear();
    app2.Montrer(9);
    app2.Trouver<Form9>(9)->Command2.UtilisateurClique();
    app2.FinEvenement();
    EXPECT_TRUE(services.boites.empty());

    const std::filesystem::path publication = Donnees("Publication");
    const std::string rondes1 = LireOctets(publication / "serie1-rondes.html");
    const std::string rondes2 = LireOctets(publication / "serie2-rondes.html");
    const std::string classement1 = LireOctets(publication / "serie1-classement.html");
    const std::string classement2 = LireOctets(publication / "serie2-classement.html");
    const std::string r12 = ResultatPublie(rondes1, 1, 2);
    EXPECT_TRUE(r12 == "2 – 0" || r12 == "0 – 2") << r12;
    EXPECT_EQ(ResultatPublie(rondes2, 3, 4), "1 – 1");
    EXPECT_EQ(LigneDuJoueur(classement1, 1).at(4), "2");
    EXPECT_EQ(LigneDuJoueur(classement1, 2).at(4), "0");
    EXPECT_TRUE(LigneDuJoueur(classement1, 2).at(2).find("(abandon)") != std::string::npos);
    EXPECT_EQ(LigneDuJoueur(classement2, 3).at(4), "1");
    EXPECT_EQ(LigneDuJoueur(classement2, 4).at(4), "1");
    EXPECT_NE(classement2.find("Rondes jouées : 1 / "), std::string::npos);
}

}  // namespace
