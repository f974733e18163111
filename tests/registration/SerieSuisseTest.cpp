// The seeding of a single Swiss series.
#include "registration/SerieSuisse.h"

#include <algorithm>
#include <set>

#include "EnvironnementInscription.h"
#include "tournament/DonneesTournoi.h"

namespace {

// Runs PreparerSerieSuisse on players entered one by one and a scripted answer to its question,
// then compares the tables of the shared module m with the numbering expected. svc.Repondre must
// come before a call that asks. What reached the disk is read back from "Mémoires"; a failed read
// gives an empty vector, so the size assertions stop the test before an item is indexed.
class SerieSuisse : public EnvironnementInscription {
protected:
    std::vector<Valeur> Memoires() const { return LireValeurs(Donnees() / "Mémoires").value_or(std::vector<Valeur>{}); }
};

// The order of entry differs from the order expected: Durand is entered before Albert with the
// same 1500, yet comes after him. A CP of 0 goes last as NC, and an empty club becomes "Joueur
// isolé " with its final blank.
TEST_F(SerieSuisse, OrdreDesCpAvecEgalitesEtNonClasses) {
    Joueur("Durand", 1500, "Lens");
    Joueur("Albert", 1500, "");
    Joueur("Zoé", 0, "Arras");
    Joueur("Lucas", 2000, "Lille");
    svc.Repondre(Msg::No);
    PreparerSerieSuisse(m, svc);

    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_EQ(svc.boites[0].texte,
              "                                          ATTENTION  ! \r\rPour la première ronde, lesjoueurs sont classés "
              "par ordre de CP décroissant.\r\rPréférez  vous un tirage au sort intégral ?");
    EXPECT_EQ(svc.boites[0].style, Msg::YesNo + Msg::Exclamation);
    EXPECT_FALSE(m.TirageIntegral);
    const std::vector<std::array<std::string, 4>> attendu = {{"1", "Lucas", "Lille", " 2000"},
                                                             {"2", "Albert", "Joueur isolé ", " 1500"},
                                                             {"3", "Durand", "Lens", " 1500"},
                                                             {"4", "Zoé", "Arras", "   NC "}};
    for (std::size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(m.TableComposition[n][c], attendu[n - 1][c]);
        // The player table is flat and counts from 1, three items a player: name, club, CP. Player
        // 2 takes items 4, 5 and 6.
        EXPECT_EQ(m.TableJoueurs[3 * n - 2].EnTexte(), attendu[n - 1][1]);
        EXPECT_EQ(m.TableJoueurs[3 * n - 1].EnTexte(), attendu[n - 1][2]);
        // The composition cell has one blank more than the item: " 2000" against "2000".
        EXPECT_EQ(" " + m.TableJoueurs[3 * n].EnTexte(), attendu[n - 1][3]);
        EXPECT_EQ(m.NomsJoueurs[1][n], attendu[n - 1][1]);
        EXPECT_EQ(m.ClubsJoueurs[1][n], attendu[n - 1][2]);
    }
    // Rows past the last player keep their number, but the name is empty and the CP cell is one
    // blank, not an empty string.
    EXPECT_EQ(m.TableComposition[5][0], "5");
    EXPECT_EQ(m.TableComposition[5][1], "");
    EXPECT_EQ(m.TableComposition[50][3], " ");
    EXPECT_EQ(m.NombreSeries, 1);
    EXPECT_EQ(m.SerieSuisse, 1);
    EXPECT_EQ(m.NombreJoueurs, 4);
    EXPECT_EQ(m.NombreJoueursSuisse, 4);
    EXPECT_EQ(m.TailleSerie, 4);

    const auto memoires = Memoires();
    ASSERT_EQ(memoires.size(), 1000u);
    EXPECT_EQ(memoires[0].EnTexte(), "Lucas");
    // The vector counts from 0, so index 499 is item 500 of the file.
    EXPECT_EQ(memoires[499].genre, Valeur::Genre::Nombre);
    EXPECT_EQ(memoires[499].nombre, 100);
    // The table in memory keeps its own item 500.
    EXPECT_TRUE(m.TableJoueurs[500].EnTexte().empty());
}

TEST_F(SerieSuisse, TirageIntegralEstUnePermutation) {
    Joueurs(12);
    svc.Repondre(Msg::Yes);
    PreparerSerieSuisse(m, svc);
    EXPECT_TRUE(m.TirageIntegral);
    std::set<int> places;
    std::set<std::string> noms;
    for (std::size_t n = 1; n <= 12; ++n) {
        places.insert(m.JoueurParNumero[n]);
        noms.insert(m.TableComposition[n][1]);
        EXPECT_EQ(m.TableComposition[n][1], m.NomsTries[static_cast<std::size_t>(m.JoueurParNumero[n])]);
        EXPECT_EQ(m.NomsJoueurs[1][n], m.TableComposition[n][1]);
    }
    // Twelve distinct integers with 1 the smallest and 12 the largest can only be 1 to 12, each
    // once; the check holds whatever order was drawn.
    EXPECT_EQ(places.size(), 12u);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), 12);
    EXPECT_EQ(noms.size(), 12u);
    EXPECT_EQ(noms.count(""), 0u);

    // Answering No afterwards gives the CP order back.
    std::filesystem::remove(Donnees() / "Mémoires");
    svc.Repondre(Msg::No);
    PreparerSerieSuisse(m, svc);
    EXPECT_FALSE(m.TirageIntegral);
    EXPECT_EQ(m.TableComposition[1][1], "Joueur 012");
}

TEST_F(SerieSuisse, LesDeuxOrdresDeDeuxJoueursPeuventSortir) {
    Joueur("A", 1500);
    Joueur("B", 1400);
    std::set<std::string> premiers;
    // Stops as soon as both players have come first. If the two orders were equally likely, 40
    // tries giving the same one would have a chance of 2 in 2^40.
    for (int essai = 0; essai < 40 && premiers.size() < 2; ++essai) {
        svc.horloge += 1.7;
        svc.Repondre(Msg::Yes);
        // A 100 left in item 500 would make the series count as numbered, as in
        // SerieNumeroteeGardeSesNumeros, and nothing would be drawn.
        m.TableJoueurs[500] = Valeur::DeTexte("");
        PreparerSerieSuisse(m, svc);
        premiers.insert(m.TableComposition[1][1]);
        EXPECT_EQ(m.TableComposition[3][1], "");
        EXPECT_EQ(m.TableComposition[3][0], "3");
    }
    EXPECT_EQ(premiers.size(), 2u);
}

TEST_F(SerieSuisse, SecondNumerotageAvecMoinsDeJoueursVideLeReste) {
    Joueurs(6);
    svc.Repondre(Msg::No);
    PreparerSerieSuisse(m, svc);
    std::filesystem::remove(Tournoi() / "Joueur 001");
    std::filesystem::remove(Tournoi() / "Joueur 002");
    svc.Repondre(Msg::No);
    PreparerSerieSuisse(m, svc);
    EXPECT_EQ(m.NombreJoueurs, 4);
    // Numbers 5 and 6 were filled by the first numbering; their names, clubs and CP must go from
    // each table, or two removed players would still show.
    for (std::size_t n = 5; n <= 6; ++n) {
        EXPECT_EQ(m.TableComposition[n][1], "");
        EXPECT_EQ(m.TableComposition[n][3], " ");
        EXPECT_TRUE(m.TableJoueurs[3 * n - 2].EnTexte().empty());
        EXPECT_EQ(m.NomsJoueurs[1][n], "");
        EXPECT_EQ(m.ClubsJoueurs[1][n], "");
    }
}

TEST_F(SerieSuisse, SerieNumeroteeGardeSesNumeros) {
    Joueurs(3);
    // Item 500 at 100 marks the series as numbered: no question is asked, and the names already in
    // the table are copied to NomsJoueurs and ClubsJoueurs instead of being sorted again.
    m.TableJoueurs[500] = Valeur::DeNombre(100);
    m.TableJoueurs[1] = Valeur::DeTexte("Premier");
    m.TableJoueurs[2] = Valeur::DeTexte("Son club");
    m.TableComposition[1][1] = "inchangé";
    PreparerSerieSuisse(m, svc);
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_TRUE(m.TournoiSuisse);
    EXPECT_EQ(m.NomsJoueurs[1][1], "Premier");
    EXPECT_EQ(m.ClubsJoueurs[1][1], "Son club");
    EXPECT_EQ(m.TableComposition[1][1], "inchangé");
    EXPECT_EQ(m.NombreJoueurs, 3);
    const auto memoires = Memoires();
    ASSERT_EQ(memoires.size(), 1000u);
    EXPECT_EQ(memoires[0].EnTexte(), "Premier");
    EXPECT_EQ(memoires[499].nombre, 100);
}

}  // namespace
