/*
 * Picks the export case from the tournament's state, opens the workbook that case needs, lets a
 * writer fill it in memory and saves it under the tournament's own path. The small Swiss and
 * all-play-all cases go through one shared open, check, write and save sequence; the two large
 * Swiss cases start from a template opened each time. Disk contents change at two points only:
 * when a missing workbook is created and at the final save. Helpers report their own failure and
 * return empty or false, so callers just stop without a second message.
 */
#include "sheets/ExportClassements.h"

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/FeuillesClassements.h"
#include "sheets/ModelesClassements.h"
#include "tournament/GenreSerie.h"

namespace {

const std::string NomClasseur = NomClasseurClassements();

// The hourglass goes off before the box opens, since the box waits for the user. `cause` and
// `suite` become separate paragraphs under the heading.
void Signaler(Services& svc, const std::string& cause, const std::string& suite) {
    svc.Sablier(false);
    svc.MsgBox(TeteAttention(30, "!") + "\r\r" + cause + "\r\r" + suite, Msg::OKOnly | Msg::Exclamation);
}

const std::string RienTransfereIntact = " Le classement n'est pas transféré ; le classeur des classements reste tel qu'il était. ";

// The default branch takes every remaining state, Cree and Existant included, so callers must sort
// out the successes before asking for a cause.
std::string CauseModele(EtatClasseur etat, const std::string& modele) {
    switch (etat) {
        case EtatClasseur::ModeleManquant:
            return " Le modèle « " + modele + " » est introuvable dans le dossier du programme.";
        case EtatClasseur::ModeleIllisible:
            return " Le modèle « " + modele + " » n'est pas un classeur lisible.";
        default:
            return " Le classeur « " + NomClasseur + " » ne peut pas être écrit dans le dossier « Données » du tournoi.";
    }
}

// The template of this name in the program folder, opened; a message when it
// cannot be.
std::optional<ClasseurXlsx> OuvrirModele(Services& svc, const std::string& nom) {
    // With an error code the file test does not throw; a path that cannot be examined is reported
    // as a missing template.
    std::error_code ec;
    const fs::path chemin = TrouverSansCasse(DossierProgramme(), nom);
    if (!fs::is_regular_file(chemin, ec)) {
        Signaler(svc, CauseModele(EtatClasseur::ModeleManquant, nom), RienTransfereIntact);
        return std::nullopt;
    }
    auto c = ClasseurXlsx::Ouvrir(chemin);
    if (!c) Signaler(svc, CauseModele(EtatClasseur::ModeleIllisible, nom), RienTransfereIntact);
    return c;
}

// The standings workbook opened; when it is missing it is made from the
// template of `taille` first. Nothing is made over a workbook that exists.
std::optional<ClasseurXlsx> OuvrirClasseur(ModulePartage& m, Services& svc, int taille) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone counts as present:
    // no workbook is created there, and the opening below reports the failure.
    if (!fs::exists(fs::symlink_status(CheminClasseurClassements(m.NomTournoi), ec))) {
        const EtatClasseur etat = CreerClasseurClassements(m.NomTournoi, taille);
        // Existant is accepted too: the workbook found there is opened as it is.
        if (etat != EtatClasseur::Cree && etat != EtatClasseur::Existant) {
            Signaler(svc, CauseModele(etat, NomModeleClassements(taille)),
                     " Le classeur des classements n'est pas créé et le classement n'est pas transféré. ");
            return std::nullopt;
        }
    }
    auto c = ClasseurXlsx::Ouvrir(CheminClasseurClassements(m.NomTournoi));
    if (!c) Signaler(svc, " Le classeur « " + NomClasseur + " » du tournoi ne peut pas être ouvert.", RienTransfereIntact);
    return c;
}

bool FeuillePresente(Services& svc, const ClasseurXlsx& c, int feuille) {
    // Sheets count from 1. The writers' calls here hand back no result, so a number such as 0 or
    // one past the last sheet has to be refused before they run.
    if (feuille >= 1 && feuille <= c.NombreFeuilles()) return true;
    Signaler(svc, " Le classeur « " + NomClasseur + " » du tournoi n'a pas de feuille " + std::to_string(feuille) + ".",
             RienTransfereIntact);
    return false;
}

[[nodiscard]] bool Enregistrer(ModulePartage& m, Services& svc, ClasseurXlsx& c) {
    PreparerDossier(DossierDonnees(m.NomTournoi));
    if (c.EnregistrerSous(CheminClasseurClassements(m.NomTournoi))) return true;
    Signaler(svc, " Le classeur « " + NomClasseur + " » ne peut pas être enregistré dans le dossier « Données » du tournoi.",
             RienTransfereIntact);
    return false;
}

// A sheet of the standings workbook rewritten in place.
template <typename Ecriture>
bool EnPlace(ModulePartage& m, Services& svc, int taille, int feuille, Ecriture ecrire) {
    // `taille` matters only when the workbook has to be created; an existing one keeps its layout
    // whatever the value. `feuille` is only checked here and is not passed on, so `ecrire` must
    // target that same sheet itself.
    auto c = OuvrirClasseur(m, svc, taille);
    if (!c || !FeuillePresente(svc, *c, feuille)) return false;
    ecrire(*c);
    return Enregistrer(m, svc, *c);
}

// The large Swiss series of a mixed tournament: sheet 14 starts again from the
// template's and the sheets of the other series stay.
bool GrandeSuisseMixte(ModulePartage& m, MSFlexGrid&, Services& svc) {
    auto modele = OuvrirModele(svc, NomModeleClassements(12));
    if (!modele || !FeuillePresente(svc, *modele, 14)) return false;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(CheminClasseurClassements(m.NomTournoi), ec))) {
        // The opened template becomes the new workbook: Enregistrer takes its path from the
        // tournament, so the template's file is not written to.
        EcrireGrandeSerieSuisse(*modele, m, true);
        return Enregistrer(m, svc, *modele);
    }
    auto c = ClasseurXlsx::Ouvrir(CheminClasseurClassements(m.NomTournoi));
    if (!c) {
        Signaler(svc, " Le classeur « " + NomClasseur + " » du tournoi ne peut pas être ouvert.", RienTransfereIntact);
        return false;
    }
    if (!FeuillePresente(svc, *c, 14)) return false;
    // This must come before the writing, as it replaces the sheet's cells. It also clears what an
    // earlier, longer standings left behind, say 40 players where there are now 30.
    if (!c->RemplacerFeuille(14, *modele, 14)) {
        Signaler(svc, " La feuille 14 du modèle « " + NomModeleClassements(12) + " » ne peut pas être reprise.",
                 RienTransfereIntact);
        return false;
    }
    EcrireGrandeSerieSuisse(*c, m, true);
    return Enregistrer(m, svc, *c);
}

bool Transferer(ModulePartage& m, MSFlexGrid& g, Services& svc) {
    switch (CasDExport(m)) {
        case CasExport::SuisseSeule:
            return EnPlace(m, svc, 30, FeuilleDExport(m), [&](ClasseurXlsx& c) { EcrireSuisseSeule(c, m, g); });
        case CasExport::GrandeSuisseSeule: {
            auto modele = OuvrirModele(svc, NomModeleSuisseIntegral());
            if (!modele) return false;
            // The workbook saved here comes wholly from the template, so an existing standings
            // workbook is replaced entirely, not updated.
            EcrireGrandeSerieSuisse(*modele, m, false);
            return Enregistrer(m, svc, *modele);
        }
        case CasExport::GrandeSuisseMixte:
            return GrandeSuisseMixte(m, g, svc);
        case CasExport::SuisseMixte:
            // The Swiss window sets TailleSerie to its own field: the workbook's
            // template is that of the series size chosen at registration.
            return EnPlace(m, svc, m.TailleSerieChoisie, FeuilleDExport(m), [&](ClasseurXlsx& c) { EcrireSuisseMixte(c, m, g); });
        case CasExport::ToutesRondes:
            return EnPlace(m, svc, CodeFormat(m), FeuilleDExport(m), [&](ClasseurXlsx& c) { EcrireToutesRondes(c, m, g); });
    }
    return false;
}

}  // namespace

// The test on SerieSuisse > 0 keeps a SerieCourante of 0 from matching an unset Swiss series. With
// SerieSuisse 3 and 25 Swiss players, series 3 gives GrandeSuisseMixte and series 2 gives
// ToutesRondes; with 24 players, series 3 gives SuisseMixte.
CasExport CasDExport(const ModulePartage& m) {
    if (m.TournoiSuisse) return m.NombreJoueursSuisse < 25 ? CasExport::SuisseSeule : CasExport::GrandeSuisseSeule;
    if (m.SerieSuisse > 0 && m.SerieCourante == m.SerieSuisse)
        return m.NombreJoueursSuisse > 24 ? CasExport::GrandeSuisseMixte : CasExport::SuisseMixte;
    return CasExport::ToutesRondes;
}

int FeuilleDExport(const ModulePartage& m) {
    switch (CasDExport(m)) {
        case CasExport::SuisseSeule:
        case CasExport::GrandeSuisseSeule: return 1;
        case CasExport::GrandeSuisseMixte: return 14;
        case CasExport::SuisseMixte: return 13;
        case CasExport::ToutesRondes: break;
    }
    // An all-play-all series uses its own number as the sheet, series 2 going to sheet 2. The
    // number is not checked here; FeuillePresente does that once the workbook is open.
    return m.SerieCourante;
}

bool TransfererVersExcel(ModulePartage& m, MSFlexGrid& grille, Services& svc) {
    svc.Sablier(true);
    const bool ok = Transferer(m, grille, svc);
    // Needed for the successful path; after a failure Signaler has already turned the hourglass
    // off. The beep sounds in both outcomes, so only the returned value tells them apart.
    svc.Sablier(false);
    svc.Beep();
    return ok;
}
