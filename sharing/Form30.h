#pragma once
// The web pages window: the tournament's published pages opened in the
// desktop's browser, and their sharing on the club's network, off until the
// organiser starts it, with the address and its QR code to post.
#include <memory>
#include <vector>

#include "common/Ecrans.h"
#include "common/Module.h"
#include "platform/AdressesReseau.h"
#include "platform/Application.h"
#include "platform/Fenetre.h"

class Form30 : public Fenetre {
public:
    static constexpr int CodeFenetre = Ecran::PagesWeb;
    Form30(Application& app, ModulePartage& m);

    void Load() override;
    // Closing by the frame goes back as "Retour" does.
    void FermetureParCadre() override;

    Image Image1{*this, "Image1"};
    Label Label1{*this, "Label1"};
    CommandButton Command1{*this, "Command1"};
    Label Label2{*this, "Label2"};
    TextBox Text1{*this, "Text1"};
    CommandButton Command2{*this, "Command2"};
    Label Label3{*this, "Label3"};
    Image Image2{*this, "Image2"};
    CommandButton Command3{*this, "Command3"};
    Label Label4{*this, "Label4"};
    ListBox List1{*this, "List1"};
    // Shown while the pages lack a change: their last rewrite failed.
    Label Label5{*this, "Label5"};

private:
    void Disposer();
    void MontrerPartage();
    void MontrerEtatPages();
    // Rewrites every page, then tells and shows its outcome.
    void PublierTout();
    void Command1_Click();
    void Command2_Click();
    void List1_Click();
    void Retour();
    std::string AdresseChoisie() const;

    ModulePartage& m_;
    // The computer's addresses, as List1 offers them.
    std::vector<AdresseReseau> adresses_;
    bool remplissage_ = false;
    // Dies with the window: an opener's outcome that comes later finds it gone.
    std::shared_ptr<bool> vivant_ = std::make_shared<bool>(true);
};
