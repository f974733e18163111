// Any bytes as a workbook to fill; half the inputs first have the declared
// size of every entry, in its local and central headers, replaced by a size
// taken from the input, so that archives declaring what they do not hold (4
// GB, a ratio no XML has, fewer bytes than held) are tried whatever else the
// fuzzer finds. Opening must end in a workbook or a refusal, never in a crash
// or an exhausted memory.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "sheets/ClasseurXlsx.h"

namespace {

void Ecrire32(std::string& octets, std::size_t i, std::uint32_t v) {
    for (std::size_t k = 0; k < 4; ++k) octets[i + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
}

// Every local (size at 22) and central (size at 24) header of the archive.
void DeclarerTailles(std::string& octets, std::uint32_t taille) {
    for (const auto& [signature, champ] : {std::pair{std::string("PK\3\4", 4), std::size_t{22}},
                                           std::pair{std::string("PK\1\2", 4), std::size_t{24}}})
        for (std::size_t i = octets.find(signature); i != std::string::npos; i = octets.find(signature, i + 4))
            if (i + champ + 4 <= octets.size()) Ecrire32(octets, i + champ, taille);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const std::string chemin = "/tmp/brevalo-fuzz-" + std::to_string(::getpid()) + ".xlsx";
    std::string octets(reinterpret_cast<const char*>(donnees), taille);
    if (octets.size() > 5 && (octets[0] & 1)) {
        std::uint32_t declaree = 0;
        for (std::size_t k = 0; k < 4; ++k) declaree |= static_cast<std::uint32_t>(static_cast<unsigned char>(octets[1 + k])) << (8 * k);
        octets.erase(0, 5);
        DeclarerTailles(octets, declaree);
    }
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (auto classeur = ClasseurXlsx::Ouvrir(chemin)) classeur->EcrireTexte(1, 1, 1, "x");
    return 0;
}
