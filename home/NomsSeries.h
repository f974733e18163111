#pragma once
// The naming schemes of the series and the files that store them:
// "NomDesSéries" (the scheme of a tournament) and "NomsSériesPerso" (the
// organiser's own twelve names, a tournament copy and a shared copy).
#include <array>
#include <optional>
#include <string>

using NomsDouze = std::array<std::string, 12>;

constexpr int SchemaPerso = 4;
constexpr int SchemaParDefaut = 2;

// Names of series 1 to 12 in built-in scheme 0 to 3.
const NomsDouze& NomsDuSchema(int schema);
// The five items of the scheme list.
const std::array<std::string, 5>& IntitulesSchemas();

// The scheme stored for a tournament; nullopt when the file is missing, empty
// or holds no scheme 0 to 4.
std::optional<int> LireSchema(const std::string& nomTournoi);
[[nodiscard]] bool EcrireSchema(const std::string& nomTournoi, int schema);

std::string CheminNomsPersoTournoi(const std::string& nomTournoi);
std::string CheminNomsPersoPartage();
// The twelve names of a "NomsSériesPerso" file; nullopt when it cannot be read.
std::optional<NomsDouze> LireNomsPerso(const std::string& chemin);
[[nodiscard]] bool EcrireNomsPerso(const std::string& chemin, const NomsDouze& noms);
