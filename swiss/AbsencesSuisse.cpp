/*
 * Passes information both ways between the Swiss grid and the absence marks: one function copies
 * the opponent cells up to the last paired round, the other adds marks for withdrawals found in
 * the grid.
 */
#include "swiss/AbsencesSuisse.h"

#include "swiss/GrilleSuisse.h"
#include "tournament/Absences.h"

GrilleDesAbsences GrilleAbsences(const ModulePartage& m, const MSFlexGrid& g) {
    GrilleDesAbsences a;
    a.serie = m.SerieCourante;
    a.joueurs = m.NombreJoueursSuisse;
    a.rondes = RondesGrille(m);
    for (int r = 1; r <= a.rondes; ++r)
        if (RondeAppariee(m, g, r)) a.appariees = r;
    a.adversaire.assign(Ix(a.joueurs) + 1, std::vector<std::string>(Ix(a.appariees) + 1));
    for (int p = 1; p <= a.joueurs; ++p)
        for (int r = 1; r <= a.appariees; ++r) a.adversaire[Ix(p)][Ix(r)] = g.TextMatrix(p, ColonneAdversaire(r));
    return a;
}

void AbandonsDeLaGrille(ModulePartage& m, const MSFlexGrid& g, int ronde) {
    const int serie = m.SerieCourante;
    for (int p = 1; p <= m.NombreJoueursSuisse && ronde > 1; ++p) {
        if (g.TextMatrix(p, ColonneAdversaire(ronde - 1)) != MarqueAbandon) continue;
        if (HorsRonde(m.Absences, serie, p, ronde) || AbsentALaRonde(m.Absences, serie, p, ronde - 1)) continue;
        // With ronde 5 and the withdrawal text in rounds 3 and 4 only, debut goes from 4 to 3 and
        // stops there.
        int debut = ronde - 1;
        while (debut > 1 && g.TextMatrix(p, ColonneAdversaire(debut - 1)) == MarqueAbandon) --debut;
        m.Absences.push_back({GenreAbsence::Abandon, serie, p, debut});
    }
}
