/*
 * Finds how far the tournament has got and checks the entered results for inconsistencies.
 * TrouverDerniereRonde must run before AnomaliePaires and RondeIncomplete, which read the column
 * it stores.
 */
#include "swiss/Verifications.h"

#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/CelluleResultat.h"

void TrouverRondeSuivante(ModulePartage& m, const MSFlexGrid& g) {
    m.ColonneRondeSuivante = 0;
    for (int r = 1; r <= RondesGrille(m); ++r) {
        const int c = ColonneResultat(r);
        const double s = SommeRonde(m, g, c);
        if (c < static_cast<int>(m.SommeColonne.size())) m.SommeColonne[static_cast<std::size_t>(c)] = s;
        // The last played round wins: after round 3, c is 9, the next column 10 and RondeCourante
        // 10 / 2 - 1 = 4. After the grid's last round this is the Total column.
        if (RondeJouee(m, g, r)) m.ColonneRondeSuivante = c + 1;
    }
    m.RondeCourante = m.ColonneRondeSuivante / 2 - 1;
    // No round played: the formula gave -1, so start at round 1.
    if (m.ColonneRondeSuivante == 0) {
        m.ColonneRondeSuivante = 4;
        m.RondeCourante = 1;
    }
}

void TrouverDerniereRonde(ModulePartage& m, const MSFlexGrid& g) {
    m.ColonneDerniereRonde = ColonneResultat(1);
    for (int r = 1; r <= RondesGrille(m); ++r)
        if (RondeJouee(m, g, r)) m.ColonneDerniereRonde = ColonneResultat(r);
}

bool AnomaliePaires(const ModulePartage& m, const MSFlexGrid& g) {
    const int c = m.ColonneDerniereRonde, joueurs = JoueursGrille(m);
    for (int i = 1; i <= joueurs; ++i) {
        if (SansPartieGrille(g.TextMatrix(i, c - 1))) continue;
        const int o = NumeroDansCellule(g.TextMatrix(i, c - 1), 5, 3);
        double somme = NombreCellule(g.TextMatrix(i, c));
        // Without a valid opponent the row's own result has to make the 2 points alone.
        if (o >= 1 && o <= joueurs && o != i) somme += NombreCellule(g.TextMatrix(o, c));
        if (somme != 2) return true;
    }
    return false;
}

bool AnomalieTotaux(const ModulePartage& m, const MSFlexGrid& g) {
    for (int i = 1; i <= JoueursGrille(m); ++i) {
        double somme = 0;
        for (int r = 1; r <= RondesGrille(m); ++r) somme += NombreCellule(g.TextMatrix(i, ColonneResultat(r)));
        // Compares with the total displayed in the cell, so it also detects a Total column not
        // refreshed since the last entry.
        if (ValeurNumerique(g.TextMatrix(i, ColonneTotal(m))) != somme) return true;
    }
    return false;
}

bool RondeIncomplete(const ModulePartage& m, const MSFlexGrid& g) {
    const double s = SommeRonde(m, g, m.ColonneDerniereRonde);
    // A game shares 2 points between two players, so a complete round sums to its number of
    // players: 8 in play, 8 points. A sum of 0 is not reported.
    return s > 0 && s != JoueursEnJeu(m, g, m.ColonneDerniereRonde);
}

std::string QuestionPaires() {
    return TeteAttention(15, "") + "\r\r Il ya une anomalie dans la saisie des résultats ! \r\r Voulez vous la corriger ? ";
}

std::string QuestionTotaux() {
    return TeteAttention(15, "") + "\r\r Il ya une anomalie dans les totaux  !? \r\r Voulez vous la corriger ? \r\r Si oui, cliquez sur \" Oui \" puis sur la colonne total et réessayez !";
}

std::string QuestionIncomplete() {
    return TeteAttention(15, "") + "\r\r La saisie des résultats est incorrecte ou incomplète !\r\r Voulez vous la corriger ? ";
}
