/*
 * Works out who sits at which table in a Swiss round and prints the sheet of pairings. The grid's
 * opponent cells give the games and colours, while the ranks from RangsAvantRonde give the order
 * of the tables. TablesDeLaRonde and SansPartieDeLaRonde split the players between those with a
 * game and those without, and ImprimerAppariements lays both out after moving RondeCourante to the
 * last paired round.
 */
#include "swiss/ImpressionAppariements.h"

#include <algorithm>
#include <vector>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "platform/ImageBmp.h"
#include "sheets/Impression.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/PreClassement.h"

// Row 1 stands for the whole round, and a mark in it counts as well as an opponent. The scan does
// not stop at an empty round, so the highest filled one is returned.
int DerniereRondeAppariee(const ModulePartage& m, const MSFlexGrid& g) {
    int derniere = 0;
    for (int r = 1; r <= RondesGrille(m); ++r)
        if (!g.TextMatrix(1, ColonneAdversaire(r)).empty()) derniere = r;
    return derniere;
}

std::vector<TableRonde> TablesDeLaRonde(const ModulePartage& m, const MSFlexGrid& g, int r) {
    return TablesDeLaRonde(m, g, r, RangsAvantRonde(m, g, r));
}

std::vector<TableRonde> TablesDeLaRonde(const ModulePartage& m, const MSFlexGrid& g, int r, const std::vector<int>& rangs) {
    const int joueurs = JoueursGrille(m);
    // 100 means "not to be seated" and lies above the ranks, which stop at 50. It is also the
    // value written over a player once he is placed.
    std::vector<int> rang(static_cast<std::size_t>(joueurs) + 2, 100);
    for (int k = 1; k <= joueurs && k <= 50 && static_cast<std::size_t>(k) < rangs.size(); ++k)
        rang[static_cast<std::size_t>(k)] = rangs[static_cast<std::size_t>(k)];
    const int colonne = ColonneAdversaire(r);
    // Players without a game in the round sit at no table: they follow.
    for (int k = 1; k <= joueurs && k <= 50; ++k)
        if (SansPartieGrille(g.TextMatrix(k, colonne))) rang[static_cast<std::size_t>(k)] = 100;
    // Two rows make one table. JoueursEnJeu expects the result column and looks one to its left,
    // hence colonne + 1.
    const int nombre = r >= 1 ? JoueursEnJeu(m, g, colonne + 1) / 2 : joueurs / 2;
    std::vector<TableRonde> tables;
    for (int t = 1; t <= nombre; ++t) {
        // Starting from the last player is only a default: the strict comparison below replaces
        // him by the first player with a lower rank.
        int candidat = joueurs;
        for (int k = 1; k <= joueurs; ++k)
            if (rang[static_cast<std::size_t>(k)] < rang[static_cast<std::size_t>(candidat)]) candidat = k;
        // Both players of the game are struck out, so the opponent cannot open a table of his own
        // later. If player 2 is ranked first and his cell is " N°  4-N", table 1 has 4 as White
        // and 2 as Black, and 4 is skipped from then on.
        rang[static_cast<std::size_t>(candidat)] = 100;
        const std::string c = g.TextMatrix(candidat, colonne);
        const int q = NumeroDansCellule(c, 4, 4);
        // A cell may yield 0 or a number beyond the grid; the test keeps the index inside `rang`.
        if (q >= 1 && q <= joueurs) rang[static_cast<std::size_t>(q)] = 100;
        const bool blancs = CouleurCellule(c) == 'B';
        const int w = blancs ? candidat : q, b = blancs ? q : candidat;
        // A number that is nobody's in the grid becomes 0, which callers take as an empty seat.
        tables.push_back({t, w >= 1 && w <= joueurs ? w : 0, b >= 1 && b <= joueurs ? b : 0});
    }
    return tables;
}

std::vector<SansPartieRonde> SansPartieDeLaRonde(const ModulePartage& m, const MSFlexGrid& g, int r) {
    std::vector<SansPartieRonde> joueurs;
    const int colonne = ColonneAdversaire(r);
    // Stops at the real players, which keeps the fictitious one out; a round below 1 gives an
    // empty list.
    for (int k = 1; r >= 1 && k <= m.NombreJoueursSuisse && k <= 50; ++k) {
        const std::string c = g.TextMatrix(k, colonne);
        // MarqueHorsJeu rows are dropped altogether: they have neither a table nor an outcome to
        // show.
        if (!SansPartieGrille(c) || c == MarqueHorsJeu) continue;
        joueurs.push_back({k, SansBlancs(c) + (c == MarqueExempt ? " (gagne)" : " (perd par forfait)")});
    }
    return joueurs;
}

void ImprimerAppariements(ModulePartage& m, const MSFlexGrid& g, Services& svc) {
    const int n = m.NombreJoueursSuisse;
    // When no round is paired yet, RondeCourante keeps its value and that round is printed.
    if (const int derniere = DerniereRondeAppariee(m, g); derniere > 0) m.RondeCourante = derniere;
    const int r = m.RondeCourante;

    CommencerImpression(svc, NomFeuilleAppariements, m.NomTournoi);
    Imprimante& p = svc.Printer();
    p.SetOrientation(OrientationPortrait);
    // The logo is optional: if no image is read, the sheet goes on without it.
    if (auto logo = LireImageBmp(TrouverSansCasse(DossierProgramme(), "logoKW.Bmp"))) p.PaintPicture(*logo, 200, 200);
    p.Font.Name = "Brush Script MT";
    p.SetFontSize(36);
    p.SetFontBold(true);
    p.Tab(10);
    p.Print(m.NomTournoi);
    p.Font.Name = "Arial";
    p.SetFontSize(18);
    p.Print();
    if (r >= 1) {
        const std::string x = r == 1 ? "ère ronde " : "ème ronde ";
        if (m.SerieSuisse == 1) {
            p.Tab(10);
            p.Print(" Série Unique  " + std::string("   Système Suisse   ") + std::to_string(r) + x);
        } else {
            p.Tab(5);
            p.Print(" \" " + m.NomsSeries[static_cast<std::size_t>(std::clamp(m.SerieCourante, 0, 15))] + " \" " + "   Système Suisse  " +
                    std::to_string(r) + x);
        }
    }
    p.Print();
    // Above 24 players the sheet uses a smaller font and drops two blank lines; the tab stops
    // further down shift to match.
    const bool grand = n > 24;
    if (!grand) p.Print();
    p.SetFontSize(grand ? 12 : 14);
    p.Tab(2);
    p.Ecrire("Table N° ");
    p.Tab(15);
    p.Ecrire("BLANCS");
    p.Tab(grand ? 43 : 38);
    p.Ecrire("Résultats");
    p.Tab(grand ? 65 : 60);
    p.Print("NOIRS");
    if (!grand) p.Print();

    // The ranks the round began with.
    const std::vector<int> rangs = RangsAvantRonde(m, g, r);
    const auto etiquette = [&](int q) {
        // `rangs` has entries up to 50; a player beyond that is shown with rank 0.
        const int rq = q >= 1 && q <= 50 ? rangs[static_cast<std::size_t>(q)] : 0;
        return g.TextMatrix(q, 1) + " (" + std::to_string(rq) + ")";
    };
    for (const TableRonde& t : TablesDeLaRonde(m, g, r, rangs)) {
        p.Print();
        p.Tab(5);
        p.EcrireNombre(t.table);
        p.Tab(10);
        p.Ecrire(t.blancs > 0 ? etiquette(t.blancs) : "");
        p.Tab(grand ? 59 : 53);
        p.Print(t.noirs > 0 ? etiquette(t.noirs) : "");
    }
    bool entete = false;
    for (const SansPartieRonde& j : SansPartieDeLaRonde(m, g, r)) {
        // The separating blank line is printed once, and not at all when everyone has a table.
        if (!entete) p.Print();
        entete = true;
        p.Print();
        p.Tab(10);
        p.Print(etiquette(j.joueur) + " : " + j.issue);
    }
    // A failure is told to the organiser; nothing else depends on it.
    static_cast<void>(TerminerImpression(svc));
}
