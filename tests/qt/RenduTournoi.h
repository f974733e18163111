#pragma once
// A tournament "Open de Lille" on a 1280 x 960 screen, its windows registered
// and the real fonts measuring, for the renders of the Qt front end.
#include <memory>
#include <string>

#include "app/Fenetres.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "sheets/RessourcesParDefaut.h"
#include "support/DossierTemporaire.h"

// Every box counts as answered OK; the date is fixed so the sheets compare.
class ServicesRendu : public ServicesQt {
public:
    int MsgBox(const std::string&, int) override { return Msg::OK; }
    GeometrieEcran EcranMaximise() override { return {19200, 14400, 19080, 13935}; }
    std::string DateDuJour() override { return "14/02/2027"; }
};

struct RenduTournoi {
    DossierTemporaire dossier;
    ServicesRendu services;
    ModulePartage m;
    Application app{services};

    RenduTournoi() {
        ApplicationQt();
        InstallerRessourcesParDefaut();
        EnregistrerFenetres(app, m);
        // Headings are measured with the real fonts, as in the program.
        services.Printer().Installer(std::make_shared<MetriquesQt>(), nullptr);
        m.EchelleVerticale = 14400 / 9312.0f;
        m.EchelleHorizontale = m.EchelleVerticale;
        m.NomTournoi = "Open de Lille";
        for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
    }
};
