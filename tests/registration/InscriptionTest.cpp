// Registering, changing and removing players in the registration window.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "EnvironnementInscription.h"
#include "common/Cp1252.h"
#include "common/FichierSequentiel.h"

namespace {

// Makes a file impossible to delete (the immutable flag) for the life of the
// object; false when the file system or the user's rights do not allow it.
class FichierIndelebile {
public:
    explicit FichierIndelebile(const std::filesystem::path& p) : chemin_(p) { actif_ = Basculer(true); }
    // The flag has to be taken off again, or the test's own clean-up could not delete the file
    // either. If it was not set, there is nothing to undo.
    ~FichierIndelebile() {
        if (actif_) Basculer(false);
    }
    bool Actif() const { return actif_; }

private:
    bool Basculer(bool immuable) {
        // Read-only access is enough for the flag calls, and it is needed for the way back: Linux
        // refuses to open an immutable file for writing.
        const int fd = ::open(chemin_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int drapeaux = 0;
        // The present flags are read first so that one bit changes and the others are written back
        // as they were. If the read fails, ok stops the write, which would otherwise store flags
        // built from 0.
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0;
        drapeaux = immuable ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0;
        ::close(fd);
        return ok;
    }
    std::filesystem::path chemin_;
    // True when the flag was really set. It tells the destructor whether to undo it and lets a
    // test skip itself where it cannot be set.
    bool actif_ = false;
};

using Inscription = EnvironnementInscription;

TEST_F(Inscription, NouveauJoueurAuxChampsVidesRecoitLesValeursParDefaut) {
    Joueur("Albert", 1500);
    Form2& f = Ouvrir();
    // This caption changes to "Inscrire le joueur" once an entry has been accepted. The tests
    // below use the unchanged caption as the sign of a refusal.
    EXPECT_EQ(f.Command1.Caption, "Enregistrer l'inscription ou la modification");
    const int bips = svc.bips;
    Inscrire(f, "Bruno");

    EXPECT_EQ(f.Command1.Caption, "Inscrire le joueur");
    EXPECT_EQ(svc.bips, bips + 1);
    ASSERT_EQ(svc.attentes.size(), 1u);
    EXPECT_EQ(svc.attentes[0], 0.5);
    EXPECT_EQ(f.Text2.Text(), "Joueur isolé ");
    EXPECT_EQ(f.Text3.Text(), "0");
    EXPECT_EQ(f.Text10.Text(), " NC");
    // The window shows 0 and " NC", but the file stores the text "  NC " for both the points and
    // the licence. The expected bytes go through VersCp1252 because é takes one byte there and two
    // in UTF-8. Bruno gets number 2, behind Albert and his 1500 points.
    EXPECT_EQ(Contenu(Tournoi() / "Bruno"), VersCp1252("2,\"Bruno\",\"Joueur isolé \",\"  NC \",\"  NC \"\r\n"));
    ASSERT_EQ(f.List1.ListCount(), 2);
    EXPECT_EQ(f.List1.ListIndex(), -1);
    EXPECT_EQ(f.Label22.Caption, "       2   Inscrits classés par C.P décroissant  ");
}

TEST_F(Inscription, NomVideSeulementUnBip) {
    Form2& f = Ouvrir();
    const int bips = svc.bips;
    Inscrire(f, "", "Club", "1200");
    EXPECT_EQ(svc.bips, bips + 1);
    // The beep alone could also mean success, which beeps once as well; the caption tells the two
    // apart.
    EXPECT_EQ(f.Command1.Caption, "Enregistrer l'inscription ou la modification");
    EXPECT_TRUE(IndexDesInscrits(tournoi).empty());
}

TEST_F(Inscription, NomsDangereuxRefusesAvantTouteQuestion) {
    // Composed, so an accepted entry would ask first: the refusal must come before.
    Composer("8");
    Form2& f = Ouvrir();
    // The name becomes the name of the player's file, hence the separators, the dots and the
    // folder name Données in this list. A quote or a line break would upset the quoted line stored
    // in that file, and XXX is reserved in either letter case.
    for (const std::string nom : {"../Évadé", "a/b", "..", "   ", "...", "Données", "XXX", "xxx", "a:b", "Nom \"Dit\"",
                                  ".cache", "Ligne\rdeux"}) {
        SCOPED_TRACE(nom);
        svc.boites.clear();
        svc.Repondre(Msg::OK);
        Inscrire(f, nom, "Club", "1200");
        // Exactly one box, the refusal: the question about the composition has not been asked
        // before it.
        ASSERT_EQ(svc.boites.size(), 1u);
        EXPECT_NE(svc.boites[0].texte.find("Le joueur n'est pas inscrit"), std::string::npos);
        EXPECT_EQ(f.Command1.Caption, "Enregistrer l'inscription ou la modification");
    }
    EXPECT_TRUE(IndexDesInscrits(tournoi).empty());
    // The place where "../Évadé" would have landed, one level above the tournament folder.
    EXPECT_FALSE(Existe(dossier.Tournois() / "Évadé"));
    EXPECT_TRUE(Existe(Donnees() / "Mémoires"));
    EXPECT_TRUE(std::filesystem::is_directory(Donnees()));
}

TEST_F(Inscription, GuillemetsDansClubOuLicenceEtCpNegatifRefuses) {
    Form2& f = Ouvrir();
    struct Cas {
        std::string club, cp, licence;
    };
    // Club and licence are stored between quotes, so a quote inside one would cut the field short.
    // "-1 850" tries the minus sign together with a space between the digits, which is accepted in
    // "1 850".
    for (const Cas& c : {Cas{"Club \"A\"", "1200", ""}, Cas{"Club", "1200", "12\"34"}, Cas{"Club", "-5", ""},
                         Cas{"Club", "-1 850", ""}}) {
        SCOPED_TRACE(c.club + c.cp + c.licence);
        svc.Repondre(Msg::OK);
        // Boxes add up over the passes, so each pass is measured against the count before it.
        const std::size_t avant = svc.boites.size();
        Inscrire(f, "Dupont", c.club, c.cp, c.licence);
        EXPECT_EQ(svc.boites.size(), avant + 1);
    }
    EXPECT_TRUE(IndexDesInscrits(tournoi).empty());
    // Typed at the keyboard, the quote is taken back at once.
    EXPECT_EQ(f.Text2.UtilisateurTouche('"', 0, '"'), 0);
    // An ordinary letter comes back as typed, while the 0 above means that the key was dropped.
    EXPECT_EQ(f.Text1.UtilisateurTouche('A', 0, 'A'), 'A');
}

TEST_F(Inscription, CpQuiNEstPasUnNombreRefuseNonClasseAccepte) {
    Form2& f = Ouvrir();
    // Near misses of a number: a letter l in place of the 1, letters after the digits, a decimal
    // comma, and "N C X", which is close to NC.
    for (const char* cp : {"abc", "l850", "1850abc", "18,5", "N C X"}) {
        SCOPED_TRACE(cp);
        svc.Repondre(Msg::OK);
        const int bips = svc.bips;
        Inscrire(f, "Dupont", "Club", cp);
        ASSERT_FALSE(svc.boites.empty());
        EXPECT_NE(svc.boites.back().texte.find("capital points doit être un nombre"), std::string::npos);
        EXPECT_EQ(svc.bips, bips + 1);
    }
    EXPECT_TRUE(IndexDesInscrits(tournoi).empty());
    // Counted after the refusals, so that the final check proves that none of the accepted
    // spellings brought up a box.
    const std::size_t boites = svc.boites.size();
    struct Cas {
        const char *nom, *cp;
        // An empty field, NC and "Non classé" all count as 0, whatever the letter case or the
        // blanks around them; a space inside the digits is dropped, so "1 850" gives 1850.
        double valeur;
    } cas[] = {{"Sans CP", "", 0},           {"Non classe", "NC", 0},   {"Non classe bis", " nc ", 0},
               {"Montre", " Non classé ", 0}, {"Espace", "1 850", 1850}, {"Note", "1850", 1850}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cp);
        Inscrire(f, c.nom, "Club", c.cp);
        EXPECT_EQ(Fiche(c.nom).Cp.EnNombre(), c.valeur);
    }
    EXPECT_EQ(svc.boites.size(), boites);
}

TEST_F(Inscription, DoublonMontreLAvisEtNEcritRien) {
    Joueur("Albert", 1500, "Arras", "111");
    Joueur("Zoé", 1400, "Lens", "222");
    Form2& f = Ouvrir();
    const std::string avant = Contenu(Tournoi() / "Zoé");
    const int bips = svc.bips;
    // All four fields equal those of the file, which makes it a duplicate; with one of them
    // changed it would be a modification.
    Inscrire(f, "Zoé", "Lens", "1400", "222");
    EXPECT_EQ(svc.bips, bips + 1);
    EXPECT_TRUE(f.Label17.Visible);
    EXPECT_EQ(f.Label17.Caption, " Ce joueur est déja enregistré !  ");
    EXPECT_EQ(Contenu(Tournoi() / "Zoé"), avant);
    // The pause belongs to a successful entry, so none may be recorded here.
    EXPECT_TRUE(svc.attentes.empty());
    // The notice goes away as soon as the name is edited.
    f.Text1.UtilisateurSaisit("Zoé2");
    EXPECT_FALSE(f.Label17.Visible);
}

TEST_F(Inscription, DoublonDansUnTournoiComposeNeDemandeRienEtGardeLaComposition) {
    Joueur("Albert", 1500, "Arras", "111");
    Composer("8");
    Form2& f = Ouvrir();
    Inscrire(f, "Albert", "Arras", "1500", "111");
    EXPECT_TRUE(f.Label17.Visible);
    // No answer is queued: the duplicate has to be recognised before the question about losing the
    // composition, which would otherwise come up for nothing.
    EXPECT_TRUE(svc.boites.empty());
    EXPECT_TRUE(Existe(Donnees() / "Mémoires"));
    EXPECT_EQ(m.TableJoueurs[500].EnNombre(), 8);
}

TEST_F(Inscription, NomsDifferantParLaCasseSontDesJoueursDifferents) {
    Joueur("dupont", 1500, "Arras", "111");
    Form2& f = Ouvrir();
    // The names differ by the first letter alone, yet two files result, so neither the duplicate
    // check nor the writing may fold letter case.
    Inscrire(f, "Dupont", "Arras", "1500", "111");
    EXPECT_FALSE(f.Label17.Visible);
    EXPECT_EQ(IndexDesInscrits(tournoi).size(), 2u);
}

TEST_F(Inscription, ModificationRecritLeJoueurEtVideLeDossierDonnees) {
    Joueur("Albert", 1500, "Arras", "111");
    Joueur("Bruno", 1400, "Lens", "222");
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "\"2\"\r\n"));
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "NomDesSéries", "2\r\n"));
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "NomsSériesPerso", "\"A\"\r\n"));
    // The data folder holds results but no stored composition, so the change is made without a
    // question.
    Form2& f = Ouvrir();
    m.TableResultats[1][1][2] = "2";
    Inscrire(f, "Albert", "Douai", "1550", "111");

    EXPECT_TRUE(svc.boites.empty());
    EXPECT_EQ(IndexDesInscrits(tournoi).size(), 2u);
    EXPECT_EQ(Fiche("Albert").Club.texte, "Douai");
    EXPECT_EQ(Fiche("Albert").Cp.nombre, 1550);
    // The ranking is done again after the change: 1550 points keep Albert ahead of Bruno and his
    // 1400.
    EXPECT_EQ(Fiche("Albert").Rang.nombre, 1);
    EXPECT_FALSE(Existe(Donnees() / "Résultats"));
    EXPECT_TRUE(Existe(Donnees() / "NomDesSéries"));
    EXPECT_TRUE(Existe(Donnees() / "NomsSériesPerso"));
    // The cell must hold the number 0 and not be empty. The kind is checked apart from the value,
    // because an abandoned composition leaves an empty cell instead.
    EXPECT_EQ(m.TableJoueurs[500].genre, Valeur::Genre::Nombre);
    EXPECT_EQ(m.TableJoueurs[500].nombre, 0);
    EXPECT_TRUE(m.TableResultats[1][1][2].empty());
    // A modification leaves the fields filled with what was typed.
    EXPECT_EQ(f.Text1.Text(), "Albert");
    EXPECT_EQ(f.Text2.Text(), "Douai");
    EXPECT_EQ(f.Text3.Text(), "1550");
    EXPECT_EQ(f.Text10.Text(), "111");
    EXPECT_EQ(f.Command1.Caption, "Inscrire le joueur");
}

TEST_F(Inscription, NonClasseRetapeEstUneModificationPasUnDoublon) {
    Form2& f = Ouvrir();
    Inscrire(f, "Claude", "Lens");
    // With no points and no licence, the same entry typed again goes through as a change instead
    // of raising the duplicate notice. The two pauses counted below show that both entries were
    // accepted.
    Inscrire(f, "Claude", "Lens");
    EXPECT_FALSE(f.Label17.Visible);
    EXPECT_EQ(IndexDesInscrits(tournoi).size(), 1u);
    EXPECT_EQ(svc.attentes.size(), 2u);
}

TEST_F(Inscription, TournoiComposeReponseNonNEcritRien) {
    Joueur("Albert", 1500);
    Composer("8");
    Form2& f = Ouvrir();
    for (int reponse : {Msg::No, Msg::Cancel}) {
        svc.Repondre(reponse);
        Inscrire(f, "Bruno", "Lens", "1200", "5");
        // Refusing the question also empties the four fields, so the player has to be typed again
        // on the next pass.
        EXPECT_EQ(f.Text1.Text(), "");
        EXPECT_EQ(f.Text2.Text(), "");
        EXPECT_EQ(f.Text3.Text(), "");
        EXPECT_EQ(f.Text10.Text(), "");
    }
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_EQ(svc.boites[0].texte,
              "                     ATTENTION ! \r\rLes séries sont déja constituées, inscrire \run nouveau joueur va les "
              "modifier ! \r\rLes résultats déja enregistrés vont être effacés ! \r\rConfirmez vous  cette inscription ? ");
    EXPECT_EQ(svc.boites[0].style, Msg::YesNoCancel + Msg::Critical);
    EXPECT_EQ(IndexDesInscrits(tournoi).size(), 1u);
    EXPECT_TRUE(Existe(Donnees() / "Mémoires"));
}

TEST_F(Inscription, TournoiComposeReponseOuiAbandonneLaComposition) {
    Joueur("Albert", 1500);
    // A player file named XXX takes part in the composition; it goes with it, which is why the
    // list below holds just Albert and Bruno.
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "XXX", "3,\"XXX\",\"XXX\",0,\" NC\"\r\n"));
    Composer("30");
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Constitution", "#TRUE#,#FALSE#\r\n"));
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "NomDesSéries", "1\r\n"));
    Form2& f = Ouvrir();
    // Set after the opening, and in a high series and row, so that a wipe stopping at the first
    // series would show.
    m.TableResultats[12][50][50] = "1";
    svc.Repondre(Msg::Yes);
    Inscrire(f, "Bruno", "Lens", "1200", "5");

    EXPECT_EQ(f.Command1.Caption, "Inscrire le joueur");
    EXPECT_EQ(IndexDesInscrits(tournoi), (std::vector<std::string>{"Albert", "Bruno"}));
    EXPECT_FALSE(Existe(Donnees() / "Mémoires"));
    EXPECT_FALSE(Existe(Donnees() / "Constitution"));
    EXPECT_TRUE(Existe(Donnees() / "NomDesSéries"));
    EXPECT_TRUE(m.TableResultats[12][50][50].empty());
    EXPECT_TRUE(m.TableJoueurs[1].EnTexte().empty());
    EXPECT_TRUE(m.TableJoueurs[500].EnTexte().empty());
    // The ranking has written the document again.
    EXPECT_TRUE(Existe(Donnees() / "LISTE des INSCRITS.Doc"));
}

TEST_F(Inscription, SuccesMontreSeulementQuandLeFichierEstEcrit) {
    // A folder of the player's name stands where the file would go.
    std::filesystem::create_directories(Tournoi() / "Bruno");
    Form2& f = Ouvrir();
    svc.Repondre(Msg::OK);
    Inscrire(f, "Bruno", "Lens", "1200");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("n'a pas pu être écrit"), std::string::npos);
    EXPECT_EQ(f.Command1.Caption, "Enregistrer l'inscription ou la modification");
    EXPECT_TRUE(svc.attentes.empty());
}

TEST_F(Inscription, ModificationDUnFichierNommeAutrementLeRemplace) {
    // Another name, or the same name in another letter case: one file is left.
    for (const char* ancien : {"ancien", "ALBERT"}) {
        SCOPED_TRACE(ancien);
        // The file name and the name inside differ on purpose: the player is recognised by what
        // the file contains, and the rewritten file takes his own name.
        ASSERT_TRUE(EcrireFichierEntier(Tournoi() / ancien, "1,\"Albert\",\"Arras\",1500,\"1\"\r\n"));
        Form2& f = Ouvrir();
        Inscrire(f, "Albert", "Douai", "1500", "1");
        EXPECT_EQ(IndexDesInscrits(tournoi), std::vector<std::string>{"Albert"});
        EXPECT_EQ(Fiche("Albert").Club.texte, "Douai");
        // Otherwise the second pass would start with two files for Albert.
        std::filesystem::remove(Tournoi() / "Albert");
    }
}

TEST_F(Inscription, ModificationQuiNePeutEtreEcritePerdRien) {
    const std::string albert = "1,\"Albert\",\"Arras\",1500,\"1\"\r\n";
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "ancien", albert));
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "\"2\"\r\n"));
    // A folder stands where the new file would go.
    std::filesystem::create_directories(Tournoi() / "Albert" / "x");
    Form2& f = Ouvrir();
    svc.Repondre(Msg::OK);
    // The new file cannot be written, so the old one has to be still there: it may go only after
    // the new one is on disk. The results must wait for that as well, since a failed change leaves
    // the composition valid.
    Inscrire(f, "Albert", "Douai", "1500", "1");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("n'a pas pu être écrit : la modification n'est pas enregistrée"), std::string::npos);
    EXPECT_EQ(IndexDesInscrits(tournoi), std::vector<std::string>{"ancien"});
    EXPECT_EQ(LireFichierEntier(Tournoi() / "ancien"), albert);
    EXPECT_TRUE(Existe(Donnees() / "Résultats")) << "the player is unchanged, and so is the composition";
    EXPECT_EQ(f.Command1.Caption, "Enregistrer l'inscription ou la modification");
}

TEST_F(Inscription, FichierImpossibleASupprimerArreteModificationEtRetrait) {
    ASSERT_TRUE(EcrireFichierEntier(Tournoi() / "ancien", "1,\"Albert\",\"Arras\",1500,\"1\"\r\n"));
    Joueur("Bruno", 1400);
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Résultats", "\"2\"\r\n"));
    Form2& f = Ouvrir();
    // Locked after the opening, so that the obstacle is met by the change itself.
    FichierIndelebile bloque(Tournoi() / "ancien");
    if (!bloque.Actif()) GTEST_SKIP() << "no immutable files here";

    svc.Repondre(Msg::OK);
    Inscrire(f, "Albert", "Douai", "1500", "1");
    ASSERT_EQ(svc.boites.size(), 1u);
    // A read-only folder stops the new file, an immutable old one its removal.
    EXPECT_NE(svc.boites[0].texte.find("la modification n'est pas enregistrée"), std::string::npos);
    // If the new file was written before the old one proved impossible to remove, it has to be
    // taken back, or Albert would be registered twice.
    EXPECT_FALSE(Existe(Tournoi() / "Albert"));
    EXPECT_TRUE(Existe(Tournoi() / "ancien"));
    EXPECT_TRUE(Existe(Donnees() / "Résultats"));
    EXPECT_EQ(f.Command1.Caption, "Enregistrer l'inscription ou la modification");

    // The second half tries the removal button against a file that cannot be deleted.
    FichierIndelebile bruno(Tournoi() / "Bruno");
    svc.Repondre(Msg::OK);
    f.Text1.UtilisateurSaisit("Bruno");
    f.Command5.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_NE(svc.boites[1].texte.find("n'a pas pu être effacé"), std::string::npos);
    // The name stays in the field, because the fields are emptied after a removal that worked.
    EXPECT_EQ(f.Text1.Text(), "Bruno");
    EXPECT_TRUE(Existe(Donnees() / "Résultats"));
}

TEST_F(Inscription, LaTableContientAuPlus201Joueurs) {
    // Fills the table to its limit of 201, so that one more player has to be refused.
    Joueurs(MaxInscrits);
    Form2& f = Ouvrir();
    svc.Repondre(Msg::OK);
    Inscrire(f, "Nouveau", "Lens", "1200");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("201"), std::string::npos);
    EXPECT_FALSE(Existe(Tournoi() / "Nouveau"));
    // A change of a registered player is still taken.
    Inscrire(f, "Joueur 001", "Lens", "1200");
    EXPECT_EQ(Fiche("Joueur 001").Club.texte, "Lens");
}

TEST_F(Inscription, ClicDansLaListeMontreLeJoueurDeLaLigne) {
    Joueur("Albert", 1500, "Arras", "111");
    Joueur("Bruno", 0, "Lens", "");
    Form2& f = Ouvrir();
    // Puts the button in the middle of another operation; the click on the list must bring it back
    // to "Imprimer".
    f.Command8.Caption = "Choisissez un second joueur";
    // Rows follow the points downwards, so row 1 is Bruno. His 0 points and his empty licence are
    // shown as words, while SaisieCp keeps the number 0.
    f.List1.UtilisateurChoisit(1);
    EXPECT_EQ(f.Text1.Text(), "Bruno");
    EXPECT_EQ(f.Text2.Text(), "Lens");
    EXPECT_EQ(f.Text3.Text(), " Non classé ");
    EXPECT_EQ(f.Text10.Text(), " Non communiqué ");
    EXPECT_EQ(m.SaisieCp, 0);
    EXPECT_EQ(f.Command8.Caption, "Imprimer");
    f.List1.UtilisateurChoisit(0);
    EXPECT_EQ(f.Text3.Text(), "1500");
    EXPECT_EQ(m.SaisieCp, 1500);
    EXPECT_EQ(m.SaisieNom, "Albert");
    f.Text1.UtilisateurDoubleClique();
    EXPECT_EQ(f.Text1.Text() + f.Text2.Text() + f.Text3.Text() + f.Text10.Text(), "");
}

TEST_F(Inscription, RetraitDUnNomSansFichierNeChangeRien) {
    Joueur("Albert", 1500);
    std::filesystem::create_directories(dossier.Tournois() / "Autre");
    // A real file that "../Autre/Victime" reaches from the tournament folder: a removal that
    // simply joined the name to the path would delete it.
    ASSERT_TRUE(EcrireFichierEntier(dossier.Tournois() / "Autre" / "Victime", "1\r\n"));
    Form2& f = Ouvrir();
    for (const std::string nom : {"", "Inconnu", "../Autre/Victime", "Données"}) {
        SCOPED_TRACE(nom);
        // Hidden by hand, so that the notice found below has to come from this pass and not from
        // the one before.
        f.Label17.Visible = false;
        const int bips = svc.bips;
        f.Text1.UtilisateurSaisit(nom);
        f.Command5.UtilisateurClique();
        EXPECT_TRUE(f.Label17.Visible);
        EXPECT_EQ(f.Label17.Caption, " Ce joueur n'est pas inscrit !  ");
        EXPECT_EQ(svc.bips, bips + 1);
    }
    f.Text1.UtilisateurSaisit("Inconnu");
    // The Delete key in this list acts on the name in the field, like the button, and ends in the
    // same notice.
    f.List1.UtilisateurTouche(Touche::Suppr, 0, 0);
    EXPECT_TRUE(f.Label17.Visible);
    EXPECT_TRUE(Existe(dossier.Tournois() / "Autre" / "Victime"));
    EXPECT_TRUE(Existe(Donnees()));
    EXPECT_EQ(IndexDesInscrits(tournoi).size(), 1u);
}

TEST_F(Inscription, RetraitReclasseEtGardeLeChampLicence) {
    Joueur("Albert", 1500);
    Joueur("Bruno", 1400);
    Form2& f = Ouvrir();
    Saisir(f, "Albert", "Club", "1500", "123");
    const int bips = svc.bips;
    f.Command5.UtilisateurClique();
    EXPECT_EQ(svc.bips, bips + 1);
    EXPECT_EQ(f.Avis(), "L'inscription de « Albert » est supprimée du tournoi.");
    EXPECT_EQ(f.Text1.Text() + f.Text2.Text() + f.Text3.Text(), "");
    // The licence stays in its field after a removal while the other three are emptied.
    EXPECT_EQ(f.Text10.Text(), "123");
    ASSERT_EQ(f.List1.ListCount(), 1);
    // Bruno moves up from 2 to 1, which shows that the ranking was done again and the list
    // refilled.
    EXPECT_EQ(f.List1.List(0), "1   Bruno   Club   (1400)   (  NC )");
    EXPECT_FALSE(Existe(Tournoi() / "Albert"));
}

TEST_F(Inscription, RetraitDansUnTournoiComposeDemande) {
    Joueur("Albert", 1500);
    Joueur("Bruno", 1400);
    Composer("4");
    Form2& f = Ouvrir();
    // A mark put in memory by hand. After the answer No the cell reads "Ancien", so even a refused
    // removal replaces what the table held.
    m.TableJoueurs[1] = Valeur::DeTexte("en mémoire");
    f.Text1.UtilisateurSaisit("Albert");
    svc.Repondre(Msg::No);
    f.Command5.UtilisateurClique();
    EXPECT_TRUE(Existe(Tournoi() / "Albert"));
    EXPECT_EQ(f.Avis(), "") << "nothing removed, nothing claimed";
    EXPECT_EQ(m.TableJoueurs[1].EnTexte(), "Ancien");
    // The question tells that the results go too, as they do.
    EXPECT_EQ(svc.boites.back().texte,
              "ATTENTION ! \r\rLes séries sont déja constituées, Annuler une inscription \rva les modifier ! "
              "\r\rLes résultats déja enregistrés vont être effacés ! \r\r Confirmez vous l'effacement ? ");

    // The pages of the composition name him; the organiser's poster does not.
    const std::filesystem::path publication = Donnees() / "Publication";
    std::filesystem::create_directories(publication);
    for (const char* page : {"index.html", "serie1-rondes.html", "serie1-classement.html"})
        ASSERT_TRUE(EcrireFichierEntier(publication / page, "<td>1. Albert</td>"));
    ASSERT_TRUE(EcrireFichierEntier(publication / "affiche.html", "Bienvenue"));
    svc.Repondre(Msg::Yes);
    // The name is still in its field after the refusal, so a second click is enough.
    f.Command5.UtilisateurClique();
    EXPECT_FALSE(Existe(Tournoi() / "Albert"));
    EXPECT_FALSE(Existe(Donnees() / "Mémoires"));
    // Pages that name the removed player must go with the composition, so whatever is left in the
    // folder must read like the poster.
    for (const auto& page : std::filesystem::directory_iterator(publication))
        EXPECT_EQ(LireFichierEntier(page.path()), "Bienvenue") << page.path();
    EXPECT_EQ(m.TableJoueurs[500].EnNombre(), 0);
    // No longer composed: the next registration asks nothing.
    const std::size_t boites = svc.boites.size();
    Inscrire(f, "Claude", "Lens", "1300");
    EXPECT_EQ(svc.boites.size(), boites);
    EXPECT_TRUE(Existe(Tournoi() / "Claude"));
}

TEST_F(Inscription, ToucheSupprDansLaListeDesLicenciesRechargeLaFenetre) {
    Joueur("Albert", 1500);
    Joueur("Bruno", 1400);
    Form2& f = Ouvrir();
    Saisir(f, "Albert", "Club", "1500", "9");
    const int bips = svc.bips;
    f.List2.UtilisateurTouche(Touche::Suppr, 0, 0);
    // Delete in this list, unlike in List1, loads the window again. The reference f belongs to the
    // former one, so from here on just its address is compared and all checks go through g.
    Form2& g = Fenetre2();
    EXPECT_NE(&g, &f);
    EXPECT_EQ(svc.bips, bips + 1);
    EXPECT_EQ(g.Avis(), "L'inscription de « Albert » est supprimée du tournoi.") << "told in the window reloaded";
    EXPECT_EQ(g.Text1.Text() + g.Text2.Text() + g.Text3.Text(), "");
    EXPECT_FALSE(g.Label17.Visible);
    EXPECT_EQ(g.List1.ListCount(), 1);
    EXPECT_FALSE(Existe(Tournoi() / "Albert"));
}

TEST_F(Inscription, UnAutreTournoiPartDeTablesVides) {
    Composer("8");
    // The two values are read when the window opens and land in CompositionValidee and
    // SuisseReglementaire, as the checks after the opening show.
    ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Constitution", "#TRUE#,#TRUE#\r\n"));
    Ouvrir();
    EXPECT_TRUE(m.CompositionValidee);
    EXPECT_TRUE(m.SuisseReglementaire);
    m.TableResultats[3][4][5] = "2";
    m.TableComposition[1][1] = "Albert";
    m.RondesPrevues = 7;

    // The same tournament opened again keeps what is in memory.
    Ouvrir();
    EXPECT_EQ(m.TableResultats[3][4][5], "2");

    // The change of name is what tells the opening to start afresh; with the same name, the tables
    // set above were kept. Without this emptying, results of the first tournament would show up in
    // the second.
    m.NomTournoi = "Autre";
    std::filesystem::create_directories(dossier.Tournois() / "Autre" / "Données");
    Form2& f = Ouvrir();
    EXPECT_TRUE(m.TableResultats[3][4][5].empty());
    EXPECT_TRUE(m.TableComposition[1][1].empty());
    EXPECT_TRUE(m.TableJoueurs[1].EnTexte().empty());
    EXPECT_TRUE(m.TableJoueurs[500].EnTexte().empty());
    EXPECT_EQ(m.RondesPrevues, 0);
    EXPECT_FALSE(m.CompositionValidee);
    EXPECT_FALSE(m.SuisseReglementaire);
    EXPECT_EQ(f.List3.ListIndex(), -1);
}

}  // namespace
