/*
 * Picks the network interface that leads out of the machine by parsing the kernel's routing table,
 * which the caller supplies as text. The table is cut into lines, and those after the heading into
 * fields. Numeric fields are read strictly, and the best route found so far is carried along until
 * the text runs out.
 */
#include "platform/AdressesReseau.h"

#include <charconv>
#include <limits>
#include <vector>

namespace {

// The fields are views into the line, valid only as long as its text. Runs of separators yield no
// empty field, so indexes match the columns.
std::vector<std::string_view> Champs(std::string_view ligne) {
    std::vector<std::string_view> champs;
    std::size_t i = 0;
    while (i < ligne.size()) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t' || ligne[i] == '\r')) ++i;
        const std::size_t debut = i;
        while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t' && ligne[i] != '\r') ++i;
        if (i > debut) champs.push_back(ligne.substr(debut, i - debut));
    }
    return champs;
}

bool Hexa(std::string_view texte, unsigned long& valeur) {
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur, 16);
    // The whole field must be consumed: "1F" gives 31, while "1Fz" or an empty field is refused.
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

bool Decimal(std::string_view texte, unsigned long& valeur) {
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
}

}  // namespace

std::string InterfaceRouteParDefaut(std::string_view table) {
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    constexpr unsigned long RouteActive = 0x1;
    std::string meilleure;
    unsigned long meilleureMetrique = std::numeric_limits<unsigned long>::max();
    bool entete = true;
    while (!table.empty()) {
        const std::size_t fin = table.find('\n');
        const std::string_view ligne = table.substr(0, fin);
        table.remove_prefix(fin == std::string_view::npos ? table.size() : fin + 1);
        if (entete) {
            entete = false;
            continue;
        }
        const auto champs = Champs(ligne);
        unsigned long destination = 0, drapeaux = 0, metrique = 0, masque = 0;
        if (champs.size() < 8 || !Hexa(champs[1], destination) || !Hexa(champs[3], drapeaux) ||
            !Decimal(champs[6], metrique) || !Hexa(champs[7], masque))
            continue;
        // Zero reads the same in either byte order, so the hexadecimal addresses need no swapping.
        if (destination != 0 || masque != 0 || !(drapeaux & RouteActive)) continue;
        // With metrics 600 then 100 the second route wins; on a tie the earlier line stays.
        if (meilleure.empty() || metrique < meilleureMetrique) {
            meilleure = std::string(champs[0]);
            meilleureMetrique = metrique;
        }
    }
    return meilleure;
}
