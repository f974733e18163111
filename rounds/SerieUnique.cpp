/*
 * Moves the single series between the shared module and the round grid: names and results are
 * loaded into the module, written out as round tables, and later copied back from the grid into
 * TableResultats. The load comes first, since the grid is filled from the module's tables.
 */
#include "rounds/SerieUnique.h"

#include "common/Dossiers.h"
#include "rounds/EtiquettesSerieUnique.h"
#include "rounds/TableRondes.h"
#include "tournament/Berger.h"
#include "tournament/DonneesTournoi.h"

namespace {
bool SerieDansTable(int serie) { return serie >= 0 && serie <= 12; }
}  // namespace

// SerieCourante becomes 1 here, so a caller that keeps the series number reads it after this call,
// as AfficherSerieUnique does.
ChargementSerieUnique ChargerSerieUnique(ModulePartage& m) {
    ChargementSerieUnique lu;
    lu.joueursLus = RelireMemoires(m);
    PreparerDossier(DossierDonnees(m.NomTournoi));
    lu.resultats = LireResultatsSurTableVide(m);
    m.SerieCourante = 1;
    return lu;
}

std::string CelluleNomSerieUnique(const ModulePartage& m, int n, int ronde, int planche, bool blancs, int p) {
    // Names sit three items apart from item 1: player 1 is item 1, player 2 item 4. p starts at 1;
    // 0 would wrap to a huge index.
    return TexteEtiquette(FormeEtiquetteSerieUnique(n, ronde, planche, blancs), p) +
           m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)].EnTexte();
}

bool RemplirRondesSerieUnique(MSFlexGrid& g, const ModulePartage& m, int n, int de, int a, int serie) {
    return RemplirTableRondes(g, m, n, de, a, serie, 0);
}

IssueRecopie RecopierResultatsToutesRondes(MSFlexGrid& g, ModulePartage& m, int n, int serie) {
    // All three checks precede the first write, so a refusal leaves TableResultats as it was.
    if (!TailleBerger(n)) return IssueRecopie::SansTable;
    if (g.Rows() != LignesGrilleBerger(n) || g.Cols() != 5) return IssueRecopie::GrilleAutreForme;
    if (!SerieDansTable(serie)) return IssueRecopie::SerieHorsTable;
    for (int col = 2; col <= 3; ++col) {
        g.SetCol(col);
        for (const auto& p : TableBerger(n)) {
            g.SetRow(LigneBerger(n, p.ronde, p.planche));
            // Each game is stored from both sides: with white 3 and black 5, column 2 goes to
            // [3][5] and column 3 to [5][3].
            const int de = col == 2 ? p.blancs : p.noirs, contre = col == 2 ? p.noirs : p.blancs;
            // Taken at each writing: the grid's handlers run in between.
            m.TableResultats[static_cast<std::size_t>(serie)][static_cast<std::size_t>(de)][static_cast<std::size_t>(contre)] =
                g.Text();
        }
    }
    return IssueRecopie::Faite;
}

std::string MessageRecopie(IssueRecopie issue) {
    switch (issue) {
        case IssueRecopie::Faite: return "";
        case IssueRecopie::SansTable: return " Aucune table de rondes n'existe pour ce nombre de joueurs : aucun résultat n'est enregistré. ";
        case IssueRecopie::GrilleAutreForme:
            return " Le tableau des rondes ne correspond pas au nombre de joueurs de la série : aucun résultat n'est enregistré. ";
        case IssueRecopie::SerieHorsTable: return " Le numéro de la série est hors du tableau des résultats : aucun résultat n'est enregistré. ";
    }
    return "";
}
