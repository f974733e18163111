#pragma once
// The fonts of a printed document resolved once each: the family look-up
// (a font-substitution search) and the metrics of a font (family, size, bold,
// italic, underline) are kept for every later width, height and drawing of
// that font in the same document.
#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/Controles.h"

struct PoliceResolue {
    explicit PoliceResolue(const QFont& f);
    QFont police;           // sized in pixels of one twip each
    QFontMetricsF metriques;
    double largeurMoyenne;  // the average width of a tab column
};

class PolicesResolues {
public:
    const PoliceResolue& Resoudre(const Police& police);
    void Vider() { polices_.clear(); }

private:
    using Cle = std::tuple<std::string, float, bool, bool, bool>;
    std::map<Cle, std::unique_ptr<PoliceResolue>> polices_;
};
