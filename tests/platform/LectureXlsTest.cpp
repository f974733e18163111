// The .xls reading in a child process: what the parent gets back when the
// child crashes, hangs, runs out of memory or sends output that does not check.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/Isolement.h"
#include "platform/LectureXls.h"
#include "support/DossierTemporaire.h"

namespace fs = std::filesystem;

namespace {

const fs::path Donnees = BREVALO_TEST_DATA;
using Issue = ResultatIsole::Issue;

TEST(Isolement, LeResultatDeLEnfantOuSonEchec) {
    EXPECT_EQ(ExecuterIsole([] { return std::string("bonjour\0!", 9); }).octets, std::string("bonjour\0!", 9));
    EXPECT_EQ(ExecuterIsole([] { return std::string(1 << 20, 'x'); }).octets.size(), std::size_t{1} << 20);
    struct Cas {
        const char* quoi;
        std::function<std::string()> travail;
        Issue attendu;
    } cas[] = {
        {"abort", [] { std::abort(); return std::string(); }, Issue::Echec},
        {"signal", [] { std::raise(SIGSEGV); return std::string(); }, Issue::Echec},
        {"exception", []() -> std::string { throw std::runtime_error("x"); }, Issue::Echec},
        {"statut", [] { ::_exit(3); return std::string(); }, Issue::Echec},
        {"mémoire", [] { return std::string(std::size_t{1} << 30, 'x'); }, Issue::Echec},
        {"sortie", [] { return std::string(4096, 'x'); }, Issue::TropLong},
        {"attente", [] { for (;;) ::pause(); return std::string(); }, Issue::Delai},
        {"calcul", [] {
             volatile unsigned i = 0;
             for (;;) i = i + 1u;
             return std::string();
         }, Issue::Delai},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A hang is given no time at all: one that never answers is out of
        // time whatever the wait, so the outcome cannot hang on the machine's
        // speed. A crash report of a sanitized build takes time.
        const double secondes = c.attendu == Issue::Delai ? 0 : 30;
        const ResultatIsole r = ExecuterIsole(c.travail, {secondes, std::size_t{64} << 20, 1000});
        EXPECT_EQ(r.issue, c.attendu);
        EXPECT_TRUE(r.octets.empty());
    }
}

TEST(LectureXls, UnClasseurSainEstLuJusquALaLigneSansNom) {
    const DemandeFeuilleXls demande{2, {1, 2, 3, 4, 11}, 1, 5000};
    const FeuilleXls f = LireFeuilleXls(Donnees / "Liste Nationale.xls", demande);
    ASSERT_EQ(f.issue, FeuilleXls::Issue::Lue);
    ASSERT_EQ(f.lignes.size(), 3u);
    EXPECT_EQ(f.lignes[0], (std::vector<std::string>{"12345", "DE LA TOUR", "Jean Pierre", "1850",
                                                       "Damier Club de la Ville Haute"}));
    EXPECT_EQ(f.lignes[2][1], "1234");
    EXPECT_EQ(f.lignes[2][2], "Zoé");
    EXPECT_EQ(LireFeuilleXls(Donnees / "Liste Nationale.xls", {2, {2}, 0, 2}).lignes.size(), 2u);
}

TEST(LectureXls, IllisibleOuEndommage) {
    DossierTemporaire dossier;
    std::ofstream(dossier.Programme() / "texte.xls") << "Nom;Prénom\nDUPONT;Jean\n";
    struct Cas {
        fs::path fichier;
        int feuille;
        FeuilleXls::Issue attendu;
    } cas[] = {
        {dossier.Programme() / "absent.xls", 1, FeuilleXls::Issue::Absente},
        {dossier.Programme(), 1, FeuilleXls::Issue::Absente},
        // There, but no sound sheet: damaged, whatever the build.
        {dossier.Programme() / "texte.xls", 1, FeuilleXls::Issue::Endommagee},
        {Donnees / "Liste Régionale.xls", 2, FeuilleXls::Issue::Endommagee},
        // Each crashes the library, reads out of its bounds, or opens as a
        // workbook of no version and no sheet.
        {Donnees / "endommages" / "heap-overflow-memcpy.xls", 2, FeuilleXls::Issue::Endommagee},
        {Donnees / "endommages" / "iconv-stack-overread.xls", 1, FeuilleXls::Issue::Endommagee},
        {Donnees / "endommages" / "Nationale deux zéros.xls", 2, FeuilleXls::Issue::Endommagee},
        {Donnees / "endommages" / "Nationale deux octets.xls", 2, FeuilleXls::Issue::Endommagee},
        {Donnees / "endommages" / "Régionale deux octets.xls", 1, FeuilleXls::Issue::Endommagee},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        const FeuilleXls f = LireFeuilleXls(c.fichier, {c.feuille, {1, 2, 3, 4, 13}, 1, 5000});
        EXPECT_EQ(f.issue, c.attendu);
        EXPECT_TRUE(f.lignes.empty());
    }
}

TEST(LectureXls, LaSortieDeLEnfantEstVerifiee) {
    const FeuilleXls sain{FeuilleXls::Issue::Lue, {{"12345", "DURAND"}, {"", "Zoé"}}};
    const std::string octets = CoderFeuilleXls(sain, 2);
    const auto relu = DecoderFeuilleXls(octets, 2, 5000);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->lignes, sain.lignes);
    EXPECT_EQ(DecoderFeuilleXls(CoderFeuilleXls({}, 2), 2, 5000)->issue, FeuilleXls::Issue::Endommagee);
    // Every shorter output is refused: the child died while sending.
    for (std::size_t n = 0; n < octets.size(); ++n) EXPECT_FALSE(DecoderFeuilleXls(octets.substr(0, n), 2, 5000)) << n;
    auto modifie = [&](std::size_t i, char c) {
        std::string o = octets;
        o[i] = c;
        return o;
    };
    const std::pair<const char*, std::string> refuses[] = {
        {"octet de trop", octets + "x"},
        {"entête", modifie(0, 'Y')},
        {"issue", modifie(4, 'Q')},
        {"lignes", modifie(5, 3)},
        {"longueur", modifie(13, 6)},
        {"longueur énorme", modifie(16, '\x7F')},
        {"pas de l'UTF-8", modifie(17, '\xE9')},
        {"Illisible suivi", CoderFeuilleXls({}, 2) + "x"},
    };
    for (const auto& [quoi, o] : refuses) EXPECT_FALSE(DecoderFeuilleXls(o, 2, 5000)) << quoi;
    EXPECT_FALSE(DecoderFeuilleXls(octets, 3, 5000)) << "column count";
    EXPECT_FALSE(DecoderFeuilleXls(octets, 2, 1)) << "more rows than asked";
}

}  // namespace
