/*
 * Carries out what the controls do when code or the user acts on them. User actions enter through
 * the Utilisateur methods, which run the window's handlers before returning; clicks, double clicks
 * and keys also watch the printer meanwhile. Setters of texts and list selections store the new
 * state, bump the revision and only then run a handler, so the handler reads the new content.
 * Out-of-range indexes change nothing or give an empty string.
 */
#include "platform/Controles.h"

#include "common/Dossiers.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "platform/Services.h"

Controle::Controle(Fenetre& fenetre, std::string nom, GenreControle genre, Controle* conteneur)
    : fenetre_(fenetre), nom_(std::move(nom)), genre_(genre), conteneur_(conteneur) {
    // The window stores this bare pointer, and the order of construction becomes the stacking
    // order within a layer.
    fenetre_.Inscrire(this);
}

void Controle::SetFocus() { fenetre_.App().DonnerFocus(this); }
bool Controle::AFocus() const { return fenetre_.App().Focus() == this; }

namespace {
// A sheet that an action of the user sent to a printer is told in the window,
// whichever window printed it: a printer may stand in another room.
class EnvoisSuivis {
public:
    // The count is taken before the handler and compared after it: 4 then 5 means something was
    // sent, and the notice is shown.
    explicit EnvoisSuivis(Fenetre& f) : fenetre_(f), envois_(f.Svc().Printer().EnvoisImprimante()) {}
    // Runs after the handler. A window that the handler unloaded can still take the notice, since
    // Decharger only sets it aside.
    ~EnvoisSuivis() {
        const Imprimante& p = fenetre_.Svc().Printer();
        if (p.EnvoisImprimante() != envois_) fenetre_.Annoncer(p.DernierEnvoi());
    }
    EnvoisSuivis(const EnvoisSuivis&) = delete;
    EnvoisSuivis& operator=(const EnvoisSuivis&) = delete;

private:
    Fenetre& fenetre_;
    unsigned envois_;
};
}  // namespace

void Controle::UtilisateurClique() {
    EnvoisSuivis suivi(fenetre_);
    if (Enabled) Appeler(Click);
}

void Controle::UtilisateurDoubleClique() {
    EnvoisSuivis suivi(fenetre_);
    if (Enabled) Appeler(DblClick);
}

int Controle::UtilisateurTouche(int keyCode, int shift, int keyAscii) {
    // A disabled control swallows the key: 0 means no character to insert.
    if (!Enabled) return 0;
    EnvoisSuivis suivi(fenetre_);
    if (KeyDown) KeyDown(keyCode, shift);
    // KeyPress may alter or zero keyAscii through its reference, and the return value reports
    // that; a keyCode changed by KeyDown stays within this call.
    if (keyAscii != 0 && KeyPress) KeyPress(keyAscii);
    return keyAscii;
}

Label::Label(Fenetre& f, std::string nom, Controle* c) : Controle(f, std::move(nom), GenreControle::Label, c) {
    BorderStyle = false;
}
CommandButton::CommandButton(Fenetre& f, std::string nom, Controle* c)
    : Controle(f, std::move(nom), GenreControle::CommandButton, c) {}
Frame::Frame(Fenetre& f, std::string nom, Controle* c) : Controle(f, std::move(nom), GenreControle::Frame, c) {}
Image::Image(Fenetre& f, std::string nom, Controle* c) : Controle(f, std::move(nom), GenreControle::Image, c) {
    BorderStyle = false;
}
PictureBox::PictureBox(Fenetre& f, std::string nom, Controle* c)
    : Controle(f, std::move(nom), GenreControle::PictureBox, c) {}

void PoliceArial(Controle& c, float taille, bool gras, bool italique) {
    c.Font.Name = "Arial";
    c.Font.Size = taille;
    c.Font.Bold = gras;
    c.Font.Italic = italique;
}

int CaractereTape(int keyCode, int keyAscii) {
    // Key code 50 with "é" (233) gives 50, the character "2"; a key that gave no character stays
    // 0.
    return keyAscii != 0 && keyCode >= '0' && keyCode <= '9' ? keyCode : keyAscii;
}

TextBox::TextBox(Fenetre& f, std::string nom, Controle* c) : Controle(f, std::move(nom), GenreControle::TextBox, c) {}

void TextBox::SetText(std::string texte) {
    // An equal text stops here, which ends the recursion when a Change handler sets the text
    // again.
    if (texte == text_) return;
    text_ = std::move(texte);
    Modifie();
    Appeler(Change);
}

ListBox::ListBox(Fenetre& f, std::string nom, Controle* c) : Controle(f, std::move(nom), GenreControle::ListBox, c) {}

void ListBox::AddItem(std::string item) {
    items_.push_back(std::move(item));
    Modifie();
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    // The selection follows its item: with item 3 selected, removing item 1 leaves index 2
    // selected. No Click runs.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    Modifie();
}

void ListBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    Modifie();
}

std::string ListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) return {};
    return items_[static_cast<std::size_t>(index)];
}

void ListBox::SetList(int index, std::string texte) {
    if (index < 0 || index >= ListCount()) return;
    items_[static_cast<std::size_t>(index)] = std::move(texte);
    Modifie();
}

void ListBox::SetListIndex(int index) {
    if (index < -1 || index >= ListCount()) return;
    listIndex_ = index;
    Modifie();
    // Choosing the item already selected runs Click again; -1 clears the selection without running
    // it.
    if (index >= 0) Appeler(Click);
}

void ListBox::UtilisateurChoisit(int index) {
    if (Enabled) SetListIndex(index);
}

DirListBox::DirListBox(Fenetre& f, std::string nom, Controle* c)
    : Controle(f, std::move(nom), GenreControle::DirListBox, c) {
    Visible = false;
}

bool DirListBox::SetPath(const std::string& chemin) {
    std::error_code ec;
    if (!fs::is_directory(CheminUtf8(chemin), ec)) return false;
    path_ = chemin;
    // The names are a snapshot: folders created later appear only after another SetPath.
    noms_ = SousDossiers(CheminUtf8(chemin));
    Modifie();
    return true;
}

std::string DirListBox::Nom(int index) const {
    if (index < 0 || index >= ListCount()) return {};
    return noms_[static_cast<std::size_t>(index)];
}

FileListBox::FileListBox(Fenetre& f, std::string nom, Controle* c)
    : Controle(f, std::move(nom), GenreControle::FileListBox, c) {
    Visible = false;
}

bool FileListBox::SetPath(const std::string& chemin) {
    std::error_code ec;
    if (!fs::is_directory(CheminUtf8(chemin), ec)) return false;
    path_ = chemin;
    Refresh();
    return true;
}

void FileListBox::Refresh() {
    // Only the patterns the program uses: every file, or one exact name.
    noms_.clear();
    // Pattern is read only here, so changing it has no effect until the next Refresh, which a
    // successful SetPath also runs.
    for (auto& n : Fichiers(CheminUtf8(path_)))
        if (Pattern == "*.*" || Pattern == "*" || Pattern == n) noms_.push_back(n);
    Modifie();
}

std::string FileListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) return {};
    return noms_[static_cast<std::size_t>(index)];
}
