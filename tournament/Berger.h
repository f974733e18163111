#pragma once
// The Berger round-robin table with colours, for an even number of players n
// from 2 to 24 (an odd field is made even by a fictitious player first).
//
//   rounds r = 1 .. n-1, boards b = 1 .. n/2 per round;
//   PartieBerger(n, r, b) gives White and Black of that board;
//   TableBerger(n) gives every game, round by round, board by board.
//
// Player n sits on board 1 of every round, Black in odd rounds, White in even
// ones; every pair of players meets exactly once. Every all-play-all table of
// the program (round-table display and saving, single series, round sheets)
// is read from here.
//
// The round-table grid of an n-player series: row 0 the column headings; the
// block of round r starts with its heading row LigneRonde(n, r), board b lies
// on LigneBerger(n, r, b); the last row, LignesGrilleBerger(n) - 1, is spare.
// PlaceDeLaLigne turns a row back into its round and board.
#include <optional>
#include <vector>

struct PartieBerger {
    int ronde = 0;
    int planche = 0;
    int blancs = 0;
    int noirs = 0;
};

constexpr int MaxJoueursBerger = 24;

// The size of the table that shows a single series of `nombreJoueurs`: an
// odd field counts the fictitious player that completes it; 0 when no table
// exists for that many players (fewer than 4, more than 24).
int TailleTableSerieUnique(int nombreJoueurs);

// n is even and from 2 to 24.
bool TailleBerger(int n);
int NombreRondesBerger(int n);    // n - 1
int PlanchesParRondeBerger(int n);  // n / 2

// The game of board b in round r; nullopt when n, r or b is out of range.
std::optional<PartieBerger> PartieDeBerger(int n, int ronde, int planche);
// Every game in table order (round 1 boards 1..B, round 2 ...); empty for a
// size that has no table.
std::vector<PartieBerger> TableBerger(int n);

// Grid rows (see above); these need only n even and positive.
int LigneRonde(int n, int ronde);
int LigneBerger(int n, int ronde, int planche);
int LignesGrilleBerger(int n);  // (n/2 + 1)(n - 1) + 2

struct PlaceBerger {
    int ronde = 0;
    int planche = 0;  // 0: the round's heading row
};
// The round and board that grid row `ligne` holds, the inverse of LigneRonde
// and LigneBerger; nullopt for row 0, the spare last row and any row past it,
// and for a size that has no table.
std::optional<PlaceBerger> PlaceDeLaLigne(int n, int ligne);
