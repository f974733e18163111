#include "sharing/RaccourciAuMilieu.h"

#include <vector>

std::string RaccourciAuMilieu(const std::string& texte, double largeur,
                              const std::function<double(const std::string&)>& mesure) {
    if (mesure(texte) <= largeur) return texte;
    // Where each character starts: a byte that does not continue a UTF-8 sequence.
    std::vector<std::size_t> debuts;
    for (std::size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) debuts.push_back(i);
    const std::size_t n = debuts.size();
    const auto raccourci = [&](std::size_t gardes) {
        const std::size_t tete = gardes / 2, queue = gardes - tete;
        const std::size_t finTete = tete < n ? debuts[tete] : texte.size();
        const std::size_t debutQueue = queue == 0 ? texte.size() : debuts[n - queue];
        return texte.substr(0, finTete) + "…" + texte.substr(debutQueue);
    };
    // The width only grows with the characters kept: the most that fit.
    std::size_t bas = 0, haut = n == 0 ? 0 : n - 1;
    while (bas < haut) {
        const std::size_t milieu = (bas + haut + 1) / 2;
        if (mesure(raccourci(milieu)) <= largeur) bas = milieu;
        else haut = milieu - 1;
    }
    return raccourci(bas);
}
