/*
 * Turns a Qt key press into the key code, modifier bits and Windows-1252 character of a
 * ToucheModele, and a character code back into Qt text. ToucheDepuisQt works out the key code and
 * the character separately, so the two can differ for one press. The key code comes from the
 * physical key for the main row of digits and from Qt's key for the rest.
 */
#include "platform/qt/Touches.h"

#include "common/Cp1252.h"

namespace {
// The keypad has codes of its own for digits and operators: 5 gives 101 there and 53 on the main
// row. A key without a code gives 0.
int CodeDeTouche(int k, bool pave) {
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return (pave ? 96 : 48) + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    if (pave) {
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    // Keypad keys not caught above, such as Enter and the arrows, share the codes of the main
    // keys.
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
    }
}

int CodeDeCaractere(int k, const QString& texte) {
    // Keys whose character some platforms leave out of the event's text.
    switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Delete: return 0;  // types nothing, whatever the platform says
    default: break;
    }
    // One character is one UTF-16 unit or a surrogate pair; empty or longer text counts as no
    // character.
    if (texte.size() != 1 && !(texte.size() == 2 && texte.at(0).isHighSurrogate())) return 0;
    char32_t point = texte.toUcs4().value(0);
    if (point < 0x80) return int(point);
    std::string octet = VersCp1252(texte.toStdString());
    // A typed "?" has already returned as ASCII, so one found here is taken as a character without
    // a code.
    if (octet.size() != 1 || octet[0] == '?') return 0;
    // Through unsigned char, so that "é" gives 233 and not a negative number.
    return static_cast<unsigned char>(octet[0]);
}
}  // namespace

// The modulo brings the last key of the row, 0, round from 10 to 0.
int ChiffreDeLaRangee(quint32 code) {
#if defined(Q_OS_WIN)
    // Keyboard scan codes: 2 to 10 for 1 to 9, 11 for 0.
    if (code >= 2 && code <= 11) return static_cast<int>((code - 1) % 10);
#elif defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // X11 and Wayland give XKB key codes: 10 to 18 for 1 to 9, 19 for 0.
    if (code >= 10 && code <= 19) return static_cast<int>((code - 9) % 10);
#else
    (void)code;
#endif
    return -1;
}

ToucheModele ToucheDepuisQt(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte, quint32 codePhysique) {
    ToucheModele t;
    const bool pave = modificateurs.testFlag(Qt::KeypadModifier);
    // The physical code is not looked up for the keypad, whose digits keep 96 to 105.
    const int chiffre = pave ? -1 : ChiffreDeLaRangee(codePhysique);
    // With XKB code 10 and the text "&", keyCode is 49 while keyAscii is 38.
    t.keyCode = chiffre >= 0 ? 48 + chiffre : CodeDeTouche(touche, pave);
    if (modificateurs.testFlag(Qt::ShiftModifier)) t.shift |= 1;
    if (modificateurs.testFlag(Qt::ControlModifier)) t.shift |= 2;
    if (modificateurs.testFlag(Qt::AltModifier)) t.shift |= 4;
    t.keyAscii = CodeDeCaractere(touche, texte);
    return t;
}

QString CaractereDepuisAscii(int keyAscii) {
    // 0 stands for no character, so it gives an empty string, as does a code beyond one byte.
    if (keyAscii <= 0 || keyAscii > 255) return {};
    if (keyAscii < 0x80) return QString(QChar(keyAscii));
    return QString::fromStdString(DepuisCp1252(std::string(1, static_cast<char>(keyAscii))));
}
