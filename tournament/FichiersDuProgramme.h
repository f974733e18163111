#pragma once
// The names that the program itself writes in a tournament's "Données": its
// data files, its documents, its workbooks, the PDFs of its printed sheets
// and its temporary files. Anything else there is the organiser's own.
#include <string_view>

// Whatever the letter case, as names are found.
bool EstFichierDuProgramme(std::string_view nom);

// The folder of "Données" that holds the tournament's web pages.
inline constexpr const char* NomDossierPublication = "Publication";
// The pages the program writes there: "index.html" and
// "serie<n>-rondes.html", "-classement.html", "-appariements.html", and the
// temporary files of their rewrites. Anything else there is the organiser's own.
bool EstPageDuProgramme(std::string_view nom);
// The same but for the index: the pages of one series.
bool EstPageDeSerie(std::string_view nom);
