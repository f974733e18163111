/*
 * Writes a ranking into the standings grid and lets the jury reorder it by hand. The grid itself
 * carries part of the data: the cross table is computed from the player numbers found in the
 * heading row and in column 1, so rows and headings must be written before it. The fictitious
 * player's texts and the frozen copy come last, since they overwrite or repeat what the earlier
 * steps wrote. ValiderDepartage goes through the same steps with the jury's order, after two
 * checks that leave the displayed order untouched when they fail.
 */
#include "standings/GrilleClassement.h"

#include <charconv>

#include "common/Texte.h"
#include "platform/Services.h"
#include "tournament/TextesClassement.h"

namespace {

int NumeroDe(const std::string& texte) { return static_cast<int>(ValeurNumerique(texte)); }

// Columns 1, 2, 3, total and tie-break of a row for player p.
void EcrireLigne(const ModulePartage& m, const SerieClassee& se, MSFlexGrid& g, int r, int p) {
    // The rank in column 0 and the entry in Dep are not written, so they stay with the row when
    // the player on it changes.
    g.SetTextMatrix(r, 1, TexteNumeroJoueur(p));
    g.SetTextMatrix(r, 2, TexteNomJoueur(m, se, p));
    g.SetTextMatrix(r, 3, TexteCpOuClub(m, se, p));
    g.SetTextMatrix(r, ColonneTotal(se.n), TexteTotal(m, p));
    g.SetTextMatrix(r, ColonneDepartage(se.n), TexteDepartage(m, se, p));
}

// Each cross-table cell from its column's heading and its row's number.
void EcrireTableCroisee(ModulePartage& m, const SerieClassee& se, MSFlexGrid& g, bool numerosParLigne) {
    for (int c = 4; c <= se.n + 3; ++c) {
        // The heading must hold a player number at this point, not a rank.
        const int q = NumeroDe(g.TextMatrix(0, c));
        for (int r = 1; r <= se.n; ++r) {
            const int p = NumeroDe(g.TextMatrix(r, 1));
            if (numerosParLigne) m.NumeroParLigne[Ix(r)] = p;
            g.SetTextMatrix(r, c, TexteCroise(m, se, p, q));
        }
    }
}

void MarquerJoueurFictif(const ModulePartage& m, const SerieClassee& se, MSFlexGrid& g) {
    if (m.JoueurFictif != 1) return;
    // The fictitious player takes the number after the last real one: 18 in a field of 17.
    const int fictif = m.NombreJoueursSuisse + 1;
    for (int r = 1; r <= se.n; ++r)
        if (NumeroDe(g.TextMatrix(r, 1)) == fictif) {
            g.SetTextMatrix(r, 2, NomJoueurFictif);
            g.SetTextMatrix(r, 3, CpJoueurFictif);
        }
}

}  // namespace

void RemplirGrilleClassement(ModulePartage& m, const SerieClassee& se, MSFlexGrid& g, MSFlexGrid* copie) {
    if (se.suisse && !m.DepartageFinalSuisse) g.SetTextMatrix(0, ColonneDepartage(se.n), EnteteDepartageSuisseEnCours);
    for (int J = 1; J <= se.n; ++J) {
        const int b = m.OrdreClassement[Ix(J)];
        EcrireLigne(m, se, g, J, b);
        m.CpClubParRang[Ix(J)] = TexteClubEtCp(m, se, b);
        // Headings hold the players in ranking order for the time of the cross table, whatever the
        // display mode.
        g.SetTextMatrix(0, 3 + J, EnteteNumero(b));
    }
    EcrireTableCroisee(m, se, g, true);
    // Only now may the headings return to 1 to n. If players 5, 2 and 9 lead, the first columns
    // were computed under 5, 2, 9 and are then shown as 1, 2, 3; doing this earlier would fill
    // them with the results of players 1, 2 and 3.
    if (m.ModeEntetes != 2)
        for (int c = 4; c <= se.n + 3; ++c) g.SetTextMatrix(0, c, EnteteNumero(c - 3));
    MarquerJoueurFictif(m, se, g);
    if (copie) RecopierGrilleFigee(se, g, *copie);
}

void RecopierGrilleFigee(const SerieClassee& se, const MSFlexGrid& g, MSFlexGrid& copie) {
    for (int r = 1; r <= se.n; ++r) {
        copie.SetTextMatrix(r, 0, g.TextMatrix(r, ColonneTotal(se.n)));
        copie.SetTextMatrix(r, 1, g.TextMatrix(r, ColonneDepartage(se.n)));
    }
}

// Changes the headings alone, since the columns already follow the ranking. Mode 2 shows player
// numbers taken from column 1: with player 7 in third place, the third heading goes from 3 to 7,
// and back at the next click.
void BasculerEntetes(ModulePartage& m, int n, MSFlexGrid& g) {
    if (m.ModeEntetes != 2) {
        for (int k = 1; k <= n; ++k) g.SetTextMatrix(0, k + 3, EnteteNumero(NumeroDe(g.TextMatrix(k, 1))));
        m.ModeEntetes = 2;
    } else {
        for (int j = 4; j <= n + 3; ++j) g.SetTextMatrix(0, j, EnteteNumero(j - 3));
        m.ModeEntetes = 1;
    }
}

std::string TexteDep(const std::string& saisie) {
    const std::string t = SansBlancs(saisie);
    // True for an empty entry as well as for zeros alone; both clear the cell.
    if (t.find_first_not_of('0') == std::string::npos) return "";
    // One digit gets two more spaces than a larger number, to line them up in the cell.
    return (ValeurNumerique(t) > 9 ? "    " : "      ") + t;
}

std::optional<int> NumeroDep(const std::string& cellule, int n) {
    const std::string t = SansBlancs(cellule);
    int v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be a number: "12a" stops before the end and is refused, as are 0 and n +
    // 1.
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size() || v < 1 || v > n) return std::nullopt;
    return v;
}

bool ValiderDepartage(ModulePartage& m, const SerieClassee& se, MSFlexGrid& g, MSFlexGrid* copie, Services& svc) {
    const int n = se.n, dep = ColonneDep(n);
    // A cell that holds no player of the series would put an unknown player,
    // or another than the one meant, on its row: refused before anything moves.
    for (int k = 1; k <= n; ++k) {
        const std::string cellule = g.TextMatrix(k, dep);
        // An empty cell is valid: that rank keeps the player it has.
        if (cellule.empty() || NumeroDep(cellule, n)) continue;
        m.Reponse = svc.MsgBox(TeteAttention(18, "!       ERREUR ! ") + "\r\r" + "  La case « Dep » du rang " +
                                   std::to_string(k) + " contient « " + SansBlancs(cellule) +
                                   " » : elle prend le numéro d'un joueur de la série, un nombre entier de 1 à " +
                                   std::to_string(n) + ". \r\r  Aucun départage n'est appliqué. ",
                               Msg::OKOnly + Msg::Critical);
        svc.Sablier(false);
        return false;
    }
    for (int k = 1; k <= n; ++k) {
        const std::string cellule = g.TextMatrix(k, dep);
        // The dereference relies on the loop above, which has returned already if a filled cell
        // gave no number.
        m.OrdreDepartage[Ix(k)] = cellule.empty() ? ValeurNumerique(g.TextMatrix(k, 1)) : *NumeroDep(cellule, n);
    }
    for (int k = 1; k <= n; ++k) {
        int fois = 0;
        for (int j = 1; j <= n; ++j)
            if (m.OrdreDepartage[Ix(j)] == m.OrdreDepartage[Ix(k)]) ++fois;
        // A swap needs both ranks filled. With players 4 and 7 on ranks 2 and 3, typing 7 on rank
        // 2 alone leaves 7 twice and is refused; typing 4 on rank 3 as well makes the order valid.
        if (fois > 1) {
            m.Reponse = svc.MsgBox(TeteAttention(18, "!       ERREUR ! ") + "\r\r" +
                                       "  Vous ne pouvez pas classer plusieur fois le mème joueur ! ",
                                   Msg::OKOnly + Msg::Critical);
            svc.Sablier(false);
            return false;
        }
    }
    for (int k = 1; k <= n; ++k) {
        const int p = static_cast<int>(m.OrdreDepartage[Ix(k)]);
        EcrireLigne(m, se, g, k, p);
        // Set for all ranks before the cross table is rebuilt, which reads its columns' players
        // from here.
        g.SetTextMatrix(0, 3 + k, EnteteNumero(p));
    }
    EcrireTableCroisee(m, se, g, false);
    MarquerJoueurFictif(m, se, g);
    if (copie) RecopierGrilleFigee(se, g, *copie);
    svc.Sablier(false);
    svc.Beep();
    return true;
}
