/*
 * Drives a small window model through real Qt widgets and checks that the two sides stay in step.
 * The fixture registers two windows by code, shows the first and builds the front end over the
 * application. From there a test either changes the model, synchronises and reads the widgets, or
 * sends mouse and key events to the widgets and reads the model and the lists in which its
 * handlers record their calls. Widgets of unloaded windows are deleted later, so tests that check
 * their end send the pending DeferredDelete events themselves. The font test at the end needs no
 * window.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <memory>

#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/Polices.h"
#include "platform/qt/ServicesQt.h"
#include "platform/qt/VuesControles.h"
#include "qt/EnvironnementQt.h"

namespace {
// Colours are written red, green, blue from the high byte down: 0x80FFFF is expected on screen as
// QColor(0x80, 0xFF, 0xFF).
constexpr Couleur Vert = 0x00FF00, BleuCiel = 0x80FFFF, Rouge = 0xFF0000;

// A window with one control of each kind the front end shows.
class FenetreEssai : public Fenetre {
public:
    static constexpr int Code = 7;
    // The controls are members with initialisers, so they all exist before this body sets them up.
    // Places and sizes are in twips, which the tests convert with Pixels.
    explicit FenetreEssai(Application& app, std::string image = {}) : Fenetre(app, Code, "FenetreEssai") {
        Caption = "  Essai ";
        BackColor = BleuCiel;
        ForeColor = Vert;

        Image1.Picture = std::move(image);
        Image1.Stretch = true;
        Image1.Left = 0, Image1.Top = 0, Image1.Width = 3000, Image1.Height = 1500;

        Label1.Caption = "Avant";
        Label1.SetBackColor(0x80FF80);
        Label1.Font.Size = 12;
        Label1.Left = 1500, Label1.Top = 1500, Label1.Width = 3000, Label1.Height = 450;

        Command1.Caption = "Changer";
        Command1.Font.Bold = true;
        Command1.Left = 1500, Command1.Top = 2250, Command1.Width = 3000, Command1.Height = 600;
        Command1.Click = [this] { Label1.Caption = "Après"; };

        Text1.Left = 1500, Text1.Top = 3000, Text1.Width = 3000, Text1.Height = 375;
        Text1.BorderStyle = false;
        Text1.SetBackColor(0x00FFFF);
        Text1.Change = [this] { changements.push_back(Text1.Text()); };
        // Digits are refused, letters go upper case.
        Text1.KeyPress = [](int& k) {
            // The key comes by reference: 0 refuses it, another value replaces it. Only plain a to
            // z are shifted, 'a' (97) becoming 'A' (65); accented letters and control keys such as
            // Backspace pass unchanged.
            if (k >= '0' && k <= '9') k = 0;
            else if (k >= 'a' && k <= 'z') k -= 32;
        };

        List1.Left = 6000, List1.Top = 1500, List1.Width = 3000, List1.Height = 1500;
        List1.SetBackColor(0x00FFFF);
        for (const char* s : {"Premier", "Deuxième", "Troisième"}) List1.AddItem(s);
        List1.Click = [this] { clicsListe.push_back(List1.ListIndex()); };
        List1.DblClick = [this] { ++doublesClics; };
        // Code and shift state are packed into one number: Up (38) alone gives 380, Delete (46)
        // with Shift (1) gives 461.
        List1.KeyDown = [this](int& code, int shift) { touches.push_back(code * 10 + shift); };

        Frame1.Caption = "Cadre";
        Frame1.SetBackColor(0xFFFF80);
        Frame1.Left = 6000, Frame1.Top = 4500, Frame1.Width = 3000, Frame1.Height = 1500;
        Command2.Caption = "Fermer";
        Command2.Left = 300, Command2.Top = 450, Command2.Width = 1500, Command2.Height = 450;
        // The button unloads the window that owns it and this very handler, so nothing of the
        // window is used after the call.
        Command2.Click = [this] { App().Decharger(Code); };

        Text2.MultiLine = true;
        Text2.Left = 1500, Text2.Top = 5200, Text2.Width = 3000, Text2.Height = 900;
        // The CR standing alone between the two CR LF pairs must not count as a line end: the box
        // shows an empty second line, not two.
        Text2.SetText("Ligne 1\r\n\r\r\nLigne 3");

        Command3.Caption = "Question";
        Command3.SetBackColor(Rouge);
        Command3.Left = 1500, Command3.Top = 4500, Command3.Width = 3000, Command3.Height = 450;
        Command3.Click = [this] {
            // The caption changes just before the box blocks the handler, which lets a test see
            // whether the widgets were brought up to date before the question.
            Label1.Caption = "Pendant la question";
            reponse = Svc().MsgBox("Continuer ?", Msg::YesNo + Msg::Question);
        };
    }

    // Font, CurrentX and CurrentY are set before each Print because they apply to the text printed
    // next. The title starts at 500, 300, over Image1, where RenduDeLaFenetre looks for its green
    // pixels.
    void Load() override {
        Font.Name = "Brush Script MT";
        Font.Size = 39;
        CurrentX = 500;
        CurrentY = 300;
        Print("     Brevalo !");
        Font.Name = "Arial";
        Font.Size = 10;
        Font.Bold = true;
        CurrentX = 1500;
        CurrentY = 3600;
        Print(" 30 caractères maxi, espaces compris ! ");
    }

    Image Image1{*this, "Image1"};
    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
    TextBox Text1{*this, "Text1"};
    ListBox List1{*this, "List1"};
    Frame Frame1{*this, "Frame1"};
    // Frame1 is declared above, so it is already built when this button receives it as its
    // container.
    CommandButton Command2{*this, "Command2", &Frame1};
    CommandButton Command3{*this, "Command3"};
    TextBox Text2{*this, "Text2"};
    DirListBox Dir1{*this, "Dir1"};

    // The handlers append here in the order they run, so a test can check not only the final state
    // but also that no event came twice or was missed.
    std::vector<std::string> changements;
    std::vector<int> clicsListe;
    std::vector<int> touches;
    int doublesClics = 0;
    int reponse = 0;
};

// A second window, shown over the first.
class FenetreDessus : public Fenetre {
public:
    explicit FenetreDessus(Application& app) : Fenetre(app, 8, "FenetreDessus") {
        Caption = "Dessus";
        Command1.Caption = "Quitter";
        Command1.Left = 300, Command1.Top = 300, Command1.Width = 1500, Command1.Height = 450;
        Command1.Click = [this] { App().Quitter(); };
        Text1.Left = 300, Text1.Top = 900, Text1.Width = 1500, Text1.Height = 375;
        Command2.Caption = "Vers le texte";
        Command2.Left = 300, Command2.Top = 1500, Command2.Width = 1500, Command2.Height = 450;
        // The focus is moved from the model's side, inside a handler, to check that Qt's focus
        // follows.
        Command2.Click = [this] { Text1.SetFocus(); };
    }
    CommandButton Command1{*this, "Command1"};
    TextBox Text1{*this, "Text1"};
    CommandButton Command2{*this, "Command2"};
};

// The front end is declared last and the services before the application, so each object is
// destroyed before those it was given.
class FrontEndQtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationQt();
        // The image path is read when the window is made, not when it is registered, so a test
        // that wants a picture sets image before calling Montrer.
        app.Enregistrer(FenetreEssai::Code, [this](Application& a) { return std::make_unique<FenetreEssai>(a, image); });
        app.Enregistrer(8, [](Application& a) { return std::make_unique<FenetreDessus>(a); });
    }
    void TearDown() override {
        frontEnd.reset();
        // No event loop is running here to carry out deleteLater, so the widgets left by the front
        // end are deleted explicitly before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window is loaded first, so a new front end finds it at once; later calls only
    // synchronise the existing one. The reference dies with the window, so it must not be used
    // after an unload or a reload.
    FenetreEssai& Montrer() {
        auto& f = static_cast<FenetreEssai&>(app.Montrer(FenetreEssai::Code));
        if (!frontEnd) frontEnd = std::make_unique<FrontEndQt>(app);
        else frontEnd->Synchroniser();
        return f;
    }
    // An ASSERT cannot be used in a function that returns a value, so a missing or wrongly typed
    // widget is reported here and null is returned. Callers check the pointer before using it.
    template <typename W> W* Vue(const Controle& c) {
        auto* w = qobject_cast<W*>(frontEnd->WidgetDe(c));
        EXPECT_NE(w, nullptr) << c.Nom();
        return w;
    }
    // Uses the front end's own scale, so the expected places hold at any screen resolution. The
    // front end must exist, which means after Montrer.
    QRect Pixels(float l, float t, float w, float h) const { return frontEnd->Resolution().Rect(l, t, w, h); }

    std::string image;
    ServicesQt services;
    Application app{services};
    std::unique_ptr<FrontEndQt> frontEnd;
};

TEST_F(FrontEndQtTest, WidgetsPlacesEnPixels) {
    FenetreEssai& f = Montrer();
    const Echelle& e = frontEnd->Resolution();
    QScreen* ecran = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(e.dpiX, ecran->logicalDotsPerInchX());
    QRect attendu = Pixels(1500, 1500, 3000, 450);
    // An inch is 1440 twips, so at 96 dpi 1500 twips are 100 pixels and 450 are 30. These literal
    // figures check the scale itself, which the other comparisons take for granted.
    if (e.dpiX == 96 && e.dpiY == 96) {
        EXPECT_EQ(attendu, QRect(100, 100, 200, 30));  // 15 twips a pixel
    }

    FenetreQt* fenetre = frontEnd->WidgetDe(f);
    ASSERT_NE(fenetre, nullptr);
    // Showing and maximising may be finished by the platform through events, so these are run
    // before the geometry is read.
    QApplication::processEvents();
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(fenetre->isMaximized());
    EXPECT_EQ(fenetre->geometry(), ecran->availableGeometry());
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("  Essai "));

    QLabel* label = Vue<QLabel>(f.Label1);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->geometry(), attendu);
    EXPECT_EQ(label->text(), QStringLiteral("Avant"));
    EXPECT_EQ(label->font().pointSizeF(), 12.0);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x80, 0xFF, 0x80));
    EXPECT_TRUE(label->wordWrap());

    QPushButton* bouton = Vue<QPushButton>(f.Command1);
    ASSERT_TRUE(bouton);
    EXPECT_EQ(bouton->geometry(), Pixels(1500, 2250, 3000, 600));
    EXPECT_TRUE(bouton->font().bold());

    QLineEdit* texte = Vue<QLineEdit>(f.Text1);
    ASSERT_TRUE(texte);
    EXPECT_FALSE(texte->hasFrame());
    EXPECT_EQ(texte->palette().color(QPalette::Base), QColor(0, 0xFF, 0xFF));

    QListWidget* liste = Vue<QListWidget>(f.List1);
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(1)->text(), QStringLiteral("Deuxième"));
    // Filling the list must select nothing: -1 is "no row" for Qt as it is for the model's
    // ListIndex.
    EXPECT_EQ(liste->currentRow(), -1);

    // The frame's controls stand in it, placed from its corner.
    QGroupBox* cadre = Vue<QGroupBox>(f.Frame1);
    QPushButton* dansLeCadre = Vue<QPushButton>(f.Command2);
    ASSERT_TRUE(cadre && dansLeCadre);
    EXPECT_EQ(cadre->title(), QStringLiteral("Cadre"));
    EXPECT_EQ(dansLeCadre->parentWidget(), cadre);
    EXPECT_EQ(dansLeCadre->geometry(), Pixels(300, 450, 1500, 450));

    // A button coloured by its window.
    EXPECT_EQ(Vue<QPushButton>(f.Command3)->palette().color(QPalette::Button), QColor(0xFF, 0, 0));
    // Command1 was given no colour, so it has to keep the style's own and not take the window's.
    EXPECT_EQ(bouton->palette().color(QPalette::Button), QApplication::palette(bouton).color(QPalette::Button));

    // Only CR LF breaks a line of a multi-line box.
    auto* zone = Vue<QPlainTextEdit>(f.Text2);
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->toPlainText(), QStringLiteral("Ligne 1\n\nLigne 3"));

    // Images on the window and hidden lists have no widget of their own.
    EXPECT_EQ(frontEnd->WidgetDe(f.Image1), nullptr);
    EXPECT_EQ(frontEnd->WidgetDe(f.Dir1), nullptr);

    // Hidden and disabled controls follow the model at the next sync.
    f.Label1.Visible = false;
    f.Command1.Enabled = false;
    f.Label1.Left = 3000;
    // The pointers taken earlier are read again below, so the synchronisation has to update the
    // existing widgets rather than make new ones.
    frontEnd->Synchroniser();
    EXPECT_TRUE(label->isHidden());
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(label->x(), Pixels(3000, 0, 0, 0).x());
}

// A hidden frame's controls get their widgets when the frame shows, placed
// and written as the model has them then, and taking the clicks.
TEST_F(FrontEndQtTest, UnCadreCacheFaitSesControlesQuandIlSeMontre) {
    // Montrer() of the fixture is not used here: it would build the front end while the frame is
    // still visible, and the button would have its widget from the start.
    auto& f = static_cast<FenetreEssai&>(app.Montrer(FenetreEssai::Code));
    f.Frame1.Visible = false;
    frontEnd = std::make_unique<FrontEndQt>(app);
    QGroupBox* cadre = Vue<QGroupBox>(f.Frame1);
    ASSERT_TRUE(cadre);
    EXPECT_TRUE(cadre->isHidden());
    EXPECT_EQ(frontEnd->WidgetDe(f.Command2), nullptr);

    // Changed while the button has no widget, so the new caption can only come from the model at
    // the moment the widget is made.
    f.Command2.Caption = "Valider";
    f.Frame1.Visible = true;
    frontEnd->Synchroniser();
    QPushButton* bouton = Vue<QPushButton>(f.Command2);
    ASSERT_TRUE(bouton);
    EXPECT_EQ(bouton->parentWidget(), cadre);
    EXPECT_TRUE(bouton->isVisible());
    EXPECT_EQ(bouton->text(), QStringLiteral("Valider"));
    EXPECT_EQ(bouton->geometry(), Pixels(300, 450, 1500, 450));
    // Command2 unloads its window, so a window no longer loaded proves that the late widget is
    // connected to its control.
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(app.Chargee(FenetreEssai::Code), nullptr);
}

TEST_F(FrontEndQtTest, ClicSurUnBoutonChangeLeLibelle) {
    FenetreEssai& f = Montrer();
    QPushButton* bouton = Vue<QPushButton>(f.Command1);
    ASSERT_TRUE(bouton);
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(f.Label1.Caption, "Après");
    // No Synchroniser is called here: delivering the click must refresh the widgets by itself.
    EXPECT_EQ(Vue<QLabel>(f.Label1)->text(), QStringLiteral("Après"));

    // Enter on the button that has the focus presses it too.
    f.Label1.Caption = "Avant";
    f.Command1.SetFocus();
    frontEnd->Synchroniser();
    QTest::keyClick(bouton, Qt::Key_Return);
    EXPECT_EQ(f.Label1.Caption, "Après");
}

// A notice shows over the controls without taking the mouse or the focus,
// inside the window, and goes by itself; a second one replaces the first.
TEST_F(FrontEndQtTest, UnAvisSAfficheEtSEnVaSeul) {
    FenetreEssai& f = Montrer();
    FenetreQt* fenetre = frontEnd->WidgetDe(f);
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->AvisVisible(), nullptr);
    f.Text1.SetFocus();
    frontEnd->Livrer([&] { f.Annoncer("Classement transféré vers CLASSEMENTS.xlsx"); });
    QLabel* avis = fenetre->AvisVisible();
    ASSERT_NE(avis, nullptr);
    EXPECT_EQ(avis->text(), QStringLiteral("Classement transféré vers CLASSEMENTS.xlsx"));
    EXPECT_TRUE(fenetre->rect().contains(avis->geometry()));
    // The notice is at least as wide as its text, so nothing of it is cut.
    EXPECT_GE(avis->width(), avis->fontMetrics().horizontalAdvance(avis->text()));
    EXPECT_TRUE(avis->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(f.Text1.AFocus());

    // It goes when its time is up: the timer's event is sent at once rather
    // than waited for.
    auto* fin = fenetre->findChild<QTimer*>(QStringLiteral("finAvis"));
    ASSERT_NE(fin, nullptr);
    EXPECT_TRUE(fin->isActive());
    EXPECT_TRUE(fin->isSingleShot());
    EXPECT_EQ(fin->interval(), fenetre->dureeAvis);
    // QTimer ignores a timer event whose id is not its own, so the id is taken from the running
    // timer, before it stops.
    QTimerEvent finDuTemps(fin->timerId());
    QCoreApplication::sendEvent(fin, &finDuTemps);
    EXPECT_EQ(fenetre->AvisVisible(), nullptr);

    // The same text again is a new notice: it shows anew.
    frontEnd->Livrer([&] { f.Annoncer("Classement transféré vers CLASSEMENTS.xlsx"); });
    EXPECT_NE(fenetre->AvisVisible(), nullptr);
    EXPECT_EQ(f.Avis(), "Classement transféré vers CLASSEMENTS.xlsx");
}

// A caption wider than its one-line label keeps its line, drawn in the
// largest size that fits down to 80 %, and is clipped only below that; a
// label of two lines wraps its caption.
TEST_F(FrontEndQtTest, UnLibelleTropLargeSeDessinePlusPetit) {
    FenetreEssai& f = Montrer();
    QLabel* label = Vue<QLabel>(f.Label1);
    ASSERT_TRUE(label);
    f.Label1.Caption = " Nom et prénom du joueur:";
    f.Label1.Height = 300;  // one line of its 12 points
    const QString texte = QString::fromUtf8(f.Label1.Caption.c_str());
    // Measured before the loop, while the label still has its full 12 points; every width below is
    // derived from this one.
    const int largeur = QFontMetrics(label->font()).horizontalAdvance(texte);
    // Twips in one pixel on this screen, 15 at 96 dpi, used to give the label a width chosen in
    // pixels.
    const float twips = 1500.0f / static_cast<float>(Pixels(0, 0, 1500, 1500).width());
    struct Cas {
        int pixels;
        bool reduite, tient;
    };
    // For a caption of 200 pixels the widths are 210, 199, 180 and 120. The first needs no
    // reduction, the next two fit once the text is a little smaller, and the last would need 60 %
    // of the size, below the 80 % floor, so it is clipped.
    for (const Cas c : {Cas{largeur + 10, false, true}, Cas{largeur - 1, true, true},
                        Cas{largeur * 9 / 10, true, true}, Cas{largeur * 6 / 10, true, false}}) {
        f.Label1.Width = static_cast<float>(c.pixels) * twips;
        frontEnd->Synchroniser();
        SCOPED_TRACE(c.pixels - largeur);
        // The width must survive the trip through twips exactly, since the second case differs
        // from a fitting label by a single pixel.
        ASSERT_EQ(label->width(), c.pixels);
        EXPECT_FALSE(label->wordWrap());
        const double taille = label->font().pointSizeF();
        if (c.reduite) EXPECT_LT(taille, 12.0);
        else EXPECT_EQ(taille, 12.0);
        // The floor is 9.6 points; the small margin absorbs floating-point rounding.
        EXPECT_GE(taille, 12.0 * 0.8 - 1e-9);
        // Two independent measures must agree: the rectangle of the drawn text against the label's
        // face, and the font's own width against the label's.
        const auto dessin = TexteDessineDe(f.Label1, *label);
        ASSERT_TRUE(dessin);
        EXPECT_EQ(dessin->face.contains(dessin->texte), c.tient);
        EXPECT_EQ(QFontMetrics(label->font()).horizontalAdvance(texte) <= label->width(), c.tient);
    }
    // Two lines high: it wraps, in its own size.
    f.Label1.Width = static_cast<float>(largeur * 6 / 10) * twips;
    // The width is that of the clipped case above, so the height alone makes the label wrap
    // instead of shrink.
    f.Label1.Height = 1000;
    frontEnd->Synchroniser();
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->font().pointSizeF(), 12.0);
}

TEST_F(FrontEndQtTest, SaisieDansUneZoneDeTexte) {
    FenetreEssai& f = Montrer();
    QLineEdit* texte = Vue<QLineEdit>(f.Text1);
    ASSERT_TRUE(texte);
    texte->setFocus();
    QTest::keyClicks(texte, "a1b");
    // The digit was taken back, the letters typed in upper case.
    EXPECT_EQ(f.Text1.Text(), "AB");
    EXPECT_EQ(texte->text(), QStringLiteral("AB"));
    // Change ran once for each letter accepted and not at all for the refused digit, so no passing
    // "A1" was ever seen by the window.
    EXPECT_EQ(f.changements, (std::vector<std::string>{"A", "AB"}));

    QTest::keyClick(texte, Qt::Key_Backspace);
    EXPECT_EQ(f.Text1.Text(), "A");

    // A text set by the window shows with the cursor at its end.
    f.Text1.SetText("Tournoi d'été");
    frontEnd->Synchroniser();
    EXPECT_EQ(texte->text(), QStringLiteral("Tournoi d'été"));
    EXPECT_EQ(texte->cursorPosition(), int(texte->text().size()));
    // A text set by the window raises Change just as typing does.
    EXPECT_EQ(f.changements.back(), "Tournoi d'été");
    // The key arrives as a small "e" and KeyPress makes it a capital; it lands last because the
    // cursor was left at the end.
    QTest::keyClick(texte, Qt::Key_E);
    EXPECT_EQ(f.Text1.Text(), "Tournoi d'étéE");

    // A box that only takes keys for a grid: nothing of it is seen, it still types.
    f.Text1.SaisieCachee = true;
    f.Text1.SetFocus();
    frontEnd->Synchroniser();
    EXPECT_TRUE(texte->size().isEmpty());
    // The box is shrunk to nothing rather than hidden, because Qt gives no keyboard focus to a
    // hidden widget.
    EXPECT_FALSE(texte->isHidden());
    QTest::keyClick(texte, Qt::Key_Z);
    EXPECT_EQ(f.Text1.Text(), "Tournoi d'étéEZ");

    // In a multi-line box, the lines typed reach the window ended by CR LF.
    auto* zone = Vue<QPlainTextEdit>(f.Text2);
    ASSERT_TRUE(zone);
    zone->setFocus();
    zone->moveCursor(QTextCursor::End);
    QTest::keyClick(zone, Qt::Key_Return);
    QTest::keyClicks(zone, "x");
    // The text is rebuilt from the widget's lines, so the lone CR of the original is gone. The "x"
    // stays small, as only Text1 has a KeyPress handler.
    EXPECT_EQ(f.Text2.Text(), "Ligne 1\r\n\r\nLigne 3\r\nx");
}

TEST_F(FrontEndQtTest, ListeALaSourisEtAuClavier) {
    FenetreEssai& f = Montrer();
    QListWidget* liste = Vue<QListWidget>(f.List1);
    ASSERT_TRUE(liste);
    // Item rectangles are relative to the viewport, which is why the clicks below are sent to it
    // and not to the list. The place is worked out again at each call.
    auto centre = [&](int ligne) { return liste->visualItemRect(liste->item(ligne)).center(); };

    // Reaching the list with Tab gives it the focus and selects nothing.
    QApplication::processEvents();
    liste->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(app.Focus(), &f.List1);
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_TRUE(f.clicsListe.empty());

    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(f.List1.ListIndex(), 1);
    EXPECT_EQ(f.clicsListe, (std::vector<int>{1}));
    EXPECT_EQ(liste->currentRow(), 1);

    // A double click on the selected line: one more click would be one too many.
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre(1));
    EXPECT_EQ(f.doublesClics, 1);
    EXPECT_EQ(f.clicsListe, (std::vector<int>{1}));
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(f.List1.ListIndex(), 2);
    EXPECT_EQ(f.doublesClics, 2);

    // The keyboard: KeyDown first, then the selection moves.
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_Up);
    EXPECT_EQ(f.List1.ListIndex(), 1);
    EXPECT_EQ(f.clicsListe.back(), 1);
    QTest::keyClick(liste, Qt::Key_Delete, Qt::ShiftModifier);
    // Shift itself comes first, as a key of its own.
    EXPECT_EQ(f.touches, (std::vector<int>{380, 161, 461}));

    // The window changes the list: it shows at the next sync.
    f.List1.RemoveItem(0);
    f.List1.AddItem("Quatrième");
    // Once "Premier" is removed the rows are "Deuxième", "Troisième" and "Quatrième", so index 2
    // is the row just added.
    f.List1.SetListIndex(2);
    frontEnd->Synchroniser();
    ASSERT_EQ(liste->count(), 3);
    EXPECT_EQ(liste->item(2)->text(), QStringLiteral("Quatrième"));
    EXPECT_EQ(liste->currentRow(), 2);
    f.List1.Clear();
    frontEnd->Synchroniser();
    EXPECT_EQ(liste->count(), 0);
    EXPECT_TRUE(liste->selectedItems().isEmpty());
}

TEST_F(FrontEndQtTest, FenetreDechargeeParSonPropreBouton) {
    FenetreEssai& f = Montrer();
    // A QPointer turns null when its widget is deleted, so it can still be questioned after the
    // window has gone.
    QPointer<FenetreQt> fenetre = frontEnd->WidgetDe(f);
    QPointer<QWidget> bouton = frontEnd->WidgetDe(f.Command2);
    ASSERT_TRUE(fenetre && bouton);
    QTest::mouseClick(bouton.data(), Qt::LeftButton);
    EXPECT_EQ(app.Chargee(FenetreEssai::Code), nullptr);
    // The click is still being handled by the button when the window is unloaded, so the widget
    // may only be hidden at this point; its deletion follows with the DeferredDelete events.
    EXPECT_TRUE(fenetre.isNull() || fenetre->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_TRUE(bouton.isNull());
    // The last window went: the run is over.
    EXPECT_TRUE(frontEnd->Termine());
}

TEST_F(FrontEndQtTest, FermetureParLeCadreEtRechargement) {
    FenetreEssai& premiere = Montrer();
    QPointer<FenetreQt> ancienne = frontEnd->WidgetDe(premiere);
    ASSERT_TRUE(ancienne);
    // Shown again under the same code: a new window, a new widget.
    FenetreEssai& seconde = static_cast<FenetreEssai&>(app.Recharger(FenetreEssai::Code));
    frontEnd->Synchroniser();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ancienne.isNull());
    QPointer<FenetreQt> nouvelle = frontEnd->WidgetDe(seconde);
    ASSERT_TRUE(nouvelle);
    EXPECT_TRUE(nouvelle->isVisible());

    // Closing the widget, as the title bar would, must unload the window from the model as well.
    nouvelle->close();
    EXPECT_EQ(app.Chargee(FenetreEssai::Code), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(nouvelle.isNull());
}

TEST_F(FrontEndQtTest, EmpilementFocusEtFin) {
    FenetreEssai& dessous = Montrer();
    auto& dessus = static_cast<FenetreDessus&>(app.Montrer(8));
    frontEnd->Synchroniser();
    QApplication::processEvents();  // the platform activates windows in its own time
    FenetreQt* wDessous = frontEnd->WidgetDe(dessous);
    FenetreQt* wDessus = frontEnd->WidgetDe(dessus);
    ASSERT_TRUE(wDessous && wDessus);
    EXPECT_TRUE(wDessus->isActiveWindow());
    EXPECT_FALSE(wDessous->isActiveWindow());

    // The model's focus becomes Qt's.
    QTest::mouseClick(frontEnd->WidgetDe(dessus.Command2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(app.Focus(), &dessus.Text1);
    EXPECT_EQ(QApplication::focusWidget(), frontEnd->WidgetDe(dessus.Text1));

    // And Qt's focus the model's.
    frontEnd->WidgetDe(dessus.Command1)->setFocus();
    EXPECT_EQ(app.Focus(), &dessus.Command1);

    QPointer<FenetreQt> p1 = wDessous, p2 = wDessus;
    QTest::mouseClick(frontEnd->WidgetDe(dessus.Command1), Qt::LeftButton);
    // Quitter is called from the upper window only, yet the widgets of both must go.
    EXPECT_TRUE(app.Termine());
    EXPECT_TRUE(frontEnd->Termine());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p1.isNull() && p2.isNull());
}

TEST_F(FrontEndQtTest, LesWidgetsSontAJourAvantUneBoite) {
    FenetreEssai& f = Montrer();
    QString libelleSousLaBoite;
    // The timer is armed before the click, because the click does not return until the message box
    // is closed. It fires in the box's own event loop, reads the label and closes the box, without
    // which the test would wait for ever.
    QTimer::singleShot(0, [&] {
        libelleSousLaBoite = Vue<QLabel>(f.Label1)->text();
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) QTest::keyClick(b, Qt::Key_Escape);
    });
    QTest::mouseClick(frontEnd->WidgetDe(f.Command3), Qt::LeftButton);
    EXPECT_EQ(libelleSousLaBoite, QStringLiteral("Pendant la question"));
    // In a Yes/No box Escape stands for No.
    EXPECT_EQ(f.reponse, Msg::No);
}

TEST_F(FrontEndQtTest, UneMemoireEpuiseeDansUnGestionnaireEstDite) {
    Montrer();
    QString texte;
    QTimer::singleShot(0, [&] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texte = b->text();
            QTest::keyClick(b, Qt::Key_Return);
        }
    });
    // The exception must stop inside Livrer: it is told to the user in a box, which the timer
    // armed above closes, and the test goes on.
    frontEnd->Livrer([] { throw std::bad_alloc(); });
    EXPECT_TRUE(texte.contains(QStringLiteral("La mémoire de l'ordinateur n'a pas suffi"))) << texte.toStdString();
}

TEST_F(FrontEndQtTest, RenduDeLaFenetre) {
    // A red bitmap stretched over the top left corner, the title printed over it.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QImage rouge(64, 32, QImage::Format_RGB32);
    rouge.fill(QColor(0xFF, 0, 0));
    ASSERT_TRUE(rouge.save(dossier.filePath("fond.bmp")));
    // The path differs from the saved file by its case alone. It is set before Montrer, since the
    // window receives its picture when it is made.
    image = dossier.filePath("FOND.BMP").toStdString();  // found whatever its letter case

    FenetreEssai& f = Montrer();
    QImage rendu = RendreFenetre(*frontEnd, f);
    ASSERT_FALSE(rendu.isNull());
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    rendu.save(QStringLiteral(BREVALO_RENDER_DIR "/fenetre-essai.png"));

    const qreal ratio = rendu.devicePixelRatio();
    // Takes a place in logical pixels and reads the render in its device pixels.
    auto pixel = [&](QPoint p) { return rendu.pixelColor(int(p.x() * ratio), int(p.y() * ratio)); };
    // The background, the image, the label.
    EXPECT_EQ(pixel(Pixels(10000, 8000, 0, 0).topLeft()), QColor(0x80, 0xFF, 0xFF));
    EXPECT_EQ(pixel(Pixels(100, 1400, 0, 0).topLeft()), QColor(0xFF, 0, 0));
    // This point is near the label's lower right corner, away from the letters of its caption, so
    // it shows the plain background.
    EXPECT_EQ(pixel(Pixels(4400, 1850, 0, 0).topLeft()), QColor(0x80, 0xFF, 0x80));
    // The title stands over the image, in the window's text colour.
    int vert = 0;
    // The searched area ends at 3000 x 1500, the image's own corner, so any green found in it lies
    // over the picture. Only pure green counts: the smoothed edges of the letters are mixed with
    // red.
    const QRect titre = Pixels(500, 300, 2500, 1200);
    for (int y = titre.top(); y <= titre.bottom(); ++y)
        for (int x = titre.left(); x <= titre.right(); ++x)
            if (pixel({x, y}) == QColor(0, 0xFF, 0)) ++vert;
    EXPECT_GT(vert, 50);
}

TEST(Polices, LesFamillesManquantesOntUnRemplacant) {
    ApplicationQt();
    struct Cas {
        const char* famille;
        const char* installee;
    };
    // The pairs that differ only in case check that a family is found whatever its letters' case.
    for (Cas c : {Cas{"Arial", "Liberation Sans"}, Cas{"arial", "Liberation Sans"},
                  Cas{"MS Sans Serif", "Liberation Sans"}, Cas{"Brush Script MT", "Dancing Script"},
                  Cas{"BRUSH SCRIPT MT", "Dancing Script"}}) {
        Police p;
        p.Name = c.famille;
        p.Size = 12;
        // QFontInfo tells which font is really used, whereas QFont would only repeat the name
        // asked for.
        EXPECT_EQ(QFontInfo(PoliceQt(p)).family(), QString::fromLatin1(c.installee)) << c.famille;
        // Plain Qt fonts that name the family find the stand-in as well.
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(c.famille))).family(), QString::fromLatin1(c.installee))
            << c.famille;
    }
    Police p;
    p.Name = "Arial";
    p.Size = 9.75f;
    p.Bold = p.Italic = p.Underline = true;
    QFont f = PoliceQt(p);
    // The size 9.75 is exact in a float, so it must come through with its fraction and not be
    // rounded to a whole point.
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 9.75);
    EXPECT_TRUE(f.bold() && f.italic() && f.underline());
}
}  // namespace
