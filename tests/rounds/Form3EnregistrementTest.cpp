// The save of the series shown: where it goes, what it writes, and what
// happens when it cannot be written.
#include "rounds/EnvironnementRondes.h"

#include "common/Cp1252.h"
#include "common/FichierEntier.h"
#include "rounds/EnregistrementSerie.h"
#include "support/DisquePlein.h"
#include "tournament/DocumentResultats.h"

namespace {
namespace fs = std::filesystem;

// The save goes to the series the window shows, whatever another window
// has left in SerieCourante meanwhile.
TEST_F(EnvironnementRondes, EnregistreLaSerieAffichee) {
    Tournoi(8, 3, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "1");
    m.SerieCourante = 3;
    f.Click();
    EXPECT_EQ(m.TableResultats[1][1][8], "   1");
    EXPECT_EQ(m.TableResultats[3][1][8], "");
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[1][8][1], "   1");
    EXPECT_TRUE(fs::exists(Donnees() / "RESULTATS de la Série1.Doc"));
    EXPECT_FALSE(fs::exists(Donnees() / "RESULTATS de la Série3.Doc"));
}

// A disk that refuses the save: a message; the results stay in memory, a
// change of series does not read the old file over them; "Quitter" asks.
TEST_F(EnvironnementRondes, EchecDEnregistrementSignale) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);
    Taper(f, "2");
    const fs::path deplace = dossier.Tournois() / "Open" / "ailleurs";
    fs::rename(Donnees(), deplace);
    ASSERT_TRUE(EcrireFichierEntier(Donnees(), ""));  // "Données" is now a file
    svc.Repondre(Msg::OK);
    f.Command5.UtilisateurClique();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("n'ont pas pu être enregistrés"), std::string::npos);
    EXPECT_EQ(svc.boites[0].style, Msg::OKOnly | Msg::Critical);
    EXPECT_EQ(m.SerieCourante, 2);
    // Back to series 1 once the disk is there again: the typed result is shown.
    fs::remove(Donnees());
    fs::rename(deplace, Donnees());
    f.Command4.UtilisateurClique();
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 2), "   2");
    EXPECT_EQ(svc.boites.size(), 1u);

    // "Quitter" after a failed save asks; No keeps the program running.
    fs::rename(Donnees(), deplace);
    ASSERT_TRUE(EcrireFichierEntier(Donnees(), ""));
    svc.Repondre(Msg::No);
    f.Command19.UtilisateurClique();
    EXPECT_FALSE(app.Termine());
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_EQ(svc.boites[1].style, Msg::YesNo | Msg::Critical);
    svc.Repondre(Msg::Yes);
    f.Command19.UtilisateurClique();
    EXPECT_TRUE(app.Termine());
}

// Closing the window by its frame saves what was typed, as "Quitter" does.
TEST_F(EnvironnementRondes, FermetureParLeCadreEnregistre) {
    Tournoi(6, 2, 2);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 3);
    Taper(f, "2");
    f.FermetureParCadre();
    EXPECT_TRUE(app.Termine());
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[2][6][1], "   2");
    EXPECT_EQ(relu->TableResultats[2][1][6], "   0");
}

// "Résultats" that cannot be read is replaced only when the organiser agrees.
TEST_F(EnvironnementRondes, ResultatsIllisiblesGardesSansAccord) {
    Tournoi(8, 2, 1);
    fs::create_directories(Donnees() / "Résultats" / "x");
    Form3& f = Ouvrir();
    EXPECT_TRUE(svc.boites.empty());
    // Asked at the first entry, and not again at the next ones.
    svc.Repondre(Msg::No);
    Cliquer(f, 2, 2);
    Taper(f, "1");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_EQ(svc.boites[0].style, Msg::YesNo | Msg::Exclamation);
    Cliquer(f, 3, 2);
    Taper(f, "1");
    EXPECT_EQ(svc.boites.size(), 1u);
    // A save of the Part's asks again.
    svc.Repondre(Msg::No);
    EXPECT_FALSE(f.EnregistrerSerieAffichee());
    ASSERT_EQ(svc.boites.size(), 2u);
    EXPECT_TRUE(fs::is_directory(Donnees() / "Résultats" / "x"));
    EXPECT_EQ(m.TableResultats[1][1][8], "   1");
    // Once it can be replaced, the next save writes it.
    fs::remove_all(Donnees() / "Résultats");
    EXPECT_TRUE(f.EnregistrerSerieAffichee());
    EXPECT_TRUE(fs::is_regular_file(Donnees() / "Résultats"));
}

// A single series of two players has its one round; a size with no table
// refuses result entry with a message.
TEST_F(EnvironnementRondes, DeuxJoueursEtTaillesSansTable) {
    Tournoi(30, 1, 1);
    m.NombreJoueurs = 2;
    ViderTableJoueurs(m);
    m.TableJoueurs[1] = Valeur::DeTexte("Alice");
    m.TableJoueurs[4] = Valeur::DeTexte("Bruno");
    ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(30)));
    Form3& f = Ouvrir();
    ASSERT_EQ(f.MSFlexGrid1.Rows(), 4);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(1, 0), " 1ère Ronde ");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 1), " (1) Alice");
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(2, 4), " (2) Bruno");
    EXPECT_TRUE(f.Command18.Visible);
    Cliquer(f, 2, 3);
    Taper(f, "2");
    EXPECT_TRUE(f.EnregistrerSerieAffichee());
    EXPECT_EQ(m.TableResultats[1][2][1], "   2");
    EXPECT_EQ(m.TableResultats[1][1][2], "   0");

    m.NombreJoueurs = 26;
    Form3& g = Ouvrir();
    svc.Repondre(Msg::OK);
    ASSERT_EQ(g.MSFlexGrid1.Rows(), 2);
    Cliquer(g, 1, 2);
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("26 joueurs"), std::string::npos);
    EXPECT_FALSE(g.Text1.AFocus());
}

// A Swiss series of 30 players is no single series: the round table of the
// tournament's series of 8 is shown and saved.
TEST_F(EnvironnementRondes, SerieSuisseDeTrenteJoueurs) {
    Tournoi(8, 5, 1, 5);
    m.TailleSerie = 30;  // as the Swiss window leaves it
    m.NombreJoueurs = 62;
    Form3& f = Ouvrir();
    EXPECT_EQ(f.MSFlexGrid1.Rows(), 37);
    EXPECT_EQ(f.TailleTable(), 8);
    Cliquer(f, 2, 2);
    Taper(f, "0");
    EXPECT_TRUE(f.EnregistrerSerieAffichee());
    EXPECT_EQ(m.TableResultats[1][8][1], "   2");
}

// The document of a series of 4, byte for byte.
TEST_F(EnvironnementRondes, DocumentDUneSerieDeQuatre) {
    Tournoi(4, 2, 2);
    m.TableResultats[2][1][4] = "   2F";
    m.TableResultats[2][4][1] = "   0F";
    m.TableResultats[2][2][3] = "   1";
    m.TableResultats[2][3][2] = "   1";
    ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    // An earlier, longer document keeps its tail.
    const fs::path doc = Donnees() / "RESULTATS de la Série2.Doc";
    ASSERT_TRUE(EcrireFichierEntier(doc, std::string(13 * 77, 'x')));
    Form3& f = Ouvrir();
    ASSERT_TRUE(f.EnregistrerSerieAffichee());

    auto champ = [](const std::string& t, std::size_t w) {
        std::string o = VersCp1252(t);
        o.resize(w, ' ');
        return o;
    };
    auto record = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                      const std::string& e) { return champ(a, 13) + champ(b, 27) + champ(c, 5) + champ(d, 5) + champ(e, 27); };
    auto nom = [&](int p) { return " (" + std::to_string(p) + ") " + Nom(2, p); };
    std::string attendu = record("", "Open", "", "", "14/02/2011\r\r") +
                          record("            ", "RESULTATS de la 2ème Série", "", "", "") +
                          record("\r 1ère Ronde ", "", "", "  ", "") +
                          record("\r", nom(1), "   2F", "  0F", nom(4)) +
                          record("\r", nom(2), "   1", "  1", nom(3)) +
                          record("\r 2ème Ronde ", "", "", "  ", "") +
                          record("\r", nom(4), "", "  ", nom(3)) + record("\r", nom(1), "", "  ", nom(2)) +
                          record("\r 3ème Ronde ", "", "", "  ", "") +
                          record("\r", nom(2), "", "  ", nom(4)) + record("\r", nom(3), "", "  ", nom(1)) +
                          record("\r", "", "", "  ", "") + std::string(77, 'x');
    EXPECT_EQ(LireOctets(doc), attendu);
    EXPECT_EQ(f.MSFlexGrid1.Row(), 10);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 4);
}

// The save finds each file whatever its letter case, writes over it rather
// than beside it, and never writes through a link planted in its place.
TEST_F(EnvironnementRondes, FichiersDAutreCasseEtLiensALaSauvegarde) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    ASSERT_TRUE(f.EnregistrerSerieAffichee());
    fs::rename(Donnees() / "Résultats", Donnees() / "rÉsultats");
    fs::rename(Donnees() / "RESULTATS de la Série1.Doc", Donnees() / "resultats de la série1.doc");
    Cliquer(f, 2, 2);
    Taper(f, "1");
    EXPECT_FALSE(fs::exists(Donnees() / "Résultats"));
    EXPECT_FALSE(fs::exists(Donnees() / "RESULTATS de la Série1.Doc"));
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[1][8][1], "   1");
    const std::string doc = LireOctets(Donnees() / "resultats de la série1.doc");
    ASSERT_GE(doc.size(), 4 * 77u);
    EXPECT_NE(doc.substr(3 * 77, 77).find("   1"), std::string::npos);

    const fs::path cible = dossier.Tournois() / "ailleurs";
    ASSERT_TRUE(EcrireFichierEntier(cible, "garde"));
    fs::remove(Donnees() / "Mémoires");
    fs::create_symlink(cible, Donnees() / "Mémoires");
    svc.Repondre(Msg::OK);
    EXPECT_FALSE(f.EnregistrerSerieAffichee());
    EXPECT_EQ(LireOctets(cible), "garde");
    EXPECT_TRUE(fs::is_symlink(Donnees() / "Mémoires"));
}

// A save cut short (here by a full disk) leaves the old document whole, never
// the head of the new one over the tail of the old.
TEST_F(EnvironnementRondes, UnDocumentQuiNePeutEtreEcritResteEntier) {
    Tournoi(4, 2, 2);
    Form3& f = Ouvrir();
    const fs::path doc = Donnees() / "RESULTATS de la Série2.Doc";
    const std::string ancien(2 * 77, 'x');
    ASSERT_TRUE(EcrireFichierEntier(doc, ancien));
    const int lignes = f.MSFlexGrid1.Rows();
    ASSERT_EQ(lignes, 11);
    {
        // Room for five records of the twelve.
        DisquePlein plein(5 * 77);
        EXPECT_FALSE(EcrireResultatsSerie("Open", 2, f.MSFlexGrid1, lignes, "14/02/2011"));
    }
    EXPECT_EQ(LireOctets(doc), ancien);
    ASSERT_TRUE(EcrireResultatsSerie("Open", 2, f.MSFlexGrid1, lignes, "14/02/2011"));
    EXPECT_EQ(LireOctets(doc).size(), 12u * 77u);
}

}  // namespace

// Each accepted entry is on disk before the next key, without leaving the
// series: a result and its complement, then a cell emptied.
TEST_F(EnvironnementRondes, ChaqueSaisieEstEnregistreeAussitot) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    auto relire = [] {
        auto relu = std::make_unique<ModulePartage>();
        relu->NomTournoi = "Open";
        EXPECT_EQ(LireResultats(*relu), LectureResultats::Lu);
        return relu;
    };
    Cliquer(f, 2, 2);
    Taper(f, "2");
    EXPECT_EQ(relire()->TableResultats[1][1][8], "   2");
    EXPECT_EQ(relire()->TableResultats[1][8][1], "   0");
    EXPECT_TRUE(fs::exists(Donnees() / "RESULTATS de la Série1.Doc"));
    // The cell typed into stays current: the save does not move it.
    EXPECT_EQ(f.MSFlexGrid1.Row(), 2);
    EXPECT_EQ(f.MSFlexGrid1.Col(), 2);
    f.Text1.UtilisateurTouche(8, 0, 8);
    f.Text1.UtilisateurSaisit(" ");
    EXPECT_EQ(relire()->TableResultats[1][1][8], "");
    EXPECT_EQ(relire()->TableResultats[1][8][1], "");
    // Manual entry saves the one cell typed.
    f.Command6.UtilisateurClique();
    Cliquer(f, 3, 3);
    Taper(f, "1");
    EXPECT_EQ(relire()->TableResultats[1][7][2], "   1");
    EXPECT_EQ(relire()->TableResultats[1][2][7], "");
    EXPECT_TRUE(svc.boites.empty());
}

// A disk that refuses the saves of entries: told once, not at every key; the
// results stay on screen; a save that succeeds ends the warning, so that the
// next failure is told again.
TEST_F(EnvironnementRondes, EchecDesSaisiesDitUneFois) {
    Tournoi(8, 2, 1);
    Form3& f = Ouvrir();
    const fs::path deplace = dossier.Tournois() / "Open" / "ailleurs";
    auto casser = [&] {
        fs::rename(Donnees(), deplace);
        ASSERT_TRUE(EcrireFichierEntier(Donnees(), ""));
    };
    auto reparer = [&] {
        fs::remove(Donnees());
        fs::rename(deplace, Donnees());
    };
    casser();
    svc.Repondre(Msg::OK);
    for (int ligne : {2, 3, 4}) {
        Cliquer(f, ligne, 2);
        Taper(f, "2");
    }
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("n'ont pas pu être enregistrés"), std::string::npos);
    EXPECT_EQ(f.MSFlexGrid1.TextMatrix(4, 2), "   2");
    reparer();
    Cliquer(f, 5, 2);
    Taper(f, "1");
    EXPECT_EQ(svc.boites.size(), 1u);
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[1][1][8], "   2");  // typed while the disk refused
    casser();
    svc.Repondre(Msg::OK);
    Cliquer(f, 2, 3);
    Taper(f, "1");
    EXPECT_EQ(svc.boites.size(), 2u);
    // "Quitter" still asks.
    svc.Repondre(Msg::No);
    f.Command19.UtilisateurClique();
    EXPECT_FALSE(app.Termine());
    EXPECT_EQ(svc.boites.size(), 3u);
    reparer();
}
