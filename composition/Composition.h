#pragma once
// The composition of the series: the plan, the standings workbook, the saved
// composition shown again, or the players read, sorted by CP, cut into series
// and numbered.
#include <string>
#include <vector>

#include "common/Module.h"
#include "platform/Services.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Inscrits.h"

// The players' files of the tournament folder, each read by its own file name,
// in the file list's order; the names of the files that could not be read.
struct LectureInscrits {
    std::vector<FicheJoueur> fiches;
    std::vector<std::string> illisibles;
};
LectureInscrits LireInscrits(const std::string& nomTournoi);

// Fills the sorted tables (places 1 to n) in CP order: highest first, equal
// CPs in file order, unrated last; an empty club becomes "Joueur isolé ", a CP
// of value 0 "  NC ". Then NumerosJoueurs and JoueurParNumero (1 to 160) take
// the registration ranks in that order. Returns the sorted records (place 0
// unused), values as they are to be stored in the player table.
std::vector<FicheJoueur> TrierParCp(ModulePartage& m, const std::vector<FicheJoueur>& fiches);

// The player table in CP order: place j at items 3j - 2, 3j - 1, 3j and
// 3j + 498; every other item, 500 included, emptied.
void RemplirTableEnOrdreCp(ModulePartage& m, const std::vector<FicheJoueur>& tries);

// The fictitious player's file name.
inline constexpr const char* NomJoueurFictif = "XXX";

enum class [[nodiscard]] IssueComposition { Enregistree, Composee, NonComposee };

// The composition of TailleSerie (4 to 12, or 30 the single series), as the
// composition window's load runs it. Messages: a workbook that cannot be
// created (the composition goes on without it), unreadable player files (no
// composition then).
IssueComposition ComposerSeries(ModulePartage& m, Services& svc);
