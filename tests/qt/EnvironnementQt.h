#pragma once
// The Qt application that every test of the front end needs, made once.
#include <QApplication>

#include "platform/qt/Polices.h"

inline QApplication& ApplicationQt() {
    static int argc = 1;
    static char nom[] = "tests_qt";
    static char* argv[] = {nom, nullptr};
    static QApplication* app = [] {
        QApplication::setApplicationName(QStringLiteral("Brevalo"));
        auto* a = new QApplication(argc, argv);
        EnregistrerSubstitutionsPolices();
        return a;
    }();
    return *app;
}
