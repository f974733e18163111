#pragma once
// The composition window: the registered players cut into series and
// numbered, shown in the composition grid, saved, printed, and the hand-over
// to the round tables or the Swiss window.
#include "common/Ecrans.h"
#include "common/Module.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "platform/Grille.h"

class Form9 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::Composition;
    Form9(Application& app, ModulePartage& m);

    void Load() override;
    // Shows the composition held in the player table and the plan.
    void AfficherComposition();
    // Writes "Mémoires" unless the rounds frame is open (a beep), a manual
    // numbering is unsaved (a message) or nothing was composed. True when it
    // was written.
    [[nodiscard]] bool EnregistrerMemoires();
    // Copies the Swiss series from the player table into TableComposition,
    // before the Swiss window is shown (the round-table window calls it too).
    static void Helvète(ModulePartage& m);
    // Whether a composition is in the grid (false when none could be made).
    bool Composee() const { return composee_; }

    Image Image1{*this, "Image1"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command7{*this, "Command7"};
    CommandButton Command2{*this, "Command2"};
    CommandButton Command4{*this, "Command4"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command5{*this, "Command5"};
    CommandButton Command8{*this, "Command8"};
    MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
    Frame Frame1{*this, "Frame1"};
    Label Label1{*this, "Label1", &Frame1};
    TextBox Text2{*this, "Text2", &Frame1};
    CommandButton Command6{*this, "Command6", &Frame1};
    TextBox Text1{*this, "Text1"};
    FileListBox File1{*this, "File1"};

private:
    void Disposer();
    void PreparerGrille();
    // The questions of an unsaved composition; false when the organiser
    // chose to register a fictitious player (the window has then gone).
    bool Questions();
    bool Garde();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();
    void MSFlexGrid1_Click();
    void Text1_Change();
    void Command4_Click();
    void Command5_Click();
    // Applies the typed numbers and shows the new order; false (with the
    // message) when they are refused.
    bool AppliquerNumerosTapes();

    ModulePartage& m_;
    bool composee_ = false;
    // The number cell that this grid's last click chose (0 none): typing
    // goes nowhere else.
    int ligneChoisie_ = 0;
};
