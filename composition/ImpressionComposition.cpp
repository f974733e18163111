/*
 * Prints the composition by reading back the grid's text, so the sheet shows what the grid holds.
 * CodeFormat gives the series size, from which each series' rows and the page breaks are worked
 * out. CommencerImpression must come first, and the result of EndDoc is what the caller gets.
 */
#include "composition/ImpressionComposition.h"

#include "common/Texte.h"
#include "sheets/Impression.h"
#include "tournament/GenreSerie.h"

std::string ImprimerComposition(const ModulePartage& m, const MSFlexGrid& g, Services& svc) {
    const int S = CodeFormat(m);
    CommencerImpression(svc, "Composition des séries", m.NomTournoi);
    Imprimante& p = svc.Printer();
    int page = 1, indice = 1;

    p.Print();
    p.SetFontSize(14);
    p.Print();
    p.Tab(28);
    p.Print(m.NomTournoi + "  <<  Constitution des séries >> ");
    p.Print();
    p.Print();

    p.SetFontSize(10);
    p.SetFontBold(true);
    p.Tab(26), p.Ecrire("  N° ");
    p.Tab(36), p.Ecrire("  Nom et prénom ");
    p.Tab(67), p.Ecrire(" Club ");
    p.Tab(90), p.Ecrire(" CP ");
    p.Tab(98), p.Print("  N° de Licence");
    p.Print();
    p.Print();
    p.SetFontBold(false);

    for (int k = 1; k <= m.NombreSeries; ++k) {
        // indice equals k here, so a series starts on its label row: with S = 4, series 2 covers
        // rows 6 to 10. A Swiss or single series runs to the last grid row instead.
        const int derniere = (k == m.SerieSuisse || S == CodeSerieUnique) ? m.NombreLignesGrille - 1 : k * (S + 1);
        for (int r = (k - 1) * S + indice; r <= derniere; ++r) {
            p.SetFontBold(true);
            p.Tab(5), p.Ecrire(g.TextMatrix(r, 0));
            p.SetFontBold(false);
            p.Tab(28), p.Ecrire(g.TextMatrix(r, 1));
            p.Tab(40), p.Ecrire(Gauche(g.TextMatrix(r, 2), 22));
            p.Tab(72), p.Ecrire(Gauche(g.TextMatrix(r, 3), 20));
            p.Tab(95), p.Ecrire(g.TextMatrix(r, 4));
            p.Tab(108), p.Print(g.TextMatrix(r, 5));
            p.Print();
        }
        ++indice;
        bool fin = false;
        // Thresholds count players from the start of the document, 24 for each page: with S = 8,
        // after series 3 indice is 4 and 32 > 24 begins page 2.
        for (int seuil = 1; seuil <= 6 && !fin; ++seuil) {
            // A page is begun only for a series still to come: none after the last.
            if (S * indice > 24 * seuil && page == seuil && S != CodeSerieUnique && k < m.NombreSeries) {
                p.NewPage();
                page = seuil + 1;
                p.Print();
                p.Print();
            }
            if (seuil <= 5 && S * indice > m.NombreJoueurs) fin = true;
        }
        if (fin) break;
    }
    return p.EndDoc();
}
