/*
 * Lays out the standings of one series on landscape paper, taking its texts from the standings
 * grid and, in the long list, the totals and results from the computed tables. ImprimerClassement
 * opens the print job, paints the logo, sets the title font and hands the page to one of two
 * layouts: the grid at fixed tab stops, or one line per rank. Both layouts write from left to
 * right and from top to bottom, Ecrire staying on the line and Print ending it, so the order of
 * the calls is the layout itself. Closing the job gives the result returned.
 */
#include "standings/ImpressionClassement.h"

#include <algorithm>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "sheets/Impression.h"
#include "standings/GrilleClassement.h"
#include "tournament/TextesClassement.h"

namespace {

constexpr Couleur Noir = 0x000000, Bleu = 0x0000FF;
// TitreSerie is compared with this text whole, blanks included: a change here must be made
// wherever that title is set, or a single series would print as an ordinary title.
const std::string TitreSerieUnique = "   Classement de la série unique ! ";

// Paints the logo at the top left; returns its bottom edge (0 without a logo).
float Logo(Imprimante& p) {
    constexpr float Haut = 200;
    const auto logo = LireImageBmp(TrouverSansCasse(DossierProgramme(), "logoKW.Bmp"));
    if (!logo) return 0;
    p.PaintPicture(*logo, 200, Haut);
    return Haut + static_cast<float>(logo->hauteur) * TwipsParPixel;
}

std::string TitreImprime(const ModulePartage& m) {
    if (m.TitreSerie == TitreSerieUnique) return "\" Série Unique \"";
    return " \" " + m.TitreSerie + " \"";
}

std::string TexteRondes(const ModulePartage& m, int prevues) {
    return " Aprés  " + std::to_string(m.RondesJouees) + "  rondes sur  " + std::to_string(prevues) + "  prévues ";
}

void ImprimerGrille(const ModulePartage& m, const SerieClassee& se, const MSFlexGrid& g, Imprimante& p) {
    p.Tab(5);
    p.Ecrire(m.NomTournoi);
    p.Tab(45);
    p.Print(TitreImprime(m));
    p.Font.Name = "Arial";
    p.SetFontSize(12);
    p.SetFontBold(true);
    p.Print();
    p.Print();
    p.Tab(5);
    p.Print(TexteRondes(m, RondesPrevuesSerieAffichee(m)));
    p.Print();

    const int n = se.n;
    for (int K = 0; K <= n; ++K) {
        // An n without stops ends the loop at the heading row: the page then carries its title and
        // rounds but no grid.
        const auto tabs = TabulationsGrille(n, K == 0);
        if (!tabs) break;
        const auto texte = [&](int c) {
            const std::string t = K == 0 && c == 0 ? std::string(" Rang ") : g.TextMatrix(K, c);
            // An empty cell prints a dot, so that its column still shows a mark at its stop.
            if (t.empty()) return std::string(".");
            if (c == 2 && NombreCaracteres(t) > 18) return NomCoupe(t, 19);
            if (c == 3 && NombreCaracteres(t) > 6) return Gauche(t, 7);
            return t;
        };
        p.ForeColor = K % 2 != 0 ? Bleu : Noir;
        const auto colonne = [&](int tab, int c) {
            p.Tab(tab);
            p.Ecrire(texte(c));
        };
        colonne(tabs->rang, 0);
        if (tabs->numero) colonne(tabs->numero, 1);
        colonne(tabs->nom, 2);
        colonne(tabs->cpClub, 3);
        // With 16 players a player row uses the stops 53, 56 and so on up to 53 + 15 * 3 = 98,
        // short of the total at 110. A wider step has to keep that room.
        for (int i = 0; i < n; ++i) colonne(tabs->croise + i * tabs->pas, 4 + i);
        colonne(tabs->total, ColonneTotal(n));
        colonne(tabs->departage, ColonneDepartage(n));
        p.Print();
        if (K == 0) {
            p.Print();
            p.Print();
        }
    }
}

// One line of the list for rank k; `nom` as the page takes it.
void LigneListe(const ModulePartage& m, const SerieClassee& se, const MSFlexGrid& g, Imprimante& p, int k,
                const std::string& nom) {
    const int p_ = m.OrdreClassement[Ix(k)];
    p.ForeColor = k % 2 != 0 ? Bleu : Noir;
    p.Tab(5);
    p.EcrireNombre(k);
    p.Tab(10);
    p.Ecrire(k < 10 ? nom + "   " : nom);
    p.Tab(40);
    p.EcrireNombre(ArrondiPair(m.TotalPoints[Ix(p_)]));
    p.Tab(45);
    p.Ecrire(" ");
    const auto& resultats = m.TableResultats[Ix(se.serie)];
    for (int j = 1; j <= se.n; ++j) {
        const int q = m.OrdreClassement[Ix(j)];
        if (q == p_ || q < 0 || q > 50) continue;
        const std::string& t = resultats[Ix(p_)][Ix(q)];
        // A pair prints only when its two cells add up to at least 2, as 2 and 0 or 1 and 1 do;
        // two players who have not met add up to 0 and are passed over.
        if (NombreCellule(resultats[Ix(q)][Ix(p_)]) + NombreCellule(t) < 2) continue;
        double v = NombreCellule(t);
        // Under the three-point rule one is added to the 2, 1 or 0 of the table, giving 3, 2 or 1,
        // while a forfeit loss stays at 0. A win over the player ranked 5 prints as 3(5), and as
        // 2(5) without the rule.
        if (se.troisPoints && !CelluleVide(t) && !PerteParForfait(t, true)) v += 1;
        p.Ecrire(NombreEnTexte(v) + "(" + std::to_string(j) + ")  ");
    }
    p.Tab(120);
    p.Print(g.TextMatrix(k, ColonneDepartage(se.n)));
}

void ImprimerListe(const ModulePartage& m, const SerieClassee& se, const MSFlexGrid& g, Imprimante& p) {
    p.Font.Name = "Arial";
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.Tab(5);
    p.Ecrire(m.NomTournoi);
    p.Tab(m.TitreSerie == TitreSerieUnique ? 40 : 45);
    p.Ecrire(TitreImprime(m));
    p.Tab(70);
    p.Print(TexteRondes(m, static_cast<int>(m.RondesPrevues)));
    p.Print();
    p.SetFontSize(12);
    p.Tab(3), p.Ecrire("Rang");
    p.Tab(18), p.Ecrire("Nom");
    p.Tab(39), p.Ecrire("Total");
    p.Tab(65), p.Ecrire("Résultats ");
    p.Tab(120), p.Print(g.TextMatrix(0, ColonneDepartage(se.n)));
    p.Print();

    // Every rank's name is the grid's, its mark included (the fictitious
    // player's "  XXX " too); from the second page on, without the blanks the
    // grid puts before it.
    const auto nom = [&](int k) {
        const std::string texte = g.TextMatrix(k, 2);
        return NomCoupe(k <= 35 ? texte : SansBlancsGauche(texte), 20);
    };
    // Ranks 1 to 35 fill the first page; a series of 36 already opens a second one for its last
    // rank.
    for (int k = 1; k <= std::min(se.n, 35); ++k) LigneListe(m, se, g, p, k, nom(k));
    if (se.n < 36) return;
    p.NewPage();
    p.SetOrientation(OrientationPaysage);
    // No title stands beside the logo on this page: the ranks begin below it,
    // or the logo would hide the first ones.
    p.CurrentY = std::max(p.CurrentY, Logo(p));
    for (int k = 36; k <= se.n; ++k) LigneListe(m, se, g, p, k, nom(k));
}

}  // namespace

std::string NomClassementImprime(int serie) { return "Classement série " + std::to_string(serie); }

std::optional<TabulationsClassement> TabulationsGrille(int n, bool entete) {
    if (n == 2 || n == 4) return TabulationsClassement{1, 15, 20, 50, 60, 5, 80, 88};
    if (n % 2 != 0 || n < 2 || n > 24) return std::nullopt;
    if (n <= 12) return entete ? TabulationsClassement{4, 12, 22, 48, 59, 4, 110, 118}
                               : TabulationsClassement{2, 12, 20, 48, 60, 4, 110, 118};
    if (n <= 16) return entete ? TabulationsClassement{4, 12, 20, 43, 52, 3, 110, 118}
                               : TabulationsClassement{2, 12, 18, 43, 53, 3, 110, 118};
    if (n == 18) return entete ? TabulationsClassement{4, 12, 20, 43, 52, 3, 113, 121}
                               : TabulationsClassement{2, 12, 18, 43, 53, 3, 113, 121};
    if (n == 20) return entete ? TabulationsClassement{4, 15, 22, 44, 52, 3, 113, 121}
                               : TabulationsClassement{2, 15, 20, 44, 53, 3, 113, 121};
    // Only 22 and 24 players reach this line. Their numero of 0 drops the number column, which
    // lets the name and the cross table start further left.
    return entete ? TabulationsClassement{2, 0, 12, 36, 44, 3, 117, 123} : TabulationsClassement{1, 0, 10, 35, 45, 3, 117, 123};
}

bool ImprimerClassement(const ModulePartage& m, const SerieClassee& se, const MSFlexGrid& g, Services& svc) {
    CommencerImpression(svc, NomClassementImprime(se.serie), m.NomTournoi);
    Imprimante& p = svc.Printer();
    p.SetOrientation(OrientationPaysage);
    Logo(p);
    // The position returns to the top after the logo, so that the title starts level with it and
    // not below.
    p.CurrentX = 0;
    p.CurrentY = 0;
    p.Font.Name = "Brush script MT";
    p.SetFontSize(36);
    p.SetFontBold(true);
    // The font set above serves the grid layout, which writes the tournament's name and the series
    // title before changing to Arial; the list chooses its own font first.
    if (se.suisse && m.NombreJoueursSuisse > 24) ImprimerListe(m, se, g, p);
    else ImprimerGrille(m, se, g, p);
    return TerminerImpression(svc);
}
