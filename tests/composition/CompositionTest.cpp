/*
 * Checks how player files become a ranked field, a player table and the written files of a
 * composition. The fixture puts player files in the tournament folder, LireInscrits reads them,
 * TrierParCp ranks them into the shared module `m`, and RemplirTableEnOrdreCp carries that order
 * into TableJoueurs. ComposerSeries runs on the same state to settle the fictitious player. The
 * byte-for-byte test instead fills grid and module by hand and compares the files with text built
 * in the test.
 */
#include "Tournoi.h"
#include "common/Cp1252.h"
#include "composition/Composition.h"
#include "composition/Sauvegarde.h"
#include "tournament/Classement.h"

namespace {

class Fichiers : public TournoiTest {};

// The CP comes as a number, as text with a blank inside, as NC and as zero. "1 700" counts as 1700
// and ranks second, between 2100 and 1500. A and C tie at 1500 and keep their file order; B (NC)
// and E (0) close the list, and both are shown as NC.
TEST_F(Fichiers, OrdreCpEgalitesDansLOrdreDesFichiersEtNonClassesALaFin) {
    // File names in alphabetical order: A ... F.
    Joueur("A Sans club", Valeur::DeTexte("A Sans club"), Valeur::DeTexte(""), Valeur::DeNombre(1500), Valeur::DeTexte("  NC "));
    Joueur("B Non classé", Valeur::DeTexte("B Non classé"), Valeur::DeTexte("Damier"), Valeur::DeTexte("  NC "), Valeur::DeNombre(321));
    Joueur("C Premier", Valeur::DeTexte("C Premier"), Valeur::DeTexte("Damier"), Valeur::DeNombre(1500), Valeur::DeNombre(7));
    Joueur("D Fort", Valeur::DeTexte("D Fort"), Valeur::DeTexte("Pion"), Valeur::DeNombre(2100), Valeur::DeTexte("F123"));
    Joueur("E Zéro", Valeur::DeTexte("E Zéro"), Valeur::DeTexte("Pion"), Valeur::DeNombre(0), Valeur::DeTexte(""));
    Joueur("F Texte", Valeur::DeTexte("F Texte"), Valeur::DeTexte("Pion"), Valeur::DeTexte("1 700"), Valeur::DeNombre(9));
    const LectureInscrits lus = LireInscrits("Open");
    ASSERT_TRUE(lus.illisibles.empty());
    const auto tries = TrierParCp(m, lus.fiches);
    const char* noms[] = {"", "D Fort", "F Texte", "A Sans club", "C Premier", "B Non classé", "E Zéro"};
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(m.NomsTries[static_cast<std::size_t>(t)], noms[t]) << t;
    EXPECT_EQ(m.ClubsTries[3], "Joueur isolé ");
    EXPECT_EQ(m.CpTries[5], "  NC ");
    EXPECT_EQ(m.CpTries[6], "  NC ");
    EXPECT_EQ(m.CpTries[2], "1 700");
    EXPECT_EQ(m.LicencesTriees[1], "F123");
    EXPECT_EQ(m.LicencesTriees[6], "");
    EXPECT_EQ(m.DebutNom[5], "B Non ");
    // These lead from a CP place back to the file order: D Fort is first by CP but is the fourth
    // file, and place 2 belongs to file 6. Place 7 is past the field and gives 0.
    EXPECT_EQ(m.RangsTries[1], "4");
    EXPECT_EQ(m.NumerosJoueurs[1], 4);
    EXPECT_EQ(m.JoueurParNumero[2], 6);
    EXPECT_EQ(m.JoueurParNumero[7], 0);
    // The player table keeps the numbers as numbers.
    RemplirTableEnOrdreCp(m, tries);
    // CP place k has its name in slot 3k-2, its club in 3k-1, its CP in 3k and its licence in
    // 3k+498. Slots 8 and 9 are thus the club and CP of place 3, slot 513 is the licence of place
    // 5, and slot 19 is the name of a seventh player, so it stays empty.
    EXPECT_EQ(m.TableJoueurs[3].genre, Valeur::Genre::Nombre);
    EXPECT_EQ(m.TableJoueurs[3].nombre, 2100);
    EXPECT_EQ(m.TableJoueurs[9].EnTexte(), "1500");
    EXPECT_EQ(m.TableJoueurs[8].EnTexte(), "Joueur isolé ");
    EXPECT_EQ(m.TableJoueurs[3 * 5 + 498].EnTexte(), "321");
    EXPECT_EQ(m.TableJoueurs[19].EnTexte(), "");
}

// Each player is read once, by his own file: a name inside a file never
// leads to another file, nor out of the folder.
TEST_F(Fichiers, ChaqueJoueurLuParSonPropreFichier) {
    // The file Alice holds the name Bob, and the file Carl holds a path to Alice's file. The
    // distinct CPs fix the places, so looking a player up by the inner name would show the wrong
    // club.
    Joueur("Alice", Valeur::DeTexte("Bob"), Valeur::DeTexte("Club A"), Valeur::DeNombre(1500), Valeur::DeNombre(1));
    Joueur("Bob", Valeur::DeTexte("Bob"), Valeur::DeTexte("Club B"), Valeur::DeNombre(1400), Valeur::DeNombre(2));
    Joueur("Carl", Valeur::DeTexte("../../Tournois/Open/Alice"), Valeur::DeTexte("Club C"), Valeur::DeNombre(1300), Valeur::DeNombre(3));
    const auto tries = TrierParCp(m, LireInscrits("Open").fiches);
    ASSERT_EQ(tries.size(), 4u);
    EXPECT_EQ(m.ClubsTries[1], "Club A");
    EXPECT_EQ(m.ClubsTries[2], "Club B");
    EXPECT_EQ(m.ClubsTries[3], "Club C");
}

TEST_F(Fichiers, LaSerieUniqueImpaireRecoitLeJoueurFictif) {
    Inscrire(9);
    Repondre({Msg::No});
    Form9* f = Ouvrir(30);
    EXPECT_EQ(LireOctets(dossier.Tournois() / "Open" / "XXX"), "10,\"XXX\",\"XXX\",0,\" NC\"\r\n");
    EXPECT_EQ(m.NombreJoueurs, 10);
    EXPECT_EQ(m.NombreSeries, 1);
    EXPECT_EQ(m.SerieSuisse, 0);
    // A header, a series title and ten players make 12 rows. XXX is searched for by name, since
    // automatic numbering promises it no particular row, while column 1 still counts from 1 to 10.
    ASSERT_EQ(f->MSFlexGrid1.Rows(), 12);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(1, 0), "       Série unique ");
    EXPECT_EQ(f->Imprimes()[1].texte, "Joueurs composant la série de  10  participants ");
    bool fictif = false;
    for (int r = 2; r <= 11; ++r) {
        EXPECT_EQ(f->MSFlexGrid1.TextMatrix(r, 1), "   " + std::to_string(r - 1));
        if (f->MSFlexGrid1.TextMatrix(r, 2) == "XXX") {
            fictif = true;
            EXPECT_EQ(f->MSFlexGrid1.TextMatrix(r, 3), "XXX");
            EXPECT_EQ(f->MSFlexGrid1.TextMatrix(r, 4), "     NC ");
        }
    }
    EXPECT_TRUE(fictif);
    EXPECT_FALSE(f->Command7.Visible);
}

// The fictitious player is counted apart: made for an odd field of real
// players, removed for an even one, never counted twice.
TEST_F(Fichiers, LeJoueurFictifSuitLeNombreDeVraisJoueurs) {
    struct Cas {
        int reels;
        bool fictifAvant;
        int attendu;
        bool fictifApres;
    };
    // The total alone would mislead: 9 real players and XXX make an even 10, yet XXX must stay; 10
    // real players and XXX make an odd 11, yet XXX must go and no other may be added.
    const Cas cas[] = {{9, true, 10, true}, {10, true, 10, false}, {10, false, 10, false}, {23, false, 24, true}, {24, true, 24, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.reels << (c.fictifAvant ? " with XXX" : ""));
        // Files left by the case before would be counted as players. "Données" goes with the
        // folder and has to be made again.
        std::filesystem::remove_all(dossier.Tournois() / "Open");
        std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
        inscrits = 0;
        Inscrire(c.reels);
        if (c.fictifAvant) {
            ASSERT_TRUE(EcrireFicheJoueur(CheminFicheJoueur("Open", "XXX"), {Valeur::DeNombre(99), Valeur::DeTexte("XXX"),
                                                                             Valeur::DeTexte("XXX"), Valeur::DeNombre(0),
                                                                             Valeur::DeTexte(" NC")}));
        }
        m.TailleSerie = CodeSerieUnique;
        m.NombreJoueurs = c.reels + c.fictifAvant;
        m.NumerotationManuelle = false;
        ASSERT_EQ(ComposerSeries(m, services), IssueComposition::Composee);
        EXPECT_EQ(m.NombreJoueurs, c.attendu);
        EXPECT_EQ(std::filesystem::exists(dossier.Tournois() / "Open" / "XXX"), c.fictifApres);
        int fictifs = 0;
        for (int k = 1; k <= c.attendu; ++k) fictifs += m.TableJoueurs[static_cast<std::size_t>(3 * k - 2)].EnTexte() == "XXX";
        EXPECT_EQ(fictifs, c.fictifApres ? 1 : 0);
        // Slot 3n+1 is the name of place n+1. With 10 players that is slot 31, which must hold
        // nothing left over from an eleventh.
        EXPECT_EQ(m.TableJoueurs[static_cast<std::size_t>(3 * c.attendu + 1)].EnTexte(), "");
    }
}

TEST_F(Fichiers, LesFichiersDeLaCompositionOctetPourOctet) {
    Fenetre hote(app, 99, "Hote");
    MSFlexGrid g(hote, "Grille");
    g.SetCols(6);
    g.SetRows(4);
    const char* lignes[4][6] = {{"", "   N°", "Nom", "Club", "CP", "Lic"},
                                {"  Série  unique ", "", "", "", "", ""},
                                {"", "   1", "DUPONT Jean-François de la Tour", "Damier Club du Grand Ouest", "   1850", "   12345"},
                                {"", "   2", "Élodie", "Joueur isolé ", "     NC ", "     NC "}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) g.SetTextMatrix(r, c, lignes[r][c]);
    m.NomTournoi = "Open";
    m.NombreLignesGrille = 4;
    ASSERT_TRUE(EcrireDocumentComposition(m, g));
    // The conversion has to come before the cut: an accented letter is one byte in Cp1252 but two
    // in UTF-8, which would shift every field after it.
    auto champ = [](std::string t, std::size_t n) { t = VersCp1252(t); t.resize(n, ' '); return t; };
    auto ligne = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d, const std::string& e) {
        return champ(a, 8) + champ(b, 26) + champ(c, 15) + champ(d, 12) + champ(e, 12);
    };
    // A record is 8 + 26 + 15 + 12 + 12 = 73 bytes, each field padded with blanks or cut. The
    // title, the column heads and the three grid rows under the header give five records. The
    // series title sits in grid column 0, which is not written, so its record is a carriage return
    // and blanks.
    const std::string attendu = ligne("  ", "Open", "  COMPOSITION", " DES SERIES", "\r\r") +
                                ligne("\r   n° ", "Nom et prénom", "Club ", "   CP ", "Num Lic \r") + ligne("\r", "", "", "", "") +
                                ligne("\r   1", "DUPONT Jean-François de la", "Damier Club du ", "   1850", "   12345") +
                                ligne("\r   2", "Élodie", "Joueur isolé ", "     NC ", "     NC ");
    const std::string document = LireOctets(Donnees("CONSTITUTION des SERIES.Doc"));
    EXPECT_EQ(document, attendu);
    EXPECT_EQ(document.size(), 5 * LongueurLigneListe);

    // A longer name runs on in the third field; a shorter writing leaves nothing behind.
    m.NomTournoi = "Championnat régional open 2024";
    std::filesystem::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
    m.NombreLignesGrille = 4;
    ASSERT_TRUE(EcrireDocumentComposition(m, g));
    m.NombreLignesGrille = 2;
    ASSERT_TRUE(EcrireDocumentComposition(m, g));
    const std::string court = LireOctets(dossier.Tournois() / m.NomTournoi / "Données" / "CONSTITUTION des SERIES.Doc");
    EXPECT_EQ(court.size(), 3 * LongueurLigneListe);
    // The name has 30 characters: 26 fill the second field and "2024" runs into the third, where "
    // COMPOSITION" is cut to make 15.
    EXPECT_EQ(court.substr(0, 8 + 26 + 15), champ("  ", 8) + champ("Championnat régional open ", 26) + champ("2024  COMPOSITI", 15));

    m.NomTournoi = "Open";
    m.CompositionValidee = true;
    m.SuisseReglementaire = false;
    ASSERT_TRUE(EcrireConstitution(m));
    EXPECT_EQ(LireOctets(Donnees("Constitution")), "#TRUE#,#FALSE#\r\n");

    m.TableJoueurs[1] = Valeur::DeTexte("Élodie");
    m.TableJoueurs[2] = Valeur::DeTexte("Joueur isolé ");
    m.TableJoueurs[3] = Valeur::DeNombre(1850.5);
    m.TableJoueurs[501] = Valeur::DeTexte("  NC ");
    // Slot 500 stands for the chosen series size. It is empty before the call, and saving fills it
    // with 30 both in the file and in memory.
    m.TableJoueurs[500] = Valeur::DeTexte("");
    m.TailleSerieChoisie = CodeSerieUnique;
    m.SerieCourante = 0;
    ASSERT_TRUE(EnregistrerTableJoueurs(m));
    EXPECT_EQ(m.SerieCourante, 1);
    // There is one line per slot, 1000 in all. Text is quoted with its blanks kept, numbers are
    // bare, and an empty slot still takes a line so that later slots keep their position.
    std::string memoires = VersCp1252("\"Élodie\"\r\n\"Joueur isolé \"\r\n1850.5\r\n");
    for (int i = 4; i <= 1000; ++i)
        memoires += i == 500 ? "30\r\n" : i == 501 ? "\"  NC \"\r\n" : "\r\n";
    EXPECT_EQ(LireOctets(Donnees("Mémoires")), memoires);
    EXPECT_EQ(m.TableJoueurs[500].EnNombre(), 30);
    EXPECT_TRUE(CompositionEnregistree("Open"));
}

}  // namespace
