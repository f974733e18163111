#pragma once
// What result entry in the Swiss grid takes, and the opponent's complement.
#include <optional>
#include <string>

// A typed result, upper-cased: empty, a digit 0 to 2 with an optional letter
// ("F" a forfeit), or a letter alone (worth 0), as in the round table. A
// sign, a second digit or a fraction is refused.
bool ResultatAccepte(const std::string& u);

// A typed opponent, upper-cased: its leading digits must be, or begin, the
// number of another player of the grid (1 to joueurs, not the row's own);
// what follows them (a colour suffix) is free. An empty text is taken.
bool AdversaireAccepte(const std::string& u, int ligne, int joueurs);

// The opponent's result cell for this result cell ("     " & the typed text):
// "     " & (2 - d), and "F" when a character follows the digit d; nullopt when
// the cell starts with no digit 0 to 2.
std::optional<std::string> Complement(const std::string& cellule);
