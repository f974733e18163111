#pragma once
// The registration window: the players of the open tournament typed in,
// changed and removed, their list by CP, and the choice of the format.
#include <array>
#include <string>

#include "common/Ecrans.h"
#include "common/Module.h"
#include "registration/CartesJoueurs.h"
#include "registration/Licencies.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"

class Form2 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::Inscription;
    Form2(Application& app, ModulePartage& m);

    void Load() override;
    // Prints the window's headings and puts the help over the licensee list.
    void Affichage();
    // The hint above the format list, printed again after a card.
    void ImprimerIndication();

    // Labels first: like any lightweight control they stand beneath the
    // buttons, fields and lists that overlap them.
    Image Image1{*this, "Image1"};
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    Label Label21{*this, "Label21"};
    Label Label17{*this, "Label17"};
    Label Label22{*this, "Label22"};
    Label Label20{*this, "Label20"};
    Label Label6{*this, "Label6"};
    Label Label5{*this, "Label5"};
    TextBox Text1{*this, "Text1"};
    TextBox Text2{*this, "Text2"};
    TextBox Text3{*this, "Text3"};
    TextBox Text10{*this, "Text10"};
    ListBox List1{*this, "List1"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command5{*this, "Command5"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command4{*this, "Command4"};
    CommandButton Command6{*this, "Command6"};
    ListBox List2{*this, "List2"};
    TextBox Text11{*this, "Text11"};
    TextBox Text12{*this, "Text12"};
    TextBox Text13{*this, "Text13"};
    CommandButton Command8{*this, "Command8"};
    CommandButton Command16{*this, "Command16"};
    CommandButton Command21{*this, "Command21"};
    Frame Frame2{*this, "Frame2"};
    CommandButton Command9{*this, "Command9", &Frame2};
    CommandButton Command10{*this, "Command10", &Frame2};
    CommandButton Command11{*this, "Command11", &Frame2};
    CommandButton Command12{*this, "Command12", &Frame2};
    CommandButton Command13{*this, "Command13", &Frame2};
    CommandButton Command14{*this, "Command14", &Frame2};
    CommandButton Command15{*this, "Command15", &Frame2};
    Frame Frame3{*this, "Frame3"};
    Label Label4{*this, "Label4", &Frame3};
    CommandButton Command19{*this, "Command19", &Frame3};
    CommandButton Command20{*this, "Command20", &Frame3};
    PictureBox Picture1{*this, "Picture1"};
    PictureBox Picture2{*this, "Picture2"};
    CommandButton Command7{*this, "Command7"};
    ListBox List3{*this, "List3"};
    CommandButton Command17{*this, "Command17"};
    Frame Frame1{*this, "Frame1"};
    TextBox Text4{*this, "Text4", &Frame1};
    CommandButton Command2{*this, "Command2", &Frame1};
    CommandButton Command18{*this, "Command18"};
    FileListBox File2{*this, "File2"};

private:
    ControlesLicencies Listes() { return {Command4, Command6, List2, Text11, Text12, Label5, Label6}; }
    void Disposer();
    void DisposerCadres();
    void RafraichirListe();

    void InscrireJoueur();
    void SupprimerInscription();
    void SupprimerDepuisLaListeDesLicencies();
    // Steps shared by both removals: false when nothing was removed.
    [[nodiscard]] bool RetirerJoueur();
    void List1_Click();
    void Command17_Click();
    void Command2_Click();
    void Command3_Click();
    // A refused entry: a beep and a box with this sentence.
    void Refuser(const std::string& phrase);
    void RemettreSaisie();

    struct Saisie {
        std::string nom, club;
        double cp = 0;
        std::string licence;
    };
    Saisie saisieMemorisee_;
    ModulePartage& m_;
    CartesJoueurs cartes_;
};
