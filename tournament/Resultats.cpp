#include "tournament/Resultats.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/FichierSequentiel.h"

namespace {
fs::path Fichier(const ModulePartage& m) { return FichierDonnees(m.NomTournoi, "Résultats"); }

// Whether the file there may hold results that are not in memory: it is
// there and cannot be read (not a plain file, reached through a link, or
// refusing to open or to give its first byte). Reading it whole at every key
// would cost more than the save itself. A folder that could not be opened is
// looked at by its path.
bool Illisible(const DossierOuvert& donnees, const std::string& nom) {
    int fd;
    if (donnees.Valide()) {
        fd = donnees.OuvrirEnLecture(nom);
    } else {
        const fs::path fichier = donnees.Chemin() / nom;
        if (TraverseUnLien(fichier)) return true;
        fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    }
    // Missing, or no folder to hold it: nothing there to keep.
    if (fd < 0) return errno != ENOENT && errno != ENOTDIR;
    struct stat etat {};
    char octet;
    const bool lisible = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && ::read(fd, &octet, 1) >= 0;
    ::close(fd);
    return !lisible;
}

// The save runs at every key and changes one series at most: the lines of
// the others are those kept from an earlier save, and a series is formatted
// again only when it has changed since its lines were kept.
[[nodiscard]] bool Ecrire(ModulePartage& m, const DossierOuvert& donnees, const std::string& nom) {
    auto& table = m.TableResultats;
    RedactionSequentielle redaction(static_cast<std::size_t>(ItemsResultats) * 6);
    for (std::size_t s = 0; s < table.size(); ++s) {
        if (const std::string* gardes = table.OctetsGardes(s)) {
            redaction.LignesFaites(*gardes);
            continue;
        }
        const std::size_t debut = redaction.Octets().size();
        for (const auto& joueur : std::as_const(table)[s]) redaction.LignesTextes(joueur);
        table.GarderOctets(s, redaction.Octets().substr(debut));
    }
    return redaction.Ecrire(donnees, nom);
}
}  // namespace

int LigneResultat(int s, int i, int j) {
    return s * JoueursResultats * JoueursResultats + i * JoueursResultats + j + 1;
}

bool DansTableResultats(int s, int i, int j) {
    return s >= 0 && s < SeriesResultats && i >= 0 && i < JoueursResultats && j >= 0 && j < JoueursResultats;
}

LectureResultats LireResultats(ModulePartage& m) {
    if (m.ResultatsNonEnregistres) return LectureResultats::EnMemoire;
    const fs::path fichier = Fichier(m);
    std::error_code ec;
    if (!fs::exists(fichier, ec) && !ec) {
        m.ResultatsLus = true;
        return LectureResultats::Absent;
    }
    auto valeurs = LireValeurs(fichier);
    if (!valeurs) return LectureResultats::Illisible;
    m.ResultatsLus = true;
    std::size_t k = 0;
    for (auto& serie : m.TableResultats)
        for (auto& joueur : serie)
            for (auto& r : joueur) {
                if (k >= valeurs->size()) return LectureResultats::Lu;
                r = (*valeurs)[k++].EnTexte();
            }
    return LectureResultats::Lu;
}

LectureResultats LireResultatsSurTableVide(ModulePartage& m) {
    if (m.ResultatsNonEnregistres) return LectureResultats::EnMemoire;
    for (auto& serie : m.TableResultats)
        for (auto& joueur : serie)
            for (auto& r : joueur) r.clear();
    return LireResultats(m);
}

EcritureResultats EnregistrerResultats(ModulePartage& m, const std::function<bool()>& accepterEcrasement) {
    return EnregistrerResultats(m, DossierOuvert(DossierDonnees(m.NomTournoi)), accepterEcrasement);
}

EcritureResultats EnregistrerResultats(ModulePartage& m, const DossierOuvert& donnees,
                                       const std::function<bool()>& accepterEcrasement) {
    const std::string fichier = donnees.TrouverSansCasse("Résultats");
    EcritureResultats issue = EcritureResultats::Echec;
    if (Illisible(donnees, fichier) && (!accepterEcrasement || !accepterEcrasement()))
        issue = EcritureResultats::Refuse;
    else if (Ecrire(m, donnees, fichier))
        issue = EcritureResultats::Ecrit;
    m.ResultatsNonEnregistres = issue != EcritureResultats::Ecrit;
    // What the file holds now is the table.
    if (issue == EcritureResultats::Ecrit) m.ResultatsLus = true;
    return issue;
}
