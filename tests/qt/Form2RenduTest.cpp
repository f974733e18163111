// The registration window as the Qt front end shows it, with a few players.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <filesystem>

#include "app/Fenetres.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "registration/Form2.h"
#include "tournament/Inscrits.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace {

// A screen of a chosen size in pixels, whatever the offscreen screen is, so
// that both screen shapes can be looked at.
class ServicesEcran : public ServicesQt {
public:
    ServicesEcran(int largeur, int hauteur) : taille_(largeur, hauteur) {}
    GeometrieEcran EcranMaximise() override {
        const float w = static_cast<float>(taille_.width()) * 15, h = static_cast<float>(taille_.height()) * 15;
        return {w, h, w, h};
    }
    QSize Taille() const { return taille_; }
    // No box can be answered here: each is kept, and counts as OK.
    int MsgBox(const std::string& texte, int) override {
        boites.push_back(texte);
        return Msg::OK;
    }
    std::vector<std::string> boites;

private:
    QSize taille_;
};

// Pixels of something else than the window's background just right of and
// just under a frame: what a printed text the frame covers in part would leave.
int FragmentsAutourDe(FrontEndQt& frontEnd, const Fenetre& f, const Frame& cadre, const QImage& rendu) {
    const QRect r = frontEnd.WidgetDe(cadre)->geometry();
    const QRgb fond = CouleurQt(f.BackColor).rgb();
    int fragments = 0;
    for (const QRect& bande : {QRect(r.right() + 2, r.top(), 8, r.height()), QRect(r.left(), r.bottom() + 2, r.width(), 4)})
        for (int y = bande.top(); y <= bande.bottom(); ++y)
            for (int x = bande.left(); x <= bande.right(); ++x)
                fragments += rendu.rect().contains(x, y) && rendu.pixel(x, y) != fond;
    return fragments;
}

// What a shown frame leaves of the printed paragraphs: none drawn under it,
// each drawn whole or not at all, and those away from it all drawn.
std::string ParagraphesAutourDe(FrontEndQt& frontEnd, const Frame& cadre, const FenetreQt& w) {
    const QRect r = frontEnd.WidgetDe(cadre)->geometry();
    const auto lignes = w.LignesImprimees();
    std::string defauts;
    for (const auto& l : lignes) {
        const std::string texte = "\n  \"" + l.element->texte + "\"";
        if (l.montree && l.place.intersects(r)) defauts += texte + " is drawn under the frame";
        for (const auto& autre : lignes)
            if (autre.element->paragraphe == l.element->paragraphe && autre.montree != l.montree)
                defauts += texte + " is shown apart from \"" + autre.element->texte + "\"";
        bool touche = false;
        for (const auto& autre : lignes) touche |= autre.element->paragraphe == l.element->paragraphe && autre.place.intersects(r);
        if (!l.montree && !touche) defauts += texte + " is hidden away from the frame";
    }
    return defauts;
}

class Form2Rendu : public ::testing::TestWithParam<QSize> {};

TEST_P(Form2Rendu, FenetreInscriptionAvecJoueurs) {
    ApplicationQt();
    DossierTemporaire dossier;
    const std::string tournoi = "Open de Lille";
    std::filesystem::create_directories(dossier.Tournois() / tournoi / "Données");
    struct Joueur {
        const char *nom, *club;
        double cp;
        const char* licence;
    };
    for (const Joueur& j : {Joueur{"Lefèvre Jean", "Dames d'Arras", 1650, "12345"}, Joueur{"Petit Paul", "Lens", 0, ""},
                            Joueur{"Martin Zoé", "Lille", 1820, "67890"}, Joueur{"Durand Luc", "", 1500, ""}})
        ASSERT_TRUE(EcrireFicheJoueur(dossier.Tournois() / tournoi / j.nom,
                                      {Valeur::DeNombre(1), Valeur::DeTexte(j.nom), Valeur::DeTexte(j.club),
                                       Valeur::DeNombre(j.cp), Valeur::DeTexte(j.licence)}));

    ServicesEcran services(GetParam().width(), GetParam().height());
    ModulePartage m;
    Application app(services);
    EnregistrerFenetres(app, m);
    app.Montrer(1);  // the home window computes the scale factors
    m.NomTournoi = tournoi;
    auto& f = static_cast<Form2&>(app.Recharger(2));
    app.FinEvenement();
    f.List1.UtilisateurChoisit(0);
    FrontEndQt frontEnd(app);

    ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
    FenetreQt* w = frontEnd.WidgetDe(f);
    ASSERT_NE(w, nullptr);
    w->resize(services.Taille());
    QImage rendu = w->grab().toImage();
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/form2-%1x%2.png").arg(GetParam().width()).arg(GetParam().height()));

    // The rounds question of a single Swiss series, in its frame over the format list.
    f.List3.UtilisateurChoisit(7);
    frontEnd.Livrer([&] { f.Command17.UtilisateurClique(); });
    ASSERT_TRUE(f.Frame1.Visible);
    rendu = w->grab().toImage();
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/form2-%1x%2-rondes.png").arg(GetParam().width()).arg(GetParam().height()));

    ASSERT_EQ(f.List1.ListCount(), 4);
    const qreal ratio = rendu.devicePixelRatio();
    const QRect liste = frontEnd.Resolution().Rect(f.List1.Left, f.List1.Top, f.List1.Width, f.List1.Height);
    const QPoint bas = liste.bottomRight() - QPoint(20, 10);
    EXPECT_EQ(rendu.pixelColor(int(bas.x() * ratio), int(bas.y() * ratio)), QColor(0x80, 0xFF, 0x80));

    // The cards' questions, whole over the buttons they cover.
    auto sortie = std::make_shared<SortieTest>();
    services.Printer().Installer(nullptr, sortie);
    frontEnd.Livrer([&] {
        f.Text3.UtilisateurSaisit("2150");
        f.Command8.UtilisateurClique();
    });
    ASSERT_TRUE(f.Command21.Visible);
    rendu = w->grab().toImage();
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/form2-%1x%2-bordure.png").arg(GetParam().width()).arg(GetParam().height()));
    frontEnd.Livrer([&] { f.Command21.UtilisateurClique(); });
    ASSERT_TRUE(f.Frame2.Visible);
    rendu = w->grab().toImage();
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/form2-%1x%2-titre.png").arg(GetParam().width()).arg(GetParam().height()));
    EXPECT_EQ(FragmentsAutourDe(frontEnd, f, f.Frame2, rendu), 0);
    EXPECT_EQ(ParagraphesAutourDe(frontEnd, f.Frame2, *w), "");
    // Where the list button lies under the frame, the frame is seen: its
    // title button there is on top, and a click there reaches it.
    QWidget* titre = frontEnd.WidgetDe(f.Command13);
    ASSERT_NE(titre, nullptr);
    const QPoint point = titre->mapTo(w, titre->rect().center());
    EXPECT_EQ(w->childAt(point), titre);
    EXPECT_TRUE(frontEnd.WidgetDe(f.Command7)->geometry().contains(point));
    QTest::mouseClick(titre, Qt::LeftButton);
    EXPECT_FALSE(f.Frame2.Visible);
    EXPECT_EQ(m.ChampsCarte[5], "Maître International");

    frontEnd.Livrer([&] {
        f.Text1.UtilisateurSaisit("Roux Paul");
        f.Text3.UtilisateurSaisit("1500");
        f.Command8.UtilisateurClique();
    });
    ASSERT_TRUE(f.Frame3.Visible);
    rendu = w->grab().toImage();
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/form2-%1x%2-passage.png").arg(GetParam().width()).arg(GetParam().height()));
    EXPECT_EQ(FragmentsAutourDe(frontEnd, f, f.Frame3, rendu), 0);
    EXPECT_EQ(ParagraphesAutourDe(frontEnd, f.Frame3, *w), "");
    QWidget* passage = frontEnd.WidgetDe(f.Command19);
    EXPECT_EQ(w->childAt(passage->mapTo(w, passage->rect().center())), passage);
    EXPECT_EQ(sortie->documents.size(), 1u);
    EXPECT_TRUE(services.boites.empty());
}

// An ordinary screen (both scale factors equal) and a wide one.
INSTANTIATE_TEST_SUITE_P(Ecrans, Form2Rendu, ::testing::Values(QSize(1024, 768), QSize(1600, 900), QSize(1920, 1080)));

}  // namespace
