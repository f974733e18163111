#pragma once
// The records of "Absences" checked against the series when they are read,
// and the marks of the Swiss grid taken back from the grid itself: the grid
// keeps each round's exempt, absent and withdrawn players, so the side file
// never decides points or pairings on its own. A damaged file is kept aside
// under a name that says so, never overwritten.
#include <optional>
#include <string>
#include <vector>

#include "common/Module.h"
#include "tournament/Absences.h"

// The opponent cells of the Swiss grid, as the records are checked against it.
struct GrilleDesAbsences {
    int serie = 0;      // the Swiss series
    int joueurs = 0;    // its players, the fictitious one left out
    int rondes = 0;     // the rounds with columns
    int appariees = 0;  // the last round with an opponent cell written, 0 none
    // adversaire[p][r]: player p's opponent cell in round r, p 1..joueurs and
    // r 1..appariees (index 0 unused).
    std::vector<std::vector<std::string>> adversaire;
    // The cell, empty outside those rounds and players.
    const std::string& Cellule(int p, int r) const;
};

struct AbsenceRefusee {
    AbsenceJoueur absence;
    std::string raison;
};

struct ControleAbsences {
    std::vector<AbsenceJoueur> retenues;       // the records that hold, in the file's order
    std::vector<AbsenceRefusee> refusees;      // the others, with why
    std::vector<AbsenceJoueur> reconstruites;  // the grid's marks that the records lacked
};

// Each record is checked against the tournament's series: a series that
// exists, a player of it; in the Swiss series with its grid, a round paired
// or the next one, an exempt or forfeit only where the grid shows no game of
// his, a withdrawal followed by no game of his, no record twice. Without the
// grid, the Swiss series' records are kept as read.
[[nodiscard]] ControleAbsences ControlerAbsences(const std::vector<AbsenceJoueur>& lues, const ModulePartage& m,
                                   const GrilleDesAbsences* grille);

struct BilanAbsences {
    IssueLectureAbsences lecture = IssueLectureAbsences::SansFichier;
    ControleAbsences controle;
    std::optional<std::string> garde;  // the name the damaged file is kept under
    bool gardeImpossible = false;      // damaged, and left in its place
    bool ecrit = true;                 // the records kept and rebuilt are on disk
    bool avecGrille = false;
    int rondeSuivante = 0;             // the Swiss round after the last one paired, 0 none left
    bool autresSeries = false;         // the tournament has all-play-all series
    // Whether the file could not be taken as it was (damaged or refused).
    bool Endommage() const { return lecture == IssueLectureAbsences::Illisible || !controle.refusees.empty(); }
};

// Reads "Absences" into m.Absences (the records that hold, then the grid's
// marks that they lacked), and sets m.AbsencesLues. A damaged file, or one with a record refused, is
// renamed aside (see MettreDeCoteAbsences) and the records kept are written
// anew; when it cannot be renamed it stays in place and m.AbsencesIntouchables
// forbids replacing it. With nothing refused nor rebuilt, nothing is written.
[[nodiscard]] BilanAbsences ChargerAbsences(ModulePartage& m, const GrilleDesAbsences* grille);

// What the organiser is told, without a heading: what happened and what to
// check. Empty when there is nothing to tell.
std::string TexteBilanAbsences(const BilanAbsences& bilan);
