// The round sheets of the round-table window: the print of the chosen round,
// the print of every round and the single series' display workbook.
#include "common/Texte.h"
#include "rounds/Form3.h"
#include "sheets/ImpressionRondes.h"
#include "sheets/TableauxRondes.h"
#include "tournament/Berger.h"

int Form3::RondeChoisie() const {
    if (Gauche(Command20.Caption, 9) != "Imp.Ronde") return 0;
    // The heading row that the last click chose, in the table shown.
    const auto place = PlaceDeLaLigne(n_, m_.LigneCliquee);
    return place && place->planche == 0 ? place->ronde : 0;
}

void Form3::Command20_Click() {
    const int ronde = RondeChoisie();
    if (ronde == 0) {
        Svc().Beep();
        return;
    }
    // The sheet shows the results as saved: a failed save is reported, and
    // the grid is printed all the same.
    static_cast<void>(EnregistrerSerieAffichee());
    Command20.Caption = "Imp.Ronde " + std::to_string(ronde);
    // A failed print is told to the organiser.
    static_cast<void>(ImprimerRondeChoisie(Svc(), {m_.NomTournoi, Label1.Caption, n_}, MSFlexGrid1, ronde));
}

void Form3::Command2_Click() {
    static_cast<void>(EnregistrerSerieAffichee());
    // A failed print is told to the organiser.
    static_cast<void>(ImprimerToutesLesRondes(Svc(), {m_.NomTournoi, Label1.Caption, n_}, MSFlexGrid1));
    // A second print must not make this window its own way back: the
    // window that came before stays recorded.
    if (m_.FormeAppelante != CodeFenetre) {
        m_.FormeAppelantePrecedente = m_.FormeAppelante;
        m_.FormeAppelante = CodeFenetre;
    }
}

void Form3::Command18_Click() {
    // Only the single series has one sheet per round.
    if (GenreDeSerie(m_, serie_) != GenreSerie::Unique) return;
    const EtatTableaux etat = RemplirTableauxSerieUnique(m_, MSFlexGrid1, n_);
    if (etat == EtatTableaux::Rempli) {
        Svc().Beep();
        Annoncer(AvisTableauxRemplis());
        return;
    }
    m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + MessageTableaux(etat, CodeSerieUnique) + "\r\r" +
                                  " Les tableaux d'affichage des rondes ne sont pas remplis. ",
                              Msg::OKOnly | Msg::Exclamation);
}
