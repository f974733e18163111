// Any bytes as a licensee workbook: the reading library may fail in its child
// process, never in this one. Slow (a child per input); seed it with the
// workbooks of tests/data.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/LectureXls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const std::string chemin = "/tmp/brevalo-fuzz-" + std::to_string(::getpid()) + ".xls";
    std::ofstream(chemin, std::ios::binary).write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    for (int feuille : {1, 2}) LireFeuilleXls(chemin, {feuille, {1, 2, 3, 4, 11}, 1, 5000}, {5, std::size_t{256} << 20});
    return 0;
}
