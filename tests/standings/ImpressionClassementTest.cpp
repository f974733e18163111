#include <fstream>

#include "Classement.h"
#include "common/Dossiers.h"
#include "sheets/RessourcesParDefaut.h"
#include "standings/ImpressionClassement.h"

namespace {

// The fixed metrics: a column of Arial 12 is 120 twips wide.
constexpr float Colonne12 = 120;

const ArticlePage* Article(const PageImprimee& page, const std::string& texte, int occurrence = 0) {
    for (const ArticlePage& a : page.articles)
        if (a.genre == ArticlePage::Genre::Texte && a.texte == texte && occurrence-- == 0) return &a;
    return nullptr;
}

float X(int tab) { return static_cast<float>(tab - 1) * Colonne12; }

}  // namespace

class ImpressionClassement : public ClassementTest {
protected:
    const DocumentImprime& Imprimer() {
        Cliquer(Fenetre11().Command8);
        EXPECT_EQ(services.imprimante->documents.size(), 1u);
        return services.imprimante->documents.back();
    }
};

TEST_F(ImpressionClassement, SerieDeQuatreAuxTabulationsDeQuatre) {
    InstallerRessourcesParDefaut();
    Tournoi(3, 4);
    m.SerieCourante = 2;
    m.NomsJoueurs[2][1] = "Un nom bien plus long que dix-huit";
    m.CpJoueurs[2][2] = "123456789";
    Partie(1, 2, "2", "0");
    Ouvrir();
    const DocumentImprime& d = Imprimer();
    EXPECT_EQ(services.bips, 1);
    EXPECT_EQ(d.nom, "Classement série 2");
    ASSERT_EQ(d.pages.size(), 1u);
    const PageImprimee& page = d.pages[0];
    EXPECT_EQ(page.orientation, OrientationPaysage);
    ASSERT_EQ(page.articles.front().genre, ArticlePage::Genre::Image);
    EXPECT_EQ(page.articles.front().x, 200);
    EXPECT_EQ(page.articles.front().y, 200);

    const ArticlePage* tournoi = Article(page, "Open");
    ASSERT_TRUE(tournoi);
    EXPECT_EQ(tournoi->police.Name, "Brush script MT");
    EXPECT_EQ(tournoi->police.Size, 36);
    EXPECT_TRUE(tournoi->police.Bold);
    EXPECT_EQ(tournoi->x, 4 * 360);
    EXPECT_TRUE(Article(page, " \" Série 2 \""));
    const ArticlePage* rondes = Article(page, " Aprés  1  rondes sur  3  prévues ");
    ASSERT_TRUE(rondes);
    EXPECT_EQ(rondes->x, X(5));

    // The heading row and the player rows at the same stops for 4 players.
    const ArticlePage* rang = Article(page, " Rang ");
    ASSERT_TRUE(rang);
    EXPECT_EQ(rang->x, X(1));
    EXPECT_EQ(rang->couleur, 0u);
    EXPECT_EQ(Article(page, " N°")->x, X(15));
    EXPECT_EQ(Article(page, " Nom et Prénom ")->x, X(20));
    EXPECT_EQ(Article(page, " Total")->x, X(80));
    EXPECT_EQ(Article(page, " Vict. / SB")->x, X(88));
    EXPECT_EQ(Article(page, "   Dep"), nullptr);
    const ArticlePage* premier = Article(page, "    1er");
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->x, X(1));
    EXPECT_EQ(premier->couleur, 0x0000FFu);
    EXPECT_EQ(Article(page, "    2ème")->couleur, 0u);
    // Cut to 19 and 7 characters; an empty cell prints a dot.
    EXPECT_EQ(Article(page, "  Un nom bien plus ")->x, X(20));
    EXPECT_TRUE(Article(page, " 123456"));
    const ArticlePage* resultat = Article(page, "2");
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->x, X(60 + 5));
    EXPECT_EQ(resultat->y, premier->y);
    EXPECT_EQ(Article(page, ".")->x, X(60));
}

TEST_F(ImpressionClassement, SerieDeDeuxPrendLesTabulationsDeQuatre) {
    SuisseSeule(2);
    Ouvrir();
    const DocumentImprime& d = Imprimer();
    const PageImprimee& page = d.pages[0];
    EXPECT_TRUE(Article(page, "\" Série Unique \""));
    EXPECT_TRUE(Article(page, " Aprés  0  rondes sur  5  prévues "));
    ASSERT_TRUE(Article(page, "    2ème"));
    EXPECT_EQ(Article(page, " Total")->x, X(80));
}

TEST_F(ImpressionClassement, EnteteEtLignesDeJoueursDeDouze) {
    Tournoi(1, 12);
    Ouvrir();
    const DocumentImprime& d = Imprimer();
    const PageImprimee& page = d.pages[0];
    EXPECT_EQ(Article(page, " Rang ")->x, X(4));
    EXPECT_EQ(Article(page, "    1er")->x, X(2));
    EXPECT_EQ(Article(page, " Nom et Prénom ")->x, X(22));
    EXPECT_EQ(Article(page, "  Joueur 1")->x, X(20));
    EXPECT_EQ(Article(page, "12")->x, X(59 + 11 * 4));
    EXPECT_EQ(Article(page, " Total")->x, X(110));
}

TEST_F(ImpressionClassement, SerieDeVingtQuatreSansLesNumeros) {
    SerieUnique(24);
    Ouvrir();
    const DocumentImprime& d = Imprimer();
    const PageImprimee& page = d.pages[0];
    EXPECT_EQ(Article(page, " N°"), nullptr);
    EXPECT_EQ(Article(page, "  1"), nullptr);
    EXPECT_EQ(Article(page, "  Joueur 1")->x, X(10));
    EXPECT_EQ(Article(page, " Aprés  0  rondes sur  23  prévues ")->x, X(5));
}

TEST_F(ImpressionClassement, ListeDesGrandesSeriesSuissesSurUneOuDeuxPages) {
    struct Cas {
        int joueurs;
        std::size_t pages;
        std::size_t lignesPage2;
    };
    for (const Cas& c : {Cas{33, 1, 0}, Cas{35, 2, 1}, Cas{50, 2, 15}}) {
        SCOPED_TRACE(c.joueurs);
        m = ModulePartage{};
        m.EchelleVerticale = 1, m.EchelleHorizontale = 1;
        m.NomTournoi = "Open";
        services.imprimante->documents.clear();
        SuisseSeule(c.joueurs);
        Ouvrir();
        const DocumentImprime& d = Imprimer();
        ASSERT_EQ(d.pages.size(), c.pages);
        const PageImprimee& un = d.pages[0];
        EXPECT_TRUE(Article(un, "Rang"));
        EXPECT_EQ(Article(un, "Résultats ")->x, X(65));
        EXPECT_EQ(Article(un, " Sk / Sb  <> CL")->x, X(120));
        // Names from the grid on the first page (its two blanks kept).
        EXPECT_EQ(Article(un, "  Joueur 1   ")->x, X(10));
        EXPECT_EQ(Article(un, " 35 ") != nullptr, c.joueurs >= 35);
        if (c.pages == 2) {
            const PageImprimee& deux = d.pages[1];
            EXPECT_EQ(deux.orientation, OrientationPaysage);
            EXPECT_EQ(Article(deux, "Rang"), nullptr);
            EXPECT_TRUE(Article(deux, " 36 "));
            EXPECT_EQ(Article(deux, " 36 ")->couleur, 0u);
            std::size_t lignes = 0;
            for (const ArticlePage& a : deux.articles)
                if (a.genre == ArticlePage::Genre::Texte && a.x == X(5)) ++lignes;
            EXPECT_EQ(lignes, c.lignesPage2);
        }
    }
}

// The second page of the list has no title to stand beside the logo: its rank
// lines begin below it, whatever the size of the organiser's logo.
TEST_F(ImpressionClassement, ListeSurDeuxPagesHorsDuLogo) {
    for (const int cote : {50, 120}) {
        SCOPED_TRACE(cote);
        InstallerRessourcesParDefaut();
        std::ofstream(DossierProgramme() / "logoKW.Bmp", std::ios::binary)
            << *FabriquerBmp(cote, cote, [](int, int) { return Couleur{0}; }).octets;
        services.imprimante->documents.clear();
        m = ModulePartage{};
        m.EchelleVerticale = 1, m.EchelleHorizontale = 1;
        m.NomTournoi = "Open";
        SuisseSeule(41);
        Ouvrir();
        const DocumentImprime& d = Imprimer();
        ASSERT_EQ(d.pages.size(), 2u);
        const PageImprimee& deux = d.pages[1];
        ASSERT_EQ(deux.articles.front().genre, ArticlePage::Genre::Image);
        const ArticlePage& logo = deux.articles.front();
        EXPECT_EQ(logo.y, 200);
        for (const ArticlePage& a : deux.articles) {
            if (a.genre != ArticlePage::Genre::Texte) continue;
            SCOPED_TRACE(a.texte);
            EXPECT_GE(a.y, logo.y + logo.hauteur);
        }
        EXPECT_TRUE(Article(deux, " 42 "));
    }
}

TEST_F(ImpressionClassement, JoueurFictifNommeSurLaLigneSeulement) {
    SuisseSeule(35);
    Ouvrir();
    ASSERT_EQ(m.JoueurFictif, 1);
    const DocumentImprime& d = Imprimer();
    ASSERT_EQ(d.pages.size(), 2u);
    EXPECT_TRUE(Article(d.pages[1], "XXX "));
    EXPECT_TRUE(Article(d.pages[1], "Joueur 35") == nullptr);
    EXPECT_EQ(m.TableJoueurs[3 * 36 - 2].EnTexte(), "");
}

TEST_F(ImpressionClassement, ListeDesResultatsAvecLeRangDeLAdversaire) {
    SuisseSeule(26);
    // 1 beats 2; 3 loses to 4 by forfeit.
    Partie(1, 2, "2", "0");
    Partie(3, 4, "0F", "2F");
    Ouvrir();
    const int rang2 = m.RangJoueur[2], rang4 = m.RangJoueur[4];
    const DocumentImprime& d = Imprimer();
    EXPECT_TRUE(Article(d.pages[0], "2(" + std::to_string(rang2) + ")  "));
    EXPECT_TRUE(Article(d.pages[0], "0(" + std::to_string(rang4) + ")  "));
    services.imprimante->documents.clear();
    Cliquer(Fenetre11().Command2);
    const DocumentImprime& d3 = Imprimer();
    EXPECT_TRUE(Article(d3.pages[0], "3(" + std::to_string(m.RangJoueur[2]) + ")  "));
    EXPECT_TRUE(Article(d3.pages[0], "0(" + std::to_string(m.RangJoueur[4]) + ")  "));
}

TEST_F(ImpressionClassement, SansImprimanteNiPdfUnMessageEtPasDeBip) {
    Tournoi(1, 4);
    Ouvrir();
    services.imprimante->panne = "aucune imprimante n'est configurée";
    services.Repondre(Msg::OK);
    Cliquer(Fenetre11().Command8);
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("aucune imprimante"), std::string::npos);
    EXPECT_EQ(services.bips, 0);
    EXPECT_FALSE(services.sablier);
}

TEST_F(ImpressionClassement, DepartageManuelImprimeDansLOrdreDuJury) {
    Tournoi(1, 4);
    Form11& f = Ouvrir();
    TaperDep(1, "2");
    TaperDep(2, "1");
    Cliquer(f.Command3);
    const DocumentImprime& d = Imprimer();
    const ArticlePage* un = Article(d.pages[0], "  Joueur 1");
    const ArticlePage* deux = Article(d.pages[0], "  Joueur 2");
    ASSERT_TRUE(un && deux);
    EXPECT_LT(deux->y, un->y);
}

// A withdrawn player keeps his mark on either page of the list, and two of one
// surname stay apart: where name and mark are wider than the column, the mark
// is shortened, not the first name.
TEST_F(ImpressionClassement, AbandonMarqueSurLesDeuxPagesDeLaListe) {
    SuisseSeule(40);
    const auto nommer = [&](int p, const std::string& nom) {
        m.NomsJoueurs[1][static_cast<std::size_t>(p)] = nom;
        m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte(nom);
    };
    nommer(1, "ROBERT Zoé");
    nommer(2, "ROBERT Alain");
    nommer(39, "ROBERT Léa");
    nommer(40, "ROBERT Noémie");
    using G = GenreAbsence;
    m.Absences = {{G::Abandon, 1, 1, 2}, {G::Abandon, 1, 2, 2}, {G::Abandon, 1, 39, 2}, {G::Abandon, 1, 40, 2}};
    Ouvrir();
    ASSERT_LE(m.RangJoueur[2], 35);
    ASSERT_GE(m.RangJoueur[39], 36);
    const DocumentImprime& d = Imprimer();
    ASSERT_EQ(d.pages.size(), 2u);
    // Ranks below 10 take three blanks after the name.
    EXPECT_TRUE(Article(d.pages[0], "  ROBERT Zoé (ab.)   "));
    EXPECT_TRUE(Article(d.pages[0], "  ROBERT Alain (ab.)   "));
    EXPECT_TRUE(Article(d.pages[1], "ROBERT Léa (abandon)"));
    EXPECT_TRUE(Article(d.pages[1], "ROBERT Noémie (ab.)"));
}
