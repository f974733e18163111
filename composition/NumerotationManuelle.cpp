/*
 * Turns the numbers typed in column 1 of the composition grid into a new order of the players.
 * PlaceDeLaLigne links a grid row to a place; AppliquerNumerotation uses it to gather the rows of
 * each series, checks them all, and only then moves the players in memory. EnregistrerNumerotation
 * does the writing to disk and checks nothing itself, so it belongs after an accepted numbering.
 * RenumeroterColonne works the other way, writing a plain count into the column without touching
 * the player table.
 */
#include "composition/NumerotationManuelle.h"

#include <cmath>
#include <vector>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/GenreSerie.h"
#include "tournament/NumerosJoueurs.h"

namespace {

constexpr int DernierNumero = 160;

const char* const Ordinaux[13] = {"",         "première", "deuxième", "troisième", "quatrième", "cinquième", "sixième",
                                  "septième", "huitième", "neuvième", "dixième",   "onzième",   "douzième"};

bool TailleDeSeries(int s) { return s == 4 || s == 6 || s == 8 || s == 10 || s == 12; }

// The Swiss series that runs to the grid's end: only a last one does.
int SerieSuisseFinale(const ModulePartage& m) {
    return m.SerieSuisse > 0 && m.SerieSuisse == m.NombreSeries ? m.SerieSuisse : 0;
}

// Blanks and digits only, at least one digit: a whole number as typed.
bool NombreEntierEcrit(const std::string& t) {
    bool chiffre = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') chiffre = true;
        else if (c != ' ') return false;
    }
    return chiffre;
}

// ligne is a grid row from 2 upwards, which lets 0 mean a number not yet taken in ligneDuNumero.
struct LigneLue {
    int ligne;
    PlaceLigne place;
    std::string texte;
    std::string nom;
};

}  // namespace

std::optional<PlaceLigne> PlaceDeLaLigne(int ligne, int taille, int serieSuisse) {
    if (ligne < 2) return std::nullopt;
    if (taille == CodeSerieUnique) {
        if (ligne > 25) return std::nullopt;
        return PlaceLigne{1, ligne - 1};
    }
    if (!TailleDeSeries(taille)) return std::nullopt;
    if (serieSuisse >= 1 && serieSuisse <= 12) {
        // With taille 4 and Swiss series 3, debut is 2 * 5 + 2 = 12, and row 18 is position 7,
        // past the usual four.
        const int debut = (serieSuisse - 1) * (taille + 1) + 2;
        if (ligne >= debut) return PlaceLigne{serieSuisse, ligne - debut + 1};
    }
    // Each series takes taille + 1 rows, its label included. With taille 4, row 8 gives d = 6,
    // series 2, position 2; row 6 gives position 5, which is above 4 and so marks the label of
    // series 2.
    const int d = ligne - 2;
    const int serie = 1 + d / (taille + 1);
    const int position = d - (serie - 1) * (taille + 1) + 1;
    if (position > taille || serie > 12) return std::nullopt;
    return PlaceLigne{serie, position};
}

std::string TexteSaisiDansLaCellule(const std::string& texteSaisie) {
    return (ValeurNumerique(texteSaisie) > 10 ? "  " : "   ") + texteSaisie;
}

std::string NomSerieMessage(const ModulePartage& m, int serie) {
    if (FormatSerieUnique(m) || (serie == 1 && m.NombreSeries == 1 && m.SerieSuisse == 0)) return "la série unique";
    // Keeps the index below within Ordinaux.
    if (serie < 1 || serie > 12) return "la série";
    std::string nom = std::string("la ") + Ordinaux[serie] + " série";
    if (serie == m.SerieSuisse) nom += " (système suisse)";
    return nom;
}

// An empty result means that the numbering was applied; a refusal describes the first problem met,
// in series order.
std::optional<RefusNumerotation> AppliquerNumerotation(ModulePartage& m, const MSFlexGrid& g) {
    const int S = CodeFormat(m);
    if (S != CodeSerieUnique && !TailleDeSeries(S)) return RefusNumerotation{0, "aucune composition n'est affichée"};
    const int suisse = S == CodeSerieUnique ? 0 : SerieSuisseFinale(m);

    // The rows that show a player, series by series.
    std::vector<std::vector<LigneLue>> series(13);
    for (int r = 2; r < g.Rows(); ++r) {
        const std::string nom = g.TextMatrix(r, 2);
        // A row without a name holds no player and does not widen the range of numbers its series
        // accepts.
        if (nom.empty()) continue;
        const auto place = PlaceDeLaLigne(r, S, suisse);
        if (!place) continue;
        series[static_cast<std::size_t>(place->serie)].push_back({r, *place, g.TextMatrix(r, 1), nom});
    }

    // Every series checked before anything moves: a refusal changes nothing.
    struct Deplacement {
        int de, vers;
    };
    std::vector<Deplacement> deplacements;
    for (int s = 1; s <= 12; ++s) {
        const auto& lignes = series[static_cast<std::size_t>(s)];
        if (lignes.empty()) continue;
        const int joueurs = static_cast<int>(lignes.size());
        const int decalage = S == CodeSerieUnique ? 0 : (s - 1) * S;
        // Indexed by number, holding the row that took it. As many numbers as players, all within
        // 1 to joueurs and none repeated, can leave no gap, so a missing number needs no check of
        // its own: among three players, 1, 3, 3 is refused as a double.
        std::vector<int> ligneDuNumero(static_cast<std::size_t>(joueurs) + 1, 0);
        for (const LigneLue& l : lignes) {
            const std::string qui = "« " + l.nom + " »";
            const std::string texte = SansBlancs(l.texte);
            if (texte.empty()) return RefusNumerotation{s, qui + " n'a pas de numéro."};
            const std::string attendu = " : les numéros vont de 1 à " + std::to_string(joueurs) + ".";
            if (!NombreEntierEcrit(texte))
                return RefusNumerotation{s, "le numéro « " + texte + " » de " + qui + " n'est pas un nombre entier" + attendu};
            // The range is tested on the double, before the conversion, so a very long number is
            // refused and cannot overflow the int.
            const double v = ValeurNumerique(texte);
            if (v < 1 || v > joueurs)
                return RefusNumerotation{s, "le numéro « " + texte + " » de " + qui + " ne convient pas" + attendu};
            const int t = static_cast<int>(v);
            // The place left and the place taken must both fit, because both index the tables
            // below.
            if (decalage + t > DernierNumero || decalage + l.place.position > DernierNumero)
                return RefusNumerotation{s, "les numéros ne vont pas au-delà de " + std::to_string(DernierNumero) +
                                                " dans le tournoi."};
            int& premiere = ligneDuNumero[static_cast<std::size_t>(t)];
            if (premiere != 0)
                return RefusNumerotation{s, "le numéro " + std::to_string(t) + " est donné deux fois."};
            premiere = l.ligne;
            deplacements.push_back({decalage + l.place.position, decalage + t});
        }
    }

    // Each series' numbers are exactly its places, so this is a permutation
    // of the places: no player is dropped or held twice.
    const auto tableAvant = m.TableJoueurs;
    // The moves read from these copies. If players 1 and 2 swap, writing place 1 first would
    // otherwise destroy what place 2 still needs.
    const auto numerosAvant = m.NumerosJoueurs;
    for (const Deplacement& d : deplacements) {
        const auto de = static_cast<std::size_t>(d.de), vers = static_cast<std::size_t>(d.vers);
        // A place owns three items from 3 * place - 2 and one more at 3 * place + 498: place 2 has
        // items 4 to 6 and item 504. The second range starts at 501, so item 500, which holds the
        // series code, is not moved.
        for (std::size_t k = 0; k < 3; ++k) m.TableJoueurs[3 * vers - 2 + k] = tableAvant[3 * de - 2 + k];
        m.TableJoueurs[3 * vers + 498] = tableAvant[3 * de + 498];
        m.NumerosJoueurs[vers] = numerosAvant[de];
    }
    // Copied whole, unmoved places included, so that both tables agree on all 160 entries.
    for (std::size_t i = 1; i <= DernierNumero; ++i) m.JoueurParNumero[i] = m.NumerosJoueurs[i];
    return std::nullopt;
}

void RenumeroterColonne(const ModulePartage& m, MSFlexGrid& g) {
    const int S = CodeFormat(m);
    const int derniere = g.Rows() - 1;
    // Writes nothing when de lies beyond a, as for a series that would start past the grid's end.
    auto numeroter = [&](int de, int a) {
        for (int r = de, n = 1; r <= a; ++r, ++n) g.SetTextMatrix(r, 1, "   " + std::to_string(n));
    };
    if (S == CodeSerieUnique) {
        numeroter(2, std::min(m.NombreJoueurs + 1, derniere));
        return;
    }
    if (!TailleDeSeries(S)) return;
    for (int k = 1; k <= 12; ++k) {
        // Without a Swiss series the count ends after series NombreSeries; with one, it ends in
        // the branch below, which runs to the last row.
        if (k >= 2 && m.NombreSeries == k - 1 && m.SerieSuisse == 0) return;
        const int debut = 2 + (k - 1) * (S + 1);
        if (m.SerieSuisse == k) {
            numeroter(debut, derniere);
            return;
        }
        // With S = 4, series 2 takes rows 7 to 10, and its label on row 6 is left alone.
        numeroter(debut, std::min(k * (S + 1), derniere));
    }
}

bool EnregistrerNumerotation(ModulePartage& m) {
    PreparerDossier(DossierDonnees(m.NomTournoi));
    if (!EcrireNumerosJoueurs(m.NomTournoi, m.NumerosJoueurs)) return false;
    if (!EcrireMemoires(m, Valeur::DeNombre(m.TailleSerieChoisie))) return false;
    // Comes last, so a failed write leaves the table's earlier code in place.
    m.TableJoueurs[500] = Valeur::DeNombre(CodeFormat(m));
    return true;
}
