// The round table killed in the middle of its saves, entry after entry.
#include "rounds/EnvironnementRondes.h"
#include "support/SaisiesTuees.h"

namespace {

TEST_F(EnvironnementRondes, SaisiesTueesPendantLEnregistrement) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    // What the results on disk hold, as a new opening reads them.
    auto relire = [] {
        auto relu = std::make_unique<ModulePartage>();
        relu->NomTournoi = "Open";
        if (LireResultats(*relu) != LectureResultats::Lu) return -1;
        int n = 0;
        for (const auto& ligne : relu->TableResultats[1])
            for (const auto& cellule : ligne) n += !cellule.empty();
        return n;
    };
    // Each board of rounds 1 and 2 won by White, in automatic entry; then
    // two in manual entry.
    auto saisir = [&](const std::function<void()>& saisie) {
        for (int ligne : {2, 3, 4, 5, 7, 8}) {
            Cliquer(f, ligne, 2);
            Taper(f, "2");
            saisie();
        }
        f.Command6.UtilisateurClique();
        for (int ligne : {9, 10}) {
            Cliquer(f, ligne, 3);
            Taper(f, "1");
            saisie();
        }
    };
    const BilanSaisiesTuees bilan = EssayerSaisiesTuees("round table", Donnees(), saisir, relire, 20, 20261231u);
    EXPECT_EQ(bilan.saisies, 8);
}

}  // namespace
