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
    RemplirRondesSerieUnique(MSFlexGrid1, m_, n_, 1, n_ - 1, serie_);
}

BilanEnregistrement Form3::EnregistrerResultatsSerieUnique() { return EnregistrerResultatsSerie(); }
