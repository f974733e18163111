#pragma once
// The steps every printed sheet shares: naming the document (its PDF takes
// that name, in the tournament's "Données" folder) and ending it, with a clear
// message when it could be neither printed nor saved.
#include <functional>
#include <string>

#include "platform/Services.h"

// Names the sheet about to be printed. A sheet of another name still pending
// (a half-filled sheet of cards) is printed first; `siInterrompu` tells this
// sheet's owner when it is ended that way in turn.
void CommencerImpression(Services& svc, const std::string& nom, const std::string& nomTournoi,
                         std::function<void()> siInterrompu = {});
// Ends the document: true when it reached the printer or its PDF.
[[nodiscard]] bool TerminerImpression(Services& svc);
// Prints a sheet left pending, if any (when the organiser leaves the window).
[[nodiscard]] bool TerminerImpressionEnAttente(Services& svc);
// The message for a printing that failed, with its reason.
std::string MessageEchecImpression(const std::string& raison);
