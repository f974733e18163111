#include <gtest/gtest.h>

#include "common/Document.h"
#include "common/FichierEntier.h"
#include "support/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

TEST(Document, FormatageCoupeEtComplete) {
    EXPECT_EQ(FormaterEnregistrement({{"Hélène", 8}, {"Club de Lille", 5}, {"", 2}}),
              "H\xE9l\xE8ne  Club   ");
    EXPECT_EQ(FormaterEnregistrement({{"abc", 0}}), "");
    EXPECT_EQ(FormaterEnregistrement({}), "");
    // Cut among accented letters, a byte that is not UTF-8 and a character
    // the code page lacks: one byte each, cut and filled at the same place.
    EXPECT_EQ(FormaterEnregistrement({{"éèàùç", 3}, {"a\xFF\xC3" "b", 5}, {"€∑é", 4}, {"ÉÉÉÉÉÉ", 6}}),
              "\xE9\xE8\xE0" "a??b " "\x80?\xE9 " "\xC9\xC9\xC9\xC9\xC9\xC9");
    // At most so many characters, the rest of the width blank.
    std::string champ = "<";
    AjouterChamp(champ, "Émile Zola", 8, 3);
    AjouterChamp(champ, "ab", 3, 5);
    EXPECT_EQ(champ, "<\xC9mi     ab ");
}

TEST(Document, EnregistrementsAuxBonnesPlaces) {
    DossierTemporaire dossier;
    const auto doc = dossier.Programme() / "Liste";
    ASSERT_TRUE(EcrireEnregistrement(doc, 2, {{"deux", 6}, {"é", 2}}));
    EXPECT_EQ(LireFichierEntier(doc), std::string(8, '\0') + "deux  \xE9 ");
    ASSERT_TRUE(EcrireEnregistrement(doc, 1, {{"un", 6}, {"12345", 2}}));
    EXPECT_EQ(LireFichierEntier(doc), std::string("un    12deux  \xE9 "));
    EXPECT_EQ(LireEnregistrement(doc, 2, 8), "deux  \xE9 ");
    EXPECT_EQ(LireEnregistrement(doc, 1, 8), "un    12");
    EXPECT_EQ(LireEnregistrement(doc, 3, 8), "");
    EXPECT_EQ(LireEnregistrement(doc, 1, 20), "un    12deux  \xE9 ");
    EXPECT_EQ(LireEnregistrement(doc, 0, 8), "");

    ASSERT_TRUE(EcrireEnregistrement(doc, 5, {{"cinq", 8}}));
    EXPECT_EQ(fs::file_size(doc), 40u);
    EXPECT_EQ(LireEnregistrement(doc, 3, 8), std::string(8, '\0'));
    EXPECT_EQ(LireEnregistrement(doc, 5, 8), "cinq    ");

    ASSERT_TRUE(ViderDocument(doc));
    EXPECT_EQ(fs::file_size(doc), 0u);
    EXPECT_FALSE(EcrireEnregistrement(doc, 0, {{"x", 1}}));
    EXPECT_FALSE(EcrireEnregistrement(dossier.Programme() / "absent" / "doc", 1, {{"x", 1}}));
    EXPECT_EQ(LireEnregistrement(dossier.Programme() / "absent", 1, 8), "");
    ASSERT_TRUE(ViderDocument(dossier.Programme() / "Neuf"));
    EXPECT_TRUE(fs::exists(dossier.Programme() / "Neuf"));
}

TEST(Document, ConstruitEnMemoireEtEcritDUnSeulCoup) {
    DocumentEnregistrements doc;
    EXPECT_TRUE(doc.Ecrire(2, {{"deux", 6}, {"é", 2}}));
    EXPECT_EQ(doc.Octets(), std::string(8, '\0') + "deux  \xE9 ");
    EXPECT_TRUE(doc.Ecrire(1, {{"un", 6}, {"12345", 2}}));
    EXPECT_FALSE(doc.Ecrire(0, {{"x", 1}}));
    EXPECT_FALSE(doc.Ecrire(std::size_t{1} << 40, {{"x", 8}}));
    EXPECT_EQ(doc.Octets(), "un    12deux  \xE9 ");

    DossierTemporaire dossier;
    const fs::path chemin = dossier.Programme() / "LISTE des INSCRITS.Doc";
    ASSERT_TRUE(EcrireFichierEntier(chemin, "ancienne liste, plus longue que la nouvelle"));
    // A second name for the old document's bytes: a rewrite in place would
    // change them under it, record after record.
    fs::create_hard_link(chemin, dossier.Programme() / "copie");
    ASSERT_TRUE(doc.Enregistrer(chemin));
    EXPECT_EQ(LireFichierEntier(chemin), "un    12deux  \xE9 ");
    EXPECT_EQ(LireFichierEntier(dossier.Programme() / "copie"), "ancienne liste, plus longue que la nouvelle");
    EXPECT_FALSE(doc.Enregistrer(dossier.Programme() / "absent" / "doc"));

    // Records written over an existing document, the others kept, in one write.
    auto existant = DocumentEnregistrements::Existant(chemin);
    ASSERT_TRUE(existant);
    existant->Ecrire(1, {{"UN", 8}});
    ASSERT_TRUE(existant->Enregistrer(chemin));
    EXPECT_EQ(LireFichierEntier(chemin), "UN      deux  \xE9 ");
    EXPECT_EQ(DocumentEnregistrements::Existant(dossier.Programme() / "neuf")->Octets(), "");
    fs::create_symlink(chemin, dossier.Programme() / "lien");
    EXPECT_FALSE(DocumentEnregistrements::Existant(dossier.Programme() / "lien"));
}

// A document planted as a link to another file: that file stays as it was.
TEST(Document, UnLienNestJamaisEcritNiLu) {
    DossierTemporaire dossier;
    const fs::path donnees = dossier.Tournois() / "Open" / "Données";
    fs::create_directories(donnees);
    const fs::path dehors = dossier.Programme() / "dehors";
    ASSERT_TRUE(EcrireFichierEntier(dehors, "à garder"));
    fs::create_symlink(dehors, donnees / "CONSTITUTION des SERIES.Doc");
    DocumentEnregistrements doc;
    doc.Ecrire(1, {{"x", 4}});
    EXPECT_FALSE(doc.Enregistrer(donnees / "CONSTITUTION des SERIES.Doc"));
    EXPECT_FALSE(EcrireEnregistrement(donnees / "CONSTITUTION des SERIES.Doc", 1, {{"x", 4}}));
    EXPECT_EQ(LireEnregistrement(donnees / "CONSTITUTION des SERIES.Doc", 1, 4), "");
    EXPECT_EQ(LireFichierEntier(dehors), "à garder");
    // Outside the tournament tree too, a link is not opened.
    fs::create_symlink(dehors, dossier.Programme() / "ListNat");
    EXPECT_EQ(LireEnregistrement(dossier.Programme() / "ListNat", 1, 4), "");
}

}  // namespace
