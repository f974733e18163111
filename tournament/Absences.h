#pragma once
// The rounds in which a player of a series plays no game: withdrawn from a
// round on, absent for one round, exempt when the players present are odd in
// number, and the forfeits that the pairing records for the rounds a withdrawn
// or absent player misses. Kept in the file "Absences" of "Données" (one
// record a line after a header line), beside the files of the tournament,
// which keep their shape; a tournament without it has no such round.
#include <optional>
#include <string>
#include <vector>

#include "common/Module.h"

class DossierOuvert;

enum class IssueLectureAbsences {
    SansFichier,  // no file: nobody is withdrawn or absent
    Lue,
    Illisible,    // damaged, or not this program's: read as empty
};
// The tournament's records; `absences` is emptied first, and stays empty when
// the file is missing or cannot be read.
IssueLectureAbsences LireAbsences(const std::string& nomTournoi, std::vector<AbsenceJoueur>& absences);
// Rewrites the file whole; with no record and no file, writes nothing.
[[nodiscard]] bool EcrireAbsences(const std::string& nomTournoi, const std::vector<AbsenceJoueur>& absences);
// The same in the tournament's "Données" already open.
[[nodiscard]] bool EcrireAbsences(const DossierOuvert& donnees, const std::vector<AbsenceJoueur>& absences);
// The save of m.Absences into the file; false, and nothing written, while a
// damaged file that could not be kept aside is still in its place.
[[nodiscard]] bool EnregistrerAbsences(const DossierOuvert& donnees, const ModulePartage& m);
[[nodiscard]] bool EnregistrerAbsences(const ModulePartage& m);
// Renames the tournament's file, unchanged, to the first free name of
// "Absences (endommagé)", "Absences (endommagé 2)"...: that name, nullopt
// when it could not be renamed.
[[nodiscard]] std::optional<std::string> MettreDeCoteAbsences(const DossierOuvert& donnees);
// The first line of the file, which tells it from any other.
inline constexpr const char* EnteteAbsences = "Abandons et absences";

// The round from which the player is withdrawn, 0 when he is not.
int RondeAbandon(const std::vector<AbsenceJoueur>& a, int serie, int joueur);
// Whether he is absent for round `ronde` alone (not a withdrawal).
bool AbsentALaRonde(const std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde);
// Withdrawn by then, or absent then: not to be paired in that round.
bool HorsRonde(const std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde);
// Whether anyone of the series is withdrawn by round `ronde` or absent in it.
bool RondeAvecAbsents(const std::vector<AbsenceJoueur>& a, int serie, int ronde, int joueurs);

// The rounds of a player that count without a game: won as the exempt
// player, lost by forfeit as an absent or withdrawn one.
struct RondesSansPartie {
    int exempt = 0;
    int forfait = 0;
};
RondesSansPartie SansPartie(const std::vector<AbsenceJoueur>& a, int serie, int joueur);
// Whether the player has been exempt in a round before `ronde`.
bool DejaExempt(const std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde);

// Forgets what the pairing recorded for a round (its exempt player and its
// forfeits), before the round is paired again or its pairing undone.
void OublierAppariement(std::vector<AbsenceJoueur>& a, int serie, int ronde);
// Marks a withdrawal from `ronde` on, or an absence for `ronde`, in place of
// any earlier mark of the player from that round on.
void MarquerAbsence(std::vector<AbsenceJoueur>& a, GenreAbsence genre, int serie, int joueur, int ronde);
// The player plays again from `ronde` on: his withdrawal and his absences
// from that round on are forgotten.
void AnnulerAbsence(std::vector<AbsenceJoueur>& a, int serie, int joueur, int ronde);

