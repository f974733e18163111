#include "rounds/Form3.h"
#include "rounds/SerieUnique.h"

void Form3::AfficherSerieUnique() {
    ImprimerTitres();
    ChargerSerieUnique(m_);
    Label1.Caption = " Série unique de  " + std::to_string(m_.NombreJoueurs) + "  Joueurs ";
    AjusterLabel1();
    Command4.Visible = false;
    Command5.Visible = false;
    serie_ = m_.SerieCourante;
    decalage_ = 0;
    FinChoixAbandon();
    // n_ is the table of the field, an odd field counting its fictitious player.
    switch (n_) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10: RemplirRondes(n_, 1, n_ - 1); break;
    case 12: RemplirTableauRondesDouze(); break;
    case 14: RemplirTableauRondesQuatorze(); break;
    case 16: RemplirTableauRondesSeize(); break;
    case 18: RemplirTableauRondesDixHuit(); break;
    case 20: RemplirTableauRondesVingt(); break;
    case 22: RemplirTableauRondesVingtDeux(); break;
    case 24: RemplirTableauRondesVingtQuatre(); break;
    default: break;  // no table: the grid keeps what the load wrote
    }
}

bool Form3::RemplirRondes(int n, int de, int a) { return RemplirRondesSerieUnique(MSFlexGrid1, m_, n, de, a, serie_); }

void Form3::RemplirTableauRondesDouze() { RemplirRondes(12, 1, 11); }
void Form3::RemplirTableauRondesQuatorze() { RemplirRondes(14, 1, 13); }
void Form3::RemplirTableauRondesSeize() { RemplirRondes(16, 1, 15); }
void Form3::RemplirTableauRondesDixHuit() { RemplirRondes(18, 1, 17); }
void Form3::RemplirTableauRondesVingt() { RemplirRondes(20, 1, 19); }

// The two largest tables are written in two halves; a failure in the first
// leaves the second unwritten.
void Form3::RemplirTableauRondesVingtDeux() {
    if (RemplirRondes(22, 1, 16)) RemplirTableauRondesVingtDeuxSuite();
}
void Form3::RemplirTableauRondesVingtDeuxSuite() { RemplirRondes(22, 17, 21); }
void Form3::RemplirTableauRondesVingtQuatre() {
    if (RemplirRondes(24, 1, 14)) RemplirTableauRondesVingtQuatreSuite();
}
void Form3::RemplirTableauRondesVingtQuatreSuite() { RemplirRondes(24, 15, 23); }

BilanEnregistrement Form3::EnregistrerResultatsSerieUnique(const DossierOuvert& donnees,
                                                          const std::function<bool()>& accepterEcrasement) {
    return EnregistrerResultatsSerie(donnees, accepterEcrasement);
}
