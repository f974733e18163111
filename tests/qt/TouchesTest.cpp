/*
 * Checks the translation of a Qt key press into a key code, a shift state and a character code,
 * and the way back from a character code to text. Two tables drive ToucheDepuisQt, first from the
 * Qt key alone and then with the physical key's code as well. The three results are compared
 * separately, with the case's name in the message, so one failure does not hide the others.
 */
#include <gtest/gtest.h>

#include "platform/qt/Touches.h"

namespace {
// The shift value is a sum: Shift counts 1, Ctrl 2 and Alt 4, so Alt with Shift gives 5. keyAscii
// is the character's Windows-1252 code, or 0 when the key types none.
struct CasTouche {
    const char* nom;
    int touche;
    Qt::KeyboardModifiers modificateurs;
    QString texte;
    int keyCode, shift, keyAscii;
};

// Key code and character are found independently. Return gives 13 with no text, Delete gives 0
// despite its text, and the keypad's 5 has key code 101 but character 53. A character outside the
// code page gives 0, yet a typed question mark must keep its own code and not be taken for a
// failed conversion.
TEST(Touches, CodesDesTouchesEtCaracteresTapes) {
    const CasTouche cas[] = {
        {"Delete types nothing", Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 46, 0, 0},
        {"Return", Qt::Key_Return, Qt::NoModifier, QString(), 13, 0, 13},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13, 0, 13},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27, 0, 27},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8, 0, 8},
        {"left arrow", Qt::Key_Left, Qt::NoModifier, QString(), 37, 0, 0},
        {"down arrow", Qt::Key_Down, Qt::NoModifier, QString(), 40, 0, 0},
        {"lower-case letter", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 65, 0, 97},
        {"Shift and a letter", Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z"), 90, 1, 90},
        {"Ctrl and a letter", Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03"), 67, 2, 3},
        {"Alt and Shift", Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, QString(), 70, 5, 0},
        {"digit", Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), 53, 0, 53},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), 101, 0, 53},
        {"F1", Qt::Key_F1, Qt::NoModifier, QString(), 112, 0, 0},
        {"F12", Qt::Key_F12, Qt::NoModifier, QString(), 123, 0, 0},
        {"space", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 32, 0, 32},
        {"accented letter in Windows-1252", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"), 0, 0, 0xE9},
        {"euro sign", Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"), 0, 0, 0x80},
        {"character outside the code page", Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ω"), 0, 0, 0},
        {"a question mark is no failure", Qt::Key_Question, Qt::ShiftModifier, QStringLiteral("?"), 0, 1, '?'},
    };
    for (const CasTouche& c : cas) {
        ToucheModele t = ToucheDepuisQt(c.touche, c.modificateurs, c.texte);
        EXPECT_EQ(t.keyCode, c.keyCode) << c.nom;
        EXPECT_EQ(t.shift, c.shift) << c.nom;
        EXPECT_EQ(t.keyAscii, c.keyAscii) << c.nom;
    }
}

struct CasPhysique {
    const char* nom;
    int touche;
    Qt::KeyboardModifiers modificateurs;
    QString texte;
    quint32 code;  // XKB key code of the physical key
    int keyCode, shift, keyAscii;
};

// Physical codes 10 to 18 stand for the digits 1 to 9 and 19 for 0, so code 11 gives key code 50
// whatever the layout types, while the character still comes from the text. Thus é has key code 50
// here and 0 in the table without physical codes. Code 84 lies outside the row and leaves the
// keypad's 101.
TEST(Touches, LaRangeeDesChiffresParSaTouchePhysique) {
    const CasPhysique cas[] = {
        {"French 1 without Shift", Qt::Key_Ampersand, Qt::NoModifier, QStringLiteral("&"), 10, 49, 0, '&'},
        {"French 2 without Shift", Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"), 11, 50, 0, 0xE9},
        {"French 0 without Shift", Qt::Key_Agrave, Qt::NoModifier, QStringLiteral("à"), 19, 48, 0, 0xE0},
        {"French 6 without Shift", Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"), 15, 54, 0, '-'},
        {"French 1 with Shift", Qt::Key_1, Qt::ShiftModifier, QStringLiteral("1"), 10, 49, 1, '1'},
        {"US 1 with Shift", Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"), 10, 49, 1, '!'},
        {"US 9 without Shift", Qt::Key_9, Qt::NoModifier, QStringLiteral("9"), 18, 57, 0, '9'},
        {"keypad 5 is no main-row key", Qt::Key_5, Qt::KeypadModifier, QStringLiteral("5"), 84, 101, 0, '5'},
        {"a letter keeps its code", Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 24, 65, 0, 'a'},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 22, 8, 0, 8},
        {"no physical code: the key itself", Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), 0, 51, 0, '3'},
    };
    for (const CasPhysique& c : cas) {
        ToucheModele t = ToucheDepuisQt(c.touche, c.modificateurs, c.texte, c.code);
        EXPECT_EQ(t.keyCode, c.keyCode) << c.nom;
        EXPECT_EQ(t.shift, c.shift) << c.nom;
        EXPECT_EQ(t.keyAscii, c.keyAscii) << c.nom;
    }
}

// The way back agrees with the first table on 0xE9 and 0x80. Zero and 300, which is more than a
// byte holds, give an empty string.
TEST(Touches, CaractereRenduParLaFenetre) {
    EXPECT_EQ(CaractereDepuisAscii('A'), QStringLiteral("A"));
    EXPECT_EQ(CaractereDepuisAscii(0xE9), QStringLiteral("é"));
    EXPECT_EQ(CaractereDepuisAscii(0x80), QStringLiteral("€"));
    EXPECT_TRUE(CaractereDepuisAscii(0).isEmpty());
    EXPECT_TRUE(CaractereDepuisAscii(300).isEmpty());
}
}  // namespace
