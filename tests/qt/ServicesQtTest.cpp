/*
 * Exercises the Qt services on real widgets: message boxes, screen size, clock, waits, hourglass
 * cursor, random draws and the opening of a page in the browser. A message box holds its caller in
 * a modal loop, so a test queues an action first and asks the question after; the action reads and
 * answers the box, and the captured values are checked once the call has returned. The browser
 * cases swap the PATH for a directory of their own and turn the event loop until the outcome comes
 * back.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "support/DossierTemporaire.h"

namespace {
// Acts on the box once it is up, from inside its own loop.
void QuandLaBoiteParait(std::function<void(QMessageBox&)> action) {
    // A zero timer fires at the next turn of an event loop, which here is the box's own, so this
    // must be called before MsgBox. The action is copied into the timer because this function
    // returns first; what the action captures by reference has to live until the box closes.
    QTimer::singleShot(0, [action] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ADD_FAILURE records the failure without stopping, so the return is what keeps a null box
        // from being dereferenced.
        if (!boite) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        action(*boite);
    });
}

// Compares the whole caption and gives null when no button has it, so callers pass a caption the
// box is expected to show.
QAbstractButton* Bouton(QMessageBox& boite, const QString& texte) {
    for (QAbstractButton* b : boite.buttons())
        if (b->text() == texte) return b;
    return nullptr;
}

class ServicesQtTest : public ::testing::Test {
protected:
    // Runs before each test body but after the services member has been built, so the constructor
    // of ServicesQt cannot rely on this call.
    void SetUp() override { ApplicationQt(); }
    ServicesQt services;
};

TEST_F(ServicesQtTest, BoiteTitreTexteEtAvantBoite) {
    int avant = 0;
    services.AvantBoite = [&] { ++avant; };
    QString titre, texte;
    QuandLaBoiteParait([&](QMessageBox& b) {
        titre = b.windowTitle();
        texte = b.text();
        EXPECT_EQ(b.icon(), QMessageBox::Warning);
        // The click ends the modal loop; without it MsgBox would not return and the checks below
        // would not be reached.
        Bouton(b, QStringLiteral("OK"))->click();
    });
    // A lone CR and a CR LF pair each become one LF, so the pair gives no blank line in the box.
    EXPECT_EQ(services.MsgBox("Première ligne\rSeconde\r\nTroisième", Msg::OKOnly + Msg::Exclamation), Msg::OK);
    EXPECT_EQ(avant, 1);
    EXPECT_EQ(titre, QStringLiteral("Brevalo"));
    EXPECT_EQ(texte, QStringLiteral("Première ligne\nSeconde\nTroisième"));
}

TEST_F(ServicesQtTest, BoutonsEtFermeture) {
    struct Cas {
        const char* nom;
        int style;
        const char* bouton;  // nullptr: the box is closed with Escape
        int reponse;
        QMessageBox::Icon icone;
    };
    const Cas cas[] = {
        {"OK alone, closed", Msg::OKOnly, nullptr, Msg::OK, QMessageBox::NoIcon},
        {"OK/Cancel, closed", Msg::OKCancel + Msg::Critical, nullptr, Msg::Cancel, QMessageBox::Critical},
        {"OK/Cancel, OK", Msg::OKCancel, "OK", Msg::OK, QMessageBox::NoIcon},
        {"OK/Cancel, Cancel", Msg::OKCancel, "Annuler", Msg::Cancel, QMessageBox::NoIcon},
        {"Yes/No/Cancel, closed", Msg::YesNoCancel + Msg::Question, nullptr, Msg::Cancel, QMessageBox::Question},
        {"Yes/No/Cancel, No", Msg::YesNoCancel, "Non", Msg::No, QMessageBox::NoIcon},
        {"Yes/No/Cancel, Yes", Msg::YesNoCancel, "Oui", Msg::Yes, QMessageBox::NoIcon},
        {"Yes/No, closed counts as No", Msg::YesNo + Msg::Information, nullptr, Msg::No, QMessageBox::Information},
        {"Yes/No, Yes", Msg::YesNo + Msg::Exclamation, "Oui", Msg::Yes, QMessageBox::Warning},
    };
    for (const Cas& c : cas) {
        int boutons = 0;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QuandLaBoiteParait([&](QMessageBox& b) {
            boutons = int(b.buttons().size());
            icone = b.icon();
            if (c.bouton) Bouton(b, QString::fromUtf8(c.bouton))->click();
            else QTest::keyClick(&b, Qt::Key_Escape);
        });
        EXPECT_EQ(services.MsgBox("Question ?", c.style), c.reponse) << c.nom;
        EXPECT_EQ(icone, c.icone) << c.nom;
        // The mask drops the icon added to the style: YesNoCancel + Question compares as
        // YesNoCancel and gives 3, while OKCancel and YesNo fall through to 2.
        const int attendus = (c.style & 7) == Msg::OKOnly ? 1 : (c.style & 7) == Msg::YesNoCancel ? 3 : 2;
        EXPECT_EQ(boutons, attendus) << c.nom;
    }
}

// Buttons named by what they do answer as the buttons they stand for.
TEST_F(ServicesQtTest, BoutonsNommesParCeQuIlsFont) {
    // The first element is spelled std::pair to fix the type of the list; the braces after it
    // convert to that type.
    for (const auto& [nom, reponse] : {std::pair{"Abandon", Msg::Yes}, {"Absence", Msg::No}, {"Annuler", Msg::Cancel}}) {
        QStringList noms;
        QuandLaBoiteParait([&](QMessageBox& b) {
            for (QAbstractButton* bouton : b.buttons()) noms << bouton->text();
            Bouton(b, QString::fromUtf8(nom))->click();
        });
        EXPECT_EQ(services.MsgBoxLegendes("Question ?", Msg::YesNoCancel + Msg::Question, {"Abandon", "Absence", "Annuler"}),
                  reponse)
            << nom;
        // Sorted so that the check bears on the captions and not on the order in which the box
        // lists them.
        noms.sort();
        EXPECT_EQ(noms, (QStringList{"Abandon", "Absence", "Annuler"})) << nom;
    }
    // The next box has its usual names again.
    QStringList noms;
    QuandLaBoiteParait([&](QMessageBox& b) {
        for (QAbstractButton* bouton : b.buttons()) noms << bouton->text();
        Bouton(b, QStringLiteral("Oui"))->click();
    });
    EXPECT_EQ(services.MsgBox("Question ?", Msg::YesNoCancel), Msg::Yes);
    noms.sort();
    EXPECT_EQ(noms, (QStringList{"Annuler", "Non", "Oui"}));
}

TEST_F(ServicesQtTest, EcranSansGestionnaireDeFenetres) {
    // Offscreen, no frame: the inside of the maximised window is the whole area.
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect dispo = ecran->availableGeometry();
    const double dpiX = ecran->logicalDotsPerInchX(), dpiY = ecran->logicalDotsPerInchY();
    GeometrieEcran g = services.EcranMaximise();
    // The sizes are in units of 1440 to the inch: 1280 pixels at 96 dots per inch give 19200.
    EXPECT_FLOAT_EQ(g.LargeurExterieure, float(dispo.width() * 1440.0 / dpiX));
    EXPECT_FLOAT_EQ(g.HauteurExterieure, float(dispo.height() * 1440.0 / dpiY));
    EXPECT_FLOAT_EQ(g.LargeurInterieure, g.LargeurExterieure);
    EXPECT_FLOAT_EQ(g.HauteurInterieure, g.HauteurExterieure);
    MargesCadre m = MargesCadreFenetre();
    EXPECT_EQ(m.gauche + m.haut + m.droite + m.bas, 0);
}

TEST_F(ServicesQtTest, HorlogeSablierEtTirages) {
    // The service's reading is taken between two of the test's own, in seconds since midnight, so
    // it must lie between them. Past midnight the second reading restarts near zero and the
    // comparison is skipped.
    double avant = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    double t = services.Timer();
    double apres = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    if (apres >= avant) {  // not across midnight
        EXPECT_GE(t, avant);
        EXPECT_LE(t, apres);
    }
    // A wait asks the pause for its time, and handles no event meanwhile.
    std::vector<double> pauses;
    // Replacing the pause makes the waits instant and records them; waits of 0 and -1 must not
    // reach it, which leaves 0.05 alone in the list.
    services.Pause = [&](double secondes) { pauses.push_back(secondes); };
    bool traite = false;
    // Queued before the waits and still pending after them, this event would have run if Attendre
    // turned the event loop; processEvents then delivers it.
    QTimer::singleShot(0, [&] { traite = true; });
    services.Attendre(0.05);
    services.Attendre(0);
    services.Attendre(-1);
    EXPECT_EQ(pauses, std::vector<double>{0.05});
    EXPECT_FALSE(traite);
    QApplication::processEvents();
    EXPECT_TRUE(traite);

    services.Sablier(true);
    services.Sablier(true);  // twice on is still one override
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt stacks override cursors, so two pushes would need two restores. One call with false
    // clearing the cursor shows that the second true added nothing.
    services.Sablier(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Seeded from the entropy alone: the draws follow it, and two runs whose
    // entropy differs draw apart.
    ServicesQt un([] { return 1u; }), deux([] { return 2u; }), unEncore([] { return 1u; });
    const double a = un.Rnd(), b = deux.Rnd();
    EXPECT_EQ(a, unEncore.Rnd());
    EXPECT_NE(a, b);
}

// The desktop's opener replaced by a script of the test, found first on the PATH.
class OuvreurDeTest {
public:
    // The old PATH is copied into a string before setenv, which may invalidate the pointer getenv
    // returned. With a null body no script is written, and the directory holds no opener.
    explicit OuvreurDeTest(const char* corps) : chemin_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        if (corps) {
            std::ofstream(dossier_.Programme() / "xdg-open") << "#!/bin/sh\n" << corps << "\n";
            // The temporary stream is closed at the end of the statement above, so the script is
            // complete before it is made executable.
            std::filesystem::permissions(dossier_.Programme() / "xdg-open", std::filesystem::perms::owner_all);
        }
        // The whole PATH is replaced, for the entire process, so an installed opener cannot be
        // found. The scripts manage with /bin/sh by its full path and shell built-ins.
        setenv("PATH", dossier_.Programme().c_str(), 1);
    }
    ~OuvreurDeTest() { setenv("PATH", chemin_.c_str(), 1); }
    std::filesystem::path Demande() const { return dossier_.Programme() / "demande"; }

private:
    DossierTemporaire dossier_;
    std::string chemin_;
};

// The opener's outcome, once it has come back through the event loop.
std::optional<bool> Ouvrir(ServicesQt& services, const std::string& page) {
    std::optional<bool> ouvert;
    services.OuvrirDansNavigateur(page, [&](bool o) { ouvert = o; });
    EXPECT_FALSE(ouvert.has_value()) << "told before the opener ran";
    // Bounded only so that a broken opener fails the test rather than hangs it.
    for (int tour = 0; !ouvert && tour < 2000; ++tour) QTest::qWait(10);
    return ouvert;
}

TEST_F(ServicesQtTest, OuvreurDuNavigateurEtSonIssue) {
    {
        OuvreurDeTest ouvreur("echo \"$1\" > \"${0%/*}/demande\"; exit 0");
        EXPECT_EQ(Ouvrir(services, "/tmp/Open/Données/Publication/index.html"), std::optional<bool>(true));
        std::string demande;
        std::getline(std::ifstream(ouvreur.Demande()), demande);
        EXPECT_EQ(demande, "file:///tmp/Open/Données/Publication/index.html");
    }
    {
        // No browser found: the opener says so by its exit status alone.
        OuvreurDeTest ouvreur("exit 3");
        EXPECT_EQ(Ouvrir(services, "/tmp/index.html"), std::optional<bool>(false));
    }
    {
        // With no opener to start at all, the outcome is still reported, as false, and still
        // through the event loop.
        OuvreurDeTest ouvreur(nullptr);
        EXPECT_EQ(Ouvrir(services, "/tmp/index.html"), std::optional<bool>(false));
    }
}
}  // namespace
