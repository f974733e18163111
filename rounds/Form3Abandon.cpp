#include "common/Texte.h"
#include "rounds/AbandonSerie.h"
#include "rounds/Form3.h"
#include "rounds/SaisieResultats.h"
#include "tournament/Absences.h"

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
    // The standings, their print and export mark him by this record: made
    // before the save, so that the pages it rewrites mark him too.
    MarquerAbsence(m_.Absences, GenreAbsence::Abandon, serie_, joueur, 1);
    static_cast<void>(EnregistrerSerieAffichee());
    if (!EnregistrerAbsences(m_))
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Le fichier « Absences » du tournoi ne peut pas être écrit :" +
                                      " ses parties sont remplies, mais le classement ne le marquera pas comme abandon. ",
                                  Msg::OKOnly | Msg::Exclamation);
}
