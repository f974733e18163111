#include "platform/ClasseurXls.h"

#include <freexl.h>

#include <limits>

#include "common/Texte.h"

std::unique_ptr<ClasseurXls> ClasseurXls::Ouvrir(const std::filesystem::path& fichier) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichier, ec)) return nullptr;
    const void* poignee = nullptr;
    if (freexl_open(fichier.c_str(), &poignee) != FREEXL_OK) {
        if (poignee) freexl_close(poignee);
        return nullptr;
    }
    unsigned int feuilles = 0;
    unsigned int motDePasse = 0;
    // An encrypted workbook opens, but its cells cannot be read.
    if (freexl_get_info(poignee, FREEXL_BIFF_SHEET_COUNT, &feuilles) != FREEXL_OK ||
        (freexl_get_info(poignee, FREEXL_BIFF_PASSWORD, &motDePasse) == FREEXL_OK && motDePasse == FREEXL_BIFF_OBFUSCATED)) {
        freexl_close(poignee);
        return nullptr;
    }
    return std::unique_ptr<ClasseurXls>(new ClasseurXls(poignee, static_cast<int>(feuilles)));
}

ClasseurXls::~ClasseurXls() { freexl_close(poignee_); }

std::optional<std::string> ClasseurXls::Cellule(int feuille, int ligne, int colonne) {
    if (feuille < 1 || feuille > feuilles_) return std::nullopt;
    if (feuille != feuilleActive_) {
        if (freexl_select_active_worksheet(poignee_, static_cast<unsigned short>(feuille - 1)) != FREEXL_OK)
            return std::nullopt;
        feuilleActive_ = feuille;
    }
    if (ligne < 1 || colonne < 1 || colonne > std::numeric_limits<unsigned short>::max()) return std::string();
    FreeXL_CellValue valeur{};
    // A cell outside the sheet's used part is empty, as in the spreadsheet.
    if (freexl_get_cell_value(poignee_, static_cast<unsigned int>(ligne - 1), static_cast<unsigned short>(colonne - 1),
                              &valeur) != FREEXL_OK)
        return std::string();
    switch (valeur.type) {
        case FREEXL_CELL_INT:
            return NombreEnTexte(static_cast<double>(valeur.value.int_value));
        case FREEXL_CELL_DOUBLE:
            return NombreEnTexte(valeur.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return valeur.value.text_value ? std::string(valeur.value.text_value) : std::string();
        default:
            return std::string();
    }
}
