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

ToucheModele ToucheDepuisQt(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte);
inline ToucheModele ToucheDepuisQt(const QKeyEvent& e) { return ToucheDepuisQt(e.key(), e.modifiers(), e.text()); }

// The character of a Windows-1252 code, as Qt types it.
QString CaractereDepuisAscii(int keyAscii);
