#include "rounds/AbandonSerie.h"
#include "rounds/Form3.h"
#include "rounds/SaisieResultats.h"

namespace {
constexpr const char* LegendeChoix = "Cliquez sur son nom";
}

void Form3::Command21_Click() {
    // A second click gives up the choice.
    if (choixAbandon_) {
        FinChoixAbandon();
        return;
    }
    choixAbandon_ = true;
    Command21.Caption = LegendeChoix;
}

void Form3::FinChoixAbandon() {
    choixAbandon_ = false;
    Command21.Caption = "Abandon d'un joueur";
}

void Form3::AbandonChoisi(int joueur) {
    if (!JoueurReel(m_, decalage_, joueur)) {
        Svc().Beep();
        return;
    }
    const std::string nom = NomDuJoueur(m_, decalage_, joueur);
    const std::vector<CelluleAbandon> parties = PartiesSansResultat(MSFlexGrid1, m_, n_, decalage_, joueur);
    if (parties.empty()) {
        m_.Reponse = Svc().MsgBox(AucunePartieARemplir(nom), Msg::OKOnly | Msg::Exclamation);
        return;
    }
    m_.Reponse = Svc().MsgBox(QuestionAbandon(nom, static_cast<int>(parties.size())), Msg::YesNo | Msg::Exclamation);
    if (m_.Reponse != Msg::Yes) return;
    // A key typed next must not land in a cell chosen before.
    OublierCible(m_);
    RemplirParForfait(MSFlexGrid1, parties);
    EnregistrerSerieAffichee();
}
