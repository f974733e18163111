#include "Suisse.h"

#include <algorithm>
#include "common/FichierEntier.h"
#include "swiss/DocumentSuisse.h"
#include "swiss/ImpressionAppariements.h"
#include "support/DisquePlein.h"
#include "tournament/DocumentResultats.h"

namespace {
std::string Enregistrement(const std::string& octets, std::size_t k) {
    return octets.substr((k - 1) * 77, 77);
}
}  // namespace

TEST_F(SerieSuisseTest, DocumentDesResultats) {
    Preparer(3, 2);
    m.TirageIntegral = true;  // 1-2, 3 against the fictitious 4, all with colours
    Form20* f = Ouvrir();
    Taper(f, 1, 5, "2f");
    Taper(f, 3, 5, "2");
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);
    // Rounds 1 to the round after the last with a result: round 2, not paired
    // yet, has no game but round 1 its separator.
    const std::string doc = LireOctets(Donnees("RESULTATS de la Série1.doc"));
    ASSERT_EQ(doc.size(), 5u * 77u);
    EXPECT_EQ(Enregistrement(doc, 5), FormaterLigneResultats({"", "", " ", "", " \r\r"}));
    EXPECT_EQ(Enregistrement(doc, 1), FormaterLigneResultats({"", "Open", "", "", "14/02/2011\r"}));
    EXPECT_EQ(Enregistrement(doc, 2), FormaterLigneResultats({"\r ", "    Série unique    ", "", "", "Système Suisse ! \r\r"}));
    // The forfeit shows its digit only; the game with the fictitious player once.
    EXPECT_EQ(Enregistrement(doc, 3), FormaterLigneResultats({"\rRonde 1", " (1) Joueur1", "   2", "0", " (2) Joueur2"}));
    EXPECT_EQ(Enregistrement(doc, 4), FormaterLigneResultats({"\rRonde 1", " (3) Joueur3", "   2", "0", " (4) XXX "}));
}

TEST_F(SerieSuisseTest, DocumentDUnePremiereRondeRepliee) {
    Preparer(3, 2);
    Form20* f = Ouvrir();
    svc.Repondre(Msg::No);  // no result yet: the pair question
    f->MSFlexGrid1.UtilisateurCliqueCellule(0, 5);
    const std::string doc = LireOctets(Donnees("RESULTATS de la Série1.doc"));
    ASSERT_EQ(doc.size(), 4u * 77u);
    // Not played: both result fields empty; the fictitious player as White.
    EXPECT_EQ(Enregistrement(doc, 4), FormaterLigneResultats({"\rRonde 1", " (4) XXX ", "", "", " (3) Joueur3"}));
}

// Written whole: a full disk leaves the earlier document as it was.
TEST_F(SerieSuisseTest, UnDocumentQuiNePeutEtreEcritResteEntier) {
    Preparer(3, 2);
    m.TirageIntegral = true;
    Form20* f = Ouvrir();
    Taper(f, 1, 5, "2");
    Taper(f, 3, 5, "1");
    const std::string ancien(77, 'x');
    ASSERT_TRUE(EcrireFichierEntier(Donnees("RESULTATS de la Série1.doc"), ancien));
    {
        // Room for three records of the five.
        DisquePlein plein(3 * 77);
        EXPECT_FALSE(EcrireResultatsSuisse(m, f->MSFlexGrid1, "14/02/2011"));
    }
    EXPECT_EQ(LireOctets(Donnees("RESULTATS de la Série1.doc")), ancien);
}

TEST_F(SerieSuisseTest, AppariementsImprimes) {
    Preparer(4, 3, true);
    Form20* f = Ouvrir();
    Taper(f, 1, 5, "2");
    Taper(f, 4, 5, "2");
    f->Command2.UtilisateurClique();
    f->Command4.UtilisateurClique();
    ASSERT_EQ(svc.imprimante->documents.size(), 1u);
    const auto textes = svc.imprimante->documents[0].Textes();
    const auto contient = [&](const std::string& t) { return std::find(textes.begin(), textes.end(), t) != textes.end(); };
    EXPECT_TRUE(contient("Open"));
    EXPECT_TRUE(contient(" Série Unique     Système Suisse   2ème ronde "));
    EXPECT_TRUE(contient("Table N° "));
    EXPECT_TRUE(contient("Résultats"));
    EXPECT_TRUE(contient("Joueur1 (1)"));
    EXPECT_TRUE(contient("Joueur4 (2)"));
    EXPECT_EQ(m.RondeCourante, 2);
    // Table 1 holds the leader's game, White on the left.
    const auto it = std::find(textes.begin(), textes.end(), "Joueur1 (1)");
    ASSERT_NE(it, textes.end());
    EXPECT_EQ(*(it + 1), "Joueur4 (2)");
}

// A write that fails is told, never passed over: the first grid at load, then
// the results document alone once the grid and "Résultats" were saved.
TEST_F(SerieSuisseTest, UneEcritureImpossibleEstDite) {
    Preparer(4, 1);
    m.FormeAppelante = 2;
    svc.Repondre(Msg::OK);
    svc.Repondre(Msg::OK);
    Form20* f = nullptr;
    {
        DisquePlein plein(10);
        f = Ouvrir();
    }
    // The pages, written on the same full disk, are told too.
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[0].texte.find("La grille de la série suisse n'a pas pu être enregistrée"), std::string::npos);
    EXPECT_NE(svc.boites[1].texte.find("Les pages web du tournoi n'ont pas pu être écrites"), std::string::npos);
    svc.boites.erase(svc.boites.begin());

    // Told once while the results are typed, then again by the standings' save.
    std::filesystem::create_directory(Donnees("RESULTATS de la Série1.doc"));
    svc.Repondre(Msg::OK);
    Jouer(f, 1);
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[1].texte.find("« RESULTATS de la Série1.doc » ne peut pas être écrit"), std::string::npos);
    svc.Repondre(Msg::OK);
    f->Command3.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 3u);
    EXPECT_NE(svc.boites[2].texte.find("« RESULTATS de la Série1.doc » ne peut pas être écrit"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(Donnees("Résultats")));
    EXPECT_TRUE(std::filesystem::exists(Donnees("Grille")));
}
