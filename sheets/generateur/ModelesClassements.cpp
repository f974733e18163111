#include "ModelesClassements.h"

#include <xlsxwriter.h>

#include <vector>

namespace {

struct Formats {
    lxw_format* titre;      // "CLASSEMENT" and the large sheet's title
    lxw_format* tournoi;    // the tournament's name
    lxw_format* serie;      // the series' title
    lxw_format* rondes;     // rounds played, system
    lxw_format* aide;       // a line that explains a column
    lxw_format* entete;     // column headings
    lxw_format* rang;       // rank labels
    lxw_format* joueur;     // player column
    lxw_format* corps;      // cross table and totals
    lxw_format* departage;  // tie-break texts
    lxw_format* adversaire; // large sheet: ranks of the opponents met
    lxw_format* resultat;   // large sheet: results
    lxw_format* nomLarge;   // large sheet: name cell
    lxw_format* videHaut;   // large sheet: upper row of a rank, outside the opponents
};

lxw_format* Cadre(lxw_workbook* c) {
    lxw_format* f = workbook_add_format(c);
    format_set_border(f, LXW_BORDER_THIN);
    format_set_font_name(f, "Arial");
    format_set_font_size(f, 10);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    return f;
}

lxw_format* Texte(lxw_workbook* c, double taille, bool gras, bool italique, lxw_color_t couleur) {
    lxw_format* f = workbook_add_format(c);
    format_set_font_name(f, "Arial");
    format_set_font_size(f, taille);
    if (gras) format_set_bold(f);
    if (italique) format_set_italic(f);
    format_set_font_color(f, couleur);
    return f;
}

Formats CreerFormats(lxw_workbook* c) {
    Formats f{};
    f.titre = Texte(c, 16, true, false, 0x000080);
    f.tournoi = Texte(c, 14, true, false, 0x000000);
    f.serie = Texte(c, 12, true, true, 0x800000);
    f.rondes = Texte(c, 11, false, true, 0x000000);
    f.aide = Texte(c, 9, false, true, 0x404040);
    f.entete = Cadre(c);
    format_set_bold(f.entete);
    format_set_align(f.entete, LXW_ALIGN_CENTER);
    format_set_bg_color(f.entete, 0xC0C0FF);
    f.rang = Cadre(c);
    format_set_bold(f.rang);
    format_set_align(f.rang, LXW_ALIGN_CENTER);
    format_set_bg_color(f.rang, 0xFFFFC0);
    f.joueur = Cadre(c);
    f.corps = Cadre(c);
    format_set_align(f.corps, LXW_ALIGN_CENTER);
    f.departage = Cadre(c);
    format_set_align(f.departage, LXW_ALIGN_CENTER);
    format_set_font_size(f.departage, 9);
    f.adversaire = Cadre(c);
    format_set_align(f.adversaire, LXW_ALIGN_CENTER);
    format_set_font_size(f.adversaire, 8);
    format_set_font_color(f.adversaire, 0x606060);
    format_set_bottom(f.adversaire, LXW_BORDER_NONE);
    f.resultat = Cadre(c);
    format_set_align(f.resultat, LXW_ALIGN_CENTER);
    format_set_bold(f.resultat);
    format_set_top(f.resultat, LXW_BORDER_NONE);
    f.nomLarge = Cadre(c);
    format_set_top(f.nomLarge, LXW_BORDER_NONE);
    f.videHaut = Cadre(c);
    format_set_bottom(f.videHaut, LXW_BORDER_NONE);
    return f;
}

// Rows and columns are 1-based here, as the export counts them.
lxw_row_t L(int ligne) { return static_cast<lxw_row_t>(ligne - 1); }
lxw_col_t C(int colonne) { return static_cast<lxw_col_t>(colonne - 1); }

void Ecrire(lxw_worksheet* f, int ligne, int colonne, const std::string& texte, lxw_format* format) {
    worksheet_write_string(f, L(ligne), C(colonne), texte.c_str(), format);
}
void Blanc(lxw_worksheet* f, int ligne, int colonne, lxw_format* format) {
    worksheet_write_blank(f, L(ligne), C(colonne), format);
}
void Largeur(lxw_worksheet* f, int premiere, int derniere, double largeur) {
    worksheet_set_column(f, C(premiere), C(derniere), largeur, nullptr);
}
void Imprimer(lxw_worksheet* f) {
    worksheet_set_landscape(f);
    worksheet_set_paper(f, 9);  // A4
    worksheet_fit_to_pages(f, 1, 0);
    worksheet_set_margins(f, 0.4, 0.4, 0.5, 0.5);
}

std::string Rang(int r) { return r == 1 ? "1er" : std::to_string(r) + "e"; }

// Where a standings table lies on its sheet; every column number is the sheet's.
struct Table {
    int ligneEntetes;   // the headings; ranks on the rows below
    int rangs;          // rank rows framed
    int colonneRang;    // rank labels
    int colonneJoueur;  // player column
    int premiere;       // first column of the cross table
    int joueurs;        // its columns
    int colonneTotaux;  // the first column after it
    std::vector<std::string> totaux;
};

void Tableau(lxw_worksheet* f, const Formats& fm, const Table& t) {
    Ecrire(f, t.ligneEntetes, t.colonneRang, "Rang", fm.entete);
    Ecrire(f, t.ligneEntetes, t.colonneJoueur, "Joueur  ( club )  ( CP )", fm.entete);
    Largeur(f, t.colonneRang, t.colonneRang, 5);
    Largeur(f, t.colonneJoueur, t.colonneJoueur, 50);
    for (int j = 1; j <= t.joueurs; ++j) Ecrire(f, t.ligneEntetes, t.premiere + j - 1, std::to_string(j), fm.entete);
    if (t.joueurs > 0) Largeur(f, t.premiere, t.premiere + t.joueurs - 1, 4);
    for (std::size_t k = 0; k < t.totaux.size(); ++k) {
        const int c = t.colonneTotaux + static_cast<int>(k);
        Ecrire(f, t.ligneEntetes, c, t.totaux[k], fm.entete);
        // The tie-break texts of a Swiss series are long; the other totals short.
        Largeur(f, c, c, t.totaux[k] == "Départage" ? 24 : 9);
    }
    const int derniere = t.colonneTotaux + static_cast<int>(t.totaux.size()) - 1;
    for (int r = 1; r <= t.rangs; ++r) {
        const int ligne = t.ligneEntetes + r;
        Ecrire(f, ligne, t.colonneRang, Rang(r), fm.rang);
        Blanc(f, ligne, t.colonneJoueur, fm.joueur);
        for (int c = t.premiere; c < t.premiere + t.joueurs; ++c) Blanc(f, ligne, c, fm.corps);
        for (int c = t.colonneTotaux; c <= derniere; ++c)
            Blanc(f, ligne, c, t.totaux[static_cast<std::size_t>(c - t.colonneTotaux)] == "Départage" ? fm.departage : fm.corps);
    }
    worksheet_freeze_panes(f, L(t.ligneEntetes + 1), 0);
}

// Sheets 1 to 12 of a series size: the titles that the export writes in rows
// 2, 4 and 6, the headings in row 7, ranks from row 8; cross table, Total,
// wins and Sonneborn-Berger after the player column.
void FeuilleDeSerie(lxw_worksheet* f, const Formats& fm, int taille) {
    const bool petite = taille <= 6;
    const int joueur = petite ? 4 : 3, premiere = petite ? 6 : 4;
    Ecrire(f, 1, joueur, "CLASSEMENT", fm.titre);
    Blanc(f, 2, joueur, fm.tournoi);
    Blanc(f, 4, joueur, fm.serie);
    Blanc(f, 6, petite ? 5 : 4, fm.rondes);
    Tableau(f, fm, {7, taille, joueur - 1, joueur, premiere, taille, premiere + taille, {"Total", "Vict.", "Sonn.-B."}});
    if (petite) Largeur(f, 5, 5, 2);
    Imprimer(f);
}

// The Swiss series of a mixed tournament up to 24 players: titles in rows 2,
// 4 and 5 (columns 3 and 4), headings in row 6, ranks from row 7, Total, tie-break
// and "Dep" from the column the registration gives the size.
void FeuilleSuisse(lxw_worksheet* f, const Formats& fm, int taille) {
    const int total = taille == 4 ? 14 : taille == 6 ? 20 : taille == 8 ? 26 : 28;
    const int rangs = total - 4;
    Ecrire(f, 1, 3, "CLASSEMENT", fm.titre);
    Blanc(f, 2, 3, fm.tournoi);
    Blanc(f, 2, 4, fm.tournoi);
    Blanc(f, 4, 3, fm.serie);
    Blanc(f, 4, 4, fm.serie);
    Blanc(f, 5, 3, fm.rondes);
    Blanc(f, 5, 4, fm.rondes);
    Tableau(f, fm, {6, rangs, 2, 3, 4, rangs, total, {"Total", "Départage", "Dep"}});
    Imprimer(f);
}

// The large Swiss series: two rows a rank (the ranks of the opponents met
// above, the results, the name, the Total and the tie-break below), in blocks
// of ranks 1-10, 11-23, 24-37 and 38-50, each on a page of its own under
// headings repeated on the row before it.
void FeuilleGrandeSuisse(lxw_worksheet* f, const Formats& fm, const std::string& sousTitre, int blocs) {
    struct Bloc {
        int base, premier, dernier;
    };
    const Bloc tous[] = {{7, 1, 10}, {29, 11, 23}, {58, 24, 37}, {89, 38, 50}};
    Ecrire(f, 1, 3, "Classement du système suisse", fm.titre);
    Ecrire(f, 3, 3, sousTitre, fm.serie);
    Ecrire(f, 5, 4, "Rang des adversaires rencontrés, le mieux classé d'abord ;", fm.aide);
    Blanc(f, 6, 4, fm.aide);
    Blanc(f, 7, 4, fm.rondes);
    Ecrire(f, 6, 24, "Total", fm.entete);
    Ecrire(f, 6, 25, "Départage", fm.entete);
    Largeur(f, 1, 1, 2);
    Largeur(f, 2, 2, 5);
    Largeur(f, 3, 3, 52);
    Largeur(f, 4, 23, 3.6);
    Largeur(f, 24, 24, 7);
    Largeur(f, 25, 25, 28);
    std::vector<lxw_row_t> sauts;
    for (int b = 0; b < blocs; ++b) {
        const Bloc& bloc = tous[b];
        const int entetes = b == 0 ? 7 : bloc.base;
        Ecrire(f, entetes, 2, "Rang", fm.entete);
        Ecrire(f, entetes, 3, "Joueur  ( club )  ( CP )", fm.entete);
        if (b > 0) {
            Ecrire(f, entetes, 4, "Adversaires rencontrés et score réalisé contre chacun d'eux", fm.aide);
            Ecrire(f, entetes, 24, "Total", fm.entete);
            Ecrire(f, entetes, 25, "Départage", fm.entete);
            // Each block starts a page, with the blank rows before its headings.
            sauts.push_back(L(tous[b - 1].base + 2 * (tous[b - 1].dernier - tous[b - 1].premier + 1) + 1));
        }
        for (int k = bloc.premier; k <= bloc.dernier; ++k) {
            const int haut = bloc.base + 2 * (k - bloc.premier) + 1, bas = haut + 1;
            worksheet_merge_range(f, L(haut), C(2), L(bas), C(2), Rang(k).c_str(), fm.rang);
            Blanc(f, haut, 3, fm.videHaut);
            Blanc(f, bas, 3, fm.nomLarge);
            for (int c = 4; c <= 23; ++c) {
                Blanc(f, haut, c, fm.adversaire);
                Blanc(f, bas, c, fm.resultat);
            }
            Blanc(f, haut, 24, fm.videHaut);
            Blanc(f, haut, 25, fm.videHaut);
            Blanc(f, bas, 24, fm.resultat);
            Blanc(f, bas, 25, fm.departage);
        }
    }
    sauts.push_back(0);
    worksheet_set_h_pagebreaks(f, sauts.data());
    Imprimer(f);
}

void FeuillesSuisses(lxw_workbook* classeur, const Formats& fm, int taille) {
    FeuilleSuisse(workbook_add_worksheet(classeur, "Série suisse"), fm, taille);
    FeuilleGrandeSuisse(workbook_add_worksheet(classeur, "Grande série suisse"), fm,
                        "Série suisse, 25 joueurs et plus", 3);
}

}  // namespace

bool ModeleDeSeries(const std::string& chemin, int taille) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const Formats fm = CreerFormats(classeur);
    for (int k = 1; k <= 12; ++k)
        FeuilleDeSerie(workbook_add_worksheet(classeur, ("Série " + std::to_string(k)).c_str()), fm, taille);
    FeuillesSuisses(classeur, fm, taille);
    return workbook_close(classeur) == LXW_NO_ERROR;
}

bool ModeleSerieUnique(const std::string& chemin) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const Formats fm = CreerFormats(classeur);
    // Up to 24 players, all-play-all or Swiss: the tournament's name in row 5,
    // the system and the rounds in row 6, headings in row 7, ranks from row 8,
    // cross table in columns 4 to 27, Total in 28 and the tie-break in 29.
    lxw_worksheet* f1 = workbook_add_worksheet(classeur, "Série unique");
    Ecrire(f1, 1, 3, "CLASSEMENT", fm.titre);
    Blanc(f1, 5, 3, fm.tournoi);
    Blanc(f1, 6, 3, fm.serie);
    Blanc(f1, 6, 4, fm.rondes);
    Blanc(f1, 6, 5, fm.rondes);
    Tableau(f1, fm, {7, 24, 2, 3, 4, 24, 28, {"Total", "Départage"}});
    Imprimer(f1);
    for (int k = 2; k <= 12; ++k) {
        lxw_worksheet* f = workbook_add_worksheet(classeur, ("Feuille " + std::to_string(k)).c_str());
        Ecrire(f, 1, 2, "Feuille libre", fm.aide);
    }
    FeuillesSuisses(classeur, fm, 12);
    return workbook_close(classeur) == LXW_NO_ERROR;
}

bool ModeleSuisseIntegral(const std::string& chemin) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const Formats fm = CreerFormats(classeur);
    FeuilleGrandeSuisse(workbook_add_worksheet(classeur, "Système suisse intégral"), fm, "Système suisse intégral", 4);
    return workbook_close(classeur) == LXW_NO_ERROR;
}
