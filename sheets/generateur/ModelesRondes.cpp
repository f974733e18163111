/*
 * Builds the empty round display workbooks with libxlsxwriter: one sheet of twelve series blocks
 * for round 1, or 23 sheets with a round each. Both builders create the formats once per workbook,
 * then lay titles and framed boards by row number; closing the workbook writes the file and
 * decides the result. The name cells are styled blanks at the rows and columns that
 * TableauxRondes.cpp fills, so positions have to change in both places together.
 */
#include "ModelesRondes.h"

#include <xlsxwriter.h>

#include <vector>

namespace {

constexpr int LignesParBloc = 14;
constexpr uint8_t PapierA4 = 9;

struct FormatsRondes {
    lxw_format* serie;
    lxw_format* ronde;
    lxw_format* tournoi;
    lxw_format* entete;
    lxw_format* table;
    lxw_format* nom;
};

FormatsRondes CreerFormats(lxw_workbook* classeur) {
    FormatsRondes f{};
    f.serie = workbook_add_format(classeur);
    format_set_bold(f.serie);
    format_set_font_size(f.serie, 24);
    format_set_font_color(f.serie, LXW_COLOR_WHITE);
    format_set_bg_color(f.serie, 0x000080);
    format_set_align(f.serie, LXW_ALIGN_CENTER);
    // Horizontal and vertical alignment are held apart, so the second call adds to the first
    // instead of replacing it.
    format_set_align(f.serie, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(f.serie, LXW_BORDER_MEDIUM);
    f.ronde = workbook_add_format(classeur);
    format_set_bold(f.ronde);
    format_set_italic(f.ronde);
    format_set_font_size(f.ronde, 20);
    format_set_font_color(f.ronde, 0x000080);
    format_set_align(f.ronde, LXW_ALIGN_CENTER);
    format_set_bottom(f.ronde, LXW_BORDER_THIN);
    f.tournoi = workbook_add_format(classeur);
    format_set_bold(f.tournoi);
    format_set_font_size(f.tournoi, 18);
    format_set_align(f.tournoi, LXW_ALIGN_CENTER);
    f.entete = workbook_add_format(classeur);
    format_set_bold(f.entete);
    format_set_font_size(f.entete, 14);
    format_set_align(f.entete, LXW_ALIGN_CENTER);
    format_set_align(f.entete, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bg_color(f.entete, 0xD9D9D9);
    format_set_border(f.entete, LXW_BORDER_MEDIUM);
    f.table = workbook_add_format(classeur);
    format_set_bold(f.table);
    format_set_font_size(f.table, 18);
    format_set_align(f.table, LXW_ALIGN_CENTER);
    format_set_align(f.table, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bg_color(f.table, 0xFFF2CC);
    format_set_border(f.table, LXW_BORDER_MEDIUM);
    f.nom = workbook_add_format(classeur);
    format_set_font_size(f.nom, 18);
    format_set_align(f.nom, LXW_ALIGN_VERTICAL_CENTER);
    format_set_indent(f.nom, 1);
    format_set_border(f.nom, LXW_BORDER_MEDIUM);
    return f;
}

// Only rows are converted from 1-based numbers; columns are given to the library directly, counted
// from 0.
lxw_row_t L(int ligne) { return static_cast<lxw_row_t>(ligne - 1); }

// A title across the three columns of row `ligne` (1-based).
void Bandeau(lxw_worksheet* f, int ligne, const std::string& texte, lxw_format* format) {
    // The text goes into the left cell of the merged range, which is why a title filled in later
    // has to be written in the first column.
    worksheet_merge_range(f, L(ligne), 0, L(ligne), 2, texte.c_str(), format);
}

void Colonnes(lxw_worksheet* f) {
    worksheet_set_column(f, 0, 0, 12, nullptr);
    worksheet_set_column(f, 1, 2, 46, nullptr);
    worksheet_gridlines(f, LXW_HIDE_ALL_GRIDLINES);
    worksheet_set_paper(f, PapierA4);
    worksheet_center_horizontally(f);
    worksheet_set_margins(f, 0.5, 0.5, 0.6, 0.6);
}

// The heading row, then the framed boards from row `premiere`.
void Planches(lxw_worksheet* f, const FormatsRondes& fm, int entete, int planches) {
    worksheet_set_row(f, L(entete), 28, nullptr);
    worksheet_write_string(f, L(entete), 0, "Table", fm.entete);
    worksheet_write_string(f, L(entete), 1, "Blancs", fm.entete);
    worksheet_write_string(f, L(entete), 2, "Noirs", fm.entete);
    for (int b = 1; b <= planches; ++b) {
        // The boards follow the heading row directly: with the headings on row 22, board 1 is on
        // row 23.
        const int ligne = entete + b;
        worksheet_set_row(f, L(ligne), 40, nullptr);
        worksheet_write_number(f, L(ligne), 0, b, fm.table);
        worksheet_write_blank(f, L(ligne), 1, fm.nom);
        worksheet_write_blank(f, L(ligne), 2, fm.nom);
    }
}

std::string Ronde(int k) { return k == 1 ? "1ère ronde" : std::to_string(k) + "ème ronde"; }

}  // namespace

bool ModeleRondesSeries(const std::string& chemin, int taille) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const FormatsRondes fm = CreerFormats(classeur);
    lxw_worksheet* f = workbook_add_worksheet(classeur, "Première ronde");
    Colonnes(f);
    worksheet_set_landscape(f);
    std::vector<lxw_row_t> sauts;
    for (int k = 1; k <= 12; ++k) {
        // Block 2 starts after row 14: name on row 15, round title on 17, headings on 22. The six
        // boards of size 12 end on row 28, the last of the block, so a larger size would run into
        // the next one.
        const int debut = LignesParBloc * (k - 1);
        worksheet_set_row(f, L(debut + 1), 42, nullptr);
        Bandeau(f, debut + 1, "", fm.serie);
        Bandeau(f, debut + 3, "Première ronde", fm.ronde);
        // The tournament's name, written in the first block only.
        if (k == 1) worksheet_merge_range(f, L(6), 1, L(6), 2, "", fm.tournoi);
        Planches(f, fm, debut + 8, taille / 2);
        // A break value of 14 puts row 15 on a new page. Block 1 must be left out, since its 0
        // would end the list at once.
        if (k > 1) sauts.push_back(static_cast<lxw_row_t>(debut));
    }
    // The library reads the breaks up to a 0, so the list needs this end mark.
    sauts.push_back(0);
    worksheet_set_h_pagebreaks(f, sauts.data());
    // Each block fits a landscape page at its own size: one page per series.
    worksheet_print_area(f, 0, 0, L(12 * LignesParBloc), 2);
    return workbook_close(classeur) == LXW_NO_ERROR;
}

bool ModeleRondesSerieUnique(const std::string& chemin) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const FormatsRondes fm = CreerFormats(classeur);
    // An all-play-all of 24 players takes 23 rounds of 12 boards, the largest field these sheets
    // have room for.
    for (int k = 1; k <= 23; ++k) {
        const std::string nom = "Ronde " + std::to_string(k);
        lxw_worksheet* f = workbook_add_worksheet(classeur, nom.c_str());
        Colonnes(f);
        worksheet_set_portrait(f);
        worksheet_set_row(f, L(2), 30, nullptr);
        Bandeau(f, 2, "", fm.tournoi);
        worksheet_set_row(f, L(5), 42, nullptr);
        Bandeau(f, 5, "Série unique", fm.serie);
        worksheet_set_row(f, L(7), 30, nullptr);
        Bandeau(f, 7, Ronde(k), fm.ronde);
        // Headings on row 10 and twelve boards on rows 11 to 22, the last row of the print area.
        Planches(f, fm, 10, 12);
        worksheet_print_area(f, 0, 0, L(22), 2);
        worksheet_fit_to_pages(f, 1, 1);
    }
    return workbook_close(classeur) == LXW_NO_ERROR;
}
