/*
 * Drives the composition window, Form9, as a user would, and checks what it leaves in the grid,
 * the message boxes, the shared module `m` and the tournament's files. A test registers players
 * with Inscrire, queues its answers with Repondre and then opens the window; the answers must be
 * queued first because the questions come while it loads. FinEvenement is run after a click before
 * the shown window is checked. With a Swiss series, the frame asking for the number of rounds has
 * to be closed before the other controls respond. SerieDeLaLigne and Helvète are also tested
 * directly, without a window.
 */
#include <set>

#include "Tournoi.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "composition/AffichageComposition.h"
#include "composition/Composition.h"
#include "composition/Helvete.h"
#include "sheets/ClasseurXlsx.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"

namespace {

// Both helpers return sets because automatic numbering may put the players of a series in any
// order. Comparing a range of grid rows with a range of CP places then tells whether the right
// players are there, whatever their numbers. Both bounds are included.
class Composition : public TournoiTest {
protected:
    std::set<std::string> NomsDesLignes(Form9& f, int de, int a) {
        std::set<std::string> noms;
        for (int r = de; r <= a; ++r) noms.insert(f.MSFlexGrid1.TextMatrix(r, 2));
        return noms;
    }
    std::set<std::string> NomsDesPlaces(int de, int a) {
        std::set<std::string> noms;
        for (int k = de; k <= a; ++k) noms.insert(Nom(k));
        return noms;
    }
};

TEST_F(Composition, VingtSeptJoueursEnSeriesDeHuitAvecLaPetiteSerieSuisse) {
    Inscrire(27);
    // The first answer keeps the automatic numbering, the second accepts the smaller Swiss series.
    // 27 players make one series of 8 and a Swiss one of 19, or, as chosen here, two series of 8
    // and a Swiss one of 11.
    Repondre({Msg::No, Msg::Yes});
    Form9* f = Ouvrir(8);
    ASSERT_TRUE(f);
    ASSERT_EQ(services.boites.size(), 2u);
    EXPECT_NE(services.boites[1].texte.find("Comprendra 19 joueurs"), std::string::npos);
    EXPECT_NE(services.boites[1].texte.find("série suisse de 11 joueurs ?  "), std::string::npos);
    EXPECT_FALSE(m.SuisseReglementaire);
    EXPECT_EQ(m.NombreSeries, 3);
    EXPECT_EQ(m.SerieSuisse, 3);
    EXPECT_EQ(m.NombreJoueursSuisse, 11);
    EXPECT_EQ(m.NombreJoueurs, 27);
    // The header, three series headings and 27 players make 31 rows. A series of 8 takes 9 rows
    // with its heading, so the headings fall on rows 1, 10 and 19.
    EXPECT_EQ(m.NombreLignesGrille, 31);

    MSFlexGrid& g = f->MSFlexGrid1;
    ASSERT_EQ(g.Rows(), 31);
    EXPECT_EQ(g.TextMatrix(1, 0), "  Première série ");
    EXPECT_EQ(g.TextMatrix(10, 0), "  Deuxième série ");
    EXPECT_EQ(g.TextMatrix(19, 0), " Troisième série Sys.Suisse");
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(g.TextMatrix(1 + p, 1), "   " + std::to_string(p));
        EXPECT_EQ(g.TextMatrix(10 + p, 1), "   " + std::to_string(p));
    }
    // Each series holds its block of the CP order, renumbered; the Swiss
    // series keeps CP order.
    EXPECT_EQ(NomsDesLignes(*f, 2, 9), NomsDesPlaces(1, 8));
    EXPECT_EQ(NomsDesLignes(*f, 11, 18), NomsDesPlaces(9, 16));
    for (int j = 1; j <= 11; ++j) {
        EXPECT_EQ(g.TextMatrix(19 + j, 1), "   " + std::to_string(j));
        EXPECT_EQ(g.TextMatrix(19 + j, 2), Nom(16 + j));
        EXPECT_EQ(g.TextMatrix(19 + j, 3), "Club " + std::to_string(16 + j));
        // The fixture's players lose 10 CP from one place to the next, so the first Swiss player,
        // place 17, shows 2500 - 170 = 2330. The grid puts three blanks before numbers.
        EXPECT_EQ(g.TextMatrix(19 + j, 4), "   " + std::to_string(2500 - 10 * (16 + j)));
        EXPECT_EQ(g.TextMatrix(19 + j, 5), "   " + std::to_string(10016 + j));
        EXPECT_EQ(m.NomsJoueurs[3][static_cast<std::size_t>(j)], Nom(16 + j));
    }
    // The same player in the grid, the table and the per-series tables.
    for (int p = 1; p <= 8; ++p) {
        const std::string nom = g.TextMatrix(10 + p, 2);
        // Series 2 starts 24 slots into the table, three for each of the 8 players before it. Its
        // first player has his name in slot 25 and his licence in slot 24 + 3 + 498 = 525.
        EXPECT_EQ(m.TableJoueurs[static_cast<std::size_t>(24 + 3 * p - 2)].EnTexte(), nom);
        EXPECT_EQ(m.NomsJoueurs[2][static_cast<std::size_t>(p)], nom);
        EXPECT_EQ("   " + m.TableJoueurs[static_cast<std::size_t>(24 + 3 * p + 498)].EnTexte(), g.TextMatrix(10 + p, 5));
    }

    EXPECT_TRUE(f->Frame1.Visible);
    EXPECT_EQ(f->Frame1.Caption, " 11  joueurs dans la série suisse ! ");
    EXPECT_TRUE(f->Text2.AFocus());
    ASSERT_GE(f->Imprimes().size(), 2u);
    EXPECT_EQ(f->Imprimes()[0].texte, "Open");
    EXPECT_FLOAT_EQ(f->Imprimes()[0].x, 6000 - 800);
    EXPECT_EQ(f->Imprimes()[1].texte, "Conposition des séries de  8  Participants !  ");
    EXPECT_FLOAT_EQ(f->Imprimes()[1].x, g.Left);
    EXPECT_EQ(f->Imprimes()[1].couleur, 0x00FFFFu);
    EXPECT_TRUE(std::filesystem::exists(Donnees("CLASSEMENTS.xlsx")));
}

TEST_F(Composition, LaGrilleCommeLaFenetreLaPrepare) {
    Inscrire(5);
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    MSFlexGrid& g = f->MSFlexGrid1;
    // Five players, fewer than a series: a heading, a label and five rows.
    ASSERT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.TextMatrix(1, 0), " Série unique Sys.Suisse");
    // The whole field is one Swiss series, which keeps CP order, so the last row is sure to be the
    // fifth player.
    EXPECT_EQ(g.TextMatrix(6, 2), Nom(5));
    const char* entetes[] = {"", "   N°", "         Nom et Prénom ", "            Club", "    CP", " N° Licence"};
    const float largeurs[] = {2200, 450, 2500, 1500, 800, 1000};
    const Couleur fonds[] = {0x40FFFF, 0xFF8001, 0xC0C001, 0xE0E021, 0xC0C0FF};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), entetes[c]);
        EXPECT_FLOAT_EQ(g.ColWidth(c), largeurs[c]);
        for (int r = 1; r < 7; ++r) {
            const MSFlexGrid::Cellule* cell = g.CelluleEn(r, c);
            // The licence column, the last one, gets no background of its own; the other five have
            // one on each row below the header.
            EXPECT_EQ(cell->fondDefini, c < 5);
            if (c < 5) {
                EXPECT_EQ(cell->fond, fonds[c]);
            }
        }
    }
    for (int r = 0; r < 7; ++r) EXPECT_FLOAT_EQ(g.RowHeight(r), 240);
    // Shrunk to its rows, moved down by half the room saved but no lower than 2000.
    EXPECT_FLOAT_EQ(g.Height, 7 * 240 + 30);
    EXPECT_FLOAT_EQ(g.Top, 2000);
    EXPECT_FLOAT_EQ(g.Width, 8650);
    EXPECT_FLOAT_EQ(g.Left, (12000 - 8650) / 2.0f);
    EXPECT_TRUE(f->Command7.Visible);
    EXPECT_FALSE(f->Command4.Visible);
    EXPECT_EQ(f->Caption, "   BREVALO.    Composition et affichage des séries ");
}

// Which questions an unsaved composition asks, by size and field.
TEST_F(Composition, QuestionsSelonLeChamp) {
    struct Cas {
        int s, n;
        bool fictif, suisse;
    };
    // The fictitious player is offered when the field is one short of full series: 23 = 3 * 8 - 1
    // and 39 = 4 * 10 - 1. The Swiss question comes with a small remainder after at least two full
    // series, as in 17 = 2 * 8 + 1 or 14 = 2 * 6 + 2. 22 players in series of 4 leave two over and
    // get neither, nor do 12 players in series of 8.
    const Cas cas[] = {
        {8, 24, false, false}, {8, 17, false, true},  {8, 12, false, false}, {8, 23, true, false}, {4, 22, false, false},
        {4, 21, false, true},  {6, 14, false, true}, {30, 13, false, false}, {10, 39, true, false}, {12, 37, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "S = " << c.s << ", N = " << c.n);
        m.NombreJoueurs = c.n;
        m.TailleSerieChoisie = c.s;
        services.boites.clear();
        // Answers are queued in the order the boxes appear. The numbering question comes in each
        // case; the other two are answered No, so that a fictitious player is refused and the
        // larger Swiss series is kept.
        Repondre({Msg::Yes});
        if (c.fictif) Repondre({Msg::No});
        if (c.suisse) Repondre({Msg::No});
        // Nothing registered: only the questions are of interest here.
        app.Recharger(9);
        app.FinEvenement();
        // The two flags add 0 or 1 to the one box that each case shows.
        ASSERT_EQ(services.boites.size(), 1u + c.fictif + c.suisse);
        EXPECT_EQ(services.boites[0].texte,
                  "                              ATTENTION !\r\r L'affectation des numéros dans chaque série est  automatique !\r\r"
                  "               Préférez vous le faire manuellement ?  ");
        EXPECT_EQ(services.boites[0].style, Msg::YesNo | Msg::Exclamation);
        if (c.fictif) {
            EXPECT_EQ(services.boites[1].texte, "                              ATTENTION !\r\r Il manque 1 joueur pour des séries de " +
                                                    std::to_string(c.s) + " joueurs complètes\r\r" +
                                                    "               Voulez vous Inscrire un joueur fictif ?  ");
        }
        if (c.suisse) {
            EXPECT_TRUE(m.SuisseReglementaire);
        }
        EXPECT_TRUE(m.NumerotationManuelle);
        // Unloaded here so that the next case starts without this window.
        app.Decharger(9);
        app.FinEvenement();
    }
    // The boxes were cleared at the start of the last case, 37 players in series of 12, so these
    // are its own two: unloading the window added none.
    EXPECT_EQ(services.boites.size(), 2u);
}

TEST_F(Composition, LeJoueurFictifRameneALInscriptionSansRienComposer) {
    Inscrire(23);
    // 23 players are one short of three series of 8. The second answer accepts the fictitious
    // player, so the window gives way to window 2, where he can be registered, and neither the
    // table nor the workbook is filled.
    Repondre({Msg::No, Msg::Yes});
    app.Montrer(2);
    EXPECT_EQ(Ouvrir(8), nullptr);
    EXPECT_EQ(Montree(), 2);
    EXPECT_EQ(m.TableJoueurs[1].EnTexte(), "");
    EXPECT_FALSE(std::filesystem::exists(Donnees("CLASSEMENTS.xlsx")));
}

TEST_F(Composition, LeCadreDesRondesPrendUnNombreEntierDeUnAJoueursMoinsUn) {
    Inscrire(27);
    Repondre({Msg::No, Msg::Yes});
    Form9* f = Ouvrir(8);  // Swiss series of 11: 1 to 10 rounds
    ASSERT_TRUE(f->Frame1.Visible);
    // With 11 players, 11 rounds is already one too many. Empty, non-numeric, fractional and
    // negative input is refused the same way: one beep, the box emptied and focused again, and the
    // frame left open.
    for (const char* refuse : {"0", "", "abc", "11", "2.5", "-3", "25"}) {
        SCOPED_TRACE(refuse);
        const int bips = services.bips;
        f->Text2.UtilisateurSaisit(refuse);
        f->Command6.UtilisateurClique();
        EXPECT_EQ(services.bips, bips + 1);
        EXPECT_EQ(f->Text2.Text(), "");
        EXPECT_TRUE(f->Text2.AFocus());
        EXPECT_TRUE(f->Frame1.Visible);
    }
    EXPECT_FALSE(std::filesystem::exists(Donnees("NombredeRondes")));
    // While the frame is open: the hand-over, the print and the grid only beep.
    const int bips = services.bips;
    f->Command2.UtilisateurClique();
    f->MSFlexGrid1.UtilisateurCliqueCellule(5, 2);
    EXPECT_EQ(services.bips, bips + 2);
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));

    // Blanks inside the entry are dropped, so this is read as 10, the highest count allowed.
    f->Text2.UtilisateurSaisit(" 1 0");
    f->Command6.UtilisateurClique();
    EXPECT_FALSE(f->Frame1.Visible);
    EXPECT_EQ(m.RondesPrevues, 10);
    EXPECT_EQ(LireOctets(Donnees("NombredeRondes")), "10\r\n");
}

TEST_F(Composition, SaisieDesResultatsEnregistreEtLaCompositionRelueSeMontreSansQuestion) {
    Inscrire(27);
    // The second No refuses the small Swiss series, which leaves one series of 8 and a Swiss one
    // of 27 - 8 = 19 players.
    Repondre({Msg::No, Msg::No});
    Form9* f = Ouvrir(8);
    EXPECT_TRUE(m.SuisseReglementaire);
    EXPECT_EQ(m.NombreSeries, 2);
    EXPECT_EQ(m.NombreJoueursSuisse, 19);
    FermerCadre(*f, 5);
    // Every cell is kept, headings and numbers included, to be compared with the grid rebuilt from
    // disk further down.
    std::vector<std::string> avant;
    for (int r = 0; r < f->MSFlexGrid1.Rows(); ++r)
        for (int c = 0; c < 6; ++c) avant.push_back(f->MSFlexGrid1.TextMatrix(r, c));

    m.SerieCourante = 0;
    f->Command2.UtilisateurClique();
    app.FinEvenement();
    EXPECT_EQ(Montree(), 3);
    EXPECT_EQ(m.FormeAppelante, 9);
    EXPECT_EQ(m.SerieCourante, 1);
    EXPECT_TRUE(m.CompositionValidee);
    EXPECT_EQ(LireOctets(Donnees("Constitution")), "#TRUE#,#TRUE#\r\n");
    auto memoires = LireValeurs(Donnees("Mémoires"));
    ASSERT_TRUE(memoires);
    ASSERT_EQ(memoires->size(), 1000u);
    // Index 499 counts from zero and is slot 500 of the table, the series size. It is what marks
    // the table as a saved composition.
    EXPECT_EQ((*memoires)[499].EnNombre(), 8);
    // The Swiss series, handed to the Swiss window's table.
    EXPECT_EQ(m.DecalageSerie, 24);
    EXPECT_EQ(m.TableComposition[1][1], Nom(9));
    EXPECT_EQ(m.TableComposition[1][3], " " + std::to_string(2500 - 90));

    // Another run of the program: the memory knows nothing, the disk does.
    ModulePartage autre;
    autre.EchelleVerticale = autre.EchelleHorizontale = 1;
    autre.NomTournoi = "Open";
    autre.TailleSerieChoisie = 8;
    autre.NombreJoueurs = 27;
    autre.SuisseReglementaire = true;  // as the registration reads "Constitution" back
    autre.RondesPrevues = 5;
    Application app2{services};
    app2.Enregistrer(9, [&autre](Application& a) { return std::make_unique<Form9>(a, autre); });
    services.boites.clear();
    app2.Montrer(9);
    Form9* relue = app2.Trouver<Form9>(9);
    EXPECT_TRUE(services.boites.empty());
    std::vector<std::string> apres;
    for (int r = 0; r < relue->MSFlexGrid1.Rows(); ++r)
        for (int c = 0; c < 6; ++c) apres.push_back(relue->MSFlexGrid1.TextMatrix(r, c));
    // Equal grids mean that the numbering was read back: numbering the players afresh could place
    // them differently inside a series.
    EXPECT_EQ(apres, avant);
    EXPECT_FALSE(relue->Frame1.Visible);
}

TEST_F(Composition, UneTablePerimeeEnMemoireNeFaitPasUneCompositionEnregistree) {
    Inscrire(8);
    // Slot 500 alone looks like a saved composition of series of 8, but there is no "Mémoires"
    // file for this tournament. The numbering question must still be asked, and the stale mark
    // must be gone afterwards.
    m.TableJoueurs[500] = Valeur::DeNombre(8);  // left by another tournament
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    EXPECT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(NomsDesLignes(*f, 2, 9), NomsDesPlaces(1, 8));
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 0), "  Série  unique ");
    EXPECT_EQ(m.TableJoueurs[500].EnTexte(), "");
}

TEST_F(Composition, SeriesDeSixNeSontPasEnregistreesParLeurSeuleComposition) {
    Inscrire(12);
    Repondre({Msg::No});
    Form9* f = Ouvrir(6);
    EXPECT_EQ(m.TableJoueurs[500].EnTexte(), "");
    // A click opens the round table on series 1, as for any unsaved composition.
    f->MSFlexGrid1.UtilisateurCliqueCellule(10, 2);
    app.FinEvenement();
    EXPECT_EQ(Montree(), 3);
    EXPECT_EQ(m.SerieCourante, 1);
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
}

// Rows of a saved composition of 27 players in series of 8 (Swiss series of 11
// as series 3, rows 19 to 30) and the series they open.
TEST_F(Composition, LeClicDeLaGrilleOuvreLaSerieDeSaLigne) {
    Inscrire(27);
    Repondre({Msg::No, Msg::Yes});
    Form9* f = Ouvrir(8);
    // The frame must be closed first: while it is open, the hand-over only beeps and saves
    // nothing.
    FermerCadre(*f);
    f->Command2.UtilisateurClique();
    app.FinEvenement();
    struct Cas {
        int ligne, serie, fenetre;
    };
    // The series comes from the row alone, in blocks of 9. The Swiss series takes 12 rows, so its
    // last row, 30, falls in a fourth block: (30 - 1) / 9 + 1 = 4. It still opens window 20 with
    // the Swiss players.
    const Cas cas[] = {{1, 1, 3}, {9, 1, 3}, {10, 2, 3}, {12, 2, 3}, {18, 2, 3}, {19, 3, 20}, {20, 3, 20}, {30, 4, 20}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        app.Decharger(3);
        app.Decharger(20);
        app.FinEvenement();
        m.SerieCourante = 0;
        // Cleared before each click, so that finding the first Swiss player, place 17, shows that
        // this click filled the table again.
        m.TableComposition[1][1].clear();
        f->MSFlexGrid1.UtilisateurCliqueCellule(c.ligne, 3);
        app.FinEvenement();
        EXPECT_EQ(m.SerieCourante, c.serie);
        EXPECT_EQ(Montree(), c.fenetre);
        EXPECT_EQ(m.FormeAppelante, 9);
        if (c.fenetre == 20) {
            EXPECT_EQ(m.TableComposition[1][1], Nom(17));
        }
    }
}

TEST(SerieDeLaLigne, BlocsDeSPlusUnLignes) {
    struct Cas {
        int s, ligne, serie;
    };
    // The expected series is (row - 1) / (S + 1) + 1 in whole numbers, with 12 as the ceiling. For
    // S = 4, row 5 gives 1, row 6 gives 2, and row 63 would give 13 but stays at 12. Row 0 is the
    // header and belongs to no series, and the single-series code 30 gives 0 as well.
    const Cas cas[] = {{4, 1, 1},    {4, 5, 1},    {4, 6, 2},    {4, 56, 12},  {4, 60, 12},  {4, 63, 12}, {6, 7, 1},
                       {6, 8, 2},    {6, 84, 12},  {8, 9, 1},    {8, 100, 12}, {8, 108, 12}, {8, 115, 12}, {10, 11, 1},
                       {10, 12, 2},  {10, 132, 12}, {12, 13, 1}, {12, 14, 2},  {12, 156, 12}, {12, 170, 12}, {8, 0, 0},
                       {30, 5, 0}};
    for (const Cas& c : cas) EXPECT_EQ(SerieDeLaLigne(c.ligne, c.s), c.serie) << c.s << " " << c.ligne;
}

TEST_F(Composition, UneCompositionNonEnregistreeNOuvreJamaisLaSerieSuisseALaTable) {
    Inscrire(12);  // one Swiss series of 12 players
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    // Closing the frame first makes the beep below come from the unsaved Swiss series, not from
    // the open frame.
    FermerCadre(*f);
    EXPECT_EQ(m.SerieSuisse, 1);
    const int bips = services.bips;
    f->MSFlexGrid1.UtilisateurCliqueCellule(4, 2);
    app.FinEvenement();
    EXPECT_EQ(services.bips, bips + 1);
    EXPECT_EQ(app.Chargee(3), nullptr);
    EXPECT_EQ(app.Chargee(20), nullptr);
    // Saved, the whole field goes to the Swiss window.
    f->Command2.UtilisateurClique();
    app.FinEvenement();
    EXPECT_EQ(Montree(), 20);
    // The single Swiss series starts at the top of the table, so row 12 is CP place 12, the last
    // player.
    EXPECT_EQ(m.TableComposition[12][1], Nom(12));
}

TEST_F(Composition, NumerotationManuelleSansNumerosEtSansEnregistrement) {
    Inscrire(16);
    Repondre({Msg::Yes});
    Form9* f = Ouvrir(8);
    EXPECT_TRUE(f->Command4.Visible);
    EXPECT_TRUE(f->Command5.Visible);
    // With manual numbering the number cells stay blank and each series lists its players in plain
    // CP order, so exact names can be checked row by row: place 1 is on row 2 and place 9 on row
    // 11.
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1 + p, 1), "");
        EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1 + p, 2), Nom(p));
        EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10 + p, 2), Nom(8 + p));
    }
    EXPECT_EQ(f->Imprimes().back().texte, "Numérotation manuelle des concurrents ! ");
    EXPECT_EQ(f->Imprimes().back().couleur, 0xFFFF01u);
    EXPECT_TRUE(f->Imprimes().back().police.Bold);

    services.Repondre(Msg::OK);
    f->Command2.UtilisateurClique();
    EXPECT_EQ(services.boites.back().texte,
              "  Vous devez  enregistrer la numérotation avant \r\r d'accéder au tableau des rondes ! ");
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));

    // A click in the numbers column starts the typing; elsewhere nothing happens.
    f->MSFlexGrid1.SetTextMatrix(3, 1, "   7");
    f->MSFlexGrid1.UtilisateurCliqueCellule(3, 1);
    // Emptied, then the box's reset to two blanks is typed in behind the prefix.
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(3, 1), "     ");
    EXPECT_EQ(m.LigneSaisie, 3);
    EXPECT_EQ(m.ColonneSaisie, 1);
    EXPECT_EQ(m.DerniereTouche, AucuneTouche);
    EXPECT_EQ(f->Text1.Text(), "  ");
    EXPECT_TRUE(f->Text1.AFocus());
    f->MSFlexGrid1.UtilisateurCliqueCellule(5, 2);
    app.FinEvenement();
    EXPECT_EQ(app.Chargee(3), nullptr);
}

TEST(Helvete, CopieLaSerieSuisseDansLaTableDeComposition) {
    ModulePartage m;
    m.SerieSuisse = 3;
    m.TailleSerieChoisie = 8;
    // The offset is 3 * 8 * (3 - 1) = 48 with the chosen size; a size of 12 would give 72 and
    // start on other players.
    m.TailleSerie = 12;  // left by another window: the chosen size counts
    m.NombreJoueursSuisse = 50;
    for (int i = 1; i <= 200; ++i) m.TableJoueurs[static_cast<std::size_t>(i)] = Valeur::DeTexte("item " + std::to_string(i));
    m.TableJoueurs[51] = Valeur::DeNombre(1850);
    Helvète(m);
    EXPECT_EQ(m.DecalageSerie, 48);
    EXPECT_EQ(m.TableComposition[1][0], "1");
    EXPECT_EQ(m.TableComposition[1][1], "item 49");
    EXPECT_EQ(m.TableComposition[1][2], "item 50");
    EXPECT_EQ(m.TableComposition[1][3], " 1850");
    EXPECT_EQ(m.TableComposition[34][1], "item " + std::to_string(48 + 3 * 34 - 2));
    // Every player of the Swiss series, beyond the 34th.
    EXPECT_EQ(m.TableComposition[50][1], "item " + std::to_string(48 + 3 * 50 - 2));
    // Slot 48 + 3 * 51 - 2 = 199 does hold a text, so the copy ends at row 50 because of the
    // number of Swiss players, not because the table runs out.
    EXPECT_EQ(m.TableComposition[51][1], "");
    // A module left at its defaults has no Swiss series to copy, and the table must stay empty.
    ModulePartage sans;
    Helvète(sans);
    EXPECT_EQ(sans.TableComposition[1][1], "");
}

TEST_F(Composition, ModeleManquantSignaleEtLaCompositionContinue) {
    // The model belongs to the series size, here 8. Without it the window shows one more box,
    // hence the extra OK in the queue, and the series are composed without a workbook.
    std::filesystem::remove(dossier.Programme() / "Classements8.xlsx");
    Inscrire(8);
    Repondre({Msg::No, Msg::OK});
    Form9* f = Ouvrir(8);
    ASSERT_EQ(services.boites.size(), 2u);
    EXPECT_NE(services.boites[1].texte.find("« Classements8.xlsx » est introuvable"), std::string::npos);
    EXPECT_NE(services.boites[1].texte.find("la composition continue sans lui"), std::string::npos);
    EXPECT_EQ(NomsDesLignes(*f, 2, 9), NomsDesPlaces(1, 8));
    EXPECT_FALSE(std::filesystem::exists(Donnees("CLASSEMENTS.xlsx")));
}

TEST_F(Composition, LeClasseurEstCreeUneFoisPuisLaisse) {
    Inscrire(8);
    Repondre({Msg::No});
    Ouvrir(8);
    ASSERT_TRUE(std::filesystem::exists(Donnees("CLASSEMENTS.xlsx")));
    auto cree = ClasseurXlsx::Ouvrir(Donnees("CLASSEMENTS.xlsx"));
    ASSERT_TRUE(cree);
    EXPECT_EQ(cree->NombreFeuilles(), 14);
    EXPECT_EQ(cree->LireCellule(1, 7, 12), "Total");
    // The workbook is replaced by plain text, so any rewriting would show. The stream is a
    // temporary, closed at the end of the statement, which puts the bytes on disk before the
    // window opens again.
    std::ofstream(Donnees("CLASSEMENTS.xlsx"), std::ios::binary) << "rempli par l'export";
    // The composition was not saved, so the second opening asks about the numbering again.
    Repondre({Msg::No});
    Ouvrir(8);
    EXPECT_EQ(LireOctets(Donnees("CLASSEMENTS.xlsx")), "rempli par l'export");
}

// The organiser's own files in the tournament folder are no players: the
// ranking and the composition leave them byte for byte as they were.
TEST_F(Composition, LesFichiersQuiNeSontPasDesJoueursRestentTelsQuels) {
    Inscrire(8);
    // The array holds zero bytes, so the string below is built with an explicit length; a plain
    // conversion would stop at the first one. The minus 1 leaves out the closing zero.
    const char photo[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01,\"x\",\"y\",1,\"z\"\r\n\xFF\xD9";
    const std::pair<std::string, std::string> etrangers[] = {
        {"notes.txt", "samedi 14h,\"Apporter les pendules\"\r\n"},
        {"photo.jpg", std::string(photo, sizeof photo - 1)},
        {"quatre", "9,\"Quatre\",\"Valeurs\",2900\r\n"},
    };
    for (const auto& [nom, octets] : etrangers)
        ASSERT_TRUE(EcrireFichierEntier(dossier.Tournois() / "Open" / nom, octets));
    // The list is read again once the extra files are there, so they have their chance to be
    // counted.
    RafraichirListeInscrits(m);
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    ASSERT_TRUE(f->Composee());
    EXPECT_EQ(m.NombreJoueurs, 8);
    // The file "quatre" has four values instead of five and a CP of 2900. Taken for a player, it
    // would rank ahead of Nom(1), whose CP is 2490.
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(2, 2), Nom(1));
    for (const auto& [nom, octets] : etrangers) EXPECT_EQ(LireOctets(dossier.Tournois() / "Open" / nom), octets) << nom;
}

// A link planted in the tournament folder is no player: never counted, and
// what it points to is left alone.
TEST_F(Composition, UnLienPlanteNEstNiCompteNiSuivi) {
    Inscrire(8);
    const std::filesystem::path dehors = dossier.Programme() / "dehors";
    // The target is a well-formed record of five values with the highest CP, so nothing but its
    // being reached through a link can keep it out of the ranking.
    ASSERT_TRUE(EcrireFichierEntier(dehors, "9,\"Fantôme\",\"X\",2900,\"1\"\r\n"));
    std::filesystem::create_symlink(dehors, dossier.Tournois() / "Open" / "Fantôme");
    Repondre({Msg::No});
    Form9* f = Ouvrir(8);
    ASSERT_TRUE(f->Composee());
    EXPECT_EQ(m.NombreJoueurs, 8);
    for (int r = 1; r < f->MSFlexGrid1.Rows(); ++r) EXPECT_EQ(f->MSFlexGrid1.TextMatrix(r, 2).find("Fantôme"), std::string::npos);
    EXPECT_EQ(LireOctets(dehors), "9,\"Fantôme\",\"X\",2900,\"1\"\r\n");
}

// The organiser's own file named as the fictitious player stays as it was,
// and the single series is then not composed.
TEST_F(Composition, UnFichierXXXDeLOrganisateurEmpecheLaSerieUnique) {
    // Seven is odd, so the single series needs a fictitious player and his file has to be called
    // XXX. That name is taken by a file that is no player record, which must not be overwritten;
    // the OK closes the box that says so.
    Inscrire(7);
    std::ofstream(dossier.Tournois() / "Open" / "XXX", std::ios::binary) << "à ne pas perdre";
    Repondre({Msg::No, Msg::OK});
    Form9* f = Ouvrir(30);
    ASSERT_EQ(services.boites.size(), 2u);
    EXPECT_NE(services.boites[1].texte.find("« XXX » ne peut pas être écrit"), std::string::npos);
    EXPECT_FALSE(f->Composee());
    EXPECT_EQ(LireOctets(dossier.Tournois() / "Open" / "XXX"), "à ne pas perdre");
}

// The print saves the table only when there is a composition: otherwise the
// stale table would be marked as a saved composition of the tournament.
TEST_F(Composition, RienDeComposeLImpressionNEnregistreRien) {
    Inscrire(7);
    std::ofstream(dossier.Tournois() / "Open" / "XXX", std::ios::binary) << "à ne pas perdre";
    Repondre({Msg::No, Msg::OK});
    Form9* f = Ouvrir(30);
    ASSERT_FALSE(f->Composee());
    // The print button is still pressed with nothing composed. Both the file and slot 500 are
    // checked, since either could make the tournament pass for a saved one later.
    f->Command3.UtilisateurClique();
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
    EXPECT_FALSE(CompositionEnregistree("Open"));
    EXPECT_EQ(m.TableJoueurs[500].EnTexte(), "");
}

}  // namespace
