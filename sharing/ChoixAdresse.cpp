/*
 * Ranks the computer's addresses and gives the index of the best one, and builds the line that
 * offers an address.
 */
#include "sharing/ChoixAdresse.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The four numbers of an IPv4 text; false for anything else.
bool Octets(const std::string& ipv4, std::array<unsigned, 4>& o) {
    char reste = 0;
    return std::sscanf(ipv4.c_str(), "%u.%u.%u.%u%c", &o[0], &o[1], &o[2], &o[3], &reste) == 4 && o[0] < 256 &&
           o[1] < 256 && o[2] < 256 && o[3] < 256;
}

bool Privee(const std::string& ipv4) {
    std::array<unsigned, 4> o{};
    if (!Octets(ipv4, o)) return false;
    return o[0] == 10 || (o[0] == 172 && o[1] >= 16 && o[1] < 32) || (o[0] == 192 && o[1] == 168);
}

bool LienLocal(const std::string& ipv4) {
    std::array<unsigned, 4> o{};
    return Octets(ipv4, o) && o[0] == 169 && o[1] == 254;
}

}  // namespace

int AdresseRetenue(const std::vector<AdresseReseau>& adresses, const std::string& choix) {
    // The lower the better; the first of the best rank wins.
    const auto rang = [&](const AdresseReseau& a) {
        // The tests run in order, so an address of the default route gets rank 1 even when it is
        // private or link-local.
        if (!choix.empty() && a.ipv4 == choix) return 0;
        if (a.routeParDefaut) return 1;
        if (Privee(a.ipv4)) return 2;
        return LienLocal(a.ipv4) ? 4 : 3;
    };
    // On an empty list min_element returns end(), whose offset 0 would pass for a valid index.
    if (adresses.empty()) return -1;
    const auto meilleure = std::min_element(adresses.begin(), adresses.end(),
                                            [&](const AdresseReseau& a, const AdresseReseau& b) { return rang(a) < rang(b); });
    return static_cast<int>(meilleure - adresses.begin());
}

std::string LigneAdresse(const AdresseReseau& adresse) {
    return adresse.interface.empty() ? adresse.ipv4 : adresse.ipv4 + "   (" + adresse.interface + ")";
}
