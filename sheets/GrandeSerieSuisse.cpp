// The large Swiss series sheet: for each rank two rows, the ranks of the
// opponents met above, the results, the name, the Total and the tie-break below.
#include <cmath>

#include "common/Texte.h"
#include "sheets/FeuillesClassements.h"
#include "tournament/Absences.h"
#include "tournament/CelluleResultat.h"
#include "tournament/TextesClassement.h"

namespace {

struct Bloc {
    int premier, dernier, base;  // ranks, and the row before the first one
};
// Two sheet rows per rank, with a gap between groups, so one formula cannot cover every rank: rank
// 10 stands on row 27, rank 11 on row 31. The ranks must stay contiguous from one entry to the
// next, or LigneDuRang gives 0 for those left out.
constexpr Bloc Blocs[] = {{1, 10, 7}, {11, 23, 29}, {24, 37, 58}, {38, 50, 89}};

// The player of rank k, 0 when the rank holds none.
int JoueurDuRang(const ModulePartage& m, int k, int n) {
    // `n` limits the ranks that count as held. An entry outside 1 to 50 also gives 0, so a
    // non-zero result can index the per-player arrays without another test.
    if (k < 1 || k > n || k > 50) return 0;
    const int p = m.OrdreClassement[static_cast<std::size_t>(k)];
    return p >= 1 && p <= 50 ? p : 0;
}

const std::string& Resultat(const ModulePartage& m, int p, int q) {
    // Static because a reference is returned: a series outside 0 to 12 needs a string that
    // outlives the call. `p` and `q` are not tested here; they must come from JoueurDuRang,
    // already known to be non-zero.
    static const std::string vide;
    const int s = m.SerieCourante;
    if (s < 0 || s > 12) return vide;
    return m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)][static_cast<std::size_t>(q)];
}

// The result of p against q as the sheet shows it: the points of a win of 2
// (2, 1, 0), or of a win of 3 (3, 2, 1, forfeits "3F" and "0F").
void EcrireResultat(ClasseurXlsx& c, int f, int ligne, int colonne, const ModulePartage& m, const std::string& r) {
    if (!m.VictoireATroisPoints) {
        c.EcrireNombre(f, ligne, colonne, NombreCellule(r));
        return;
    }
    // The table keeps the points of a win of 2 in both systems, so a plain digit goes up by one:
    // "2" shows 3, "1" shows 2, "0" shows 1. A forfeit loss is matched first and stays at "0F".
    const std::string t = Milieu(r, 6, 2);
    if (t == "0F") c.EcrireTexte(f, ligne, colonne, "0F");
    else if (t == "2F") c.EcrireTexte(f, ligne, colonne, "3F");
    else if (t == "0" || t == "1" || t == "2") c.EcrireNombre(f, ligne, colonne, t[0] - '0' + 1);
    // Another form (a forfeit draw, another letter) shows as it was typed; a
    // game entered on the opponent's side only shows nothing.
    else if (!CelluleVide(r)) c.EcrireTexte(f, ligne, colonne, SansBlancs(r));
}

// Empty when the player has no colour difference recorded, which keeps it distinct from a
// difference of 0.
std::string Ecart(const ModulePartage& m, int p) {
    const auto& e = m.EcartCouleurs[static_cast<std::size_t>(p)];
    return e ? std::to_string(*e) : std::string();
}

std::string T(double v) { return NombreEnTexte(v); }

}  // namespace

int LigneDuRang(int k) {
    // Rank 24 opens the third block: 58 + 2 * 0 + 2 = row 60, its opponents' ranks on row 59. A
    // rank outside the blocks gives 0.
    for (const Bloc& b : Blocs)
        if (k >= b.premier && k <= b.dernier) return b.base + 2 * (k - b.premier) + 2;
    return 0;
}

void EcrireGrandeSerieSuisse(ClasseurXlsx& c, ModulePartage& m, bool mixte) {
    const int f = mixte ? 14 : 1;
    const int blocs = mixte ? 3 : 4, dernierNom = mixte ? 34 : 50, K = mixte ? 35 : 50;
    const int n = m.NombreJoueursSuisse + m.JoueurFictif;
    // Row 0 of the grid holds the headings, so the players' rows are one fewer than its lines.
    const int adversaires = std::min(m.NombreLignesGrille - 1, 50);
    const int decalage = mixte ? m.DecalageSuisse : 0;

    std::string titre = m.NomTournoi;
    if (mixte) titre += m.NombreSeries > 1 ? m.TitreSerie : "  Série unique ";
    c.EcrireTexte(f, 1, 3, titre);
    c.EcrireTexte(f, 7, 4,
                  m.RondesJouees < 2 ? " Classement effectué aprés la 1ère ronde "
                                     : "Classement effectué aprés " + std::to_string(m.RondesJouees) + " rondes");
    c.EcrireTexte(f, 6, 4, "Score réalisé contre chacun d'eux. ");

    // Names stand three items apart in TableJoueurs: with no offset player 1 is at item 1 and
    // player 2 at item 4; with an offset of 10, player 1 is at item 31.
    auto itemNom = [&](int p) { return 3 * (decalage + p) - 2; };
    // This writes into the shared module, hence the non-const `m`, and must come before the names
    // are read below. The name stays there after the call.
    if (m.JoueurFictif != 0) {
        const int i = itemNom(m.NombreJoueursSuisse + m.JoueurFictif);
        if (i >= 1 && i <= 1000) m.TableJoueurs[static_cast<std::size_t>(i)] = Valeur::DeTexte("XXX ");
    }

    for (int b = 0; b < blocs; ++b) {
        const Bloc& bloc = Blocs[b];
        for (int k = bloc.premier; k <= bloc.dernier; ++k) {
            const int p = JoueurDuRang(m, k, n);
            if (!p) continue;
            const int ligne = LigneDuRang(k);
            int colonne = 4;
            // Opponents are taken in rank order, and the column advances only for one that was
            // met, so the results stand side by side without gaps.
            for (int j = 1; j <= adversaires; ++j) {
                const int q = JoueurDuRang(m, j, 50);
                if (!q || q == p) continue;
                // A finished game shares 2 points between its two cells (2 + 0 or 1 + 1); a lower
                // sum counts as not met.
                if (NombreCellule(Resultat(m, q, p)) + NombreCellule(Resultat(m, p, q)) < 2) continue;
                c.EcrireNombre(f, ligne - 1, colonne, m.RangJoueur[static_cast<std::size_t>(q)]);
                EcrireResultat(c, f, ligne, colonne, m, Resultat(m, p, q));
                ++colonne;
            }
        }
        for (int k = bloc.premier; k <= std::min(bloc.dernier, dernierNom); ++k) {
            const int p = JoueurDuRang(m, k, n);
            if (!p) continue;
            const int i = itemNom(p);
            std::string nom = i >= 1 && i <= 1000 ? m.TableJoueurs[static_cast<std::size_t>(i)].EnTexte() : "";
            if (RondeAbandon(m.Absences, m.SerieSuisse, p) != 0) nom += MarqueAbandon;
            const std::string numero = std::to_string(p);
            // The club and CP are indexed by rank `k`, whereas the name and number go by player
            // `p`.
            c.EcrireTexte(f, LigneDuRang(k), 3,
                          "(" + numero + ") " + NomCoupe(nom, 18) + m.CpClubParRang[static_cast<std::size_t>(k)]);
        }
    }

    // Totals without the hundredths of forfeit losses (an exact half to the even neighbour).
    for (int k = 1; k <= K; ++k) {
        const int p = JoueurDuRang(m, k, n);
        // A rank without a player gets a 0 here, while the other loops leave its cells untouched.
        c.EcrireNombre(f, LigneDuRang(k), 24, p ? std::nearbyint(m.TotalPoints[static_cast<std::size_t>(p)]) : 0);
    }
    // Heading and values are chosen in the same branch and must change together, since both fill
    // column 25.
    if (!m.DepartageFinalSuisse) {
        c.EcrireTexte(f, 6, 25, " Sk  /  Sb / CP Adv <> CL");
        for (int k = 1; k <= K; ++k)
            if (const int p = JoueurDuRang(m, k, n)) {
                const auto i = static_cast<std::size_t>(p);
                c.EcrireTexte(f, LigneDuRang(k), 25,
                              T(m.Solkoff[i]) + " / " + T(m.SonnebornBerger[i]) + " / " + T(m.CpAdversaires[i]) + "  <>  " + Ecart(m, p));
            }
    } else {
        c.EcrireTexte(f, 6, 25, " Sk/Méd/Tronqué <> CL ");
        for (int k = 1; k <= K; ++k)
            if (const int p = JoueurDuRang(m, k, n)) {
                c.EcrireTexte(f, LigneDuRang(k), 25,
                              TexteSolkoffSans(m, m.SolkoffMedian, p, 2) + " / " + TexteSolkoffSans(m, m.SolkoffTronque1, p, 1) +
                                  " / " + TexteSolkoffSans(m, m.SolkoffTronque2, p, 2) + " / " +
                                  TexteSolkoffSans(m, m.SolkoffTronque3, p, 3) + " <> " + Ecart(m, p));
            }
    }
}
