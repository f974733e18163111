#pragma once
// Reading of legacy Excel 97-2003 workbooks (.xls), as the federation
// publishes its licensee lists. Sheets are counted from 1 in the workbook's
// order, rows and columns from 1.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class ClasseurXls {
public:
    // The workbook of that file; nullptr when it is missing or cannot be read
    // as an .xls workbook, or when what the library found in it is not the
    // shape of one (no known format version, no sheet, too many sheets).
    static std::unique_ptr<ClasseurXls> Ouvrir(const std::filesystem::path& fichier);
    ~ClasseurXls();
    ClasseurXls(const ClasseurXls&) = delete;
    ClasseurXls& operator=(const ClasseurXls&) = delete;

    int NombreDeFeuilles() const { return feuilles_; }

    // The value of a cell as text: a text unchanged (UTF-8), a number in its
    // ordinary form (1850, 12.5), a date or time as the workbook's text of it,
    // an empty cell or one beyond the sheet's used part "". nullopt when the
    // workbook has no sheet of that index, when that sheet's dimensions are
    // beyond what the format holds, or when a cell inside them cannot be read
    // or comes back in no shape a cell has: a damaged workbook.
    std::optional<std::string> Cellule(int feuille, int ligne, int colonne);

private:
    explicit ClasseurXls(const void* poignee, int feuilles) : poignee_(poignee), feuilles_(feuilles) {}
    const void* poignee_;
    int feuilles_;
    int feuilleActive_ = 0;
    unsigned int lignesActives_ = 0;
    unsigned int colonnesActives_ = 0;
};
