/*
 * Runs the window of the Swiss series, where pairings and results are typed into a grid, saved,
 * published and paired round by round. Load sizes the series, builds the two grids, restores the
 * saved cells or pairs round 1, then reads the absence marks against them. After that a click
 * chooses a cell, the hidden text box receives the keys, and each accepted key goes through
 * Enregistrer to the disk and the pages. The buttons follow one pattern: check the grid, let the
 * user stop to correct it, save, then act. A clicked cell is emptied for typing, so it has to be
 * restored before anything reads or saves the grid.
 */
#include "swiss/Form20.h"

#include <algorithm>
#include <cmath>

#include "common/Texte.h"
#include "swiss/AbsencesSuisse.h"
#include "swiss/ApparierRonde.h"
#include "swiss/DocumentSuisse.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/ImpressionAppariements.h"
#include "swiss/PreClassement.h"
#include "swiss/PublicationSuisse.h"
#include "publication/AvisPages.h"
#include "publication/Publication.h"
#include "swiss/SaisieSuisse.h"
#include "swiss/Verifications.h"
#include "tournament/Absences.h"
#include "tournament/CalculClassement.h"
#include "tournament/FichierGrille.h"
#include "tournament/Resultats.h"

namespace {

// Red is in the high byte and blue in the low one, as Bleu and Orange show.
constexpr Couleur Bleu = 0x0000FF, Blanc = 0xFFFFFF, Noir = 0x000000, Brun = 0x8C2E00, Ocre = 0xA5600F,
                  VertClair = 0x80FF80, CyanClair = 0x80FFFF, Saumon = 0xEFB070, Orange = 0xFF8001, Cyan = 0x00FFFF;

float Arrondi(double v) { return static_cast<float>(ArrondiPair(v)); }

// Colours apply to the grid's current cell, so this moves Row and Col and leaves them on the last
// cell painted; Load sets the selection again once the grids are filled. Without encre the text
// colour stays as it was.
void Colorer(MSFlexGrid& g, int r, int c, Couleur fond, std::optional<Couleur> encre = std::nullopt, bool gras = false) {
    if (!g.SetRow(r) || !g.SetCol(c)) return;
    g.SetCellBackColor(fond);
    if (encre) g.SetCellForeColor(*encre);
    if (gras) g.SetCellFontBold(true);
}

std::string Message(const std::string& phrase) { return TeteAttention(21) + "\r\r" + phrase; }

// Whether every player of the series has withdrawn by that round: no pairing can give anyone a game.
bool TousEnAbandon(const ModulePartage& m, int ronde) {
    for (int p = 1; p <= m.NombreJoueursSuisse; ++p) {
        const int abandon = RondeAbandon(m.Absences, m.SerieCourante, p);
        // Before any round is paired, ronde is 0 and is raised to 1, so that withdrawals from
        // round 1 still count. A withdrawal from round 4 does not count when ronde is 3, and an
        // empty series gives false.
        if (abandon == 0 || abandon > std::max(ronde, 1)) return false;
    }
    return m.NombreJoueursSuisse > 0;
}

}  // namespace

// Sets what does not depend on the tournament: captions, fonts and handlers. Positions, sizes and
// grid contents wait for Load, which knows the number of players and the screen scales.
Form20::Form20(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form20"), m_(m) {
    BackColor = 0x000080;
    Font.Name = "Arial";
    Font.Italic = true;
    Image1.Stretch = true;

    Command1.Caption = "<<<  Page précédente";
    Command2.Caption = "Appariements automatiques";
    Command3.Caption = "Classement  >>>";
    Command4.Caption = "Imprimer les Appariements";
    Command5.Caption = "Quitter";
    Command6.Caption = "Res. non Auto";
    Command7.Caption = "Res. Auto";
    Command8.Caption = "Annuler l'appariement";
    Command9.Caption = "Abandon / Absence";
    Command10.Caption = "Pages web du tournoi";
    for (CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Command9,
                             &Command10}) {
        b->Font.Name = "Arial";
        b->Font.Bold = true;
        b->Font.Italic = true;
    }
    Command7.Visible = false;

    // The typing box stays practically out of sight in the top left corner.
    Text1.Left = 0, Text1.Top = 0, Text1.Width = 105, Text1.Height = 270;
    Text1.SaisieCachee = true;
    Text1.BorderStyle = false;
    Text1.SetBackColor(Noir);
    Text1.Font.Name = "Arial";
    Text1.Font.Size = 12;
    // Set before Change is connected below, so this text is never taken for typing.
    Text1.SetText("Text1");
    Picture1.Visible = false;

    MSFlexGrid1.Click = [this] { MSFlexGrid1_Click(); };
    MSFlexGrid1.Scroll = [this] { MSFlexGrid1_Scroll(); };
    MSFlexGrid2.Click = [this] { ActualiserGrille(); };
    MSFlexGrid2.Scroll = [this] { MSFlexGrid2_Scroll(); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.KeyDown = [this](int& code, int) {
        m_.DerniereTouche = code;
        // Escape gives up the cell clicked: it holds again what it held.
        if (code == Touche::Echap) {
            RestaurerClic();
            // With the row and column at 0, Text1_Change stops at its range test: keys typed after
            // Escape go nowhere until another cell is clicked.
            m_.LigneSaisie = m_.ColonneSaisie = 0;
        }
    };
    Text1.KeyPress = [this](int& keyAscii) { keyAscii = CaractereTape(m_.DerniereTouche, keyAscii); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { ImprimerAppariements(m_, MSFlexGrid1, Svc()); };
    Command5.Click = [this] { Command5_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    Command6.Click = [this] {
        // In manual mode Text1_Change writes only the cell typed and leaves the opponent's result
        // alone. Command6 and Command7 share one place on the screen, and the visible one names
        // the mode that a click would choose.
        m_.ResultatsManuels = true;
        Command7.Visible = true;
        Command6.Visible = false;
    };
    Command7.Click = [this] {
        m_.ResultatsManuels = false;
        Command6.Visible = true;
        Command7.Visible = false;
    };
    Command10.Click = [this] {
        // The pages window opens only after a successful save; otherwise this window stays, the
        // save having dealt with its own messages.
        if (!Enregistrer()) return;
        m_.FormeAppelante = CodeFenetre;
        App().Recharger(Ecran::PagesWeb);
    };
    // These controls give the emptied cell its content back before their own handlers run.
    // MSFlexGrid1 is not in the list because its handler begins with the same call.
    PrecederClics({&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Command9,
                   &Command10, &MSFlexGrid2},
                  [this] { RestaurerClic(); });
}

// The order matters: the sizes computed here are used by ConstruireGrilles, which also aligns the
// second grid on the position given by Disposer, and the absence marks can be checked only once
// the grid holds its rounds.
void Form20::Load() {
    SetWindowState(2);
    Caption = "   BREVALO.          Système suise  !";
    Show();
    Hide();
    Image1.Left = 1, Image1.Top = 1, Image1.Width = Width, Image1.Height = Height;
    Svc().Sablier(true);

    LireResultats(m_);

    const int n = m_.NombreJoueursSuisse;
    // At most RondesMaxSuisse rounds, and no more than an all-play-all of the
    // field.
    const int plafond = std::clamp(n - 1, 0, RondesMaxSuisse);
    const double r = m_.RondesPrevues;
    // Written as a negated condition so that a value that is not a number fails too. With 8
    // players, 7.5 or 9 rounds are replaced by the ceiling, which is at most 7; with 0 or 1 player
    // the ceiling is 0 and no round is laid out.
    if (!(r >= 1 && r <= plafond && r == std::floor(r))) m_.RondesPrevues = plafond;
    m_.SerieCourante = m_.SerieSuisse;
    // Series 3 with a chosen size of 10 starts after 20 players; the lower bound of 0 covers a
    // SerieCourante of 0.
    m_.DecalageSuisse = std::max(0, (m_.SerieCourante - 1) * m_.TailleSerieChoisie);
    m_.TailleSerie = n;
    m_.JoueurFictif = n % 2 != 0 ? 1 : 0;
    // Four leading columns, two per round, then the total and the tie-break: 7 rounds give 20
    // columns, numbered 0 to 19. Round r has its opponent in column 2r + 2 and its result in 2r +
    // 3, hence the even and odd tests elsewhere.
    m_.NombreColonnesGrille = 2 * static_cast<int>(m_.RondesPrevues) + 6;
    // The heading takes one row and an odd field one more for the fictitious player: 11 players
    // give 13 rows.
    m_.NombreLignesGrille = n + m_.JoueurFictif + 1;
    m_.CpParDefaut = CalculerCpParDefaut(m_);

    Disposer();
    ConstruireGrilles();
    RestaurerOuApparier();
    // The marks are checked against the grid, which keeps each round's.
    const GrilleDesAbsences grille = GrilleAbsences(m_, MSFlexGrid1);
    // After a refused file the grid shows a fresh round 1 and not the saved rounds, so the marks
    // are loaded without being compared with it.
    const std::string bilan = TexteBilanAbsences(ChargerAbsences(m_, grilleRefusee_ ? nullptr : &grille));
    if (!bilan.empty()) Svc().MsgBox(Message(bilan), Msg::OKOnly + Msg::Exclamation);

    // Row 1 alone decides here: the round shown is the last one in which player 1 has a text in
    // his opponent cell.
    m_.RondeCourante = 0;
    for (int k = 1; k <= RondesGrille(m_); ++k)
        if (!MSFlexGrid1.TextMatrix(1, ColonneAdversaire(k)).empty()) m_.RondeCourante = k;

    MSFlexGrid1.SetRow(1);
    MSFlexGrid1.SetCol(ColonneTotal(m_));
    PreClasser(m_, MSFlexGrid1, MSFlexGrid2);
    Show();
    ImprimerTitres();
    PreClasser_();
    // The round shown is the round published, from its first showing on.
    if (!grilleRefusee_) AvertirPublication(m_, Svc(), PublierAvecGrille(m_, MSFlexGrid1, Svc().DateDuJour(), TexteHeure(Svc().Timer())));
}

// Unequal vertical and horizontal scales select the wide layout, with the main buttons on a single
// row. With equal scales Command6 and Command5 go 400 * V lower. Widths are set before the
// positions that depend on them, since droite adds Left and Width.
void Form20::Disposer() {
    const float V = m_.EchelleVerticale;
    const auto H = static_cast<float>(m_.EchelleHorizontale);
    const bool large = V != H;
    const float ecart = large ? 100 : 200 * V;
    const auto droite = [](const Controle& c) { return c.Left + c.Width; };

    Command1.Left = 200 * V, Command1.Top = (large ? 8300 : 8000) * V;
    Command1.Width = 2200 * V, Command1.Height = 300 * V;
    for (CommandButton* b : {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command7, &Command8, &Command9,
                             &Command10}) {
        b->Font.Size = 10 * V;
        b->Height = Command1.Height;
    }
    Command2.Left = droite(Command1) + ecart, Command2.Top = Command1.Top, Command2.Width = 3000 * V;
    Command4.Left = droite(Command2) + ecart, Command4.Top = Command1.Top, Command4.Width = 3400 * V;
    Command3.Width = Command6.Width = Command7.Width = Command5.Width = 2400 * V;
    Command3.Top = Command1.Top;
    if (large) {
        Command6.Left = droite(Command4) + ecart, Command6.Top = Command4.Top;
        Command3.Left = droite(Command6) + ecart;
        Command5.Left = droite(Command3) + ecart, Command5.Top = Command4.Top;
    } else {
        Command3.Left = droite(Command4) + ecart;
        Command6.Left = droite(Command4) - Command6.Width, Command6.Top = Command1.Top + 400 * V;
        Command5.Left = Command3.Left, Command5.Top = Command1.Top + 400 * V;
    }
    // Same place as Command6: only one of the two is visible at a time.
    Command7.Left = Command6.Left, Command7.Top = Command6.Top;
    // The round's events, in a row below the first buttons.
    Command9.Left = Command1.Left, Command9.Width = Command1.Width, Command9.Top = Command1.Top + 400 * V;
    Command8.Left = Command2.Left, Command8.Width = Command2.Width, Command8.Top = Command9.Top;
    // The web pages, above "Page précédente": the rows below are full.
    Command10.Left = Command1.Left, Command10.Width = Command1.Width, Command10.Top = Command1.Top - 400 * V;

    const int n = m_.NombreJoueursSuisse;
    // The more players there are, the higher the grid starts, which leaves more height for its
    // rows.
    MSFlexGrid1.Top = (n <= 15 ? 2000 : n <= 18 ? 1700 : 1200) * V;
}

void Form20::ConstruireGrilles() {
    const float V = m_.EchelleVerticale;
    const int nc = m_.NombreColonnesGrille, nr = m_.NombreLignesGrille, joueurs = JoueursGrille(m_);
    const int rondes = RondesGrille(m_);
    auto& g = MSFlexGrid1;
    // The heading row stays in sight whichever way the grid is scrolled.
    g.SetFixedRows(1);
    g.SetRows(nr);
    g.SetCols(nc);
    g.SetFixedCols(std::min(4, nc));
    g.Font.Name = "Arial";
    g.Font.Size = 8 * V;
    for (int r = 0; r < nr; ++r) g.SetRowHeight(r, Arrondi(300 * V));

    const char* const Entetes[] = {" N°", " Nom et Prénom ", "  Club", "  CP"};
    const float Largeurs[] = {450, 2200, 1100, 600};
    for (int c = 0; c < 4 && c < nc; ++c) {
        g.SetColWidth(c, Arrondi(Largeurs[c] * V));
        g.SetTextMatrix(0, c, Entetes[c]);
    }
    // An opponent column holds " Abandon" whole, at every screen's font.
    constexpr float LargeurAdversaire = 750;
    for (int k = 1; k <= rondes; ++k) {
        g.SetColWidth(ColonneAdversaire(k), Arrondi(LargeurAdversaire * V));
        g.SetColWidth(ColonneResultat(k), Arrondi(700 * V));
        g.SetTextMatrix(0, ColonneAdversaire(k), EnteteAdversaire(k));
        g.SetTextMatrix(0, ColonneResultat(k), EnteteResultat(k));
    }
    g.SetColWidth(nc - 2, Arrondi(700 * V));
    g.SetColWidth(nc - 1, Arrondi(2500 * V));
    g.SetTextMatrix(0, nc - 2, "  Total ");
    g.SetTextMatrix(0, nc - 1, " Sk / Sb <> Cl ");
    for (int p = 1; p <= joueurs; ++p) {
        g.SetTextMatrix(p, 0, (p < 10 ? "   " : "  ") + std::to_string(p));
        for (int c = 1; c <= 3; ++c) g.SetTextMatrix(p, c, m_.TableComposition[static_cast<std::size_t>(std::min(p, 100))][static_cast<std::size_t>(c)]);
    }
    // The fictitious player has the last row, n + 1, and these texts replace whatever the
    // composition table gave for it.
    if (m_.JoueurFictif == 1) {
        g.SetTextMatrix(joueurs, 1, "XXX ");
        g.SetTextMatrix(joueurs, 2, "Joueur fictif");
        g.SetTextMatrix(joueurs, 3, "  XX ");
    }
    for (int c = 0; c < nc; ++c) {
        Colorer(g, 0, c, Bleu, Blanc, true);
        for (int p = 1; p <= joueurs; ++p) {
            if (c <= 1)
                Colorer(g, p, c, Brun, Noir);
            else if (c <= 3)
                Colorer(g, p, c, Ocre, Blanc);
            else if (c == nc - 2)
                Colorer(g, p, c, Saumon);
            else if (c == nc - 1)
                Colorer(g, p, c, Orange);
            else
                Colorer(g, p, c, c % 2 == 0 ? VertClair : CyanClair);
        }
    }
    // Seven rounds ask for 6180 + 1450 * 7 = 16330 before scaling. A width beyond that of window
    // 1, or of this window when that one is not loaded, is cut to fit and the grid then scrolls
    // sideways.
    float largeur = (6180 + (700 + LargeurAdversaire) * static_cast<float>(rondes)) * V;
    const Fenetre* accueil = App().Chargee(1);
    const float largeurAccueil = accueil ? accueil->Width : Width;
    if (largeur > largeurAccueil) largeur = largeurAccueil - 400 * V;
    g.Width = largeur;
    g.Left = std::max(100.0f, (Width - largeur) / 2);
    // Up to 21 rows the grid is as high as its rows; beyond that its height comes from the window
    // and the remaining rows are reached by scrolling.
    g.Height = (nr > 21 ? Height - 3000 * V : static_cast<float>(nr) * g.RowHeight(1) + 20 * V) + 230 * V;

    auto& g2 = MSFlexGrid2;
    // The second grid repeats the total and tie-break columns, which many rounds can push out of
    // sight in the main one. It gets the same rows and row heights, so that a player's line is
    // level in both.
    g2.Visible = rondes > (m_.EchelleVerticale != static_cast<float>(m_.EchelleHorizontale) ? 7 : 4);
    g2.Font.Name = "Arial";
    g2.Font.Size = 8 * V;
    g2.Height = g.Height - 170 * V;
    g2.Width = 2000 * V;
    g2.Top = g.Top;
    g2.Left = Width - g2.Width - 200 * V;
    g2.SetRows(nr);
    g2.SetCols(2);
    g2.SetFixedRows(1);
    g2.SetFixedCols(1);
    g2.SetColWidth(0, Arrondi(700 * V));
    g2.SetColWidth(1, Arrondi(1200 * V));
    for (int r = 0; r < nr; ++r) g2.SetRowHeight(r, g.RowHeight(r));
    g2.SetTextMatrix(0, 0, "  Total ");
    g2.SetTextMatrix(0, 1, " Sk / Sb <> Cl ");
    Colorer(g2, 0, 0, Bleu, Blanc, true);
    Colorer(g2, 0, 1, Bleu, Blanc, true);
    for (int p = 1; p <= joueurs; ++p) {
        Colorer(g2, p, 0, Saumon);
        Colorer(g2, p, 1, Orange);
    }
}

// Decides between three outcomes: the saved cells fill the grid, a new round 1 is drawn and saved,
// or a file of another size is refused, in which case a new round 1 is shown but not written.
// grilleRefusee_ keeps that last case for Load and Enregistrer.
void Form20::RestaurerOuApparier() {
    const int nc = m_.NombreColonnesGrille, lignes = m_.NombreLignesGrille;
    std::vector<std::string> sauvees(static_cast<std::size_t>(nc) * static_cast<std::size_t>(lignes));
    grilleRefusee_ = false;
    if (auto lues = LireGrilleSuisse(m_.NomTournoi)) {
        // Only the number of cells is compared. Twelve players over 7 rounds make 20 * 13 = 260
        // cells; a file saved with 6 rounds holds 18 * 13 = 234 and is refused.
        if (lues->size() == sauvees.size()) {
            sauvees = std::move(*lues);
        } else {
            grilleRefusee_ = true;
            Svc().MsgBox(Message("La grille enregistrée de la série suisse ne correspond pas à ce nombre de joueurs et de "
                                 "rondes : elle n'est ni lue ni remplacée.\r\rRétablissez le nombre de rondes prévu pour "
                                 "la reprendre."),
                         Msg::OKOnly + Msg::Exclamation);
        }
    }
    const auto sauvee = [&](int r, int c) -> const std::string& {
        // Cells are stored column after column: with 13 rows, row 1 of column 4 is at 4 * 13 + 1 =
        // 53.
        return sauvees[static_cast<std::size_t>(c) * static_cast<std::size_t>(lignes) + static_cast<std::size_t>(r)];
    };
    // An opponent for player 1 in round 1 is enough to take the saved grid as it is, without a
    // draw.
    if (nc > 4 && !sauvee(1, 4).empty()) {
        RemplirGrille(m_, MSFlexGrid1, sauvees);
        return;
    }
    if (nc > 4) {
        Svc().Randomize(static_cast<unsigned>(Svc().Timer()));
        // Rnd stays below 1, so the draw gives 1 or 2: 0.3 gives 1 and 0.7 gives 2.
        const int piece = static_cast<int>(2 * Svc().Rnd()) + 1;
        ApparierPremiereRonde(MSFlexGrid1, m_.NombreJoueursSuisse, m_.JoueurFictif, m_.TirageIntegral, piece);
    }
    // Any saved result, not only player 1's round-1 result, marks a grid that
    // must come back whole rather than be replaced by a fresh first round.
    bool resultats = false;
    for (int k = 1; k <= RondesGrille(m_) && !resultats; ++k)
        for (int p = 1; p < lignes && !resultats; ++p) resultats = NombreCellule(sauvee(p, ColonneResultat(k))) != 0;
    if (resultats)
        RemplirGrille(m_, MSFlexGrid1, sauvees);
    else if (!grilleRefusee_ && !EcrireGrilleSuisse(m_.NomTournoi, CellulesGrille(m_, MSFlexGrid1)))
        Svc().MsgBox(Message("La grille de la série suisse n'a pas pu être enregistrée (dossier \"Données\" du tournoi "
                             "impossible à écrire)."),
                     Msg::OKOnly + Msg::Critical);
}

void Form20::ImprimerTitres() {
    const float V = m_.EchelleVerticale;
    const auto H = static_cast<float>(m_.EchelleHorizontale);
    const bool large = V != H;
    ForeColor = Cyan;
    Font.Name = "brush script MT";
    Font.Size = 28 * V;
    Font.Bold = false;
    // Approximate centring: each character is taken as 400 wide, so half of that per character is
    // removed from the middle of the window.
    CurrentX = Width / 2 - 200 * static_cast<float>(NombreCaracteres(m_.NomTournoi));
    CurrentY = 50 * V;
    Print(m_.NomTournoi);
    Font.Size = 22 * V;
    CurrentX = 3000 * H;
    CurrentY = 600 * V;
    if (m_.SerieSuisse == 1) {
        Print("Système Suisse !     Série unique ! ");
    } else {
        std::string serie(1, ' ');
        serie += std::to_string(m_.SerieSuisse);
        serie += "ème  Série  \" ";
        serie += m_.NomsSeries[static_cast<std::size_t>(std::clamp(m_.SerieCourante, 0, 15))];
        serie += " \" ";
        Print(serie);
        // The bold part follows on the same line, right after the text as the
        // real font draws it (the printer holds the front end's metrics).
        const auto largeur = static_cast<float>(LargeurEnPolice(Svc().Printer(), Font, serie));
        Font.Bold = true;
        CurrentX = 3000 * H + largeur;
        CurrentY = 600 * V;
        Print("  Système Suisse !");
    }
    Font.Name = "Arial";
    Font.Size = 8 * V;
    Font.Bold = true;
    CurrentX = 3000 * V;
    CurrentY = (large ? 8000 : 7750) * V;
    Print("   Cliquez sur  \" Total \" pour obtenir un préclassement pour un appariement manuel : ");
}

// Besides ranking, this ends the hourglass that callers such as ActualiserGrille and Load switched
// on.
void Form20::PreClasser_() {
    PreClasser(m_, MSFlexGrid1, MSFlexGrid2);
    Svc().Sablier(false);
    Svc().Beep();
}

// Told only after a save that went through: a failed save already says the
// folder cannot be written.
void Form20::SignalerDocument() {
    Svc().MsgBox(Message("Le document « RESULTATS de la Série" + std::to_string(m_.SerieCourante) +
                         ".doc » ne peut pas être écrit."),
                 Msg::OKOnly + Msg::Exclamation);
}

// Returns true only when the grid, the results and the absences are all saved. A save made while
// typing (Occasion::Saisie) also rebuilds the result table and the document; the other callers
// that need the document write it themselves beforehand.
bool Form20::Enregistrer(Occasion occasion) {
    // The cell emptied by a click must hold its content again, or the blank would be saved as if
    // the user had erased it.
    RestaurerClic();
    const bool saisie = occasion == Occasion::Saisie;
    // While typing, a failure is told once and then kept quiet until avertissement_ is cleared by
    // a save that succeeds; a save asked for by a button still speaks.
    const bool dire = !(saisie && avertissement_);
    if (grilleRefusee_) {
        if (dire)
            Svc().MsgBox(Message("La grille enregistrée ne correspond pas à ce nombre de rondes : rien n'est enregistré, "
                                 "pour ne pas la remplacer."),
                         Msg::OKOnly + Msg::Critical);
        avertissement_ = true;
        return false;
    }
    const int ligne = MSFlexGrid1.Row(), colonne = MSFlexGrid1.Col();
    // Opened once for the files and the pages.
    const DossierOuvert donnees = OuvrirDonnees(m_.NomTournoi);
    bool document = true;
    if (saisie) {
        // Must come before the document, which takes its scores from this table and not from the
        // grid.
        ReconstruireResultatsSuisse(m_, MSFlexGrid1);
        document = EcrireResultatsSuisse(m_, donnees, MSFlexGrid1, Svc().DateDuJour());
    }
    const auto issue = EnregistrerGrilleSuisse(m_, donnees, MSFlexGrid1, [this, saisie] {
        // A refusal to replace the file holds for the following keys, so that the question does
        // not return at each of them. A save by a button asks again, and a successful save forgets
        // the refusal.
        if (saisie && ecrasementRefuse_) return false;
        ecrasementRefuse_ =
            Svc().MsgBox(Message("Le fichier \"Résultats\" du tournoi ne peut être lu : il contient peut-être des "
                                 "résultats qui ne sont pas en mémoire.\r\rLe remplacer ?"),
                         Msg::YesNo + Msg::Critical) != Msg::Yes;
        return !ecrasementRefuse_;
    });
    // The withdrawals, absences and exempt rounds go with the grid.
    const bool absences = issue != IssueEnregistrementSuisse::Enregistre || EnregistrerAbsences(donnees, m_);
    if (saisie) {
        // During typing the selection goes back to where it was. Otherwise it goes to the last
        // player's last result: with 20 columns, 20 - 3 = 17, the result column of round 7.
        MSFlexGrid1.SetRow(ligne);
        MSFlexGrid1.SetCol(colonne);
    } else {
        MSFlexGrid1.SetRow(JoueursGrille(m_));
        MSFlexGrid1.SetCol(m_.NombreColonnesGrille - 3);
    }
    // Other outcomes than these, such as the user declining the replacement, show no failure
    // message here but still make the method return false below.
    const bool echec =
        issue == IssueEnregistrementSuisse::EchecGrille || issue == IssueEnregistrementSuisse::EchecResultats || !absences;
    if (issue == IssueEnregistrementSuisse::Enregistre) ecrasementRefuse_ = false;
    avertissement_ = echec || (issue == IssueEnregistrementSuisse::Enregistre && !document);
    if (dire && echec)
        Svc().MsgBox(Message("L'enregistrement de la grille et des résultats a échoué (dossier \"Données\" du tournoi "
                             "impossible à écrire)."),
                     Msg::OKOnly + Msg::Critical);
    else if (dire && issue == IssueEnregistrementSuisse::Enregistre && !document)
        SignalerDocument();
    if (issue != IssueEnregistrementSuisse::Enregistre) {
        // The pages are published only from a saved grid; this flag records that they now lag
        // behind what is on the screen.
        m_.PagesEnRetard = true;
        return false;
    }
    AvertirPublication(m_, Svc(), PublierSerieSuisse(donnees, m_, MSFlexGrid1, Svc().DateDuJour(), TexteHeure(Svc().Timer())));
    // The grid and the results are saved and the pages published at this point, yet a failure to
    // write the absences still reports false.
    return absences;
}

// True means that the user wants to correct the anomaly, and the caller must then stop; false
// means there is none or that he goes on regardless. The hourglass is ended here because callers
// return at once on true.
bool Form20::Corriger(bool anomalie, const std::string& question, int icone) {
    if (!anomalie) return false;
    m_.Reponse = 0;
    m_.Reponse = Svc().MsgBox(question, Msg::YesNo + icone);
    if (m_.Reponse != Msg::Yes) return false;
    Svc().Sablier(false);
    return true;
}

void Form20::ActualiserGrille() {
    Svc().Sablier(true);
    TrouverRondeSuivante(m_, MSFlexGrid1);
    ReconstruireResultatsSuisse(m_, MSFlexGrid1);
    // Written before the pairs are checked, so the document is up to date even if the user stops
    // to correct them. Its failure is kept aside and told only after the save.
    const bool document = EcrireResultatsSuisse(m_, MSFlexGrid1, Svc().DateDuJour());
    TrouverDerniereRonde(m_, MSFlexGrid1);
    if (Corriger(AnomaliePaires(m_, MSFlexGrid1), QuestionPaires(), Msg::Critical)) return;
    if (Enregistrer() && !document) SignalerDocument();
    PreClasser_();
}

void Form20::RestaurerClic() { videes_.Restaurer(MSFlexGrid1); }

void Form20::TexteCache(const std::string& texte) {
    // While this flag is set Text1_Change returns at once: a text set by the program must not be
    // written into the grid or saved.
    texteProgramme_ = true;
    Text1.SetText(texte);
    texteProgramme_ = false;
}

void Form20::MSFlexGrid1_Click() {
    RestaurerClic();
    const int r = MSFlexGrid1.MouseRow(), c = MSFlexGrid1.MouseCol();
    // Armed, the mode takes a name; a click anywhere else only gives it up.
    if (choixJoueur_) {
        // Disarms the mode first, whatever was clicked. The row test that follows leaves out the
        // heading and the fictitious player, whose row is n + 1.
        Command9_Click();
        if (c == 1 && r >= 1 && r <= m_.NombreJoueursSuisse) MarquerJoueur(r);
        return;
    }
    if (r == 0) {
        // A click on the heading row refreshes and ranks the whole grid instead of opening a cell.
        ActualiserGrille();
        return;
    }
    if (r < 1 || c < 4) return;
    // A player without a game in that round has no result to type.
    if (c % 2 == 1 && SansPartieGrille(MSFlexGrid1.TextMatrix(r, c - 1))) {
        Svc().Beep();
        return;
    }
    m_.ColonneSaisie = c;
    m_.LigneSaisie = r;
    // Emptied to start the typing; kept aside until a key is typed.
    videes_.Vider(MSFlexGrid1, r, c);
    m_.DerniereTouche = AucuneTouche;
    // Nothing has been accepted for this cell yet, so a refused first key leaves the box empty.
    texteAccepte_.clear();
    TexteCache("");
    Text1.SetFocus();
}

double Form20::TotalLigne(int p) const {
    double total = 0;
    for (int k = 1; k <= RondesGrille(m_); ++k) total += NombreCellule(MSFlexGrid1.TextMatrix(p, ColonneResultat(k)));
    return total;
}

void Form20::EcrireTotal(int p) {
    const double total = TotalLigne(p);
    // TotalPoints is written for players 1 to 50 only, while both grids show the total whatever
    // the row.
    if (p >= 1 && p <= 50) m_.TotalPoints[static_cast<std::size_t>(p)] = total;
    MSFlexGrid1.SetTextMatrix(p, ColonneTotal(m_), "     " + NombreEnTexte(total));
    MSFlexGrid2.SetTextMatrix(p, 0, "     " + NombreEnTexte(total));
}

// Receives the whole text of the box after each change, not just the last key. An even column
// takes an opponent's number, an odd one a result; both confirm the emptied cell, write the grid
// and save before the next key.
void Form20::Text1_Change() {
    if (texteProgramme_) return;
    const int c = m_.ColonneSaisie, p = m_.LigneSaisie, joueurs = JoueursGrille(m_);
    const int rondes = RondesGrille(m_);
    // Lets through only the cells of the rounds: with 7 rounds, columns 4 to 17. The total and
    // tie-break columns, 18 and 19, are computed and take no typing.
    if (p < 1 || p > joueurs || c < 4 || c > 2 * rondes + 3) return;
    const std::string u = Majuscules(Text1.Text());
    // A refused key is taken back, so that the next key is tried on what was taken.
    const auto refuser = [this](const std::string& avis) {
        Svc().Beep();
        Annoncer(avis);
        TexteCache(texteAccepte_);
    };
    if (c % 2 == 0) {
        if (!AdversaireAccepte(u, p, joueurs)) {
            refuser("Une case d'adversaire prend le numéro d'un autre joueur de la série, de 1 à " +
                    std::to_string(joueurs) + ".");
            return;
        }
        // Once a key is accepted the old content is given up, so the restoring done by the save
        // below cannot bring it back over the new text.
        videes_.Confirmer();
        texteAccepte_ = Text1.Text();
        // Series of up to 8 players, whose numbers have one digit, get a second blank before the
        // number.
        MSFlexGrid1.SetTextMatrix(p, c, (m_.NombreJoueursSuisse + 1 < 10 ? " N°  " : " N° ") + u);
        static_cast<void>(Enregistrer(Occasion::Saisie));
        return;
    }
    if (!ResultatAccepte(u) || SansPartieGrille(MSFlexGrid1.TextMatrix(p, c - 1))) {
        refuser("Une case de résultat prend 0, 1 ou 2, suivi au besoin d'une lettre (2F, 0F : forfait) ; "
                "une lettre seule compte 0.");
        return;
    }
    videes_.Confirmer();
    texteAccepte_ = Text1.Text();
    const std::string cellule = "     " + u;
    MSFlexGrid1.SetTextMatrix(p, c, cellule);
    EcrireTotal(p);
    const int o = NumeroDansCellule(MSFlexGrid1.TextMatrix(p, c - 1), 5, 2);
    const auto complement = Complement(cellule);
    // The opponent's cell follows the result just typed unless manual mode is on, no complement
    // exists, or the opponent cell holds no valid number or the player's own. His total is then
    // recomputed as well.
    if (!m_.ResultatsManuels && complement && o >= 1 && o <= joueurs && o != p) {
        MSFlexGrid1.SetTextMatrix(o, c, *complement);
        EcrireTotal(o);
    }
    // On disk before the next key: a crash or a power cut loses no result shown.
    static_cast<void>(Enregistrer(Occasion::Saisie));
}

void Form20::MSFlexGrid1_Scroll() {
    const bool large = m_.EchelleVerticale != static_cast<float>(m_.EchelleHorizontale);
    // With 20 columns the second grid hides once the first scrolled column passes 10, or 4 on the
    // wide layout. From the first scroll on, this test replaces the visibility chosen when the
    // grids were built.
    const int seuil = m_.NombreColonnesGrille - (large ? 16 : 10);
    MSFlexGrid2.Visible = MSFlexGrid1.LeftCol() <= seuil;
    // The copy's totals follow their players' rows, or they would stand beside
    // other players; while the heading row of the main grid still scrolls, the
    // copy's fixed heading stands level with the main grid's first row shown.
    if (miseANiveau_) return;
    // Moving one grid can raise the other's Scroll, which would move the first again; the flag,
    // shared by both handlers, breaks that loop.
    miseANiveau_ = true;
    MSFlexGrid2.SetTopRow(MSFlexGrid1.TopRow() + (MSFlexGrid1.FixedRows() == 0 ? 1 : 0));
    miseANiveau_ = false;
}

void Form20::MSFlexGrid2_Scroll() {
    if (miseANiveau_) return;
    miseANiveau_ = true;
    MSFlexGrid1.SetFixedRows(1);
    MSFlexGrid1.SetTopRow(MSFlexGrid2.TopRow());
    miseANiveau_ = false;
}

void Form20::Command1_Click() {
    Svc().Sablier(true);
    TrouverDerniereRonde(m_, MSFlexGrid1);
    if (Corriger(RondeIncomplete(m_, MSFlexGrid1), QuestionIncomplete(), Msg::Exclamation)) return;
    if (!Enregistrer()) {
        Svc().Sablier(false);
        return;
    }
    if (m_.FormeAppelantePrecedente != 0) m_.FormeAppelante = m_.FormeAppelantePrecedente;
    // Going back leads to the series before this one: from series 3 to series 2, while series 1
    // stays 1.
    m_.SerieCourante = m_.SerieSuisse > 1 ? m_.SerieSuisse - 1 : m_.SerieSuisse;
    Svc().Sablier(false);
    // The application and the destination are taken before this window is unloaded, after which
    // none of its members is used.
    Application& app = App();
    const int retour = (m_.TournoiSuisse || m_.FormeAppelante == Ecran::Inscription) ? Ecran::Inscription
                       : m_.FormeAppelante == Ecran::TablesDeRondes                      ? Ecran::TablesDeRondes
                                                                                      : Ecran::Composition;
    app.Decharger(CodeFenetre);
    app.Recharger(retour);
}

void Form20::Command2_Click() {
    Svc().Sablier(true);
    TrouverRondeSuivante(m_, MSFlexGrid1);
    TrouverDerniereRonde(m_, MSFlexGrid1);
    if (Corriger(AnomaliePaires(m_, MSFlexGrid1), QuestionPaires(), Msg::Critical)) return;
    if (Corriger(AnomalieTotaux(m_, MSFlexGrid1), QuestionTotaux(), Msg::Critical)) return;
    // The pairing works from the result table, so it starts only after the grid has been saved.
    if (!Enregistrer()) {
        // Told by the save.
    } else if (TousEnAbandon(m_, m_.RondeCourante)) {
        Annoncer("Tous les joueurs de la série ont abandonné : il ne reste personne à apparier.");
    } else {
        const IssueAppariementSuisse issue = ApparierRondeSuivante(m_, MSFlexGrid1, MSFlexGrid2);
        // Past the last of 7 rounds ColonneRondeSuivante is 18. A value of 0 means that no round
        // has a result yet, and this notice would then be wrong.
        if (issue == IssueAppariementSuisse::RienAApparier && m_.ColonneRondeSuivante != 0)
            Annoncer("Toutes les rondes prévues sont déjà appariées : il ne reste aucune ronde à apparier.");
        if (issue == IssueAppariementSuisse::AucunAppariement) SignalerAucunAppariement();
        // The pairing shown is on disk at once, not only at the next save.
        if (issue == IssueAppariementSuisse::Apparie) static_cast<void>(Enregistrer(Occasion::Saisie));
        // The new round in sight, on a screen too narrow for every round.
        if (issue == IssueAppariementSuisse::Apparie && m_.ColonneRondeSuivante >= 4)
            static_cast<void>(MSFlexGrid1.MontrerColonnes(m_.ColonneRondeSuivante, m_.ColonneRondeSuivante + 1));
    }
    Svc().Sablier(false);
    Svc().Beep();
}

void Form20::Command3_Click() {
    Svc().Sablier(true);
    CompterCouleurs(m_, MSFlexGrid1);
    TrouverDerniereRonde(m_, MSFlexGrid1);
    if (Corriger(AnomaliePaires(m_, MSFlexGrid1), QuestionPaires(), Msg::Critical)) return;
    if (Corriger(AnomalieTotaux(m_, MSFlexGrid1), QuestionTotaux(), Msg::Critical)) return;
    ReconstruireResultatsSuisse(m_, MSFlexGrid1);
    const bool document = EcrireResultatsSuisse(m_, MSFlexGrid1, Svc().DateDuJour());
    if (Enregistrer() && !document) SignalerDocument();
    m_.FormeAppelantePrecedente = m_.FormeAppelante;
    m_.FormeAppelante = CodeFenetre;
    std::array<int, 51> sansPartie{};
    for (int p = 1; p <= 50; ++p) {
        const RondesSansPartie r = SansPartie(m_.Absences, m_.SerieCourante, p);
        // An exempt or forfeited round leaves no game between two players in the result table, so
        // these counts are handed over along with it.
        sansPartie[Ix(p)] = r.exempt + r.forfait;
    }
    const int jouees =
        CompterRondesJouees(m_.TableResultats[Ix(std::clamp(m_.SerieCourante, 0, 12))], JoueursGrille(m_), &sansPartie);
    // The final tie-break is switched on only when the rounds counted equal those planned.
    if (jouees == static_cast<int>(m_.RondesPrevues)) m_.DepartageFinalSuisse = true;
    Svc().Sablier(false);
    Application& app = App();
    // Unloaded first, so that the standings window loads again with the present results.
    app.Decharger(Ecran::Classement);
    app.Montrer(Ecran::Classement);
    Svc().Beep();
}

// Shared by the button and by the closing of the window frame. The application ends after a
// successful save, or after a failed one if the user accepts the loss; a wish to complete the
// round keeps the window open.
void Form20::Quitter() {
    RestaurerClic();
    Svc().Sablier(true);
    Command5.Caption = "OK  J'enregistre  avant !";
    Command5.Font.Size = 9 * m_.EchelleVerticale;
    TrouverDerniereRonde(m_, MSFlexGrid1);
    if (Corriger(RondeIncomplete(m_, MSFlexGrid1), QuestionIncomplete(), Msg::Exclamation)) return;
    if (!Enregistrer()) {
        Svc().Sablier(false);
        const int reponse = Svc().MsgBox(Message("Les résultats de la série suisse n'ont pas été enregistrés.\r\r"
                                                 "Quitter quand même ? Ils seront perdus."),
                                         Msg::YesNo + Msg::Critical);
        if (reponse != Msg::Yes) return;
    }
    App().Quitter();
}

void Form20::Command5_Click() { Quitter(); }

void Form20::SignalerAucunAppariement() {
    Svc().MsgBox(Message("Aucun appariement n'est possible pour la ronde suivante : les joueurs ne peuvent pas "
                         "tous recevoir un adversaire qu'ils n'ont pas encore rencontré.\r\rLa colonne de la "
                         "ronde est laissée telle quelle ; appariez-la à la main."),
                 Msg::OKOnly + Msg::Exclamation);
}

void Form20::FermetureParCadre() { Quitter(); }

void Form20::Command9_Click() {
    choixJoueur_ = !choixJoueur_;
    Command9.Caption = choixJoueur_ ? "Cliquez sur un nom" : "Abandon / Absence";
}

void Form20::MarquerJoueur(int p) {
    // Must come first: RondeCourante, read just below, is the round that the mark will apply to.
    TrouverRondeSuivante(m_, MSFlexGrid1);
    const int ronde = m_.RondeCourante, serie = m_.SerieCourante;
    if (ronde > RondesGrille(m_)) {
        Svc().MsgBox(Message("Toutes les rondes prévues ont des résultats : il n'y a plus de ronde à apparier."),
                     Msg::OKOnly + Msg::Exclamation);
        return;
    }
    const std::string joueur = " " + SansBlancs(MSFlexGrid1.TextMatrix(p, 1)) + " (n° " + std::to_string(p) + ")";
    const std::string laRonde = " la ronde " + std::to_string(ronde);
    if (HorsRonde(m_.Absences, serie, p, ronde)) {
        const int abandon = RondeAbandon(m_.Absences, serie, p);
        // A withdrawal from round 3 seen at round 5 is told as a withdrawal; with none, or one
        // that starts later than ronde, the player is out by absence.
        const std::string etat = abandon != 0 && abandon <= ronde
                                     ? " a abandonné à partir de la ronde " + std::to_string(abandon) + "."
                                     : " est absent à" + laRonde + ".";
        if (Svc().MsgBox(Message(joueur + etat + "\r\r Le faire jouer de nouveau à partir de" + laRonde + " ?"),
                         Msg::YesNo + Msg::Question) != Msg::Yes)
            return;
        AnnulerAbsence(m_.Absences, serie, p, ronde);
        if (!RapparierSiApparie(ronde))
            Annoncer(SansBlancs(joueur) + " jouera de nouveau à partir de" + laRonde + ", quand elle sera appariée.");
        return;
    }
    const int reponse = Svc().MsgBoxLegendes(
        Message(joueur + " :\r\r Abandon : il abandonne le tournoi à partir de" + laRonde +
                " ;\r Absence : il est absent à" + laRonde + " seulement ;\r Annuler : rien ne change.\r\r"
                " Ses parties jouées restent ; chaque ronde qu'il ne joue pas compte perdue par forfait."),
        Msg::YesNoCancel + Msg::Question, {"Abandon", "Absence", "Annuler"});
    // Yes stands for the withdrawal and No for the single absence, as the button texts set above;
    // any other answer changes nothing.
    if (reponse != Msg::Yes && reponse != Msg::No) return;
    const bool abandon = reponse == Msg::Yes;
    MarquerAbsence(m_.Absences, abandon ? GenreAbsence::Abandon : GenreAbsence::Absent, serie, p, ronde);
    // Nothing shows in the grid until the round is paired: the notice says what was marked.
    if (!RapparierSiApparie(ronde))
        Annoncer(SansBlancs(joueur) + (abandon ? " est marqué en abandon à partir de" : " est marqué absent à") +
                 laRonde + (abandon ? " : il ne sera plus apparié." : " : il n'y sera pas apparié."));
}

// A round already paired is paired again at once, so that the mark takes
// effect before any result is typed. False when the round was not paired yet.
bool Form20::RapparierSiApparie(int ronde) {
    Svc().Sablier(true);
    // Read before the pairing below, which can rewrite the cells of the round.
    const bool apparie = RondeAppariee(m_, MSFlexGrid1, ronde);
    // The save comes first in the condition so that it runs even for a round not yet paired: the
    // new mark reaches the disk in both cases.
    if (Enregistrer() && apparie) {
        if (ApparierRondeSuivante(m_, MSFlexGrid1, MSFlexGrid2) == IssueAppariementSuisse::AucunAppariement)
            SignalerAucunAppariement();
        // The first save was made before the new pairing, so the cells just written need a second
        // one.
        static_cast<void>(Enregistrer(Occasion::Saisie));
    }
    Svc().Sablier(false);
    Svc().Beep();
    return apparie;
}

void Form20::Command8_Click() {
    const auto ronde = RondeAnnulable(m_, MSFlexGrid1);
    if (!ronde) {
        Svc().MsgBox(Message("Des résultats de la dernière ronde appariée sont saisis : son appariement ne peut plus "
                             "être annulé."),
                     Msg::OKOnly + Msg::Exclamation);
        return;
    }
    if (Svc().MsgBox(Message("Annuler l'appariement de la ronde " + std::to_string(*ronde) +
                             " ?\r\r\"Appariements automatiques\" l'appariera de nouveau."),
                     Msg::YesNo + Msg::Question) != Msg::Yes)
        return;
    AnnulerAppariement(m_, MSFlexGrid1, MSFlexGrid2, *ronde);
    // The undone round is saved at once, or its pairing would return from the file at the next
    // load.
    static_cast<void>(Enregistrer());
}
