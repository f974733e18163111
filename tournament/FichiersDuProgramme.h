#pragma once
// The names that the program itself writes in a tournament's "Données": its
// data files, its documents, its workbooks, the PDFs of its printed sheets
// and its temporary files. Anything else there is the organiser's own.
#include <string_view>

// Whatever the letter case, as names are found.
bool EstFichierDuProgramme(std::string_view nom);
