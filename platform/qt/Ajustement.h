#pragma once
// Captions laid out in their face: the fonts here run a little wider than
// those the layouts were designed with, so a caption that does not fit its
// face in its designed font is drawn in the largest size that fits, down to
// about 80 %, before anything is clipped.
#include <QFont>
#include <QRect>
#include <QString>

// The smallest share of the designed size a caption is drawn in.
constexpr double ReductionMaximale = 0.8;

// The font to draw `texte` with inside a face of this size, laid out with
// these Qt text flags (Qt::TextWordWrap wraps at blanks): `police` itself when
// the text fits, otherwise the largest smaller size that fits, at the least
// ReductionMaximale of it (the text is then clipped).
QFont PoliceQuiTient(const QFont& police, const QString& texte, const QSize& face, int drapeaux);

// Where the text lies when drawn so in the face (it may overflow the face).
QRect BoiteDuTexte(const QFont& police, const QString& texte, const QRect& face, int drapeaux);
