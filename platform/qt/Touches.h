#pragma once
// Keys as the windows know them: the key code of the key pressed, the state of
// Shift (1), Ctrl (2) and Alt (4), and the character typed in Windows-1252
// (0 for a key that types none).
#include <QKeyEvent>
#include <QString>

struct ToucheModele {
    int keyCode = 0;
    int shift = 0;
    int keyAscii = 0;
};

// A key of the main row of digits is known by its place on the keyboard (the
// platform's code of the physical key, `codePhysique`, 0 when unknown), so
// that it gives the digit's key code whatever the layout and Shift: a French
// keyboard types "&" on the key of 1 without Shift.
ToucheModele ToucheDepuisQt(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte,
                            quint32 codePhysique = 0);
inline ToucheModele ToucheDepuisQt(const QKeyEvent& e) {
    return ToucheDepuisQt(e.key(), e.modifiers(), e.text(), e.nativeScanCode());
}

// The digit (0 to 9) of a physical key of the main row, -1 for any other key.
int ChiffreDeLaRangee(quint32 codePhysique);

// The character of a Windows-1252 code, as Qt types it.
QString CaractereDepuisAscii(int keyAscii);
