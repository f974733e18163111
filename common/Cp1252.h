#pragma once
// Windows-1252, the single-byte code of every file the program reads or writes.
#include <string>
#include <string_view>

// UTF-8 to Windows-1252; a character the code page cannot hold becomes '?'.
std::string VersCp1252(std::string_view utf8);
// The same, appended to `sortie` (the writers build a whole file this way).
void AjouterEnCp1252(std::string& sortie, std::string_view utf8);
// The same for the first `caracteres` characters alone (a byte that is not
// UTF-8 counts as one and becomes '?'); gives the number appended, one byte each.
std::size_t AjouterEnCp1252(std::string& sortie, std::string_view utf8, std::size_t caracteres);
// Windows-1252 to UTF-8 (the five unassigned bytes map to U+0081 etc.).
std::string DepuisCp1252(std::string_view octets);
