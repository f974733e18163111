/*
 * Runs the composition window: Load sizes the grid, asks its questions, has the series composed
 * and shows them, and the buttons then save, print, post or open the rounds. Three things decide
 * what a click may do: composee_ tells whether there is a composition, a visible Frame1 means the
 * number of Swiss rounds is still awaited, and NumerotationManuelle means typed numbers are still
 * to be saved. Most of the tournament's state is in the shared ModulePartage, which the next
 * windows use as well. The typed numbers pass through the hidden Text1 into the grid, and are
 * applied to the composition when Command4 or Command5 is clicked.
 */
#include "composition/Form9.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "composition/AffichageComposition.h"
#include "composition/Composition.h"
#include "composition/Helvete.h"
#include "composition/NumerotationManuelle.h"
#include "composition/ImpressionComposition.h"
#include "composition/PlanSeries.h"
#include "composition/Sauvegarde.h"
#include "publication/AvisPages.h"
#include "publication/Publication.h"
#include "sheets/TableauxRondes.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/GenreSerie.h"
#include "tournament/FichierGrille.h"

namespace {

constexpr Couleur Orange = 0xFF8000, VertClair = 0x80FF80, Cyan = 0x00FFFF, Jaune = 0xFFFF01;

// One grid column. The width is in design units, multiplied by the vertical scale when the grid is
// prepared; fond is ignored when colore is false, and the column then keeps the grid's own
// background.
struct Colonne {
    const char* entete;
    float largeur;
    Couleur fond;
    bool colore;
};
const Colonne Colonnes[6] = {{"", 2200, 0x40FFFF, true},
                             {"   N°", 450, 0xFF8001, true},
                             {"         Nom et Prénom ", 2500, 0xC0C001, true},
                             {"            Club", 1500, 0xE0E021, true},
                             {"    CP", 800, 0xC0C0FF, true},
                             {" N° Licence", 1000, 0, false}};

}  // namespace

Form9::Form9(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form9"), m_(m) {
    BackColor = 0x000080;
    Font.Name = "Arial";
    Font.Italic = true;

    Image1.Stretch = true;
    Command1.Caption = "<<<<  Page précédente";
    Command7.Caption = "Remplir les tableaux d'affichage des rondes";
    Command2.Caption = "Saisie des résultats  >>>>";
    Command4.Caption = "Afficher les modif ";
    Command3.Caption = "Imprimer";
    Command5.Caption = "Enregistrer la Numérotation";
    Command8.Caption = "Quitter";
    for (CommandButton* b : {&Command1, &Command7, &Command2, &Command4, &Command3, &Command5, &Command8})
        PoliceArial(*b, 10, true, true);
    // Load shows these two buttons again, and only in manual numbering.
    Command4.Visible = false;
    Command5.Visible = false;

    Frame1.Visible = false;
    Frame1.SetBackColor(Orange);
    PoliceArial(Frame1, 12, true, true);
    Frame1.Width = 5295;
    Frame1.Height = 1575;
    Label1.Caption = " Combien de Rondes ?";
    Label1.SetBackColor(Orange);
    PoliceArial(Label1, 12, true, true);
    Label1.Left = 120, Label1.Top = 600, Label1.Width = 2700, Label1.Height = 375;
    Text2.SetBackColor(VertClair);
    PoliceArial(Text2, 18, true, true);
    Text2.Left = 2940, Text2.Top = 480, Text2.Width = 975, Text2.Height = 615;
    Command6.Caption = "O K";
    PoliceArial(Command6, 14.25f, true, false);
    Command6.Left = 4080, Command6.Top = 480, Command6.Width = 975, Command6.Height = 615;

    // The hidden typing box of the manual numbering, in the top left corner.
    Text1.SetBackColor(0x000000);
    Text1.BorderStyle = false;
    Text1.Left = 0, Text1.Top = 0, Text1.Width = 150, Text1.Height = 315;
    Text1.SaisieCachee = true;
    Text1.InsertionAuDebut = true;

    MSFlexGrid1.SetFixedCols(0);
    MSFlexGrid1.SetFixedRows(1);

    Command8.Click = [this] { App().Quitter(); };
    Command1.Click = [this] {
        // The application is taken before the unloading, so that the next call does not go through
        // a window that has just been unloaded.
        Application& app = App();
        app.Decharger(CodeFenetre);
        app.Recharger(Ecran::Inscription);
    };
    Command6.Click = [this] { Command6_Click(); };
    Command7.Click = [this] { Command7_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    MSFlexGrid1.Click = [this] { MSFlexGrid1_Click(); };
    // The key code, before the box applies the key to its text.
    Text1.KeyDown = [this](int& code, int) { m_.DerniereTouche = code; };
    Text1.Change = [this] { Text1_Change(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
}

// The leading :: is needed: without it the name would find this member again and the call would
// never end.
void Form9::Helvète(ModulePartage& m) { ::Helvète(m); }

// The order matters. TailleSerie is set before CodeFormat is asked for the format, the grid's
// dimensions are stored before PreparerGrille uses them, and the questions come before
// ComposerSeries, which reads NumerotationManuelle. NombreJoueursSuisse starts as the whole field.
void Form9::Load() {
    SetWindowState(2);
    Caption = "   BREVALO.    Composition et affichage des séries ";
    Show();
    Hide();

    m_.TailleSerie = m_.TailleSerieChoisie;
    m_.NombreJoueursSuisse = m_.NombreJoueurs;
    m_.NombreColonnesGrille = 6;
    m_.NombreLignesGrille = LignesGrilleComposition(m_.NombreJoueurs, CodeFormat(m_));

    Disposer();
    PreparerGrille();
    // False means that Questions has unloaded this window and shown the registration one, so
    // nothing here may be shown or filled any more.
    if (!Questions()) return;

    Show();
    if (m_.NumerotationManuelle) {
        Command4.Visible = true;
        Command5.Visible = true;
    }
    const int S = CodeFormat(m_);
    // For another format nothing is composed: the grid keeps its headings and colours, and
    // composee_ is left as it was.
    if (S == 4 || S == 6 || S == 8 || S == 10 || S == 12 || S == CodeSerieUnique) {
        const IssueComposition issue = ComposerSeries(m_, Svc());
        composee_ = issue != IssueComposition::NonComposee;
        if (composee_) AfficherComposition();
    }
}

void Form9::Disposer() {
    const float E = m_.EchelleVerticale;
    const auto H = static_cast<float>(m_.EchelleHorizontale);
    Image1.Left = 1, Image1.Top = 1, Image1.Width = Width, Image1.Height = Height;

    Command1.Left = 1000 * E, Command1.Top = 8400 * E;
    Command1.Width = (Width - 2000 * E) / 3.4f, Command1.Height = 300 * E;
    Command1.Font.Size = 10 * E;
    Command7.Left = Command1.Left + Command1.Width + 100 * E, Command7.Top = Command1.Top;
    Command7.Width = 1.5f * Command1.Width, Command7.Height = Command1.Height;
    Command7.Font.Size = Command1.Font.Size;
    Command7.Visible = !FormatSerieUnique(m_);
    Command2.Left = Command7.Left + Command7.Width + 100 * E, Command2.Top = Command1.Top;
    Command2.Width = Command1.Width, Command2.Height = Command1.Height;
    Command2.Font.Size = Command1.Font.Size;
    Command4.Width = 2000 * E, Command4.Left = (Width - Command4.Width) / 2, Command4.Top = Command1.Top;
    Command4.Height = Command1.Height, Command4.Font.Size = Command1.Font.Size;

    Command3.Top = 5000 * E, Command3.Width = 1500 * E, Command3.Height = 500 * E;
    // On a 5:4 screen the designed place would end a few pixels past the edge.
    Command3.Left = std::min(10600 * H, Width - Command3.Width - 100 * E);
    Command3.Font.Size = 10 * E;
    Command5.Left = Command3.Left, Command5.Top = 4000 * E, Command5.Width = 1500 * E, Command5.Height = 500 * E;
    Command5.Font.Size = 9 * E;
    Command8.Left = Command3.Left, Command8.Top = 6000 * E, Command8.Width = Command3.Width, Command8.Height = 500 * E;
    Command8.Font.Size = 9 * E;

    Frame1.Left = (Width - Frame1.Width) / 2;
    Frame1.Top = (Height - Frame1.Height) / 2;
}

void Form9::PreparerGrille() {
    const float E = m_.EchelleVerticale;
    MSFlexGrid& g = MSFlexGrid1;
    g.Top = 1500 * E;
    g.Width = 8650 * E;
    g.Height = 6700 * E;
    g.Left = (Width - g.Width) / 2;
    g.Font.Size = 8 * E;
    g.SetCols(m_.NombreColonnesGrille);
    g.SetRows(m_.NombreLignesGrille);
    const float hauteur = std::round(240 * E);
    for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, hauteur);
    // Row 1 serves as the measure for all rows, which have just been given the same height.
    const float besoin = static_cast<float>(m_.NombreLignesGrille) * g.RowHeight(1);
    if (g.Height > besoin) {
        // A short grid shrinks to its rows and moves down by half the space gained, but no lower
        // than 2000 * E. With E = 1 and 20 rows of 240, 4800 are needed out of 6700: the top would
        // be 2450 and is held at 2000, and the height becomes 4830.
        g.Top = std::min(g.Top + (g.Height - besoin) / 2, 2000 * E);
        g.Height = besoin + 30;
    }
    g.Width = 8650 * E;

    for (int c = 0; c < 6; ++c) {
        g.SetColWidth(c, std::round(Colonnes[c].largeur * E));
        g.SetTextMatrix(0, c, Colonnes[c].entete);
    }
    for (int c = 0; c < 6; ++c) {
        if (!Colonnes[c].colore) continue;
        // The background is set on the current cell, so column and row are moved through the whole
        // grid. The selection is put back on the first row below the headings afterwards, or on
        // row 0 when there is no other.
        g.SetCol(c);
        for (int r = 1; r < g.Rows(); ++r) {
            g.SetRow(r);
            g.SetCellBackColor(Colonnes[c].fond);
        }
    }
    g.SetRow(std::min(1, g.Rows() - 1));
    g.SetCol(0);
}

// Returns false only when the user chose to register a fictitious player, which closes this
// window. The answers go to NumerotationManuelle and SuisseReglementaire; the latter keeps its
// value when its question is not asked.
bool Form9::Questions() {
    // Whether the composition is saved is the tournament's "Mémoires" on
    // disk, not a table left in memory by another tournament. A saved
    // composition is numbered for good: no manual mode is left over.
    if (CompositionEnregistree(m_.NomTournoi)) {
        m_.NumerotationManuelle = false;
        return true;
    }
    const int N = m_.NombreJoueurs, S = CodeFormat(m_);
    Services& svc = Svc();

    m_.Reponse = 0;
    m_.Reponse = svc.MsgBox(TeteAttention(30, "!") + "\r\r" + " L'affectation des numéros dans chaque série est  automatique !" +
                                "\r\r" + "               Préférez vous le faire manuellement ?  ",
                            Msg::YesNo | Msg::Exclamation);
    m_.NumerotationManuelle = m_.Reponse == Msg::Yes;

    // One player short of full series: 31 players in series of 8 leave 7, so the question is
    // asked, while 30 leave 6 and it is not. The test on S comes first because a remainder by zero
    // is undefined.
    if (S > 0 && N % S == S - 1) {
        m_.Reponse = 0;
        m_.Reponse = svc.MsgBox(TeteAttention(30, "!") + "\r\r" + " Il manque 1 joueur pour des séries de " + std::to_string(S) +
                                    " joueurs complètes" + "\r\r" + "               Voulez vous Inscrire un joueur fictif ?  ",
                                Msg::YesNo | Msg::Exclamation);
        if (m_.Reponse == Msg::Yes) {
            Application& app = App();
            app.Decharger(CodeFenetre);
            app.Montrer(Ecran::Inscription);
            return false;
        }
    }

    if (QuestionTailleSuisseUtile(N, S)) {
        // With 35 players and series of 8, r is 3 and the two sizes offered are 3 + 16 = 19 and 3
        // + 8 = 11. Yes takes the smaller one, and No keeps the regulation size.
        const int r = N % S;
        m_.Reponse = 0;
        m_.Reponse = svc.MsgBox(TeteAttention(30, "!") + "\r\r" + " La série suisse composée en respectant le réglement de la FFJD " +
                                    "\r\r" + "                         Comprendra " + std::to_string(r + 2 * S) +
                                    " joueurs" + "\r\r" + "           Préférez vous une série suisse de " +
                                    std::to_string(r + S) + " joueurs ?  ",
                                Msg::YesNo | Msg::Exclamation);
        m_.SuisseReglementaire = m_.Reponse != Msg::Yes;
    }
    return true;
}

// Called after the composition and again after typed numbers are applied, so it sets every font
// and colour property it relies on before printing. The titles are printed at CurrentX and
// CurrentY, which must be set before each Print.
void Form9::AfficherComposition() {
    const float E = m_.EchelleVerticale;
    const int S = CodeFormat(m_);

    Font.Name = "brush script MT";
    Font.Size = 28 * E;
    // Not the bold of the manual-mode line, when the composition is shown again.
    Font.Bold = false;
    ForeColor = Cyan;
    // Centres the name roughly, counting 400 units a character: 20 characters start 4000 left of
    // the middle.
    CurrentX = Width / 2 - 200.0f * static_cast<float>(NombreCaracteres(m_.NomTournoi));
    CurrentY = 50 * E;
    Print(m_.NomTournoi);
    CurrentX = MSFlexGrid1.Left;
    CurrentY = 550 * E;
    if (S != CodeSerieUnique) Print("Conposition des séries de  " + std::to_string(S) + "  Participants !  ");
    else Print("Joueurs composant la série de  " + std::to_string(m_.NombreJoueurs) + "  participants ");

    // Asked while no number of rounds is known and there is a Swiss series. Until a valid number
    // is stored the frame stays visible, and that blocks the grid, the saving and the printing.
    if (m_.RondesPrevues == 0 && m_.SerieSuisse >= 1) {
        Frame1.Caption = " " + std::to_string(m_.NombreJoueursSuisse) + "  joueurs dans la série suisse ! ";
        Frame1.Visible = true;
        Text2.SetFocus();
    }

    if (m_.NumerotationManuelle) {
        Font.Name = "Arial";
        Font.Size = 11 * E;
        Font.Bold = true;
        ForeColor = Jaune;
        CurrentX = MSFlexGrid1.Left + 3000;
        CurrentY = 1150 * E;
        Print("Numérotation manuelle des concurrents ! ");
    }

    RemplirGrilleComposition(m_, MSFlexGrid1);
}

// Common gate for saving and for leaving towards the rounds. An unanswered number of rounds gives
// a beep, and an unsaved manual numbering gives a message. The frame is tested first, so a single
// refusal is signalled at a time.
bool Form9::Garde() {
    if (Frame1.Visible) {
        Svc().Beep();
        return false;
    }
    if (m_.NumerotationManuelle) {
        m_.Reponse = Svc().MsgBox(std::string("  Vous devez  enregistrer la numérotation avant ") + "\r\r" +
                                      " d'accéder au tableau des rondes ! ",
                                  Msg::OKOnly | Msg::Exclamation);
        return false;
    }
    return true;
}

// Saves the player table, or returns false after a refusal by Garde, a missing composition or a
// failed write. A false result therefore does not always come with a message: without a
// composition nothing is said.
bool Form9::EnregistrerMemoires() {
    if (!Garde()) return false;
    // Nothing composed: the table in memory is no composition to mark as saved.
    if (!composee_) return false;
    if (EnregistrerTableJoueurs(m_)) return true;
    m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " La composition ne peut pas être enregistrée dans le dossier" +
                                  " « Données » du tournoi ! ",
                              Msg::OKOnly | Msg::Critical);
    return false;
}

void Form9::Command2_Click() {
    if (!composee_) {
        Svc().Beep();
        return;
    }
    if (!Garde()) return;
    m_.CompositionValidee = true;
    const BilanComposition bilan = EnregistrerComposition(m_, MSFlexGrid1);
    // The constitution and the player table are both required to go on. The document tested below
    // is not: its failure gives a warning and the rounds still open.
    if (!bilan.constitution || !bilan.memoires) {
        // The round tables would open on a composition that is not on disk.
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " La composition ne peut pas être enregistrée dans le dossier" +
                                      " « Données » du tournoi ! ",
                                  Msg::OKOnly | Msg::Critical);
        return;
    }
    if (!bilan.document)
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Le document « CONSTITUTION des SERIES.Doc » ne peut pas être écrit. ",
                                  Msg::OKOnly | Msg::Exclamation);
    // A series number left by a larger earlier plan opens series 1.
    if (m_.SerieCourante < 1 || m_.SerieCourante > m_.NombreSeries) m_.SerieCourante = 1;
    // Without a saved Swiss grid, no pairing of an earlier composition stays
    // published. The results and marks are read first: the tournament may have
    // just been opened, and its pages are made from its whole state.
    CompleterEtat(m_);
    AvertirPublication(m_, Svc(),
                       Publier(m_, LireGrilleSuisse(m_.NomTournoi) ? std::nullopt
                                                                   : std::optional<RondeSuissePubliee>(RondeSuissePubliee{}),
                               Svc().DateDuJour(), TexteHeure(Svc().Timer())));
    Helvète(m_);
    // Set before the next window is loaded, so that it can already see which window called it.
    m_.FormeAppelante = CodeFenetre;
    Application& app = App();
    app.Recharger(m_.SerieSuisse == 1 ? Ecran::SystemeSuisse : Ecran::TablesDeRondes);
}

// An invalid number empties the box and leaves the question open. A valid one is written to disk
// before RondesPrevues changes and the frame closes, so after a failed write the question remains
// and the same number can be confirmed again.
void Form9::Command6_Click() {
    const double v = ValeurNumerique(Text2.Text());
    if (!NombreDeRondesValide(v, m_.NombreJoueursSuisse)) {
        Svc().Beep();
        Text2.SetText("");
        Text2.SetFocus();
        return;
    }
    if (!EcrireNombreDeRondes(m_.NomTournoi, v)) {
        Svc().Beep();
        Svc().MsgBox(TeteAttention(21) + "\r\rLe nombre de rondes n'a pas pu être enregistré dans le "
                     "dossier « Données » du tournoi ! ",
                     Msg::OKOnly + Msg::Exclamation);
        return;
    }
    m_.RondesPrevues = v;
    Frame1.Visible = false;
}

// In manual mode a click chooses the number cell to type in; otherwise it opens the round table or
// the Swiss window for the series of the clicked row. Nothing happens but a beep while the number
// of rounds is awaited.
void Form9::MSFlexGrid1_Click() {
    MSFlexGrid& g = MSFlexGrid1;
    if (Frame1.Visible) {
        Svc().Beep();
        return;
    }
    if (m_.NumerotationManuelle) {
        if (g.Col() == 1) {
            m_.ColonneSaisie = g.Col();
            m_.LigneSaisie = g.Row();
            g.SetCol(1);
            g.SetText("");
            // The last key and the digits already typed are forgotten, so that the next number
            // starts afresh: typing 1 then 2 gives 12, not digits added to those of the cell
            // chosen before.
            m_.DerniereTouche = AucuneTouche;
            m_.Tampon7.clear();
            // The window keeps its own copy of the row. Text1_Change relies on it and not on the
            // shared LigneSaisie.
            ligneChoisie_ = m_.LigneSaisie;
            Text1.SetText("  ");
            Text1.SetFocus();
        }
        return;
    }
    const int S = CodeFormat(m_);
    // A result of 0, for the heading row or the single series, leaves the current series as it is;
    // if none was chosen yet, the next line takes series 1.
    if (const int serie = SerieDeLaLigne(g.Row(), S); serie > 0) m_.SerieCourante = serie;
    if (m_.SerieCourante == 0) m_.SerieCourante = 1;
    m_.FormeAppelante = CodeFenetre;
    Application& app = App();
    if (!CompositionEnregistree(m_.NomTournoi)) {
        // An unsaved composition opens series 1 at the round table, and never
        // a Swiss series there.
        if (m_.SerieSuisse == 1 || !composee_) {
            Svc().Beep();
            return;
        }
        m_.SerieCourante = 1;
        app.Recharger(Ecran::TablesDeRondes);
        return;
    }
    // The Swiss series is the last one, so any number from SerieSuisse upwards means it, including
    // the 12 that SerieDeLaLigne gives for rows past the twelfth block.
    if (m_.SerieSuisse > 0 && m_.SerieCourante >= m_.SerieSuisse) {
        Helvète(m_);
        app.Recharger(Ecran::SystemeSuisse);
        return;
    }
    app.Recharger(Ecran::TablesDeRondes);
}

void Form9::Command3_Click() {
    // The composition is printed even when its save failed, which was told.
    static_cast<void>(EnregistrerMemoires());
    // Tested again because the result of the save is ignored above: an open question about the
    // rounds must still stop the printing. In that case Garde has already beeped once.
    if (Frame1.Visible) {
        Svc().Beep();
        return;
    }
    const std::string erreur = ImprimerComposition(m_, MSFlexGrid1, Svc());
    if (!erreur.empty())
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " La composition n'a pas pu être imprimée : " + erreur + " ",
                                  Msg::OKOnly | Msg::Exclamation);
    // The former caller is kept one level back before this window takes its place; in the reverse
    // order it would be lost.
    m_.FormeAppelantePrecedente = m_.FormeAppelante;
    m_.FormeAppelante = CodeFenetre;
}

void Form9::Text1_Change() {
    // Only the cell chosen by a click on this grid takes the keys, never one
    // left by another window's typing.
    MSFlexGrid& g = MSFlexGrid1;
    if (!m_.NumerotationManuelle || ligneChoisie_ < 1 || ligneChoisie_ >= g.Rows()) return;
    g.SetCol(1);
    g.SetRow(ligneChoisie_);
    // A main-row digit is known by its key, whatever it typed (Shift or not,
    // any keyboard layout): the digit is appended to those typed since the click.
    const int touche = m_.DerniereTouche;
    // Codes 48 to 57 are the digits 0 to 9 of the main row. The box is rewritten from Tampon7 plus
    // the digit, so key 50 after a stored "1" gives "12" even when the keyboard typed another
    // character. Other keys leave the box's own text, which goes to the cell through
    // TexteSaisiDansLaCellule.
    if (touche >= 48 && touche <= 57) {
        Text1.SetText(m_.Tampon7 + static_cast<char>('0' + (touche - 48)));
        m_.Tampon7 = Text1.Text();
    }
    g.SetText(TexteSaisiDansLaCellule(Text1.Text()));
}

// Applies the numbers typed in the grid. An empty result means they were accepted, and the whole
// composition is shown again. Otherwise the message names the series and the cause, and false
// tells the caller to go no further.
bool Form9::AppliquerNumerosTapes() {
    const auto refus = AppliquerNumerotation(m_, MSFlexGrid1);
    if (!refus) {
        AfficherComposition();
        return true;
    }
    std::string serie = NomSerieMessage(m_, refus->serie);
    // The series name opens the sentence, hence the capital. The cast is required because toupper
    // is undefined for negative values, which a plain char holding a non-ASCII byte may have.
    if (!serie.empty()) serie[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(serie[0])));
    m_.Reponse = Svc().MsgBox(TeteAttention(21) + "\r\r" +
                                  "  La Numérotation est incorrecte ou incomplète ! " + "\r\r" + " " + serie + " : " +
                                  refus->cause + " ",
                              Msg::OKOnly | Msg::Critical);
    return false;
}

void Form9::Command4_Click() {
    if (!m_.NumerotationManuelle || !composee_) return;
    if (!AppliquerNumerosTapes()) return;
    // The players have moved to the rows of their typed numbers, so the column must be numbered
    // again; otherwise a second click would move them once more.
    RenumeroterColonne(m_, MSFlexGrid1);
}

void Form9::Command5_Click() {
    if (!m_.NumerotationManuelle || !composee_) return;
    if (!AppliquerNumerosTapes()) return;
    // Renumbered at once: after a No the column matches the rows, so that
    // saving again cannot apply the same moves twice.
    RenumeroterColonne(m_, MSFlexGrid1);
    m_.Reponse = 0;
    m_.Reponse = Svc().MsgBox(TeteAttention(16, "!") + "\r\r" +
                                  " L'affectation des numéros sera définitive  !" + "\r\r" + "              Confirmez vous ?  ",
                              Msg::YesNoCancel | Msg::Critical);
    // No and Cancel both stay in manual mode. The moves already made remain in memory and on the
    // grid, but nothing is written to disk.
    if (m_.Reponse != Msg::Yes) return;
    // The files first: the manual mode ends only once they are written.
    if (!EnregistrerNumerotation(m_)) {
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " La numérotation ne peut pas être enregistrée dans le dossier" +
                                      " « Données » du tournoi ! " + "\r\r" + " Elle reste à enregistrer. ",
                                  Msg::OKOnly | Msg::Critical);
        return;
    }
    Command4.Visible = false;
    Command5.Visible = false;
    m_.NumerotationManuelle = false;
    // The window is loaded afresh, and the notice goes to the window that Recharger returns.
    // Nothing of this one is used after that call.
    App().Recharger(CodeFenetre).Annoncer("Numérotation enregistrée dans le dossier « Données » du tournoi.");
}

void Form9::Command7_Click() {
    // A field played as one Swiss series has no first round to post.
    if (m_.SerieSuisse == 1) return;
    // Nothing is posted from a composition that is not saved as shown.
    if (!EnregistrerMemoires()) return;
    // Reached once the table is saved. Success gives a beep and a notice in the window, while any
    // other state is explained by MessageTableaux in a box.
    const EtatTableaux etat = RemplirTableauxSeries(m_, MSFlexGrid1);
    if (etat == EtatTableaux::Rempli) {
        Svc().Beep();
        Annoncer(AvisTableauxRemplis());
        return;
    }
    m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + MessageTableaux(etat, m_.TailleSerieChoisie) + "\r\r" +
                                  " Les tableaux d'affichage des rondes ne sont pas remplis. ",
                              Msg::OKOnly | Msg::Exclamation);
}
