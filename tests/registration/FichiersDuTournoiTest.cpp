// The tournament folder under faults and bad input: files that are not
// players, links planted in the tree, leftovers of interrupted saves, names
// another system would refuse, and writes that fail.
#include "EnvironnementInscription.h"
#include "common/Cp1252.h"
#include "support/DisquePlein.h"
#include "support/FichierIndelebile.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"

namespace fs = std::filesystem;

namespace {

using FichiersDuTournoi = EnvironnementInscription;

// The zero bytes inside would end a string built from a plain pointer, so the table below passes
// the length: sizeof less 1, for the terminator the literal adds. The text in the middle resembles
// a record, which must not make the whole file a player.
const char kPhoto[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01,\"a\",\"b\",3,\"c\"\r\n\xFF\xD9";

// Bytes that are no player record: the organiser's notes, a photo, a line of
// four values.
const std::pair<const char*, std::string> kEtrangers[] = {
    {"notes.txt", "samedi 14h,Apporter les pendules\r\nPenser au café\r\n"},
    {"photo.jpg", std::string(kPhoto, sizeof kPhoto - 1)},
    {"quatre", "3,\"Quatre\",\"Valeurs\",1500\r\n"},
    {"rang en texte", "\"1\",\"Texte\",\"Club\",1500,\"12\"\r\n"},
    {"deux lignes", "1,\"Deux\",\"Club\",1500,\"12\"\r\n2,\"Lignes\",\"Club\",1500,\"12\"\r\n"},
    {"guillemet ouvert", "1,\"Ouvert,\"Club\",1500,\"12\"\r\n"},
};

// A file counts as a player by its content, not by its name or place. The foreign files must
// survive the ranking done at opening, after a registration and after a removal, byte for byte.
TEST_F(FichiersDuTournoi, SeulsLesFichiersDeJoueurSontListesClassesOuRecrits) {
    Joueur("Albert", 1500);
    Joueur("Bruno", 1800);
    for (const auto& [nom, octets] : kEtrangers) ASSERT_TRUE(EcrireFichierEntier(Tournoi() / nom, octets));
    Form2& f = Ouvrir();
    ASSERT_EQ(f.List1.ListCount(), 2);
    EXPECT_EQ(f.List1.List(0), "1   Bruno   Club   (1800)   (  NC )");
    EXPECT_EQ(f.Label22.Caption, "       2   Inscrits classés par C.P décroissant  ");
    // The index is in alphabetical order, unlike the window's list, where Bruno comes first by CP.
    EXPECT_EQ(IndexDesInscrits(tournoi), (std::vector<std::string>{"Albert", "Bruno"}));
    // A registration and a removal rank the store again.
    Inscrire(f, "Claude", "Lens", "1600");
    Fenetre2().Text1.UtilisateurSaisit("Albert");
    Fenetre2().Command5.UtilisateurClique();
    // Two players, plus Claude, less Albert.
    ASSERT_EQ(Fenetre2().List1.ListCount(), 2);
    for (const auto& [nom, octets] : kEtrangers) EXPECT_EQ(Contenu(Tournoi() / nom), octets) << nom;
}

// Removal and registration both meet a file that is no player's. The removal answers with a label
// in the window and the registration with a message box, which is why only one box is expected.
TEST_F(FichiersDuTournoi, UnAutreFichierNEstNiRetireNiRemplace) {
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "notes.txt", "mes notes"));
    Form2& f = Ouvrir();
    f.Text1.UtilisateurSaisit("notes.txt");
    f.Command5.UtilisateurClique();
    EXPECT_TRUE(f.Label17.Visible);
    EXPECT_EQ(f.Label17.Caption, " Ce joueur n'est pas inscrit !  ");
    svc.Repondre(Msg::OK);
    Inscrire(f, "notes.txt", "Lens", "1200");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("qui n'est pas celui d'un joueur"), std::string::npos);
    EXPECT_EQ(Contenu(Tournoi() / "notes.txt"), "mes notes");
    EXPECT_EQ(f.List1.ListCount(), 0);
}

// A leftover is recognised by its whole shape: a leading dot, the name, ".tmp-" and exactly six
// letters or digits. The four folders that are written to are each covered.
TEST_F(FichiersDuTournoi, LesTemporairesPerimesSontRetiresALOuverture) {
    Joueur("Albert", 1500);
    const fs::path perimes[] = {Tournoi() / ".Albert.tmp-a1B2c3", Tournoi() / ".Bruno.tmp-zzzzzz",
                                Donnees() / ".Mémoires.tmp-Q9w8E7", Donnees() / ".CLASSEMENTS.xlsx.tmp-000abc",
                                dossier.Tournois() / ".NomsSériesPerso.tmp-x1y2z3",
                                dossier.Programme() / ".ListNat.tmp-Ab12Cd"};
    // Each leftover holds a complete player record, so one left in the tournament folder could
    // pass for a registered player; the list count of 1 at the end guards against that.
    for (const auto& p : perimes) ASSERT_TRUE(EcrireFichierEntier(p, "1,\"Bruno\",\"Club\",1500,\" NC\"\r\n"));
    // Near misses that must stay: no suffix, five characters instead of six, no leading dot, or a
    // hyphen as the sixth character.
    const fs::path gardes[] = {Tournoi() / ".cache", Tournoi() / ".Albert.tmp-a1B2c", Donnees() / ".mes-réglages",
                               Donnees() / "Albert.tmp-a1B2c3", dossier.Programme() / ".ListNat.tmp-Ab12C-",
                               dossier.Tournois() / ".NomsSériesPerso"};
    for (const auto& p : gardes) ASSERT_TRUE(EcrireFichierEntier(p, "à garder"));
    Form2& f = Ouvrir();
    for (const auto& p : perimes) EXPECT_FALSE(Existe(p)) << p;
    for (const auto& p : gardes) EXPECT_EQ(Contenu(p), "à garder") << p;
    EXPECT_EQ(f.List1.ListCount(), 1);
}

// The names fail for different reasons: a final dot or space, a reserved device name, a character
// that is blank or invisible, a full-width slash, a byte that is not valid UTF-8, or too great a
// length.
TEST_F(FichiersDuTournoi, NomsQuUnAutreSystemeRefuserait) {
    Form2& f = Ouvrir();
    for (const std::string& nom : std::initializer_list<std::string>{"abc.", "abc ", "COM¹", "CONIN$", "\u00A0", "\u200B", "a／b", "Dupont \xE9ric",
                                  std::string(244, 'a'), std::string(255, 'a')}) {
        SCOPED_TRACE(nom);
        // Boxes accumulate in svc, so they are cleared to let each name be checked against exactly
        // one.
        svc.boites.clear();
        svc.Repondre(Msg::OK);
        Inscrire(f, nom, "Lens", "1200");
        ASSERT_EQ(svc.boites.size(), 1u);
        EXPECT_NE(svc.boites[0].texte.find("Ce nom ne peut pas servir de nom de fichier"), std::string::npos);
    }
    EXPECT_TRUE(Fichiers(Tournoi()).empty());
    // The longest name that can be saved.
    Inscrire(f, std::string(243, 'a'), "Lens", "1200");
    EXPECT_EQ(IndexDesInscrits(tournoi), std::vector<std::string>{std::string(243, 'a')});
}

// Puts a folder beside the program folder, holding a valid player record and a "Mémoires", so that
// a link followed by mistake would show either in the window or in these files.
class LiensPlantes : public EnvironnementInscription {
protected:
    LiensPlantes() {
        fs::create_directories(dehors);
        EXPECT_TRUE(EcrireFichierEntier(dehors / "Mémoires", memoires));
        EXPECT_TRUE(EcrireFichierEntier(dehors / "Dupont", dupont));
    }
    // Nothing outside the tree has changed.
    void RienNAChangeDehors() {
        EXPECT_EQ(Contenu(dehors / "Mémoires"), memoires);
        EXPECT_EQ(Contenu(dehors / "Dupont"), dupont);
        // The count catches a file created outside the tree, which comparing the two known
        // contents would miss.
        EXPECT_EQ(std::distance(fs::directory_iterator(dehors), fs::directory_iterator()), 2);
    }
    // Initialised before the constructor body runs and after the base class, so dossier is ready
    // for it and the body can use it.
    const fs::path dehors = dossier.Programme().parent_path() / "dehors";
    const std::string memoires = "\"Dehors\"\r\n";
    const std::string dupont = "1,\"Dupont\",\"Dehors\",2000,\" NC\"\r\n";
};

// The target is a well-formed record; only its being reached through a link keeps it out of the
// list.
TEST_F(LiensPlantes, UnJoueurEnLienNEstPasListe) {
    Joueur("Albert", 1500);
    fs::create_symlink(dehors / "Dupont", Tournoi() / "Dupont");
    Form2& f = Ouvrir();
    ASSERT_EQ(f.List1.ListCount(), 1);
    // A registration under that name is refused: the link stays as it is.
    svc.Repondre(Msg::OK);
    Inscrire(f, "Dupont", "Lens", "1200");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("qui n'est pas celui d'un joueur"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(Tournoi() / "Dupont"));
    EXPECT_EQ(Fenetre2().List1.ListCount(), 1);
    RienNAChangeDehors();
}

TEST_F(LiensPlantes, DonneesEnLienNEstNiLuNiEcritEtSeulLeLienEstRetire) {
    Joueur("Albert", 1500);
    Joueur("Bruno", 1600);
    // The real folder goes first, because a link cannot be created under a name already in use.
    fs::remove_all(Donnees());
    fs::create_directory_symlink(dehors, Donnees());
    svc.Repondre(Msg::OK);
    Form2& f = Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("« LISTE des INSCRITS.Doc » n'a pas pu être écrit"), std::string::npos);
    // Reading through the link would have put "Dehors" in item 1 of the table.
    EXPECT_NE(m.TableJoueurs[1].EnTexte(), "Dehors");
    RienNAChangeDehors();
    // A change of a player empties "Données": the link goes, and nothing else.
    svc.Repondre(Msg::OK);
    Inscrire(f, "Albert", "Arras", "1500");
    // symlink_status looks at the link itself. A plain exists would follow it and could not tell a
    // removed link from one whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Donnees())));
    RienNAChangeDehors();
}

// Here "Données" is a real folder and only the document is a link, so checking the folder alone
// would not be enough: writing to the link would overwrite the player record outside.
TEST_F(LiensPlantes, UnDocumentEnLienNEstPasEcritATravers) {
    Joueur("Albert", 1500);
    fs::create_symlink(dehors / "Dupont", Donnees() / "LISTE des INSCRITS.Doc");
    svc.Repondre(Msg::OK);
    Ouvrir();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("LISTE des INSCRITS.Doc"), std::string::npos);
    RienNAChangeDehors();
}

// Zoé's record, with its club of 400 characters, and the list document both pass the 300 bytes
// allowed, while the short records of the other players fit. One box must report both failures and
// name only her.
TEST_F(FichiersDuTournoi, UnDisquePleinEstSignaleAuClassement) {
    Joueurs(6);
    // A player whose file is longer than the disk now allows.
    Joueur("Zoé", 1200, std::string(400, 'c'));
    svc.Repondre(Msg::OK);
    {
        // The document of eight players takes 657 bytes.
        DisquePlein plein(300);
        Ouvrir();
    }
    ASSERT_EQ(svc.boites.size(), 1u);
    const std::string& texte = svc.boites[0].texte;
    EXPECT_NE(texte.find("Le fichier du joueur « Zoé » n'a pas pu être récrit"), std::string::npos) << texte;
    EXPECT_NE(texte.find("« LISTE des INSCRITS.Doc » n'a pas pu être écrit"), std::string::npos) << texte;
    // A failed write leaves no partial document behind.
    EXPECT_FALSE(Existe(Donnees() / "LISTE des INSCRITS.Doc"));
    // The old content is kept whole.
    EXPECT_EQ(Fiche("Zoé").Club.EnTexte(), std::string(400, 'c'));
    // The third member holds the names of the players whose files could not be rewritten. With
    // several, the message gives their number and quotes the first; with no failure at all it is
    // empty.
    const ListeInscrits liste{{}, {}, {"a", "b"}, false};
    EXPECT_NE(EchecDuClassement(liste).find("Les fichiers de 2 joueurs (dont « a ») n'ont pas pu être récrits"),
              std::string::npos);
    EXPECT_EQ(EchecDuClassement(ListeInscrits{}), "");
}

TEST_F(FichiersDuTournoi, UnNombreDeRondesNonEnregistreEstSignale) {
    Joueurs(8);
    // A folder standing under the file's name makes the write fail without depending on
    // permissions.
    fs::create_directories(Donnees() / "NombredeRondes");
    Form2& f = Ouvrir();
    f.List3.UtilisateurChoisit(7);
    f.Command17.UtilisateurClique();
    ASSERT_TRUE(f.Frame1.Visible);
    f.Text4.UtilisateurSaisit("5");
    svc.Repondre(Msg::OK);
    f.Command2.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("Le nombre de rondes n'a pas pu être enregistré"), std::string::npos);
    // The question stays open for another try. Neither the shared module nor the next window may
    // act on a number of rounds that was not saved.
    EXPECT_TRUE(f.Frame1.Visible);
    EXPECT_EQ(m.RondesPrevues, 0);
    EXPECT_EQ(app.Chargee(20), nullptr);
}

// "Données" that cannot be emptied after a change of the players (a file there
// that cannot be deleted): the change never passes for done.
class DonneesIndelebiles : public EnvironnementInscription {
protected:
    // Eight players composed, with results; the window opened, then
    // "Résultats" made undeletable. Null where this file system cannot.
    Form2* Ouvrir() {
        Joueurs(8);
        Composer("8");
        EXPECT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "des résultats"));
        // This method hides the one of the base class, so that one is called by its full name. The
        // file is locked only afterwards, so the opening itself runs on ordinary files.
        Form2& f = EnvironnementInscription::Ouvrir();
        verrou_ = std::make_unique<FichierIndelebile>(Donnees() / "Résultats");
        return verrou_->Marche() ? &f : nullptr;
    }

private:
    // Kept for the whole test. As a member of the derived class it is destroyed before the base's
    // temporary folder, so the lock is gone when that folder is cleaned up.
    std::unique_ptr<FichierIndelebile> verrou_;
};

// The registration must be all or nothing: if the old results cannot be cleared, no player file
// may be written.
TEST_F(DonneesIndelebiles, PersonneNEstInscrit) {
    Form2* f = Ouvrir();
    if (!f) GTEST_SKIP() << "no file can be made undeletable on this file system";
    // Yes answers the question about the existing composition, OK closes the warning that follows.
    svc.Repondre(Msg::Yes);
    svc.Repondre(Msg::OK);
    Inscrire(*f, "Nouveau", "Lens", "1200");
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[1].texte.find(DonneesNonVidees), std::string::npos);
    EXPECT_NE(svc.boites[1].texte.find("Le joueur n'est pas inscrit"), std::string::npos);
    EXPECT_FALSE(Existe(Tournoi() / "Nouveau"));
    EXPECT_EQ(Contenu(Donnees() / "Résultats"), "des résultats");
    // The composition stays marked, so the next registration asks again.
    EXPECT_TRUE(Existe(Donnees() / "Mémoires"));
    // Answering No ends the attempt at the question, so only one more box appears, the third.
    svc.Repondre(Msg::No);
    Inscrire(*f, "Nouveau", "Lens", "1200");
    ASSERT_EQ(svc.boites.size(), 3u);
    EXPECT_NE(svc.boites[2].texte.find("Confirmez vous  cette inscription"), std::string::npos);
    EXPECT_FALSE(Existe(Tournoi() / "Nouveau"));
}

// Unlike a registration, the removal goes through: the player's file is deleted and 7 of the 8
// remain, and the warning says that the data left behind no longer match the players.
TEST_F(DonneesIndelebiles, UnRetraitLeSignale) {
    Form2* f = Ouvrir();
    if (!f) GTEST_SKIP() << "no file can be made undeletable on this file system";
    // The question, the warning, and the ranking's own where "Données" is read-only.
    for (int r : {Msg::Yes, Msg::OK, Msg::OK}) svc.Repondre(r);
    f->Text1.UtilisateurSaisit("Joueur 001");
    f->Command5.UtilisateurClique();
    // At least two and not exactly two, since the ranking may add a box of its own.
    ASSERT_GE(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[1].texte.find(DonneesNonVidees), std::string::npos);
    EXPECT_NE(svc.boites[1].texte.find("ne sont plus ceux des inscrits"), std::string::npos);
    EXPECT_FALSE(Existe(Tournoi() / "Joueur 001"));
    EXPECT_EQ(Fenetre2().List1.ListCount(), 7);
}

}  // namespace
