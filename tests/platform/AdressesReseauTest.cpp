// The interface of the default route, read from tables as Linux writes them.
#include <gtest/gtest.h>

#include "platform/AdressesReseau.h"

namespace {

const char* const Entete = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

std::string Table(const std::string& lignes) { return Entete + lignes; }

}  // namespace

TEST(InterfaceRouteParDefaut, TablesDeRoutes) {
    struct Cas {
        const char* nom;
        std::string table;
        const char* attendue;
    };
    const Cas cas[] = {
        {"one cable", Table("eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                            "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"),
         "eth0"},
        // Wi-Fi and a cable both lead out: the lower metric wins, wherever it is listed.
        {"wifi and cable", Table("wlp2s0\t00000000\t0102A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                                 "enp3s0\t00000000\t0101000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                                 "wlp2s0\t0002A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n"),
         "enp3s0"},
        // A VPN that takes two halves of the address space is not the default route.
        {"vpn halves", Table("tun0\t00000000\t0100080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n"
                             "tun0\t00000080\t0100080A\t0003\t0\t0\t0\t00000080\t0\t0\t0\n"
                             "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"),
         "wlan0"},
        // A route that is down, or a default with a mask, leads nowhere.
        {"route down", Table("eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"), ""},
        {"local network only", Table("eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"), ""},
        // As the kernel writes it: each line padded with blanks.
        {"padded", "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT      \n"
                   "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0          \n",
         "eth0"},
        {"header only", Table(""), ""},
        {"nothing", "", ""},
        // Damaged lines are passed over; the readable one still counts.
        {"damaged", Table("eth0\t0000000Z\t0101A8C0\t0003\t0\t0\t100\t00000000\n"
                          "eth1\t00000000\n"
                          "\n"
                          "eth2 00000000 0101A8C0 0003 0 0 x 00000000 0 0 0\n"
                          "wlan0 00000000 0101A8C0 0003 0 0 20 00000000 0 0 0"),
         "wlan0"},
    };
    for (const Cas& c : cas) EXPECT_EQ(InterfaceRouteParDefaut(c.table), c.attendue) << c.nom;
}
