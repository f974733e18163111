/*
 * Builds the window where players are registered, changed, removed and listed for one tournament,
 * and leads from there to the next screen. The constructor sets the look and ties each event to a
 * method; Load opens the tournament, reads its data and fills the lists. An entry goes from the
 * text boxes through the checks of InscrireJoueur into one file per player, and RafraichirListe
 * rebuilds List1 from those files. The shared module m_ holds the tournament's name, the tables
 * and the composition code. Changing or removing a player empties the stored results, so those
 * paths ask for confirmation first when a composition exists.
 */
#include "registration/Form2.h"

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/Tournois.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"
#include "registration/FormatTournoi.h"
#include "registration/Inscription.h"
#include "tournament/Inscrits.h"
#include "registration/ListeImprimee.h"
#include "registration/SerieSuisse.h"

namespace {
// Colours are written red, green, blue from the high byte down: 0xFF8000 is full red, half green
// and no blue.
constexpr Couleur Vert = 0x00FF00, Cyan = 0x00FFFF, Olive = 0xC0C000, Orange = 0xFF8000, Jaune = 0xFFFF00,
                  VertClair = 0x80FF80, CyanClair = 0x80FFFF, Bordeaux = 0x800000;

const char* const CaptionInscrire = "Enregistrer l'inscription ou la modification";
const char* const CaptionFait = "C'est fait";
const char* const CaptionApres = "Inscrire le joueur";
// Stands in for an empty club, both in the search for an existing registration and in the player's
// file.
const char* const ClubIsole = "Joueur isolé ";
const char* const DejaEnregistre = " Ce joueur est déja enregistré !  ";
const char* const PasInscrit = " Ce joueur n'est pas inscrit !  ";
// Second half of a message: it follows DonneesNonVidees and " : " when the player's file has
// already changed but the data folder could not be emptied.
const char* const SansLesInscrits = "la composition et les résultats enregistrés ne sont plus ceux des inscrits ! ";

// Top comes before left, so the vertical position is the first number of each call.
void Placer(Controle& c, float top, float left, float width, float height) {
    c.Top = top;
    c.Left = left;
    c.Width = width;
    c.Height = height;
}

// Right edge of a control. It is meaningful only once Placer has set that control, which fixes the
// order of several lines in Disposer.
float Droite_(const Controle& c) { return c.Left + c.Width; }
}  // namespace

// The cards object receives references to this window's controls and a callback on this, so it can
// be used only as long as the window lives. The handlers set below capture this in the same way.
Form2::Form2(Application& app, ModulePartage& m)
    : Fenetre(app, CodeFenetre, "Form2"),
      m_(m),
      cartes_(m, app.Svc(),
              {Text1, Text2, Text3, Text10, Command8, Command16, Command21, Frame2, Frame3, [this] { ImprimerIndication(); }}) {
    BackColor = Bordeaux;
    ForeColor = Jaune;
    Font.Name = "Arial";
    Font.Size = 8.25f;

    Image1.Stretch = true;
    for (auto [label, caption] : {std::pair{&Label1, " Nom et prénom du joueur:"}, {&Label2, " Inscrit au club de:"},
                                  {&Label3, " Capital points:"}, {&Label21, " Numéro de licence:"}}) {
        label->Caption = caption;
        label->SetBackColor(Vert);
        PoliceArial(*label, 9.75f, true);
    }
    for (auto [texte, couleur] : {std::pair{&Text1, Cyan}, {&Text2, Olive}, {&Text3, Orange}, {&Text10, Olive}}) {
        texte->BorderStyle = false;
        texte->SetBackColor(couleur);
        PoliceArial(*texte, 12);
    }
    Label17.Caption = " Ce joueur est déja enregistré";
    Label17.SetBackColor(Jaune);
    PoliceArial(Label17, 14.25f, true, true);
    Label17.Visible = false;
    Label22.SetBackColor(VertClair);
    PoliceArial(Label22, 9.75f, true);
    List1.SetBackColor(VertClair);
    PoliceArial(List1, 8.25f, true);
    Command1.Caption = CaptionInscrire;
    Command5.Caption = "Supprimer l'inscription sélectionnée";
    Command3.Caption = " <<< Choix du tournoi ";
    Command7.Caption = "Imprimer la liste des joueurs";
    Command18.Caption = "Quitter ";
    for (auto* b : {&Command1, &Command5, &Command3, &Command7, &Command18}) PoliceArial(*b, 12, true, true);
    Label20.SetBackColor(Cyan);
    PoliceArial(Label20, 9.75f, true);
    Command4.Caption = "Nationale";
    Command6.Caption = "Régionale";
    PoliceArial(Command4, 9.75f, true, true);
    PoliceArial(Command6, 9.75f, true, true);
    Label6.SetBackColor(CyanClair);
    PoliceArial(Label6, 11.25f, true, true);
    List2.SetBackColor(Cyan);
    PoliceArial(List2, 8.25f, true);
    Text11.MultiLine = true;
    Text11.SetBackColor(Cyan);
    PoliceArial(Text11, 14.25f, true, true);
    Label5.SetBackColor(Jaune);
    PoliceArial(Label5, 12, true);
    Text12.BorderStyle = false;
    Text12.SetBackColor(VertClair);
    PoliceArial(Text12, 12);
    Text12.Visible = false;
    Text13.Visible = false;

    Command8.Caption = "Imprimer la fiche  du joueur";
    PoliceArial(Command8, 9.75f, true, true);
    Command16.Caption = "Avec bordure";
    Command21.Caption = "Sans bordure";
    for (auto* b : {&Command16, &Command21}) {
        b->SetBackColor(Orange);
        PoliceArial(*b, 9, true, true);
        b->Visible = false;
    }
    Frame2.Caption = "Quel est le titre du Joueur ?";
    Frame2.SetBackColor(VertClair);
    PoliceArial(Frame2, 9.75f, true);
    Frame2.Visible = false;
    const std::array<std::pair<CommandButton*, const char*>, 7> titres = {{{&Command9, "M. Fédéral"},
                                                                            {&Command10, "M. National"},
                                                                            {&Command11, "G M. National"},
                                                                            {&Command12, "M.F.M.J.D"},
                                                                            {&Command13, "M.I"},
                                                                            {&Command14, "G.M.I"},
                                                                            {&Command15, "Aucun"}}};
    for (auto [b, caption] : titres) {
        b->Caption = caption;
        b->SetBackColor(Orange);
        PoliceArial(*b, 9, true, true);
    }
    // These three drop the size 9 just given and take the window's own font, Arial 8.25 at this
    // point, with bold and italic added.
    for (auto* b : {&Command11, &Command12, &Command13}) {
        b->Font = Font;
        b->Font.Bold = b->Font.Italic = true;
    }
    Frame3.Caption = "Frame3";
    Frame3.SetBackColor(VertClair);
    PoliceArial(Frame3, 9.75f, true);
    Frame3.Visible = false;
    Label4.Caption =
        " Retournez la feuille dans l'imprimante  puis cliquez sur 2ème passage pour une impression tête-bèche ";
    Label4.SetBackColor(VertClair);
    PoliceArial(Label4, 11.25f, true);
    Command19.Caption = "2ème passage";
    Command20.Caption = "Non";
    for (auto* b : {&Command19, &Command20}) {
        b->SetBackColor(Orange);
        PoliceArial(*b, 9, true, true);
    }
    Picture1.Visible = Picture2.Visible = false;

    List3.SetBackColor(VertClair);
    PoliceArial(List3, 9, true);
    Command17.Caption = "OK";
    Command17.SetBackColor(Orange);
    PoliceArial(Command17, 12, true, true);
    Frame1.Caption = "Combien de rondes ?";
    Frame1.SetBackColor(Orange);
    PoliceArial(Frame1, 11.25f, true);
    Frame1.Visible = false;
    Text4.SetBackColor(VertClair);
    PoliceArial(Text4, 15.75f, true);
    Command2.Caption = "OK";
    PoliceArial(Command2, 11.25f, true);

    // The entry fields keep the shared entry values in step.
    Text1.Change = [this] {
        m_.SaisieNom = Text1.Text();
        // The notice speaks of the name as it was, so an edit of the name takes it away.
        Label17.Visible = false;
    };
    Text1.GotFocus = [this] { Label17.Visible = false; };
    // A double click on the name empties the whole entry; on the other boxes it empties only the
    // box itself.
    Text1.DblClick = [this] {
        for (auto* t : {&Text1, &Text2, &Text3, &Text10}) t->SetText("");
    };
    Text2.Change = [this] { m_.SaisieClub = Text2.Text(); };
    Text2.DblClick = [this] { Text2.SetText(""); };
    Text3.Change = [this] { m_.SaisieCp = ValeurNumerique(Text3.Text()); };
    Text3.DblClick = [this] { Text3.SetText(""); };
    Text10.Change = [this] { m_.SaisieLicence = Text10.Text(); };
    Text10.DblClick = [this] { Text10.SetText(""); };
    // A double quote cannot be stored in the player files: taken back as typed.
    for (auto* t : {&Text1, &Text2, &Text10})
        t->KeyPress = [this](int& k) {
            // Setting k to 0 cancels the keystroke. This sees single keys only; the complete texts
            // are checked again in InscrireJoueur. Text3 is left out because its content has its
            // own test there, CpAcceptable.
            if (k == '"') {
                k = 0;
                Svc().Beep();
            }
        };

    Command1.Click = [this] {
        // Remembered before the registration starts, since InscrireJoueur selects this row again
        // at its end.
        m_.IndexLicencieChoisi = List2.ListIndex();
        InscrireJoueur();
    };
    // This copies the handler, so it has to stay below the assignment of Command1.Click; placed
    // above it, a double click would not register anyone.
    List2.DblClick = Command1.Click;
    List2.LostFocus = [this] { m_.IndexLicencieChoisi = List2.ListIndex(); };
    Command5.Click = [this] { SupprimerInscription(); };
    // The key removes the player named in Text1, not the row as such; a click on a row of List1
    // has put that name there.
    List1.KeyDown = [this](int& k, int) {
        if (k == Touche::Suppr) SupprimerInscription();
    };
    List2.KeyDown = [this](int& k, int) {
        if (k == Touche::Suppr) SupprimerDepuisLaListeDesLicencies();
    };
    List1.Click = [this] { List1_Click(); };
    Command17.Click = [this] { Command17_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command18.Click = [this] {
        // A half-filled sheet of cards is printed, not lost.
        ImprimerFeuilleEnAttente(m_, Svc());
        App().Quitter();
    };

    Command4.Click = [this] { ChargerListeLicencies(Svc(), Listes(), ListeLicencies::Nationale); };
    Command6.Click = [this] { ChargerListeLicencies(Svc(), Listes(), ListeLicencies::Regionale); };
    List2.Click = [this] { ChoisirLicencie(Listes(), {Text1, Text2, Text3, Text10}, List2.ListIndex()); };
    Command7.Click = [this] { ImprimerListeInscrits(m_, Svc()); };
    Command8.Click = [this] { cartes_.Command8_Click(); };
    Command16.Click = [this] { cartes_.Command16_Click(); };
    Command21.Click = [this] { cartes_.Command21_Click(); };
    // The position in titres gives the button number: i = 0 is Command9 and i = 6 is Command15,
    // "Aucun". The array must therefore stay in button order. It is local to the constructor, so
    // the handlers keep a copy of i and nothing of the array.
    for (int i = 0; i < 7; ++i) titres[static_cast<std::size_t>(i)].first->Click = [this, i] { cartes_.Titre_Click(9 + i); };
    Command19.Click = [this] { cartes_.Command19_Click(); };
    Command20.Click = [this] { cartes_.Command20_Click(); };
}

// The order matters: the controls are placed and the tournament opened before RafraichirListe
// reads the players, and the headings are printed only once the window is shown.
void Form2::Load() {
    SetWindowState(2);
    Caption = "   BREVALO.    Inscription des Joueurs ";
    Show();
    Label5.Visible = false;
    Hide();
    // Width and Height are read after the window state is set, so the picture covers the window at
    // its final size.
    Placer(Image1, 1, 1, Width, Height);
    Disposer();
    // The row in List3 is the format's entry number, from 0 to 7; Load and Command17_Click both
    // use the row in that sense.
    for (int e = 0; e < 8; ++e) List3.AddItem(IntituleFormat(e));

    OuvrirTournoiEnMemoire(m_);
    SupprimerTemporairesDuTournoi(m_.NomTournoi);
    LireConstitution(m_);
    RafraichirListe();
    Show();
    Affichage();
    // Affichage leaves its heading font on the window, so Arial is put back here.
    Font.Name = "Arial";
    Font.Bold = true;
    // Element 500 of the player table holds the format code, not a player; the list opens on the
    // matching entry.
    List3.SetListIndex(EntreeDuCode(m_.TableJoueurs[500]));
    ImprimerIndication();
}

// Sets its own font and position each time, because the cards object also calls it later, when
// either may have changed. List3 must have been placed, as its left edge aligns the text. CurrentY
// is set once: the second line relies on Print having moved down, while CurrentX has to be set
// again.
void Form2::ImprimerIndication() {
    const float v = m_.EchelleVerticale;
    Font.Name = "Arial";
    Font.Bold = true;
    Font.Size = 8 * v;
    CurrentX = List3.Left;
    CurrentY = 5000 * v;
    Print("Choisissez le nombre de joueurs ");
    CurrentX = List3.Left;
    Print("par série puis cliquez sur OK ");
}

// Positions are design units multiplied by the vertical scale v or the horizontal scale h. Many
// controls are placed from the edges of others, so a control must come after those it refers to.
// The two scales being different is taken as the sign of a wide screen.
void Form2::Disposer() {
    const float v = m_.EchelleVerticale;
    const float h = static_cast<float>(m_.EchelleHorizontale);
    const bool large = m_.EchelleHorizontale != m_.EchelleVerticale;

    Placer(Command1, 8200 * v, 7425 * v, 4450 * v, 300 * v);
    Command1.Font.Size = 10 * v;
    Placer(Command3, Command1.Top, 480 * v, 2712 * v, Command1.Height);
    Placer(Command5, Command1.Top, 3510 * v, 3705 * v, Command1.Height);
    Command3.Font.Size = Command5.Font.Size = Command1.Font.Size;

    Placer(Label20, 3660 * v, 5430 * h, 3375 * h, 285 * v);
    Label20.Font.Size = 9.75f * v;
    Placer(Command4, 4005 * v, Label20.Left, large ? 1600 * v : 1650, 285 * v);
    // Left is a placeholder until the width is known; the next line aligns the button with the
    // right edge of Label20. With both scales at 1 that is 5430 + 3375 - 1650 = 7155.
    Placer(Command6, 4005 * v, 0, Command4.Width, Command4.Height);
    Command6.Left = Droite_(Label20) - Command6.Width;
    Command4.Font.Size = Command6.Font.Size = Command1.Font.Size;
    Placer(Label6, Command6.Top + 50, Droite_(Command4) + 50 * v, 1150 * v, Command4.Height - 100);
    Label6.Font.Size = 9 * v;

    Placer(Label1, 2280 * v, 690 * h, 2475 * v, 285 * v);
    Placer(Label2, Label1.Top, 4765 * h, 1935 * v, Label1.Height);
    Placer(Label3, Label1.Top, 7740 * h, 1395 * v, Label1.Height);
    // Subtracting the label's own width keeps its right edge at 11900 * h whatever the vertical
    // scale. The card button, the print and quit buttons and the format list take their place from
    // that edge.
    Placer(Label21, Label1.Top, 11900 * h - 1965 * v, 1965 * v, Label1.Height);
    for (auto* l : {&Label1, &Label2, &Label3, &Label21}) l->Font.Size = 9.75f * v;
    Placer(Text1, 2760 * v, Label1.Left, 3468 * v, 300 * v);
    Placer(Text2, Text1.Top, Label2.Left, 2244 * v, Text1.Height);
    Placer(Text3, Text1.Top, Label3.Left, Label3.Width, Text1.Height);
    Placer(Text10, Text1.Top, Label21.Left, Label21.Width, Text1.Height);
    for (auto* t : {&Text1, &Text2, &Text3, &Text10}) t->Font.Size = 12 * v;

    Placer(Label17, 3270 * v, 570 * v, 4695 * v, 315 * v);
    Label17.Font.Size = 14.25f * v;
    Placer(Label5, 3175 * v, Label17.Left, 8500 * v, Label17.Height);
    Label5.Font.Size = 12 * v;
    Label5.Caption = "  Veuillez patienter pendant le chargement de la base de données ! ";
    Placer(Text12, Label5.Top, Droite_(Label5) + 200, 1600 * v, Label5.Height);
    Text12.Font.Size = 12 * v;
    Placer(Label22, 3660 * v, 585 * v, 4695 * v, 285 * v);
    Label22.Font.Size = 9.75f * v;
    Placer(List1, 4005 * v, 540 * v, 4740 * v, 4020 * v);
    List1.Font.Size = 8.25f * v;
    Placer(List2, 4380 * v, Label20.Left, Label20.Width, 3580 * v);
    List2.Font.Size = 8.25f * v;
    // Text11 lies exactly over List2: the instructions shown by Affichage fill the place of the
    // licence list.
    Placer(Text11, List2.Top, List2.Left, List2.Width, List2.Height);
    Text11.Font.Size = 9 * v;

    Placer(Command8, 3660 * v, Droite_(Label21) - 2400 * v, 2400 * v, 400 * v);
    Command8.Font.Size = 8 * v;
    Placer(Command7, Command8.Top + Command8.Height + 300 * v, Command8.Left, 2400 * v, 300 * v);
    Command7.Font.Size = 8 * v;
    Placer(Command18, large ? Command1.Top : 7550 * v, Command8.Left, 2400 * v, 300 * v);
    Command18.Font.Size = 10 * v;
    // The two border buttons share the card button's rectangle, half each, so they can take its
    // place when shown.
    Placer(Command16, Command8.Top, Command8.Left, Command8.Width / 2, Command8.Height);
    Placer(Command21, Command8.Top, Command8.Left + Command16.Width, Command8.Width / 2, Command8.Height);

    Placer(List3, 5500 * v, Droite_(Label21) - 2400 * v, 2400 * v, 1710 * v);
    List3.Font.Size = 8 * v;
    Placer(Command17, List3.Top + 15 * v, Droite_(List3) - 650 * v, 650 * v, List3.Height);
    Placer(Frame1, List3.Top, List3.Left, List3.Width, 0.87f * List3.Height);
    Frame1.Font.Size = 11.25f * v;
    Placer(Frame2, Command8.Top, Command8.Left, Command8.Width, 1364 * v + 50);
    Placer(Frame3, Command8.Top, Command8.Left, 2400 * v, 1664 * v + 50);
    // Comes last because it reads the width and font size of Frame1, set above.
    DisposerCadres();
}

// Positions here are relative to the enclosing frame. Text4 and Command2 are centred in Frame1:
// for a width of 2400, Text4 starts at (2400 - 780) / 2 = 810.
void Form2::DisposerCadres() {
    const float v = m_.EchelleVerticale;
    Placer(Text4, 330, (Frame1.Width - 780) / 2, 780, 555);
    Placer(Command2, 1110, (Frame1.Width - 1815) / 2, 1815, 405);
    Command2.Font.Size = Frame1.Font.Size;

    // The title buttons share one width, taken from the frame's designed width.
    const float w = (2805.0f - 150.0f) / 3.1f, hauteur = 288 * v + 100;
    const float rang2 = 300 + hauteur + 50;
    const std::array<CommandButton*, 6> boutons = {&Command9, &Command10, &Command11, &Command12, &Command13, &Command14};
    // Fills two rows of three: i % 3 is the column, and i < 3 selects the first row. With v = 1, w
    // is about 856 and hauteur 388, so Command13 (i = 4) lands at left 976, top 738.
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        const float left = 70 + static_cast<float>(i % 3) * (w + 50);
        Placer(*boutons[i], i < 3 ? 300 : rang2, left, w, hauteur);
    }
    // The seventh button has a third row to itself, wider than the others and starting half a
    // button in.
    Placer(Command15, rang2 + hauteur + 50, 70 + w / 2, 2 * w + 50, 288 * v);

    Placer(Label4, 1, 1, 2400 * v, 1000 * v);
    Placer(Command19, 1200 * v, 100 * v, 1400 * v, 300 * v);
    Placer(Command20, 1200 * v, 1600 * v, 750 * v, 300 * v);
}

// Prints the two headings and shows the instructions. It changes the window's font and text colour
// and does not restore them; Load resets the font afterwards.
void Form2::Affichage() {
    const float v = m_.EchelleVerticale;
    Font.Name = "BRUSH SCRIPT MT";
    Font.Size = 28 * v;
    Font.Bold = false;
    CurrentX = m_.EchelleHorizontale == m_.EchelleVerticale ? 1800 * v : 3000 * static_cast<float>(m_.EchelleHorizontale);
    CurrentY = 300 * v;
    ForeColor = Cyan;
    Print(" Inscription des participants au tournoi: ");
    // Centring by estimate: each character counts for 400 units, so half of that is taken off the
    // middle. A name of 10 characters starts 2000 units left of centre.
    CurrentX = Width / 2 - 200.0f * static_cast<float>(NombreCaracteres(m_.NomTournoi));
    Print(m_.NomTournoi);
    Command6.BackColorDefini = false;
    Command4.BackColorDefini = false;
    Text11.Visible = true;
    Text11.SetText(
        "    \r\n"
        "   Cliquez sur \"Nationale\" ou sur \"Régionale\" pour afficher une liste \r\n"
        "   de joueur licenciés à la F.F.J.D.  \r\n"
        "  \r\n"
        "\r\r\n"
        "  Pour les joueurs non inscrits, vous devez entrer leurs caractéristiques au clavier.\r\n"
        "\r\r\n");
}

// List1 must show the players in rank order without gaps, because List1_Click turns a row number
// straight into a rank. A ranking failure is reported only after the list is filled, so the user
// still sees the players.
void Form2::RafraichirListe() {
    const ListeInscrits liste = RafraichirListeInscrits(m_);
    File2.SetPath(NomUtf8(DossierTournoi(m_.NomTournoi)));
    Label20.Caption = " Listes alphabétiques des joueurs licenciés  ";
    List1.Clear();
    for (const auto& ligne : liste.lignes) List1.AddItem(ligne);
    Label22.Caption = liste.legende;
    if (const std::string echec = EchecDuClassement(liste); !echec.empty()) Refuser(echec);
}

// Only informs the user; it stops nothing, so a caller that must give up has to return by itself.
void Form2::Refuser(const std::string& phrase) {
    Svc().Beep();
    Svc().MsgBox(TeteAttention(21) + "\r\r" + phrase, Msg::OKOnly + Msg::Exclamation);
}

// Puts the remembered entry back in the boxes after a list selection or a reload of the list may
// have changed them. It needs saisieMemorisee_ to be filled first.
void Form2::RemettreSaisie() {
    Text1.SetText(saisieMemorisee_.nom);
    Text2.SetText(saisieMemorisee_.club);
    Text3.SetText(NombreEnTexte(saisieMemorisee_.cp));
    Text10.SetText(saisieMemorisee_.licence);
}

// Runs in stages: check the entry, look for an existing registration, ask before results are lost,
// write the file, then show the new list. Up to the confirmation each refusal returns with the
// files and tables untouched.
void Form2::InscrireJoueur() {
    // Every check of the entry comes before the question that may wipe the
    // composition, so a refused entry never costs the results.
    const std::string nom = Text1.Text();
    if (nom.empty()) {
        Svc().Beep();
        return;
    }
    if (const std::string defaut = DefautDeNomDeJoueur(nom); !defaut.empty()) {
        Refuser("Ce nom ne peut pas servir de nom de fichier : " + defaut + ". \r\rLe joueur n'est pas inscrit ! ");
        return;
    }
    if (AutreFichierQueJoueur(CheminFicheJoueur(m_.NomTournoi, nom))) {
        Refuser("Un fichier de ce nom, qui n'est pas celui d'un joueur, se trouve déjà dans le dossier du tournoi : il "
                "est laissé tel quel. \r\rLe joueur n'est pas inscrit ! ");
        return;
    }
    for (auto [texte, quoi] : {std::pair{&Text1, "Le nom"}, {&Text2, "Le club"}, {&Text10, "Le numéro de licence"}})
        if (const std::string defaut = DefautDeTexteDeFiche(texte->Text()); !defaut.empty()) {
            Refuser(std::string(quoi) + " ne peut pas être enregistré : " + defaut + ". \r\rLe joueur n'est pas inscrit ! ");
            return;
        }
    if (!CpAcceptable(Text3.Text())) {
        Refuser("Le nombre de capital points doit être un nombre, ou rester vide (ou NC) pour un joueur non classé. "
                "\r\rLe joueur n'est pas inscrit ! ");
        return;
    }
    // Zero passes: it is the value that List1_Click shows as "Non classé".
    if (ValeurNumerique(Text3.Text()) < 0) {
        Refuser("Le nombre de capital points ne peut pas être négatif. \r\rLe joueur n'est pas inscrit ! ");
        return;
    }
    saisieMemorisee_.nom = nom;
    // The defaults are applied before the search, so the entry is compared in the same form in
    // which it will be stored. A licence text with no numeric value other than zero becomes " NC".
    saisieMemorisee_.club = Text2.Text().empty() ? ClubIsole : Text2.Text();
    saisieMemorisee_.cp = ValeurNumerique(Text3.Text());
    saisieMemorisee_.licence = ValeurNumerique(Text10.Text()) != 0 ? Text10.Text() : " NC";

    const RechercheInscription trouve = ChercherInscription(m_.NomTournoi, saisieMemorisee_.nom, saisieMemorisee_.club,
                                                           saisieMemorisee_.cp, saisieMemorisee_.licence);
    if (trouve.genre == GenreInscription::Doublon) {
        Svc().Beep();
        Label17.Caption = DejaEnregistre;
        Label17.Visible = true;
        return;
    }
    const fs::path fichier = CheminFicheJoueur(m_.NomTournoi, nom);
    // The limit concerns new players only. A change replaces a file instead of adding one, so it
    // still goes through in a full tournament.
    if (trouve.genre == GenreInscription::Nouveau &&
        IndexDesInscrits(m_.NomTournoi).size() >= static_cast<std::size_t>(MaxInscrits)) {
        Refuser("Le tournoi compte déjà " + std::to_string(MaxInscrits) +
                " inscrits : ce logiciel ne peut pas en enregistrer davantage. \r\rLe joueur n'est pas inscrit ! ");
        return;
    }

    if (CodeComposition(m_) != 0) {
        const int r = Svc().MsgBox(TeteAttention(21) +
                                       "\r\rLes séries sont déja constituées, inscrire \run nouveau joueur va les modifier ! "
                                       "\r\rLes résultats déja enregistrés vont être effacés ! \r\rConfirmez vous  cette "
                                       "inscription ? ",
                                   Msg::YesNoCancel + Msg::Critical);
        // No and Cancel act alike: the entry is cleared and the composition stays.
        if (r != Msg::Yes) {
            for (auto* t : {&Text1, &Text2, &Text3, &Text10}) t->SetText("");
            return;
        }
        // The composition and results stay with the old players: nothing is registered.
        if (!ViderDonnees(m_)) {
            Refuser(std::string(DonneesNonVidees) + ". \r\rLe joueur n'est pas inscrit ! ");
            return;
        }
        // The tables in memory are emptied only after the data folder was, so the two do not drift
        // apart when the folder cannot be emptied.
        ViderTableJoueurs(m_);
        ViderTableResultats(m_);
    }
    Text2.SetText(saisieMemorisee_.club);

    const bool changement = trouve.genre == GenreInscription::Changement;
    fs::path ancien;
    if (changement) {
        // Ranks start at 1 and rows at 0, so rank 3 selects row 2. The selection may overwrite the
        // boxes, which is why RemettreSaisie follows.
        List1.SetListIndex(trouve.rang - 1);
        ancien = CheminFicheJoueur(m_.NomTournoi, trouve.fichier);
        RemettreSaisie();
    }

    // Numbered after the other players; the ranking renumbers them all.
    std::size_t autres = 0;
    // Leaves out both the new and the old name of this player. With five registered, a change
    // counts four others and gets number 5, while a new player gets number 6.
    for (const auto& n : IndexDesInscrits(m_.NomTournoi))
        if (n != nom && !(changement && n == trouve.fichier)) ++autres;
    FicheJoueur fiche{Valeur::DeNombre(static_cast<double>(autres + 1)), Valeur::DeTexte(saisieMemorisee_.nom),
                      Valeur::DeTexte(saisieMemorisee_.club), Valeur::DeNombre(saisieMemorisee_.cp),
                      Valeur::DeTexte(saisieMemorisee_.licence)};
    // The new file first, the old one after: a write that fails loses no
    // player. Where both names are one file (they differ only in letter case
    // on a folder that ignores it), the write has replaced it already.
    const bool ecrit = EcrireFicheJoueur(fichier, fiche);
    if (!ecrit) {
        Refuser(changement ? "Le fichier du joueur n'a pas pu être écrit : la modification n'est pas enregistrée, "
                             "le joueur reste inscrit comme avant ! "
                           : "Le fichier du joueur n'a pas pu être écrit : l'inscription n'est pas enregistrée ! ");
    } else if (changement) {
        std::error_code ec;
        // The equivalence test guards the file just written: where "Dupont" and "DUPONT" name one
        // file, removing the old name would delete the new card. If the test itself fails it
        // yields false and the removal goes ahead.
        if (ancien != fichier && !fs::equivalent(ancien, fichier, ec)) {
            fs::remove(ancien, ec);
            // Success is judged by looking for the old file, not by the result of remove, so a
            // file that had already gone counts as removed.
            if (fs::symlink_status(ancien, ec).type() != fs::file_type::not_found) {
                // Two files would hold the player: the new one goes again.
                fs::remove(fichier, ec);
                RemettreSaisie();
                Refuser("Le fichier de ce joueur n'a pas pu être effacé : la modification n'est pas enregistrée ! ");
                return;
            }
        }
        // The new card is already in place here, so a failure to empty the folder is reported but
        // does not undo the change. The format code goes back to 0 in either case.
        if (!ViderDonnees(m_)) Refuser(std::string(DonneesNonVidees) + " : " + SansLesInscrits);
        m_.TableJoueurs[500] = Valeur::DeNombre(0);
    }
    if (ecrit) {
        Command1.Caption = CaptionFait;
        Svc().Beep();
        Svc().Attendre(0.5);
        Command1.Caption = CaptionApres;
    }
    // Selecting the licence row can load that licensee into the boxes, so the remembered entry is
    // restored right after it.
    if (m_.IndexLicencieChoisi >= 0) List2.SetListIndex(m_.IndexLicencieChoisi);
    RemettreSaisie();
    RafraichirListe();
}

// Removes the player named in Text1 and returns true only once the file is gone. Both callers stop
// on false, with the reason already shown or the user having declined.
bool Form2::RetirerJoueur() {
    const std::string nom = Text1.Text();
    // Only a plain file of the tournament folder named exactly so: a typed
    // name never reaches outside that folder.
    const fs::path fichier = CheminFicheJoueur(m_.NomTournoi, nom);
    std::error_code ec;
    // The name is checked first, and a bad one ends the test before the disk is touched.
    // symlink_status does not follow links, so a link is refused, and a regular file that cannot
    // be read as a player's card is refused too.
    const bool inscrit = DefautDeNomDeFichier(nom).empty() &&
                         fs::symlink_status(fichier, ec).type() == fs::file_type::regular && LireFicheJoueur(fichier);
    if (!inscrit) {
        Label17.Caption = PasInscrit;
        Label17.Visible = true;
        Svc().Beep();
        return false;
    }
    LireMemoires(m_);
    if (CodeComposition(m_) != 0) {
        // The removal empties the data folder, results included: the question
        // says so, as the question of a late registration does.
        const int r = Svc().MsgBox(
            TeteAttention(0) + "\r\rLes séries sont déja constituées, Annuler une inscription \rva les modifier ! "
            "\r\rLes résultats déja enregistrés vont être effacés ! \r\r Confirmez vous l'effacement ? ",
            Msg::YesNoCancel + Msg::Critical);
        if (r != Msg::Yes) return false;
    }
    // remove returns false without an error when the file was not there, so both results are
    // tested.
    if (!fs::remove(fichier, ec) || ec) {
        Refuser("Le fichier de ce joueur n'a pas pu être effacé : l'inscription n'est pas supprimée ! ");
        return false;
    }
    // The player is already gone, so a failure here is only reported and the method still returns
    // true; the callers then refresh what is shown.
    if (!ViderDonnees(m_)) Refuser(std::string(DonneesNonVidees) + " : " + SansLesInscrits);
    m_.TableJoueurs[500] = Valeur::DeNombre(0);
    return true;
}

namespace {
std::string AvisRetrait(const std::string& nom) {
    return "L'inscription de « " + SansBlancs(nom) + " » est supprimée du tournoi.";
}
}  // namespace

void Form2::SupprimerInscription() {
    // Copied before the boxes are cleared, because the closing notice still needs the name.
    const std::string nom = Text1.Text();
    if (!RetirerJoueur()) return;
    for (auto* t : {&Text1, &Text2, &Text3}) t->SetText("");
    RafraichirListe();
    Svc().Beep();
    Annoncer(AvisRetrait(nom));
}

void Form2::SupprimerDepuisLaListeDesLicencies() {
    const std::string nom = Text1.Text();
    if (!RetirerJoueur()) return;
    // The reload can replace this very window, so from here on only the new one is used, together
    // with the local copy of the name. The cast relies on CodeFenetre being the code of a Form2.
    auto& nouvelle = static_cast<Form2&>(App().Recharger(CodeFenetre));
    for (auto* t : {&nouvelle.Text1, &nouvelle.Text2, &nouvelle.Text3}) t->SetText("");
    nouvelle.Svc().Beep();
    nouvelle.Annoncer(AvisRetrait(nom));
}

void Form2::List1_Click() {
    // Row 2 stands for rank 3. The rank is stored inside each card, so the cards are read one by
    // one to find it; unreadable ones are skipped. With no row selected the rank sought is 0.
    const int rang = List1.ListIndex() + 1;
    for (const std::string& nom : IndexDesInscrits(m_.NomTournoi)) {
        const auto fiche = LireFicheJoueur(CheminFicheJoueur(m_.NomTournoi, nom));
        if (!fiche || fiche->Rang.EnNombre() != rang) continue;
        Text1.SetText(fiche->NomPrenom.EnTexte());
        Text2.SetText(fiche->Club.EnTexte());
        Text3.SetText(fiche->Cp.EnNombre() == 0 ? " Non classé " : fiche->Cp.EnTexte());
        Text10.SetText(fiche->NumeroLicence.EnNombre() == 0 ? " Non communiqué " : fiche->NumeroLicence.EnTexte());
    }
    // The caption doubles as the state of the card button: once a second player was asked for,
    // choosing a row makes it ready to print.
    if (Command8.Caption == "Choisissez un second joueur") Command8.Caption = "Imprimer";
}

void Form2::Command17_Click() {
    const IssueFormat issue = ChoisirFormat(m_, Svc(), List3.ListIndex());
    // The format finally kept can differ from the row chosen, so the list is moved to match it.
    if (issue.entree != List3.ListIndex()) List3.SetListIndex(issue.entree);
    if (issue.cacherOk) Command17.Visible = false;
    switch (issue.suite) {
        case SuiteFormat::Rien: return;
        case SuiteFormat::Composition: App().Recharger(Ecran::Composition); return;
        case SuiteFormat::DemanderRondes:
            Frame1.Visible = true;
            Text4.SetFocus();
            break;
        case SuiteFormat::SystemeSuisse: App().Recharger(Ecran::SystemeSuisse); break;
    }
    // Reached only from the two cases that end in break; the other two have returned, so they
    // leave the flag as it was.
    if (issue.entree == EntreeSuisseIntegral) m_.TournoiSuisse = true;
}

void Form2::Command2_Click() {
    const double r = ValeurNumerique(Text4.Text());
    // The number of rounds is checked against the number of players; a refused value is cleared
    // and the box gets the focus for another try.
    if (!NombreDeRondesValide(r, m_.NombreJoueurs)) {
        Svc().Beep();
        Text4.SetText("");
        Text4.SetFocus();
        return;
    }
    // Written to the tournament's folder first: if that fails, the value in memory and the current
    // screen stay as they are.
    if (!EcrireNombreDeRondes(m_.NomTournoi, r)) {
        Refuser("Le nombre de rondes n'a pas pu être enregistré dans le dossier « Données » du tournoi ! ");
        return;
    }
    m_.RondesPrevues = r;
    PreparerSerieSuisse(m_, Svc());
    // Set before the next screen loads, so that the screen can find out which window called it.
    m_.FormeAppelante = CodeFenetre;
    App().Recharger(Ecran::SystemeSuisse);
    Frame1.Visible = false;
}

// Goes back to the choice of tournament. A waiting sheet of cards is printed first, while the
// tournament's data is still in memory.
void Form2::Command3_Click() {
    ImprimerFeuilleEnAttente(m_, Svc());
    ViderTableJoueurs(m_);
    // The next opening starts from empty tables, even of this same tournament.
    m_.TournoiEnMemoire.clear();
    m_.RetrouverTournoiAccueil = true;
    // Taken before the window is unloaded, because this object may no longer exist when the next
    // screen is opened.
    Application& app = App();
    app.Decharger(CodeFenetre);
    app.Recharger(Ecran::Accueil);
}
