#pragma once
// A window that stands in for one whose own code is not under test, and the
// bytes of a file as a test reads them back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Application.h"
#include "platform/Fenetre.h"

class FenetreVide : public Fenetre {
public:
    FenetreVide(Application& a, int code) : Fenetre(a, code, "Form" + std::to_string(code)) {}
};

inline std::string LireOctets(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}
