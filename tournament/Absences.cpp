/*
 * Converts the "Absences" file to a vector of records and back, and answers questions about a
 * player or a round by scanning that vector. Reading validates the whole file before handing
 * anything over, and both ways of writing build their lines through the same function, so they
 * produce the same content. The functions hold no state of their own: the caller owns the vector,
 * and changes to it reach the disk only when it is written. Marking a player first cancels his
 * later marks, and the test for being out of a round combines withdrawals with single absences.
 */
#include "tournament/Absences.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierSequentiel.h"

namespace {

constexpr const char* NomFichier = "Absences";
// Compared for equality on reading, so raising it makes files written with the earlier number
// Illisible unless LireAbsences is taught to accept both.
constexpr int Version = 1;

// The range is checked before the cast, since converting a double that does not fit an int is
// undefined. 3.0 gives 3; 2.5 and NaN fail the floor comparison, and infinity fails the bounds.
// `sortie` is left unchanged on failure.
bool Entier(const Valeur& v, int min, int max, int& sortie) {
    if (v.genre != Valeur::Genre::Nombre || v.nombre != std::floor(v.nombre) || v.nombre < min || v.nombre > max)
        return false;
    sortie = static_cast<int>(v.nombre);
    return true;
}

// These letters must stay equal to the values of the GenreAbsence enumerators, because Lignes
// writes the enumerator itself cast to a char.
std::optional<GenreAbsence> Genre(const Valeur& v) {
    if (v.genre != Valeur::Genre::Texte || v.texte.size() != 1) return std::nullopt;
    switch (v.texte[0]) {
        case 'A': return GenreAbsence::Abandon;
        case 'R': return GenreAbsence::Absent;
        case 'E': return GenreAbsence::Exempt;
        case 'F': return GenreAbsence::Forfait;
        default: return std::nullopt;
    }
}

bool De(const AbsenceJoueur& x, int serie, int joueur) { return x.serie == serie && x.joueur == joueur; }

}  // namespace

IssueLectureAbsences LireAbsences(const std::string& nomTournoi, std::vector<AbsenceJoueur>& absences) {
    absences.clear();
    const auto fichier = FichierDonnees(nomTournoi, NomFichier);
    std::error_code ec;
    if (!std::filesystem::exists(fichier, ec)) return IssueLectureAbsences::SansFichier;
    const auto lignes = LireLignes(fichier);
    if (!lignes || lignes->empty()) return IssueLectureAbsences::Illisible;
    const auto& entete = lignes->front();
    int version = 0;
    if (entete.size() != 2 || entete[0].genre != Valeur::Genre::Texte || entete[0].texte != EnteteAbsences ||
        !Entier(entete[1], Version, Version, version))
        return IssueLectureAbsences::Illisible;
    // Records gather here and move to `absences` only once every line has passed, so a bad last
    // line does not leave the caller with half a list.
    std::vector<AbsenceJoueur> lues;
    for (std::size_t k = 1; k < lignes->size(); ++k) {
        const auto& l = (*lignes)[k];
        if (l.empty() || (l.size() == 1 && l[0].genre == Valeur::Genre::Rien)) continue;
        AbsenceJoueur x;
        // The size is tested first: a line without exactly four fields gives no genre, and the ||
        // below then stops before l[1] to l[3] are read.
        const auto genre = l.size() == 4 ? Genre(l[0]) : std::nullopt;
        if (!genre || !Entier(l[1], 1, 12, x.serie) || !Entier(l[2], 1, 50, x.joueur) || !Entier(l[3], 0, 50, x.ronde))
            return IssueLectureAbsences::Illisible;
        x.genre = *genre;
        lues.push_back(x);
    }
    absences = std::move(lues);
    return IssueLectureAbsences::Lue;
}

namespace {
// The header is written even for an empty list, and LireAbsences reads such a file as Lue with no
// records.
std::vector<LigneSequentielle> Lignes(const std::vector<AbsenceJoueur>& absences) {
    std::vector<LigneSequentielle> lignes{{Valeur::DeTexte(EnteteAbsences), Valeur::DeNombre(Version)}};
    for (const auto& x : absences)
        lignes.push_back({Valeur::DeTexte(std::string(1, static_cast<char>(x.genre))), Valeur::DeNombre(x.serie),
                          Valeur::DeNombre(x.joueur), Valeur::DeNombre(x.ronde)});
    return lignes;
}
}  // namespace

bool EcrireAbsences(const std::string& nomTournoi, const std::vector<AbsenceJoueur>& absences) {
    const auto fichier = FichierDonnees(nomTournoi, NomFichier);
    std::error_code ec;
    // An empty list still rewrites a file that exists; otherwise the cancelled records would come
    // back at the next reading.
    if (absences.empty() && !std::filesystem::exists(fichier, ec)) return true;
    return EcrireLignes(fichier, Lignes(absences));
}

bool EcrireAbsences(const DossierOuvert& donnees, const std::vector<AbsenceJoueur>& absences) {
    // The folder's listing, made once per save, says whether a file of that
    // name is there, whatever its letter case.
    const std::optional<std::string> nom = donnees.EntreeSansCasse(NomFichier);
    std::error_code ec;
    // The listing may name a file that has gone since it was made, so the disk is asked as well.
    if (absences.empty() && (!nom || !std::filesystem::exists(donnees.Chemin() / *nom, ec))) return true;
    // Writing under the spelling found, for instance "absences", avoids a second file that differs
    // only by letter case.
    return EcrireLignes(donnees.Chemin() / nom.value_or(NomFichier), Lignes(absences));
}

bool EnregistrerAbsences(const DossierOuvert& donnees, const ModulePartage& m) {
    return !m.AbsencesIntouchables && EcrireAbsences(donnees, m.Absences);
}

bool EnregistrerAbsences(const ModulePartage& m) {
    return !m.AbsencesIntouchables && EcrireAbsences(m.NomTournoi, m.Absences);
}

std::optional<std::string> MettreDeCoteAbsences(const DossierOuvert& donnees) {
    const std::optional<std::string> nom = donnees.EntreeSansCasse(NomFichier);
    if (!nom) return std::nullopt;
    // With the first two names taken, k = 3 tries "Absences (endommagé 3)". The search gives up
    // after 99 names.
    for (int k = 1; k <= 99; ++k) {
        std::string garde = std::string(NomFichier) + " (endommagé";
        if (k > 1) garde += ' ' + std::to_string(k);
        garde += ')';
        if (donnees.RenommerSansRemplacer(*nom, garde)) return garde;
        if (donnees.Absent(garde)) return std::nullopt;  // not taken: the rename itself failed
    }
    return std::nullopt;
}

int RondeAbandon(const std::vector<AbsenceJoueur>& a, int serie, int joueur) {
    int ronde = 0;
    // Keeps the earliest withdrawal whatever the order of the records: rounds 5 then 3 give 3.
    // Here 0 means that none has been found yet.
    for (const auto& x : a)
        if (x.genre == GenreAbsence::Abandon && De(x, serie, joueur) && (ronde == 0 || x.ronde < ronde)) ronde = x.ronde;
    return ronde;
}

bool AbsentALaRonde(const std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde) {
    return std::any_of(a.begin(), a.end(), [&](const AbsenceJoueur& x) {
        return x.genre == GenreAbsence::Absent && De(x, serie, joueur) && x.ronde == ronde;
    });
}

bool HorsRonde(const std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde) {
    const int abandon = RondeAbandon(a, serie, joueur);
    // Without the test against 0, a player who never withdrew would count as out of every round. A
    // withdrawal from round 3 leaves him in for round 2 and out from round 3 on.
    return (abandon != 0 && abandon <= ronde) || AbsentALaRonde(a, serie, joueur, ronde);
}

bool RondeAvecAbsents(const std::vector<AbsenceJoueur>& a, int serie, int ronde, int joueurs) {
    for (int p = 1; p <= joueurs; ++p)
        if (HorsRonde(a, serie, p, ronde)) return true;
    return false;
}

// Counts records, not distinct rounds, so the earlier records of a round must go through
// OublierAppariement before it is paired again.
RondesSansPartie SansPartie(const std::vector<AbsenceJoueur>& a, int serie, int joueur) {
    RondesSansPartie r;
    for (const auto& x : a) {
        if (!De(x, serie, joueur)) continue;
        if (x.genre == GenreAbsence::Exempt) ++r.exempt;
        if (x.genre == GenreAbsence::Forfait) ++r.forfait;
    }
    return r;
}

bool DejaExempt(const std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde) {
    return std::any_of(a.begin(), a.end(), [&](const AbsenceJoueur& x) {
        // Strictly earlier rounds only, so an exemption already recorded for `ronde` itself does
        // not change the answer.
        return x.genre == GenreAbsence::Exempt && De(x, serie, joueur) && x.ronde < ronde;
    });
}

void OublierAppariement(std::vector<AbsenceJoueur>& a, int serie, int ronde) {
    std::erase_if(a, [&](const AbsenceJoueur& x) {
        // Withdrawals and absences of the round stay, so HorsRonde gives the same answer before
        // and after.
        return x.serie == serie && x.ronde == ronde && (x.genre == GenreAbsence::Exempt || x.genre == GenreAbsence::Forfait);
    });
}

void MarquerAbsence(std::vector<AbsenceJoueur>& a, GenreAbsence genre, int serie, int joueur, int ronde) {
    // Must come before the push_back, which it would otherwise undo. For a player withdrawn from
    // round 3, marking an absence in round 5 turns the withdrawal into absences for 3 and 4, then
    // adds 5: he plays again from round 6.
    AnnulerAbsence(a, serie, joueur, ronde);
    a.push_back({genre, serie, joueur, ronde});
}

void AnnulerAbsence(std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde) {
    std::erase_if(a, [&](const AbsenceJoueur& x) {
        return De(x, serie, joueur) && (x.genre == GenreAbsence::Abandon || x.genre == GenreAbsence::Absent) &&
               x.ronde >= ronde;
    });
    // A withdrawal from an earlier round now ends at `ronde`: the rounds
    // between stay absences.
    for (auto it = a.begin(); it != a.end(); ++it)
        if (it->genre == GenreAbsence::Abandon && De(*it, serie, joueur) && it->ronde < ronde) {
            // Copied before the erase, which invalidates `it`; the loop then has to be left, as
            // the iterator can no longer be advanced. Withdrawn from 3 and back at 6 gives
            // absences for rounds 3, 4 and 5.
            const int debut = it->ronde;
            a.erase(it);
            for (int k = debut; k < ronde; ++k) a.push_back({GenreAbsence::Absent, serie, joueur, k});
            break;
        }
}

