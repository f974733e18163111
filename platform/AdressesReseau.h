#pragma once
// This computer's addresses on its networks, as the sharing of the pages
// offers them to the organiser.
#include <string>
#include <string_view>

struct AdresseReseau {
    std::string interface;  // "wlan0", "eth0"...
    std::string ipv4;       // "192.168.1.20"
    // The interface carries the default route: the network that leads out,
    // the one the phones of the hall are most likely on.
    bool routeParDefaut = false;
};

// The interface of the default route in the text of Linux's routing table
// (/proc/net/route): a route that is up, to 0.0.0.0/0, the lowest metric
// winning; "" when there is none. Lines it cannot read are passed over.
std::string InterfaceRouteParDefaut(std::string_view table);
