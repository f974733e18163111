// The home window driven through the Qt front end, as the program starts it.
#include <gtest/gtest.h>

#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/Fenetres.h"
#include "home/Form1.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "support/DossierTemporaire.h"

namespace {
TEST(Form1FrontEnd, DemarrageSaisieEtQuitter) {
    ApplicationQt();
    DossierTemporaire dossier;
    ServicesQt services;
    ModulePartage module;
    Application app(services);
    EnregistrerFenetres(app, module);
    auto& f = static_cast<Form1&>(app.Montrer(Form1::CodeFenetre));
    FrontEndQt frontEnd(app);
    QApplication::processEvents();

    // The name entry has the focus, in the model and on the screen.
    auto* saisie = qobject_cast<QLineEdit*>(frontEnd.WidgetDe(f.Text1));
    ASSERT_NE(saisie, nullptr);
    EXPECT_EQ(app.Focus(), &f.Text1);
    EXPECT_EQ(QApplication::focusWidget(), saisie);

    QTest::keyClicks(saisie, "Open d'Arras ");
    // An accented letter, as a French keyboard types it (no key code of its own).
    QKeyEvent eAigu(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
    QCoreApplication::sendEvent(saisie, &eAigu);
    EXPECT_EQ(f.Text1.Text(), "Open d'Arras é");
    auto* ouvrir = qobject_cast<QPushButton*>(frontEnd.WidgetDe(f.Command1));
    ASSERT_NE(ouvrir, nullptr);
    EXPECT_EQ(ouvrir->text().toStdString(), f.Command1.Caption);

    QImage rendu = RendreFenetre(frontEnd, f);
    ASSERT_FALSE(rendu.isNull());
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/form1-saisie.png"));

    QTest::mouseClick(frontEnd.WidgetDe(f.Command3), Qt::LeftButton);
    EXPECT_TRUE(app.Termine());
    EXPECT_TRUE(frontEnd.Termine());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}  // namespace
