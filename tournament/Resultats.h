#pragma once
// "Résultats" of the tournament's "Données" folder: the result table on disk.
// 33,813 lines, one item each: series s 0..12 outermost, player i 0..50, then
// opponent j 0..50 innermost, so item (s, i, j) is on line 2601s + 51i + j + 1.
// Every item is written as a text between double quotes (the empty text as two
// double quotes); a reader takes a quoted line as its text and an empty line as
// the empty text. Every writer of the program (round tables, single series,
// Swiss window) rewrites the file whole through EnregistrerResultats.
#include <functional>
#include <string>

#include "common/Module.h"

class DossierOuvert;

constexpr int SeriesResultats = 13;
constexpr int JoueursResultats = 51;
constexpr int ItemsResultats = SeriesResultats * JoueursResultats * JoueursResultats;

// The line (from 1) of item (s, i, j); the indices must lie in the table.
int LigneResultat(int s, int i, int j);
// s, i and j lie within the table's bounds.
bool DansTableResultats(int s, int i, int j);

enum class LectureResultats {
    Lu,         // read; a short file leaves the items it lacks as they were
    Absent,     // no file yet: the table is left as it was
    Illisible,  // the file is there but cannot be read: the table is left as it was
    EnMemoire,  // not read: the table holds results the file lacks (ResultatsNonEnregistres)
};
// Reads "Résultats" into TableResultats without emptying it first. But for
// Illisible, the table then holds the tournament's results (ResultatsLus).
LectureResultats LireResultats(ModulePartage& m);
// The same after emptying every item (the single series' display); with
// results the file lacks, neither happens.
LectureResultats LireResultatsSurTableVide(ModulePartage& m);

enum class [[nodiscard]] EcritureResultats {
    Ecrit,
    Refuse,  // the file there could not be read and the organiser kept it
    Echec,   // the file could not be written; the old one is untouched
};
// Rewrites "Résultats" whole from TableResultats (temporary file, then a
// rename). When the file there cannot be read, it may hold results that are
// not in memory: `accepterEcrasement` is asked first, and false keeps it.
// Sets ResultatsNonEnregistres unless the file was written, ResultatsLus when it was.
EcritureResultats EnregistrerResultats(ModulePartage& m, const std::function<bool()>& accepterEcrasement);
// The same in the tournament's "Données" already open.
EcritureResultats EnregistrerResultats(ModulePartage& m, const DossierOuvert& donnees,
                                       const std::function<bool()>& accepterEcrasement);
