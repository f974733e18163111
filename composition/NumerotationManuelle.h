#pragma once
// The numbering typed by hand in the composition grid: where each row stands
// in the tournament, the typing of one number, the reading and checking of the
// typed column and its application to the player table, the renumbering of
// the column and the saving of the numbering.
#include <optional>
#include <string>

#include "common/Module.h"
#include "platform/Grille.h"

// A player row of the composition grid: its series (1 to 12) and its
// position within the series (1 onwards); its place in the tournament's
// order is (serie - 1) x TailleSerie + position (in the single series, the
// position alone).
struct PlaceLigne {
    int serie = 0;
    int position = 0;
    bool operator==(const PlaceLigne&) const = default;
};

// The place shown on grid row `ligne` for series of `taille` players (4 to
// 12; 30 the single series, rows 2 to 25). `debutSuisse`, when not 0, is
// the first player row of a last series played Swiss, which runs to the
// grid's end and may hold more than `taille` players. nullopt for row 0 and
// 1, a label row, or a row that stands for no place.
std::optional<PlaceLigne> PlaceDeLaLigne(int ligne, int taille, int serieSuisse = 0);

// The text written into the cell being typed into: two blanks before a text
// whose value is above 10, three otherwise.
std::string TexteSaisiDansLaCellule(const std::string& texteSaisie);

// Why a typed numbering is refused, for the message that names the series.
struct RefusNumerotation {
    int serie = 0;               // 1 to 12 (the single series: 1)
    std::string cause;           // a sentence for the organiser
};

// Reads column 1 of the player rows (rows whose name cell is not empty),
// checks that each series holds exactly the numbers 1 to its number of
// players, each once, as whole numbers, and then applies the numbering:
// JoueurParNumero and NumerosJoueurs take the new order and the player table
// is rebuilt from the sorted players. A refused numbering changes nothing.
std::optional<RefusNumerotation> AppliquerNumerotation(ModulePartage& m, const MSFlexGrid& grille);

// The name of series s in a message ("la Deuxième série", "la série unique").
std::string NomSerieMessage(const ModulePartage& m, int serie);

// Column 1 renumbered 1, 2, 3... within each series, as the rows now stand.
void RenumeroterColonne(const ModulePartage& m, MSFlexGrid& grille);

// Writes the numbering for good: "NuméroJoueurs", then "Mémoires" marked with
// the series-size code; on success item 500 of the table takes the code.
// False when either could not be written ("Mémoires" is then left as it was,
// so that the composition stays unsaved).
[[nodiscard]] bool EnregistrerNumerotation(ModulePartage& m);
