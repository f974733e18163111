// The registration window as the Qt front end shows it, with a few players.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "app/Fenetres.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "registration/Form2.h"
#include "tournament/Inscrits.h"
#include "support/DossierTemporaire.h"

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

private:
    QSize taille_;
};

class Form2Rendu : public ::testing::TestWithParam<QSize> {};

TEST_P(Form2Rendu, RegistrationWindowWithPlayers) {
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
}

// An ordinary screen (both scale factors equal) and a wide one.
INSTANTIATE_TEST_SUITE_P(Ecrans, Form2Rendu, ::testing::Values(QSize(1024, 768), QSize(1600, 900)));

}  // namespace
