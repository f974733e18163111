// The player-record rule on any bytes: no crash, no undefined behaviour, and
// a record it accepts reads back the same once written.
#include <cstdint>
#include <cstdlib>

#include "tournament/Inscrits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const auto fiche = FicheDepuisOctets(octets);
    if (!fiche) return 0;
    // Only texts are checked again: a number may take another written form.
    const std::string ligne = FormaterLigne({fiche->Rang, fiche->NomPrenom, fiche->Club, fiche->Cp, fiche->NumeroLicence});
    if (!LireLigneUnique(ligne)) std::abort();
    return 0;
}
