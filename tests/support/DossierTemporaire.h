#pragma once
// A fresh program folder for one test: BREVALO_DOSSIER points into a new
// temporary folder, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class DossierTemporaire {
public:
    // With creer false, the program folder itself does not exist yet.
    explicit DossierTemporaire(bool creer = true) {
        std::random_device rd;
        racine_ = std::filesystem::temp_directory_path() / ("brevalo-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(racine_);
        programme_ = racine_ / "Jeux de dames";
        if (creer) std::filesystem::create_directories(programme_);
        setenv("BREVALO_DOSSIER", programme_.c_str(), 1);
    }
    ~DossierTemporaire() {
        unsetenv("BREVALO_DOSSIER");
        std::error_code ec;
        std::filesystem::remove_all(racine_, ec);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Programme() const { return programme_; }
    std::filesystem::path Tournois() const { return programme_ / "Tournois"; }

private:
    std::filesystem::path racine_, programme_;
};
