#include "platform/qt/Ajustement.h"

#include <QFontMetricsF>
#include <cmath>

QRect BoiteDuTexte(const QFont& police, const QString& texte, const QRect& face, int drapeaux) {
    // Laid out in a box as tall as need be, then placed in the face by the
    // flags' vertical alignment, so that an overflow shows as such.
    const QFontMetricsF fm(police);
    const QRectF libre(face.x(), face.y(), face.width(), 1e6);
    QRectF boite = fm.boundingRect(libre, drapeaux & ~Qt::AlignVertical_Mask, texte);
    if (drapeaux & Qt::AlignVCenter) boite.moveTop(face.y() + (face.height() - boite.height()) / 2);
    else if (drapeaux & Qt::AlignBottom) boite.moveBottom(face.y() + face.height());
    return boite.toAlignedRect();
}

namespace {
bool Tient(const QFont& police, const QString& texte, const QSize& face, int drapeaux) {
    const QRect boite = BoiteDuTexte(police, texte, QRect(QPoint(0, 0), face), drapeaux);
    return boite.width() <= face.width() && boite.height() <= face.height() && boite.left() >= 0;
}
}  // namespace

QFont PoliceQuiTient(const QFont& police, const QString& texte, const QSize& face, int drapeaux) {
    if (texte.isEmpty() || face.isEmpty() || Tient(police, texte, face, drapeaux)) return police;
    const double taille = police.pointSizeF();
    if (taille <= 0) return police;
    QFont f = police;
    // Down by steps of a quarter point, to the smallest size allowed.
    const double plancher = taille * ReductionMaximale;
    for (double t = std::floor(taille * 4 - 1) / 4; t >= plancher - 1e-9; t -= 0.25) {
        f.setPointSizeF(t);
        if (Tient(f, texte, face, drapeaux)) return f;
    }
    f.setPointSizeF(plancher);
    return f;
}
