#pragma once
// The model's fonts as Qt fonts. The windows name Windows families; where one
// is missing, a metric-compatible or same-kind family stands in for it.
#include <QFont>
#include <QString>

#include "platform/Controles.h"

// Registers the stand-ins with Qt (once the application exists).
void EnregistrerSubstitutionsPolices();
// The family that stands in for a family name (any letter case), or the name
// itself when it has no stand-in.
QString FamilleDeRemplacement(const QString& famille);
QFont PoliceQt(const Police& p);
