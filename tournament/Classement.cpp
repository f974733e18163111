#include "tournament/Classement.h"

#include <algorithm>
#include <numeric>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Inscrits.h"

std::vector<int> OrdreCp(ModulePartage& m, int n) {
    // The highest CP first, equal CPs in file order; each player placed is
    // then marked -10 in CpFichiers, as the players left to place are read.
    std::vector<int> ordre(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(ordre.begin(), ordre.end(), 0);
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return m.CpFichiers[static_cast<std::size_t>(a)] > m.CpFichiers[static_cast<std::size_t>(b)];
    });
    for (int i : ordre) m.CpFichiers[static_cast<std::size_t>(i)] = -10;
    return ordre;
}

std::vector<Inscrit> LireFichesInscrits(const std::string& nomTournoi, std::size_t limite) {
    // The files of IndexDesInscrits, each read once: the read that tells a
    // player file from any other file is the one kept.
    std::vector<Inscrit> inscrits;
    const DossierOuvert dossier(DossierTournoi(nomTournoi));
    for (std::string& nom : Fichiers(dossier)) {
        if (inscrits.size() >= limite) break;
        if (auto fiche = LireFicheJoueur(dossier, nom))
            inscrits.push_back({std::move(nom), std::move(fiche)});
    }
    return inscrits;
}

std::vector<int> OrdreCpDesInscrits(ModulePartage& m, const std::vector<Inscrit>& inscrits) {
    const int n = static_cast<int>(inscrits.size());
    for (std::size_t i = 0; i < inscrits.size(); ++i) {
        const auto& fiche = inscrits[i].fiche;
        m.FichiersJoueurs[i] = fiche ? fiche->NomPrenom.EnTexte() : "";
        m.CpFichiers[i] = fiche ? fiche->Cp.EnNombre() : 0;
    }
    return OrdreCp(m, n);
}

FicheJoueur FicheAffichee(FicheJoueur fiche) {
    if (fiche.Club.EnTexte().empty()) fiche.Club = Valeur::DeTexte("Joueur isolé ");
    if (fiche.Cp.EnNombre() == 0) fiche.Cp = Valeur::DeTexte("  NC ");
    if (fiche.NumeroLicence.EnNombre() == 0) fiche.NumeroLicence = Valeur::DeTexte("  NC ");
    return fiche;
}

std::vector<ChampEnregistrement> LigneListe(std::string numero, std::string nom, std::string club, std::string cp,
                                            std::string numLic) {
    return {{std::move(numero), 8}, {std::move(nom), 26}, {std::move(club), 15}, {std::move(cp), 12},
            {std::move(numLic), 12}};
}

namespace {

// The licence right-aligned on 8 characters (a longer one unchanged).
std::string LicenceAlignee(const std::string& licence) {
    const std::size_t n = NombreCaracteres(licence);
    return n >= 8 ? licence : std::string(8 - n, ' ') + licence;
}

}  // namespace

ListeInscrits RafraichirListeInscrits(ModulePartage& m) {
    m.TournoiSuisse = false;
    const std::vector<Inscrit> inscrits = LireFichesInscrits(m.NomTournoi);
    const int n = static_cast<int>(inscrits.size());
    const std::vector<int> ordre = OrdreCpDesInscrits(m, inscrits);

    // Put together whole, then written at once.
    DocumentEnregistrements document;
    const std::string& tournoi = m.NomTournoi;
    const std::string suite = NombreCaracteres(tournoi) > 26 ? Milieu(tournoi, 27) : "";
    document.Ecrire(1, LigneListe("  ", Gauche(tournoi, 26), suite + "  LISTE DES ", " INSCRITS ", "\r\r"));
    document.Ecrire(2, LigneListe("\r n° ", " Nom ", " Club ", " CP ", " Num Lic \r"));

    ListeInscrits liste;
    // Opened once: every player file is rewritten relative to it.
    const DossierOuvert dossier(DossierTournoi(m.NomTournoi));
    for (int k = 1; k <= n; ++k) {
        // Rewritten under its own file name: a file whose content names another
        // player must not make the ranking write over that other file.
        const Inscrit& inscrit = inscrits[static_cast<std::size_t>(ordre[static_cast<std::size_t>(k - 1)])];
        FicheJoueur fiche = FicheAffichee(inscrit.fiche.value_or(FicheJoueur{}));
        const std::string nom = fiche.NomPrenom.EnTexte(), club = fiche.Club.EnTexte(), cp = fiche.Cp.EnTexte(),
                          licence = fiche.NumeroLicence.EnTexte();
        const std::string rang = std::to_string(k);
        liste.lignes.push_back(rang + "   " + nom + "   " + club + "   (" + cp + ")" + "   (" + licence + ")");
        fiche.Rang = Valeur::DeNombre(k);
        // A file that could not be read is listed but not written over.
        if (inscrit.fiche && !EcrireFicheJoueur(dossier, inscrit.fichier, fiche)) liste.nonRecrits.push_back(inscrit.fichier);
        document.Ecrire(static_cast<std::size_t>(k) + 2,
                        LigneListe("\r" + rang, nom, club, cp, LicenceAlignee(licence)));
    }
    // Without a "Données" folder (a tournament opened by a double click) there
    // is no document to keep; a folder that is there must take it.
    const fs::path donnees = DossierDonnees(m.NomTournoi);
    std::error_code ec;
    if (fs::symlink_status(donnees, ec).type() != fs::file_type::not_found)
        liste.documentEcrit = document.Enregistrer(donnees / "LISTE des INSCRITS.Doc");
    liste.legende = "       " + std::to_string(n) + "   Inscrits classés par C.P décroissant  ";
    LireMemoires(m);
    return liste;
}

std::string EchecDuClassement(const ListeInscrits& liste) {
    std::string texte;
    if (!liste.nonRecrits.empty()) {
        texte += liste.nonRecrits.size() == 1 ? "Le fichier du joueur « " + liste.nonRecrits.front() + " » n'a pas pu"
                                              : "Les fichiers de " + std::to_string(liste.nonRecrits.size()) +
                                                    " joueurs (dont « " + liste.nonRecrits.front() + " ») n'ont pas pu";
        texte += " être récrit" + std::string(liste.nonRecrits.size() == 1 ? "" : "s") +
                 " : leur rang dans le classement n'est pas enregistré ! ";
    }
    if (!liste.documentEcrit) {
        if (!texte.empty()) texte += "\r\r";
        texte += "Le document « LISTE des INSCRITS.Doc » n'a pas pu être écrit dans le dossier « Données » ! ";
    }
    return texte;
}
