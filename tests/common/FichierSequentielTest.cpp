/*
 * Checks a text format of comma-separated values, from the exact bytes written to what is read
 * back, then the conversions of a Valeur and the replacement of whole files. Lines or values go
 * out through EcrireLignes or EcrireValeurs and come back through LireLignes, which keeps the line
 * structure, or LireValeurs, which flattens it. Where the exact input matters, EcrireOctets puts
 * raw bytes on disk and bypasses the writer. Tests that use files run in a fixture with its own
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "common/FichierEntier.h"
#include "common/FichierSequentiel.h"
#include "support/DossierTemporaire.h"

namespace fs = std::filesystem;
using Genre = Valeur::Genre;

namespace {

// The bytes go out unconverted, so a test that wants an accented letter on disk has to give its
// Windows-1252 byte.
void EcrireOctets(const fs::path& p, const std::string& octets) {
    std::ofstream(p, std::ios::binary) << octets;
}

// Directory order is unspecified; sorting makes the result comparable with a fixed list.
std::vector<std::string> Entrees(const fs::path& dossier) {
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
}

// GoogleTest builds a new fixture object for each test, so each starts in a fresh
// DossierTemporaire. Fichier only joins a path and creates nothing.
class FichierSequentiel : public ::testing::Test {
protected:
    DossierTemporaire dossier_;
    fs::path Fichier(const std::string& nom) const { return dossier_.Programme() / nom; }
};

TEST_F(FichierSequentiel, OctetsExactsDUneLigne) {
    // Texts are quoted, numbers stand bare, booleans are written between number signs, and a line
    // ends with CR LF.
    EXPECT_EQ(FormaterLigne({Valeur::DeTexte("abc"), Valeur::DeNombre(12), Valeur::DeBooleen(true)}),
              "\"abc\",12,#TRUE#\r\n");
    // An empty text is a pair of quotes while an empty value is nothing at all, which lets the
    // reader tell them apart.
    EXPECT_EQ(FormaterLigne({Valeur::DeTexte("")}), "\"\"\r\n");
    EXPECT_EQ(FormaterLigne({Valeur::Vide(), Valeur::DeNombre(-1.5), Valeur::DeBooleen(false)}), ",-1.5,#FALSE#\r\n");
    EXPECT_EQ(FormaterLigne({}), "\r\n");
    // No escape exists: a quote inside a text would shift every later value.
    EXPECT_EQ(FormaterLigne({Valeur::DeTexte("le \"Roi\""), Valeur::DeNombre(3)}), "\"le 'Roi'\",3\r\n");
}

TEST_F(FichierSequentiel, AllerRetourDeLignesMelangees) {
    // Chosen for what a careless reader would lose: a comma inside a text, blanks at both ends of
    // one, empty values at the edges of a line, and a text "12" that must not come back as a
    // number.
    const std::vector<LigneSequentielle> lignes = {
        {Valeur::DeNombre(1), Valeur::DeTexte("Dupont Éric"), Valeur::DeTexte("Club, de Lille"),
         Valeur::DeNombre(1850.5), Valeur::DeTexte("  NC ")},
        {Valeur::DeBooleen(true), Valeur::DeBooleen(false)},
        {Valeur::DeTexte("")},
        {Valeur::Vide(), Valeur::DeTexte("b"), Valeur::Vide()},
        {Valeur::DeNombre(-0.25), Valeur::DeTexte("12")},
    };
    const fs::path f = Fichier("Mélange");
    ASSERT_TRUE(EcrireLignes(f, lignes));
    const auto relues = LireLignes(f);
    ASSERT_TRUE(relues);
    // Equal sizes are asserted first because the loops below index both sides together.
    ASSERT_EQ(relues->size(), lignes.size());
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        ASSERT_EQ((*relues)[i].size(), lignes[i].size()) << "ligne " << i;
        for (std::size_t j = 0; j < lignes[i].size(); ++j) {
            const Valeur &a = lignes[i][j], &b = (*relues)[i][j];
            // The kind is compared as well as the content, since an empty text and an empty value
            // both have an empty texte.
            EXPECT_EQ(b.genre, a.genre) << i << "," << j;
            EXPECT_EQ(b.texte, a.texte) << i << "," << j;
            EXPECT_EQ(b.nombre, a.nombre) << i << "," << j;
            EXPECT_EQ(b.booleen, a.booleen) << i << "," << j;
        }
    }
    // The same file read value after value runs the lines together.
    const auto valeurs = LireValeurs(f);
    ASSERT_TRUE(valeurs);
    // The lines hold 5, 2, 1, 3 and 2 values, 13 together. Index 4 is therefore the last of the
    // first line, 5 the first boolean, 7 the empty text alone on its line and 12 the text "12".
    ASSERT_EQ(valeurs->size(), 13u);
    EXPECT_EQ((*valeurs)[4].texte, "  NC ");
    EXPECT_TRUE((*valeurs)[5].booleen);
    EXPECT_EQ((*valeurs)[7].genre, Genre::Texte);
    EXPECT_EQ((*valeurs)[12].genre, Genre::Texte);
}

TEST_F(FichierSequentiel, MilleTextesVides) {
    const fs::path f = Fichier("Mémoires");
    ASSERT_TRUE(EcrireValeurs(f, std::vector<Valeur>(1000, Valeur::DeTexte(""))));
    // Each value has a line of its own: two quotes, CR and LF make 4 bytes, times 1000.
    EXPECT_EQ(fs::file_size(f), 4000u);
    const auto valeurs = LireValeurs(f);
    ASSERT_TRUE(valeurs);
    ASSERT_EQ(valeurs->size(), 1000u);
    for (const auto& v : *valeurs) {
        ASSERT_EQ(v.genre, Genre::Texte);
        ASSERT_EQ(v.texte, "");
    }
}

// The lines of a table of texts written at once are those of each text
// written alone, whatever texts stand among plain ones.
TEST_F(FichierSequentiel, LignesDUneTableCommeUneAUne) {
    // Empty texts, padded ones, quotes to be replaced and letters outside ASCII are mixed, along
    // with a table with no text at all.
    std::vector<std::vector<std::string>> tables{
        {}, {"", "", ""}, {"   2", "", "   0F"}, {"Zoé", "", "   1", "dit \"oui\"", "", "€", "x"}, {"\"", "", ""},
        {"", "Noël"}};
    // Texts longer than the room guessed for short ones, many in a row.
    std::vector<std::vector<std::string>> longues{std::vector<std::string>(300, "   0F"),
                                                 {std::string(40, 'a'), "", std::string(700, 'b')}};
    tables.insert(tables.end(), longues.begin(), longues.end());
    for (const auto& textes : tables) {
        // One object receives the table in a single call, the other one text at a time; their
        // bytes must be identical.
        RedactionSequentielle ensemble, une;
        ensemble.LignesTextes(textes);
        for (const std::string& t : textes) une.LigneTexte(t);
        EXPECT_EQ(ensemble.Octets(), une.Octets()) << textes.size();
    }
}

TEST_F(FichierSequentiel, LectureDeFormesVariees) {
    const fs::path f = Fichier("Divers");
    // LF, CR and CR LF line ends; blanks round bare fields; empty fields and lines;
    // anything after a closing quote up to the comma is dropped.
    EcrireOctets(f, " 12 , \"a b\" ,#false#\n\r\n,,\rabc , 1.5E2\r\n\"x\"yz,-3\r\n  #TRUE#  ");
    // The text splits into six lines: the first ends with LF, the next is empty, the third ends
    // with a lone CR, and the last has no line end.
    const auto lignes = LireLignes(f);
    ASSERT_TRUE(lignes);
    ASSERT_EQ(lignes->size(), 6u);
    const auto& l = *lignes;
    ASSERT_EQ(l[0].size(), 3u);
    EXPECT_EQ(l[0][0].genre, Genre::Nombre);
    EXPECT_EQ(l[0][0].nombre, 12);
    EXPECT_EQ(l[0][1].texte, "a b");
    EXPECT_EQ(l[0][2].genre, Genre::Booleen);
    EXPECT_FALSE(l[0][2].booleen);
    // An empty line holds one empty value, not zero values.
    ASSERT_EQ(l[1].size(), 1u);
    EXPECT_EQ(l[1][0].genre, Genre::Rien);
    // Two commas separate three fields, all empty.
    ASSERT_EQ(l[2].size(), 3u);
    for (const auto& v : l[2]) EXPECT_EQ(v.genre, Genre::Rien);
    ASSERT_EQ(l[3].size(), 2u);
    EXPECT_EQ(l[3][0].genre, Genre::Texte);
    EXPECT_EQ(l[3][0].texte, "abc");
    EXPECT_EQ(l[3][1].nombre, 150);
    ASSERT_EQ(l[4].size(), 2u);
    // The "yz" after the closing quote is gone, and the comma behind it still starts the next
    // field.
    EXPECT_EQ(l[4][0].texte, "x");
    EXPECT_EQ(l[4][1].nombre, -3);
    ASSERT_EQ(l[5].size(), 1u);
    EXPECT_TRUE(l[5][0].booleen);
}

TEST_F(FichierSequentiel, ChampNuQuiNEstPasUnNombre) {
    const fs::path f = Fichier("Nus");
    // A bare field is a number only if the whole of it reads as one. "1 850", "12abc" and "-"
    // therefore stay texts, while "1E5" and ".5" are numbers.
    EcrireOctets(f, "1 850,12abc,-,1E5,.5\r\n");
    const auto v = LireValeurs(f);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 5u);
    EXPECT_EQ((*v)[0].genre, Genre::Texte);
    EXPECT_EQ((*v)[0].texte, "1 850");
    EXPECT_EQ((*v)[1].genre, Genre::Texte);
    EXPECT_EQ((*v)[2].genre, Genre::Texte);
    EXPECT_EQ((*v)[3].nombre, 100000);
    EXPECT_EQ((*v)[4].nombre, 0.5);
}

TEST_F(FichierSequentiel, TexteSansGuillemetFermant) {
    const fs::path f = Fichier("Ouvert");
    // With no closing quote the text runs to the end of the file, swallowing the comma and the
    // line end, so a single value results.
    EcrireOctets(f, "\"abc,1\r\n");
    const auto v = LireValeurs(f);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 1u);
    EXPECT_EQ((*v)[0].texte, "abc,1\r\n");
}

TEST_F(FichierSequentiel, FichierAbsentOuVide) {
    EXPECT_FALSE(LireValeurs(Fichier("Absent")));
    EXPECT_FALSE(LireLignes(Fichier("Absent")));
    // A folder cannot be read as a file and gives no result, like a missing one.
    EXPECT_FALSE(LireValeurs(dossier_.Programme()));
    EcrireOctets(Fichier("Vide"), "");
    const auto v = LireValeurs(Fichier("Vide"));
    // An empty file is a successful read of no values, distinct from the missing result of an
    // absent file.
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->empty());
}

TEST_F(FichierSequentiel, Windows1252SurLeDisque) {
    const fs::path f = Fichier("Mémoires");
    ASSERT_TRUE(EcrireLignes(f, {{Valeur::DeTexte("Mémoires"), Valeur::DeTexte("œ€")}}));
    // On disk é, œ and € take one byte each, E9, 9C and 80, where UTF-8 needs two or three.
    EXPECT_EQ(LireFichierEntier(f), "\"M\xE9moires\",\"\x9C\x80\"\r\n");
    EcrireOctets(f, "\"Joueur isol\xE9 \"\r\n");
    // The raw byte E9 comes back as a UTF-8 é, and the blank before the closing quote is kept.
    EXPECT_EQ(LireValeurs(f)->at(0).texte, "Joueur isolé ");
}

TEST_F(FichierSequentiel, NombreAvecUnPointQuelleQueSoitLaLangue) {
    const char* avant = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the text its pointer refers to.
    const std::string sauve = avant ? avant : "C";
    // The test needs a language that writes numbers with a comma. If neither name is installed the
    // locale is unchanged, so skipping here leaves nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR"))
        GTEST_SKIP() << "pas de langue fr_FR sur cette machine";
    const std::string ligne = FormaterLigne({Valeur::DeNombre(1.5)});
    const fs::path f = Fichier("NombredeRondes");
    const bool ecrit = EcrireValeurs(f, {Valeur::DeNombre(2.25)});
    const auto relu = LireValeurs(f);
    // Restored before the checks: a failing ASSERT leaves the function at once and would pass the
    // French locale on to later tests.
    std::setlocale(LC_NUMERIC, sauve.c_str());
    EXPECT_EQ(ligne, "1.5\r\n");
    ASSERT_TRUE(ecrit);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->at(0).nombre, 2.25);
}

TEST(Valeur, Conversions) {
    EXPECT_EQ(Valeur::DeNombre(1.5).EnTexte(), "1.5");
    EXPECT_EQ(Valeur::DeBooleen(true).EnTexte(), "#TRUE#");
    EXPECT_EQ(Valeur::DeBooleen(false).EnTexte(), "#FALSE#");
    EXPECT_EQ(Valeur::Vide().EnTexte(), "");
    EXPECT_EQ(Valeur::DeTexte("  NC ").EnTexte(), "  NC ");

    // Blanks between digits are skipped by this conversion, although the same field read bare from
    // a file stays a text.
    EXPECT_EQ(Valeur::DeTexte("1 850").EnNombre(), 1850);
    EXPECT_EQ(Valeur::DeTexte("  NC ").EnNombre(), 0);
    // True is -1 as a number, and the -1 further down converts back to true.
    EXPECT_EQ(Valeur::DeBooleen(true).EnNombre(), -1);
    EXPECT_EQ(Valeur::DeBooleen(false).EnNombre(), 0);
    EXPECT_EQ(Valeur::Vide().EnNombre(), 0);

    // The word is recognised in either case, with or without its number signs; other texts are
    // false.
    EXPECT_TRUE(Valeur::DeTexte("#true#").EnBooleen());
    EXPECT_TRUE(Valeur::DeTexte("True").EnBooleen());
    EXPECT_TRUE(Valeur::DeTexte("TRUE").EnBooleen());
    EXPECT_FALSE(Valeur::DeTexte("#FALSE#").EnBooleen());
    EXPECT_FALSE(Valeur::DeTexte("oui").EnBooleen());
    EXPECT_TRUE(Valeur::DeNombre(-1).EnBooleen());
    // Any number other than zero is true, with no rounding: 0.5 does not become 0.
    EXPECT_TRUE(Valeur::DeNombre(0.5).EnBooleen());
    EXPECT_FALSE(Valeur::DeNombre(0).EnBooleen());
    EXPECT_FALSE(Valeur::Vide().EnBooleen());
}

// Derived only to give these tests a suite name of their own on the same fixture.
class FichierEntier : public FichierSequentiel {};

TEST_F(FichierEntier, RemplaceLeFichierSansTemporaireRestant) {
    const fs::path f = Fichier("Grille");
    // The first content is longer than the second, so overwriting in place would leave a visible
    // tail.
    ASSERT_TRUE(EcrireFichierEntier(f, "ancien contenu plus long"));
    // The explicit length keeps the zero byte inside the content, which must be written and read
    // in full.
    ASSERT_TRUE(EcrireFichierEntier(f, std::string("a\0b", 3)));
    EXPECT_EQ(LireFichierEntier(f), std::string("a\0b", 3));
    EXPECT_EQ(Entrees(dossier_.Programme()), std::vector<std::string>{"Grille"});
}

TEST_F(FichierEntier, EchecLaisseLAncienFichierEtNeLaissePasDeTemporaire) {
    // The target is a folder: the rename fails after the temporary was written.
    const fs::path cible = Fichier("Dossier");
    fs::create_directory(cible);
    // The folder is not empty, so its content shows whether the failed write disturbed it.
    EcrireOctets(cible / "dedans", "garde");
    EXPECT_FALSE(EcrireFichierEntier(cible, "nouveau"));
    EXPECT_TRUE(fs::is_directory(cible));
    EXPECT_EQ(LireFichierEntier(cible / "dedans"), "garde");
    EXPECT_EQ(Entrees(dossier_.Programme()), std::vector<std::string>{"Dossier"});
    // A folder that does not exist: nothing can be created.
    EXPECT_FALSE(EcrireFichierEntier(Fichier("absent") / "f", "x"));
    // The failure of the underlying write has to come back through EcrireLignes too.
    EXPECT_FALSE(EcrireLignes(cible, {{Valeur::DeNombre(1)}}));
    EXPECT_EQ(Entrees(dossier_.Programme()), std::vector<std::string>{"Dossier"});
}

TEST_F(FichierEntier, LectureDUnFichierAbsent) {
    EXPECT_FALSE(LireFichierEntier(Fichier("Absent")));
    EXPECT_FALSE(LireFichierEntier(dossier_.Programme()));
}

}  // namespace
