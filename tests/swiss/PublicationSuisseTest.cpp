// The pages a Swiss entry rewrites: the series' pairings with the result just
// typed, and its standings, both as the tables give them.
#include "common/FichierEntier.h"
#include "publication/Publication.h"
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
    const std::string appariements = LireOctets(publication / "serie1-appariements.html");
    EXPECT_TRUE(appariements.find("<td class=\"res\">2 – 0</td>") != std::string::npos ||
                appariements.find("<td class=\"res\">0 – 2</td>") != std::string::npos);
    const std::vector<PagePubliee> pages =
        ComposerPagesSerie(m, SeriesPubliees(m)[0], RondeSuisseAPublier(m, f->MSFlexGrid1), svc.date);
    ASSERT_EQ(pages.size(), 2u);
    for (const PagePubliee& p : pages) EXPECT_EQ(LireOctets(publication / p.fichier), p.contenu) << p.fichier;
    EXPECT_TRUE(svc.boites.empty());
}
