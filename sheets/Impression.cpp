/*
 * Starts and ends print jobs on the printer held by the services, turning each failure reason it
 * returns into a message box.
 */
#include "sheets/Impression.h"

#include "common/Dossiers.h"

namespace {

bool Signaler(Services& svc, const std::string& raison) {
    if (raison.empty()) return true;
    svc.MsgBox(MessageEchecImpression(raison), Msg::OKOnly + Msg::Exclamation);
    return false;
}

}  // namespace

std::string MessageEchecImpression(const std::string& raison) {
    return " L'impression n'a pas pu se faire :\r" + raison;
}

// A failure at this point is shown but not returned: the caller goes on and learns the outcome
// from TerminerImpression.
void CommencerImpression(Services& svc, const std::string& nom, const std::string& nomTournoi,
                         std::function<void()> siInterrompu) {
    Signaler(svc, svc.Printer().Commencer(nom, DossierDonnees(nomTournoi), std::move(siInterrompu)));
}

bool TerminerImpression(Services& svc) { return Signaler(svc, svc.Printer().EndDoc()); }

bool TerminerImpressionEnAttente(Services& svc) { return Signaler(svc, svc.Printer().TerminerEnAttente()); }
