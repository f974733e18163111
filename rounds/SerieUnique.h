#pragma once
// The single all-play-all series (format code CodeSerieUnique) in the
// round-table grid: its Berger table written from the shared tables, and the
// result cells copied back into the result table (that copy serves the table
// of every all-play-all series). Both directions visit exactly the same cells,
// so a display followed by a copy gives the table back unchanged.
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"
#include "tournament/Berger.h"
#include "tournament/Resultats.h"


struct ChargementSerieUnique {
    bool joueursLus = false;  // false: "Mémoires" could not be read, the player table is as it was
    LectureResultats resultats = LectureResultats::Absent;
};
// What the display reads before it writes the table: "Mémoires" in place of
// the whole player table, the "Données" folder created when missing, the
// result table emptied and "Résultats" read into it, and series 1 made the
// current series (the single series' results live there).
ChargementSerieUnique ChargerSerieUnique(ModulePartage& m);

// The text of the name cell of player p, White or Black on board b of round
// r of the n-player table: the label in the form of that cell, then the name.
std::string CelluleNomSerieUnique(const ModulePartage& m, int n, int ronde, int planche, bool blancs, int p);

// Writes rounds `de` to `a` of the n-player table into columns 1 to 4 of the
// board rows: White's label and name, White's result, Black's result, Black's
// label and name, round by round, column by column, board by board. The
// results are those of series `serie`; a series outside 0 to 12 makes every
// result cell fail. A failing cell is skipped in the tables of up to 10
// players; from 12 players on it ends the writing. False when a cell failed.
bool RemplirRondesSerieUnique(MSFlexGrid& grille, const ModulePartage& m, int n, int de, int a, int serie);

enum class [[nodiscard]] IssueRecopie {
    Faite,
    SansTable,         // no table for that many players: nothing to copy
    GrilleAutreForme,  // the grid is not laid out for that table
    SerieHorsTable,    // series outside 0 to 12
};

// Copies columns 2 and 3 of every board row of the n-player table (of any
// all-play-all series) into
// TableResultats(serie, White, Black) and (serie, Black, White), each text
// unchanged: first the column-2 pass over every round, then the column-3
// pass. Stores nothing unless the grid has exactly the rows and columns of
// that table, so that no result ever lands on other players.
IssueRecopie RecopierResultatsToutesRondes(MSFlexGrid& grille, ModulePartage& m, int n, int serie);

// Why a copy stored nothing, for the organiser ("" when it was made).
std::string MessageRecopie(IssueRecopie issue);
