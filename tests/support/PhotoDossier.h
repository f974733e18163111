#pragma once
// Every file of a folder and of its sub-folders, by its path inside the
// folder, with its bytes: two photos compare equal when nothing was written
// differently.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using PhotoFichiers = std::map<std::string, std::string>;

inline PhotoFichiers PhotoDossier(const std::filesystem::path& dossier) {
    PhotoFichiers f;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dossier)) {
        if (!e.is_regular_file()) continue;
        std::ifstream entree(e.path(), std::ios::binary);
        f[std::filesystem::relative(e.path(), dossier).string()] =
            std::string(std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>());
    }
    return f;
}
