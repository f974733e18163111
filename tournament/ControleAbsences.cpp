/*
 * Checks the records read for a tournament one by one, in file order: against the Swiss grid, or,
 * for another series or with no grid, against the counts held in ModulePartage. A refusal is a
 * non-empty reason; an empty one lets the record join those kept, with which the following records
 * are then compared. ChargerAbsences drives the whole: read, check, rebuild from the grid, fill
 * m.Absences, set a damaged file aside, write. The BilanAbsences it returns carries each step's
 * outcome to TexteBilanAbsences, which words the message.
 */
#include "tournament/ControleAbsences.h"

#include <algorithm>

#include "common/DossierOuvert.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/GenreSerie.h"
#include "tournament/MarquesSansPartie.h"

// A static empty string stands for a cell out of range, so the reference returned stays valid;
// otherwise it points into the grid and lasts as long as its rows are left unchanged. The vectors'
// own sizes are tested besides the counts, as a row may be shorter than appariees.
const std::string& GrilleDesAbsences::Cellule(int p, int r) const {
    static const std::string vide;
    if (p < 1 || r < 1 || r > appariees || static_cast<std::size_t>(p) >= adversaire.size()) return vide;
    const auto& ligne = adversaire[static_cast<std::size_t>(p)];
    return static_cast<std::size_t>(r) < ligne.size() ? ligne[static_cast<std::size_t>(r)] : vide;
}

namespace {

using G = GenreAbsence;

bool Partie(const std::string& cellule) { return !cellule.empty() && !SansPartieGrille(cellule); }
bool Manquee(const std::string& cellule) { return cellule == MarqueAbsent || cellule == MarqueAbandon; }

// A text then a number, without the temporary that `"..." + std::to_string(n)` inserts into.
std::string Avec(const char* texte, long long n) {
    std::string s(texte);
    s += std::to_string(n);
    return s;
}

// "la ronde n" after a text.
std::string R(const char* avant, int ronde) {
    std::string s(avant);
    s += "la ronde ";
    s += std::to_string(ronde);
    return s;
}

// A record's player beyond the series' size.
std::string HorsSerie(int joueur, int taille) {
    return Avec("le joueur ", joueur) + " n'est pas de la série (" + std::to_string(taille) + " joueurs)";
}

// Why a record of the Swiss series does not match its grid; empty when it does.
std::string RaisonSuisse(const AbsenceJoueur& x, const GrilleDesAbsences& g, const std::vector<AbsenceJoueur>& retenues) {
    const std::string joueur = Avec("le joueur ", x.joueur);
    if (x.joueur > g.joueurs) return HorsSerie(x.joueur, g.joueurs);
    // With 5 rounds paired out of 7, rounds 1 to 6 are accepted; with all 7 paired, the limit
    // stays 7.
    const int derniere = std::min(g.appariees + 1, g.rondes);
    if (x.ronde < 1 || x.ronde > derniere) return R("", x.ronde) + " n'est ni appariée ni la suivante";
    // The comparison is with the records already kept, so the first copy stays and the later ones
    // are refused.
    if (std::find(retenues.begin(), retenues.end(), x) != retenues.end()) return "enregistrement en double";
    const std::string& cellule = g.Cellule(x.joueur, x.ronde);
    const bool appariee = x.ronde <= g.appariees;
    // A withdrawal is left to its own case below, which looks at every paired round from its start
    // and names the first one played.
    if (appariee && Partie(cellule) && x.genre != G::Abandon) return joueur + R(" joue ", x.ronde);
    switch (x.genre) {
        case G::Exempt:
            // The exempt is read from the grid, so a record for the round not paired yet has
            // nothing to confirm it and is refused.
            if (!appariee || cellule != MarqueExempt) return R("la grille ne le montre pas exempt à ", x.ronde);
            for (const auto& y : retenues)
                if (y.genre == G::Exempt && y.serie == x.serie && y.ronde == x.ronde) return R("deux exempts à ", x.ronde);
            return {};
        case G::Forfait:
            if (!appariee || !Manquee(cellule)) return R("la grille ne le montre ni absent ni en abandon à ", x.ronde);
            return {};
        case G::Absent:
            // An absence may be marked ahead for the next round: no cell exists yet that could
            // contradict it.
            if (appariee && !Manquee(cellule)) return R("la grille ne le montre pas absent à ", x.ronde);
            return {};
        case G::Abandon:
            for (const auto& y : retenues)
                if (y.genre == G::Abandon && y.serie == x.serie && y.joueur == x.joueur) return "abandon marqué deux fois";
            // Each paired round from the withdrawal on must carry the withdrawal mark; even an
            // empty cell refuses the record. For a withdrawal from the next round the loop does
            // not run and the record is kept.
            for (int k = x.ronde; k <= g.appariees; ++k) {
                const std::string& c = g.Cellule(x.joueur, k);
                if (Partie(c)) return joueur + R(" joue ", k) + ", après son abandon";
                if (c != MarqueAbandon) return R("la grille ne le montre pas en abandon à ", k);
            }
            return {};
    }
    return "genre inconnu";
}

// The same for a record of another series, or of the Swiss series without its grid.
std::string RaisonSansGrille(const AbsenceJoueur& x, const ModulePartage& m, const std::vector<AbsenceJoueur>& retenues) {
    // Zero means that neither count is known; the test of the series number is then skipped rather
    // than refusing everything.
    const int series = std::max(m.NombreSeries, m.SerieSuisse);
    if (series > 0 && x.serie > series) return Avec("la série ", x.serie) + " n'existe pas";
    if (std::find(retenues.begin(), retenues.end(), x) != retenues.end()) return "enregistrement en double";
    // Without the grid only the player number can be tested, and only once the size of the Swiss
    // series is known. The rounds are checked when the grid is given.
    if (m.SerieSuisse > 0 && x.serie == m.SerieSuisse) {
        if (m.NombreJoueursSuisse > 0 && x.joueur > m.NombreJoueursSuisse)
            return HorsSerie(x.joueur, m.NombreJoueursSuisse);
        return {};
    }
    if (x.genre != G::Abandon || x.ronde != 1) return "une série toutes rondes ne garde que des abandons, dès la ronde 1";
    // Under CodeSerieUnique the chosen size is a code and not a number of players, so the total of
    // players is the limit.
    const int taille = m.TailleSerieChoisie == CodeSerieUnique ? m.NombreJoueurs : m.TailleSerieChoisie;
    if (taille > 0 && x.joueur > taille)
        return HorsSerie(x.joueur, taille);
    return {};
}

// The grid's marks that the records lack, round after round: an exempt, a
// forfeit for each missed round, and why he missed it (withdrawn for good
// when every later round shows him so, else absent).
std::vector<AbsenceJoueur> Reconstruire(const GrilleDesAbsences& g, const std::vector<AbsenceJoueur>& retenues) {
    // toutes holds the records kept plus those added here, so that the tests below also see what
    // earlier rounds added; ajoutees holds the additions alone, which are what the caller reports.
    std::vector<AbsenceJoueur> toutes = retenues, ajoutees;
    const auto ajouter = [&](const AbsenceJoueur& x) {
        if (std::find(toutes.begin(), toutes.end(), x) != toutes.end()) return;
        toutes.push_back(x);
        ajoutees.push_back(x);
    };
    for (int r = 1; r <= g.appariees; ++r)
        for (int p = 1; p <= g.joueurs; ++p) {
            const std::string& c = g.Cellule(p, r);
            if (c == MarqueExempt) ajouter({G::Exempt, g.serie, p, r});
            if (!Manquee(c)) continue;
            ajouter({G::Forfait, g.serie, p, r});
            // The forfeit is added before this test, for every missed round; the reason is added
            // only where the records gathered so far do not already put him out of the round.
            // Going through the rounds in ascending order dates a withdrawal from its first round.
            if (HorsRonde(toutes, g.serie, p, r)) continue;
            bool jusquauBout = c == MarqueAbandon;
            // With 5 rounds paired, withdrawal marks in rounds 3, 4 and 5 make round 3 an Abandon;
            // if round 4 shows an absence instead, round 3 becomes an Absent.
            for (int k = r + 1; k <= g.appariees && jusquauBout; ++k) jusquauBout = g.Cellule(p, k) == MarqueAbandon;
            ajouter({jusquauBout ? G::Abandon : G::Absent, g.serie, p, r});
        }
    return ajoutees;
}

std::string TexteEnregistrement(const AbsenceJoueur& x) {
    std::string t = "\"";
    t += static_cast<char>(x.genre);
    t += "\",";
    t += std::to_string(x.serie) + "," + std::to_string(x.joueur) + "," + std::to_string(x.ronde);
    return t;
}

}  // namespace

ControleAbsences ControlerAbsences(const std::vector<AbsenceJoueur>& lues, const ModulePartage& m,
                                   const GrilleDesAbsences* grille) {
    ControleAbsences c;
    for (const auto& x : lues) {
        // Even when a grid is given, records of the other series go through the check without
        // grid.
        const std::string raison = grille && x.serie == grille->serie ? RaisonSuisse(x, *grille, c.retenues)
                                                                      : RaisonSansGrille(x, m, c.retenues);
        if (raison.empty())
            c.retenues.push_back(x);
        else
            c.refusees.push_back({x, raison});
    }
    if (grille) c.reconstruites = Reconstruire(*grille, c.retenues);
    return c;
}

BilanAbsences ChargerAbsences(ModulePartage& m, const GrilleDesAbsences* grille) {
    BilanAbsences b;
    // Cleared at each load, so that a refusal to replace the file, left by an earlier load, does
    // not outlast it.
    m.AbsencesIntouchables = false;
    std::vector<AbsenceJoueur> lues;
    b.lecture = LireAbsences(m.NomTournoi, lues);
    b.controle = ControlerAbsences(lues, m, grille);
    b.avecGrille = grille != nullptr;
    if (grille && grille->appariees < grille->rondes) b.rondeSuivante = grille->appariees + 1;
    // The Swiss series takes one number itself: with it, a highest number above 1 is needed to
    // show another series; without it, one series is enough.
    b.autresSeries = std::max(m.NombreSeries, m.SerieSuisse) > (m.SerieSuisse > 0 ? 1 : 0);
    m.Absences = b.controle.retenues;
    m.Absences.insert(m.Absences.end(), b.controle.reconstruites.begin(), b.controle.reconstruites.end());
    m.AbsencesLues = true;
    // A sound file that lacks nothing is left as it is, and ecrit keeps its initial true.
    if (!b.Endommage() && b.controle.reconstruites.empty()) return b;
    const DossierOuvert donnees = OuvrirDonnees(m.NomTournoi);
    if (b.Endommage()) {
        // Must come before EcrireAbsences, which would otherwise write over the damaged file.
        b.garde = MettreDeCoteAbsences(donnees);
        if (!b.garde) {
            b.gardeImpossible = true;
            // The records kept and rebuilt are already in m.Absences and serve in memory, but
            // nothing is written.
            b.ecrit = false;
            m.AbsencesIntouchables = true;
            return b;
        }
    }
    b.ecrit = EcrireAbsences(donnees, m.Absences);
    return b;
}

std::string TexteBilanAbsences(const BilanAbsences& b) {
    const auto& c = b.controle;
    // A missing file is mentioned only if the grid gave marks back; otherwise it may simply be
    // that no absence was recorded.
    if (!b.Endommage() && c.reconstruites.empty()) return {};
    std::vector<std::string> phrases;
    if (b.lecture == IssueLectureAbsences::Illisible) {
        phrases.push_back("Le fichier « Absences » du tournoi est endommagé ou n'est pas de ce programme : il n'est pas lu.");
    } else if (!c.refusees.empty()) {
        std::string p = "Le fichier « Absences » du tournoi contient des enregistrements qui ne concordent pas avec "
                        "la série : ils sont refusés et ne comptent pas.";
        // With 11 records refused, 8 are quoted and the last line counts the 3 others.
        constexpr std::size_t Montres = 8;
        for (std::size_t k = 0; k < c.refusees.size() && k < Montres; ++k) {
            p += "\r  ";
            p += TexteEnregistrement(c.refusees[k].absence) + " : " + c.refusees[k].raison + ".";
        }
        if (c.refusees.size() > Montres) p += Avec("\r  … et ", static_cast<long long>(c.refusees.size() - Montres)) + " autres.";
        phrases.push_back(p);
    } else if (b.lecture == IssueLectureAbsences::SansFichier) {
        phrases.push_back("Le fichier « Absences » du tournoi manque.");
    }
    if (b.garde)
        phrases.push_back("Il est gardé tel quel sous le nom « " + *b.garde + " », dans le dossier « Données » du tournoi.");
    if (b.gardeImpossible)
        phrases.push_back("Il n'a pas pu être mis de côté : il reste en place et ne sera pas remplacé ; un abandon ou "
                          "une absence marqué maintenant ne sera pas enregistré.");
    if (b.avecGrille)
        phrases.push_back("Les exempts, absences et abandons des rondes déjà appariées sont ceux que montre la grille" +
                          (c.reconstruites.empty() ? std::string()
                                                   : Avec(" (", static_cast<long long>(c.reconstruites.size())) + " repris d'elle)") +
                          " : les points et l'appariement suivant ne dépendent pas du fichier.");
    else if (b.Endommage())
        phrases.push_back("Ceux de la série suisse seront repris de sa grille à l'ouverture de sa fenêtre.");
    // Marks of the round not paired yet live in the file alone.
    if (b.Endommage() || b.lecture == IssueLectureAbsences::SansFichier) {
        // The opening word doubles as a test: if neither clause below extends it, there is nothing
        // to check and the sentence is dropped.
        std::string verifier = "Vérifiez";
        if (b.rondeSuivante > 0)
            verifier += Avec(" les abandons et absences marqués pour la ronde ", b.rondeSuivante) +
                        ", pas encore appariée, et marquez-les de nouveau s'il le faut";
        if (b.autresSeries || !b.avecGrille)
            verifier += std::string(b.rondeSuivante > 0 ? " ; vérifiez" : "") +
                        " au classement la mention « (abandon) » des joueurs qui ont abandonné une série toutes rondes";
        if (verifier != "Vérifiez") phrases.push_back(verifier + ".");
    }
    // When the file could not be set aside, the sentence above already says that nothing is saved,
    // so this one is left out.
    if (!b.ecrit && !b.gardeImpossible)
        phrases.push_back("Le fichier « Absences » repris n'a pas pu être écrit : il le sera au prochain enregistrement.");
    std::string texte;
    for (const auto& p : phrases) texte += (texte.empty() ? "" : "\r\r") + p;
    return texte;
}
