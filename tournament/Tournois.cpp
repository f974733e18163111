#include "tournament/Tournois.h"

#include <array>

#include "common/Dossiers.h"
#include "common/FichierSequentiel.h"
#include "common/Texte.h"
#include "tournament/DonneesTournoi.h"

std::string ItemListeTournoi(int k, const std::string& nom) { return "  " + std::to_string(k) + "   " + nom; }

std::vector<std::string> ListerTournois() { return SousDossiers(DossierTournois()); }

std::string DefautDeNomDeTournoi(const std::string& nom) {
    if (NombreCaracteres(nom) > 30) return "le nom dépasse 30 caractères";
    // The shared copy of the personal series names lies beside the tournaments.
    if (Minuscules(nom) == Minuscules("NomsSériesPerso")) return "le nom est celui d'un fichier du programme";
    if (std::string defaut = DefautDeNomDeFichier(nom); !defaut.empty()) return defaut;
    // A link or a file of that name is not a tournament, and is never entered.
    std::error_code ec;
    const fs::file_type genre = fs::symlink_status(DossierTournoi(nom), ec).type();
    if (genre != fs::file_type::not_found && genre != fs::file_type::directory)
        return "un lien ou un fichier de ce nom se trouve déjà dans le dossier des tournois";
    return "";
}

bool DossierTournoiPresent(const std::string& nomTournoi) {
    std::error_code ec;
    return fs::symlink_status(DossierTournoi(nomTournoi), ec).type() == fs::file_type::directory;
}

bool CreerDossierTournoi(const std::string& nomTournoi) {
    if (!DefautDeNomDeTournoi(nomTournoi).empty()) return false;
    std::error_code ec;
    // The lookup ignores letter case: a name differing only by case from an
    // existing tournament finds that folder, which then already exists.
    fs::path dossier = DossierTournoi(nomTournoi);
    if (fs::exists(fs::symlink_status(dossier, ec))) return false;
    return fs::create_directory(dossier, ec);
}

bool CreerDossierDonnees(const std::string& nomTournoi) {
    if (!DefautDeNomDeTournoi(nomTournoi).empty()) return false;
    return CreerDossier(DossierDonnees(nomTournoi));
}

bool EcrireMemoiresVides(const std::string& nomTournoi) {
    std::array<Valeur, 1001> vides;
    vides.fill(Valeur::DeTexte(""));
    return EcrireMemoires(nomTournoi, vides, Valeur::DeTexte(""));
}

bool SupprimerTournoi(const std::string& nomTournoi) {
    if (!DefautDeNomDeTournoi(nomTournoi).empty()) return false;
    std::error_code ec;
    fs::path dossier = DossierTournoi(nomTournoi);
    // Never act on a link standing for the tournament, nor outside Tournois.
    if (!fs::is_directory(fs::symlink_status(dossier, ec))) return false;
    if (dossier.parent_path() != DossierTournois()) return false;
    fs::path donnees = DossierDonnees(nomTournoi);
    // Every removal is tried; the tournament is gone only when each succeeded.
    bool reussi = true;
    if (fs::is_directory(fs::symlink_status(donnees, ec))) {
        reussi = SupprimerFichiersDe(donnees) && reussi;
        reussi = SupprimerDossierVide(donnees) && reussi;
    }
    reussi = SupprimerFichiersDe(dossier) && reussi;
    return SupprimerDossierVide(dossier) && reussi;
}
