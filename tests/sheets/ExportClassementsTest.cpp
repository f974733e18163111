/*
 * Checks that standings held in memory land in the right cells of the tournament's workbook. A
 * test sets the shared state m, usually has Series create the workbook, fills the standings with
 * Classement, calls TransfererVersExcel and reads the saved cells back with Lu. CasDExport chooses
 * between the layouts, which differ in sheet, first row, columns and titles. The last tests make
 * the export fail and check the message shown and that an existing workbook keeps its bytes.
 * Expected texts are compared character for character, spacing and accents included.
 */
#include <sys/resource.h>

#include <csignal>

#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "sheets/ExportClassements.h"
#include "sheets/ModelesClassements.h"
#include "sheets/ClassementsEnMemoire.h"

namespace {

// The order of the decisions matters: a Swiss tournament is settled first, so its series numbers
// do not count (the case 50, 1, 1). Otherwise the export is mixed when the current series is the
// Swiss one, and all-play-all when it is not.
TEST(CasDExport, LePremierCasQuiTientDansLOrdre) {
    struct Cas {
        bool suisse;
        int joueursSuisse, serieSuisse, serieCourante;
        CasExport attendu;
    };
    // The large layouts begin at 25 players: 24 still fits the small one. With series 3 as the
    // Swiss one, showing series 2 gives ToutesRondes even with 30 players.
    const Cas cas[] = {
        {true, 24, 0, 0, CasExport::SuisseSeule},        {true, 25, 0, 0, CasExport::GrandeSuisseSeule},
        {true, 50, 1, 1, CasExport::GrandeSuisseSeule},  {false, 24, 3, 3, CasExport::SuisseMixte},
        {false, 25, 3, 3, CasExport::GrandeSuisseMixte}, {false, 33, 1, 1, CasExport::GrandeSuisseMixte},
        {false, 30, 3, 2, CasExport::ToutesRondes},
        // No Swiss series: series 0 is never taken for it.
        {false, 30, 0, 0, CasExport::ToutesRondes},
    };
    for (const Cas& c : cas) {
        ModulePartage m;
        m.TournoiSuisse = c.suisse;
        m.NombreJoueursSuisse = c.joueursSuisse;
        m.SerieSuisse = c.serieSuisse;
        m.SerieCourante = c.serieCourante;
        EXPECT_EQ(CasDExport(m), c.attendu) << c.suisse << " " << c.joueursSuisse << " " << c.serieSuisse << " " << c.serieCourante;
    }
}

class Export : public ClassementsEnMemoire {
protected:
    // A tournament composed into series of `taille`: its workbook as the composition made it.
    void Series(int taille, int nombre, int courante) {
        // Both sizes agree here. They are set apart in the mixed test where the Swiss window has
        // changed TailleSerie.
        m.TailleSerie = m.TailleSerieChoisie = taille;
        m.NombreSeries = nombre;
        m.SerieCourante = courante;
        m.TitreSerie = "Les Aigles";
        // Requires a workbook newly created, so a test that calls this twice must remove the
        // earlier file in between.
        ASSERT_EQ(CreerClasseurClassements("Open", taille), EtatClasseur::Cree);
    }
};

// Series of 4: the cross table two columns further, the wins cut from the
// tie-break text, the Sonneborn-Berger score of the player on the row; the
// rows in the order shown after a manual tie-break.
TEST_F(Export, SerieDeQuatreDansSaFeuilleDansLOrdreAffiche) {
    // Three series of 4 with the second shown: the results belong on sheet 2, and sheets 1 and 3
    // are checked for staying blank.
    Series(4, 3, 2);
    m.RondesJouees = 1;
    Classement({3, 1, 4, 2}, {1, 3, 4, 2});
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(svc.bips, 1);
    EXPECT_FALSE(svc.sablier);
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(Lu(2, 2, 4), "Open");
    EXPECT_EQ(Lu(2, 4, 4), " Classement de la série  \" Les Aigles \"");
    EXPECT_EQ(Lu(2, 6, 5), "aprés 1 ronde ");
    // The second list given to Classement, the displayed order. Sheet row 8 holds player 1 and row
    // 9 player 3, so expected values follow the player p and not the rank r.
    const int affiche[] = {1, 3, 4, 2};
    for (int r = 1; r <= 4; ++r) {
        const int p = affiche[r - 1];
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(Lu(2, r + 7, j + 5), Croise(p, j, r)) << r << " " << j;
        EXPECT_EQ(Lu(2, r + 7, 10), "T" + std::to_string(p));
        EXPECT_EQ(Lu(2, r + 7, 11), "   " + std::to_string(p % 10) + " ");
        EXPECT_EQ(Lu(2, r + 7, 12), std::to_string(p) + ".5");
        // The score is a real number in its cell, so the workbook can calculate with it, while the
        // results of the cross table are inline text.
        EXPECT_EQ(Genre(2, r + 7, 12), "n");
        EXPECT_EQ(Lu(2, r + 7, 4), Gauche(Nom(p), 26) + CpClub(p)) << "the club and CP of the player on the row";
    }
    EXPECT_EQ(Genre(2, 8, 6), "inlineStr");
    // Headings, ranks and the other series' sheets are the template's.
    EXPECT_EQ(Lu(2, 7, 10), "Total");
    EXPECT_EQ(Lu(2, 8, 3), "1er");
    EXPECT_EQ(Lu(1, 8, 4), "");
    EXPECT_EQ(Lu(3, 2, 4), "");
    // The grid's current cell is left on the last cell read.
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 1);
}

// The ranking is reversed, row r holding player 13 - r, so an export that confused rank with
// player number would fail. Player 1 is thus on row 12 + 7 = 19.
TEST_F(Export, SerieDeDouzeSeuleAvantToutResultat) {
    Series(12, 1, 1);
    m.TitreSerie = "   Classement de la série unique ! ";
    std::vector<int> ordre;
    for (int p = 12; p >= 1; --p) ordre.push_back(p);
    Classement(ordre);
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(Lu(1, 2, 3), "Open");
    EXPECT_EQ(Lu(1, 4, 3), m.TitreSerie) << "one series: its title alone";
    EXPECT_EQ(Lu(1, 6, 4), "") << "no rounds cell before any result";
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(Lu(1, 8, j + 3), Croise(12, j, 1));
    EXPECT_EQ(Lu(1, 19, 16), "T1");
    EXPECT_EQ(Lu(1, 19, 17), "   1 ");
    EXPECT_EQ(Lu(1, 19, 18), "1.5");
    EXPECT_EQ(Lu(1, 8, 3), Gauche(Nom(12), 26) + CpClub(12));
}

// A single series of 24 players in the template for size 30: the cross table fills columns 4 to
// 27, Total is in 28 and the last player on row 31. Names are cut to 20 characters here instead of
// 26.
TEST_F(Export, SerieUniqueDeVingtQuatre) {
    Series(30, 1, 1);
    m.RondesJouees = 2;
    std::vector<int> ordre;
    for (int p = 1; p <= 24; ++p) ordre.push_back(p);
    Classement(ordre);
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(Lu(1, 5, 3), "Open          Série unique  ");
    EXPECT_EQ(Lu(1, 6, 5), "aprés 2 rondes ");
    EXPECT_EQ(Lu(1, 4, 3), "");
    for (int j = 1; j <= 24; ++j) EXPECT_EQ(Lu(1, 31, j + 3), Croise(24, j, 24));
    EXPECT_EQ(Lu(1, 31, 28), "T24");
    EXPECT_EQ(Lu(1, 31, 29), "   4   ( 24.5 )") << "the whole tie-break";
    EXPECT_EQ(Lu(1, 31, 30), "") << "no Dep column";
    EXPECT_EQ(Lu(1, 8, 3), Gauche(Nom(1), 20) + CpClub(1));
}

TEST_F(Export, SuisseSeuleCreeSonClasseurQuandIlManque) {
    // Series is not called, so no workbook exists and the transfer has to make one without showing
    // a message.
    m.TournoiSuisse = true;
    m.TailleSerie = m.TailleSerieChoisie = CodeSuisseIntegral;
    m.NombreJoueursSuisse = 23;
    // With 23 players the fictitious one makes 24, and it takes a row and a column like the
    // others.
    m.JoueurFictif = 1;
    m.RondesJouees = 1;
    std::vector<int> ordre;
    for (int p = 24; p >= 1; --p) ordre.push_back(p);
    Classement(ordre);
    ASSERT_FALSE(fs::exists(Classeur()));
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(Lu(1, 5, 3), "Open  Série unique  ");
    EXPECT_EQ(Lu(1, 6, 3), " Système Suisse ! ");
    EXPECT_EQ(Lu(1, 6, 4), "aprés 1 rondes ");
    EXPECT_EQ(Lu(1, 7, 29), "  Départage  ");
    for (int r = 1; r <= 24; ++r) {
        // Reversed order again: row 1 shows player 24 and row 24 player 1. Columns 4 and 27 are
        // the two ends of the cross table.
        const int p = 25 - r;
        EXPECT_EQ(Lu(1, r + 7, 3), Gauche(Nom(p), 20) + CpClub(p));
        EXPECT_EQ(Lu(1, r + 7, 4), Croise(p, 1, r));
        EXPECT_EQ(Lu(1, r + 7, 27), Croise(p, 24, r));
        EXPECT_EQ(Lu(1, r + 7, 28), "T" + std::to_string(p));
        EXPECT_EQ(Lu(1, r + 7, 29), "   " + std::to_string(p % 10) + "   ( " + std::to_string(p) + ".5 )");
    }
    EXPECT_EQ(Lu(1, 7, 28), "Total");
}

// The sheet column of the Swiss series' Total that the registration sets for a series size.
int ColonneDesSeries(int taille) { return taille == 4 ? 14 : taille == 6 ? 20 : taille == 8 ? 26 : 28; }

class ExportMixte : public Export {
protected:
    // Makes the Swiss series the last and the current one. Series runs first because it creates
    // the workbook and sets the fields that the lines below add to.
    void Suisse(int taille, int serieSuisse, int joueurs) {
        Series(taille, serieSuisse, serieSuisse);
        m.SerieSuisse = serieSuisse;
        m.NombreJoueursSuisse = joueurs;
        // An odd number of players gets one fictitious player, so 15 players give 16 rows and 14
        // would stay 14.
        m.JoueurFictif = joueurs % 2;
        m.ColonneExport = ColonneDesSeries(taille);
        std::vector<int> ordre;
        for (int p = 1; p <= joueurs + m.JoueurFictif; ++p) ordre.push_back(p);
        Classement(ordre);
    }
};

// On sheet 13 the headings stand on row 6 and the players start on row 7, one row higher than in
// the other layouts. For size 8 the Total is in column 26, with the tie-break and Dep in the two
// after it.
TEST_F(ExportMixte, DerniereSerieSuisseApresUneRonde) {
    Suisse(8, 3, 15);
    m.RondesJouees = 1;
    m.TitreSerie = "Les Aigles";
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_EQ(Lu(13, 2, 3), "Open");
    EXPECT_EQ(Lu(13, 4, 3), " Classement de la série  \"Les Aigles  ");
    EXPECT_EQ(Lu(13, 5, 3), "3ème série       systéme suisse ");
    EXPECT_EQ(Lu(13, 5, 4), "aprés 1 ronde");
    EXPECT_EQ(Lu(13, 6, 27), "  Départage  ");
    EXPECT_EQ(Lu(13, 6, 28), "Dep") << "the template's heading: the Dep heading is not written";
    for (int r = 1; r <= 16; ++r) {
        EXPECT_EQ(Lu(13, r + 6, 3), Gauche(Nom(r), 20) + CpClub(r));
        EXPECT_EQ(Lu(13, r + 6, 19), Croise(r, 16, r));
        EXPECT_EQ(Lu(13, r + 6, 26), "T" + std::to_string(r));
        EXPECT_EQ(Lu(13, r + 6, 28), "D" + std::to_string(r));
    }
}

TEST_F(ExportMixte, SerieSuisseSeuleTitresSelonLaTailleChoisie) {
    for (const int taille : {8, 10}) {
        // The second pass needs a new workbook from the other template. On the first pass there is
        // nothing to remove, which fs::remove accepts.
        fs::remove(Classeur());
        Suisse(taille, 1, 13);
        m.TableJoueurs[500] = Valeur::DeNombre(4);
        m.RondesJouees = 0;
        ASSERT_TRUE(TransfererVersExcel(m, g, svc));
        EXPECT_EQ(Lu(13, 2, 4), "Open");
        EXPECT_EQ(Lu(13, 4, 4), " Classement de la série unique ");
        EXPECT_EQ(Lu(13, 5, 4), "aprés 0 rondes ");
        // Size 8 has the tournament's name in column 3 as well as column 4, and size 10 leaves
        // column 3 blank.
        EXPECT_EQ(Lu(13, 2, 3), taille == 8 ? "Open" : "") << taille;
        EXPECT_EQ(Lu(13, 7, 3), Gauche(Nom(1), 20)) << "no club and CP";
        const int x = ColonneDesSeries(taille);
        EXPECT_EQ(Lu(13, 7, x), "T1");
        EXPECT_EQ(Lu(13, 6, x + 2), "Dep") << "the heading too when the saved code is 4";
        // 13 players and the fictitious one make 14 rows, so the last is on row 14 + 6 = 20.
        EXPECT_EQ(Lu(13, 20, x + 2), "D14");
    }
}

// The Swiss window leaves TailleSerie at its own field's size: a missing
// workbook still comes from the template of the size chosen at registration.
TEST_F(ExportMixte, SerieSuisseSansClasseurPrendLeModeleDeLaTailleChoisie) {
    Suisse(10, 4, 17);
    fs::remove(Classeur());
    // Differs on purpose from the 10 chosen at registration. The 14 sheets found below show that a
    // template for series was used.
    m.TailleSerie = 17;
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(Relu()->NombreFeuilles(), 14);
    EXPECT_EQ(Lu(13, 7, 3), Gauche(Nom(1), 20) + CpClub(1));
    EXPECT_EQ(Lu(13, 7, 28), "T1");
}

TEST_F(Export, ClasseurAbsentFaitDeSonModele) {
    // No workbook is made beforehand, and TailleSerieChoisie is not set here.
    m.TailleSerie = 6;
    m.NombreSeries = 2;
    m.SerieCourante = 1;
    Classement({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(TransfererVersExcel(m, g, svc));
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(Lu(1, 8, 4), Gauche(Nom(1), 26) + CpClub(1));

    // When even the template is missing: a message, nothing written.
    fs::remove(Classeur());
    fs::remove(Modele("Classements6.xlsx"));
    svc.Repondre(Msg::OK);
    EXPECT_FALSE(TransfererVersExcel(m, g, svc));
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("Classements6.xlsx"), std::string::npos);
    EXPECT_FALSE(fs::exists(Classeur()));
    // One beep for the successful transfer and one for the failed one; the hourglass must be off
    // after the failure too.
    EXPECT_EQ(svc.bips, 2);
    EXPECT_FALSE(svc.sablier);
}

// A workbook that exists but cannot be read is never made afresh over itself.
TEST_F(Export, ClasseurIllisibleLaisseTelQuel) {
    m.TournoiSuisse = true;
    m.NombreJoueursSuisse = 12;
    Classement({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The file exists but is no archive, so the path for a missing workbook must not be taken.
    ASSERT_TRUE(EcrireFichierEntier(Classeur(), "pas un classeur"));
    svc.Repondre(Msg::OK);
    EXPECT_FALSE(TransfererVersExcel(m, g, svc));
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("ne peut pas être ouvert"), std::string::npos);
    EXPECT_EQ(LireFichierEntier(Classeur()), "pas un classeur");
}

// A full disk in the middle of the save: the old workbook stays whole and no
// temporary file is left.
TEST_F(Export, EchecEnCoursDEnregistrementLaisseLAncienClasseur) {
    Series(12, 2, 2);
    std::vector<int> ordre;
    for (int p = 1; p <= 12; ++p) ordre.push_back(p);
    Classement(ordre);
    const auto avant = LireFichierEntier(Classeur());
    ASSERT_TRUE(avant);

    rlimit ancienne{};
    getrlimit(RLIMIT_FSIZE, &ancienne);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write merely fails with an error, as it would on a full disk.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit petite = ancienne;
    // Only the soft limit is lowered to 4096 bytes. The hard limit stays, so the former value can
    // be set again without privileges.
    petite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &petite), 0);
    svc.Repondre(Msg::OK);
    const bool ok = TransfererVersExcel(m, g, svc);
    // The limit and the signal belong to the whole process, so they are restored before any result
    // is checked.
    setrlimit(RLIMIT_FSIZE, &ancienne);
    std::signal(SIGXFSZ, signal);

    EXPECT_FALSE(ok);
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("ne peut pas être enregistré"), std::string::npos);
    EXPECT_EQ(LireFichierEntier(Classeur()), avant);
    // The workbook must be the sole entry in its folder, whatever name a temporary file might have
    // had.
    for (const auto& e : fs::directory_iterator(Classeur().parent_path())) EXPECT_EQ(e.path(), Classeur());
}

TEST_F(Export, FeuilleAbsenteSignalee) {
    // The current series is 12, so sheet 12 is needed; the file put in place below has a single
    // sheet.
    Series(8, 12, 12);
    Classement({1, 2, 3, 4, 5, 6, 7, 8});
    // The organiser's own workbook with fewer sheets.
    ASSERT_TRUE(EcrireFichierEntier(Classeur(), *LireFichierEntier(Modele("SysSuisseIntégral.xlsx"))));
    const auto avant = LireFichierEntier(Classeur());
    svc.Repondre(Msg::OK);
    EXPECT_FALSE(TransfererVersExcel(m, g, svc));
    ASSERT_EQ(svc.boites.size(), 1u);
    // The message has to name the sheet sought, and the organiser's file must keep its bytes.
    EXPECT_NE(svc.boites[0].texte.find("feuille 12"), std::string::npos);
    EXPECT_EQ(LireFichierEntier(Classeur()), avant);
}

}  // namespace
