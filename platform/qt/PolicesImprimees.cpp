#include "platform/qt/PolicesImprimees.h"

#include <utility>

#include "platform/qt/ImprimanteQt.h"

namespace {

// The layouts were designed on the average width that the fonts of their
// time declare: lower-case letters and the blank weighted by their frequency
// in text. Newer fonts (the stand-ins among them) declare the mean of all
// their glyphs instead, far wider; so it is computed here.
double LargeurMoyenne(const QFontMetricsF& fm) {
    static constexpr std::pair<char, int> Poids[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14}, {'h', 42}, {'i', 63},
        {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20}, {'n', 56},  {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49},
        {'s', 56}, {'t', 71}, {'u', 31}, {'v', 10}, {'w', 18},  {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};
    double somme = 0;
    for (auto [c, poids] : Poids) somme += fm.horizontalAdvance(QChar(c)) * poids;
    return somme / 1000.0;
}

}  // namespace

PoliceResolue::PoliceResolue(const QFont& f) : police(f), metriques(f), largeurMoyenne(LargeurMoyenne(metriques)) {}

const PoliceResolue& PolicesResolues::Resoudre(const Police& p) {
    auto& place = polices_[Cle{p.Name, p.Size, p.Bold, p.Italic, p.Underline}];
    if (!place) place = std::make_unique<PoliceResolue>(PoliceImprimee(p));
    return *place;
}
