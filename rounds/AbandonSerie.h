#pragma once
// A player of the all-play-all series shown leaves the tournament: each of
// his games that has no result yet becomes a forfeit, lost by him and won by
// his opponent, in both cells, while every typed result stays. Plain
// functions over the round-table grid and the shared tables; the window asks
// first and then saves as after any entry.
#include <string>
#include <vector>

#include "common/Module.h"
#include "platform/Grille.h"

// The leaver's result cell of one game to fill: the board row, and column 2
// (he plays White) or 3 (Black).
struct CelluleAbandon {
    int ligne = 0;
    int colonne = 0;
};

// The player of the n-player table whose name cell is (ligne, colonne):
// column 1 White, column 4 Black, on a board row; 0 for any other cell.
int JoueurDeLaCellule(int n, int ligne, int colonne);

// Player p's name, his item decalage + 3p - 2 of TableJoueurs, blanks aside;
// "" outside the table.
std::string NomDuJoueur(const ModulePartage& m, int decalage, int p);

// A player who plays games: not an empty place nor the fictitious player who
// makes a field even.
bool JoueurReel(const ModulePartage& m, int decalage, int p);

// Player p's games in the grid of the n-player table (in table order) whose
// two result cells are both empty, blanks aside, against a real player. A
// game with either cell typed is a result kept. Empty when the grid is not
// laid out for that table or p is not a real player of it.
std::vector<CelluleAbandon> PartiesSansResultat(const MSFlexGrid& g, const ModulePartage& m, int n, int decalage,
                                                int joueur);

// Writes each of those games as a forfeit: his cell "   0F", his opponent's
// "   2F".
void RemplirParForfait(MSFlexGrid& g, const std::vector<CelluleAbandon>& parties);

// The organiser's question before `parties` games of `nom` are filled, and
// the notice when there is none.
std::string QuestionAbandon(const std::string& nom, int parties);
std::string AucunePartieARemplir(const std::string& nom);
