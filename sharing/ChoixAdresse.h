#pragma once
// Which of the computer's addresses the phones are given.
#include <string>
#include <vector>

#include "platform/AdressesReseau.h"

// The index of the address to give: the organiser's choice while the computer
// still has it; else the first address of the default route's interface; else
// the first one of a private network (10/8, 172.16/12, 192.168/16); else the
// first one that is not a link-local 169.254 address; else the first. -1 when
// there is none.
int AdresseRetenue(const std::vector<AdresseReseau>& adresses, const std::string& choix);

// The line of the list that offers it: "192.168.1.20   (wlan0)".
std::string LigneAdresse(const AdresseReseau& adresse);
