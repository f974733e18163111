#pragma once
// The model's fonts as Qt fonts. The windows name Windows families; where one
// is missing, a metric-compatible or same-kind family stands in for it.
#include <QFont>
#include <QString>

#include "platform/Controles.h"

// Registers with Qt the stand-ins of the families missing on the machine
// (once the application exists).
void EnregistrerSubstitutionsPolices();
// The family a family name (any letter case) is drawn in: its registered
// stand-in, or the name itself when it is installed or has no stand-in.
QString FamilleDeRemplacement(const QString& famille);
QFont PoliceQt(const Police& p);
