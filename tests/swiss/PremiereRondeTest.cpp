// Round 1 paired again over the players present: the same fold as ever.
#include "Suisse.h"

namespace {

using PremiereRonde = SerieSuisseTest;

// Eight players, 2 absent: 1 3 4 5 6 7 8 present, the last one exempt, the
// six others folded in two (1-5, 3-6, 4-7), the colours alternating from the
// first board as in the first fold.
TEST_F(PremiereRonde, UnAbsentLesPresentsPliesEnDeux) {
    Preparer(8, 4);
    Form20* f = Ouvrir();
    const char tete = CouleurCellule(f->MSFlexGrid1.TextMatrix(1, ColonneAdversaire(1)));
    ASSERT_TRUE(tete == 'B' || tete == 'N');
    const char autre = tete == 'B' ? 'N' : 'B';
    svc.Repondre(Msg::No);
    f->Command9.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(2, 1);

    const struct {
        int a, b;
        char couleur;  // the first one's
    } tables[] = {{1, 5, tete}, {3, 6, autre}, {4, 7, tete}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.a);
        EXPECT_EQ(Adversaire(f, t.a, 1), t.b);
        EXPECT_EQ(Adversaire(f, t.b, 1), t.a);
        EXPECT_EQ(CouleurCellule(f->MSFlexGrid1.TextMatrix(t.a, ColonneAdversaire(1))), t.couleur);
        EXPECT_EQ(CouleurCellule(f->MSFlexGrid1.TextMatrix(t.b, ColonneAdversaire(1))), t.couleur == 'B' ? 'N' : 'B');
    }
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(8, ColonneAdversaire(1)), MarqueExempt);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(2, ColonneResultat(1)), "     0F");
}

}  // namespace
