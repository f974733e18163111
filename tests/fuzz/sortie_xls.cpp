// The check of what the .xls reading child sends: no crash on any bytes, and
// what it accepts is exactly what the child would have sent for that sheet.
#include <cstdint>
#include <cstdlib>

#include "platform/LectureXls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    const auto feuille = DecoderFeuilleXls(octets, 5, 5000);
    if (feuille && CoderFeuilleXls(*feuille, 5) != octets) std::abort();
    return 0;
}
