#pragma once
// Texts are held in UTF-8 in memory; these helpers count and cut them in
// characters (code points), as the windows and files reason in characters.
#include <string>
#include <string_view>

// The number written at the start of a text, 0 when it starts with none.
// Blanks, tabs and line feeds anywhere are ignored; a sign, a decimal point and
// an exponent belong to the number; reading stops at the first other character.
// "1 850" gives 1850, "  NC " gives 0.
double ValeurNumerique(std::string_view texte);

// Number of characters of a UTF-8 text.
std::size_t NombreCaracteres(std::string_view texte);
// The first n characters.
std::string Gauche(std::string_view texte, std::size_t n);
// The same as a view into `texte`.
std::string_view DebutDe(std::string_view texte, std::size_t n);
// The last n characters.
std::string Droite(std::string_view texte, std::size_t n);
// n characters from character debut (1-based); to the end when n is npos.
std::string Milieu(std::string_view texte, std::size_t debut, std::size_t n = std::string::npos);
// The same as a view into `texte`.
std::string_view MilieuDe(std::string_view texte, std::size_t debut, std::size_t n = std::string::npos);
// The text with blanks removed at the left, the right, or both ends.
std::string SansBlancsGauche(std::string_view texte);
std::string SansBlancsDroite(std::string_view texte);
std::string SansBlancs(std::string_view texte);
// Upper and lower case of a text, accented letters of Windows-1252 included.
std::string Majuscules(std::string_view texte);
std::string Minuscules(std::string_view texte);
// The text with its first non-blank character upper-cased.
std::string Capitalise(std::string_view texte);
// The text filled with blanks on the right to n characters, or cut to n.
std::string CadreGauche(std::string_view texte, std::size_t n);
// A number written as the system writes it in files and captions: the shortest
// form with a point, whatever the locale ("12", "1.5", "-3").
std::string NombreEnTexte(double valeur);

// The heading of a warning: "ATTENTION " then `fin`, pushed right by `retrait`
// blanks so that it stands over the middle of its box's lines. Each box keeps
// the indent and ending it has always shown, hence the two parameters.
std::string TeteAttention(int retrait, std::string_view fin = "! ");
