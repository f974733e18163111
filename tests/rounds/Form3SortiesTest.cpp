// What leaving the series shown saves: a result typed while the disk refused
// it is on disk once the window hands over, whichever way.
#include "rounds/EnvironnementRondes.h"

#include "common/FichierEntier.h"

namespace {
namespace fs = std::filesystem;

TEST_F(EnvironnementRondes, ChaqueSortieEnregistreCeQuiEstAffiche) {
    const struct {
        const char* quoi;
        CommandButton Form3::*bouton;
    } sorties[] = {
        {"vers la composition", &Form3::Command1},
        {"vers le classement", &Form3::Command3},
        {"vers une autre série", &Form3::Command5},
    };
    for (const auto& s : sorties) {
        SCOPED_TRACE(s.quoi);
        svc.boites.clear();
        Tournoi(8, 2, 1);
        Form3& f = Ouvrir();
        const fs::path deplace = dossier.Tournois() / "Open" / "ailleurs";
        fs::rename(Donnees(), deplace);
        ASSERT_TRUE(EcrireFichierEntier(Donnees(), ""));  // "Données" is now a file
        svc.Repondre(Msg::OK);
        Cliquer(f, 2, 2);
        Taper(f, "2");
        ASSERT_EQ(svc.boites.size(), 1u);
        fs::remove(Donnees());
        fs::rename(deplace, Donnees());

        (f.*s.bouton).UtilisateurClique();
        auto relu = std::make_unique<ModulePartage>();
        relu->NomTournoi = "Open";
        ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
        EXPECT_EQ(relu->TableResultats[1][1][8], "   2");
        EXPECT_EQ(svc.boites.size(), 1u);
        fs::remove_all(Donnees());
        fs::create_directories(Donnees());
    }
}

// The results saved but their document not written: said, as a warning.
TEST_F(EnvironnementRondes, UnDocumentDeResultatsImpossibleEstDit) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    fs::create_directories(Donnees() / "RESULTATS de la Série1.Doc" / "occupé");
    svc.Repondre(Msg::OK);
    Cliquer(f, 2, 2);
    Taper(f, "2");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("« RESULTATS de la Série1.Doc » ne peut pas être écrit"), std::string::npos);
    EXPECT_EQ(svc.boites[0].style, Msg::OKOnly | Msg::Exclamation);
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[1][1][8], "   2");
}

}  // namespace
