#pragma once
// A published page read back as a reader sees its tables: the cells of each
// body row, their markup left off but for what they hold.
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> LignesDesTableaux(const std::string& page) {
    std::vector<std::vector<std::string>> lignes;
    for (std::size_t ligne = page.find("<tr><td"); ligne != std::string::npos; ligne = page.find("<tr><td", ligne + 1)) {
        std::vector<std::string> cellules;
        const std::size_t fin = page.find("</tr>", ligne);
        for (std::size_t k = page.find("<td", ligne); k < fin; k = page.find("<td", k + 1)) {
            const std::size_t debut = page.find('>', k) + 1;
            cellules.push_back(page.substr(debut, page.find("</td>", debut) - debut));
        }
        lignes.push_back(std::move(cellules));
    }
    return lignes;
}

// The standings page's row of player number p (rank, number, name, CP,
// total, tie-break), empty when he is not on it.
inline std::vector<std::string> LigneDuJoueur(const std::string& page, int p) {
    for (auto& cellules : LignesDesTableaux(page))
        if (cellules.size() == 6 && cellules[1] == std::to_string(p)) return cellules;
    return {};
}
