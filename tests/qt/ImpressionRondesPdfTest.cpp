// The printed rounds with the real fonts: as many pages as the rounds need,
// and the PDF read back with pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/Application.h"
#include "platform/Fenetre.h"
#include "platform/qt/ImprimanteQt.h"
#include "qt/EnvironnementQt.h"
#include "sheets/ImpressionRondes.h"
#include "sheets/RessourcesParDefaut.h"
#include "sheets/GrilleRondes.h"  // the test grid of tests/sheets
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

namespace fs = std::filesystem;

namespace {

// The PDF is read back through the pdftotext command: -layout keeps the text in its printed
// columns and "-" sends it to standard output. If the command gives nothing the result is empty,
// so a missing tool shows up as failed checks on the text.
std::string TexteDuPdf(const fs::path& pdf) {
    std::string texte;
    if (FILE* f = ::popen(("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null").c_str(), "r")) {
        char tampon[4096];
        std::size_t n;
        while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) texte.append(tampon, n);
        ::pclose(f);
    }
    return texte;
}

// Matches plain substrings, with case, and restarts one byte after each hit, so overlapping
// occurrences count too.
std::size_t Compte(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (auto i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

TEST(ImpressionRondesPdf, ToutesLesRondesEtLaRondeChoisie) {
    ApplicationQt();
    DossierTemporaire dossier;
    InstallerRessourcesParDefaut();
    ServicesTest services;
    auto capture = std::make_shared<SortieTest>();
    services.Printer().Installer(std::make_shared<MetriquesQt>(), capture);
    Application app{services};
    Fenetre fenetre{app, 3, "Form3"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};

    // With the real line heights the fullest pages still hold their rounds.
    for (int n : {12, 18}) {
        TableRondes(g, n);
        // The capture keeps adding documents, so it is emptied before each print for at(0) to be
        // the one just made.
        capture->documents.clear();
        ASSERT_TRUE(ImprimerToutesLesRondes(services, {"Open de Lille", " Série unique de  " + std::to_string(n) + "  Joueurs ", n}, g));
        // n players meet in n - 1 rounds, and the sum below rounds the division up. For 12 players
        // there are 11 rounds: at 4 a page, that would be (11 + 3) / 4 = 3 pages.
        const int rondesParPage = RondesParPage(n);
        EXPECT_EQ(static_cast<int>(capture->documents.at(0).pages.size()), (n - 1 + rondesParPage - 1) / rondesParPage) << n;
    }

    TableRondes(g, 8);
    capture->documents.clear();
    ASSERT_TRUE(ImprimerToutesLesRondes(services, {"Open de Lille", "  1ère série      \" Nationale \" ", 8}, g));
    const fs::path toutes = fs::path(BREVALO_RENDER_DIR) / "rondes-8-toutes.pdf";
    fs::create_directories(BREVALO_RENDER_DIR);
    ASSERT_EQ(RendreEnPdf(capture->documents.at(0), toutes), "");
    const std::string texte = TexteDuPdf(toutes);
    // The title stands once on each page, so two hits mean that the 7 rounds of 8 players took two
    // pages. The series name and the BLANCS heading are counted the same way.
    EXPECT_EQ(Compte(texte, "Open de Lille << Résultats >>"), 2u) << texte;
    EXPECT_EQ(Compte(texte, "1ère série"), 2u);
    // Starts at 2 because the first round is written "1ère", which has its own check below.
    for (int r = 2; r <= 7; ++r) EXPECT_EQ(Compte(texte, std::to_string(r) + "ème Ronde"), 1u) << r;
    EXPECT_EQ(Compte(texte, "BLANCS"), 2u);
    // Player 8 has one game in each of the 7 rounds, so a missing or repeated round would change
    // this count.
    EXPECT_EQ(Compte(texte, "(8) Joueur 8"), 7u);
    EXPECT_EQ(Compte(texte, "1ère Ronde"), 1u);

    capture->documents.clear();
    ASSERT_TRUE(ImprimerRondeChoisie(services, {"Open de Lille", "  1ère série      \" Nationale \" ", 8}, g, 3));
    const fs::path une = fs::path(BREVALO_RENDER_DIR) / "rondes-8-ronde-3.pdf";
    ASSERT_EQ(RendreEnPdf(capture->documents.at(0), une), "");
    const std::string ronde = TexteDuPdf(une);
    EXPECT_NE(ronde.find("3ème ronde"), std::string::npos) << ronde;
    EXPECT_NE(ronde.find("Résultats"), std::string::npos);
    // One round of 8 players is 4 games with two names each: more than 8 hits would mean that
    // another round was printed too.
    EXPECT_EQ(Compte(ronde, "Joueur"), 8u);
}

}  // namespace
