#pragma once
// What a registration finds among the player files for the typed entry.
#include <string>

enum class GenreInscription { Nouveau, Doublon, Changement };

struct RechercheInscription {
    GenreInscription genre = GenreInscription::Nouveau;
    std::string fichier;  // the file found (duplicate or change)
    int rang = 0;         // its stored place
};

// Files in index order: the first whose name, club, CP and licence all equal
// the entry is a duplicate; failing that, the first whose name equals it is a
// change of that player. Texts compare exactly; a CP compares as a number, so
// a stored "  NC " equals no typed CP.
RechercheInscription ChercherInscription(const std::string& nomTournoi, const std::string& nom, const std::string& club,
                                         double cp, const std::string& licence);

// Whether a typed CP can be registered: a number, or no rating at all (an
// empty field, "NC", or " Non classé " as the field shows an unrated player).
// Blanks anywhere are ignored, as the numeric value ignores them.
bool CpAcceptable(const std::string& texte);
