#pragma once
// The automatic numbering of one all-play-all series: players of one club, or
// whose names begin with the same six characters, are grouped and the largest
// groups placed on runs of numbers that meet early in the Berger table; the
// other numbers are drawn at random.
#include <string>
#include <vector>

#include "common/Module.h"
#include "platform/Services.h"

// The groups' placement for the players 1 to n of a series (index 0 unused in
// both tables: clubs[p] the registered club, debutsNoms[p] the first six
// characters of the name). Entry k (1 to n) of the result is the player who
// gets number k, 0 for a number left to the draw.
std::vector<int> PlacerGroupes(const std::vector<std::string>& clubs, const std::vector<std::string>& debutsNoms);

// Gives the numbers left free to the players still without one, each drawn
// among them with equal chance, in increasing order of the numbers.
void TirerNumerosRestants(std::vector<int>& joueurParNumero, Services& svc);

// Numbers the series whose players are at sorted places decalage + 1 onwards:
// TailleSerie players, or NombreJoueurs for the single series (30). Fills
// JoueurParNumero(1..n) with a permutation of 1..n; the generator is seeded
// once, from the clock and the series.
void AffecterNumerosSerie(ModulePartage& m, Services& svc, int decalageSerie);
