#pragma once
// Small conversions between the control model's values and Qt's: texts,
// colours, twips, bitmaps.
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>

#include "platform/Controles.h"

inline QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string U(const QString& texte) { return texte.toUtf8().toStdString(); }

inline QColor CouleurQt(Couleur c) { return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF)); }

// A caption's line breaks (CR LF, or CR alone) as Qt's LF.
QString LignesQt(const std::string& texte);
// The text of a multi-line box: only CR LF breaks a line there, a CR alone
// shows nothing.
QString LignesMultiLigneQt(const std::string& texte);

// Twips to pixels at the screen's logical resolution, and back.
struct Echelle {
    double dpiX = 96, dpiY = 96;
    int X(float twips) const;
    int Y(float twips) const;
    QRect Rect(float left, float top, float width, float height) const;
    float TwipsX(double pixels) const { return float(pixels * 1440.0 / dpiX); }
    float TwipsY(double pixels) const { return float(pixels * 1440.0 / dpiY); }
};
// The resolution of the primary screen.
Echelle EchelleEcran();

// The bitmap of a file named in the model (found whatever the letter case of
// its name); a null pixmap when there is none or it cannot be read.
QPixmap ChargerImage(const std::string& chemin);
