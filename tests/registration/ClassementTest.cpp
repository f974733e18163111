// The ranking by CP, the rewritten player files and the registered-players document.
#include "tournament/Classement.h"

#include "EnvironnementInscription.h"
#include "common/Cp1252.h"
#include "common/Document.h"

namespace {

// Works on the list document kept inside "Données", whose records are 73 bytes wide: columns of 8,
// 26, 15, 12 and 12 bytes for place, name, club, CP and licence. The record number k counts from
// 1, so 1 and 2 are the headings and the first player is record 3.
class Classement : public EnvironnementInscription {
protected:
    std::filesystem::path Document() const { return Donnees() / "LISTE des INSCRITS.Doc"; }
    std::string Enregistrement(std::size_t k) const { return LireEnregistrement(Document(), k, 73); }
};

// The order is CP descending, then name. Albert and Durand tie at 1500, so Albert takes place 3
// although he was written after Durand. A CP of 0 ranks behind the rated players but still gets a
// number, and Martin precedes Zoé there by name.
TEST_F(Classement, PlacesParCpEgalitesParNomNonClassesEnDernier) {
    Joueur("Durand", 1500);
    Joueur("Bernard", 1800, "Lille", "12345");
    Joueur("Albert", 1500);
    // The empty club is replaced by "Joueur isolé ", whose own trailing space explains the four
    // spaces before the CP in the expected line.
    Joueur("Zoé", 0, "");
    // A licence that is not a number, such as "ABC", is shown as NC.
    Joueur("Martin", 0, "Roubaix", "ABC");
    Joueur("Lucas", 2100);

    const ListeInscrits liste = RafraichirListeInscrits(m);

    ASSERT_EQ(liste.lignes.size(), 6u);
    EXPECT_EQ(liste.lignes[0], "1   Lucas   Club   (2100)   (  NC )");
    EXPECT_EQ(liste.lignes[1], "2   Bernard   Lille   (1800)   (12345)");
    EXPECT_EQ(liste.lignes[2], "3   Albert   Club   (1500)   (  NC )");
    EXPECT_EQ(liste.lignes[3], "4   Durand   Club   (1500)   (  NC )");
    EXPECT_EQ(liste.lignes[4], "5   Martin   Roubaix   (  NC )   (  NC )");
    EXPECT_EQ(liste.lignes[5], "6   Zoé   Joueur isolé    (  NC )   (  NC )");
    EXPECT_EQ(liste.legende, "       6   Inscrits classés par C.P décroissant  ");
    // Every file holds its place, and the substitutions are stored from now on.
    EXPECT_EQ(Contenu(Tournoi() / "Lucas"), "1,\"Lucas\",\"Club\",2100,\"  NC \"\r\n");
    // Player files are stored in Windows-1252 while this literal is UTF-8, so it is converted
    // before the bytes are compared.
    EXPECT_EQ(Contenu(Tournoi() / "Zoé"), VersCp1252("6,\"Zoé\",\"Joueur isolé \",\"  NC \",\"  NC \"\r\n"));
    // Joueur writes place 1 into each file by default, so 3 and 4 can come only from the ranking
    // rewriting the files.
    EXPECT_EQ(Fiche("Albert").Rang.nombre, 3);
    EXPECT_EQ(Fiche("Durand").Rang.nombre, 4);
    EXPECT_FALSE(m.TournoiSuisse);
}

// A CP of -50 sorts below the 0 of an unrated player and is printed as a number, where 0 is
// printed as NC.
TEST_F(Classement, CpDeMoinsDixOuMoinsGardeLaDernierePlace) {
    Joueur("Bas", -50);
    Joueur("Haut", 1200);
    Joueur("Sans", 0);
    const ListeInscrits liste = RafraichirListeInscrits(m);
    ASSERT_EQ(liste.lignes.size(), 3u);
    EXPECT_EQ(liste.lignes[0], "1   Haut   Club   (1200)   (  NC )");
    EXPECT_EQ(liste.lignes[1], "2   Sans   Club   (  NC )   (  NC )");
    EXPECT_EQ(liste.lignes[2], "3   Bas   Club   (-50)   (  NC )");
    EXPECT_EQ(Fiche("Bas").Rang.nombre, 3);
}

TEST_F(Classement, FichierTropCourtNEstPasUnJoueurEtResteTelQuel) {
    Joueur("Alice", 1900, "Arras", "777");
    // Two fields instead of the five of a player record: the file is neither counted nor given a
    // place.
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "Bruno", "2,\"Bruno\"\r\n"));
    const ListeInscrits liste = RafraichirListeInscrits(m);
    ASSERT_EQ(liste.lignes.size(), 1u);
    EXPECT_EQ(liste.lignes[0], "1   Alice   Arras   (1900)   (777)");
    EXPECT_EQ(Contenu(Tournoi() / "Bruno"), "2,\"Bruno\"\r\n");
}

TEST_F(Classement, FichierNommantUnAutreJoueurRecritSurPlace) {
    // A file not written by the program still counts; its content must not
    // make the ranking create or overwrite a file of another name.
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "notes", "9,\"Ailleurs\",\"X\",1300,\"5\"\r\n"));
    const ListeInscrits liste = RafraichirListeInscrits(m);
    ASSERT_EQ(liste.lignes.size(), 1u);
    EXPECT_EQ(liste.lignes[0], "1   Ailleurs   X   (1300)   (5)");
    EXPECT_FALSE(Existe(Tournoi() / "Ailleurs"));
    // Only the place changes, from 9 to 1, and it changes in the file that was read, whatever name
    // its content carries.
    EXPECT_EQ(Contenu(Tournoi() / "notes"), "1,\"Ailleurs\",\"X\",1300,\"5\"\r\n");
}

TEST_F(Classement, EnregistrementsDuDocumentOctetParOctet) {
    Joueur("Lefèvre Jean", 1650, "Dames d'Arras", "  NC ");
    Joueur("Petit Paul", 0, "Club de Roubaix-Tourcoing", "123456789");
    RafraichirListeInscrits(m);

    // The tournament name fills the 26-byte name column, 13 letters and 13 spaces here: 8 + 26 +
    // 15 + 12 + 12 = 73.
    EXPECT_EQ(Enregistrement(1), std::string(8, ' ') + "Open de Lille" + std::string(13, ' ') + "  LISTE DES    " +
                                     " INSCRITS   " + "\r\r" + std::string(10, ' '));
    EXPECT_EQ(Enregistrement(2), "\r n\xB0 " + std::string(3, ' ') + " Nom " + std::string(21, ' ') + " Club " +
                                     std::string(9, ' ') + " CP " + std::string(8, ' ') + " Num Lic \r  ");
    EXPECT_EQ(Enregistrement(3), "\r1" + std::string(6, ' ') + "Lef\xE8vre Jean" + std::string(14, ' ') +
                                     "Dames d'Arras  " + "1650        " + "     NC     ");
    // The club is cut at 15 bytes; a licence longer than 8 stays whole.
    EXPECT_EQ(Enregistrement(4), "\r2" + std::string(6, ' ') + "Petit Paul" + std::string(16, ' ') + "Club de Roubaix" +
                                     "  NC        " + "123456789   ");
    // Two heading records and two players, 292 bytes, with nothing after the last record.
    EXPECT_EQ(std::filesystem::file_size(Document()), 4u * 73u);
}

// The name is 4 characters longer than its 26-byte column. It is not cut: "lais" runs on into the
// club column at offset 34 and pushes the heading text right by 4.
TEST_F(Classement, NomDeTournoiDeTrenteCaracteresDebordeSurLeClub) {
    const std::string nom = "Championnat du Nord Pas Calais";  // 30 characters
    ASSERT_EQ(nom.size(), 30u);
    m.NomTournoi = nom;
    // The fixture made folders for its own tournament only, so the renamed one needs its "Données"
    // before the document can be written.
    std::filesystem::create_directories(dossier.Tournois() / nom / "Données");
    RafraichirListeInscrits(m);
    const std::string r1 = LireEnregistrement(dossier.Tournois() / nom / "Données" / "LISTE des INSCRITS.Doc", 1, 73);
    EXPECT_EQ(r1.substr(8, 26), "Championnat du Nord Pas Ca");
    EXPECT_EQ(r1.substr(34, 15), "lais  LISTE DES");
}

TEST_F(Classement, AucunJoueurOuListePlusCourteNeLaissentQueLeursEnregistrements) {
    Joueur("A", 1000);
    Joueur("B", 1100);
    RafraichirListeInscrits(m);
    std::filesystem::remove(Tournoi() / "A");
    std::filesystem::remove(Tournoi() / "B");
    const ListeInscrits liste = RafraichirListeInscrits(m);
    EXPECT_TRUE(liste.lignes.empty());
    EXPECT_EQ(liste.legende, "       0   Inscrits classés par C.P décroissant  ");
    // The first ranking left four records. The second must shorten the file to its two headings,
    // 146 bytes, or the removed players would still be printed.
    EXPECT_EQ(std::filesystem::file_size(Document()), 2u * 73u);
}

TEST_F(Classement, LitLaTableDesJoueursEtSePasseDuDossierDonnees) {
    Composer("8");
    m.TableJoueurs[2] = Valeur::DeTexte("reste");
    RafraichirListeInscrits(m);
    // Item i of "Mémoires" lands at index i of the table: the text of item 1 at 1, the composition
    // code at 500.
    EXPECT_EQ(m.TableJoueurs[1].EnTexte(), "Ancien");
    EXPECT_EQ(m.TableJoueurs[500].EnNombre(), 8);

    // Without the folder there is neither a table to read nor a place for the document, yet the
    // player must still be ranked and his file stay readable.
    std::filesystem::remove_all(Donnees());
    Joueur("Seul", 1000);
    EXPECT_EQ(RafraichirListeInscrits(m).lignes.size(), 1u);
    EXPECT_EQ(Fiche("Seul").Cp.nombre, 1000);
}

TEST_F(Classement, PlusDeFichiersQueLaTableNEnContientSansDebordement) {
    // Three files more than the table can hold: the list stops at MaxInscrits rather than write
    // past its end.
    Joueurs(MaxInscrits + 3);
    EXPECT_EQ(RafraichirListeInscrits(m).lignes.size(), static_cast<std::size_t>(MaxInscrits));
}

}  // namespace
