#pragma once
// The program's own default templates, generated at build time and carried in
// the program, put into the program folder at start when they are missing.
#include <cstddef>
#include <string>
#include <vector>

struct ModeleEmbarque {
    const char* nom;
    const unsigned char* octets;
    std::size_t taille;
};

// Every template carried in the program (generated source).
const std::vector<ModeleEmbarque>& ModelesEmbarques();

// Writes each carried template into the program folder when no file of that
// name (whatever its letter case) is there; the organiser's own files are
// never overwritten. Returns the number of files written.
int InstallerModelesParDefaut();
