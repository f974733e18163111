// Which address the phones are given, for the networks a club's computer has.
#include <gtest/gtest.h>

#include "sharing/ChoixAdresse.h"

// Checks the order of preference behind the returned index: the address chosen earlier if still
// present, then the default route, then a private network, then anything but link-local, then
// whatever is left. An empty list gives -1, even with an earlier choice.
TEST(AdresseRetenue, ReseauxDUnOrdinateur) {
    const AdresseReseau wifi{"wlan0", "192.168.1.20", false}, cable{"eth0", "10.0.0.5", false},
        vpn{"tun0", "100.64.3.2", false}, lienLocal{"eth1", "169.254.7.9", false},
        publique{"eth2", "203.0.113.4", false};
    // Takes its argument by value, so the shared constants keep their false flag for the cases
    // without a route.
    auto route = [](AdresseReseau a) {
        a.routeParDefaut = true;
        return a;
    };
    struct Cas {
        const char* nom;
        std::vector<AdresseReseau> adresses;
        std::string choix;
        int attendue;
    };
    const Cas cas[] = {
        {"none", {}, "", -1},
        {"none, a choice from before", {}, "192.168.1.20", -1},
        {"default route second", {vpn, route(wifi), cable}, "", 1},
        {"the organiser's choice first", {vpn, route(wifi), cable}, "10.0.0.5", 2},
        // A choice the computer no longer has (the cable unplugged).
        {"choice gone", {vpn, route(wifi)}, "10.0.0.5", 1},
        {"no route: a private network", {vpn, lienLocal, cable, wifi}, "", 2},
        {"no route, no private network: not link-local", {lienLocal, publique}, "", 1},
        {"link-local alone", {lienLocal}, "", 0},
        // Two addresses on the route's interface: its first.
        {"two on the route", {vpn, route(cable), route(wifi)}, "", 1},
        {"bad text never private", {{"x", "192.168.1", false}, {"y", "192.168.1.2.3", false}, wifi}, "", 2},
    };
    for (const Cas& c : cas) EXPECT_EQ(AdresseRetenue(c.adresses, c.choix), c.attendue) << c.nom;
}

// An empty interface name drops the parentheses and the spaces before them.
TEST(AdresseRetenue, LigneDeLaListe) {
    EXPECT_EQ(LigneAdresse({"wlan0", "192.168.1.20", true}), "192.168.1.20   (wlan0)");
    EXPECT_EQ(LigneAdresse({"", "10.0.0.5", false}), "10.0.0.5");
}
