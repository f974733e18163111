#pragma once
// A sheet of a legacy .xls workbook read in a child process (see Isolement):
// the reading library has memory faults on damaged files, and a workbook
// downloaded badly must not take the program down with it. The child sends
// the cells back in a small format that the parent checks before use.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Isolement.h"

struct DemandeFeuilleXls {
    int feuille = 1;              // from 1
    std::vector<int> colonnes;    // from 1, in the order wanted
    std::size_t colonneArret = 0; // index in `colonnes`: the first row where that cell is empty ends the reading
    int maxLignes = 5000;         // rows 1 to maxLignes at most
};

struct FeuilleXls {
    enum class Issue {
        Lue,          // the rows read, up to the ending row
        Absente,      // no file of that name (nor a folder or other thing that is no file)
        // The file is there but gave no sound sheet: not a workbook, encrypted,
        // without that sheet, cells the library could not read or gave back in
        // no shape a cell has; or the reading crashed, ran out of time or
        // memory, or sent output that does not check.
        Endommagee,
    };
    Issue issue = Issue::Endommagee;
    std::vector<std::vector<std::string>> lignes;  // the requested cells of each row, UTF-8
};

FeuilleXls LireFeuilleXls(const std::filesystem::path& fichier, const DemandeFeuilleXls& demande,
                          const LimitesIsolement& limites = {});

// The format between child and parent: "XLS1", then 'I' (unreadable), or 'L',
// the row count and column count as 4-byte little-endian numbers, and each
// cell as its length (4 bytes) and its bytes. Nothing may follow.
std::string CoderFeuilleXls(const FeuilleXls& feuille, std::size_t colonnes);
// The sheet held by such bytes ('I' reads as damaged); nullopt when they do not check: wrong header
// or counts, a cell longer than a cell can be, text that is not UTF-8, bytes
// missing or left over.
std::optional<FeuilleXls> DecoderFeuilleXls(std::string_view octets, std::size_t colonnes, int maxLignes);
