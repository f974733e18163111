#pragma once
// "Grille" of the tournament's "Données" folder: every cell of the Swiss grid,
// column after column and, within a column, row after row, one quoted text a
// line. The file carries no dimensions: its line count must be the grid's
// column count times its row count.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DossierOuvert;

// The cells in file order; nullopt when the file is missing or unreadable.
std::optional<std::vector<std::string>> LireGrilleSuisse(const std::string& nomTournoi);
// Rewrites the file whole (temporary file, then a rename).
[[nodiscard]] bool EcrireGrilleSuisse(const std::string& nomTournoi, const std::vector<std::string>& cellules);
// The same in the tournament's "Données" already open, with `nombre` cells,
// cell k (in file order) given by `cellule(k)`: a caller reads them in place.
[[nodiscard]] bool EcrireGrilleSuisse(const DossierOuvert& donnees, std::size_t nombre,
                                      const std::function<std::string_view(std::size_t)>& cellule);
