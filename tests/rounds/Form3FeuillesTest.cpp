// The round sheets of the round-table window: the chosen round and every
// round printed after the save, and the single series' display workbook.
#include <algorithm>

#include "common/Texte.h"
#include "rounds/EnvironnementRondes.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesParDefaut.h"
#include "sheets/TableauxRondes.h"
#include "tournament/Berger.h"

namespace {
namespace fs = std::filesystem;

bool Contient(const std::vector<std::string>& textes, const std::string& texte) {
    return std::find(textes.begin(), textes.end(), texte) != textes.end();
}

std::size_t CommencantPar(const std::vector<std::string>& textes, const std::string& debut) {
    return static_cast<std::size_t>(std::count_if(textes.begin(), textes.end(), [&](const std::string& t) {
        return t.rfind(debut, 0) == 0;
    }));
}

// Without a round chosen by its heading row the button beeps and neither
// saves nor prints; once chosen it saves, then prints that round of the
// series shown, also after a change of series.
TEST_F(EnvironnementRondes, LaRondeChoisie) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    EXPECT_EQ(f.Command20.Caption, " Imprime la ronde choisie ");
    f.Command20.UtilisateurClique();
    EXPECT_EQ(svc.bips, 1);
    EXPECT_TRUE(svc.imprimante->documents.empty());
    EXPECT_FALSE(fs::exists(Donnees() / "Résultats"));

    Cliquer(f, 12, 1);  // a board row of round 3
    EXPECT_EQ(f.Command20.Caption, " Imprime la ronde choisie");
    f.Command20.UtilisateurClique();
    EXPECT_EQ(svc.bips, 2);
    EXPECT_TRUE(svc.imprimante->documents.empty());

    Cliquer(f, 11, 1);  // round 3's heading row
    EXPECT_EQ(f.Command20.Caption, "Imp.Ronde 3");
    Cliquer(f, 12, 2);
    Taper(f, "2");  // typed after the choice: on the sheet all the same
    f.Command20.UtilisateurClique();
    EXPECT_EQ(svc.bips, 2);
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_TRUE(fs::exists(Donnees() / "Résultats"));
    ASSERT_EQ(svc.imprimante->documents.size(), 1u);
    const DocumentImprime& d = svc.imprimante->documents[0];
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_EQ(d.pages[0].orientation, OrientationPaysage);
    const auto t = d.Textes();
    EXPECT_TRUE(Contient(t, "Open"));
    EXPECT_TRUE(Contient(t, f.Label1.Caption));
    EXPECT_TRUE(Contient(t, "3ème  ronde "));
    EXPECT_TRUE(Contient(t, f.MSFlexGrid1.TextMatrix(12, 1)));
    EXPECT_EQ(SansBlancs(f.MSFlexGrid1.TextMatrix(12, 2)), "2");
    EXPECT_TRUE(Contient(t, f.MSFlexGrid1.TextMatrix(12, 2)));
    EXPECT_EQ(CommencantPar(t, " (") + CommencantPar(t, "  ("), 8u);
    const auto partie = PartieDeBerger(8, 3, 1);
    EXPECT_EQ(m.TableResultats[1][partie->blancs][partie->noirs], f.MSFlexGrid1.TextMatrix(12, 2));

    // Series 2 of the same size: the choice stays, round 3 of series 2.
    f.Command5.UtilisateurClique();
    EXPECT_EQ(f.Command20.Caption, "Imp.Ronde 3");
    f.Command20.UtilisateurClique();
    ASSERT_EQ(svc.imprimante->documents.size(), 2u);
    const auto t2 = svc.imprimante->documents[1].Textes();
    EXPECT_TRUE(Contient(t2, f.Label1.Caption));
    EXPECT_TRUE(Contient(t2, "3ème  ronde "));
    EXPECT_TRUE(Contient(t2, f.MSFlexGrid1.TextMatrix(12, 4)));
    EXPECT_NE(f.MSFlexGrid1.TextMatrix(12, 4).find("Joueur 2-"), std::string::npos);
}

// Every round after the save; a second print keeps the window that came
// before as the way back.
TEST_F(EnvironnementRondes, ToutesLesRondes) {
    Tournoi(8, 2, 1);
    m.FormeAppelante = 9;
    Form3& f = Ouvrir();
    f.Command2.UtilisateurClique();
    EXPECT_TRUE(fs::exists(Donnees() / "Résultats"));
    ASSERT_EQ(svc.imprimante->documents.size(), 1u);
    const DocumentImprime& d = svc.imprimante->documents[0];
    ASSERT_EQ(d.pages.size(), 2u);
    const auto p1 = d.Textes(0), p2 = d.Textes(1);
    EXPECT_TRUE(Contient(p1, "Open   << Résultats >>  "));
    EXPECT_TRUE(Contient(p1, " 5ème Ronde "));
    EXPECT_FALSE(Contient(p1, " 6ème Ronde "));
    EXPECT_TRUE(Contient(p2, " 6ème Ronde "));
    EXPECT_TRUE(Contient(p2, " 7ème Ronde "));
    EXPECT_TRUE(Contient(p2, f.Label1.Caption));
    EXPECT_EQ(m.FormeAppelante, 3);
    EXPECT_EQ(m.FormeAppelantePrecedente, 9);
    EXPECT_EQ(f.RevisionAvis(), 0u) << "a sheet gone to a PDF says where it is itself";
    // A sheet sent to a printer is told in the window.
    svc.imprimante->imprimante = "Salle B";
    f.Command2.UtilisateurClique();
    EXPECT_EQ(svc.imprimante->documents.size(), 2u);
    EXPECT_EQ(f.Avis(), "La feuille « " + svc.imprimante->documents[1].nom + " » est envoyée à l'imprimante « Salle B ».");
    EXPECT_EQ(m.FormeAppelante, 3);
    EXPECT_EQ(m.FormeAppelantePrecedente, 9);
    EXPECT_TRUE(svc.boites.empty());
}

// A printer that fails is reported, after the save.
TEST_F(EnvironnementRondes, UneImprimanteEnPanneEstSignalee) {
    Tournoi(6, 1, 1);
    Form3& f = Ouvrir();
    svc.imprimante->panne = "plus de papier";
    svc.imprimante->imprimante = "Salle B";
    svc.Repondre(Msg::OK);
    f.Command2.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("plus de papier"), std::string::npos);
    EXPECT_TRUE(fs::exists(Donnees() / "Résultats"));
    EXPECT_EQ(svc.bips, 0);
    EXPECT_EQ(f.RevisionAvis(), 0u);
}

// The single series' workbook: one sheet per round, the names without
// their labels; a missing template says so, without the beep.
TEST_F(EnvironnementRondes, LesTableauxDeLaSerieUnique) {
    Tournoi(30, 1, 1);
    m.NombreJoueurs = 6;
    InstallerModelesParDefaut();
    Form3& f = Ouvrir();
    ASSERT_TRUE(f.Command18.Visible);
    f.Command18.UtilisateurClique();
    EXPECT_EQ(svc.bips, 1);
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(f.Avis(), AvisTableauxRemplis());
    EXPECT_NE(f.Avis().find("« AFFICHAGE_des_RONDES.xlsx »"), std::string::npos);
    auto c = ClasseurXlsx::Ouvrir(Donnees() / "AFFICHAGE_des_RONDES.xlsx");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->LireCellule(1, 2, 1), "Open");
    EXPECT_EQ(c->LireCellule(1, 5, 1), "Série unique");
    for (int r = 1; r <= 5; ++r)
        for (int b = 1; b <= 3; ++b) {
            const auto p = PartieDeBerger(6, r, b);
            EXPECT_EQ(c->LireCellule(r, 10 + b, 2), Nom(1, p->blancs)) << r << " " << b;
            EXPECT_EQ(c->LireCellule(r, 10 + b, 3), Nom(1, p->noirs)) << r << " " << b;
        }
    EXPECT_EQ(c->LireCellule(1, 14, 2), "");
    EXPECT_EQ(c->LireCellule(6, 11, 2), "");
    // The fill saved nothing of the series.
    EXPECT_FALSE(fs::exists(Donnees() / "Résultats"));

    fs::remove(dossier.Programme() / "TB_UN.xlsx");
    fs::remove(Donnees() / "AFFICHAGE_des_RONDES.xlsx");
    svc.Repondre(Msg::OK);
    f.Command18.UtilisateurClique();
    EXPECT_EQ(svc.bips, 1);
    EXPECT_EQ(f.RevisionAvis(), 1u);
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("« TB_UN.xlsx » est introuvable"), std::string::npos);
    EXPECT_FALSE(fs::exists(Donnees() / "AFFICHAGE_des_RONDES.xlsx"));
}

// A series of several series has no such workbook: the hidden button does nothing.
TEST_F(EnvironnementRondes, PasDeTableauxHorsSerieUnique) {
    Tournoi(8, 2, 1);
    InstallerModelesParDefaut();
    Form3& f = Ouvrir();
    EXPECT_FALSE(f.Command18.Visible);
    f.Command18.Click();
    EXPECT_EQ(svc.bips, 0);
    EXPECT_FALSE(fs::exists(Donnees() / "AFFICHAGE_des_RONDES.xlsx"));
}

}  // namespace
