// The web pages window as the Qt front end shows it on the usual screens,
// sharing on a computer of three networks.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "app/Fenetres.h"
#include "common/Dossiers.h"
#include "home/EchellesEcran.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "sharing/Form30.h"
#include "support/DossierTemporaire.h"

namespace {

// A screen of a chosen size; the sharing pretends, the network is not touched.
class ServicesEcran : public ServicesQt {
public:
    // Every box is answered at once with OK, so none can hold up the test.
    int MsgBox(const std::string&, int) override { return Msg::OK; }
    // The test changes ecran before each reload, so one service object stands for all three
    // screens.
    GeometrieEcran EcranMaximise() override { return ecran; }
    std::string DateDuJour() override { return "14/02/2027"; }
    // The flag marks the Wi-Fi as the default route. The order matters, since the test picks the
    // cable by its index, 2.
    std::vector<AdresseReseau> AdressesReseau() override {
        return {{"tun0", "100.64.3.2", false}, {"wlp2s0", "192.168.1.20", true}, {"enp3s0", "10.0.0.5", false}};
    }
    EtatPartage Partager(const std::string&, int port, const std::string& adresse) override {
        etat = {true, "http://" + adresse + ":" + std::to_string(port) + "/", ""};
        return etat;
    }
    void ArreterPartage() override { etat = {}; }
    EtatPartage EtatDuPartage() override { return etat; }

    GeometrieEcran ecran;
    EtatPartage etat;
};

// The margins in both tests accept pixels slightly blended when the picture is scaled to its place
// on the window.
bool Blanc(QRgb p) { return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240; }
bool Noir(QRgb p) { return qRed(p) < 16 && qGreen(p) < 16 && qBlue(p) < 16; }

}  // namespace

TEST(Form30Rendu, CodeEntierSurLesEcransCourants) {
    ApplicationQt();
    DossierTemporaire dossier;
    ServicesEcran services;
    services.Printer().Installer(std::make_shared<MetriquesQt>(), nullptr);
    ModulePartage m;
    Application app{services};
    EnregistrerFenetres(app, m);
    m.NomTournoi = "Open de Villeneuve-d'Ascq, édition du cinquantenaire";
    m.FormeAppelante = 3;
    m.ResultatsLus = m.AbsencesLues = true;  // as the round table leaves them
    std::filesystem::create_directories(DossierDonnees(m.NomTournoi));

    const Echelle e = EchelleEcran();
    for (auto [l, h] : {std::pair{1024, 768}, {1280, 1024}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(l) + "x" + std::to_string(h));
        // The window works in twips, so the pixel size is converted here. The same e turns the
        // picture's place back into pixels further down.
        const float largeur = e.TwipsX(l), hauteur = e.TwipsY(h);
        services.ecran = {largeur, hauteur, largeur, hauteur};
        const EchellesEcran echelles = CalculerEchelles(largeur, hauteur);
        // The scale factors for this size go into the model before the window is reloaded.
        m.EchelleVerticale = echelles.verticale;
        m.EchelleHorizontale = echelles.horizontale;
        auto& f = static_cast<Form30&>(app.Recharger(Form30::CodeFenetre));
        app.FinEvenement();
        // The cable rather than the Wi-Fi of the default route.
        f.List1.UtilisateurChoisit(2);
        f.Command2.UtilisateurClique();
        app.FinEvenement();
        ASSERT_TRUE(f.Image2.Visible);
        ASSERT_NE(f.Label3.Caption.find("http://10.0.0.5:8080/"), std::string::npos);

        FrontEndQt frontEnd(app);
        ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
        frontEnd.WidgetDe(f)->resize(l, h);
        const QImage image = frontEnd.WidgetDe(f)->grab().toImage();
        // The pixel positions read below hold only if the image has exactly one pixel for each
        // screen pixel.
        ASSERT_EQ(image.size(), QSize(l, h));
        QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
        image.save(QStringLiteral(BREVALO_RENDER_DIR "/form30-%1x%2.png").arg(l).arg(h));

        // The picture drawn whole, its quiet zone of four modules white all
        // round, the window's green beyond it, a finder pattern's dark corner
        // just within.
        const QRect r = e.Rect(f.Image2.Left, f.Image2.Top, f.Image2.Width, f.Image2.Height);
        ASSERT_TRUE(image.rect().contains(r)) << r.right() << "," << r.bottom();
        const QImage code(QString::fromStdString(f.Image2.Picture));
        ASSERT_FALSE(code.isNull());
        // The picture file draws each module 8 pixels wide, so a width of 296 means 37 modules,
        // quiet zone included.
        const int modules = code.width() / 8;
        // Four modules at the size shown, less one pixel for rounding. Multiplying first keeps
        // precision: 37 modules over 200 pixels give 800 / 37 = 21, so a band of 20.
        const int zone = 4 * r.width() / modules - 1;
        ASSERT_GT(zone, 4);
        int nonBlancs = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                // right() and bottom() are the last pixels inside the picture, so the band is
                // equally wide on all four sides.
                const bool bord = x < r.left() + zone || x > r.right() - zone || y < r.top() + zone || y > r.bottom() - zone;
                nonBlancs += bord && !Blanc(image.pixel(x, y));
            }
        EXPECT_EQ(nonBlancs, 0);
        const QRgb vert = qRgb(0x00, 0x40, 0x00);
        // Two pixels past the last one inside, clear of the picture's edge.
        EXPECT_EQ(image.pixel(r.right() + 2, r.center().y()), vert);
        EXPECT_EQ(image.pixel(r.center().x(), r.bottom() + 2), vert);
        const int module = r.width() / modules;
        // The middle of the first module past the quiet zone, in the top left corner. With modules
        // of 5 pixels that is 4 * 5 + 2 = 22 pixels in. The next line mirrors it in the top right
        // corner.
        EXPECT_TRUE(Noir(image.pixel(r.left() + 4 * module + module / 2, r.top() + 4 * module + module / 2)));
        EXPECT_TRUE(Noir(image.pixel(r.right() - 4 * module - module / 2, r.top() + 4 * module + module / 2)));

        f.Command2.UtilisateurClique();
        app.FinEvenement();
    }
}
