/*
 * Drives the composition window's print button, Command3, and checks the document that reaches the
 * printer, the boxes and beeps raised, and what is left on disk. The fixture puts a capturing
 * output behind the shared printer; a test queues its answers, opens the window through Ouvrir,
 * clicks, then reads capture->documents. Answers have to be queued before the action that raises
 * their question. The presence of "Mémoires" after a click tells whether printing also saved the
 * player table.
 */
#include "Tournoi.h"
#include "sheets/Impression.h"

namespace {

class Impression : public TournoiTest {
protected:
    // The default initialiser of capture has run by the time this body starts, so the pointer
    // handed over is not null.
    Impression() { services.Printer().Installer(nullptr, capture); }

    // Composed and numbered, the rounds frame answered.
    Form9& Composer(int s, int n) {
        Inscrire(n);
        Repondre({Msg::No});
        // A second answer is queued only when a second question is due: 27 players in series of 8
        // raise it, 24 do not.
        if (QuestionTailleSuisse(s, n)) Repondre({Msg::Yes});
        Form9* f = Ouvrir(s);
        if (f->Frame1.Visible) FermerCadre(*f);
        return *f;
    }
    // 27 % 8 is 3, below 8 - 2, and 27 >= 16, so the question comes. 11 players in series of 8
    // also leave 3 but do not fill two series, so it does not.
    static bool QuestionTailleSuisse(int s, int n) { return n % s != 0 && n % s < s - 2 && n >= 2 * s; }
    // The series labels printed on each page.
    std::vector<std::vector<std::string>> SeriesParPage(const DocumentImprime& d) {
        std::vector<std::vector<std::string>> pages;
        for (std::size_t p = 0; p < d.pages.size(); ++p) {
            // The entry is added before the texts are looked at, so a page without labels gives an
            // empty vector and the indexes stay those of the pages.
            pages.emplace_back();
            for (const std::string& t : d.Textes(p))
                if (t.find("série") != std::string::npos && t.find("Constitution") == std::string::npos) pages.back().push_back(t);
        }
        return pages;
    }

    std::shared_ptr<SortieTest> capture = std::make_shared<SortieTest>();
};

TEST_F(Impression, SautsDePageSelonLaTailleEtAucunePageBlancheALaFin) {
    struct Cas {
        int s, n;
        std::vector<int> premieresSeries;  // the first series of each page
    };
    // With 120 players in tens, the twelve series fall 2, 2, 3, 2 and 3 to a page, hence the first
    // series 1, 3, 5, 8 and 10.
    const Cas cas[] = {
        {8, 24, {1}},          {8, 27, {1}},           {8, 96, {1, 4, 7, 10}}, {4, 48, {1, 7}},
        {6, 72, {1, 5, 9}},    {10, 120, {1, 3, 5, 8, 10}}, {12, 144, {1, 3, 5, 7, 9, 11}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "S = " << c.s << ", N = " << c.n);
        // The previous case's print saved its composition under the same tournament name. Without
        // an emptied folder and reset counters, the next case would start from those players.
        std::filesystem::remove_all(dossier.Tournois() / "Open");
        std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
        inscrits = 0;
        m.RondesPrevues = 0;
        Form9& f = Composer(c.s, c.n);
        capture->documents.clear();
        f.Command3.UtilisateurClique();
        ASSERT_EQ(capture->documents.size(), 1u);
        const DocumentImprime& d = capture->documents[0];
        const auto pages = SeriesParPage(d);
        // A blank page at the end would add one entry and fail here.
        ASSERT_EQ(pages.size(), c.premieresSeries.size());
        for (std::size_t p = 0; p < pages.size(); ++p) {
            ASSERT_FALSE(pages[p].empty()) << "page " << p + 1;
            // The label of series k stands at row (k - 1) * (S + 1) + 1: for series 4 of size 8, 3
            // * 9 + 1 = 28.
            EXPECT_EQ(pages[p].front(), f.MSFlexGrid1.TextMatrix((c.premieresSeries[p] - 1) * (c.s + 1) + 1, 0)) << "page " << p + 1;
        }
        EXPECT_EQ(m.FormeAppelante, 9);
        // Printing saved the player table.
        EXPECT_TRUE(std::filesystem::exists(Donnees("Mémoires")));
    }
}

// A sheet left pending (half a sheet of cards) is printed before the
// composition; when it cannot be, the organiser is told, as by every sheet.
TEST_F(Impression, FeuilleEnAttenteQuiNePeutSImprimerEstSignalee) {
    Form9& f = Composer(8, 24);
    capture->documents.clear();
    services.Printer().Commencer("Fiches des joueurs", dossier.Tournois() / "Open" / "Données");
    services.Printer().Print("carte");
    capture->panne = "le fichier n'a pas pu être écrit.";
    const std::size_t avant = services.boites.size();
    // The failure set above hits the pending sheet and then the composition, so two boxes have to
    // be dismissed.
    Repondre({Msg::OK, Msg::OK});
    f.Command3.UtilisateurClique();
    ASSERT_EQ(services.boites.size(), avant + 2);
    EXPECT_EQ(services.boites[avant].texte, MessageEchecImpression("le fichier n'a pas pu être écrit."));
    EXPECT_NE(services.boites[avant + 1].texte.find("La composition n'a pas pu être imprimée"), std::string::npos);
}

TEST_F(Impression, LignesDeLaComposition) {
    // Name and club are longer than their printed columns. Registered first, this player still
    // ends up on the grid's last row, 12.
    Joueur("Nom long", Valeur::DeTexte("DUPONT-MARTIN Jean-Christophe"), Valeur::DeTexte("Cercle des damistes de Paris"),
           Valeur::DeNombre(2000), Valeur::DeNombre(42));
    Inscrire(10);
    m.RondesPrevues = 6;
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);  // 11 players: one Swiss series
    m.FormeAppelante = 2;
    f->Command3.UtilisateurClique();
    ASSERT_EQ(capture->documents.size(), 1u);
    const auto textes = capture->documents[0].Textes();
    EXPECT_EQ(textes.front(), "Open  <<  Constitution des séries >> ");
    const std::vector<std::string> entetes = {"  N° ", "  Nom et prénom ", " Club ", " CP ", "  N° de Licence"};
    // The five headings must follow one another in this order, not merely be present.
    EXPECT_TRUE(std::search(textes.begin(), textes.end(), entetes.begin(), entetes.end()) != textes.end());
    // The printed name stops after 22 characters and the club after 20, while the grid keeps the
    // full name.
    EXPECT_NE(std::find(textes.begin(), textes.end(), "DUPONT-MARTIN Jean-Chr"), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), "Cercle des damistes "), textes.end());
    EXPECT_NE(std::find(textes.begin(), textes.end(), " Série unique Sys.Suisse"), textes.end());
    EXPECT_EQ(m.FormeAppelantePrecedente, 2);
    EXPECT_EQ(m.FormeAppelante, 9);
    // Every player row of the grid is printed, down to its last row.
    ASSERT_EQ(f->MSFlexGrid1.Rows(), 13);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(12, 2), "DUPONT-MARTIN Jean-Christophe");
    EXPECT_EQ(textes.back(), "   42");
}

TEST_F(Impression, CadreOuvertDeuxBipsEtRienDImprime) {
    Inscrire(27);
    // The second answer settles the Swiss question but leaves the frame open, which is the state
    // under test.
    Repondre({Msg::No, Msg::Yes});
    Form9* f = Ouvrir(8);
    ASSERT_TRUE(f->Frame1.Visible);
    const int bips = services.bips;
    f->Command3.UtilisateurClique();
    EXPECT_EQ(services.bips, bips + 2);
    EXPECT_TRUE(capture->documents.empty());
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
}

TEST_F(Impression, SansImprimanteUnMessageClair) {
    Inscrire(8);
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    services.Printer().Installer(nullptr, std::make_shared<SortieTest>());
    struct Refus : SortieImprimante {
        // A non-empty result is the reason for the failure, and it must come back after the colon
        // in the box.
        std::string Imprimer(const DocumentImprime&) override { return "aucune imprimante n'est installée."; }
    };
    services.Printer().Installer(nullptr, std::make_shared<Refus>());
    services.Repondre(Msg::OK);
    f->Command3.UtilisateurClique();
    ASSERT_FALSE(services.boites.empty());
    EXPECT_NE(services.boites.back().texte.find("n'a pas pu être imprimée : aucune imprimante n'est installée."), std::string::npos);
}

TEST_F(Impression, NumerotationManuelleLeMessagePuisLImpression) {
    Inscrire(8);
    // Yes selects manual numbering: the click then warns and still prints, but leaves "Mémoires"
    // unwritten.
    Repondre({Msg::Yes});
    Form9* f = Ouvrir(8);
    services.Repondre(Msg::OK);
    f->Command3.UtilisateurClique();
    EXPECT_EQ(services.boites.back().texte, "  Vous devez  enregistrer la numérotation avant \r\r d'accéder au tableau des rondes ! ");
    EXPECT_EQ(capture->documents.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
}

}  // namespace
