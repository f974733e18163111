// The round-table window as the Qt front end shows it: series of 8 and of 12
// with some results, a real click on a result cell and real keys typed into
// the hidden text box, and the grid scrolled to its last rounds.
#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "app/Fenetres.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/GrilleQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "rounds/Form3.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "tournament/Berger.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Resultats.h"

namespace {

class ServicesRendu : public ServicesQt {
public:
    int MsgBox(const std::string& texte, int) override {
        textes.push_back(texte);
        return Msg::OK;
    }
    GeometrieEcran EcranMaximise() override { return {19200, 14400, 19200, 14400}; }
    std::string DateDuJour() override { return "14/02/2027"; }
    std::vector<std::string> textes;
};

// A tournament of three series of n players on disk, with the first rounds
// of series 2 played.
struct Rendu {
    DossierTemporaire dossier;
    ServicesRendu services;
    ModulePartage m;
    Application app{services};

    explicit Rendu(int n) {
        ApplicationQt();
        InstallerModelesParDefaut();
        EnregistrerFenetres(app, m);
        app.Montrer(1);  // the scale factors of this screen
        m.NomTournoi = "Open de Lille";
        std::filesystem::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
        for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
        m.TailleSerieChoisie = m.TailleSerie = n;
        m.NombreSeries = 3;
        m.NombreJoueurs = 3 * n;
        m.SerieCourante = 2;
        static const char* const familles[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard",
                                               "Durand", "Dubois", "Moreau", "Laurent", "Simon", "Lefèvre"};
        for (int k = 1; k <= 3 * n; ++k) {
            const auto i = static_cast<std::size_t>(3 * k - 2);
            m.TableJoueurs[i] = Valeur::DeTexte(std::string(familles[(k - 1) % 12]) + " Jean-" + std::to_string(k));
            m.TableJoueurs[i + 1] = Valeur::DeTexte("Damier Lillois");
            m.TableJoueurs[i + 2] = Valeur::DeNombre(2100 - 13 * k);
        }
        EXPECT_TRUE(EcrireMemoires(m, Valeur::DeNombre(n)));
        const char* const issues[][2] = {{"2", "0"}, {"1", "1"}, {"0", "2"}, {"2F", "0F"}};
        int k = 0;
        for (const PartieBerger& p : TableBerger(n)) {
            if (p.ronde > 3) break;
            const auto& issue = issues[k++ % 4];
            m.TableResultats[2][static_cast<std::size_t>(p.blancs)][static_cast<std::size_t>(p.noirs)] = std::string("   ") + issue[0];
            m.TableResultats[2][static_cast<std::size_t>(p.noirs)][static_cast<std::size_t>(p.blancs)] = std::string("   ") + issue[1];
        }
        EXPECT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
        ViderTableResultats(m);  // the window reads them back
    }
};

void Enregistrer(const QImage& image, const QString& nom) {
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    image.save(QStringLiteral(BREVALO_RENDER_DIR "/") + nom);
}

// A key as the X server gives it: the XKB key code of the physical key.
void Touche(QWidget* w, int touche, const QString& texte, quint32 codePhysique) {
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, codePhysique, 0, 0, texte);
    QCoreApplication::sendEvent(w, &appui);
}

// The point of the grid's viewport at the middle of a cell in view.
QPoint Centre(const GrilleQt& grille, int ligne, int colonne) {
    for (int y = 0; y < grille.viewport()->height(); y += 2)
        for (int x = 0; x < grille.viewport()->width(); x += 4) {
            int l = -1, c = -1;
            if (grille.CelluleEn(QPoint(x, y), l, c) && l == ligne && c == colonne) return {x + 6, y + 4};
        }
    return {-1, -1};
}

TEST(Form3Rendu, SerieDeHuitSaisieAuClavierEtDefilement) {
    Rendu r(8);
    auto& f = static_cast<Form3&>(r.app.Recharger(3));
    r.app.FinEvenement();
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   2");
    FrontEndQt frontEnd(r.app);
    ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
    frontEnd.WidgetDe(f)->resize(1280, 960);
    Enregistrer(frontEnd.WidgetDe(f)->grab().toImage(), QStringLiteral("form3-serie-de-8.png"));

    auto* grille = dynamic_cast<GrilleQt*>(frontEnd.WidgetDe(f.MSFlexGrid1));
    auto* boite = qobject_cast<QLineEdit*>(frontEnd.WidgetDe(f.Text1));
    ASSERT_NE(grille, nullptr);
    ASSERT_NE(boite, nullptr);
    // The 37 rows do not fit: the grid scrolls.
    EXPECT_TRUE(grille->verticalScrollBar()->isVisible());
    EXPECT_GT(grille->verticalScrollBar()->maximum(), 0);

    // Round 4, board 2 (row 18, game 7-5): Black's result clicked, then the key
    // of 2 typed on a French keyboard, which gives "é" without Shift.
    const QPoint noirs = Centre(*grille, 18, 3);
    ASSERT_NE(noirs, QPoint(-1, -1));
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, noirs);
    EXPECT_EQ(r.app.Focus(), &f.Text1);
    Touche(boite, Qt::Key_Eacute, QString::fromUtf8("é"), 11);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(18, 3), "   2");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(18, 2), "   0");
    Touche(boite, Qt::Key_F, QStringLiteral("f"), 41);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(18, 3), "   2F");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(18, 2), "   0F");
    EXPECT_TRUE(r.services.textes.empty());

    // Scrolled to the end, the last round takes its results the same way.
    grille->verticalScrollBar()->setValue(grille->verticalScrollBar()->maximum());
    EXPECT_GT(f.MSFlexGrid1.TopRow(), 1);
    const QPoint dernier = Centre(*grille, 35, 2);
    ASSERT_NE(dernier, QPoint(-1, -1));
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, dernier);
    Touche(boite, Qt::Key_1, QStringLiteral("1"), 10);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(35, 2), "   1");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(35, 3), "   1");
    frontEnd.Synchroniser();
    Enregistrer(frontEnd.WidgetDe(f)->grab().toImage(), QStringLiteral("form3-serie-de-8-fin.png"));

    // Series 3 and back: the typed results were saved and are shown again.
    frontEnd.Livrer([&] { f.Command8.UtilisateurClique(); });
    EXPECT_EQ(f.SerieAffichee(), 3);
    frontEnd.Livrer([&] { f.Command5.UtilisateurClique(); });
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(18, 3), "   2F");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(35, 2), "   1");
    EXPECT_EQ(r.m.TableResultats[2][5][7], "   2F");
}

TEST(Form3Rendu, SerieDeDouze) {
    Rendu r(12);
    auto& f = static_cast<Form3&>(r.app.Recharger(3));
    r.app.FinEvenement();
    FrontEndQt frontEnd(r.app);
    ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
    frontEnd.WidgetDe(f)->resize(1280, 960);
    Enregistrer(frontEnd.WidgetDe(f)->grab().toImage(), QStringLiteral("form3-serie-de-12.png"));
    auto* grille = dynamic_cast<GrilleQt*>(frontEnd.WidgetDe(f.MSFlexGrid1));
    ASSERT_NE(grille, nullptr);
    EXPECT_TRUE(grille->verticalScrollBar()->isVisible());
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), "  (1) Martin Jean-13");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   2");
}

}  // namespace
