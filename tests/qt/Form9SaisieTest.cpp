// The numbers typed by hand in the composition grid through the real text
// box: the main-row keys of a French keyboard give digits without Shift.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>

#include "app/Fenetres.h"
#include "composition/Form9.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/ServicesQt.h"
#include "qt/EnvironnementQt.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "tournament/Inscrits.h"

namespace {

class ServicesSaisie : public ServicesQt {
public:
    int MsgBox(const std::string&, int) override { return Msg::Yes; }  // manual numbering: yes
    GeometrieEcran EcranMaximise() override { return {19200, 14400, 19200, 14400}; }
};

// A key as the X server gives it: the XKB key code of the physical key.
void Touche(QWidget* w, int touche, const QString& texte, quint32 codePhysique,
            Qt::KeyboardModifiers modificateurs = Qt::NoModifier) {
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, codePhysique, 0, 0, texte);
    QCoreApplication::sendEvent(w, &appui);
}

TEST(Form9Saisie, ClavierFrancaisSansMajuscule) {
    ApplicationQt();
    DossierTemporaire dossier;
    InstallerModelesParDefaut();
    ServicesSaisie services;
    ModulePartage m;
    Application app{services};
    std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
    for (int k = 1; k <= 8; ++k)
        EXPECT_TRUE(EcrireFicheJoueur(dossier.Tournois() / "Open" / ("Joueur " + std::to_string(k)),
                          {Valeur::DeNombre(k), Valeur::DeTexte("Joueur " + std::to_string(k)), Valeur::DeTexte("Lille"),
                           Valeur::DeNombre(2000 - k), Valeur::DeNombre(100 + k)}));
    EnregistrerFenetres(app, m);
    app.Montrer(1);
    m.NomTournoi = "Open";
    m.NombreJoueurs = 8;
    m.TailleSerieChoisie = m.TailleSerie = 8;
    auto& f = static_cast<Form9&>(app.Recharger(9));
    app.FinEvenement();
    ASSERT_TRUE(m.NumerotationManuelle);
    FrontEndQt frontEnd(app);
    frontEnd.Synchroniser();
    auto* boite = qobject_cast<QLineEdit*>(frontEnd.WidgetDe(f.Text1));
    ASSERT_NE(boite, nullptr);

    frontEnd.Livrer([&] { f.MSFlexGrid1.UtilisateurCliqueCellule(3, 1); });
    Touche(boite, Qt::Key_Ampersand, QStringLiteral("&"), 10);         // the key of 1
    Touche(boite, Qt::Key_Eacute, QString::fromUtf8("é"), 11);         // the key of 2
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 1), "  12");
    // Backspace right after a digit: the insertion point stands at the start.
    Touche(boite, Qt::Key_Backspace, QStringLiteral("\b"), 22);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 1), "  12");
    EXPECT_EQ(boite->text(), QStringLiteral("12"));

    frontEnd.Livrer([&] { f.MSFlexGrid1.UtilisateurCliqueCellule(4, 1); });
    Touche(boite, Qt::Key_Egrave, QString::fromUtf8("è"), 16);         // the key of 7
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(4, 1), "   7");
    // With Shift the same key types the digit itself: the same number.
    frontEnd.Livrer([&] { f.MSFlexGrid1.UtilisateurCliqueCellule(5, 1); });
    Touche(boite, Qt::Key_7, QStringLiteral("7"), 16, Qt::ShiftModifier);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(5, 1), "   7");
    // A keypad digit goes into the box's text, at its start.
    frontEnd.Livrer([&] { f.MSFlexGrid1.UtilisateurCliqueCellule(6, 1); });
    Touche(boite, Qt::Key_5, QStringLiteral("5"), 84, Qt::KeypadModifier);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(6, 1), "   5  ");
    EXPECT_EQ(m.Tampon7, "");
}

}  // namespace
