#include "app/Demarrage.h"

#include <QApplication>
#include <QIcon>

#include "app/Fenetres.h"
#include "common/Module.h"
#include "home/Form1.h"
#include "platform/Application.h"
#include "platform/LimiteFichiers.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/Polices.h"
#include "platform/qt/ServicesQt.h"
#include "sheets/ModelesParDefaut.h"
#include "sheets/RessourcesParDefaut.h"

int LancerProgramme(int& argc, char** argv, const std::function<int(FrontEndQt&)>& suite) {
    // Before anything opens a file: the sharing's connections never take the saves' slots.
    LeverLimiteFichiers();
    // The name comes first: the message boxes bear it.
    QApplication::setApplicationName(QStringLiteral("Brevalo"));
    QApplication qt(argc, argv);
    // The menu entry and the icon that the package installs.
    QGuiApplication::setDesktopFileName(QStringLiteral("brevalo"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("brevalo")));
    EnregistrerSubstitutionsPolices();
    // The organiser's own bitmaps and templates are never replaced.
    InstallerRessourcesParDefaut();
    InstallerModelesParDefaut();

    ServicesQt services;
    InstallerImprimanteQt(services);
    ModulePartage module;
    Application app(services);
    EnregistrerFenetres(app, module);
    app.Montrer(Form1::CodeFenetre);

    FrontEndQt frontEnd(app);
    return suite(frontEnd);
}
