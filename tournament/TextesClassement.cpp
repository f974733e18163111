/*
 * Formats standings values already held in the shared module into padded strings, without changing
 * that module. The SerieClassee passed in decides where CP and club are read, which tie-break
 * chain is shown and which characters of a stored result count. Totals and tie-breaks are indexed
 * by player alone, so they must have been computed for that same series before these functions
 * run.
 */
#include "tournament/TextesClassement.h"

#include "common/Texte.h"
#include "tournament/Absences.h"

namespace {

// Item k of the player table as a text, "" beyond it.
std::string Item(const ModulePartage& m, int k) {
    // An offset Swiss player number can run past the table; the bound gives an empty text instead
    // of an out-of-range read.
    if (k < 1 || k > 1000) return "";
    return m.TableJoueurs[Ix(k)].EnTexte();
}

std::string CpDe(const ModulePartage& m, const SerieClassee& se, int p) {
    // The player table holds three items per player, the CP last and the club just before it: with
    // p = 2 and an offset of 10, the CP is item 36 and the club item 35.
    if (se.suisse) return Item(m, 3 * (p + m.DecalageSuisse));
    return m.CpJoueurs[Ix(se.serie)][Ix(p)];
}

std::string ClubDe(const ModulePartage& m, const SerieClassee& se, int p) {
    if (se.suisse) return Item(m, 3 * (p + m.DecalageSuisse) - 1);
    return m.ClubsJoueurs[Ix(se.serie)][Ix(p)];
}

std::string Ecart(const ModulePartage& m, int p) {
    const auto& e = m.EcartCouleurs[Ix(p)];
    // Without a stored value the text is empty, which is distinct from a real 0.
    return e ? std::to_string(*e) : std::string();
}

}  // namespace

std::string LibelleRang(int rang) {
    return (rang < 10 ? "    " : "   ") + std::to_string(rang) + (rang == 1 ? "er" : "ème");
}

std::string EnteteNumero(int numero) {
    std::string texte(numero < 10 ? 1 : 0, ' ');
    return texte += std::to_string(numero);
}

std::string EnteteDepartage(const ModulePartage& m, const SerieClassee& se) {
    if (!se.suisse) return " Vict. / SB";
    return m.DepartageFinalSuisse ? " SK/Med/Tronc <> CL" : EnteteDepartageSuisseEnCours;
}

std::string TexteValeur(double valeur) { return NombreEnTexte(valeur); }

std::string TexteNumeroJoueur(int p) { return "  " + std::to_string(p); }

std::string TexteNomJoueur(const ModulePartage& m, const SerieClassee& se, int p) {
    std::string nom = "  " + m.NomsJoueurs[Ix(se.serie)][Ix(p)];
    if (RondeAbandon(m.Absences, se.serie, p) != 0) nom += MarqueAbandon;
    return nom;
}

std::string NomCoupe(const std::string& nom, std::size_t largeur) {
    const std::size_t marque = NombreCaracteres(MarqueAbandon), n = NombreCaracteres(nom);
    if (n <= largeur) return nom;
    // The short mark in place of the long one, so that the name keeps its
    // first name: two players of one surname stay apart.
    const std::size_t courte = NombreCaracteres(MarqueAbandonCourte);
    // The first test also protects the unsigned subtraction below from wrapping. At width 20 the
    // long mark's 10 characters go, the name keeps up to 14 and the short mark takes 6.
    if (largeur > courte && n > marque && Droite(nom, marque) == MarqueAbandon)
        return Gauche(Gauche(nom, n - marque), largeur - courte) + MarqueAbandonCourte;
    return Gauche(nom, largeur);
}

std::string TexteCpOuClub(const ModulePartage& m, const SerieClassee& se, int p) {
    const bool club = m.AfficherClub == 1;
    std::string texte(se.suisse && !club ? 3 : 1, ' ');
    return texte += club ? ClubDe(m, se, p) : CpDe(m, se, p);
}

std::string TexteClubEtCp(const ModulePartage& m, const SerieClassee& se, int p) {
    return " ( " + ClubDe(m, se, p) + " )  ( " + CpDe(m, se, p) + " )";
}

std::string TexteTotal(const ModulePartage& m, int p) {
    return "    " + TexteValeur(ArrondiPair(m.TotalPoints[Ix(p)]));
}

std::string TexteSolkoffSans(const TablesClassement& t, const std::array<double, 51>& valeurs, int p, int retires) {
    if (p < 1 || p > 50) return "";
    // Opponents are counted down from three: with 2 missing, 1 remains, so removing 2 gives "-"
    // while removing 1 still gives the value.
    return 3 - t.AdversairesManquants[Ix(p)] < retires ? SansValeur : TexteValeur(valeurs[Ix(p)]);
}

std::string TexteDepartage(const ModulePartage& m, const SerieClassee& se, int p) {
    const auto v = [&](const std::array<double, 51>& t) { return TexteValeur(t[Ix(p)]); };
    if (!se.suisse)
        return (m.NombreVictoires[Ix(p)] > 9 ? " " : "   ") + v(m.NombreVictoires) + "   (" + v(m.SonnebornBerger) + ")";
    // Each cut is judged separately: a player with one opponent missing shows "-" only for the
    // last value, which removes three.
    if (m.DepartageFinalSuisse)
        return "  " + TexteSolkoffSans(m, m.SolkoffMedian, p, 2) + " / " + TexteSolkoffSans(m, m.SolkoffTronque1, p, 1) +
               " / " + TexteSolkoffSans(m, m.SolkoffTronque2, p, 2) + " / " + TexteSolkoffSans(m, m.SolkoffTronque3, p, 3) +
               " <> " + Ecart(m, p);
    return (m.Solkoff[Ix(p)] < 10 ? "  " : " ") + v(m.Solkoff) + "  /  " + v(m.SonnebornBerger) + "  <>  " + Ecart(m, p);
}

std::string TexteResultatCroise(const std::string& t, bool suisse, bool troisPoints) {
    if (CelluleVide(t)) return "";
    const std::size_t longueur = NombreCaracteres(t);
    const std::string c5 = Milieu(t, 5, 1);
    std::string texte;
    if (c5 == " ") texte = NombreEnTexte(NombreCellule(t));
    else texte = Milieu(t, 4, 2);
    // Overrides the choice above; a shorter Swiss result keeps it.
    if (suisse && longueur >= 5) texte = Milieu(t, 6, 2);
    const auto plusUn = [&](std::size_t position) {
        const std::string chiffre = Milieu(t, position, 1);
        // A zero is raised too, so "0 " becomes "1 " and "2F" becomes "3F"; only the pair "0F"
        // keeps its zero.
        if (chiffre.empty() || chiffre == " " || Milieu(t, position, 2) == "0F") return false;
        texte = NombreEnTexte(ValeurNumerique(chiffre) + 1) + Milieu(t, position + 1, 1);
        return true;
    };
    // Must come last, since it replaces the text chosen above with one rebuilt from the stored
    // cell.
    if (troisPoints) plusUn(suisse ? 6 : 4);
    return texte;
}

std::string TexteCroise(const ModulePartage& m, const SerieClassee& se, int p, int q) {
    // Index 0 is accepted here, unlike in TexteSolkoffSans; the series index is not checked and
    // must be valid.
    if (p < 0 || p > 50 || q < 0 || q > 50) return "";
    return TexteResultatCroise(m.TableResultats[Ix(se.serie)][Ix(p)][Ix(q)], se.suisse, se.troisPoints);
}
