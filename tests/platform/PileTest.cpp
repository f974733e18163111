// Which control a click at a point reaches: the stacking of the controls.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "support/ServicesTest.h"

namespace {

// A window laid out as the registration window's card corner: a frame made
// before a button that it covers, a label under a list made before it.
class Coin : public Fenetre {
public:
    explicit Coin(Application& app) : Fenetre(app, 5, "Coin") {
        Place(Fond, 0, 0, 5000, 5000);
        Place(Question, 1000, 1000, 2000, 1400);
        Place(Titre, 100, 300, 800, 300);
        Place(Interieur, 100, 700, 800, 300);
        Place(Liste, 1000, 1500, 2000, 1000);
        Place(Legende, 900, 2400, 1000, 400);
        Place(Etiquette, 3500, 3500, 1000, 300);
        Place(Champ, 3600, 3400, 800, 300);
        Question.Visible = false;
    }
    static void Place(Controle& c, float left, float top, float width, float height) {
        c.Left = left;
        c.Top = top;
        c.Width = width;
        c.Height = height;
    }
    Image Fond{*this, "Fond"};
    Frame Question{*this, "Question"};
    CommandButton Titre{*this, "Titre", &Question};
    Label Interieur{*this, "Interieur", &Question};
    CommandButton Liste{*this, "Liste"};
    Label Legende{*this, "Legende"};
    // Made after the field it overlaps, but a label all the same.
    TextBox Champ{*this, "Champ"};
    Label Etiquette{*this, "Etiquette"};
};

class Pile : public ::testing::Test {
protected:
    ServicesTest svc;
    Application app{svc};
    Coin f{app};
    std::string En(float x, float y) {
        const Controle* c = f.ControleEn(x, y);
        return c ? c->Nom() : "";
    }
};

TEST_F(Pile, LesCadresSurLesBoutonsLesEtiquettesDessous) {
    std::vector<std::string> pile;
    for (const Controle* c : f.Pile()) pile.push_back(c->Nom());
    EXPECT_EQ(pile, (std::vector<std::string>{"Fond", "Legende", "Etiquette", "Liste", "Champ", "Question"}));

    struct Cas {
        float x, y;
        bool question;
        const char* controle;
    } cas[] = {
        // The button covered by the frame while the frame is shown.
        {1500, 2000, false, "Liste"},
        {1500, 2000, true, "Question"},
        {1200, 1400, true, "Titre"},   // a button of the frame, at its own place inside it
        {1200, 1400, false, "Fond"},   // hidden with its frame
        {1200, 1800, true, "Interieur"},
        {1200, 1200, true, "Question"},  // the frame's own surface above its button
        {950, 2450, false, "Legende"},
        {1100, 2450, false, "Liste"},  // a label beneath the list it overlaps
        {3700, 3550, false, "Champ"},  // and beneath a field, whichever was made first
        {4450, 3600, false, "Etiquette"},
        {6000, 100, false, ""},  // the window's own surface
    };
    for (const Cas& c : cas) {
        f.Question.Visible = c.question;
        EXPECT_EQ(En(c.x, c.y), c.controle) << c.x << "," << c.y << (c.question ? " with the frame" : "");
    }
    // Edges: the left and top edges belong to the control, the right and bottom not.
    f.Question.Visible = false;
    f.Fond.Visible = false;
    EXPECT_EQ(En(1000, 1500), "Liste");
    EXPECT_EQ(En(3000, 1500), "");
    EXPECT_EQ(En(2000, 2500), "");
}

TEST_F(Pile, UnClicVaAuControleDuDessusSaufDesactive) {
    int titre = 0, liste = 0, fenetre = 0;
    f.Titre.Click = [&] { ++titre; };
    f.Liste.Click = [&] { ++liste; };
    f.Click = [&] { ++fenetre; };
    f.Question.Visible = true;
    f.UtilisateurCliqueEn(1200, 1400);
    EXPECT_EQ(titre, 1);
    f.Question.Visible = false;
    f.UtilisateurCliqueEn(1200, 1400 + 600);
    EXPECT_EQ(liste, 1);
    // A disabled button takes the click and does nothing.
    f.Liste.Enabled = false;
    f.UtilisateurCliqueEn(1200, 2000);
    EXPECT_EQ(liste, 1);
    EXPECT_EQ(fenetre, 0);
    f.UtilisateurCliqueEn(6000, 100);
    EXPECT_EQ(fenetre, 1);
    EXPECT_EQ(titre, 1);
}

}  // namespace
