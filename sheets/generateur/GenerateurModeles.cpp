// Builds the program's default standings templates, "Classements4.xlsx" to
// "Classements12.xlsx" and "ClassementsUN.xlsx", and a C++ source that carries
// their bytes into the program.
//   brevalo_generateur_modeles <folder of the workbooks> <source to write>
#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The formats belong to the workbook that made them and are freed when it is closed, so each
// workbook needs a set of its own.
struct Formats {
    lxw_format* titre;
    lxw_format* sousTitre;
    lxw_format* entete;
    lxw_format* rang;
    lxw_format* corps;
};

Formats CreerFormats(lxw_workbook* classeur) {
    Formats f{};
    f.titre = workbook_add_format(classeur);
    format_set_bold(f.titre);
    format_set_font_size(f.titre, 16);
    format_set_font_color(f.titre, 0x000080);
    f.sousTitre = workbook_add_format(classeur);
    format_set_bold(f.sousTitre);
    format_set_italic(f.sousTitre);
    format_set_font_size(f.sousTitre, 12);
    f.entete = workbook_add_format(classeur);
    format_set_bold(f.entete);
    format_set_align(f.entete, LXW_ALIGN_CENTER);
    format_set_bg_color(f.entete, 0xC0C0FF);
    format_set_border(f.entete, LXW_BORDER_THIN);
    f.rang = workbook_add_format(classeur);
    format_set_bold(f.rang);
    format_set_align(f.rang, LXW_ALIGN_CENTER);
    format_set_bg_color(f.rang, 0xFFFFC0);
    format_set_border(f.rang, LXW_BORDER_THIN);
    f.corps = workbook_add_format(classeur);
    format_set_align(f.corps, LXW_ALIGN_CENTER);
    format_set_border(f.corps, LXW_BORDER_THIN);
    return f;
}

// 1-based rows and columns, as the program writes them.
void Ecrire(lxw_worksheet* f, int ligne, int colonne, const std::string& texte, lxw_format* format) {
    worksheet_write_string(f, static_cast<lxw_row_t>(ligne - 1), static_cast<lxw_col_t>(colonne - 1), texte.c_str(), format);
}

// Writes an empty cell for the sake of its format; the library keeps a blank cell only when it has
// one.
void Encadrer(lxw_worksheet* f, int ligne, int colonne, lxw_format* format) {
    worksheet_write_blank(f, static_cast<lxw_row_t>(ligne - 1), static_cast<lxw_col_t>(colonne - 1), format);
}

void Largeur(lxw_worksheet* f, int colonne, double largeur) {
    worksheet_set_column(f, static_cast<lxw_col_t>(colonne - 1), static_cast<lxw_col_t>(colonne - 1), largeur, nullptr);
}

std::string Rang(int r) { return r == 1 ? "1er" : std::to_string(r) + "e"; }

// A standings table: the players' column, the cross table of n columns from
// `premiere`, then the totals' columns, under the headings of row 7 and
// framed for n ranks from row 8.
void Tableau(lxw_worksheet* f, const Formats& fm, int colonneRang, int colonneJoueur, int premiere, int n,
             const std::vector<std::string>& totaux) {
    Ecrire(f, 7, colonneRang, "Rang", fm.entete);
    Ecrire(f, 7, colonneJoueur, "Joueur  ( club )  ( CP )", fm.entete);
    Largeur(f, colonneRang, 6);
    Largeur(f, colonneJoueur, 46);
    // With `premiere` 4 and n = 8 the cross table takes columns 4 to 11 and three totals take 12
    // to 14, which makes `derniere` 4 + 8 + 3 - 1 = 14.
    for (int j = 1; j <= n; ++j) {
        Ecrire(f, 7, premiere + j - 1, std::to_string(j), fm.entete);
        Largeur(f, premiere + j - 1, 4.5);
    }
    for (std::size_t t = 0; t < totaux.size(); ++t) {
        Ecrire(f, 7, premiere + n + static_cast<int>(t), totaux[t], fm.entete);
        Largeur(f, premiere + n + static_cast<int>(t), 10);
    }
    const int derniere = premiere + n + static_cast<int>(totaux.size()) - 1;
    for (int r = 1; r <= n; ++r) {
        Ecrire(f, 7 + r, colonneRang, Rang(r), fm.rang);
        // Frames the player column and everything from the cross table on, but not a gap between
        // them: with the player in column 4 and the cross table from column 6, column 5 stays
        // bare.
        for (int c = colonneJoueur; c <= derniere; ++c)
            if (c != colonneRang && (c == colonneJoueur || c >= premiere)) Encadrer(f, 7 + r, c, fm.corps);
    }
}

void Titres(lxw_worksheet* f, const Formats& fm, int colonne, const std::string& titre, const std::string& sousTitre) {
    Ecrire(f, 1, colonne, titre, fm.titre);
    if (!sousTitre.empty()) Ecrire(f, 3, colonne, sousTitre, fm.sousTitre);
}

// Series sheets 1 to 12 in the layout of their size, then the Swiss series
// up to 24 players (13) and the large Swiss series (14).
void FeuillesSuisses(lxw_workbook* classeur, const Formats& fm) {
    // Sheets take their places in the order they are added, so these two become 13 and 14 only
    // because each caller has added twelve before.
    lxw_worksheet* f13 = workbook_add_worksheet(classeur, "Série suisse");
    Titres(f13, fm, 3, "Classement de la série suisse", "Système suisse");
    Tableau(f13, fm, 2, 3, 4, 24, {"Total", "Départage"});
    lxw_worksheet* f14 = workbook_add_worksheet(classeur, "Grande série suisse");
    Titres(f14, fm, 3, "Classement de la série suisse", "Système suisse, 25 joueurs et plus");
    // This sheet gets headings only: no rank rows are framed and there is no cross table, unlike
    // the sheet before it.
    Ecrire(f14, 7, 2, "Rang", fm.entete);
    Ecrire(f14, 7, 3, "Joueur  ( club )  ( CP )", fm.entete);
    Ecrire(f14, 7, 4, "Total", fm.entete);
    Ecrire(f14, 7, 5, "Départage", fm.entete);
    Largeur(f14, 3, 46);
    Largeur(f14, 4, 10);
    Largeur(f14, 5, 12);
}

// The file at `chemin` is written by workbook_close, which also frees the workbook and its
// formats; its return value therefore decides success.
bool ModeleDeSeries(const std::string& chemin, int s) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const Formats fm = CreerFormats(classeur);
    // Sizes 4 and 6 place rank, player and cross table in columns 3, 4 and 6, with column 5 left
    // free; larger sizes use 2, 3 and 4 without a gap.
    const bool petit = s <= 6;
    for (int k = 1; k <= 12; ++k) {
        const std::string nom = "Série " + std::to_string(k);
        lxw_worksheet* f = workbook_add_worksheet(classeur, nom.c_str());
        const int joueur = petit ? 4 : 3;
        Titres(f, fm, joueur, "Classement", "");
        Tableau(f, fm, joueur - 1, joueur, petit ? 6 : 4, s, {"Total", "Victoires", "Sonneborn-Berger"});
    }
    FeuillesSuisses(classeur, fm);
    return workbook_close(classeur) == LXW_NO_ERROR;
}

bool ModeleSerieUnique(const std::string& chemin) {
    lxw_workbook* classeur = workbook_new(chemin.c_str());
    if (!classeur) return false;
    const Formats fm = CreerFormats(classeur);
    lxw_worksheet* f1 = workbook_add_worksheet(classeur, "Série unique");
    Titres(f1, fm, 3, "Classement de la série unique", "");
    Tableau(f1, fm, 2, 3, 4, 24, {"Total", "Départage"});
    // These sheets hold places 2 to 12, so the Swiss sheets have the same numbers as in the series
    // workbooks.
    for (int k = 2; k <= 12; ++k) {
        const std::string nom = "Feuille " + std::to_string(k);
        lxw_worksheet* f = workbook_add_worksheet(classeur, nom.c_str());
        Titres(f, fm, 2, "Classement", "Feuille libre");
    }
    FeuillesSuisses(classeur, fm);
    return workbook_close(classeur) == LXW_NO_ERROR;
}

// False means the file could not be opened; an empty file gives true and an empty `octets`. Binary
// mode keeps the bytes unchanged on systems that translate line ends.
bool Lire(const std::string& chemin, std::string& octets) {
    std::ifstream f(chemin, std::ios::binary);
    if (!f) return false;
    octets.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

}  // namespace

// Builds each workbook, reads its bytes back and appends them to the source text, which is written
// out at the very end. A workbook that fails ends the run with code 1 before the source file is
// touched; a wrong number of arguments gives 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <source.cpp>\n", argv[0]);
        return 2;
    }
    const std::string dossier = argv[1];
    const std::vector<std::string> noms = {"Classements4.xlsx", "Classements6.xlsx", "Classements8.xlsx",
                                           "Classements10.xlsx", "Classements12.xlsx", "ClassementsUN.xlsx"};
    // Runs parallel to `noms`: an entry added to one needs its partner at the same index in the
    // other. The value 30 selects the single-series layout.
    const int tailles[] = {4, 6, 8, 10, 12, 30};
    std::string source =
        "// Generated by brevalo_generateur_modeles: the default standings templates.\n"
        "#include \"sheets/ModelesParDefaut.h\"\n\nnamespace {\n";
    for (std::size_t i = 0; i < noms.size(); ++i) {
        const std::string chemin = dossier + "/" + noms[i];
        const bool ok = tailles[i] == 30 ? ModeleSerieUnique(chemin) : ModeleDeSeries(chemin, tailles[i]);
        std::string octets;
        if (!ok || !Lire(chemin, octets)) {
            std::fprintf(stderr, "cannot write %s\n", chemin.c_str());
            return 1;
        }
        // The index names the array, modele0 to modele5, and the table written further down refers
        // to it by the same number.
        source += "const unsigned char modele" + std::to_string(i) + "[] = {";
        for (std::size_t b = 0; b < octets.size(); ++b) {
            if (b % 24 == 0) source += "\n";
            // Without the cast a byte such as 0xE9 would come out as -23 where char is signed,
            // which the initialiser of an unsigned char array does not accept.
            source += std::to_string(static_cast<unsigned char>(octets[b])) + ",";
        }
        source += "\n};\n";
    }
    source += "}  // namespace\n\nconst std::vector<ModeleEmbarque>& ModelesEmbarques() {\n"
              "    static const std::vector<ModeleEmbarque> modeles = {\n";
    // sizeof gives the exact length of the workbook, as the array is a list of numbers with no
    // terminator.
    for (std::size_t i = 0; i < noms.size(); ++i)
        source += "        {\"" + noms[i] + "\", modele" + std::to_string(i) + ", sizeof modele" + std::to_string(i) + "},\n";
    source += "    };\n    return modeles;\n}\n";
    std::ofstream sortie(argv[2], std::ios::binary);
    sortie << source;
    return sortie ? 0 : 1;
}
