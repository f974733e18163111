#include "platform/qt/Polices.h"

#include <QFontDatabase>
#include <array>
#include <utility>

#include "platform/qt/Conversions.h"

namespace {
constexpr std::array<std::pair<const char*, const char*>, 3> Remplacements{{
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Brush Script MT", "Dancing Script"},
}};
}  // namespace

void EnregistrerSubstitutionsPolices() {
    for (auto [nom, remplacant] : Remplacements) {
        QString n = QString::fromLatin1(nom), r = QString::fromLatin1(remplacant);
        // A family installed under its own name wins over its stand-in. Asked
        // here once: each question is a search through the font configuration.
        if (QFontDatabase::hasFamily(n)) continue;
        // The windows write the same family in several letter cases.
        for (const QString& variante : {n, n.toLower(), n.toUpper()}) QFont::insertSubstitution(variante, r);
    }
}

QString FamilleDeRemplacement(const QString& famille) {
    for (auto [nom, remplacant] : Remplacements)
        if (famille.trimmed().compare(QLatin1String(nom), Qt::CaseInsensitive) == 0)
            return QFont::substitute(QString::fromLatin1(nom));
    return famille;
}

QFont PoliceQt(const Police& p) {
    QFont f;
    QString famille = Q(p.Name).trimmed();
    if (famille.isEmpty()) famille = QStringLiteral("Liberation Sans");
    else famille = FamilleDeRemplacement(famille);
    f.setFamilies({famille});
    f.setPointSizeF(p.Size > 0 ? double(p.Size) : 8.25);
    f.setBold(p.Bold);
    f.setItalic(p.Italic);
    f.setUnderline(p.Underline);
    return f;
}
