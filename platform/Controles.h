#pragma once
// The control model: controls as plain values that a window's code sets and
// reads, with the handlers that the front end (or a test) calls. Positions and
// sizes in twips, colours as 0xRRGGBB, font sizes in points.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Fenetre;

using Couleur = std::uint32_t;

struct Police {
    std::string Name = "Arial";
    float Size = 8.25f;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

enum class GenreControle { Label, CommandButton, TextBox, ListBox, Frame, Image, PictureBox, DirListBox, FileListBox, Grid };

// Key codes used by the windows.
namespace Touche {
constexpr int Retour = 13;
constexpr int Echap = 27;
constexpr int Gauche = 37, Haut = 38, Droite = 39, Bas = 40;
constexpr int Suppr = 46;
constexpr int RetourArriere = 8;
constexpr int Tab = 9;
}  // namespace Touche

class Controle {
public:
    Controle(Fenetre& fenetre, std::string nom, GenreControle genre, Controle* conteneur = nullptr);
    virtual ~Controle() = default;
    Controle(const Controle&) = delete;
    Controle& operator=(const Controle&) = delete;

    const std::string& Nom() const { return nom_; }
    GenreControle Genre() const { return genre_; }
    Fenetre& Parent() const { return fenetre_; }
    // The frame or picture box it stands in (positions are then relative to it).
    Controle* Conteneur() const { return conteneur_; }

    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Caption;          // label, button, frame
    Couleur BackColor = 0xFFFFFF;
    Couleur ForeColor = 0x000000;
    bool BackColorDefini = false; // false: the toolkit's own colour
    Police Font;
    bool BorderStyle = true;      // text box, label, picture: with a border
    std::string Picture;          // image and picture box: a bitmap file, "" none
    bool Stretch = false;
    int TabIndex = 0;

    void SetBackColor(Couleur c) { BackColor = c; BackColorDefini = true; }

    // Handlers, set by the window. Each is optional.
    std::function<void()> Click, DblClick, Change, GotFocus, LostFocus, Scroll;
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

    // Gives it the focus (the previous holder loses it).
    void SetFocus();
    bool AFocus() const;

    // What the user does, as the front end or a test reports it.
    void UtilisateurClique();
    void UtilisateurDoubleClique();
    // A key pressed: KeyDown, then KeyPress for a character; returns the
    // character left by KeyPress (0 when it was taken back).
    int UtilisateurTouche(int keyCode, int shift, int keyAscii);

    // Bumped whenever the control's content changes through a method
    // (texts, items, cells), so the front end knows what to redraw.
    unsigned Revision() const { return revision_; }

protected:
    void Modifie() { ++revision_; }
    static void Appeler(const std::function<void()>& f) { if (f) f(); }

private:
    Fenetre& fenetre_;
    std::string nom_;
    GenreControle genre_;
    Controle* conteneur_;
    unsigned revision_ = 0;
};

// Arial at this size: the font the windows give most of their controls.
void PoliceArial(Controle& c, float taille, bool gras = false, bool italique = false);

class Label : public Controle {
public:
    Label(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
    int Alignment = 0;  // 0 left, 1 right, 2 centre
};

class CommandButton : public Controle {
public:
    CommandButton(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
};

class Frame : public Controle {
public:
    Frame(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
};

class Image : public Controle {
public:
    Image(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
};

class PictureBox : public Controle {
public:
    PictureBox(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
};

class TextBox : public Controle {
public:
    TextBox(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
    const std::string& Text() const { return text_; }
    // Sets the text; when it differs from what it held, Change runs at once.
    void SetText(std::string texte);
    // The user typed or pasted: the box now holds this text.
    void UtilisateurSaisit(std::string texte) { SetText(std::move(texte)); }
    bool MultiLine = false;
    int SelStart = 0;
    // A text set by the program puts the insertion point at its start rather
    // than its end (a typing box that rebuilds its text at every key).
    bool InsertionAuDebut = false;
    int Alignment = 0;
    // A box that only takes the keys typed into a grid: it has the focus and
    // its keys, and is never seen (no square, no caret).
    bool SaisieCachee = false;

private:
    std::string text_;
};

// The character a key types into a text box, from its key code and the
// character the keyboard gave: a key of the main row of digits types its digit
// whatever the layout and Shift, so that a French keyboard, which gives "é" on
// the key of 2 without Shift, types "2" there.
int CaractereTape(int keyCode, int keyAscii);

class ListBox : public Controle {
public:
    ListBox(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
    void AddItem(std::string item);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    // Item i, "" beyond the list.
    std::string List(int index) const;
    void SetList(int index, std::string texte);
    int ListIndex() const { return listIndex_; }
    // Selects item i (-1 none); selecting an item runs Click at once.
    void SetListIndex(int index);
    void UtilisateurChoisit(int index);
    int TopIndex = 0;

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

// Hidden folder list: the sub-folders of Path, by name.
class DirListBox : public Controle {
public:
    DirListBox(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
    // Points the list at a folder and reads its sub-folders; false when it
    // cannot be read (the list then keeps its old content).
    bool SetPath(const std::string& chemin);
    const std::string& Path() const { return path_; }
    int ListCount() const { return static_cast<int>(noms_.size()); }
    // Name of the sub-folder i (0-based), "" beyond the list.
    std::string Nom(int index) const;

private:
    std::string path_;
    std::vector<std::string> noms_;
};

// Hidden file list: the files of Path matching Pattern, by name.
class FileListBox : public Controle {
public:
    FileListBox(Fenetre& f, std::string nom, Controle* conteneur = nullptr);
    bool SetPath(const std::string& chemin);
    const std::string& Path() const { return path_; }
    std::string Pattern = "*.*";
    void Refresh();
    int ListCount() const { return static_cast<int>(noms_.size()); }
    std::string List(int index) const;

private:
    std::string path_;
    std::vector<std::string> noms_;
};
