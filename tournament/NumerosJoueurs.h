#pragma once
// "NuméroJoueurs": the numbering typed by hand, item i the player (by CP
// order) who holds number i; written once, when the numbering is saved.
#include <array>
#include <string>

// Rewrites the file whole: 160 lines, item i a bare whole number, an empty
// line for an item 0 (no player). False when it could not be written.
[[nodiscard]] bool EcrireNumerosJoueurs(const std::string& nomTournoi, const std::array<int, 161>& numeros);
