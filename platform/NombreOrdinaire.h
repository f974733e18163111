#pragma once
// A number in the ordinary form a spreadsheet cell or a printed line shows it:
// a whole number with all its digits (1850, 100000), any other with up to 15
// significant digits ("12.5", "0.1").
#include <string>

std::string NombreOrdinaire(double valeur);
