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

}  // namespace
