/*
 * Builds the standings window in code and answers its buttons, switches and grids. Load runs a
 * fixed sequence: the buttons are placed, the series shown is read, the main grid is sized from
 * it, then the switches and the frozen copy are placed against that grid's final geometry, and the
 * heading and ranking come last. Settings and the current series live in the shared m_, while
 * serie_ and avecCopie_ hold what this window derived from it. Handlers that change a heading, a
 * column or the series alter m_ and reload the window, so that Load lays it out again. Manual
 * tie-breaks pass through hidden text boxes into the Dep cells and move rows only when Command3
 * validates them.
 */
#include "standings/Form11.h"

#include <cmath>

#include "common/Texte.h"
#include "sheets/ExportClassements.h"
#include "sheets/ModelesClassements.h"
#include "standings/GrilleClassement.h"
#include "standings/ImpressionClassement.h"
#include "tournament/GenreSerie.h"
#include "tournament/TextesClassement.h"

namespace {

constexpr Couleur Blanc = 0xFFFFFF, Bleu = 0x0000FF, Cyan = 0x00FFFF, Gris = 0x707070;
constexpr Couleur FondRang = 0xAA0001, FondNumero = 0xFFC001, FondNom = 0xFF8001, FondCp = 0xFFC080,
                  FondTotal = 0xFFFF80, FondDepartage = 0x80FF80, FondDep = 0xFFC080;
const std::string SerieUnique = "   Classement de la série unique ! ";

// Leaves (r, c) as the grid's current cell: a cell setting made right after a call, such as the
// white text of the rank column, still lands on that cell.
void Colorer(MSFlexGrid& g, int r, int c, Couleur fond) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetCellBackColor(fond);
}

// After `avant`, with the gap between buttons.
void Apres(CommandButton& b, const CommandButton& avant, float espacement) {
    // `avant` must already have its final left edge and width, so a row of buttons is laid out
    // from left to right.
    b.Left = avant.Left + avant.Width + espacement;
}

// The scroll bars that a grid shows for its cells, each taking `barre`
// twips from the room of the other.
struct Barres {
    bool horizontale = false, verticale = false;
};
// Each bar can make the other necessary, so the horizontal one is decided twice. With a grid of
// 1000 by 500, a bar of 50, columns of 980 and rows of 520: the columns fit at first, the rows do
// not, and the vertical bar then leaves 950, so both bars show. No further pass is needed, because
// a horizontal bar added at the end only takes more height from rows that already overflow.
Barres BarresDe(const MSFlexGrid& g, float barre) {
    float colonnes = 0, lignes = 0;
    for (int c = 0; c < g.Cols(); ++c) colonnes += g.ColWidth(c);
    for (int r = 0; r < g.Rows(); ++r) lignes += g.RowHeight(r);
    Barres b;
    // Bit 1 of ScrollBars allows the horizontal bar and bit 2 the vertical one; 3 allows both.
    b.horizontale = (g.ScrollBars & 1) && colonnes > g.Width;
    b.verticale = (g.ScrollBars & 2) && lignes > g.Height - (b.horizontale ? barre : 0);
    b.horizontale = (g.ScrollBars & 1) && colonnes > g.Width - (b.verticale ? barre : 0);
    return b;
}

}  // namespace

// Sets what does not depend on the series or the screen scale; Load sets the rest. The handlers
// capture `this` and read m_, serie_ and avecCopie_ at the time of the click, so they see the
// values left by the last Load or computation.
Form11::Form11(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form11"), m_(m) {
    BackColor = 0x004000;
    Font.Name = "Brush Script MT";
    Font.Size = 8.25f;
    Font.Italic = true;

    Image1.Stretch = true;
    Text2.SetBackColor(0x804000);
    Text2.ForeColor = Cyan;
    Text2.BorderStyle = false;
    PoliceArial(Text2, 12, true, true);

    for (CommandButton* b : {&Command1, &Command6, &Command5}) PoliceArial(*b, 8.25f, true, true);
    PoliceArial(Command2, 11.25f, true, false);
    for (CommandButton* b : {&Command7, &Command4, &Command8}) PoliceArial(*b, 9.75f, true, true);

    // The validation button and the capture boxes stay where they are designed.
    Command3.Caption = "Cliquez içi pour valider le départage";
    PoliceArial(Command3, 9.75f, true, true);
    Command3.Left = 13500, Command3.Top = 690, Command3.Width = 1635, Command3.Height = 1065;
    // Shown by ChoisirDep once a Dep cell has been clicked.
    Command3.Visible = false;
    for (TextBox* t : {&Text1, &Text3}) {
        t->SetBackColor(0x804000);
        t->BorderStyle = false;
    }
    Text1.Left = 0, Text1.Top = 0, Text1.Width = 150, Text1.Height = 240;
    Text1.SaisieCachee = true;
    Text3.Left = 15120, Text3.Top = -30, Text3.Width = 135, Text3.Height = 315;
    Text3.SaisieCachee = true;
    Picture1.Visible = false;

    Label1.Caption = " Classement  <=>  N° des joueurs";
    Label2.Caption = "  Sk / Sb  <=> Solkoff  ";
    Label3.Caption = " CP <=> Club";
    for (Label* l : {&Label1, &Label2, &Label3}) {
        l->ForeColor = Blanc;
        l->SetBackColor(0x0000C0);
        PoliceArial(*l, 8.25f, true, true);
    }

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] {
        Svc().Sablier(true);
        ValiderDepartage(m_, serie_, MSFlexGrid1, avecCopie_ ? &MSFlexGrid2 : nullptr, Svc());
        // Hidden whether the tie-break was applied or refused; the next click on a Dep cell brings
        // it back.
        Command3.Visible = false;
    };
    Command4.Click = [this] { App().Quitter(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] {
        if (TransfererVersExcel(m_, MSFlexGrid1, Svc()))
            Annoncer("Classement transféré dans le classeur « " + NomClasseurClassements() + " », feuille " +
                     std::to_string(FeuilleDExport(m_)) + " (dossier « Données » du tournoi).");
    };
    Command8.Click = [this] { Command8_Click(); };
    Label1.Click = [this] { Label1_Click(); };
    // The choice changes the tie-break headings of both grids, which are written during Load,
    // hence the reload.
    Label2.Click = [this] {
        m_.DepartageFinalSuisse = !m_.DepartageFinalSuisse;
        App().Recharger(CodeFenetre);
    };
    Label3.Click = [this] {
        // Any value other than 1 counts as off and becomes 1.
        m_.AfficherClub = m_.AfficherClub == 1 ? 0 : 1;
        App().Recharger(CodeFenetre);
    };
    MSFlexGrid1.Click = [this] { MSFlexGrid1_Click(); };
    MSFlexGrid1.Scroll = [this] { MSFlexGrid1_Scroll(); };
    MSFlexGrid2.Click = [this] { MSFlexGrid2_Click(); };
    MSFlexGrid2.Scroll = [this] { MSFlexGrid1.SetTopRow(MSFlexGrid2.TopRow()); };
    Text1.Change = [this] { Text1_Change(); };
    Text3.Change = [this] { Text3_Change(); };
}

// The screen counts as wide when the two scales differ. Both are compared as float, so that a
// difference in precision alone does not separate equal scales.
bool Form11::EcranLarge() const { return m_.EchelleVerticale != static_cast<float>(m_.EchelleHorizontale); }

double Form11::LargeurTexte(const Police& police, const std::string& texte) const {
    // The window draws with the fonts the printer measures.
    return LargeurEnPolice(Svc().Printer(), police, texte);
}

// The order matters: Disposer needs the window's scale only, PreparerGrille needs serie_, the row
// and column counts and avecCopie_, and the two steps after it measure the finished main grid.
void Form11::Load() {
    SetWindowState(2);
    Caption = "   BREVALO.          Affichage des classements !";
    Show();
    Hide();
    Show();

    Image1.Left = 1, Image1.Top = 1, Image1.Width = Width, Image1.Height = Height;
    Disposer();

    m_.JoueurFictif = JoueurFictifSerieAffichee(m_);
    serie_ = SerieAffichee(m_);
    m_.NombreLignesGrille = serie_.n + 1;
    // Four columns come before the cross table (rank, number, name, CP or club) and three after it
    // (total, tie-break, Dep). A series of 12 has 13 rows with the heading and 19 columns: the
    // cross table in 4 to 15, then 16, 17 and 18.
    m_.NombreColonnesGrille = serie_.n + 7;
    avecCopie_ = serie_.suisse || SerieAfficheeUnique(m_);

    PreparerGrille();
    PlacerInterrupteurs();
    if (avecCopie_) PreparerGrilleFigee();
    else MSFlexGrid2.Visible = false;

    AfficherTitreClassement();
    CalculerClassement();
}

// Lengths are multiplied by the vertical scale E. The buttons form a chain in which each is placed
// from one already sized, so moving or widening one shifts those after it.
void Form11::Disposer() {
    const float E = m_.EchelleVerticale;
    const auto H = static_cast<float>(m_.EchelleHorizontale);
    espacement_ = 130 * E;

    Text2.Top = 120 * E, Text2.Left = 2000 * E, Text2.Height = 250 * E, Text2.Width = 650 * E;
    Text2.Font.Size = 10 * E;

    Command1.Height = 300 * E, Command1.Width = 2900 * E, Command1.Top = 8300 * E;
    Command1.Left = EcranLarge() ? 1500 * H : 300 * E;
    Command1.Font.Size = 10 * E;
    Command1.Caption = " <<<<<   Page  précédente ";
    const auto rangee = [&](CommandButton& b, float largeur, const CommandButton& avant, bool taille) {
        b.Width = largeur;
        b.Height = Command1.Height;
        b.Top = Command1.Top;
        Apres(b, avant, espacement_);
        if (taille) b.Font.Size = Command1.Font.Size;
    };
    rangee(Command6, 1800 * E, Command1, true);
    Command6.Caption = "Série précédente";
    rangee(Command5, 1700 * E, Command6, true);
    Command5.Caption = "Série suivante";
    // Keeps its own font size from the constructor, being the one button of the row called with
    // `false`.
    rangee(Command2, 1100 * E, Command5, false);
    // The caption offers the value a click would switch to, not the one in force.
    Command2.Caption = m_.VictoireATroisPoints ? "Vict à 2 pts" : "Vict à 3 pts";
    rangee(Command7, 2300 * E, Command2, true);
    Command7.Caption = " Transférer vers Excel ";
    rangee(Command4, 1200 * E, Command7, true);
    Command4.Caption = " Quitter ";
    rangee(Command8, 1200 * E, Command7, true);
    Command8.Caption = " Imprimer ";
    // Quit and print have both just been placed after the transfer button. A wide screen has room
    // to put quit after print; otherwise print is raised by 600 above quit.
    if (EcranLarge()) {
        Apres(Command4, Command8, espacement_);
    } else {
        Command8.Top = Command4.Top - 600;
    }
}

// Sizes, labels and colours the main grid while it is hidden; CalculerClassement fills it and
// shows it. The width starts as an estimate and is then corrected against the columns and the
// window, so the centring and the height limit have to come at the end.
void Form11::PreparerGrille() {
    const float E = m_.EchelleVerticale;
    const int n = serie_.n;
    const bool large = avecCopie_;
    MSFlexGrid& g = MSFlexGrid1;

    g.Visible = false;
    g.Font.Name = "Arial";
    g.Font.Bold = true;
    g.Font.Size = 8 * E;
    g.Width = Width - 500;
    // With a frozen copy the grid may scroll both ways (3); without one it scrolls vertically only
    // (2).
    g.ScrollBars = large ? 3 : 2;
    g.SetRows(m_.NombreLignesGrille);
    g.SetCols(m_.NombreColonnesGrille);
    g.SetFixedRows(1);
    // The fixed columns are kept below the column count, so at least one column can scroll.
    g.SetFixedCols(std::min(3, g.Cols() - 1));
    g.GridColor = 0x000000;

    const int NL = m_.NombreLignesGrille;
    // Below 19 rows the grid is lowered by half the height of the missing ones, which keeps it
    // roughly centred: 13 rows start at 1760 + 300 * 6 / 2 = 2660, times E.
    if (large) g.Top = NL >= 19 ? 1760 * E : 1760 * E + E * 300 * static_cast<float>(19 - NL) / 2;
    else g.Top = 2200 * E + E * 300 * static_cast<float>(12 - JoueursParSerie(m_)) / 2;
    const float hauteur = std::round(300 * E);
    for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, hauteur);
    g.Width = (large ? 6760 * E : 7060 * E) + static_cast<float>(n) * 280 * E;
    // At most 19 rows are given room; a longer series scrolls vertically.
    g.Height = static_cast<float>(NL > 18 ? 19 : NL) * g.RowHeight(1) + (large ? 170 * E : 50 * E);

    // The sentence under the grid, placed before the grid's last adjustments.
    Font.Name = "Arial";
    Font.Size = 8 * E;
    Font.Bold = true;
    Font.Italic = true;
    ForeColor = Cyan;
    CurrentX = 3000 * E;
    CurrentY = g.Top + g.Height + 200 * E;
    Print("   S'il subsiste des ex aequo  le jury décidera de la méthode de départage à employer  ! ");

    const int c = m_.NombreColonnesGrille;
    std::string departage = " Vict. / SB";
    if (serie_.suisse) departage = m_.DepartageFinalSuisse ? " SK/Med/Tronc <> CL" : " Sk  /  Sb  <> CL";
    struct Colonne {
        int col;
        const char* entete;
        float largeur;
    };
    // The columns after the cross table are counted back from the end, because their index depends
    // on the size of the series.
    const Colonne colonnes[] = {{0, " Classement", 1040},
                                {1, " N°", 360},
                                {2, " Nom et Prénom ", 2400},
                                {3, m_.AfficherClub == 1 ? "  Club" : "   CP ", 1120},
                                {c - 3, " Total", 560},
                                {c - 1, "   Dep", 800}};
    for (const Colonne& k : colonnes) {
        g.SetColWidth(k.col, k.largeur * E);
        g.SetTextMatrix(0, k.col, k.entete);
    }
    g.SetColWidth(c - 2, (serie_.suisse ? 2100 : 860) * E);
    g.SetTextMatrix(0, c - 2, departage);
    for (int k = 1; k <= n; ++k) {
        g.SetColWidth(k + 3, 280 * E);
        g.SetTextMatrix(0, k + 3, std::to_string(k));
    }
    for (int col = 0; col < c; ++col) {
        g.SetRow(0);
        g.SetCol(col);
        g.SetCellBackColor(Bleu);
        g.SetCellForeColor(Blanc);
        g.SetCellFontBold(true);
    }
    for (int r = 1; r <= n; ++r) {
        Colorer(g, r, 0, FondRang);
        g.SetCellForeColor(Blanc);
        // Ranks belong to the rows: filling or reordering the grid later rewrites the columns to
        // the right and leaves this one.
        g.SetTextMatrix(r, 0, LibelleRang(r));
        Colorer(g, r, 1, FondNumero);
        Colorer(g, r, 2, FondNom);
        Colorer(g, r, 3, FondCp);
        // The cross table's columns follow the same ranking as its rows, so cell (r, r + 3) sets a
        // player against himself and is greyed.
        for (int k = 1; k <= n; ++k) Colorer(g, r, k + 3, k == r ? Gris : Cyan);
        Colorer(g, r, c - 3, FondTotal);
        Colorer(g, r, c - 2, FondDepartage);
        Colorer(g, r, c - 1, FondDep);
    }
    // The colouring above moved the current cell to the last column; it goes back to the start of
    // the table, within the bounds of a very small grid.
    g.SetRow(std::min(1, g.Rows() - 1));
    g.SetCol(std::min(3, g.Cols() - 1));

    if (serie_.suisse) g.Width += 960 * E;
    // A grid that scrolls sideways is as wide as its columns where the window
    // has room, so that the last ones (Total, tie-breaks, Dep) show without
    // scrolling.
    float besoin = 45 + (NL > 19 ? MSFlexGrid::EpaisseurBarre : 0);
    for (int c = 0; c < g.Cols(); ++c) besoin += g.ColWidth(c);
    // Zero switches off both adjustments that use `besoin`, as this grid has no horizontal bar.
    if (!large) besoin = 0;
    // This only widens. With E = 1 and a single series of 12, the estimate is 6760 + 12 * 280 =
    // 10120, while the columns take 7140 + 3360 and the border 45: the grid becomes 10545 wide if
    // the window allows it.
    if (besoin > g.Width && g.Width <= Width - 400 * E) g.Width = std::min(besoin, Width - 400 * E);
    if (g.Width > Width) {
        g.Width = Width - 400 * E;
        g.Height += 140 * E;
    }
    // A horizontal bar stands under the last row, not over it.
    if (besoin > g.Width && NL <= 19) g.Height = std::max(g.Height, static_cast<float>(NL) * g.RowHeight(1) + 45 + MSFlexGrid::EpaisseurBarre);
    g.Left = (Width - g.Width) / 2;
    // Applied last, so that none of the height added above can push the grid past the room kept
    // for the heading and the buttons.
    if (g.Height > Height - 3000 * E) g.Height = Height - 3000 * E;
}

// Places the three switches just above the main grid, so it must run after PreparerGrille has
// fixed the grid's position and column widths.
void Form11::PlacerInterrupteurs() {
    const float E = m_.EchelleVerticale;
    const MSFlexGrid& g = MSFlexGrid1;
    for (Label* l : {&Label1, &Label2, &Label3}) {
        l->Font.Size = 8 * E;
        l->Height = 220 * E;
    }
    float gauche = g.Left;
    // Adds up the four columns before the cross table, with 25 more for each, so that Label1
    // starts above the players' columns.
    for (int c = 0; c <= 3; ++c) gauche += g.ColWidth(c) + 25;
    Label1.Left = gauche + 200;
    Label1.Width = 2500 * E;
    Label1.Top = g.Top - Label1.Height - 100;
    Label3.Left = g.Left + 3850 * E;
    Label3.Width = 1000 * E;
    Label3.Top = Label1.Top;
    const int N = m_.NombreJoueursSuisse;
    // The distance from Label1 in cross-table columns, held between 10 and 17.5 so that the label
    // stays within reach for small and large fields. With 14 players it is 15 columns, or 4200 *
    // E.
    const float k = N <= 10 ? 10.0f : (N >= 17 ? 17.5f : static_cast<float>(N + 1));
    Label2.Width = 3250 * E;
    Label2.Left = Label1.Left + k * 280 * E;
    Label2.Top = g.Top - Label2.Height - 100;
    Label2.Visible = serie_.suisse;
    // These two size themselves to their caption, whatever width was set:
    // a narrower label would wrap and hide the end of what it switches.
    for (Label* l : {&Label1, &Label2}) l->Width = static_cast<float>(LargeurTexte(l->Font, l->Caption)) + 120;
}

// Builds a narrow copy of the last columns, laid over the right side of the main grid, so that
// totals stay readable while the cross table is scrolled. Its rows must match the main grid in
// number and height, or the two would drift apart when scrolled together.
void Form11::PreparerGrilleFigee() {
    const float E = m_.EchelleVerticale;
    MSFlexGrid& g2 = MSFlexGrid2;
    const MSFlexGrid& g1 = MSFlexGrid1;
    const bool suisse = serie_.suisse;
    const int N = suisse ? m_.NombreJoueursSuisse : m_.NombreJoueurs;
    g2.Font.Name = "Arial";
    g2.Font.Bold = true;
    g2.Font.Size = 8 * E;
    // The copy starts visible only when the field is too large for the screen: a Swiss of 20
    // players shows it on a normal screen (more than 17) but not on a wide one (27 or fewer).
    g2.Visible = EcranLarge() ? N > (suisse ? 27 : 30) : N > (suisse ? 17 : 20);
    // The main grid's bars scroll both grids: the copy stands on the
    // horizontal one and beside the vertical one, as far as they reach in
    // (the front end says how far), so that no strip of the main grid shows.
    const float barre = Svc().EpaisseurBarreGrille();
    const Barres barres = BarresDe(g1, barre);
    g2.Height = g1.Height - (barres.horizontale ? barre : 0);
    g2.Top = g1.Top;
    g2.SetRows(g1.Rows());
    // In a Swiss series the copy has no Dep column, which is why the handlers of this grid check
    // for three columns before using column 2.
    g2.SetCols(suisse ? 2 : 3);
    g2.SetFixedRows(1);
    g2.SetFixedCols(1);
    g2.GridColor = 0x000000;
    g2.SetColWidth(0, 560 * E);
    g2.SetColWidth(1, (suisse ? 2100 : 860) * E);
    g2.SetTextMatrix(0, 0, "  Total ");
    if (suisse) g2.SetTextMatrix(0, 1, m_.DepartageFinalSuisse ? " Sk/ Med / Tronc <> CL" : " Sk / Sb  <> CL");
    else g2.SetTextMatrix(0, 1, " Vic  /  SB");
    if (!suisse) {
        g2.SetColWidth(2, 800 * E);
        g2.SetTextMatrix(0, 2, " Dep ");
    }
    for (int c = 0; c < g2.Cols(); ++c) {
        g2.SetRow(0);
        g2.SetCol(c);
        g2.SetCellBackColor(Bleu);
        g2.SetCellForeColor(Blanc);
        g2.SetCellFontBold(true);
    }
    for (int r = 1; r < g2.Rows(); ++r) {
        Colorer(g2, r, 0, FondTotal);
        Colorer(g2, r, 1, FondDepartage);
        if (!suisse) Colorer(g2, r, 2, FondDep);
    }
    g2.SetRow(std::min(1, g2.Rows() - 1));
    g2.SetCol(1);
    float largeur = 0;
    for (int c = 0; c < g2.Cols(); ++c) largeur += g2.ColWidth(c);
    // It scrolls with the main grid, never by a bar of its own, and its
    // border takes a pixel on each side beyond its columns.
    g2.ScrollBars = 0;
    largeur += 45;
    g2.Width = largeur;
    // The right edge meets that of the main grid, short of its vertical bar, but stays at least
    // 200 * E inside the window.
    g2.Left = std::min(Width - largeur - 200 * E, g1.Left + g1.Width - largeur - (barres.verticale ? barre : 0));
    for (int r = 0; r < g2.Rows(); ++r) g2.SetRowHeight(r, g1.RowHeight(r));
}

// Draws at explicit positions, so each CurrentX and CurrentY must be set before its Print. It also
// sets the shared titles in m_, and returns early for a single series, whose title is a fixed text
// without a closing quote.
void Form11::AfficherTitreClassement() {
    const float E = m_.EchelleVerticale;
    espacement_ = 130 * E;
    ForeColor = Cyan;
    Font.Name = "Arial";
    Font.Size = 11 * E;
    CurrentX = 100 * E, CurrentY = 100 * E;
    Print("Rondes jouées : ");
    CurrentX = Width - 2000, CurrentY = 100 * E;
    Print(Svc().DateDuJour());

    Font.Name = "brush script MT";
    Font.Size = 28 * E;
    Font.Bold = false;
    // Centres by an estimate of 360 per character: a name of 20 characters starts 3600 left of the
    // middle.
    CurrentX = Width / 2 - 180.0f * static_cast<float>(NombreCaracteres(m_.NomTournoi));
    CurrentY = 100 * E;
    Print(m_.NomTournoi);

    Font.Size = 22 * E;
    CurrentX = Width / 2 - 6300;
    CurrentY = 600 * E;
    m_.JoueurFictif = JoueurFictifSerieAffichee(m_);
    m_.SousTitreSerie.clear();
    if (m_.SerieSuisse == 1 || m_.NombreSeries == 1) {
        Print(SerieUnique);
        m_.TitreSerie = SerieUnique;
        return;
    }
    const int s = m_.SerieCourante;
    // A series number outside 1 to 12 gives an empty title instead of reading past the names.
    m_.TitreSerie = s >= 1 && s <= 12 ? m_.NomsSeries[static_cast<std::size_t>(s)] : std::string();
    const std::string titre = "  Classement de la série  \" " + m_.TitreSerie;
    const float x = CurrentX;
    Print(titre);
    // The closing quote follows the title, in the font of the quotes.
    CurrentX = x + static_cast<float>(LargeurTexte(Font, titre));
    CurrentY = 700 * E;
    Font.Name = "Arial";
    Font.Size = 30;
    Print(" \"");
}

// Fills the grids without resizing them: they were sized in Load from serie_.n, so the computed
// series must have the same number of rows.
void Form11::CalculerClassement() {
    // The leading `::` calls the free function; the method of the same name would hide it.
    serie_ = ::CalculerClassement(m_);
    Text2.SetText(TexteRondesJouees(m_));
    RemplirGrilleClassement(m_, serie_, MSFlexGrid1, avecCopie_ ? &MSFlexGrid2 : nullptr);
    MSFlexGrid1.Visible = true;
    Svc().Sablier(false);
}

void Form11::Command1_Click() {
    Application& app = App();
    app.Decharger(CodeFenetre);
    // Every opening records 3 or 20; any other value falls back on the round
    // tables, so that the organiser is never left without a window.
    app.Recharger(m_.FormeAppelante == Ecran::SystemeSuisse ? Ecran::SystemeSuisse : Ecran::TablesDeRondes);
}

// Recomputes in place without a reload, as the win value changes the figures and the order but no
// column or heading set by Load. The caption then offers the other value.
void Form11::Command2_Click() {
    Svc().Sablier(true);
    m_.VictoireATroisPoints = !m_.VictoireATroisPoints;
    CalculerClassement();
    Command2.Caption = m_.VictoireATroisPoints ? "Vict à 2 pts" : "Vict à 3 pts";
    Svc().Sablier(false);
    Svc().Beep();
}

void Form11::Command5_Click() {
    if (m_.SerieCourante >= m_.NombreSeries) {
        Svc().Beep();
        return;
    }
    ++m_.SerieCourante;
    m_.FormeAppelante = Ecran::TablesDeRondes;
    if (m_.SerieCourante != m_.SerieSuisse) {
        m_.TailleSerie = m_.TailleSerieChoisie;
        m_.FormeAppelante = Ecran::TablesDeRondes;
    } else {
        m_.FormeAppelante = Ecran::SystemeSuisse;
        // The number of players in the series before this one: for series 3 with 12 per series,
        // 24.
        m_.DecalageSuisse = (m_.SerieCourante - 1) * JoueursParSerie(m_);
    }
    App().Recharger(CodeFenetre);
}

void Form11::Command6_Click() {
    // At the first series it beeps and leaves everything as it is.
    if (m_.SerieCourante <= 1) {
        Svc().Beep();
        return;
    }
    --m_.SerieCourante;
    m_.TailleSerie = m_.TailleSerieChoisie;
    m_.FormeAppelante = Ecran::TablesDeRondes;
    App().Recharger(CodeFenetre);
}

void Form11::Command8_Click() {
    // The beep marks a successful print; the hourglass is cleared in both cases.
    if (ImprimerClassement(m_, serie_, MSFlexGrid1, Svc())) {
        Svc().Sablier(false);
        Svc().Beep();
    } else {
        Svc().Sablier(false);
    }
}

void Form11::Label1_Click() { BasculerEntetes(m_, serie_.n, MSFlexGrid1); }

// A click on a tie-break cell of either grid: the cell is emptied and the
// grid's own typing box takes the keys.
void Form11::ChoisirDep(MSFlexGrid& g, int colonne, TextBox& t) {
    Command3.Visible = true;
    // The target cell is recorded before the text box is touched, because Text1_Change and
    // Text3_Change write to it when the text changes.
    m_.ColonneSaisie = colonne;
    m_.LigneSaisie = g.Row();
    m_.DerniereTouche = AucuneTouche;
    g.SetText("");
    t.SetText("  ");
    t.SetFocus();
}

void Form11::MSFlexGrid1_Click() {
    // Clicks on any other column are ignored.
    if (MSFlexGrid1.Col() == ColonneDep(serie_.n)) ChoisirDep(MSFlexGrid1, MSFlexGrid1.Col(), Text1);
}

void Form11::Text1_Change() {
    MSFlexGrid& g = MSFlexGrid1;
    g.SetRow(m_.LigneSaisie);
    g.SetCol(m_.ColonneSaisie);
    // Leaves the heading row alone, as well as an entry started in the frozen copy, whose recorded
    // column is 2.
    if (m_.ColonneSaisie != ColonneDep(serie_.n) || m_.LigneSaisie < 1) return;
    g.SetText(TexteDep(Text1.Text()));
}

void Form11::MSFlexGrid2_Click() {
    // Column 2 is Dep only when the copy has three columns, that is outside a Swiss series.
    if (MSFlexGrid2.Cols() >= 3 && MSFlexGrid2.Col() == 2) ChoisirDep(MSFlexGrid2, 2, Text3);
}

void Form11::Text3_Change() {
    MSFlexGrid& g2 = MSFlexGrid2;
    g2.SetRow(m_.LigneSaisie);
    g2.SetCol(2);
    if (m_.ColonneSaisie != 2 || m_.LigneSaisie < 1 || g2.Cols() < 3) return;
    const std::string texte = TexteDep(Text3.Text());
    g2.SetText(texte);
    // ValiderDepartage reads the Dep column of the main grid alone, so an entry typed in the copy
    // has to be carried over.
    MSFlexGrid1.SetTextMatrix(m_.LigneSaisie, ColonneDep(serie_.n), texte);
}

// Hides the copy once the main grid is scrolled far enough right to show its own last columns, and
// keeps both grids on the same top row. For a Swiss of 30 players on a normal screen the limit is
// 30 + 8 - 25 = 13: the copy shows while the first scrolled column is 13 or less.
void Form11::MSFlexGrid1_Scroll() {
    if (!avecCopie_) return;
    const bool large = EcranLarge();
    int seuil = m_.NombreJoueursSuisse + 8 - (large ? 37 : 25);
    if (!serie_.suisse) seuil = large ? 0 : m_.NombreJoueurs + 8 - 27;
    MSFlexGrid2.Visible = MSFlexGrid1.LeftCol() <= seuil;
    MSFlexGrid2.SetTopRow(MSFlexGrid1.TopRow());
}
