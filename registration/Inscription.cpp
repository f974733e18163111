/*
 * Compares a typed entry with the tournament's player files, and decides whether a typed CP is a
 * number or an accepted form of no rating.
 */
#include "registration/Inscription.h"

#include <regex>

#include "common/Texte.h"

#include "tournament/Inscrits.h"

RechercheInscription ChercherInscription(const std::string& nomTournoi, const std::string& nom, const std::string& club,
                                         double cp, const std::string& licence) {
    for (const std::string& fichier : IndexDesInscrits(nomTournoi)) {
        const auto fiche = LireFicheJoueur(CheminFicheJoueur(nomTournoi, fichier));
        // A file that cannot be read is passed over, so its player counts as not found.
        if (!fiche) continue;
        const int rang = static_cast<int>(fiche->Rang.EnNombre());
        const bool memeNom = fiche->NomPrenom.EnTexte() == nom;
        // An empty name matches no file, even one whose stored name is empty.
        if (!nom.empty() && memeNom && fiche->Club.EnTexte() == club && fiche->Cp.genre == Valeur::Genre::Nombre &&
            fiche->Cp.nombre == cp && fiche->NumeroLicence.EnTexte() == licence)
            return {GenreInscription::Doublon, fichier, rang};
        if (!nom.empty() && memeNom) return {GenreInscription::Changement, fichier, rang};
    }
    return {};
}

bool CpAcceptable(const std::string& texte) {
    std::string net;
    for (char c : texte)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') net += c;
    const std::string m = Majuscules(net);
    // Tested after blanks are removed and letters raised: " Non classé " arrives as "NONCLASSÉ".
    if (m.empty() || m == "NC" || m == "NONCLASSÉ") return true;
    // All of it read as the number: "l850" or "1850abc" are no CP.
    static const std::regex nombre(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
    // "1 850" passes as "1850", and so do ".5" and "1e3"; a decimal comma is refused.
    return std::regex_match(net, nombre);
}
