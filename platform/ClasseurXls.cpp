/*
 * Opens an old Excel workbook through the FreeXL library and hands out its cells as text. Ouvrir
 * checks the file before an object exists, so an instance starts with an open handle and at least
 * one sheet. Cellule selects the sheet asked for, tests the position against its dimensions and
 * converts the value by its type. The selected sheet is remembered between calls, so reading one
 * sheet through before the next avoids repeated selections.
 */
#include "platform/ClasseurXls.h"

#include <freexl.h>

#include <cmath>
#include <limits>

#include "common/Texte.h"

namespace {

// What a legacy workbook can hold: 65,536 rows and 256 columns a sheet (fewer
// in the older versions), and far fewer sheets than this.
constexpr unsigned int kLignesMaximales = 65536;
constexpr unsigned int kColonnesMaximales = 256;
constexpr unsigned int kFeuillesMaximales = 4096;

bool VersionConnue(unsigned int version) {
    switch (version) {
        case FREEXL_BIFF_VER_2:
        case FREEXL_BIFF_VER_3:
        case FREEXL_BIFF_VER_4:
        case FREEXL_BIFF_VER_5:
        case FREEXL_BIFF_VER_8:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::unique_ptr<ClasseurXls> ClasseurXls::Ouvrir(const std::filesystem::path& fichier) {
    std::error_code ec;
    // The error_code form returns false instead of throwing, and a folder is refused along with a
    // missing file.
    if (!std::filesystem::is_regular_file(fichier, ec)) return nullptr;
    const void* poignee = nullptr;
    if (freexl_open(fichier.c_str(), &poignee) != FREEXL_OK) {
        // A failed open can still leave a handle, which has to be released here.
        if (poignee) freexl_close(poignee);
        return nullptr;
    }
    unsigned int feuilles = 0;
    unsigned int version = 0;
    unsigned int motDePasse = 0;
    // A damaged file may open and yet hold no workbook the library recognised:
    // no version, no sheet. An encrypted workbook opens, but its cells cannot
    // be read.
    if (freexl_get_info(poignee, FREEXL_BIFF_SHEET_COUNT, &feuilles) != FREEXL_OK || feuilles < 1 ||
        feuilles > kFeuillesMaximales || freexl_get_info(poignee, FREEXL_BIFF_VERSION, &version) != FREEXL_OK ||
        !VersionConnue(version) ||
        (freexl_get_info(poignee, FREEXL_BIFF_PASSWORD, &motDePasse) == FREEXL_OK && motDePasse == FREEXL_BIFF_OBFUSCATED)) {
        freexl_close(poignee);
        return nullptr;
    }
    // From here the object owns the handle and its destructor closes it. The constructor is
    // private, which rules out make_unique.
    return std::unique_ptr<ClasseurXls>(new ClasseurXls(poignee, static_cast<int>(feuilles)));
}

ClasseurXls::~ClasseurXls() { freexl_close(poignee_); }

std::optional<std::string> ClasseurXls::Cellule(int feuille, int ligne, int colonne) {
    if (feuille < 1 || feuille > feuilles_) return std::nullopt;
    if (feuille != feuilleActive_) {
        unsigned int lignes = 0;
        unsigned short colonnes = 0;
        // The library counts sheets from 0, and feuille - 1 fits an unsigned short because Ouvrir
        // caps the count at 4096.
        if (freexl_select_active_worksheet(poignee_, static_cast<unsigned short>(feuille - 1)) != FREEXL_OK ||
            freexl_worksheet_dimensions(poignee_, &lignes, &colonnes) != FREEXL_OK || lignes > kLignesMaximales ||
            colonnes > kColonnesMaximales)
            return std::nullopt;
        feuilleActive_ = feuille;
        lignesActives_ = lignes;
        colonnesActives_ = colonnes;
    }
    // A cell outside the sheet's used part is empty, as in the spreadsheet.
    if (ligne < 1 || colonne < 1 || static_cast<unsigned int>(ligne) > lignesActives_ ||
        static_cast<unsigned int>(colonne) > colonnesActives_)
        return std::string();
    // Both positions are now at least 1 and within the sheet, so neither subtraction wraps: row 1,
    // column 3 is read as 0, 2.
    FreeXL_CellValue valeur{};
    if (freexl_get_cell_value(poignee_, static_cast<unsigned int>(ligne - 1), static_cast<unsigned short>(colonne - 1),
                              &valeur) != FREEXL_OK)
        return std::nullopt;
    switch (valeur.type) {
        case FREEXL_CELL_NULL:
            return std::string();
        case FREEXL_CELL_INT:
            // An int converts to double exactly, so whole numbers and decimals share one
            // formatting path.
            return NombreEnTexte(static_cast<double>(valeur.value.int_value));
        case FREEXL_CELL_DOUBLE:
            if (!std::isfinite(valeur.value.double_value)) return std::nullopt;
            return NombreEnTexte(valeur.value.double_value);
        // The library delivers dates and times as text too, so these types are read from the same
        // member.
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            if (!valeur.value.text_value) return std::nullopt;
            return std::string(valeur.value.text_value);
        default:
            return std::nullopt;
    }
}
