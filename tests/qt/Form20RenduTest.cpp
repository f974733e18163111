// The Swiss window as the Qt front end shows it, and its printed pairings
// laid out with the real fonts and rendered to a PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <filesystem>

#include "common/Dossiers.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "qt/RenduTournoi.h"
#include "support/ServicesTest.h"
#include "swiss/Form20.h"
#include "swiss/GrilleSuisse.h"

namespace {

// Prepares a tournament whose last series is the Swiss one. The constructor makes the tournament's
// data folder, and SerieSuisse then fills the model, which each test does before loading the
// window.
struct Rendu : RenduTournoi {
    Rendu() {
        std::filesystem::create_directories(DossierDonnees(m.NomTournoi));
    }
    // The Swiss series: the last one, after `avant` series of `taille`.
    void SerieSuisse(int avant, int taille, int n, int rondes) {
        // Series count from 1, so with two series before it the Swiss one is number 3.
        m.NombreSeries = m.SerieSuisse = avant + 1;
        // With no series before it, the whole tournament is Swiss: taille is ignored and the size
        // is set to 100.
        m.TailleSerie = m.TailleSerieChoisie = avant ? taille : 100;
        m.TournoiSuisse = avant == 0;
        m.NombreJoueursSuisse = n;
        m.RondesPrevues = rondes;
        static const char* const noms[] = {"Martin Jean-Baptiste", "Bernard Marie", "Thomas Luc", "Petit Zoé", "Robert Paul",
                                           "Richard Anne", "Durand Hugo", "Dubois Léa", "Moreau Marc", "Laurent Ève"};
        for (int p = 1; p <= n; ++p) {
            const std::string nom = std::string(noms[(p - 1) % 10]) + (p > 10 ? " " + std::to_string(p) : "");
            const std::string club = p % 3 ? "Damier Lillois" : "Lens";
            // The last of this player's three items, after those of the earlier series. With avant
            // = 2 and taille = 8, player 1 gets 3 * 17 = 51, so items 49 to 51. The items of the
            // 16 earlier players are not filled.
            const auto item = static_cast<std::size_t>(3 * (p + avant * taille));
            m.TableJoueurs[item - 2] = Valeur::DeTexte(nom);
            m.TableJoueurs[item - 1] = Valeur::DeTexte(club);
            m.TableJoueurs[item] = Valeur::DeNombre(2100 - 13 * p);
            // The same player again, in the row of his number within the Swiss series, without the
            // offset of the earlier series.
            auto& ligne = m.TableComposition[static_cast<std::size_t>(p)];
            ligne[0] = std::to_string(p);
            ligne[1] = nom;
            ligne[2] = club;
            ligne[3] = " " + std::to_string(2100 - 13 * p);
        }
    }
};

void Enregistrer(const QImage& image, const QString& nom) {
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    image.save(QStringLiteral(BREVALO_RENDER_DIR "/") + nom);
}

TEST(Form20Rendu, SerieSuisseDUnTournoiDeSeries) {
    Rendu r;
    r.SerieSuisse(2, 8, 11, 4);
    // Index 3 is the Swiss series, as two others come before it. The name set here is the text
    // searched for among the printed items.
    r.m.NomsSeries[3] = "Promotion A";
    r.m.FormeAppelante = 9;
    auto& f = static_cast<Form20&>(r.app.Recharger(20));
    r.app.FinEvenement();
    FrontEndQt frontEnd(r.app);
    ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
    frontEnd.WidgetDe(f)->resize(1280, 960);
    const QImage image = frontEnd.WidgetDe(f)->grab().toImage();
    ASSERT_FALSE(image.isNull());
    Enregistrer(image, QStringLiteral("form20-serie-suisse-11.png"));

    // The bold "  Système Suisse !" follows the series' name on its line, where
    // the script font ends it, and stays on the window.
    const auto& imprimes = f.Imprimes();
    const auto serie = std::find_if(imprimes.begin(), imprimes.end(), [](const ElementImprime& e) {
        return e.texte.find("Promotion A") != std::string::npos;
    });
    const auto suite = std::find_if(imprimes.begin(), imprimes.end(), [](const ElementImprime& e) {
        return e.texte == "  Système Suisse !";
    });
    // Both items must be found before the iterators are dereferenced below.
    ASSERT_NE(serie, imprimes.end());
    ASSERT_NE(suite, imprimes.end());
    MetriquesQt mesure;
    EXPECT_EQ(suite->y, serie->y);
    EXPECT_TRUE(suite->police.Bold);
    EXPECT_FALSE(serie->police.Bold);
    // The expected start is the name's own start plus its width in its own font, within one unit
    // for rounding.
    EXPECT_NEAR(suite->x, serie->x + mesure.LargeurTexte(serie->police, serie->texte), 1);
    // The right edge is measured in the bold font of the second text, not in that of the name.
    EXPECT_LT(suite->x + mesure.LargeurTexte(suite->police, suite->texte), f.Width);
}

TEST(Form20Rendu, AppariementsImprimesDeQuinzeJoueurs) {
    Rendu r;
    r.SerieSuisse(0, 0, 15, 5);
    r.m.FormeAppelante = 2;
    auto& f = static_cast<Form20&>(r.app.Recharger(20));
    r.app.FinEvenement();
    FrontEndQt frontEnd(r.app);
    ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
    // Round 1 played (White wins, the game against the fictitious player too),
    // round 2 paired.
    for (int p = 1; p <= 16; ++p) {
        const std::string c = f.MSFlexGrid1.TextMatrix(p, ColonneAdversaire(1));
        // Each game is entered from one of its two rows only. The row whose cell gives 'B' enters
        // it. Where the cell gives no colour, the lower number does: if 3 meets 9, row 3 enters
        // the result and row 9 is skipped.
        if (CouleurCellule(c) == 'B' || (CouleurCellule(c) == 0 && p < NumeroAdversaire(c))) {
            // The click picks the cell that the typed "2" is meant for, so it has to come before
            // the typing.
            f.MSFlexGrid1.UtilisateurCliqueCellule(p, ColonneResultat(1));
            f.Text1.UtilisateurSaisit("2");
        }
    }
    f.Command2.UtilisateurClique();
    // A filled opponent cell for round 2 shows that the click on Command2 did pair it. Without
    // that, the sheet printed below would prove nothing about round 2.
    ASSERT_FALSE(f.MSFlexGrid1.TextMatrix(1, ColonneAdversaire(2)).empty());
    frontEnd.WidgetDe(f)->resize(1280, 960);
    Enregistrer(frontEnd.WidgetDe(f)->grab().toImage(), QStringLiteral("form20-quinze-ronde-2.png"));

    auto capture = std::make_shared<SortieTest>();
    // The real font metrics give the text widths that the overlap check below relies on.
    r.services.Printer().Installer(std::make_shared<MetriquesQt>(), capture);
    frontEnd.Livrer([&] { f.Command4.UtilisateurClique(); });
    ASSERT_EQ(capture->documents.size(), 1u);
    const DocumentImprime& doc = capture->documents[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    // Eight tables, and no text runs into the next one on its line.
    int tables = 0;
    const auto& articles = doc.pages[0].articles;
    for (std::size_t i = 0; i < articles.size(); ++i) {
        const ArticlePage& a = articles[i];
        if (a.genre != ArticlePage::Genre::Texte) continue;
        // Counts one text per table: one holding " (" near the left margin. The x limit leaves out
        // texts further right on the same line.
        tables += a.texte.find(" (") != std::string::npos && a.x < 3000;
        for (std::size_t j = i + 1; j < articles.size(); ++j) {
            const ArticlePage& b = articles[j];
            // Texts share a line only when their y is exactly equal. The one on the left must end
            // at or before the start of the other.
            if (b.genre == ArticlePage::Genre::Texte && b.y == a.y && b.x > a.x) {
                EXPECT_LE(a.x + a.largeur, b.x) << a.texte << " / " << b.texte;
            }
        }
    }
    // Fifteen players and the fictitious one make 16 / 2 = 8 tables.
    EXPECT_EQ(tables, 8);
    EXPECT_EQ(RendreEnPdf(doc, std::filesystem::path(BREVALO_RENDER_DIR) / "form20-appariements-15.pdf"), "");
}

}  // namespace
