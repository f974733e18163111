/*
 * Runs the round-table window: it lays out the controls, fills the grid with one series, takes
 * typed results and saves them. Load fixes the table size in n_ and lignes_, and Affichage records
 * in serie_ and decalage_ which series the grid holds, which the saves then rely on. A click on a
 * result hands videes_ to CliquerGrilleRondes and moves the focus to the hidden Text1, whose
 * changes go through SaisirResultat into the grid and are saved at once. Cells emptied by a click
 * must be restored or confirmed before the grid is saved.
 */
#include "rounds/Form3.h"

#include <cmath>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "composition/Helvete.h"
#include "publication/Publication.h"
#include "rounds/AbandonSerie.h"
#include "rounds/SaisieResultats.h"
#include "rounds/SerieUnique.h"
#include "rounds/TableRondes.h"
#include "tournament/Absences.h"
#include "tournament/ControleAbsences.h"
#include "tournament/Berger.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/GenreSerie.h"

namespace {
constexpr Couleur Gris = 0x808080, Jaune = 0xFFFF00, Cyan = 0x00FFFF, Vert = 0x00FF00, Bleu = 0x0000FF,
                  Blanc = 0xFFFFFF, CyanPale = 0x40FFFF, Orange = 0xFF8001, Olive = 0x404000;

// The feminine forms, as both "série" and "ronde" need them: 1 gives "1ère", 2 gives "2ème".
std::string Ordinal(int k) { return std::to_string(k) + (k == 1 ? "ère" : "ème"); }
}  // namespace

// Sets what does not depend on the screen and wires the handlers; positions and sizes wait for
// Disposer, which reads the scales at each Load.
Form3::Form3(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form3"), m_(m) {
    BackColor = Gris;
    ForeColor = Jaune;
    Font.Name = "Arial";
    Font.Size = 12;

    Image1.Stretch = true;
    Label1.SetBackColor(Vert);
    Label1.Font.Name = "Arial";
    Label1.Font.Bold = true;

    // Out of sight at the top left corner, yet able to take the focus and the keys.
    Text1.SetBackColor(Olive);
    Text1.BorderStyle = false;
    Text1.Font.Name = "Arial";
    Text1.Font.Size = 12;
    Text1.Font.Bold = true;
    Text1.Left = 0, Text1.Top = -420, Text1.Width = 75, Text1.Height = 1005;
    Text1.SaisieCachee = true;
    Picture1.Visible = false;

    Command1.Caption = "<<<<  Page précédente";
    Command3.Caption = "Classement  >>>>";
    Command19.Caption = "Quitter";
    Command6.Caption = "Res. non Auto";
    Command7.Caption = "Rés. Auto";
    Command2.Caption = "Imprime toutes les rondes";
    Command20.Caption = " Imprime la ronde choisie ";
    Command18.Caption = "Remplir les tableaux d'affichage";
    FinChoixAbandon();
    Command22.Caption = "Pages web du tournoi";
    for (int k = 1; k <= 12; ++k) {
        CommandButton* b = BoutonSerie(k);
        const std::string rang = Ordinal(k);
        b->Caption = " " + rang + " Série";
        // k is captured by value, so each button keeps its own series number after the loop.
        b->Click = [this, k] { SerieChoisie(k); };
    }

    MSFlexGrid1.SetFixedRows(1);
    MSFlexGrid1.SetFixedCols(1);

    Command1.Click = [this] {
        // The save reads this window's grid, so it has to come before the window is unloaded.
        static_cast<void>(EnregistrerSerieAffichee());
        Application& a = App();
        a.Decharger(CodeFenetre);
        a.Decharger(Ecran::Composition);
        a.Montrer(Ecran::Composition);
    };
    Command3.Click = [this] {
        static_cast<void>(EnregistrerSerieAffichee());
        m_.FormeAppelante = CodeFenetre;
        App().Recharger(Ecran::Classement);
    };
    Command19.Click = [this] { Quitter(); };
    Command22.Click = [this] {
        static_cast<void>(EnregistrerSerieAffichee());
        m_.FormeAppelante = CodeFenetre;
        App().Recharger(Ecran::PagesWeb);
    };
    // Command6 and Command7 share one position and size (see Disposer); the mode is shown by
    // Command7 being visible while results are manual.
    Command6.Click = [this] {
        m_.ResultatsManuels = true;
        Command7.Visible = true;
    };
    Command7.Click = [this] {
        m_.ResultatsManuels = false;
        Command7.Visible = false;
    };
    Command2.Click = [this] { Command2_Click(); };
    Command20.Click = [this] { Command20_Click(); };
    Command18.Click = [this] { Command18_Click(); };
    Command21.Click = [this] { Command21_Click(); };
    Click = [this] { static_cast<void>(EnregistrerSerieAffichee()); };
    // The background picture covers the whole window: a click on it is a click on the window.
    Image1.Click = [this] { static_cast<void>(EnregistrerSerieAffichee()); };
    MSFlexGrid1.Click = [this] { MSFlexGrid1_Click(); };
    Text1.KeyDown = [this](int& keyCode, int) {
        // Kept for KeyPress, which follows KeyDown for the same stroke and hands this code to
        // CaractereTape with the character.
        m_.DerniereTouche = keyCode;
        // Escape gives up the cells clicked: they hold again what they held.
        if (keyCode == Touche::Echap) {
            RestaurerClic();
            OublierCible(m_);
        }
    };
    Text1.KeyPress = [this](int& keyAscii) { keyAscii = CaractereTape(m_.DerniereTouche, keyAscii); };
    Text1.Change = [this] { Text1_Change(); };
    PrecederClics({&Command1, &Command3, &Command19, &Command22, &Command6, &Command7, &Command2, &Command20, &Command18,
                   &Command21},
                  [this] { RestaurerClic(); });
    for (int k = 1; k <= 12; ++k) PrecederClics({BoutonSerie(k)}, [this] { RestaurerClic(); });
}

// The control numbers have gaps: series 1 and 2 are Command4 and Command5, series 3 starts at
// Command8. Outside 1 to 12 the result is null, and the callers, which loop from 1 to 12, do not
// test it.
CommandButton* Form3::BoutonSerie(int k) {
    CommandButton* const boutons[12] = {&Command4,  &Command5,  &Command8,  &Command9,  &Command10, &Command11,
                                        &Command12, &Command13, &Command14, &Command15, &Command16, &Command17};
    return k >= 1 && k <= 12 ? boutons[k - 1] : nullptr;
}

void Form3::Load() {
    SetWindowState(2);
    Show();
    Hide();
    Caption = "   BREVALO.          Affichage des rondes et saisie des résultats !";
    // The standings opened from here read the withdrawals and absences from memory.
    const std::string bilan = TexteBilanAbsences(ChargerAbsences(m_, nullptr));
    if (!bilan.empty()) m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + bilan, Msg::OKOnly | Msg::Exclamation);

    // The round tables never show the Swiss series: its own window does.
    if (GenreSerieCourante(m_) == GenreSerie::Suisse && m_.SerieSuisse > 1) m_.SerieCourante = m_.SerieSuisse - 1;
    // Settled, like SerieCourante, before the kind of series and the player count are worked out
    // from m_.
    m_.TailleSerie = m_.TailleSerieChoisie;
    const bool unique = GenreSerieCourante(m_) == GenreSerie::Unique;
    n_ = unique ? TailleTableSerieUnique(m_.NombreJoueurs) : JoueursParSerie(m_);
    // Without a Berger table for n_ the grid still gets two rows, the heading and one more,
    // because PreparerGrille measures row 1.
    lignes_ = TailleBerger(n_) ? LignesGrilleBerger(n_) : 2;
    m_.NombreColonnesGrille = 5;
    m_.NombreLignesGrille = lignes_;
    // A key typed now must not land in a cell chosen on another showing.
    OublierCible(m_);

    // Disposer must run first: PreparerGrille centres and shrinks the grid from the position and
    // height set there.
    Disposer();
    PreparerGrille();
    Show();
    if (unique) AfficherSerieUnique();
    else Affichage();
}

// E scales nearly the whole layout; H serves for the left edge of the label and the height of the
// print buttons. The later positions derive from Command1, Command4 and the grid, so those are
// placed first.
void Form3::Disposer() {
    const float E = m_.EchelleVerticale;
    const auto H = static_cast<float>(m_.EchelleHorizontale);
    const bool large = m_.EchelleVerticale != static_cast<float>(m_.EchelleHorizontale);
    Image1.Left = 1, Image1.Top = 1, Image1.Width = Width, Image1.Height = Height;

    Label1.Left = 6500 * H, Label1.Top = 750 * E;
    Label1.Font.Size = 12 * E;
    Command1.Left = 500 * E, Command1.Top = 8400 * E, Command1.Width = 3000 * E, Command1.Height = 300 * E;
    PoliceArial(Command1, 10 * E, true, true);
    Command18.Left = 3700 * E, Command18.Top = Command1.Top, Command18.Width = 3000 * E;
    Command18.Height = Command1.Height;
    PoliceArial(Command18, 9 * E, true, true);
    Command3.Left = 7000 * E, Command3.Top = Command1.Top, Command3.Width = Command1.Width;
    Command3.Height = Command1.Height;
    PoliceArial(Command3, Command1.Font.Size, true, true);

    MSFlexGrid1.Left = (large ? 4000 : 2000) * E;
    MSFlexGrid1.Top = 1200 * E;
    MSFlexGrid1.Width = 8000 * E;
    MSFlexGrid1.Height = 6800 * E;

    // With E = 1, a large screen has the grid from 4000 to 12000 and the buttons at 14000;
    // otherwise it runs from 2000 to 10000 and the buttons stand at 10400.
    const float gauche = MSFlexGrid1.Left + MSFlexGrid1.Width + (large ? 2000 : 400) * E;
    CommandButton* precedent = nullptr;
    for (int k = 1; k <= 12; ++k) {
        CommandButton* b = BoutonSerie(k);
        b->Left = gauche;
        // Each button sits 300 + 80 = 380 units (times E) below the one before, so the twelfth
        // starts at 1800 + 11 * 380 = 5980.
        b->Top = precedent ? precedent->Top + precedent->Height + 80 * E : 1800 * E;
        b->Width = 1600 * E;
        b->Height = Command1.Height;
        PoliceArial(*b, 9 * E, true, true);
        // The first two buttons are left alone here; LegendeSerie hides them when there is a
        // single series.
        if (k >= 3) b->Visible = m_.NombreSeries >= k;
        precedent = b;
    }
    Command18.Visible = FormatSerieUnique(m_);

    Command2.Left = gauche, Command2.Top = 7380 * E, Command2.Width = Command4.Width;
    // Command1.Height already contains E, so this height is 300 * E * H.
    Command2.Height = Command1.Height * H;
    // Command20 and then Command22 are stacked upwards from Command2, so the order of these lines
    // matters.
    Command20.Left = gauche, Command20.Top = Command2.Top - Command2.Height - 100 * E;
    Command20.Width = Command4.Width, Command20.Height = Command1.Height * H;
    Command22.Left = gauche, Command22.Width = Command4.Width, Command22.Height = Command20.Height;
    Command22.Top = Command20.Top - Command22.Height - 100 * E;
    Command6.Left = gauche, Command6.Top = Command2.Top + Command2.Height + 100 * E;
    Command6.Width = Command4.Width, Command6.Height = Command1.Height;
    Command7.Left = gauche, Command7.Top = Command6.Top, Command7.Width = Command4.Width;
    Command7.Height = Command1.Height;
    Command7.Visible = false;
    Command19.Left = gauche, Command19.Top = Command1.Top, Command19.Width = Command4.Width;
    Command19.Height = Command1.Height;
    // The print buttons grow with both factors, so on a large wide screen the
    // result-mode buttons would cover "Quitter": they then sit midway between.
    const float basImpression = Command2.Top + Command2.Height;
    // E cancels out of this test, which holds once 7780 + 300 * H exceeds 8400, so for H above
    // about 2.07. With E = 1 and H = 2.2 the print buttons end at 8040, and Command6 moves from
    // 8140 to 8070, ending at 8370 above "Quitter".
    if (Command6.Top + Command6.Height > Command19.Top) {
        Command6.Top = (basImpression + Command19.Top - Command6.Height) / 2;
        Command7.Top = Command6.Top;
    }
    for (CommandButton* b : {&Command2, &Command20, &Command22, &Command6, &Command7, &Command19}) PoliceArial(*b, 9 * E, true, true);
    // Left of the grid, level with the first series button: the space there is free at every size,
    // narrow on a 4:3 screen, so the caption takes two lines.
    Command21.Width = Command4.Width, Command21.Height = 2 * Command1.Height;
    // On the narrow layout with E = 1 this gives 2000 - 1600 - 200 = 200, just inside the window.
    // PreparerGrille later moves the grid's top but not its left edge, so the button stays beside
    // it.
    Command21.Left = MSFlexGrid1.Left - Command21.Width - 200 * E, Command21.Top = Command4.Top;
    PoliceArial(Command21, 9 * E, true, true);
    Command21.Visible = TailleBerger(n_);
}

void Form3::PreparerGrille() {
    const float E = m_.EchelleVerticale;
    MSFlexGrid& g = MSFlexGrid1;
    g.SetCols(m_.NombreColonnesGrille);
    g.SetRows(lignes_);
    const float hauteur = std::round(240 * E);
    for (int r = 0; r < g.Rows(); ++r) g.SetRowHeight(r, hauteur);
    // A table shorter than the grid is centred and the grid shrunk to it; a
    // longer one scrolls.
    const float besoin = static_cast<float>(lignes_) * g.RowHeight(1);
    if (g.Height > besoin) {
        // The shift down is capped. With E = 1, 20 rows of 240 need 4800 of the 6800 available:
        // centring would put the top at 2200, the cap holds it at 2000, and the height becomes
        // 4830.
        g.Top = std::min(g.Top + (g.Height - besoin) / 2, 2000 * E);
        g.Height = besoin + 30;
    }
    // The widths add up to 7760, within the grid's 8000 before scaling.
    const float largeurs[5] = {1200, 2800, 480, 480, 2800};
    for (int c = 0; c < 5; ++c) g.SetColWidth(c, std::round(largeurs[c] * E));
    g.Font.Name = "Arial";
    g.Font.Size = 8 * E;
    g.Font.Bold = true;

    // "Résul" and "tats" are one word split over the two narrow result columns.
    const char* const entetes[5] = {"", "          Blancs", "Résul", "tats", "          Noirs"};
    for (int c = 0; c < 5; ++c) {
        g.SetCol(c);
        g.SetRow(0);
        g.SetCellBackColor(Bleu);
        g.SetCellForeColor(Blanc);
        g.SetTextMatrix(0, c, entetes[c]);
    }
    // Colours apply to the current cell, so the loops have to move the row and the column to each
    // one; the name columns keep the default colour.
    for (int c : {0, 2, 3}) {
        g.SetCol(c);
        for (int r = 1; r < g.Rows(); ++r) {
            g.SetRow(r);
            g.SetCellBackColor(c == 0 ? CyanPale : Orange);
        }
    }
    // A table of n_ players has n_ - 1 rounds. The size test stands in the loop condition so that
    // no round heading is written when there is no table.
    for (int r = 1; TailleBerger(n_) && r <= n_ - 1; ++r) {
        const std::string rang = Ordinal(r);
        g.SetTextMatrix(LigneRonde(n_, r), 0, " " + rang + " Ronde ");
    }
    // The colouring left the current cell at the bottom of column 3; it returns to the first name
    // cell.
    g.SetRow(std::min(1, g.Rows() - 1));
    g.SetCol(1);
}

void Form3::ImprimerTitres() {
    const float E = m_.EchelleVerticale;
    Font.Name = "Brush script MT";
    Font.Size = 28 * E;
    ForeColor = Cyan;
    // An estimate of 200 units per character, half of a 400-unit width: a name of 20 characters
    // starts 4000 left of the middle.
    CurrentX = Width / 2 - 200.0f * static_cast<float>(NombreCaracteres(m_.NomTournoi));
    CurrentY = 50 * E;
    Print(m_.NomTournoi);
    CurrentX = MSFlexGrid1.Left;
    CurrentY = 500 * E;
    Print("Saisie des résultats ");
}

void Form3::LegendeSerie() {
    const int s = m_.SerieCourante;
    // A single series needs no choice, so its two remaining buttons go. A series number outside 1
    // to 12 leaves the caption as it was, which also keeps the index into NomsSeries in range.
    if (m_.NombreSeries == 1) {
        Label1.Caption = " Série Unique ";
        Command4.Visible = false;
        Command5.Visible = false;
    } else if (s >= 1 && s <= 12) {
        const std::string nom = m_.NomsSeries[static_cast<std::size_t>(s)];
        const std::string blancs = s <= 2 ? "      " : "    ";
        // Series 11 has no blanks inside the quotation marks; the others have one on each side of
        // the name.
        const std::string entreGuillemets = s == 11 ? nom : " " + nom + " ";
        Label1.Caption = "  " + Ordinal(s) + " série" + blancs + "\"" + entreGuillemets + "\" ";
    }
    AjusterLabel1();
}

void Form3::AjusterLabel1() {
    // The label is as wide as its text, measured with the fonts the window
    // draws with (the printer's metrics are those of the screen's fonts).
    Imprimante& p = Svc().Printer();
    // The printer must hold the label's font while it measures, so pretee has to live until both
    // sizes are taken.
    const PolicePrete pretee(p, Label1.Font);
    Label1.Width = static_cast<float>(p.TextWidth(Label1.Caption)) + 120;
    Label1.Height = static_cast<float>(p.TextHeight()) + 60;
}

void Form3::Affichage() {
    ImprimerTitres();
    LireMemoires(m_);
    LegendeSerie();
    // Three items per player: series 3 of 10 players starts after (3 - 1) * 3 * 10 = 60 items, so
    // its first name is item 61.
    m_.DecalageAffichage = (m_.SerieCourante - 1) * 3 * JoueursParSerie(m_);
    PreparerDossier(DossierDonnees(m_.NomTournoi));
    LireResultats(m_);
    // Copies of what the grid is about to show. SerieChoisie changes m_.SerieCourante later, while
    // saves keep to serie_.
    serie_ = m_.SerieCourante;
    decalage_ = m_.DecalageAffichage;
    // A withdrawal choice armed on the previous series must not apply to a name of the new one.
    FinChoixAbandon();
    RemplirTableRondes(MSFlexGrid1, m_, n_, 1, n_ - 1, serie_, decalage_);
}

BilanEnregistrement Form3::EnregistrerResultatsSerie(const DossierOuvert& donnees,
                                                    const std::function<bool()>& accepterEcrasement) {
    // The leading :: is needed: without it the name would resolve to this member function and not
    // to the free one.
    return ::EnregistrerResultatsSerie(m_, donnees, MSFlexGrid1, serie_, n_, lignes_, Svc().DateDuJour(),
                                       accepterEcrasement);
}

bool Form3::AccepterEcrasement() {
    m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Le fichier « Résultats » du tournoi ne peut pas être lu :" +
                                  " il contient peut-être des résultats qui ne sont pas à l'écran. " + "\r\r" +
                                  "               Voulez vous le remplacer ?  ",
                              Msg::YesNo | Msg::Exclamation);
    return m_.Reponse == Msg::Yes;
}

bool Form3::EnregistrerSerieAffichee(Signalement signalement) {
    // Must precede any reading of the grid; otherwise a cell emptied by a click would be saved as
    // having no result.
    RestaurerClic();
    const bool saisie = signalement == Signalement::UneFois;
    // An entry's save keeps the cell being typed into current: the Part's
    // save leaves the current cell on the last row.
    const int ligne = MSFlexGrid1.Row(), colonne = MSFlexGrid1.Col();
    // Typing saves at each change, so one refusal stands for the entries that follow and the
    // question is not repeated at each key. A save from elsewhere asks again, and a successful
    // write clears the refusal.
    const auto accepter = [this, saisie] {
        if (saisie && ecrasementRefuse_) return false;
        ecrasementRefuse_ = !AccepterEcrasement();
        return !ecrasementRefuse_;
    };
    const GenreSerie genre = GenreDeSerie(m_, serie_);
    // Returns true so that Quitter does not report a failure for a series that this window has
    // nothing to save for.
    if (genre == GenreSerie::Suisse) return true;  // never saved from a Berger grid
    // Opened once for the data files and the pages.
    const DossierOuvert donnees = OuvrirDonnees(m_.NomTournoi);
    const BilanEnregistrement bilan = genre == GenreSerie::Unique ? EnregistrerResultatsSerieUnique(donnees, accepter)
                                                                  : EnregistrerResultatsSerie(donnees, accepter);
    // Only this series' pages: the others have not changed. The results are on disk first.
    std::string pages;
    if (bilan.Reussi())
        pages = IssuePublication(m_, PublierSerie(OuvrirPublication(donnees), m_, serie_, std::nullopt,
                                                  Svc().DateDuJour(), TexteHeure(Svc().Timer())));
    else
        m_.PagesEnRetard = true;
    // Done ahead of the returns below, so that typing goes on in the same cell whatever the
    // outcome.
    if (saisie) {
        MSFlexGrid1.SetRow(ligne);
        MSFlexGrid1.SetCol(colonne);
    }
    if (bilan.resultats == EcritureResultats::Ecrit) ecrasementRefuse_ = false;
    // The caller words its own message from the returned value; the state of avertissement_ is
    // left untouched.
    if (signalement == Signalement::Jamais) return bilan.Reussi();
    if (!pages.empty()) m_.Reponse = Svc().MsgBox(pages, Msg::OKOnly | Msg::Exclamation);
    const bool recopie = bilan.recopie == IssueRecopie::GrilleAutreForme || bilan.recopie == IssueRecopie::SerieHorsTable;
    // A refusal to overwrite is the organiser's own answer, so it is not announced as a failure.
    const bool echec = !bilan.Reussi() && bilan.resultats != EcritureResultats::Refuse;
    const bool document = bilan.Reussi() && !bilan.document;
    // Read before avertissement_ is updated: if three keys in a row fail to save, the first one
    // warns and the next two stay silent. A save without trouble arms the warning again.
    const bool dire = !(saisie && avertissement_);
    avertissement_ = recopie || echec || document;
    if (!dire) return bilan.Reussi();
    if (recopie)
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + MessageRecopie(bilan.recopie), Msg::OKOnly | Msg::Critical);
    if (echec)
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Les résultats de la série n'ont pas pu être enregistrés" +
                                      " dans le dossier « Données » du tournoi ! " + "\r\r" +
                                      " Ils restent en mémoire : vérifiez le disque avant de quitter. ",
                                  Msg::OKOnly | Msg::Critical);
    else if (document)
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Le document « RESULTATS de la Série" + std::to_string(serie_) +
                                      ".Doc » ne peut pas être écrit. ",
                                  Msg::OKOnly | Msg::Exclamation);
    return bilan.Reussi();
}

void Form3::Quitter() {
    // Saves silently because the question below reports the failure itself; any answer but Yes
    // keeps the window open.
    if (!EnregistrerSerieAffichee(Signalement::Jamais)) {
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Les résultats de la série n'ont pas pu être enregistrés ! " +
                                      "\r\r" + "               Voulez vous quitter quand même ?  ",
                                  Msg::YesNo | Msg::Critical);
        if (m_.Reponse != Msg::Yes) return;
    }
    App().Quitter();
}

// Closing by the window frame goes through the same save and question as the button.
void Form3::FermetureParCadre() { Quitter(); }

void Form3::SerieChoisie(int k) {
    // Saved while the grid still holds the old series and before the shared current series
    // changes.
    static_cast<void>(EnregistrerSerieAffichee());
    m_.SerieCourante = k;
    OublierCible(m_);
    if (k != m_.SerieSuisse) {
        // The titles are printed on the window itself, so they are wiped before Affichage prints
        // them again. n_ and lignes_ stay as Load set them.
        Cls();
        Affichage();
        return;
    }
    Helvète(m_);
    m_.FormeAppelante = CodeFenetre;
    App().Recharger(Ecran::SystemeSuisse);
}

void Form3::RestaurerClic() { videes_.Restaurer(MSFlexGrid1); }

void Form3::MSFlexGrid1_Click() {
    // The cells of the previous click come back before videes_ is handed over for the new one.
    RestaurerClic();
    // Armed, the choice takes a name; a click anywhere else only gives it up.
    if (choixAbandon_) {
        // Disarmed before the cell is examined, so a click that hits no name also ends the choice.
        // JoueurDeLaCellule gives 0 there, as it does for a heading row.
        FinChoixAbandon();
        const int joueur = JoueurDeLaCellule(n_, MSFlexGrid1.Row(), MSFlexGrid1.Col());
        if (joueur != 0) AbandonChoisi(joueur);
        return;
    }
    const SuiteClic suite = CliquerGrilleRondes(m_, MSFlexGrid1, n_, videes_);
    if (suite.choixRonde) Command20.Caption = suite.legendeImpression;
    if (suite.sansTable) {
        m_.Reponse = Svc().MsgBox(TeteAttention(30, "!") + "\r\r" + " Il n'existe pas de table des rondes pour une série de " +
                                      std::to_string(JoueursSerieToutesRondes(m_)) +
                                      " joueurs : les résultats ne peuvent pas être saisis. ",
                                  Msg::OKOnly | Msg::Exclamation);
        return;
    }
    if (!suite.saisie) return;
    // Set before SetText, since changing the text can run Text1_Change, which falls back on this
    // value when an entry is refused.
    texteAccepte_ = suite.texte;
    Text1.SetText(suite.texte);
    Text1.SetFocus();
}

void Form3::Text1_Change() {
    // The SetText below raises Change again; this flag stops that second pass from being treated
    // as a new entry.
    if (majuscules_) return;
    const IssueSaisie issue = SaisirResultat(m_, MSFlexGrid1, n_, Text1.Text());
    // A refused key is taken back, so that the next key is tried on what was taken.
    const bool refuse = issue.bip && !issue.efface;
    // If "2" was accepted and the next key is refused, the box goes back to "2". A beep with
    // efface set does not count as a refusal, and its text is kept as the accepted one.
    const std::string texte = refuse ? texteAccepte_ : issue.majuscules;
    if (!refuse) texteAccepte_ = texte;
    // Must come before the save below, which starts with RestaurerClic: unconfirmed, the old
    // contents would be put back over the result just typed.
    if (issue.grilleModifiee) videes_.Confirmer();
    if (texte != Text1.Text()) {
        majuscules_ = true;
        Text1.SetText(texte);
        majuscules_ = false;
    }
    if (issue.bip) {
        Svc().Beep();
        Annoncer(AvisSaisie(issue));
    }
    // On disk before the next key: a crash or a power cut loses no result shown.
    if (issue.grilleModifiee) static_cast<void>(EnregistrerSerieAffichee(Signalement::UneFois));
}
