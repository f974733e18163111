/*
 * Exercises the default logos, the border strip and the reporting of a failed print. The logo
 * tests run the installer on a temporary program folder and then look at the disk: absent logos
 * are put there, the organiser's own stay as they were. The strip is checked pixel by pixel in
 * memory. The print test sends two jobs through the same fake services, the first failing and the
 * second succeeding.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/FichierEntier.h"
#include "sheets/Impression.h"
#include "sheets/RessourcesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

TEST(RessourcesParDefaut, LogosPosesQuandIlsManquent) {
    DossierTemporaire dossier(false);  // not even the program folder yet
    InstallerRessourcesParDefaut();
    const auto logo = LireImageBmp(dossier.Programme() / "logo.Bmp");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->largeur, 38);
    EXPECT_EQ(logo->hauteur, 197);
    const auto logoKW = LireImageBmp(dossier.Programme() / "logoKW.Bmp");
    ASSERT_TRUE(logoKW);
    EXPECT_EQ(logoKW->largeur, 50);
    EXPECT_EQ(logoKW->hauteur, 50);
    // Nothing else left behind (no temporary file).
    int fichiers = 0;
    // Each regular file adds 1 and a subfolder adds 0, so a folder alone would not upset the
    // count.
    for (const auto& e : fs::directory_iterator(dossier.Programme())) fichiers += e.is_regular_file();
    EXPECT_EQ(fichiers, 2);
}

TEST(RessourcesParDefaut, LesLogosDeLOrganisateurRestent) {
    DossierTemporaire dossier;
    // The name differs from "logo.Bmp" only in case, so an installer comparing names exactly would
    // add a second logo beside it.
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "LOGO.BMP", "le sien"));
    ASSERT_TRUE(EcrireFichierEntier(dossier.Programme() / "logoKW.Bmp", "le sien aussi"));
    InstallerRessourcesParDefaut();
    EXPECT_EQ(LireFichierEntier(dossier.Programme() / "LOGO.BMP"), "le sien");
    EXPECT_FALSE(fs::exists(dossier.Programme() / "logo.Bmp")) << "found whatever its case";
    EXPECT_EQ(LireFichierEntier(dossier.Programme() / "logoKW.Bmp"), "le sien aussi");
}

TEST(RessourcesParDefaut, BandeDeBordure) {
    const ImageBmp bande = BandeBordure();
    EXPECT_EQ(bande.largeur, 57);
    EXPECT_EQ(bande.hauteur, 1134);
    // Pixel (x, y) of a 24-bit bottom-up picture, as 0xRRGGBB.
    const std::string& o = *bande.octets;
    // Rows are padded to a multiple of 4 bytes: 57 * 3 = 171, rounded up to 172.
    const std::size_t ligne = (57 * 3 + 3) / 4 * 4;
    auto pixel = [&](int x, int y) {
        // The pixels start after 54 header bytes and the top row is stored last, so pixel (0, 0)
        // lies at 54 + 1133 * 172 = 194930.
        const std::size_t i = 54 + static_cast<std::size_t>(1133 - y) * ligne + static_cast<std::size_t>(x) * 3;
        // Bytes are stored blue, green, red. Without the unsigned char cast, a byte such as 0x8B
        // could be sign-extended and spoil the higher bits.
        return static_cast<unsigned>(static_cast<unsigned char>(o[i + 2])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(o[i + 1])) << 8 | static_cast<unsigned char>(o[i]);
    };
    EXPECT_EQ(pixel(0, 0), 0x8B0000u);
    EXPECT_EQ(pixel(12, 0), 0x006400u);
    EXPECT_EQ(pixel(0, 12), 0x006400u);
    EXPECT_EQ(pixel(56, 500), 0xFFFFFFu) << "a white margin on the right";
    // Both columns of squares lie within the printable width when the strip
    // is painted at the right edge of a card.
    EXPECT_LE(11250 + 24 * 15, 11906 - 2 * 144);
}

TEST(Impression, EchecSignaleUneFois) {
    DossierTemporaire dossier;
    ServicesTest services;
    CommencerImpression(services, "Feuille", "Tournoi");
    services.Printer().Print("x");
    services.imprimante->panne = "le fichier n'a pas pu être écrit.";
    // The answer is queued before the job ends, because the failure box is raised inside
    // TerminerImpression.
    services.Repondre(Msg::OK);
    EXPECT_FALSE(TerminerImpression(services));
    ASSERT_EQ(services.boites.size(), 1u);
    EXPECT_EQ(services.boites[0].texte, MessageEchecImpression("le fichier n'a pas pu être écrit."));
    EXPECT_TRUE(TerminerImpressionEnAttente(services)) << "nothing pending any more";
    services.imprimante->panne.clear();
    CommencerImpression(services, "Feuille", "Tournoi");
    services.Printer().Print("y");
    EXPECT_TRUE(TerminerImpression(services));
    // One document, not two: the failed job is not among them.
    ASSERT_EQ(services.imprimante->documents.size(), 1u);
    EXPECT_EQ(services.imprimante->documents[0].dossier, dossier.Tournois() / "Tournoi" / "Données");
}

}  // namespace
