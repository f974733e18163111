#include "sharing/ChoixAdresse.h"

#include <array>
#include <cstdio>
#include <functional>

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
    const auto premiere = [&](const std::function<bool(const AdresseReseau&)>& convient) {
        for (std::size_t i = 0; i < adresses.size(); ++i)
            if (convient(adresses[i])) return static_cast<int>(i);
        return -1;
    };
    for (const auto& convient : std::initializer_list<std::function<bool(const AdresseReseau&)>>{
             [&](const AdresseReseau& a) { return !choix.empty() && a.ipv4 == choix; },
             [](const AdresseReseau& a) { return a.routeParDefaut; },
             [](const AdresseReseau& a) { return Privee(a.ipv4); },
             [](const AdresseReseau& a) { return !LienLocal(a.ipv4); },
         })
        if (const int i = premiere(convient); i >= 0) return i;
    return adresses.empty() ? -1 : 0;
}

std::string LigneAdresse(const AdresseReseau& adresse) {
    return adresse.interface.empty() ? adresse.ipv4 : adresse.ipv4 + "   (" + adresse.interface + ")";
}
