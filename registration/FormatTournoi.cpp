/*
 * Turns the selected list entry into a format code, tests it against the number of registered
 * players and the saved composition, and reports which step comes next. ChoisirFormat works in two
 * phases: a loop that ends once no other format's composition stands in the way, then a second
 * round of size limits before the handover. LigneDeChangement picks the question and
 * QuestionChangement words it, so their numbering must stay in step. A refusal returns with
 * `suite` still at Rien, but fields already written to the shared module, such as TailleSerie,
 * keep their new values.
 */
#include "registration/FormatTournoi.h"

#include <array>
#include <cmath>

#include "common/Ecrans.h"
#include "common/Texte.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/GenreSerie.h"
#include "tournament/Inscrits.h"
#include "registration/SerieSuisse.h"

namespace {

const std::string Effaces = " Les résultats déja enregistrés seront effacés !";

// Sizes 10 and 12 share the default column.
int ColonneDesSeries(int s) {
    switch (s) {
        case 4: return 14;
        case 6: return 20;
        case 8: return 26;
        default: return 28;
    }
}

// Counts the entries of the index and opens no player file.
int NombreInscrits(const ModulePartage& m) { return static_cast<int>(IndexDesInscrits(m.NomTournoi).size()); }

// The change-of-format question that applies (1 to 8), 0 for none.
int LigneDeChangement(int entree, double sauve, int n) {
    // The tests run in order and the first match wins. With 20 players, going from saved series of
    // 8 to a single series fails tests 1 and 2 and gives 3; with 30 players it stops at 1.
    const bool unique = entree == EntreeSerieUnique, suisse = entree == EntreeSuisseIntegral;
    if (unique && sauve != CodeSerieUnique && n > 24) return 1;
    if (unique && sauve == CodeSuisseIntegral && n < 25) return 2;
    if (unique && sauve != CodeSerieUnique && n < 25) return 3;
    if (!unique && !suisse && sauve != CodeSuisseIntegral && sauve != CodeSerieUnique) return 4;
    if (!unique && !suisse && sauve == CodeSerieUnique) return 5;
    // A single series chosen over a saved Swiss system has already left at 1 or 2, whatever n is,
    // so only the multi-series entries arrive here.
    if (!suisse && sauve == CodeSuisseIntegral) return 6;
    if (suisse && sauve == CodeSerieUnique) return 7;
    // With 51 players or more, the Swiss system chosen over saved series matches nothing and falls
    // through to 0.
    if (suisse && sauve != CodeSerieUnique && n < 51) return 8;
    return 0;
}

}  // namespace

const std::string& IntituleFormat(int entree) {
    static const std::array<std::string, 8> intitules = {
        " Répartition: ",          " Séries de   4 joueurs ", " Séries de   6 joueurs ", " Séries de   8 joueurs ",
        " Séries de 10 joueurs ",  " Séries de 12 joueurs ",  " Série Unique ",           " Syst. Suisse  intégral "};
    // Static because the function returns a reference, which must outlive the call for an entry
    // out of range too.
    static const std::string rien;
    return entree >= 0 && entree < 8 ? intitules[static_cast<std::size_t>(entree)] : rien;
}

int CodeDeLEntree(int entree) {
    // Indexed by list entry, so its order must follow that of the titles in IntituleFormat.
    static const std::array<int, 8> codes = {0, 4, 6, 8, 10, 12, CodeSerieUnique, CodeSuisseIntegral};
    return entree >= 0 && entree < 8 ? codes[static_cast<std::size_t>(entree)] : 0;
}

int EntreeDuCode(const Valeur& code) {
    if (code.genre != Valeur::Genre::Nombre) return -1;
    // Starts at 1: the heading's code is 0, and a saved 0 must not select it. A saved 8 gives
    // entry 3.
    for (int e = 1; e <= 7; ++e)
        if (code.nombre == CodeDeLEntree(e)) return e;
    return -1;
}

std::string MessageA(int s) {
    std::string phrase;
    // The figure in each sentence is twice the series size, the same bound ChoisirFormat tests;
    // the default serves series of 12.
    switch (s) {
        case 4: phrase = "Avec  moins de 8 joueurs vous ne pouvez constituer qu'une seule série. "; break;
        case 6: phrase = "Avec  moins de 12  joueurs vous ne pouvez constituer qu'une seule série. "; break;
        case 8: phrase = "Avec  moins de 16  joueurs vous ne pouvez constituer qu'une seule série. "; break;
        case 10: phrase = "Avec  moins de 20 joueurs vous ne pouvez constituer qu'une seule série. "; break;
        default: phrase = "Avec  moins de 24  joueurs vous ne pouvez constituer qu'une seule série. "; break;
    }
    return phrase + "\r\r Elle fonctionnera selon le Système Suisse intégral !";
}

std::string MessageB() {
    return "La série unique toute rondes ne peut pas être supérieure à 24 Joueurs \r\r Au dela et jusqu'à 50 elle "
           "peut fonctionner selon le Système Suisse intégral !";
}

std::string MessageC() { return "La série suisse unique ne peut pas être supérieure à 50 Joueurs "; }

std::string MessageD(int s) {
    // The limit is computed, not written out: for s = 4 it is 13 * 4 - 1 = 51 participants.
    return TeteAttention(37, "!") + "\r\r Par groupes de " + std::to_string(s) + ", ce logiciel ne peut pas gérer plus de " +
           std::to_string(PlusGrandeFoule(s)) + " participants. \r\r               Il faut constituer des séries plus importantes ! ";
}

std::string MessageE() {
    return TeteAttention(37, "!") + "\r\r La série unique ne peut gérer que 24 participants au maximum. \r\r Il faut constituer plusieurs "
                 "séries ! ou un système suisse intégral jusqu'à 50 joueurs ";
}

std::string MessageF() {
    return TeteAttention(49, "") + "\r\r Avec une série unique au système suisse, ce logiciel gére au maximum  50 participants. \r\r"
                 "                               Au dela,  il faut constituer des séries ! ";
}

std::string QuestionChangement(int ligne, const std::string& codeSauve, int n, int tailleSerie) {
    const std::string pour = " Voulez vous tout changer pour des Séries de " + std::to_string(tailleSerie) + " ?  ";
    const std::string seriesDe = "Vous avez déja constitué des Séries de " + codeSauve + " joueurs ";
    // n is the number of players registered now, which may differ from the number when that series
    // was composed.
    const std::string uniqueDe = "Vous avez déja constitué une série unique de " + std::to_string(n) + " joueurs ";
    const std::string suisseUnique = "Vous avez déja sélectonné une Série Suisse unique ";
    switch (ligne) {
        case 1:
            return TeteAttention(20, "!               ") + "\r\rLa série unique toutes rondes ne peut pas être supérieure à 24 joueurs \r\r Jusqu'à 50, "
                         "vous pouvez opter pour un système suisse intégral ?  \r\r";
        case 2:
            return TeteAttention(21, "!               ") + "\r\r" + suisseUnique + "\r\r Voulez vous tout changer pour une série unique toutes rondes ? \r\r" + Effaces;
        case 3:
            return TeteAttention(20, "!               ") + "\r\r" + seriesDe + "\r\r Voulez vous tout changer pour une série unique de " + std::to_string(n) +
                   " ?  \r\r" + Effaces;
        case 4: return TeteAttention(20, "!               ") + "\r\r" + seriesDe + "\r\r" + pour + "\r\r" + Effaces;
        case 5: return TeteAttention(20, "!               ") + "\r\r" + uniqueDe + "\r\r" + pour + "\r\r" + Effaces;
        case 6: return TeteAttention(21, "!               ") + "\r\r" + suisseUnique + "\r\r" + pour + "\r\r" + Effaces;
        case 7:
            return TeteAttention(29, "!               ") + "\r\r" + uniqueDe + "\r\r Voulez vous tout changer pour un système suisse intégral ? \r\r" + Effaces;
        default:
            return TeteAttention(29, "!               ") + "\r\r" + seriesDe + "\r\r Voulez vous tout changer pour un système suisse intégral ? ";
    }
}

IssueFormat ChoisirFormat(ModulePartage& m, Services& svc, int entree) {
    IssueFormat issue;
    LireMemoires(m);
    int n = 0;
    for (;;) {
        // Restart point: after OK to the single-series message, or a wipe.
        issue.entree = entree;
        // Counted again on each turn, and shared through the module before any limit is tested.
        n = NombreInscrits(m);
        m.NombreJoueurs = n;
        if (n < 2) {
            svc.Beep();
            return issue;
        }
        // Item 500 of the player table carries the saved composition's code. The early size limits
        // apply only while it is empty; with a composition saved, they are tested after the loop
        // instead.
        const bool sansComposition = ItemVide(m.TableJoueurs[500]);
        if (entree == 0) {
            svc.Beep();
            return issue;
        }
        if (entree >= 1 && entree <= 5) {
            const int s = CodeDeLEntree(entree);
            m.TailleSerie = s;
            // Fewer than two full series cannot be split, but exactly one full series is accepted.
            // For s = 4, 4 players pass, 5 to 7 get the message, and 8 pass as two series.
            if (sansComposition && n != s && n < 2 * s) {
                if (svc.MsgBox(MessageA(s), Msg::OKCancel + Msg::Exclamation) != Msg::OK) return issue;
                // OK switches the choice to the Swiss system and restarts, so that entry goes
                // through its own limits and its own change question, and `issue.entree` reports
                // it to the caller.
                entree = EntreeSuisseIntegral;
                continue;
            }
            m.ColonneExport = ColonneDesSeries(s);
        } else if (entree == EntreeSerieUnique) {
            m.TailleSerie = CodeSerieUnique;
            if (sansComposition && n > 24) {
                svc.MsgBox(MessageB(), Msg::OKOnly + Msg::Exclamation);
                return issue;
            }
        } else if (entree == EntreeSuisseIntegral) {
            m.TailleSerie = CodeSuisseIntegral;
            if (sansComposition && n > 50) {
                svc.MsgBox(MessageC(), Msg::OKOnly + Msg::Exclamation);
                return issue;
            }
            m.ColonneExport = 26;
        }
        // Must precede the comparison below, which sets the format just chosen against the saved
        // one.
        m.TailleSerieChoisie = m.TailleSerie;
        m.Reponse = 0;

        // Nothing saved, or the same format saved, needs no question and leaves the loop.
        const double sauve = CodeComposition(m);
        if (CodeFormat(m) == sauve || sauve == 0) break;
        const int ligne = LigneDeChangement(entree, sauve, n);
        // No question fits, so the choice ends without a message and nothing is wiped.
        if (ligne == 0) return issue;
        m.Reponse = svc.MsgBox(QuestionChangement(ligne, m.TableJoueurs[500].EnTexte(), n, CodeFormat(m)),
                               Msg::YesNoCancel + Msg::Critical);
        // A single all-play-all series of more than 24 players is never set up.
        if (m.Reponse != Msg::Yes || ligne == 1) return issue;
        // The memory is reset only after ViderDonnees reports success; on failure the rounds and
        // the three tables are left as they are here.
        if (!ViderDonnees(m)) {
            svc.Beep();
            svc.MsgBox(TeteAttention(21) + "\r\r" + std::string(DonneesNonVidees) +
                           " : la nouvelle formule n'est pas mise en place ! ",
                       Msg::OKOnly + Msg::Exclamation);
            return issue;
        }
        // Once the tables are emptied the loop starts over, so the chosen entry now meets the
        // limits that the old composition had bypassed.
        m.RondesPrevues = 0;
        ViderTableJoueurs(m);
        ViderTableComposition(m);
        ViderTableResultats(m);
    }

    // A stored number of rounds replaces the value in memory; without one, that value stays, 0
    // after a wipe.
    if (auto rondes = LireNombreDeRondes(m.NomTournoi)) m.RondesPrevues = *rondes;
    m.SerieCourante = 0;

    if (entree >= 1 && entree <= 5) {
        const int s = CodeDeLEntree(entree);
        m.NombreJoueurs = n;
        m.NombreJoueursSuisse = n;
        m.Reponse = 0;
        // First test of the upper limit for series, so it applies with or without a saved
        // composition. With series of 6, 77 players pass and 78 are refused.
        if (n > PlusGrandeFoule(s)) {
            svc.MsgBox(MessageD(s), Msg::OKOnly + Msg::Critical);
            svc.Beep();
            return issue;
        }
        // Reached only with a composition already saved, since without one the loop has turned
        // these numbers away. Seven players in saved series of 4 therefore go straight to the
        // Swiss window.
        if (n != s && n < 2 * s) {
            PreparerSerieSuisse(m, svc);
            m.FormeAppelante = Ecran::Inscription;
            issue.suite = SuiteFormat::SystemeSuisse;
        } else {
            issue.suite = SuiteFormat::Composition;
        }
    } else if (entree == EntreeSerieUnique) {
        m.NombreJoueurs = n;
        m.NombreJoueursSuisse = n;
        m.Reponse = 0;
        // Repeats the limit for the case the loop skips: a single series is already saved and the
        // field has since grown past 24.
        if (n > 24) {
            svc.MsgBox(MessageE(), Msg::OKOnly + Msg::Critical);
            svc.Beep();
            return issue;
        }
        m.FormeAppelante = Ecran::Inscription;
        issue.suite = SuiteFormat::Composition;
    } else if (entree == EntreeSuisseIntegral) {
        m.Reponse = 0;
        // Same reason as for the single series: the loop tests 50 only when no composition is
        // saved.
        if (n > 50) {
            svc.MsgBox(MessageF(), Msg::OKOnly + Msg::Critical);
            svc.Beep();
            return issue;
        }
        m.NombreJoueurs = n;
        m.ColonneExport = 34;
        // Set before the rounds are known, so the button is hidden on both paths below.
        issue.cacherOk = true;
        if (auto rondes = LireNombreDeRondes(m.NomTournoi)) m.RondesPrevues = *rondes;
        // Without a number of rounds the Swiss series cannot be prepared yet: the caller is told
        // to ask for it, and neither PreparerSerieSuisse nor FormeAppelante is touched here.
        if (m.RondesPrevues == 0) {
            issue.suite = SuiteFormat::DemanderRondes;
        } else {
            PreparerSerieSuisse(m, svc);
            m.FormeAppelante = Ecran::Inscription;
            issue.suite = SuiteFormat::SystemeSuisse;
        }
    }
    return issue;
}

