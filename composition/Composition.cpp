/*
 * Composes the series of a tournament: it settles the plan, asks for the standings workbook, then
 * either reloads a saved composition or builds a new one from the player files. A new one is
 * sorted by CP into 1-based places, written whole to TableJoueurs, then rewritten series by series
 * in number order. The state lives in ModulePartage, so the steps of ComposerSeries depend on
 * their order. A missing workbook is reported and passed over, while an unreadable player file
 * stops the composition.
 */
#include "composition/Composition.h"

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "composition/Numerotation.h"
#include "composition/PlanSeries.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"
#include "sheets/ModelesClassements.h"
#include "tournament/GenreSerie.h"

namespace {


// Turns a workbook state into a message; an existing or newly created workbook says nothing. The
// caller goes on in either case.
void SignalerClasseur(Services& svc, EtatClasseur etat, int taille) {
    const std::string modele = NomModeleClassements(taille);
    std::string cause;
    switch (etat) {
        case EtatClasseur::Existant:
        case EtatClasseur::Cree:
            return;
        case EtatClasseur::ModeleManquant:
            cause = " Le modèle « " + modele + " » est introuvable dans le dossier du programme.";
            break;
        case EtatClasseur::ModeleIllisible:
            cause = " Le modèle « " + modele + " » n'est pas un classeur lisible.";
            break;
        case EtatClasseur::EcritureImpossible:
            cause = " Le classeur « CLASSEMENTS.xlsx » ne peut pas être écrit dans le dossier « Données » du tournoi.";
            break;
    }
    svc.MsgBox(TeteAttention(30, "!") + "\r\r" + cause + "\r\r" +
                   " Le classeur des classements n'est pas créé ; la composition continue sans lui. ",
               Msg::OKOnly | Msg::Exclamation);
}

void SignalerIllisibles(Services& svc, const std::vector<std::string>& illisibles) {
    std::string noms;
    for (const auto& n : illisibles) noms += (noms.empty() ? "« " : ", « ") + n + " »";
    svc.MsgBox(TeteAttention(30, "!") + "\r\r" + " Le fichier du joueur " + noms + " ne peut pas être lu." + "\r\r" +
                   " Les séries ne sont pas composées : revenez à la page précédente pour corriger ce joueur. ",
               Msg::OKOnly | Msg::Critical);
}

void Placer(ModulePartage& m, int itemNom, const FicheJoueur& f) {
    // Name, club and CP must stay below item 500, because the licences start at 501. The last
    // place that fits is 166: items 496 to 498, licence at 996. A place beyond it is dropped
    // silently.
    if (itemNom < 1 || itemNom + 2 > 499 || itemNom + 500 > 1000) return;
    m.TableJoueurs[static_cast<std::size_t>(itemNom)] = f.NomPrenom;
    m.TableJoueurs[static_cast<std::size_t>(itemNom + 1)] = f.Club;
    m.TableJoueurs[static_cast<std::size_t>(itemNom + 2)] = f.Cp;
    m.TableJoueurs[static_cast<std::size_t>(itemNom + 500)] = f.NumeroLicence;
}

// Real players' count of a single series, and the fictitious player written
// or removed so that the field is even.
bool AjusterJoueurFictif(ModulePartage& m, bool composer) {
    int reels = 0;
    bool fictif = false;
    for (const auto& nom : IndexDesInscrits(m.NomTournoi)) {
        if (nom == NomJoueurFictif) fictif = true;
        else ++reels;
    }
    // Seven real players give a count of 8 with the fictitious one, and eight stay 8. The
    // fictitious player is left out of reels, so running this again gives the same count.
    const bool impair = reels % 2 == 1;
    m.NombreJoueurs = reels + (impair ? 1 : 0);
    // For a saved composition the count above is all that is needed, and the player files stay
    // untouched.
    if (!composer) return true;
    const fs::path fichier = CheminFicheJoueur(m.NomTournoi, NomJoueurFictif);
    // The organiser's own file of that name is not the fictitious player's.
    if (!fictif && AutreFichierQueJoueur(fichier)) return false;
    if (impair) {
        FicheJoueur f{Valeur::DeNombre(reels + 1), Valeur::DeTexte("XXX"), Valeur::DeTexte("XXX"), Valeur::DeNombre(0),
                      Valeur::DeTexte(" NC")};
        return EcrireFicheJoueur(fichier, f);
    }
    if (fictif) {
        std::error_code ec;
        fs::remove(fichier, ec);
        return !ec;
    }
    return true;
}

}  // namespace

LectureInscrits LireInscrits(const std::string& nomTournoi) {
    LectureInscrits lecture;
    for (auto& inscrit : LireFichesInscrits(nomTournoi)) {
        if (inscrit.fiche) lecture.fiches.push_back(std::move(*inscrit.fiche));
        else lecture.illisibles.push_back(std::move(inscrit.fichier));
    }
    return lecture;
}

// Works on copies of the records, at most 200. CpFichiers takes the original CP values before the
// loop below replaces a zero with its "NC" text, so the order is computed on numbers.
std::vector<FicheJoueur> TrierParCp(ModulePartage& m, const std::vector<FicheJoueur>& fiches) {
    const int n = std::min(static_cast<int>(fiches.size()), 200);
    for (int k = 0; k < n; ++k) {
        m.FichiersJoueurs[static_cast<std::size_t>(k)] = fiches[static_cast<std::size_t>(k)].NomPrenom.EnTexte();
        m.CpFichiers[static_cast<std::size_t>(k)] = fiches[static_cast<std::size_t>(k)].Cp.EnNombre();
    }
    const std::vector<int> ordre = OrdreCp(m, n);
    // Place 0 is a blank record, so that index and place agree; callers get the number of players
    // as size() - 1.
    std::vector<FicheJoueur> tries(1);
    for (auto* t : {&m.RangsTries, &m.NomsTries, &m.ClubsTries, &m.CpTries, &m.LicencesTriees, &m.DebutNom}) t->fill("");
    for (int t = 1; t <= n; ++t) {
        // OrdreCp gives 0-based positions in fiches, while the places filled here start at 1.
        FicheJoueur f = fiches[static_cast<std::size_t>(ordre[static_cast<std::size_t>(t - 1)])];
        if (f.Club.EnTexte().empty()) f.Club = Valeur::DeTexte("Joueur isolé ");
        if (f.Cp.EnNombre() == 0) f.Cp = Valeur::DeTexte("  NC ");
        const auto i = static_cast<std::size_t>(t);
        m.RangsTries[i] = f.Rang.EnTexte();
        m.NomsTries[i] = f.NomPrenom.EnTexte();
        m.ClubsTries[i] = f.Club.EnTexte();
        m.CpTries[i] = f.Cp.EnTexte();
        m.LicencesTriees[i] = f.NumeroLicence.EnTexte();
        m.DebutNom[i] = Gauche(m.NomsTries[i], 6);
        tries.push_back(std::move(f));
    }
    for (std::size_t i = 1; i <= 160; ++i) {
        m.NumerosJoueurs[i] = static_cast<int>(ValeurNumerique(m.RangsTries[i]));
        m.JoueurParNumero[i] = m.NumerosJoueurs[i];
    }
    return tries;
}

void RemplirTableEnOrdreCp(ModulePartage& m, const std::vector<FicheJoueur>& tries) {
    for (std::size_t i = 1; i < m.TableJoueurs.size(); ++i) m.TableJoueurs[i] = Valeur::Vide();
    for (std::size_t j = 1; j < tries.size(); ++j) Placer(m, 3 * static_cast<int>(j) - 2, tries[j]);
}

IssueComposition ComposerSeries(ModulePartage& m, Services& svc) {
    const int S = CodeFormat(m);
    const bool unique = S == CodeSerieUnique;
    const bool enregistree = CompositionEnregistree(m.NomTournoi);
    if (unique) {
        m.SerieSuisse = 0;
        m.NombreSeries = 1;
        if (!AjusterJoueurFictif(m, !enregistree)) {
            svc.MsgBox(TeteAttention(30, "!") + "\r\r" + " Le fichier du joueur fictif « XXX » ne peut pas être écrit." + "\r\r" +
                           " La série unique n'est pas composée. ",
                       Msg::OKOnly | Msg::Critical);
            return IssueComposition::NonComposee;
        }
    } else {
        EtablirPlan(m);
    }

    // Done before the test for a saved composition, so reopening a tournament also asks for its
    // workbook.
    SignalerClasseur(svc, CreerClasseurClassements(m.NomTournoi, S), S);

    if (enregistree) {
        LireMemoires(m);
        return IssueComposition::Enregistree;
    }

    // Read after AjusterJoueurFictif, so that a fictitious player's file just written or removed
    // is taken into account.
    const LectureInscrits lecture = LireInscrits(m.NomTournoi);
    if (!lecture.illisibles.empty()) {
        SignalerIllisibles(svc, lecture.illisibles);
        return IssueComposition::NonComposee;
    }
    const std::vector<FicheJoueur> tries = TrierParCp(m, lecture.fiches);
    // Every place first gets its player in CP order. The numbering below overwrites the
    // all-play-all series, and a Swiss series keeps this order.
    RemplirTableEnOrdreCp(m, tries);
    if (m.NumerotationManuelle) {
        // The table is in CP order: place j shows the j-th player, whatever
        // rank a player file holds, and no place past the players holds one.
        const auto joueurs = tries.size() - 1;
        for (std::size_t i = 1; i <= 160; ++i) m.NumerosJoueurs[i] = i <= joueurs ? static_cast<int>(i) : 0;
        for (std::size_t i = 1; i <= 160; ++i) m.JoueurParNumero[i] = m.NumerosJoueurs[i];
        return IssueComposition::Composee;
    }

    // Rewrites one series in number order. With S = 8, series 3 has an offset of 16: place 1 takes
    // the record 16 + JoueurParNumero[1] and goes to item 3 * 17 - 2 = 49. JoueurParNumero must be
    // read straight after AffecterNumerosSerie for the same series, as the next turn reuses it. A
    // number outside the sorted records leaves the place as it was.
    auto numeroter = [&](int serie, int taille) {
        const int decalage = unique ? 0 : S * (serie - 1);
        m.DecalageSerie = decalage;
        AffecterNumerosSerie(m, svc, decalage);
        for (int p = 1; p <= taille; ++p) {
            const int j = decalage + m.JoueurParNumero[static_cast<std::size_t>(p)];
            if (j >= 1 && static_cast<std::size_t>(j) < tries.size())
                Placer(m, 3 * (decalage + p) - 2, tries[static_cast<std::size_t>(j)]);
        }
    };
    if (unique) {
        numeroter(1, m.NombreJoueurs);
        return IssueComposition::Composee;
    }
    if (m.SerieSuisse == 1) return IssueComposition::Composee;
    for (int s = 1; s <= 12; ++s) {
        // Stops at the Swiss series, or after the last one: with three series and no Swiss, the
        // turn s = 4 ends the loop. Series 1 needs no test, the Swiss case having returned above.
        if (s >= 2 && (m.SerieSuisse == s || m.NombreSeries == s - 1)) break;
        numeroter(s, S);
    }
    return IssueComposition::Composee;
}
