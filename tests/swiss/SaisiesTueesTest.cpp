// The Swiss window killed in the middle of its saves, entry after entry.
#include "common/Texte.h"
#include "swiss/Suisse.h"
#include "support/SaisiesTuees.h"
#include "tournament/FichierGrille.h"
#include "tournament/Resultats.h"

namespace {

TEST_F(SerieSuisseTest, SaisiesTueesPendantLEnregistrement) {
    Preparer(6, 3);
    Form20* f = Ouvrir();
    // The cells of the grid on disk and the results, as a new opening reads them.
    auto relire = [] {
        const auto cellules = LireGrilleSuisse("Open");
        auto relu = std::make_unique<ModulePartage>();
        relu->NomTournoi = "Open";
        if (!cellules || LireResultats(*relu) != LectureResultats::Lu) return -1;
        int n = 0;
        for (const auto& c : *cellules) n += !SansBlancs(c).empty();
        for (const auto& ligne : relu->TableResultats[1])
            for (const auto& cellule : ligne) n += !cellule.empty();
        return n;
    };
    // Round 1 played board by board, round 2 paired automatically, then played.
    auto saisir = [&](const std::function<void()>& saisie) {
        for (int r = 1; r <= 2; ++r) {
            if (r == 2) {
                f->Command2.UtilisateurClique();
                saisie();
            }
            for (int p = 1; p <= 6; ++p) {
                const std::string c = f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(r));
                const int q = NumeroAdversaire(c);
                if (q < 1 || !(CouleurCellule(c) == 'B' || (CouleurCellule(c) == 0 && p < q))) continue;
                // The click empties the cell, an entry of its own, saved too.
                f->MSFlexGrid1.UtilisateurCliqueCellule(p, ColonneResultat(r));
                saisie();
                f->Text1.UtilisateurSaisit("2");
                saisie();
            }
        }
    };
    const BilanSaisiesTuees bilan = EssayerSaisiesTuees("Swiss window", dossier.Tournois() / "Open" / "Données", saisir, relire, 20, 20261231u);
    EXPECT_EQ(bilan.saisies, 13);
}

}  // namespace
