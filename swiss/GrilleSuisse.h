#pragma once
// The Swiss grid: row p is player p (row 0 the headings), round r has its
// opponent cell in column 2r + 2 and its result cell in column 2r + 3; the
// Total and " Sk / Sb <> Cl " columns close it. The texts of its cells, the
// first round, and the save of the grid with the result table it rebuilds.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Module.h"
#include "platform/Grille.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/MarquesSansPartie.h"

inline int ColonneAdversaire(int ronde) { return 2 * ronde + 2; }
inline int ColonneResultat(int ronde) { return 2 * ronde + 3; }
// Players of the grid, the fictitious one included.
inline int JoueursGrille(const ModulePartage& m) { return m.NombreJoueursSuisse + m.JoueurFictif; }
inline int ColonneTotal(const ModulePartage& m) { return m.NombreColonnesGrille - 2; }
inline int ColonneDepartages(const ModulePartage& m) { return m.NombreColonnesGrille - 1; }
// The rounds that have columns in the grid.
inline int RondesGrille(const ModulePartage& m) { return (m.NombreColonnesGrille - 6) / 2; }

// The sum of a result column over the rows that have a game in that round
// (an exempt player's win is no game's result), and the count of those rows.
double SommeRonde(const ModulePartage& m, const MSFlexGrid& grille, int colonneResultat);
int JoueursEnJeu(const ModulePartage& m, const MSFlexGrid& grille, int colonneResultat);
// Whether the round counts as played, so that the next one is paired: a
// result above 0 in it, or a result in each of its games (double forfeits
// sum to 0).
bool RondeJouee(const ModulePartage& m, const MSFlexGrid& grille, int ronde);
// Whether any player of the grid has an opponent cell in that round.
bool RondeAppariee(const ModulePartage& m, const MSFlexGrid& grille, int ronde);

std::string EnteteAdversaire(int ronde);
std::string EnteteResultat(int ronde);

// The opponent cell for opponent q: " N°  " below 10, " N° " otherwise, the
// number and the colour suffix ("-B", "-N" or none).
std::string TexteAdversaire(int q, const std::string& suffixe);
// The opponent number in characters [debut, debut + n) of an opponent cell.
int NumeroDansCellule(std::string_view cellule, std::size_t debut, std::size_t n);
// The number after the degree sign (characters 4 to 8), as the save reads it.
int NumeroAdversaire(const std::string& cellule);
// Whether an opponent cell gives its row White ("B"), Black ("N") or neither.
char CouleurCellule(std::string_view cellule);

// Round 1 in column 4: by folding the field (i against i + H, player 1 White
// when piece is 1), or as adjacent pairs after a full draw.
void ApparierPremiereRonde(MSFlexGrid& grille, int n, int fictif, bool tirageIntegral, int piece);

// The Swiss series' part of TableResultats rebuilt from the opponent and
// result cells: (p, q) holds p's result cell of the round in which his
// opponent cell names q. A number outside the grid's players, or his own, is
// not kept.
void ReconstruireResultatsSuisse(ModulePartage& m, const MSFlexGrid& grille);

// Every cell, column after column, as "Grille" holds them.
std::vector<std::string> CellulesGrille(const ModulePartage& m, const MSFlexGrid& grille);
// Fills the grid from cells in that order; false (the grid untouched) when
// their number is not the grid's.
bool RemplirGrille(const ModulePartage& m, MSFlexGrid& grille, const std::vector<std::string>& cellules);

enum class [[nodiscard]] IssueEnregistrementSuisse { Enregistre, EchecGrille, EchecResultats, ResultatsGardes };
// Rebuilds the result table in memory, then writes "Grille" and "Résultats"
// in the tournament's "Données" already open (see OuvrirDonnees).
// accepterEcrasement is asked when the "Résultats" there cannot be read.
IssueEnregistrementSuisse EnregistrerGrilleSuisse(ModulePartage& m, const DossierOuvert& donnees, const MSFlexGrid& grille,
                                                  const std::function<bool()>& accepterEcrasement);
