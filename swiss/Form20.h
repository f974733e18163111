#pragma once
// The Swiss window: the grid of the Swiss series (one row per player, two
// columns per round), its first round, the typed results and their checks,
// the automatic pairing of each next round, the pre-ranking, the saved grid,
// the results document, the printed pairings and the hand-overs.
#include "common/Ecrans.h"
#include "common/Module.h"
#include "platform/Application.h"
#include "platform/CasesVidees.h"
#include "platform/Fenetre.h"
#include "platform/Grille.h"

class Form20 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::SystemeSuisse;
    Form20(Application& app, ModulePartage& m);

    void Load() override;
    // Closing by the frame ends the program as "Quitter" does.
    void FermetureParCadre() override;

    // The heading-row action: results document, check, save, pre-ranking.
    void ActualiserGrille();

    Image Image1{*this, "Image1"};
    MSFlexGrid MSFlexGrid1{*this, "MSFlexGrid1"};
    MSFlexGrid MSFlexGrid2{*this, "MSFlexGrid2"};
    CommandButton Command1{*this, "Command1"};
    CommandButton Command2{*this, "Command2"};
    CommandButton Command4{*this, "Command4"};
    CommandButton Command3{*this, "Command3"};
    CommandButton Command6{*this, "Command6"};
    CommandButton Command7{*this, "Command7"};
    CommandButton Command5{*this, "Command5"};
    CommandButton Command8{*this, "Command8"};  // undoes the last pairing
    CommandButton Command9{*this, "Command9"};  // a withdrawal or an absence: then a click on a name
    CommandButton Command10{*this, "Command10"};  // the web pages window
    TextBox Text1{*this, "Text1"};
    PictureBox Picture1{*this, "Picture1"};

private:
    void Disposer();
    void ConstruireGrilles();
    void RestaurerOuApparier();
    void ImprimerTitres();
    void PreClasser_();
    // Every save of the window runs through here: what hooks onto a save of
    // results hooks here. `Depart` is the save before the window pairs,
    // ranks, hands over or ends: the grid and the result table, a failure
    // told each time. `Saisie` follows a typed result or opponent and the
    // pairing shown: the results document too, a failure told once until a
    // save succeeds, and the current cell left where it was. True when the
    // grid and the result table were both written; a caller with nothing more
    // to do drops that with a cast, the failure having been told.
    enum class Occasion { Depart, Saisie };
    [[nodiscard]] bool Enregistrer(Occasion occasion = Occasion::Depart);
    void SignalerDocument();
    // A check's question when it found an anomaly: true when the organiser
    // chose to correct it (the action stops).
    bool Corriger(bool anomalie, const std::string& question, int icone);
    void Quitter();

    void MSFlexGrid1_Click();
    // A click emptied a cell and no key followed: it is put back.
    void RestaurerClic();
    // Sets the typing box without that being typed.
    void TexteCache(const std::string& texte);
    void MSFlexGrid1_Scroll();
    void MSFlexGrid2_Scroll();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command8_Click();
    void Command9_Click();
    // The question on a withdrawal or an absence of player p from the next
    // round to be paired, and the round paired again when it already was.
    void MarquerJoueur(int p);
    bool RapparierSiApparie(int ronde);
    void SignalerAucunAppariement();
    double TotalLigne(int p) const;
    void EcrireTotal(int p);

    ModulePartage& m_;
    // The saved grid was written for other dimensions: it is neither read nor
    // replaced.
    bool grilleRefusee_ = false;
    bool miseANiveau_ = false;  // one grid's scroll is moving the other
    bool choixJoueur_ = false;  // Command9 was clicked: the next click on a name marks him
    bool avertissement_ = false;  // a failed save was told and no save has succeeded since
    bool ecrasementRefuse_ = false;  // the organiser kept an unreadable "Résultats": entries do not ask again
    CasesVidees videes_;  // the cell the last click emptied, until a key is typed
    bool texteProgramme_ = false;  // Text1 is being set by the window: no key was typed
    std::string texteAccepte_;  // what Text1 held after the last key taken
};
