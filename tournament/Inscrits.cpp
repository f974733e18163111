#include "tournament/Inscrits.h"

#include "common/Dossiers.h"
#include "common/Texte.h"

fs::path CheminFicheJoueur(const std::string& nomTournoi, const std::string& nom) {
    return DossierTournoi(nomTournoi) / CheminUtf8(nom);
}

std::optional<FicheJoueur> LireFicheJoueur(const fs::path& fichier) {
    auto valeurs = LireValeurs(fichier);
    if (!valeurs) return std::nullopt;
    FicheJoueur fiche;
    Valeur* champs[] = {&fiche.Rang, &fiche.NomPrenom, &fiche.Club, &fiche.Cp, &fiche.NumeroLicence};
    for (std::size_t i = 0; i < 5 && i < valeurs->size(); ++i) *champs[i] = std::move((*valeurs)[i]);
    return fiche;
}

bool EcrireFicheJoueur(const fs::path& fichier, const FicheJoueur& fiche) {
    return EcrireLignes(fichier, {{fiche.Rang, fiche.NomPrenom, fiche.Club, fiche.Cp, fiche.NumeroLicence}});
}

std::vector<std::string> IndexDesInscrits(const std::string& nomTournoi) {
    return Fichiers(DossierTournoi(nomTournoi));
}

std::string DefautDeNomDeJoueur(const std::string& nom) {
    std::string defaut = DefautDeNomDeFichier(nom);
    if (!defaut.empty()) return defaut;
    // A file of that name would stand in the way of the data folder, or of
    // the fictitious player that the single series adds.
    if (Minuscules(nom) == Minuscules("Données")) return "le nom est celui du dossier des données du tournoi";
    if (Majuscules(nom) == "XXX") return "le nom est réservé au joueur fictif";
    return "";
}

std::string DefautDeTexteDeFiche(const std::string& texte) {
    if (texte.find('"') != std::string::npos) return "il contient des guillemets";
    for (char c : texte)
        if (static_cast<unsigned char>(c) < 32 || c == 0x7F) return "il contient un caractère de contrôle";
    return "";
}
