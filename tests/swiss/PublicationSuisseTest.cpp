// The pages a Swiss entry rewrites: the series' pairings with the result just
// typed, and its standings, both as the grid shows them.
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "publication/Publication.h"
#include "support/PagesPubliees.h"
#include "swiss/PublicationSuisse.h"
#include "swiss/Suisse.h"

TEST_F(SerieSuisseTest, UneSaisieRecritLesPagesDeLaSerie) {
    Preparer(6, 3);
    Form20* f = Ouvrir();
    const std::filesystem::path publication = DossierPublication("Open");
    const int q = Adversaire(f, 1, 1);
    ASSERT_GT(q, 0);
    // A page lost since: the entry writes it again.
    std::filesystem::remove(publication / "serie1-classement.html");
    Taper(f, 1, ColonneResultat(1), "2");
    const MSFlexGrid& g = f->MSFlexGrid1;
    // Three tables of the grid's names; player 1's holds his win.
    const std::vector<std::vector<std::string>> tables = LignesDesTableaux(LireOctets(publication / "serie1-appariements.html"));
    ASSERT_EQ(tables.size(), 3u);
    const std::string joueur1 = "1. " + SansBlancs(g.TextMatrix(1, 1)) + " (";
    const std::string joueurQ = std::to_string(q) + ". " + SansBlancs(g.TextMatrix(q, 1)) + " (";
    bool trouvee = false;
    for (const std::vector<std::string>& t : tables) {
        ASSERT_EQ(t.size(), 4u);
        if (t[1].starts_with(joueur1)) {
            trouvee = true;
            EXPECT_TRUE(t[3].starts_with(joueurQ)) << t[3];
            EXPECT_EQ(t[2], "2 – 0");
        } else if (t[3].starts_with(joueur1)) {
            trouvee = true;
            EXPECT_TRUE(t[1].starts_with(joueurQ)) << t[1];
            EXPECT_EQ(t[2], "0 – 2");
        } else {
            EXPECT_EQ(t[2], "");
        }
    }
    EXPECT_TRUE(trouvee);
    // The standings by hand: the only result typed, a win worth 2.
    const std::string classement = LireOctets(publication / "serie1-classement.html");
    EXPECT_EQ(LigneDuJoueur(classement, 1).at(4), "2");
    EXPECT_EQ(LigneDuJoueur(classement, q).at(4), "0");
    EXPECT_EQ(LignesDesTableaux(classement).front().at(1), "1");
    EXPECT_TRUE(svc.boites.empty());
}
