#pragma once
// The texts of the standings grid for one player, from the values that
// CalculerClassement left: the rank label, the number, name, CP or club, the
// total, the tie-break values of the chain in force and the cross-table cells.
// The standings window writes them into its grid; the print and the export
// read the same texts.
#include <string>

#include "common/Module.h"
#include "tournament/CalculClassement.h"

// Headings of the standings grid.
inline constexpr const char* EnteteDepartageSuisseEnCours = " Sk / Sb  <> CL";
// The heading of the tie-break column for the chain in force.
std::string EnteteDepartage(const ModulePartage& m, const SerieClassee& se);
// The fictitious player's labels in columns 2 and 3.
inline constexpr const char* NomJoueurFictif = "  XXX ";
inline constexpr const char* CpJoueurFictif = "    XX ";

// "    1er", "    2ème" ... "   10ème".
std::string LibelleRang(int rang);
// A cross-table heading: " 7", "12".
std::string EnteteNumero(int numero);
// A whole or hundredths value in plain decimal form ("4", "3.01", "-100").
std::string TexteValeur(double valeur);

// Column 1: "  " and the number.
std::string TexteNumeroJoueur(int p);
// The mark after the name of a withdrawn player, and its short form where
// the name and the mark are wider than the column.
inline constexpr const char* MarqueAbandon = " (abandon)";
inline constexpr const char* MarqueAbandonCourte = " (ab.)";
// A name cut to `largeur` characters, as the print and the export cut it; a
// withdrawn player's mark then becomes the short one, kept whole at its end.
std::string NomCoupe(const std::string& nom, std::size_t largeur);
// Column 2: "  " and the name of the series' table of names, with the mark
// of a withdrawn player.
std::string TexteNomJoueur(const ModulePartage& m, const SerieClassee& se, int p);
// Column 3: the CP, or the club when AfficherClub is 1.
std::string TexteCpOuClub(const ModulePartage& m, const SerieClassee& se, int p);
// " ( club )  ( CP )" of a player, for CpClubParRang.
std::string TexteClubEtCp(const ModulePartage& m, const SerieClassee& se, int p);
// The total, rounded: "    " and the number.
std::string TexteTotal(const ModulePartage& m, int p);
// A value of the Solkoff family that leaves out the `retires` best or worst
// opponents (the median 2, a cut 1 to 3): "-" for a player who had fewer
// opponents, whose value cannot be computed.
inline constexpr const char* SansValeur = "-";
std::string TexteSolkoffSans(const TablesClassement& t, const std::array<double, 51>& valeurs, int p, int retires);
// The tie-break values of the chain in force.
std::string TexteDepartage(const ModulePartage& m, const SerieClassee& se, int p);
// The cross-table cell of player p against player q, in the win value in force.
std::string TexteCroise(const ModulePartage& m, const SerieClassee& se, int p, int q);
// The same rule on one stored result.
std::string TexteResultatCroise(const std::string& t, bool suisse, bool troisPoints);
