// The texts printed on a window, told apart by paragraph: the lines printed
// one under the other at the same left make one.
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "support/ServicesTest.h"

namespace {

class Surface : public Fenetre {
public:
    explicit Surface(Application& app) : Fenetre(app, 5, "Surface") { Font.Size = 10; }
    void Ecrire(float x, float y, const std::string& texte) {
        CurrentX = x;
        CurrentY = y;
        Print(texte);
    }
    // The next line: where the last Print left off, at the left given.
    void Suivre(float x, const std::string& texte) {
        CurrentX = x;
        Print(texte);
    }
};

TEST(Paragraphes, LesLignesLUneSousLAutreAMemeGauche) {
    ServicesTest svc;
    Application app{svc};
    Surface f{app};
    f.Ecrire(500, 300, "Titre");
    f.Ecrire(4000, 5000, "Choisissez le nombre de joueurs ");
    f.Suivre(4000, "par série puis cliquez sur OK ");
    f.Suivre(4000, "troisième ligne");
    f.Suivre(4200, "décalée: une autre");
    f.Ecrire(4200, f.CurrentY + 100, "plus bas que la ligne suivante");
    f.Ecrire(4000, 9000, "plus bas");
    const auto& e = f.Imprimes();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_NE(e[0].paragraphe, e[1].paragraphe);
    EXPECT_EQ(e[1].paragraphe, e[2].paragraphe);
    EXPECT_EQ(e[2].paragraphe, e[3].paragraphe);
    EXPECT_NE(e[3].paragraphe, e[4].paragraphe);
    EXPECT_NE(e[4].paragraphe, e[5].paragraphe);
    EXPECT_NE(e[5].paragraphe, e[6].paragraphe);

    // Printed again at its place (the hint redrawn after a frame goes), a
    // paragraph is one again, apart from what was printed before it.
    f.Ecrire(4000, 5000, "Choisissez le nombre de joueurs ");
    f.Suivre(4000, "par série puis cliquez sur OK ");
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[5].texte, "Choisissez le nombre de joueurs ");
    EXPECT_EQ(e[5].paragraphe, e[6].paragraphe);
    EXPECT_NE(e[5].paragraphe, e[4].paragraphe);

    // A cleared surface starts afresh, even at the place the last line left off.
    const float y = f.CurrentY;
    f.Cls();
    f.Ecrire(0, y, "seule");
    f.Suivre(0, "et sa suite");
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].paragraphe, e[1].paragraphe);
}

}  // namespace
