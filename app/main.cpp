// Starts the program: the home window over the Qt front end.
#include <QApplication>
#include <iostream>

#include "app/Demarrage.h"
#include "app/LigneCommande.h"
#include "platform/Application.h"
#include "platform/qt/FrontEndQt.h"

int main(int argc, char** argv) {
    if (const auto fin = RepondreLigneCommande(argc, argv, LocaleDesMessages(), std::cout)) return *fin;
    return LancerProgramme(argc, argv, [](FrontEndQt& frontEnd) {
        if (frontEnd.Termine() || frontEnd.App().Termine()) return 0;
        // The front end ends the loop itself, when the run ends or its last window goes.
        QApplication::setQuitOnLastWindowClosed(false);
        return QApplication::exec();
    });
}
