#pragma once
// The home window: the tournament list, the name entry, the naming schemes
// and the frame of personal series names.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/Ecrans.h"
#include "common/Module.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"

class Form1 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::Accueil;
    Form1(Application& app, ModulePartage& m);

    void Load() override;
    // Prints the window's titles.
    void Affichage();
    // Prints the hint " 30 caractères maxi, espaces compris ! " again.
    void ImprimerIndication();

    Image Image1{*this, "Image1"};
    Label Label2{*this, "Label2"};
    Label Label1{*this, "Label1"};
    CommandButton Command2{*this, "Command2"};
    Label Label3{*this, "Label3"};
    ListBox List1{*this, "List1"};
    Label Label4{*this, "Label4"};
    Label Label6{*this, "Label6"};
    TextBox Text1{*this, "Text1"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command3{*this, "Command3"};
    ListBox List2{*this, "List2"};
    Label Label5{*this, "Label5"};
    Frame Frame1{*this, "Frame1"};
    // Frame1's rows, series 1 to 12: Label7..Label18 and Text2..Text13.
    std::array<Label*, 12> LabelsSeries{};
    std::array<TextBox*, 12> TextesSeries{};
    CommandButton Command4{*this, "Command4", &Frame1};
    CommandButton Command5{*this, "Command5", &Frame1};
    DirListBox Dir1{*this, "Dir1"};
    FileListBox File1{*this, "File1"};

private:
    void Disposer();
    // Selects again the tournament that the registration window had open.
    void RetrouverTournoi();
    void List1_Click();
    void List1_DblClick();
    void List1_KeyDown(int& keyCode, int shift);
    void Text1_Change();
    void Text1_Click();
    void Command1_Click();
    void Command2_Click();
    void Supprimer(bool parLaTouche);
    void List2_Click();
    void Command5_Click();
    void Command4_Click();
    // The folder name of item k of List1, "" for item 0 or an item with no folder.
    std::string NomDuDossierDeLItem(int k) const;
    void ListerDossiers();
    bool NomDeDossierExistant(const std::string& nom) const;
    // Refuses, with a message, a name that cannot be a folder's.
    bool RefuserNom(const std::string& nom);
    // A write that failed: a warning box with this sentence.
    void Avertir(const std::string& phrase);

    ModulePartage& m_;
    // The folder of each item of List1 as the list was built; the item that the
    // open button appends has none until the list is built again.
    std::vector<std::string> dossiersDesItems_;
    std::vector<std::unique_ptr<Label>> labelsSeries_;
    std::vector<std::unique_ptr<TextBox>> textesSeries_;
};
