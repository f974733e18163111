/*
 * Keeps each player as a one-line file and recognises those files by their content, not their
 * name. Both readers pass their bytes to FicheDepuisOctets, and the index and
 * AutreFichierQueJoueur rest on the same test, so changing it changes which files count as players
 * everywhere. The two functions that look for a defect in typed text return the reason, or an
 * empty text when there is none; the writers do not call them, so a caller must do so first.
 */
#include "tournament/Inscrits.h"

#include "common/Cp1252.h"
#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"

fs::path CheminFicheJoueur(const std::string& nomTournoi, const std::string& nom) {
    return DossierTournoi(nomTournoi) / CheminUtf8(nom);
}

namespace {

// Far more than any player line; a larger file is not one.
constexpr std::size_t kTailleMaximaleFiche = 64 * 1024;

bool EstTexte(const Valeur& v) { return v.genre == Valeur::Genre::Texte; }
bool EstNombre(const Valeur& v) { return v.genre == Valeur::Genre::Nombre; }

}  // namespace

std::optional<FicheJoueur> LireFicheJoueur(const fs::path& fichier) {
    const auto octets = LireFichierBorne(fichier, kTailleMaximaleFiche);
    if (!octets) return std::nullopt;
    return FicheDepuisOctets(*octets);
}

std::optional<FicheJoueur> LireFicheJoueur(const DossierOuvert& tournoi, const std::string& nom) {
    const auto octets = tournoi.LireFichierListe(nom, kTailleMaximaleFiche);
    if (!octets) return std::nullopt;
    return FicheDepuisOctets(*octets);
}

std::optional<FicheJoueur> FicheDepuisOctets(std::string_view octets) {
    // Checked here as well because the bytes may come from a caller that did not read them through
    // the bounded readers above.
    if (octets.size() > kTailleMaximaleFiche) return std::nullopt;
    auto valeurs = LireLigneUnique(octets);
    if (!valeurs || valeurs->size() != 5) return std::nullopt;
    auto& v = *valeurs;
    // The kinds are strict for the first three values: a rank held as text makes the file no
    // record, while the last two may each be a number or a text.
    if (!EstNombre(v[0]) || !EstTexte(v[1]) || !EstTexte(v[2]) || !(EstNombre(v[3]) || EstTexte(v[3])) ||
        !(EstNombre(v[4]) || EstTexte(v[4])))
        return std::nullopt;
    return FicheJoueur{std::move(v[0]), std::move(v[1]), std::move(v[2]), std::move(v[3]), std::move(v[4])};
}

bool AutreFichierQueJoueur(const fs::path& fichier) {
    std::error_code ec;
    // The status is that of the entry itself, so a link counts as present even when its target is
    // gone. A record that cannot be read also answers true.
    const fs::file_type genre = fs::symlink_status(fichier, ec).type();
    return genre != fs::file_type::not_found && genre != fs::file_type::directory && !LireFicheJoueur(fichier);
}

bool EcrireFicheJoueur(const fs::path& fichier, const FicheJoueur& fiche) {
    return EcrireLignes(fichier, {{fiche.Rang, fiche.NomPrenom, fiche.Club, fiche.Cp, fiche.NumeroLicence}});
}

bool EcrireFicheJoueur(const DossierOuvert& tournoi, const std::string& nom, const FicheJoueur& fiche) {
    return tournoi.Ecrire(nom, VersCp1252(FormaterLigne({fiche.Rang, fiche.NomPrenom, fiche.Club, fiche.Cp, fiche.NumeroLicence})));
}

std::vector<std::string> IndexDesInscrits(const std::string& nomTournoi) {
    std::vector<std::string> index;
    const DossierOuvert dossier(DossierTournoi(nomTournoi));
    // Every file is read in full to be tested, and its name is moved into the index only
    // afterwards, because the read needs it.
    for (std::string& nom : Fichiers(dossier))
        if (LireFicheJoueur(dossier, nom)) index.push_back(std::move(nom));
    return index;
}

std::string DefautDeNomDeJoueur(const std::string& nom) {
    std::string defaut = DefautDeNomDeFichier(nom);
    if (!defaut.empty()) return defaut;
    // A file of that name would stand in the way of the data folder, or of
    // the fictitious player that the single series adds.
    if (Minuscules(nom) == Minuscules("Données")) return "le nom est celui du dossier des données du tournoi";
    // Compared in capitals, so "xxx" is refused like "XXX".
    if (Majuscules(nom) == "XXX") return "le nom est réservé au joueur fictif";
    return "";
}

std::string DefautDeTexteDeFiche(const std::string& texte) {
    if (texte.find('"') != std::string::npos) return "il contient des guillemets";
    // Where char is signed, the bytes of accented UTF-8 letters are negative and would pass for
    // control characters without the cast.
    for (char c : texte)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F) return "il contient un caractère de contrôle";
    return "";
}
