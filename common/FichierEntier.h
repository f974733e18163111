#pragma once
// Whole-file reads and writes. A rewrite goes to a temporary file in the same
// folder, then is renamed over the old one, so a crash or a full disk never
// leaves a half-written file.
#include <filesystem>
#include <optional>
#include <string>

bool EcrireFichierEntier(const std::filesystem::path& fichier, std::string_view octets);
std::optional<std::string> LireFichierEntier(const std::filesystem::path& fichier);
