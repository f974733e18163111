/*
 * Shows the warning IssuePublication returns, if any, and keeps the answer in m.Reponse.
 */
#include "publication/AvisPages.h"

#include "publication/Publication.h"

void AvertirPublication(ModulePartage& m, Services& svc, bool ecrites) {
    if (const std::string avis = IssuePublication(m, ecrites); !avis.empty())
        m.Reponse = svc.MsgBox(avis, Msg::OKOnly | Msg::Exclamation);
}
