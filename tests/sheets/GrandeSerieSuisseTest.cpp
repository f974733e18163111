/*
 * Fills a tournament in memory, runs the export to Excel, and compares the cells read back from
 * the saved workbook with the text expected on the large Swiss sheet. Apart from the checks of row
 * numbers and of the bare templates, each test calls GrandeSerie first, then alters the shared
 * module m, then calls TransfererVersExcel. Games are entered by rank, and P turns a rank into the
 * player's number, so that expected values can be built from either. A Swiss tournament on its own
 * is written to sheet 1 and the Swiss series of a mixed one to sheet 14.
 */
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "sheets/ClassementsEnMemoire.h"
#include "sheets/ExportClassements.h"
#include "sheets/FeuillesClassements.h"
#include "sheets/ModelesClassements.h"
#include "tournament/Absences.h"
#include "tournament/TextesClassement.h"

namespace {

TEST(LigneDuRang, BlocsDeRangs) {
    // Each rank takes two rows, and the row given here is the lower one. The pairs are the first
    // and last ranks of the four blocks: 2k + 7 up to rank 10, 2k + 9 up to 23, 2k + 12 up to 37
    // and 2k + 15 up to 50. Rank 24 thus gives 60, five rows below rank 23 instead of two.
    const std::pair<int, int> cas[] = {{1, 9}, {10, 27}, {11, 31}, {23, 55}, {24, 60}, {37, 86}, {38, 91}, {50, 115}};
    for (auto [k, ligne] : cas) EXPECT_EQ(LigneDuRang(k), ligne) << k;
}

using GrandeSuisse = ClassementsEnMemoire;

TEST_F(GrandeSuisse, TrenteJoueursEnCoursDeTournoi) {
    GrandeSerie(30);
    // The player ranked 30 met those ranked 17 and 2, in that order of rounds.
    Partie(30, 17, "2", "0");
    Partie(30, 2, "1", "1");
    Partie(1, 5, "0F", "2F");
    // Entered on one side only: a win counts as met, a draw does not; nor does a double forfeit loss.
    Partie(3, 4, "2", "");
    Partie(3, 6, "1", "");
    Partie(3, 7, "0F", "0F");
    // The three totals are chosen for the rounding checked further down: two halves, one on each
    // side of an even number, and a value just above a whole one.
    m.TotalPoints[static_cast<std::size_t>(P(1))] = 6.5;
    m.TotalPoints[static_cast<std::size_t>(P(2))] = 7.5;
    m.TotalPoints[static_cast<std::size_t>(P(3))] = 7.01;
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_TRUE(svc.boites.empty());

    EXPECT_EQ(Lu(1, 1, 3), "Open");
    EXPECT_EQ(Lu(1, 7, 4), "Classement effectué aprés 7 rondes");
    EXPECT_EQ(Lu(1, 6, 4), "Score réalisé contre chacun d'eux. ");
    EXPECT_EQ(Lu(1, 6, 25), " Sk  /  Sb / CP Adv <> CL");
    // Rank 30, row 72: the opponents by their ranks, best first.
    EXPECT_EQ(Lu(1, 71, 4), "2");
    // Ranks must be stored as numbers, not as text that looks like one; a text cell would read
    // "inlineStr" here.
    EXPECT_EQ(Genre(1, 71, 4), "n");
    EXPECT_EQ(Lu(1, 71, 5), "17");
    EXPECT_EQ(Lu(1, 72, 4), "1");
    EXPECT_EQ(Lu(1, 72, 5), "2");
    EXPECT_EQ(Lu(1, 72, 6), "");
    EXPECT_EQ(Lu(1, 8, 4), "5");
    EXPECT_EQ(Lu(1, 9, 4), "0") << "a forfeit loss shows 0";
    // Row 60 belongs to rank 24, who has no game, so even his first opponent column stays empty.
    EXPECT_EQ(Lu(1, 60, 4), "");
    // Rank 3 (row 13) met rank 4 only; rank 4 shows 0 against the empty side.
    EXPECT_EQ(Lu(1, 12, 4), "4");
    EXPECT_EQ(Lu(1, 13, 4), "2");
    // The second column stays empty although three results were entered for rank 3: the draw
    // against 6 and the double forfeit against 7 do not count as games.
    EXPECT_EQ(Lu(1, 12, 5), "");
    EXPECT_EQ(Lu(1, 14, 4), "3");
    EXPECT_EQ(Lu(1, 15, 4), "0");
    EXPECT_EQ(Lu(1, 18, 4), "") << "rank 6: a draw on one side only is no game";

    for (int k = 1; k <= 30; ++k) {
        const int p = P(k), ligne = LigneDuRang(k);
        EXPECT_EQ(Lu(1, ligne, 3), "(" + std::to_string(p) + ") " + Gauche(Nom(p), 18) + CpClub(p)) << k;
        // Player 3 alone has a fractional second value, which shows that decimals are written with
        // a point and are not rounded as the totals are.
        const std::string sb = p == 3 ? "53.25" : std::to_string(50 + p);
        // The last number runs through -1, 0 and 1 as p % 3 - 1, so each sign is covered. Player 4
        // gives "104 / 54 / 15004  <>  0".
        EXPECT_EQ(Lu(1, ligne, 25), std::to_string(100 + p) + " / " + sb + " / " + std::to_string(15000 + p) + "  <>  " +
                                        std::to_string(p % 3 - 1)) << k;
    }
    EXPECT_EQ(Lu(1, LigneDuRang(1), 24), "6") << "half to even";
    EXPECT_EQ(Lu(1, LigneDuRang(2), 24), "8");
    EXPECT_EQ(Lu(1, LigneDuRang(3), 24), "7");
    // Ranks 31 to 50 hold nobody: Total 0, the rest the template's.
    for (int k = 31; k <= 50; ++k) {
        EXPECT_EQ(Lu(1, LigneDuRang(k), 24), "0") << k;
        EXPECT_EQ(Genre(1, LigneDuRang(k), 25), "") << k;
        EXPECT_EQ(Genre(1, LigneDuRang(k), 3), "") << k;
    }
    EXPECT_EQ(Lu(1, LigneDuRang(31) - 1, 2), "31e") << "the template's rank label";
}

// A withdrawn player keeps his mark on this sheet too, after his name.
TEST_F(GrandeSuisse, UnJoueurQuiAbandonneEstMarque) {
    GrandeSerie(30);
    m.SerieSuisse = 1;  // as the Swiss window leaves it
    const int p = P(4);
    // The table advances by three entries per player and holds the name at 3p - 2, so player 5's
    // name is at index 13.
    m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte("ZOÉ");
    m.Absences = {{GenreAbsence::Abandon, 1, p, 3}};
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(Lu(1, LigneDuRang(4), 3), "(" + std::to_string(p) + ") ZOÉ" + MarqueAbandon + CpClub(p));
    // The next rank is checked as well, so that a mark written on everybody would fail.
    EXPECT_EQ(Lu(1, LigneDuRang(5), 3), "(" + std::to_string(P(5)) + ") " + Gauche(Nom(P(5)), 18) + CpClub(P(5)));
}

// With a win at three points the stored results are shown one point higher: "2" becomes 3, "1"
// becomes 2, a played loss "0" becomes 1 and "2F" becomes "3F". The forfeit loss "0F" gains
// nothing and keeps its letter, whereas the test of thirty players expects a plain 0 for it.
TEST_F(GrandeSuisse, CinquanteJoueursDepartageFinalAVictoireATrois) {
    GrandeSerie(50);
    m.DepartageFinalSuisse = true;
    m.VictoireATroisPoints = true;
    m.RondesJouees = 1;
    Partie(50, 1, "2", "0");
    Partie(50, 2, "1", "1");
    Partie(50, 3, "2F", "0F");
    Partie(50, 4, "0", "2");
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(Lu(1, 7, 4), " Classement effectué aprés la 1ère ronde ");
    EXPECT_EQ(Lu(1, 6, 25), " Sk/Méd/Tronqué <> CL ");
    EXPECT_EQ(Lu(1, 114, 4), "1");
    EXPECT_EQ(Lu(1, 114, 7), "4");
    const std::string attendus[] = {"3", "2", "3F", "1"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Lu(1, 115, 4 + i), attendus[i]) << i;
    // The letter makes this cell text, while results without a letter can be stored as numbers.
    EXPECT_EQ(Genre(1, 115, 6), "inlineStr");
    EXPECT_EQ(Lu(1, 12, 4), "50");
    EXPECT_EQ(Lu(1, 13, 4), "0F") << "rank 3's forfeit loss";
    EXPECT_EQ(Lu(1, 11, 4), "2") << "rank 2's draw";
    // These are the first and last ranks of each block of rows, where a wrong offset would show.
    for (int k : {1, 10, 11, 23, 24, 37, 38, 50}) {
        const int p = P(k);
        EXPECT_EQ(Lu(1, LigneDuRang(k), 25), std::to_string(30 + p) + " / " + std::to_string(40 + p) + " / " +
                                                 std::to_string(35 + p) + " / " + std::to_string(32 + p) + " <> " +
                                                 std::to_string(p % 3 - 1)) << k;
        EXPECT_NE(Lu(1, LigneDuRang(k), 3), "") << k;
    }
    // Rows between the blocks stay as the template has them.
    for (int ligne : {28, 29, 56, 57, 58, 87, 88, 89}) EXPECT_EQ(Genre(1, ligne, 3) == "inlineStr", false) << ligne;
}

// Each export writes one tie-break column, that of the system in force, on
// every rank that holds a player and on no other.
TEST_F(GrandeSuisse, UneSeuleColonneDeDepartageCelleDuSystemeEnVigueur) {
    struct Cas {
        int joueurs;
        bool mixte, final;
    };
    for (const Cas& c : {Cas{30, false, false}, Cas{30, false, true}, Cas{50, false, false}, Cas{50, false, true},
                         Cas{31, true, false}, Cas{31, true, true}}) {
        // Without this, a mixed case would start from the workbook saved by the case before it,
        // because an existing workbook is kept and only its sheet 14 is replaced.
        fs::remove(Classeur());
        // A new module keeps the flags and games of one case out of the next; the tournament's
        // name must then be set again, since it was wiped with the rest.
        m = ModulePartage();
        m.NomTournoi = "Open";
        GrandeSerie(c.joueurs, c.mixte);
        m.DepartageFinalSuisse = c.final;
        const std::string cas = std::to_string(c.joueurs) + (c.mixte ? " mixte" : "") + (c.final ? " final" : "");
        ASSERT_TRUE(TransfererVersExcel(m, g, svc)) << cas;
        // An odd field is rounded up to an even one, so 31 players fill 32 ranks, the last player
        // number being the fictitious one. K is the last rank whose total is written: 50 on sheet
        // 1 but 35 on sheet 14, although that sheet has rows up to rank 37.
        const int f = c.mixte ? 14 : 1, n = c.joueurs + c.joueurs % 2, K = c.mixte ? 35 : 50;
        EXPECT_EQ(Lu(f, 6, 25), c.final ? " Sk/Méd/Tronqué <> CL " : " Sk  /  Sb / CP Adv <> CL") << cas;
        for (int k = 1; k <= n; ++k) {
            const int p = P(k);
            // The fictitious player has no colour balance, so his text ends right after the "<>"
            // and its blanks.
            const std::string ecart = p <= c.joueurs ? std::to_string(p % 3 - 1) : "";
            const std::string attendu =
                c.final ? std::to_string(30 + p) + " / " + std::to_string(40 + p) + " / " + std::to_string(35 + p) + " / " +
                              std::to_string(32 + p) + " <> " + ecart
                        : std::to_string(100 + p) + " / " + (p == 3 ? std::string("53.25") : std::to_string(50 + p)) + " / " +
                              std::to_string(15000 + p) + "  <>  " + ecart;
            EXPECT_EQ(Lu(f, LigneDuRang(k), 25), attendu) << cas << " rank " << k;
        }
        for (int k = n + 1; k <= K; ++k) {
            EXPECT_EQ(Genre(f, LigneDuRang(k), 25), "") << cas << " rank " << k;
            EXPECT_EQ(Lu(f, LigneDuRang(k), 24), "0") << cas << " rank " << k;
        }
        if (c.mixte) {
            EXPECT_EQ(Genre(f, LigneDuRang(36), 24), "") << cas << " rank 36 is not visited";
        }
    }
}

TEST_F(GrandeSuisse, JoueurFictifDUnChampImpair) {
    GrandeSerie(31);
    const int fictif = 32;
    // The names have 18 and 19 characters, one on each side of the limit. The accented letter
    // takes two bytes in UTF-8, so a cut that counted bytes would shorten the first name too.
    m.TableJoueurs[static_cast<std::size_t>(3 * 5 - 2)] = Valeur::DeTexte("DIX-HUIT-CARACTÈRE");
    m.TableJoueurs[static_cast<std::size_t>(3 * 6 - 2)] = Valeur::DeTexte("DIX-NEUF-CARACTÈRES");
    // The fictitious player's rank is looked up because games are entered by rank, not by player
    // number.
    const int k = m.RangJoueur[fictif];
    Partie(k, 1, "0", "2");
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(m.TableJoueurs[static_cast<std::size_t>(3 * fictif - 2)].EnTexte(), "XXX ");
    EXPECT_EQ(Lu(1, LigneDuRang(k), 3), "(32) XXX " + CpClub(fictif));
    EXPECT_EQ(Lu(1, LigneDuRang(k), 25), "132 / 82 / 15032  <>  ") << "no colour balance for the fictitious player";
    EXPECT_EQ(Lu(1, LigneDuRang(1) - 1, 4), std::to_string(k)) << "the fictitious player is met like any other";
    EXPECT_EQ(Lu(1, LigneDuRang(m.RangJoueur[5]), 3), "(5) DIX-HUIT-CARACTÈRE" + CpClub(5));
    EXPECT_EQ(Lu(1, LigneDuRang(m.RangJoueur[6]), 3), "(6) DIX-NEUF-CARACTÈRE" + CpClub(6));
    EXPECT_EQ(m.TableJoueurs[static_cast<std::size_t>(3 * 6 - 2)].EnTexte(), "DIX-NEUF-CARACTÈRES") << "the table keeps it whole";
}

TEST_F(GrandeSuisse, ModeleManquantLaisseLAncienClasseur) {
    GrandeSerie(26);
    // The old workbook is plain text on purpose: any attempt to rewrite it would change its
    // content.
    ASSERT_TRUE(EcrireFichierEntier(Classeur(), "l'ancien"));
    fs::remove(Modele("SysSuisseIntégral.xlsx"));
    // The answer is queued before the export, which shows its message box during the call.
    svc.Repondre(Msg::OK);
    EXPECT_FALSE(TransfererVersExcel(m, g, svc));
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("SysSuisseIntégral.xlsx"), std::string::npos);
    EXPECT_EQ(LireFichierEntier(Classeur()), "l'ancien");
    EXPECT_EQ(svc.bips, 1);
}

// A mixed tournament: sheet 14 starts again from the template's, the sheets of
// the other series keep what earlier exports wrote.
TEST_F(GrandeSuisse, SerieSuisseDUnTournoiMixteGardeLesAutresFeuilles) {
    // 27 players and the fictitious one make 28 ranks.
    GrandeSerie(27, true);
    m.TitreSerie = "Les Aigles";
    ASSERT_EQ(CreerClasseurClassements("Open", 8), EtatClasseur::Cree);
    {
        auto c = Relu();
        ASSERT_TRUE(c);
        c->EcrireTexte(2, 2, 3, "la série 2");
        // Row 84 is rank 36's, which the export does not visit, so this text can disappear only if
        // the whole sheet is taken anew from the template.
        c->EcrireTexte(14, 84, 10, "une ancienne exportation");
        ASSERT_TRUE(c->EnregistrerSous(Classeur()));
    }
    // The second pass works on the workbook that the first one saved, and so also shows that
    // repeated exports leave sheet 2 alone and add no sheet.
    for (const int series : {3, 1}) {
        m.NombreSeries = series;
        ASSERT_TRUE(TransfererVersExcel(m, g, svc)) << series;
        EXPECT_TRUE(svc.boites.empty());
        EXPECT_EQ(Lu(2, 2, 3), "la série 2");
        EXPECT_EQ(Lu(2, 7, 3), "Joueur  ( club )  ( CP )");
        EXPECT_EQ(Lu(14, 84, 10), "");
        EXPECT_EQ(Lu(14, 1, 3), series == 3 ? "OpenLes Aigles" : "Open  Série unique ");
        for (int k = 1; k <= 28; ++k) {
            const int p = P(k);
            const std::string nom = p == 28 ? "XXX " : Gauche(Nom(p), 18);
            EXPECT_EQ(Lu(14, LigneDuRang(k), 3), "(" + std::to_string(p) + ") " + nom + CpClub(p)) << k;
        }
        // In the shared table the Swiss players come after 16 others, so the fictitious player 28
        // is entry 44 and his name is at index 130.
        EXPECT_EQ(m.TableJoueurs[static_cast<std::size_t>(3 * (16 + 28) - 2)].EnTexte(), "XXX ") << "after the series before it";
        for (int k = 29; k <= 37; ++k) EXPECT_EQ(Genre(14, LigneDuRang(k), 3), "") << k;
        EXPECT_EQ(Lu(14, 82, 24), "0") << "rank 35";
        EXPECT_EQ(Genre(14, 84, 24), "") << "rank 36 is not visited";
        EXPECT_EQ(Lu(14, LigneDuRang(37) - 1, 2), "37e");
        auto c = Relu();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->NombreFeuilles(), 14);
        EXPECT_EQ(c->NomFeuille(14), "Grande série suisse");
    }
    // Its styles came along: a name cell keeps its frame.
    const std::string xml = EntreeArchive(Classeur(), "xl/worksheets/sheet14.xml");
    EXPECT_NE(xml.find(R"(<c r="C9" s=")"), std::string::npos);
    // A cell of type "s" holds only an index into its own workbook's table of shared texts. Placed
    // in another workbook, it would show whatever text has that index there.
    EXPECT_EQ(xml.find(R"( t="s")"), std::string::npos) << "no shared text of the template left";
}

TEST_F(GrandeSuisse, TournoiMixteSansClasseurPrendLeModele) {
    GrandeSerie(25, true);
    ASSERT_FALSE(fs::exists(Classeur()));
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    auto c = Relu();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->NombreFeuilles(), 14);
    // Player labels start with a bracket, so this one character shows that the sheet was filled
    // and not merely copied.
    EXPECT_EQ(c->LireCellule(14, LigneDuRang(1), 3).substr(0, 1), "(");
}

// Every cell that the large layouts write has its styled place in the templates.
TEST_F(GrandeSuisse, LesModelesPreparentChaqueCelluleEcrite) {
    struct Cas {
        const char* modele;
        int feuille, rangs;
    };
    for (const Cas& k : {Cas{"SysSuisseIntégral.xlsx", 1, 50}, Cas{"Classements12.xlsx", 14, 37}, Cas{"Classements4.xlsx", 14, 37}}) {
        // The template is copied to the workbook's own path because Lu reads from there.
        fs::copy_file(Modele(k.modele), Classeur(), fs::copy_options::overwrite_existing);
        for (int r = 1; r <= k.rangs; ++r) {
            EXPECT_EQ(Lu(k.feuille, LigneDuRang(r) - 1, 2), r == 1 ? "1er" : std::to_string(r) + "e") << k.modele << r;
            // Column 3 holds the name, 24 the total and 25 the tie-break text; 4 and 23 are the
            // two ends of the columns between name and total.
            for (int c : {3, 4, 23, 24, 25}) {
                const std::string xml = EntreeArchive(Classeur(), "xl/worksheets/sheet" + std::to_string(k.feuille) + ".xml");
                EXPECT_NE(xml.find("<c r=\"" + LettresColonne(c) + std::to_string(LigneDuRang(r)) + "\" s=\""), std::string::npos)
                    << k.modele << " " << r << " " << c;
            }
        }
    }
}

}  // namespace
