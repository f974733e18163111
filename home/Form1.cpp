/*
 * Lets the user pick, name, create or delete a tournament folder and choose its series names, then
 * hands over to the registration window. Load measures the screen, places the controls and fills
 * List1; after that the handlers set in the constructor do the work. A click in List1 copies the
 * folder name into Text1 and the stored scheme into List2, and Command1_Click opens or creates the
 * folder named in Text1. The chosen name, scheme and series names are kept in m_, which outlives
 * this window. dossiersDesItems_ runs parallel to List1 and gives the folder behind an item.
 */
#include "home/Form1.h"

#include <algorithm>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "home/EchellesEcran.h"
#include "home/NomsSeries.h"
#include "tournament/Tournois.h"

namespace {
constexpr Couleur VertClair = 0x80FF80, Orange = 0xFFC080, Cyan = 0x00FFFF, BleuCiel = 0x80FFFF, Jaune = 0xFFFF80;

const char* const CaptionOuvrir = " Ouvrir le dossier :  ";
const char* const CaptionCreer = " Créer le dossier :  ";
const char* const Indication = " 30 caractères maxi, espaces compris ! ";
}  // namespace

// Sets captions, colours, fonts and handlers. Most sizes and places wait for Disposer, as they
// depend on the factors that Load computes; the size of Frame1 and the layout inside it are fixed
// here, in unscaled numbers.
Form1::Form1(Application& app, ModulePartage& m) : Fenetre(app, CodeFenetre, "Form1"), m_(m) {
    BackColor = BleuCiel;
    ForeColor = 0x00FF00;
    Font.Name = "Arial";
    Font.Size = 8.25f;

    Image1.Stretch = true;
    Label2.Caption =
        "   Indiquez un nom pour le tournoi que vous voulez créer ou        Choisissez dans la liste ci-contre celui "
        "que vous voulez ouvrir et  cliquez dessus pour valider votre choix.";
    Label2.SetBackColor(VertClair);
    PoliceArial(Label2, 12);
    Label1.Caption = "     Il n'y a aucun fichier sélectionné";
    Label1.SetBackColor(Orange);
    PoliceArial(Label1, 12);
    Label1.Visible = false;
    Command2.Caption = "Supprimer le fichier sélectionné";
    PoliceArial(Command2, 9.75f, true, true);
    Label3.Caption = "    Choisissez le fichier à ouvrir                  dans la liste ci-dessous";
    Label3.SetBackColor(VertClair);
    PoliceArial(Label3, 12);
    List1.SetBackColor(Cyan);
    PoliceArial(List1, 9, true);
    Label4.Caption = " Intitulé du tournoi";
    Label4.SetBackColor(VertClair);
    PoliceArial(Label4, 12);
    Label6.Caption = " Intitulé des séries:";
    Label6.SetBackColor(VertClair);
    PoliceArial(Label6, 12);
    Text1.BorderStyle = false;
    Text1.SetBackColor(Cyan);
    PoliceArial(Text1, 12);
    Command1.Caption = "Ouvrir le fichier sélectionné ";
    PoliceArial(Command1, 9.75f, true, true);
    Command3.Caption = "Quitter";
    PoliceArial(Command3, 9.75f, true, true);
    List2.SetBackColor(Cyan);
    PoliceArial(List2, 8.25f, true);
    Label5.Caption = "  Cliquez sur une des listes ci-dessus pour choisir ou modifier l'ordre d'appellation des séries !";
    Label5.SetBackColor(Orange);
    // Copies the window's own font, so it must come after the Font lines at the top.
    Label5.Font = Font;

    Frame1.Caption = "Saisissez vos Noms de Séries perso";
    Frame1.SetBackColor(BleuCiel);
    PoliceArial(Frame1, 9, true, true);
    Frame1.Visible = false;
    Frame1.Width = 3855;
    Frame1.Height = 5295;
    for (int i = 0; i < 12; ++i) {
        auto label = std::make_unique<Label>(*this, "Label" + std::to_string(7 + i), &Frame1);
        auto texte = std::make_unique<TextBox>(*this, "Text" + std::to_string(2 + i), &Frame1);
        // Rows are 360 apart: row 1 starts at 360, row 12 at 4320 and its text box ends at 4635,
        // above the two buttons at 4800. A new step or row count has to keep clear of them.
        float top = 360.0f * static_cast<float>(i + 1);
        label->Caption = "Série " + std::to_string(i + 1);
        label->SetBackColor(Jaune);
        label->Left = 240, label->Top = top, label->Width = 735, label->Height = 255;
        texte->BorderStyle = false;
        texte->SetBackColor(Jaune);
        texte->Left = 1080, texte->Top = top, texte->Width = 2535, texte->Height = 315;
        // The names file has no escape for a double quote: refuse it as typed.
        texte->KeyPress = [this](int& k) {
            // Setting the key to 0 drops the character. Command5_Click looks for quotes again
            // before writing, for text that did not arrive as key presses.
            if (k == '"') {
                k = 0;
                Svc().Beep();
            }
        };
        // The arrays give access by series index, while the vectors own the controls. get() must
        // come before the moves, which leave label and texte null.
        LabelsSeries[static_cast<std::size_t>(i)] = label.get();
        TextesSeries[static_cast<std::size_t>(i)] = texte.get();
        labelsSeries_.push_back(std::move(label));
        textesSeries_.push_back(std::move(texte));
    }
    Command4.Caption = "Abandon";
    Command4.Left = 360, Command4.Top = 4800, Command4.Width = 1455, Command4.Height = 375;
    PoliceArial(Command4, 9, true, true);
    Command5.Caption = "O.K";
    Command5.Left = 2160, Command5.Top = 4800, Command5.Width = 1215, Command5.Height = 375;
    PoliceArial(Command5, 9, true, true);

    Command3.Click = [this] { App().Quitter(); };
    // Label1 is the "no file selected" notice that Supprimer shows; it goes away when the delete
    // button loses the focus.
    Command2.LostFocus = [this] { Label1.Visible = false; };
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    List1.Click = [this] { List1_Click(); };
    List1.DblClick = [this] { List1_DblClick(); };
    List1.KeyDown = [this](int& k, int s) { List1_KeyDown(k, s); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.Click = [this] { Text1_Click(); };
    List2.Click = [this] { List2_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

// The order matters: the window is maximised and shown before Width and Height are read, the two
// factors go into m_, and only then can Disposer use them. A window of 12000 by 9312 gives 1 for
// both factors. It stays hidden while the controls are placed and the lists filled.
void Form1::Load() {
    SetWindowState(2);
    Show();
    const EchellesEcran echelles = CalculerEchelles(Width, Height);
    m_.EchelleVerticale = echelles.verticale;
    m_.EchelleHorizontale = echelles.horizontale;
    Hide();
    Image1.Top = 1;
    Image1.Left = 1;
    Image1.Width = Width;
    Image1.Height = Height;

    PreparerDossier(DossierTournois());
    Caption = "   BREVALO.    Accueil ";
    Disposer();

    ListerDossiers();
    List1.AddItem("   ");
    // Item 0 is the blank line and has no folder, so item k stands for Dir1.Nom(k - 1). List1 and
    // this vector must be filled in step, or a click would open or delete another tournament than
    // the one shown.
    dossiersDesItems_.assign(1, "");
    for (int k = 1; k <= Dir1.ListCount(); ++k) {
        List1.AddItem(ItemListeTournoi(k, Dir1.Nom(k - 1)));
        dossiersDesItems_.push_back(Dir1.Nom(k - 1));
    }
    Text1.SetFocus();
    for (auto& intitule : IntitulesSchemas()) List2.AddItem(intitule);

    // Derived from controls that Disposer has placed, so it must follow that call: at factor 1 the
    // frame lands at top 4000, left 3800.
    Frame1.Top = Label2.Top + 1000;
    Frame1.Left = Text1.Left + 1000;

    Show();
    Text1.SetFocus();
    Affichage();
    if (m_.RetrouverTournoiAccueil) RetrouverTournoi();
}

// The request flag is lowered first, so one request is served once. The search skips the blank
// item 0; when no folder bears the name, the list selection is left as it was.
void Form1::RetrouverTournoi() {
    m_.RetrouverTournoiAccueil = false;
    // By its name: a folder created since may have moved it in the list.
    for (int k = 1; k < List1.ListCount(); ++k)
        if (NomDuDossierDeLItem(k) == m_.NomTournoi) {
            List1.SetListIndex(k);
            break;
        }
    if (m_.SchemaNomsSeries) List2.SetListIndex(*m_.SchemaNomsSeries);
    Show();
    ImprimerIndication();
}

// Most places are a designed number times E, but the right-hand column starts at 8000 * H: 8000 at
// factor 1, or 10640 when H is 1.33. Many controls are placed from others, so the statements
// cannot be reordered freely: at factor 1 Command2 ends at 3450, Label3 starts at 3500 and List1
// at 4100.
void Form1::Disposer() {
    const float E = m_.EchelleVerticale;
    const double H = m_.EchelleHorizontale;
    auto f = [](double v) { return static_cast<float>(v); };

    Label2.Top = 3000 * E, Label2.Left = 500 * E, Label2.Width = 6700 * E, Label2.Height = 1050 * E;
    Label2.Font.Size = 12 * E;
    Label1.Left = f(8000 * H), Label1.Width = 3900 * E, Label1.Height = 300 * E;
    // Needs Label2.Top and its own Height set beforehand: 3000 - 300 - 50 puts it at 2650, just
    // above Label2.
    Label1.Top = Label2.Top - Label1.Height - 50 * E;
    Label1.Font.Size = 12 * E;
    Command2.Top = Label2.Top, Command2.Left = f(8000 * H), Command2.Width = 3900 * E, Command2.Height = 450 * E;
    Command2.Font.Size = 10 * E;
    Label3.Top = Command2.Top + Command2.Height + 50 * E, Label3.Left = Command2.Left, Label3.Width = Command2.Width;
    Label3.Height = 550 * E, Label3.Font.Size = 12 * E;
    List1.Top = Label3.Top + Label3.Height + 50 * E, List1.Left = Command2.Left, List1.Width = Command2.Width;
    List1.Height = 4000 * E, List1.Font.Size = 9 * E;
    Label4.Top = 4700 * E, Label4.Left = Label2.Left, Label4.Width = 2100 * E, Label4.Height = 300 * E;
    Label4.Font.Size = 12 * E;
    Label6.Top = 5400 * E, Label6.Left = Label2.Left, Label6.Width = 2100 * E, Label6.Height = Label4.Height;
    Label6.Font.Size = Label4.Font.Size;
    Command1.Top = 8050 * E, Command1.Left = Label1.Left, Command1.Width = Label1.Width, Command1.Height = 450 * E;
    Command1.Font.Size = 10 * E;
    Command3.Top = Command1.Top, Command3.Left = Label2.Left * E, Command3.Width = List1.Width;
    Command3.Height = 350 * E, Command3.Font.Size = 11 * E;
    List2.Top = 5800 * E, List2.Left = Label2.Left, List2.Width = Label2.Width, List2.Height = 1200 * E;
    List2.Font.Size = 8 * E;
    Label5.Top = List2.Top + List2.Height + 200 * E, Label5.Left = List2.Left;
    // As wide as the list above it, so that the hint reads to its end.
    Label5.Width = std::max(Command1.Width, List2.Width);
    Label5.Height = 250 * E, Label5.Font.Size = List2.Font.Size;
    // Shares its right edge with Label2: 500 + 6700 - 4400 gives a left of 2800. Width must be set
    // before Left, which subtracts it.
    Text1.Top = Label4.Top, Text1.Width = 4400 * E, Text1.Left = Label2.Left + Label2.Width - Text1.Width;
    Text1.Height = Label4.Height, Text1.Font.Size = 12 * E;
}

void Form1::Affichage() {
    const float E = m_.EchelleVerticale;
    const double H = m_.EchelleHorizontale;
    // An exact comparison works here: CalculerEchelles makes H either E itself, widened to double
    // without loss, or 1.33 times E.
    const bool large = H != static_cast<double>(E);

    Font.Name = "BRUSH SCRIPT MT";
    Font.Size = 39 * E;
    Font.Bold = false;
    Font.Italic = false;
    CurrentY = 700 * E;
    CurrentX = large ? static_cast<float>(1500 * H) : 500 * E;
    Print("     Brevalo !");

    Font.Name = "Arial";
    Font.Bold = true;
    Font.Italic = true;
    Font.Size = 14 * E;
    CurrentX = static_cast<float>(1500 * H);
    CurrentY = 2100 * E;
    Print(" Création d 'un nouveau dossier  !");
    CurrentX = static_cast<float>(7600 * H);
    CurrentY = 2100 * E;
    Print("  Ouverture d'un dossier existant !");
    ImprimerIndication();
}

// Sets font and position afresh, so it can be called alone, as the handlers do after Show. At
// factor 1 the text starts at 4700 + 320 = 5020, just under Label4, which ends at 5000.
void Form1::ImprimerIndication() {
    const float E = m_.EchelleVerticale;
    Font.Name = "Arial";
    Font.Bold = true;
    Font.Italic = true;
    Font.Size = 10 * E;
    CurrentX = 3000 * E;
    CurrentY = Label4.Top + 320 * E;
    Print(Indication);
}

// With 5 folders NumeroSuivant becomes 6, the number given to a tournament about to be created.
// List1 and dossiersDesItems_ are not touched, so they go on matching each other.
void Form1::ListerDossiers() {
    Dir1.SetPath(NomUtf8(DossierTournois()));
    m_.NombreFichiers = Dir1.ListCount();
    m_.NumeroSuivant = m_.NombreFichiers + 1;
}

// Covers -1 (nothing selected), the blank item 0 and an item past the end of the vector, such as
// one appended after Load; they all give "", which callers take as "no tournament".
std::string Form1::NomDuDossierDeLItem(int k) const {
    if (k <= 0 || static_cast<std::size_t>(k) >= dossiersDesItems_.size()) return {};
    return dossiersDesItems_[static_cast<std::size_t>(k)];
}

// Compares the names exactly, so one that differs only in letter case counts as missing here.
// Command1_Click settles that case through the results of CreerDossierTournoi and
// DossierTournoiPresent.
bool Form1::NomDeDossierExistant(const std::string& nom) const {
    if (nom.empty()) return false;
    for (int i = 0; i < Dir1.ListCount(); ++i)
        if (Dir1.Nom(i) == nom) return true;
    return false;
}

void Form1::List1_Click() {
    int k = List1.ListIndex();
    m_.NomTournoi = NomDuDossierDeLItem(k);
    Text1.SetText(m_.NomTournoi);
    // Cleared first so that the scheme of the tournament clicked before does not carry over. The
    // blank item, or a tournament without a readable scheme, ends up with SchemaParDefaut.
    m_.SchemaNomsSeries.reset();
    if (!m_.NomTournoi.empty()) m_.SchemaNomsSeries = LireSchema(m_.NomTournoi);
    if (!m_.SchemaNomsSeries) m_.SchemaNomsSeries = SchemaParDefaut;
    List2.SetListIndex(*m_.SchemaNomsSeries);
    Frame1.Visible = false;
    // Written after Text1.SetText, so that these captions are the last ones set, whatever
    // Text1_Change put on the button.
    Command1.Caption = CaptionOuvrir + m_.NomTournoi;
    Command2.Caption = " Supprimer " + m_.NomTournoi;
    Show();
    ImprimerIndication();
}

// Keeps the entry within 30 characters and makes Command1 say whether it will open or create. A
// text that is too long leaves early, before the button is updated. The last entry of exactly 30
// characters is remembered, as it is what a 31st character has to be undone to.
void Form1::Text1_Change() {
    ListerDossiers();
    const std::string entree = Text1.Text();
    m_.DossierExiste = NomDeDossierExistant(entree);
    const std::size_t L = NombreCaracteres(entree);
    if (L == 30) m_.NomTrenteCaracteres = entree;
    if (L > 30) {
        // A 31st character typed is taken back; a longer pasted text is cut.
        std::string repli = Gauche(entree, 30);
        const std::string& trente = m_.NomTrenteCaracteres;
        if (L == 31 && !trente.empty()) {
            // Finds where the extra character went in, then checks that the rest is unchanged.
            // With a limit of 3 for short, "ABC" turned into "AXBC" shares the prefix "A", and
            // "BC" follows the X in the new text as it follows the A in the old: "ABC" comes back,
            // where a plain cut would leave "AXB".
            std::size_t prefixe = 0;
            while (prefixe < 30 && Milieu(entree, prefixe + 1, 1) == Milieu(trente, prefixe + 1, 1)) ++prefixe;
            if (Milieu(entree, prefixe + 2) == Milieu(trente, prefixe + 1)) repli = trente;
        }
        Text1.SetText(repli);
        Svc().Beep();
        return;
    }
    if (!entree.empty()) {
        if (m_.DossierExiste) {
            Command1.Width = Label1.Width;
            Command1.Left = Label1.Left;
            Command1.Caption = CaptionOuvrir + entree;
        } else {
            // Widens the button by 120 per character and moves its left edge back by as much, so
            // the right edge stays put: 10 characters add 1200 on the left.
            const float l = 120.0f * static_cast<float>(L);
            Command1.Width = Label1.Width + l;
            Command1.Left = Label1.Left - l;
            Command1.Font.Size = 10 * m_.EchelleVerticale;
            // Shows the name as Command1_Click will create it, since that handler applies
            // Capitalise to the entry too.
            Command1.Caption = CaptionCreer + Capitalise(entree);
        }
    }
    if (List2.ListIndex() == -1) List2.SetListIndex(SchemaParDefaut);
}

// A click in the entry starts a new name: the text is emptied and the blank item selected. The
// neutral captions and DossierExiste come last, after both controls have changed.
void Form1::Text1_Click() {
    Text1.SetText("");
    List1.SetListIndex(0);
    Command1.Caption = " Création d'un nouveau fichier  ";
    Command2.Caption = " Suppression du fichier sélectionné ";
    m_.DossierExiste = false;
}

void Form1::Avertir(const std::string& phrase) {
    Svc().Beep();
    m_.Reponse = Svc().MsgBox(TeteAttention(26) + "\r\r" + phrase,
                              Msg::OKOnly | Msg::Exclamation);
}

// DefautDeNomDeTournoi gives "" for a usable name, otherwise the phrase that the message shows.
// Returns true when the name is refused, and the caller must then stop before any folder is made.
bool Form1::RefuserNom(const std::string& nom) {
    std::string defaut = DefautDeNomDeTournoi(nom);
    if (defaut.empty()) return false;
    Svc().Beep();
    m_.Reponse = Svc().MsgBox(TeteAttention(26) + "\r\r" + "Le nom « " + nom +
                                  " » ne peut pas être celui d'un dossier :\r" + defaut + " !\r\r" +
                                  "Choisissez un autre nom pour le tournoi.",
                              Msg::OKOnly | Msg::Exclamation);
    Text1.SetFocus();
    return true;
}

// Works on the entry, not on the list selection. The name is capitalised, checked and looked up; a
// missing folder is created, the scheme is stored, and the registration window opens. An empty or
// refused name, or a failed creation, returns before the scheme is written and leaves this window
// open.
void Form1::Command1_Click() {
    Text1.SetText(Capitalise(Text1.Text()));
    m_.DossierExiste = false;
    PreparerDossier(DossierProgramme());
    PreparerDossier(DossierTournois());
    const std::string entree = Text1.Text();
    if (entree.empty()) {
        Svc().Beep();
        Label2.Visible = true;
        Text1.SetFocus();
        return;
    }
    if (RefuserNom(entree)) return;
    // Must run before the lookup and before AddItem, which use the fresh folder list and
    // NumeroSuivant.
    ListerDossiers();
    m_.DossierExiste = NomDeDossierExistant(entree);
    m_.NomTournoi = entree;
    if (!m_.DossierExiste) {
        List1.AddItem(ItemListeTournoi(m_.NumeroSuivant, entree));
        bool nouveau = CreerDossierTournoi(entree);
        PreparerDossier(DossierDonnees(entree));
        // Only a folder created just now gets the empty player table: a name
        // differing only in letter case must not wipe another tournament's.
        if (nouveau && !EcrireMemoiresVides(entree)) {
            Avertir("Le fichier « Mémoires » du nouveau tournoi n'a pas pu être écrit :\rle tournoi n'est pas ouvert !");
            return;
        }
        // Not created and not present means that the creation failed. Not created but present
        // means that the folder was already there, and it is opened with its contents as they are.
        if (!nouveau && !DossierTournoiPresent(entree)) {
            Avertir("Le dossier du tournoi « " + entree + " » n'a pas pu être créé :\rle tournoi n'est pas ouvert !");
            return;
        }
    }
    PreparerDossier(DossierDonnees(entree));
    // A scheme that cannot be stored only brings a warning; the tournament still opens, with the
    // choice kept in m_.
    if (List2.ListIndex() >= 0 && !EcrireSchema(entree, List2.ListIndex()))
        Avertir("Le choix des noms des séries n'a pas pu être enregistré dans le dossier « Données » du tournoi !");
    m_.SchemaNomsSeries = List2.ListIndex() >= 0 ? std::optional<int>(List2.ListIndex()) : std::nullopt;
    m_.IndexTournoiListe = List1.ListIndex();
    App().Recharger(Ecran::Inscription);
}

// Uses the entry as it stands, without Capitalise, and checks the name with RefuserNom only when
// no folder bears it. A name without a folder is created and this window reloaded before the
// registration window opens.
void Form1::List1_DblClick() {
    m_.DossierExiste = false;
    const std::string entree = Text1.Text();
    if (entree.empty()) {
        Svc().Beep();
        Label2.Visible = true;
        Text1.SetFocus();
        return;
    }
    ListerDossiers();
    m_.DossierExiste = NomDeDossierExistant(entree);
    m_.NomTournoi = entree;
    Application& app = App();
    ModulePartage& m = m_;
    if (!m_.DossierExiste) {
        if (RefuserNom(entree)) return;
        List1.AddItem(ItemListeTournoi(m_.NumeroSuivant, entree));
        if (!CreerDossierTournoi(entree) && !DossierTournoiPresent(entree)) {
            Avertir("Le dossier du tournoi « " + entree + " » n'a pas pu être créé :\rle tournoi n'est pas ouvert !");
            return;
        }
        // This window is replaced by a fresh one: touch none of its members after.
        app.Recharger(CodeFenetre);
        m.IndexTournoiListe = -1;
    } else {
        m_.IndexTournoiListe = List1.ListIndex();
    }
    app.Recharger(Ecran::Inscription);
}

void Form1::List1_KeyDown(int& keyCode, int) {
    if (keyCode == Touche::Suppr) Supprimer(true);
}

void Form1::Command2_Click() { Supprimer(false); }

// Deletes the tournament of the selected list item, whatever Text1 holds by then. Only Yes goes
// on; No and Cancel change nothing. The reload at the end builds the list again from the folders
// that remain, so a partly deleted tournament shows up again.
void Form1::Supprimer(bool parLaTouche) {
    const std::string nom = NomDuDossierDeLItem(List1.ListIndex());
    if (nom.empty()) {
        Svc().Beep();
        Label1.Visible = true;
        return;
    }
    const std::string texte =
        parLaTouche ? TeteAttention(0) + "\r\r" +
                          "Tous ce qui concerne ce fichier sera définitivement effacé !" + "\r" +
                          " Confirmez vous l'effacement ? "
                    : TeteAttention(26) + "\r\r" +
                          "Tous ce qui concerne ce fichier sera définitivement effacé !" + "\r\r" +
                          "                 Confirmez vous l'effacement ? ";
    m_.Reponse = Svc().MsgBox(texte, Msg::YesNoCancel | Msg::Critical);
    if (m_.Reponse != Msg::Yes) return;
    // What stays (a folder of the organiser's own, a file that cannot be
    // deleted) keeps the tournament listed: the deletion must not pass for done.
    if (!SupprimerTournoi(nom)) Avertir("Le dossier du tournoi « " + nom + " » n'a pas pu être effacé entièrement !");
    List1.Clear();
    App().Recharger(CodeFenetre);
}

// Puts the twelve names of the chosen scheme into m_.NomsSeries, whose series are numbered from 1:
// noms[0] goes to NomsSeries[1]. The personal scheme also opens Frame1 for editing.
void Form1::List2_Click() {
    const int index = List2.ListIndex();
    if (index < 0) return;
    // Kept so that a refused personal choice can be taken back below.
    std::optional<int> precedent = m_.SchemaNomsSeries;
    m_.SchemaNomsSeries = index;
    if (index < SchemaPerso) {
        const NomsDouze& noms = NomsDuSchema(index);
        for (std::size_t s = 0; s < noms.size(); ++s) m_.NomsSeries[s + 1] = noms[s];
        return;
    }
    // The personal names belong to a tournament: there must be one.
    // ...and the one named in the entry: a new name typed after choosing
    // another tournament must not edit that other tournament's names.
    if (m_.NomTournoi.empty() || Text1.Text() != m_.NomTournoi || !DefautDeNomDeTournoi(m_.NomTournoi).empty()) {
        Svc().Beep();
        m_.Reponse = Svc().MsgBox(TeteAttention(26) + "\r\r" +
                                      "Choisissez ou créez d'abord le tournoi,\r" +
                                      "puis donnez les noms de ses séries.",
                                  Msg::OKOnly | Msg::Exclamation);
        m_.SchemaNomsSeries = precedent;
        // The list never goes back to the personal item here: a previous 4, or no previous scheme,
        // selects item 2 instead.
        List2.SetListIndex(precedent && *precedent != SchemaPerso ? *precedent : SchemaParDefaut);
        return;
    }
    PreparerDossier(DossierDonnees(m_.NomTournoi));
    // When the tournament has no readable file, the names already in m_ stay and serve as a
    // starting point for the edit.
    if (auto noms = LireNomsPerso(CheminNomsPersoTournoi(m_.NomTournoi)))
        for (std::size_t s = 0; s < noms->size(); ++s) m_.NomsSeries[s + 1] = (*noms)[s];
    // " Excellence", leading space included, is the first name of built-in schemes 2 and 3. With
    // it in series 1, the shared copy replaces all twelve names if it can be read.
    if (m_.NomsSeries[1] == " Excellence")
        if (auto noms = LireNomsPerso(CheminNomsPersoPartage()))
            for (std::size_t s = 0; s < noms->size(); ++s) m_.NomsSeries[s + 1] = (*noms)[s];
    for (std::size_t s = 0; s < 12; ++s) TextesSeries[s]->SetText(m_.NomsSeries[s + 1]);
    Frame1.Visible = true;
}

// Saves the twelve names to the tournament's file, then to the shared copy, then stores the scheme
// number. Only a quote or a failed tournament write stops it with the frame still open; the other
// two failures are reported at the end, once everything has been tried.
void Form1::Command5_Click() {
    NomsDouze noms;
    for (std::size_t s = 0; s < 12; ++s) noms[s] = TextesSeries[s]->Text();
    for (auto& n : noms)
        if (n.find('"') != std::string::npos) {
            Svc().Beep();
            m_.Reponse = Svc().MsgBox(TeteAttention(26) + "\r\r" +
                                          "Un nom de série ne peut pas contenir de guillemets ( \" ) !",
                                      Msg::OKOnly | Msg::Exclamation);
            return;
        }
    PreparerDossier(DossierDonnees(m_.NomTournoi));
    // The frame stays open when the names could not be kept: nothing is done.
    if (!EcrireNomsPerso(CheminNomsPersoTournoi(m_.NomTournoi), noms)) {
        Avertir("Les noms des séries n'ont pas pu être enregistrés dans le dossier « Données » du tournoi !");
        return;
    }
    const bool partage = EcrireNomsPerso(CheminNomsPersoPartage(), noms);
    // Takes the names back from the file, so that m_ holds what a later opening will read.
    if (auto lus = LireNomsPerso(CheminNomsPersoTournoi(m_.NomTournoi)))
        for (std::size_t s = 0; s < lus->size(); ++s) m_.NomsSeries[s + 1] = (*lus)[s];
    m_.SchemaNomsSeries = List2.ListIndex();
    Frame1.Visible = false;
    Show();
    ImprimerIndication();
    PreparerDossier(DossierDonnees(m_.NomTournoi));
    const bool schema = EcrireSchema(m_.NomTournoi, List2.ListIndex());
    if (!partage) Avertir("La copie commune des noms des séries, dans le dossier des tournois, n'a pas pu être écrite !");
    if (!schema) Avertir("Le choix des noms des séries n'a pas pu être enregistré dans le dossier « Données » du tournoi !");
}

// Closes the frame without writing: the typed names are dropped, while the names and scheme that
// List2_Click put in m_ stay.
void Form1::Command4_Click() {
    Frame1.Visible = false;
    Show();
    ImprimerIndication();
}
