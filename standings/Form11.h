#pragma once
// The standings window: the series shown ranked from the result table in
// memory, with its heading, the cross table, total and tie-break values, the
// jury's manual tie-break column, the display switches, the win value, the
// next and previous series, the print and the transfer to the workbook. It
// reads and writes no tournament file.
#include <optional>
#include <string>

#include "common/Ecrans.h"
#include "common/Module.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "platform/Grille.h"
#include "tournament/CalculClassement.h"

class Form11 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::Classement;
    Form11(Application& app, ModulePartage& m);

    void Load() override;
    // Scores and ranks the series shown and fills the grids.
    void CalculerClassement();
    // Draws the heading and sets TitreSerie, SousTitreSerie, JoueurFictif.
    void AfficherTitreClassement();
    // The series worked on by the last computation.
    const SerieClassee& Serie() const { return serie_; }
    // Whether the series shown has the frozen copy MSFlexGrid2.
    bool AvecGrilleFigee() const { return avecCopie_; }

    Image Image1{*this, "Image1"};
    TextBox Text2{*this, "Text2"};
    MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
    MSFlexGrid MSFlexGrid2{*this, "MSFlexGrid2"};
    Label Label1{*this, "Label1"};
    Label Label2{*this, "Label2"};
    Label Label3{*this, "Label3"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command6{*this, "Command6"};
    CommandButton Command5{*this, "Command5"};
    CommandButton Command2{*this, "Command2"};
    CommandButton Command7{*this, "Command7"};
    CommandButton Command4{*this, "Command4"};
    CommandButton Command8{*this, "Command8"};
    CommandButton Command3{*this, "Command3"};
    TextBox Text1{*this, "Text1"};
    TextBox Text3{*this, "Text3"};
    PictureBox Picture1{*this, "Picture1"};

private:
    void Disposer();
    void PreparerGrille();
    void PreparerGrilleFigee();
    void PlacerInterrupteurs();
    double LargeurTexte(const Police& police, const std::string& texte) const;
    bool EcranLarge() const;

    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void Label1_Click();
    void MSFlexGrid1_Click();
    void MSFlexGrid1_Scroll();
    void MSFlexGrid2_Click();
    void Text1_Change();
    void Text3_Change();
    void ChoisirDep(MSFlexGrid& g, int colonne, TextBox& t);

    ModulePartage& m_;
    SerieClassee serie_;
    bool avecCopie_ = false;
    float espacement_ = 0;
    // The last text each capture box held that the Dep column took.
};
