#pragma once
// The round display workbook "AFFICHAGE_des_RONDES.xlsx" in the tournament's
// "Données" folder, filled from the templates of the program folder:
// "TB_4.xlsx" ... "TB_12.xlsx" (the first round of every all-play-all series,
// one block of 14 rows per series on sheet 1) and "TB_UN.xlsx" (one sheet
// per round of the single series). The templates are never written.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/Module.h"
#include "platform/Grille.h"

// The template for a series size (30: the single series); "" for none.
std::string NomModeleTableaux(int tailleSerie);
std::filesystem::path CheminTableauxRondes(const std::string& nomTournoi);

enum class [[nodiscard]] EtatTableaux { Rempli, RienARemplir, ModeleManquant, ModeleIllisible, EcritureImpossible };

// Sheet 1 of the size's template (TailleSerieChoisie, the size the
// composition grid was laid out with): every series name in capitals, the
// tournament name, and for each all-play-all series, up to the last one, the
// boards of round 1 (player t against player S + 1 - t) from the names of
// column 2 of the composition grid.
EtatTableaux RemplirTableauxSeries(const ModulePartage& m, const MSFlexGrid& composition);

// Sheet k, for each round k of the single series of `joueurs` players (even,
// 4 to 24): the names of White and Black of each board as the round-table
// grid shows them, without their number labels; sheet 1 also the tournament
// name and "Série unique".
EtatTableaux RemplirTableauxSerieUnique(const ModulePartage& m, const MSFlexGrid& tableRondes, int joueurs);

// A round-table cell's text without its label (blanks, the number in
// parentheses, blanks), cut to 30 characters.
std::string NomSansEtiquette(std::string_view cellule);

// The notice of a fill that was made: where the workbook went.
std::string AvisTableauxRemplis();

// The message for a fill that failed ("" for one that was made).
std::string MessageTableaux(EtatTableaux etat, int tailleSerie);
