/*
 * Turns a player's withdrawal into forfeits in the round-table grid. JoueurDeLaCellule finds the
 * player from a cell, PartiesSansResultat collects his open games, and RemplirParForfait writes
 * them. Collecting changes neither the grid nor the shared tables, so the question can be put
 * between the two steps.
 */
#include "rounds/AbandonSerie.h"

#include "common/Texte.h"
#include "rounds/SaisieResultats.h"
#include "tournament/Berger.h"
#include "tournament/TextesClassement.h"

namespace {
bool Vide(const std::string& cellule) { return SansBlancs(cellule).empty(); }
}  // namespace

int JoueurDeLaCellule(int n, int ligne, int colonne) {
    if (colonne != 1 && colonne != 4) return 0;
    const auto place = PlaceDeLaLigne(n, ligne);
    if (!place || place->planche == 0) return 0;
    const auto partie = PartieDeBerger(n, place->ronde, place->planche);
    if (!partie) return 0;
    return colonne == 1 ? partie->blancs : partie->noirs;
}

std::string NomDuJoueur(const ModulePartage& m, int decalage, int p) {
    const int item = decalage + 3 * p - 2;
    // p is tested apart from item because an offset hides a bad number: with decalage 30, p = 0
    // gives item 28, which belongs to another player.
    if (p < 1 || item < 1 || item > 1000) return "";
    return SansBlancs(m.TableJoueurs[static_cast<std::size_t>(item)].EnTexte());
}

bool JoueurReel(const ModulePartage& m, int decalage, int p) {
    const std::string nom = NomDuJoueur(m, decalage, p);
    // NomDuJoueur returns the name without blanks, so the fictitious name is stripped too before
    // they are compared.
    return !nom.empty() && nom != SansBlancs(NomJoueurFictif);
}

std::vector<CelluleAbandon> PartiesSansResultat(const MSFlexGrid& g, const ModulePartage& m, int n, int decalage,
                                                int joueur) {
    std::vector<CelluleAbandon> parties;
    // The grid's shape must match the table before LigneBerger's rows are used as positions in it.
    if (!TailleBerger(n) || g.Rows() != LignesGrilleBerger(n) || g.Cols() != 5 || joueur < 1 || joueur > n ||
        !JoueurReel(m, decalage, joueur))
        return parties;
    for (const PartieBerger& p : TableBerger(n)) {
        if (p.blancs != joueur && p.noirs != joueur) continue;
        const int adversaire = p.blancs == joueur ? p.noirs : p.blancs;
        const int ligne = LigneBerger(n, p.ronde, p.planche);
        if (!JoueurReel(m, decalage, adversaire) || !Vide(g.TextMatrix(ligne, 2)) || !Vide(g.TextMatrix(ligne, 3)))
            continue;
        // The column is the leaver's own result cell; EcrireForfait gets no other sign of who
        // loses.
        parties.push_back({ligne, p.blancs == joueur ? 2 : 3});
    }
    return parties;
}

void RemplirParForfait(MSFlexGrid& g, const std::vector<CelluleAbandon>& parties) {
    // The list holds bare positions, so it must be applied to the grid it was collected from,
    // still showing the same series.
    for (const CelluleAbandon& c : parties) EcrireForfait(g, c.ligne, c.colonne);
}

std::string QuestionAbandon(const std::string& nom, int parties) {
    // A count of 0 would read "Ses 0 parties", so an empty list calls for AucunePartieARemplir
    // instead.
    const std::string lesParties = parties == 1 ? "Sa partie non jouée sera perdue" : "Ses " + std::to_string(parties) +
                                                                                          " parties non jouées seront perdues";
    const std::string gagnees = parties == 1 ? "gagnée" : "gagnées";
    return TeteAttention(30, "!") + "\r\r" + " " + nom + " abandonne le tournoi ? " + "\r\r" + " " + lesParties +
           " par forfait, et " + gagnees + " par forfait par " + (parties == 1 ? "son adversaire" : "ses adversaires") +
           ". Les résultats déjà saisis restent. " + "\r\r" + "               Voulez vous continuer ?  ";
}

std::string AucunePartieARemplir(const std::string& nom) {
    return TeteAttention(30, "!") + "\r\r" + " Toutes les parties de " + nom +
           " ont déjà un résultat : aucune partie n'est à remplir par forfait. ";
}
