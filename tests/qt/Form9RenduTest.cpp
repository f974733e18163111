// The composition window as the Qt front end shows it: 27 players in series
// of 8 and of 10, the grid's cells, clicks and scrolling.
#include <gtest/gtest.h>

#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <deque>
#include <filesystem>

#include "app/Fenetres.h"
#include "composition/Form9.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/GrilleQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "tournament/Inscrits.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "qt/ServicesRepondus.h"
#include "support/ServicesTest.h"

namespace {

using ServicesRendu = ServicesRepondus;

// The members are built in this order and destroyed in reverse, so app, which is given services,
// goes before them and before the model m and the temporary directory.
struct Rendu {
    DossierTemporaire dossier;
    ServicesRendu services;
    ModulePartage m;
    Application app{services};

    explicit Rendu(int joueurs) {
        ApplicationQt();
        InstallerModelesParDefaut();
        const std::string tournoi = "Open de Lille";
        std::filesystem::create_directories(dossier.Tournois() / tournoi / "Données");
        const char* clubs[] = {"Dames d'Arras", "Lille", "Lens", "Damier Lillois", "Roubaix", ""};
        // There are 27 family names and the first name follows k % 9, so player 28 would be
        // "Martin Marie" again, like player 1, and would take the same file path. Keep joueurs at
        // 27 or below, or lengthen the lists.
        for (int k = 1; k <= joueurs; ++k) {
            static const char* const familles[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand",
                                                   "Dubois", "Moreau", "Laurent", "Simon", "Michel", "Lefèvre", "Leroy",
                                                   "Roux", "David", "Bertrand", "Morel", "Fournier", "Girard", "Bonnet",
                                                   "Dupont", "Lambert", "Fontaine", "Rousseau", "Vincent", "Muller"};
            static const char* const prenoms[] = {"Jean", "Marie", "Luc", "Zoé", "Paul", "Anne", "Hugo", "Léa", "Marc"};
            const std::string nom = std::string(familles[(k - 1) % 27]) + " " + prenoms[k % 9];
            // The records vary on purpose: players 9, 18 and 27 carry the text "  NC " instead of
            // a number, players 5, 11, 17 and 23 have an empty club, and the others go down by 17
            // a player, from 2183 for player 1 to 1758 for player 26.
            EXPECT_TRUE(EcrireFicheJoueur(dossier.Tournois() / tournoi / nom,
                              {Valeur::DeNombre(k), Valeur::DeTexte(nom), Valeur::DeTexte(clubs[k % 6]),
                               k % 9 == 0 ? Valeur::DeTexte("  NC ") : Valeur::DeNombre(2200 - 17 * k), Valeur::DeNombre(40000 + k)}));
        }
        EnregistrerFenetres(app, m);
        app.Montrer(1);
        m.NomTournoi = tournoi;
        m.NombreJoueurs = joueurs;
    }
    Form9& Composer(int taille) {
        m.TailleSerieChoisie = m.TailleSerie = taille;
        // The replies are laid down before the window is loaded, so that its questions find them.
        // The first one is No here and Yes in BoutonsSurLesDeuxEcrans, which is what brings up the
        // buttons of manual numbering there.
        services.reponses = {Msg::No, Msg::Yes};
        auto& f = static_cast<Form9&>(app.Recharger(9));
        app.FinEvenement();
        return f;
    }
};

void Enregistrer(const QImage& image, const QString& nom) {
    // QImage::save does not create directories, so the path is made first; mkpath accepts one that
    // already exists.
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    image.save(QStringLiteral(BREVALO_RENDER_DIR "/") + nom);
}

TEST(Form9Rendu, VingtSeptJoueursEnSeriesDeHuitEtDeDix) {
    for (int taille : {8, 10}) {
        SCOPED_TRACE(taille);
        // Each size gets its own directory, model and application, so nothing composed for 8 is
        // found again when 10 is tried.
        Rendu r(27);
        Form9& f = r.Composer(taille);
        ASSERT_TRUE(f.Frame1.Visible);
        FrontEndQt frontEnd(r.app);
        ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
        frontEnd.WidgetDe(f)->resize(1280, 960);
        QImage image = frontEnd.WidgetDe(f)->grab().toImage();
        ASSERT_FALSE(image.isNull());
        Enregistrer(image, QStringLiteral("form9-27-en-%1-rondes.png").arg(taille));

        // Text and click go through one Livrer, so the front end has caught up with the model by
        // the time the second image is grabbed.
        frontEnd.Livrer([&] {
            f.Text2.UtilisateurSaisit("5");
            f.Command6.UtilisateurClique();
        });
        ASSERT_FALSE(f.Frame1.Visible);
        image = frontEnd.WidgetDe(f)->grab().toImage();
        Enregistrer(image, QStringLiteral("form9-27-en-%1.png").arg(taille));

        // The printed composition, with the real fonts' metrics.
        auto capture = std::make_shared<SortieTest>();
        // The capture takes the place of the print output before the button is clicked, so the
        // document stays in memory, where its pages can be counted and drawn to a PDF.
        r.services.Printer().Installer(std::make_shared<MetriquesQt>(), capture);
        frontEnd.Livrer([&] { f.Command3.UtilisateurClique(); });
        ASSERT_EQ(capture->documents.size(), 1u);
        EXPECT_EQ(capture->documents[0].pages.size(), 1u);
        EXPECT_EQ(RendreEnPdf(capture->documents[0], std::filesystem::path(BREVALO_RENDER_DIR) /
                                                         ("form9-27-en-" + std::to_string(taille) + ".pdf")),
                  "");

        auto* grille = dynamic_cast<GrilleQt*>(frontEnd.WidgetDe(f.MSFlexGrid1));
        ASSERT_NE(grille, nullptr);
        // The heading row's colour, and a cell of the names column in its own.
        const qreal ratio = image.devicePixelRatio();
        // The grid's own coordinates start at its viewport, those of the image at the window's
        // corner. The offset joins the two, and ratio turns logical pixels into the image's device
        // pixels.
        const QPoint origine = grille->viewport()->mapTo(frontEnd.WidgetDe(f), QPoint(0, 0));
        const Echelle& e = frontEnd.Resolution();
        // The widths of columns 0 and 1 lead to the left edge of column 2, and 30 pixels more go
        // inside it. One and a half heading heights lead to the middle of row 1.
        const int x2 = e.X(f.MSFlexGrid1.ColWidth(0) + f.MSFlexGrid1.ColWidth(1)) + 30;
        const int y1 = e.Y(f.MSFlexGrid1.RowHeight(0) * 1.5f);
        const QColor nom = image.pixelColor(int((origine.x() + x2) * ratio), int((origine.y() + y1) * ratio));
        EXPECT_EQ(nom, QColor(0xC0, 0xC0, 0x01));

        // A click on a player row opens the round table on series 1 (not saved yet).
        int ligne = -1, colonne = -1;
        // The point whose colour was just read is put to the grid itself, which proves that the
        // colour belonged to row 1, column 2.
        ASSERT_TRUE(grille->CelluleEn(QPoint(x2, y1), ligne, colonne));
        EXPECT_EQ(ligne, 1);
        EXPECT_EQ(colonne, 2);
        if (taille == 8) {
            // Three row heights below the middle of row 1 is the middle of row 4.
            QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, QPoint(x2, y1 + 3 * e.Y(f.MSFlexGrid1.RowHeight(1))));
            EXPECT_EQ(f.MSFlexGrid1.Row(), 4);
            EXPECT_EQ(f.MSFlexGrid1.Col(), 2);
            // The round table opens over the composition, on series 1.
            ASSERT_NE(r.app.Chargee(3), nullptr);
            EXPECT_TRUE(r.app.Chargee(3)->Visible());
            EXPECT_EQ(r.app.Chargee(9), &f);
            EXPECT_EQ(r.m.SerieCourante, 1);
        } else {
            // Scrolling the grid moves its first row in the model.
            grille->verticalScrollBar()->setValue(3);
            // The bar counts from 0 while the first row under the heading is row 1, so value 3
            // puts row 4 on top.
            EXPECT_EQ(f.MSFlexGrid1.TopRow(), 4);
        }
    }
}

// Every button shown, manual numbering's included, on an ordinary and a wide
// screen: their captions are looked at in the renders.
TEST(Form9Rendu, BoutonsSurLesDeuxEcrans) {
    for (QSize ecran : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(ecran.width());
        Rendu r(27);
        // Screen sizes are given to the model in twips, 15 to a pixel at 96 dpi: 1024 x 768
        // becomes 15360 x 11520. The constructor has already shown window 1 with the former size,
        // hence its reload below.
        const float w = float(ecran.width()) * 15, h = float(ecran.height()) * 15;
        r.services.ecran = {w, h, w, h};
        r.app.Recharger(1);  // the scale factors of this screen
        r.m.TailleSerieChoisie = r.m.TailleSerie = 8;
        r.services.reponses = {Msg::Yes, Msg::Yes};
        auto& f = static_cast<Form9&>(r.app.Recharger(9));
        r.app.FinEvenement();
        ASSERT_TRUE(f.Command4.Visible);
        FrontEndQt frontEnd(r.app);
        ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
        frontEnd.WidgetDe(f)->resize(ecran);
        const QImage image = frontEnd.WidgetDe(f)->grab().toImage();
        Enregistrer(image, QStringLiteral("form9-boutons-%1x%2.png").arg(ecran.width()).arg(ecran.height()));
    }
}

}  // namespace
