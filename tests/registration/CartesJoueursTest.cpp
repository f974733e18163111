/*
 * Checks the players' cards, printed two to a sheet, by calling the click handlers on a small
 * window and reading what the test printer recorded. The first card opens a document that stays
 * open; the second ends it and brings up the question about the back of the sheet. The count of
 * cards, their remembered texts and the border mode live in the shared module and the open
 * document in the services, so a half sheet survives the window. Expected positions are worked out
 * from line heights and column widths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/FichierEntier.h"
#include "platform/Application.h"
#include "registration/CartesJoueurs.h"
#include "registration/ListeImprimee.h"
#include "sheets/RessourcesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

// The controls of the registration window that the cards use.
class FenetreCartes : public Fenetre {
public:
    // These four controls start hidden, so a test that finds one visible knows the cards code
    // showed it.
    explicit FenetreCartes(Application& a) : Fenetre(a, 2, "Form2") {
        for (Controle* c : {static_cast<Controle*>(&Command16), static_cast<Controle*>(&Command21),
                            static_cast<Controle*>(&Frame2), static_cast<Controle*>(&Frame3)})
            c->Visible = false;
        // Two spaces before "du", where the caption set after a full sheet has one: the tests can
        // tell a freshly loaded window from one that has printed.
        Command8.Caption = "Imprimer la fiche  du joueur";
    }
    TextBox Text1{*this, "Text1"}, Text2{*this, "Text2"}, Text3{*this, "Text3"}, Text10{*this, "Text10"};
    CommandButton Command8{*this, "Command8"}, Command16{*this, "Command16"}, Command21{*this, "Command21"};
    Frame Frame2{*this, "Frame2"}, Frame3{*this, "Frame3"};
    int indications = 0;

    // The callback keeps this window's address, so the window must outlive the cards object built
    // on it.
    ControlesCartes Controles() {
        return {Text1, Text2, Text3, Text10, Command8, Command16, Command21, Frame2, Frame3, [this] { ++indications; }};
    }
    void Joueur(const std::string& nom, const std::string& club = "Lille", const std::string& cp = "1500") {
        Text1.SetText(nom);
        Text2.SetText(club);
        Text3.SetText(cp);
        Text10.SetText("123 ");
    }
};

class Cartes : public ::testing::Test {
protected:
    Cartes() {
        m.NomTournoi = "Open de Lille";  // 13 characters
        fs::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
        Ouvrir();
    }
    // The window loaded (again): the shared state stays.
    void Ouvrir() {
        // The cards go first because their callback points into the old window; the new window
        // must exist before the new cards are built on its controls.
        cartes.reset();
        f = std::make_unique<FenetreCartes>(app);
        cartes = std::make_unique<CartesJoueurs>(m, services, f->Controles());
    }
    // A card through the card button, the border question answered before.
    void Carte(const std::string& nom, const std::string& club = "Lille", const std::string& cp = "1500") {
        f->Joueur(nom, club, cp);
        // With a CP above 2000 the click stops at the title question, and the card is printed by
        // Titre_Click.
        cartes->Command8_Click();
    }
    // Sets directly what a click on Command21 would leave, so the first card prints without asking
    // and without strips.
    void SansBordure() { m.ModeBordure = 2; }
    // Holds finished documents; a sheet waiting for its second card is read through EnCours()
    // instead.
    const std::vector<DocumentImprime>& Feuilles() { return services.imprimante->documents; }
    const std::vector<ArticlePage>& EnCours() { return services.Printer().DocumentCourant().pages.at(0).articles; }
    // rang is the number of matches to skip, and it goes down on a match alone because the test
    // before it comes first. Texte(a, "-", 5) is therefore the sixth hyphen, or null when there
    // are fewer.
    static const ArticlePage* Texte(const std::vector<ArticlePage>& a, const std::string& t, std::size_t rang = 0) {
        for (const ArticlePage& x : a)
            if (x.genre == ArticlePage::Genre::Texte && x.texte == t && rang-- == 0) return &x;
        return nullptr;
    }
    // The pointers lead into the given list and hold until that list changes, so they are taken
    // after the printing they check.
    static std::vector<const ArticlePage*> Images(const std::vector<ArticlePage>& a) {
        std::vector<const ArticlePage*> images;
        for (const ArticlePage& x : a)
            if (x.genre == ArticlePage::Genre::Image) images.push_back(&x);
        return images;
    }

    // Members are destroyed in reverse order: the cards go before the window, the application, the
    // shared module and the services that they use.
    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
    Application app{services};
    std::unique_ptr<FenetreCartes> f;
    std::unique_ptr<CartesJoueurs> cartes;
};

TEST_F(Cartes, QuestionDeLaBordure) {
    f->Joueur("DUPONT  Marie  ");
    cartes->Command8_Click();  // the first click of the run asks only
    EXPECT_TRUE(f->Command16.Visible);
    EXPECT_TRUE(f->Command21.Visible);
    EXPECT_EQ(m.ModeBordure, 1);
    EXPECT_FALSE(services.Printer().DocumentOuvert());
    cartes->Command8_Click();  // unanswered: printed with the strips
    ASSERT_TRUE(services.Printer().DocumentOuvert());
    const auto images = Images(EnCours());
    // The two strips come first in the list, then the logos of both halves: all four are drawn
    // with the first card.
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(images[0]->x, 0);
    EXPECT_EQ(images[0]->y, 0);
    EXPECT_EQ(images[1]->x, 11250);
    // A strip of 57 by 1134 pixels at 15 units a pixel, which makes 855 by 17010.
    EXPECT_EQ(images[0]->largeur, 57 * 15);
    EXPECT_EQ(images[0]->hauteur, 1134 * 15);
    EXPECT_TRUE(f->Command16.Visible) << "the buttons stay shown";
    EXPECT_EQ(m.CartesSurFeuille, 1);

    // Answered with an empty name: the mode is kept, nothing printed.
    f->Joueur("");
    // Command21 answers without strips and Command16 with them. Either answer also tries to print
    // the card, which is why the name is emptied first.
    cartes->Command21_Click();
    EXPECT_EQ(m.ModeBordure, 2);
    EXPECT_FALSE(f->Command16.Visible);
    EXPECT_FALSE(f->Command21.Visible);
    EXPECT_EQ(m.CartesSurFeuille, 1);
    f->Joueur("   ");
    cartes->Command16_Click();
    EXPECT_EQ(m.ModeBordure, 1);
    EXPECT_EQ(m.CartesSurFeuille, 1) << "a name of blanks only prints no card";
}

TEST_F(Cartes, FeuilleDeDeuxCartes) {
    SansBordure();
    Carte("DUPONT  Marie  ");
    EXPECT_EQ(f->Command8.Caption, "Choisissez un second joueur");
    EXPECT_TRUE(Feuilles().empty()) << "the sheet waits for its second card";
    Carte("MARTIN  Paul  ", "Nice", "1200");
    EXPECT_EQ(f->Command8.Caption, "Imprimer la fiche du joueur");
    EXPECT_EQ(m.CartesSurFeuille, 0);
    EXPECT_TRUE(f->Frame3.Visible);
    EXPECT_FALSE(services.Printer().DocumentOuvert());
    ASSERT_EQ(Feuilles().size(), 1u);
    const DocumentImprime& d = Feuilles()[0];
    EXPECT_EQ(d.nom, "Fiches des joueurs");
    ASSERT_EQ(d.pages.size(), 1u) << "both cards fit one page";
    const auto& a = d.pages[0].articles;

    // No strips; the logo in both halves.
    const auto images = Images(a);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->x, 790);
    EXPECT_EQ(images[0]->y, 4500);
    // The lower half repeats the upper one 8400 units further down; the tournament's name (4900
    // and 13300) and the start of the cards (4600 and 13000) keep the same distance.
    EXPECT_EQ(images[1]->y, 12900);
    EXPECT_EQ(*images[0]->image.octets, *LogoParDefaut().octets) << "no logo.Bmp: the design picture";

    // The tournament's name on both halves, once each, yellow bold 12 points.
    const float x = 7400 + (30 - 13) * 60;
    for (float y : {4900.0f, 13300.0f}) {
        int n = 0;
        for (const ArticlePage& t : a)
            if (t.texte == "Open de Lille" && t.y == y) {
                ++n;
                EXPECT_EQ(t.x, x);
                EXPECT_EQ(t.couleur, 0xFFFF01u);
                EXPECT_TRUE(t.police.Bold);
                EXPECT_EQ(t.police.Size, 12);
            }
        // Counted rather than searched for, so a name drawn twice at the same place fails as well.
        EXPECT_EQ(n, 1) << y;
    }

    // Top card: two empty lines of 12 points (no title) and one of 32, the
    // name centred at column (39 - 15) / 2 = 12 of 32 points.
    const ArticlePage* nom = Texte(a, "DUPONT  Marie  ");
    ASSERT_TRUE(nom);
    // 276 is a line of 12 points and 736 one of 32, so the name stands at 5888.
    EXPECT_EQ(nom->y, 4600 + 276 + 276 + 736);
    // Columns count from 1, so column 12 starts after 11 widths of 320.
    EXPECT_EQ(nom->x, 11 * 320);
    EXPECT_EQ(nom->police.Size, 32);
    EXPECT_TRUE(nom->police.Bold);
    EXPECT_EQ(nom->couleur, 0u);
    // Then 10 points, the empty title line of 21, the club at column 11 and
    // "CP = " at column 40, in 21 points.
    const float yClub = nom->y + 736 + 230 + 483;
    const ArticlePage* club = Texte(a, "Lille");
    ASSERT_TRUE(club);
    EXPECT_EQ(club->y, yClub);
    EXPECT_EQ(club->x, 10 * 210);
    const ArticlePage* egal = Texte(a, "CP = ");
    ASSERT_TRUE(egal);
    EXPECT_EQ(egal->x, 39 * 210);
    EXPECT_EQ(egal->y, yClub);
    const ArticlePage* cp = Texte(a, "1500");
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->x, 39 * 210 + 5 * 210) << "the CP right after";
    // The cut mark between the halves.
    const ArticlePage* tiret = Texte(a, "-");
    ASSERT_TRUE(tiret);
    EXPECT_EQ(tiret->y, 8250);
    EXPECT_EQ(tiret->x, 5 * 120);
    // The mark is six hyphens recorded one by one: rank 5 exists and rank 6 does not.
    EXPECT_TRUE(Texte(a, "-", 5));
    EXPECT_FALSE(Texte(a, "-", 6)) << "one mark only";
    // Bottom card.
    const ArticlePage* bas = Texte(a, "MARTIN  Paul  ");
    ASSERT_TRUE(bas);
    EXPECT_EQ(bas->y, 13000 + 276 + 276 + 736);
    EXPECT_EQ(Texte(a, "Nice")->y, bas->y + 736 + 230 + 483);
    // The lowest line starts at 14288 + 736 + 230 + 483 = 15737 and ends at 16220, which has to
    // fit the page's height.
    EXPECT_LE(Texte(a, "Nice")->y + 483, services.Printer().ScaleHeight());
    EXPECT_EQ(m.CartesFeuille[1], "DUPONT  Marie  ");
    // The bottom card's texts start at 6, five places after the top card's; its CP is at 8 and its
    // title at 10.
    EXPECT_EQ(m.CartesFeuille[6], "MARTIN  Paul  ");
    EXPECT_EQ(m.CartesFeuille[8], "1200");
}

TEST_F(Cartes, TitreDemandeAuDessusDe2000) {
    SansBordure();
    // The limit itself asks nothing: 2000 prints at once and 2001 brings up the titles.
    Carte("ROI  Jean  ", "Lille", "2000");
    EXPECT_FALSE(f->Frame2.Visible);
    EXPECT_EQ(m.CartesSurFeuille, 1) << "2000 prints at once";
    Carte("MAITRE  Anne  ", "Lille", "2001");
    EXPECT_TRUE(f->Frame2.Visible);
    EXPECT_EQ(m.CartesSurFeuille, 1) << "waits for the title";
    // Choosing the title prints the waiting card. As it is the second one, this also ends the
    // sheet.
    cartes->Titre_Click(11);
    EXPECT_FALSE(f->Frame2.Visible);
    EXPECT_EQ(f->indications, 1);
    ASSERT_EQ(Feuilles().size(), 1u);
    const auto& a = Feuilles()[0].pages[0].articles;
    const ArticlePage* nom = Texte(a, "MAITRE  Anne  ");
    ASSERT_TRUE(nom);
    EXPECT_EQ(nom->y, 13000 + 276 + 736) << "one empty line of 12 points with a title";
    const ArticlePage* titre = Texte(a, "Grand Maître National");
    ASSERT_TRUE(titre);
    EXPECT_EQ(titre->police.Size, 21);
    // The name has 14 characters, so c = (39 - 14) / 2 = 12 rounded down, and column 13 starts
    // after 12 widths.
    EXPECT_EQ(titre->x, 12 * 320) << "column c + 1 of 32 points";
    EXPECT_EQ(titre->y, nom->y + 736 + 230);
    // Both cards have the club "Lille", so rank 1 picks the bottom card's.
    EXPECT_EQ(Texte(a, "Lille", 1)->y, titre->y + 483 + 483);
    EXPECT_EQ(m.CartesFeuille[10], "Grand Maître National");

    // A CP that is no number asks nothing; "Aucun" prints an empty title.
    Carte("SANS  Cote  ", "Lille", " Non classé ");
    EXPECT_FALSE(f->Frame2.Visible);
    EXPECT_TRUE(Texte(EnCours(), " Non classé "));
    EXPECT_EQ(TitreDuBouton(15), "");
    EXPECT_EQ(TitreDuBouton(12), "Maître FMJD  ( Cand. M.I )");
}

TEST_F(Cartes, CentrageDesNoms) {
    SansBordure();
    struct Cas {
        int longueur;
        float taille, x;
    } cas[] = {{24, 32, 6 * 320}, {25, 28, 7 * 280}, {45, 28, 0}, {1, 32, 18 * 320}};
    // Up to 24 letters the size is 32: 24 letters give column (39 - 24) / 2 = 7 rounded down,
    // hence 6 widths of 320. At 25 letters it drops to 28 points, with columns of 280. At 45
    // letters the name starts at the left edge, not before it.
    for (const Cas& c : cas) {
        const std::string nom(static_cast<std::size_t>(c.longueur), 'N');
        Carte(nom);
        // Odd cards leave their sheet open and even ones finish it, so the card is looked for in
        // the open document or in the last finished one.
        const auto& a = m.CartesSurFeuille == 1 ? EnCours() : Feuilles().back().pages[0].articles;
        const ArticlePage* t = Texte(a, nom);
        ASSERT_TRUE(t) << c.longueur;
        EXPECT_EQ(t->police.Size, c.taille) << c.longueur;
        EXPECT_EQ(t->x, c.x) << c.longueur;
    }
    // A club past column 40 pushes "CP = " to the next line; an empty club
    // leaves column 11 empty.
    Carte("X", std::string(35, 'c'), "");
    const ArticlePage* egal = Texte(EnCours(), "CP = ");
    ASSERT_TRUE(egal);
    // 35 characters from column 11 run to column 45, past 40, so "CP = " keeps its column but goes
    // one line of 483 lower.
    EXPECT_EQ(egal->y, Texte(EnCours(), std::string(35, 'c'))->y + 483);
    EXPECT_EQ(egal->x, 39 * 210);
}

TEST_F(Cartes, PositionDuNomDuTournoi) {
    SansBordure();
    m.NomTournoi = std::string(30, 'T');
    Carte("A");
    // At 30 characters the shift is zero and the name starts at 7400 itself.
    EXPECT_EQ(Texte(EnCours(), m.NomTournoi)->x, 7400);
    // Closing the document at the printer makes the next card start a new one, where the changed
    // tournament name is drawn.
    services.Printer().TerminerEnAttente();
    m.NomTournoi = "Tournoi 10";
    Carte("B");
    // 10 characters: 7400 + 20 * 60 = 8600.
    EXPECT_EQ(Texte(EnCours(), m.NomTournoi)->x, 8600);
}

TEST_F(Cartes, SecondPassageTeteBeche) {
    m.ModeBordure = 1;
    Carte("HAUT  A  ", "Club H", "1100");
    Carte("BAS  B  ", "Club B", "1000");
    ASSERT_TRUE(f->Frame3.Visible);
    // Prints the remembered cards again with the halves exchanged, bottom card first;
    // CartesFeuille is left in that new order too. The cut line at 8250 tells the halves apart.
    cartes->Command19_Click();
    EXPECT_FALSE(f->Frame3.Visible);
    EXPECT_FALSE(m.SecondPassage);
    EXPECT_EQ(f->indications, 1);
    ASSERT_EQ(Feuilles().size(), 2u);
    const auto& dos = Feuilles()[1].pages[0].articles;
    EXPECT_EQ(Images(dos).size(), 2u) << "logos, no strips on the back";
    EXPECT_LT(Texte(dos, "BAS  B  ")->y, 8250) << "the bottom card on top";
    EXPECT_GT(Texte(dos, "HAUT  A  ")->y, 8250);
    EXPECT_EQ(m.CartesFeuille[1], "BAS  B  ");
    EXPECT_EQ(m.CartesFeuille[6], "HAUT  A  ");
    EXPECT_EQ(m.CartesSurFeuille, 0);
    EXPECT_FALSE(services.Printer().DocumentOuvert());

    // "Non": nothing printed.
    Carte("C");
    Carte("D");
    cartes->Command20_Click();
    EXPECT_FALSE(f->Frame3.Visible);
    // Front and back of the first sheet, then the front of C and D: declining adds no fourth
    // document.
    EXPECT_EQ(Feuilles().size(), 3u);
    EXPECT_EQ(f->indications, 2);
}

TEST_F(Cartes, NouvelleCartePendantLaQuestionDuRetournement) {
    SansBordure();
    Carte("UN");
    Carte("DEUX");
    ASSERT_TRUE(f->Frame3.Visible);
    Carte("TROIS");  // a new sheet, top half; the remembered top card now
    EXPECT_EQ(m.CartesFeuille[1], "TROIS");
    // TROIS has overwritten the top slot while DEUX is still in the bottom one. The second pass
    // prints the bottom slot first, so DEUX falls into the half that was waiting.
    cartes->Command19_Click();
    // DEUX (the bottom card of the earlier sheet) ends the new sheet; TROIS
    // starts a further one, left open.
    ASSERT_EQ(Feuilles().size(), 2u);
    const auto& feuille = Feuilles()[1].pages[0].articles;
    EXPECT_LT(Texte(feuille, "TROIS")->y, 8250);
    EXPECT_GT(Texte(feuille, "DEUX")->y, 8250);
    EXPECT_TRUE(services.Printer().DocumentOuvert());
    EXPECT_EQ(m.CartesSurFeuille, 1);
    EXPECT_LT(Texte(EnCours(), "TROIS")->y, 8250);
    EXPECT_FALSE(f->Frame3.Visible);
}

TEST_F(Cartes, DemiFeuilleGardeeQuandLaFenetreEstRechargee) {
    SansBordure();
    Carte("PREMIER");
    // Window and cards are rebuilt, but the count in the shared module and the document open at
    // the printer remain, so SECOND goes to the lower half.
    Ouvrir();
    EXPECT_EQ(f->Command8.Caption, "Imprimer la fiche  du joueur");
    Carte("SECOND");
    ASSERT_EQ(Feuilles().size(), 1u);
    const auto& a = Feuilles()[0].pages[0].articles;
    EXPECT_LT(Texte(a, "PREMIER")->y, 8250);
    EXPECT_GT(Texte(a, "SECOND")->y, 8250);
}

TEST_F(Cartes, DemiFeuilleImprimeeEnQuittantLaFenetre) {
    SansBordure();
    Carte("SEUL");
    // Works from the shared module and the services alone, without a window. It sends the half
    // sheet and sets the count back to 0, so a repeated call finds nothing to print.
    ImprimerFeuilleEnAttente(m, services);
    ASSERT_EQ(Feuilles().size(), 1u);
    EXPECT_TRUE(Texte(Feuilles()[0].pages[0].articles, "SEUL"));
    EXPECT_EQ(m.CartesSurFeuille, 0);
    Carte("SUIVANT");
    EXPECT_LT(Texte(EnCours(), "SUIVANT")->y, 8250) << "a new sheet";
    ImprimerFeuilleEnAttente(m, services);
    ImprimerFeuilleEnAttente(m, services);  // nothing pending: nothing more
    EXPECT_EQ(Feuilles().size(), 2u);
}

TEST_F(Cartes, ListeImprimeePendantUneDemiFeuille) {
    SansBordure();
    Carte("SEUL");
    // The waiting half sheet is finished before the list begins, hence its place at index 0. The
    // next card then starts at the top of a new sheet.
    ImprimerListeInscrits(m, services);
    ASSERT_EQ(Feuilles().size(), 2u);
    EXPECT_EQ(Feuilles()[0].nom, "Fiches des joueurs");
    EXPECT_EQ(Feuilles()[1].nom, "Liste des inscrits");
    EXPECT_FALSE(Texte(Feuilles()[1].pages[0].articles, "SEUL")) << "the list is a document of its own";
    Carte("APRES");
    EXPECT_LT(Texte(EnCours(), "APRES")->y, 8250);
}

TEST_F(Cartes, LogoDuDossierDuProgramme) {
    SansBordure();
    const ImageBmp logo = FabriquerBmp(38, 197, [](int, int) { return Couleur{0x0000FF}; });
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "LOGO.BMP", *logo.octets));  // any letter case
    Carte("A");
    EXPECT_EQ(*Images(EnCours())[0]->image.octets, *logo.octets);
    // A logo that can no longer be read: the picture keeps the one loaded.
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "LOGO.BMP", "abimé"));
    Carte("B");
    ASSERT_EQ(Feuilles().size(), 1u);
    // Both halves must carry the bytes read the first time, although the file no longer holds a
    // picture.
    for (const ArticlePage* i : Images(Feuilles()[0].pages[0].articles)) EXPECT_EQ(*i->image.octets, *logo.octets);
    EXPECT_EQ(*cartes->Picture2().octets, *logo.octets);
}

TEST_F(Cartes, ImpressionImpossible) {
    SansBordure();
    // The failure appears when the sheet is sent, not when the first card is drawn, so the answer
    // to the error box is queued just before the second card.
    services.imprimante->panne = "aucune imprimante n'est configurée.";
    Carte("A");
    services.Repondre(Msg::OK);
    Carte("B");
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_NE(services.boites[0].texte.find("aucune imprimante"), std::string::npos);
    EXPECT_FALSE(f->Frame3.Visible) << "no back for a sheet that did not come out";
    // The count returns to 0 even on failure, so the next card starts a new sheet instead of
    // looking for the lower half of this one.
    EXPECT_EQ(m.CartesSurFeuille, 0);
}

}  // namespace
