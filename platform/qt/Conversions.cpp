/*
 * Turns the program's texts, twip measures and image paths into their Qt forms.
 */
#include "platform/qt/Conversions.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "common/Dossiers.h"

QString LignesQt(const std::string& texte) {
    QString q = Q(texte);
    // Pairs go first, or "\r\n" would become two line breaks.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

QString LignesMultiLigneQt(const std::string& texte) {
    QString q = Q(texte);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A carriage return left alone is dropped here, not made a break: "a\rb" gives "ab".
    q.remove(QLatin1Char('\r'));
    return q;
}

int Echelle::X(float twips) const { return int(std::lround(double(twips) * dpiX / 1440.0)); }
int Echelle::Y(float twips) const { return int(std::lround(double(twips) * dpiY / 1440.0)); }

QRect Echelle::Rect(float left, float top, float width, float height) const {
    // Both edges rounded, so that adjacent controls stay adjacent.
    int x = X(left), y = Y(top);
    // At 96 dpi, left 22 and width 22 give edges 1 and 3, so 2 pixels, where the width rounded
    // alone would give 1.
    return QRect(x, y, std::max(0, X(left + width) - x), std::max(0, Y(top + height) - y));
}

Echelle EchelleEcran() {
    Echelle e;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        e.dpiX = s->logicalDotsPerInchX();
        e.dpiY = s->logicalDotsPerInchY();
    }
    if (e.dpiX <= 0) e.dpiX = 96;
    if (e.dpiY <= 0) e.dpiY = 96;
    return e;
}

QPixmap ChargerImage(const std::string& chemin) {
    if (chemin.empty()) return {};
    fs::path p = CheminUtf8(chemin);
    std::error_code ec;
    // Only a path that does not exist as written is searched for in its folder.
    if (!fs::exists(p, ec) && p.has_parent_path()) p = TrouverSansCasse(p.parent_path(), NomUtf8(p.filename()));
    QPixmap image;
    image.load(Q(NomUtf8(p)));
    return image;
}
