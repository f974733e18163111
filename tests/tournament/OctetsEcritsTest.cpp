// The bytes of the data files, pinned: the writers may get faster, never
// different. Each fingerprint (size and FNV-1a hash) was taken from the files
// as the program wrote them before its writers were rewritten for speed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/FichierSequentiel.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreVide.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/FichierGrille.h"
#include "tournament/Inscrits.h"
#include "tournament/NumerosJoueurs.h"
#include "tournament/Resultats.h"
#include "tournament/Tournois.h"

namespace {
namespace fs = std::filesystem;

struct Empreinte {
    std::size_t taille;
    std::uint64_t fnv;
    bool operator==(const Empreinte&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Empreinte& e) {
    return o << "{" << e.taille << "u, 0x" << std::hex << e.fnv << std::dec << "ull}";
}

Empreinte De(const fs::path& fichier) {
    const std::string octets = LireOctets(fichier);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : octets) h = (h ^ c) * 0x100000001b3ull;
    return {octets.size(), h};
}

// A tournament of two series of 8 and the texts that a file may hold: accents,
// characters of the code page above 127 and one it lacks, numbers whole and
// not, an unrated CP, truth values, items holding nothing and empty texts.
void Remplir(ModulePartage& m) {
    m.NomTournoi = "Open d'Hiver";
    const char* const noms[] = {"Lefèvre Élodie", "Œuvre Noël €", "Łukasz Nowak", "Dupont Jean", "Martin Zoé",
                                "Bernard Ça", "Petit Luc", "Moreau Anaïs"};
    for (int s = 0; s < 2; ++s)
        for (int p = 1; p <= 8; ++p) {
            const auto i = static_cast<std::size_t>(24 * s + 3 * p - 2);
            m.TableJoueurs[i] = Valeur::DeTexte(noms[p - 1]);
            m.TableJoueurs[i + 1] = Valeur::DeTexte(p % 3 ? "Damier Lillois" : "Cercle Ñ");
            m.TableJoueurs[i + 2] = p == 5 ? Valeur::DeTexte("  NC ") : Valeur::DeNombre(p == 2 ? 1432.5 : 1500 + 10 * p);
            m.TableJoueurs[i + 500] = Valeur::DeNombre(123456780 + p);
        }
    m.TableJoueurs[60] = Valeur::DeBooleen(true);
    m.TableJoueurs[61] = Valeur::DeTexte("");
    m.TableJoueurs[999] = Valeur::DeNombre(-0.25);
    for (int s = 1; s <= 2; ++s)
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= 8; ++j)
                if (i != j)
                    m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                        (i + j) % 4 == 0 ? "" : (i < j ? "   2" : (i + j) % 3 ? "   0F" : "     1");
}

TEST(OctetsEcrits, LesFichiersDeDonneesGardentLeursOctets) {
    DossierTemporaire dossier;
    auto m = std::make_unique<ModulePartage>();
    Remplir(*m);
    fs::create_directories(DossierDonnees(m->NomTournoi));
    ASSERT_TRUE(EcrireMemoires(*m, Valeur::DeNombre(8)));
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    std::vector<std::string> cellules;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 9; ++r)
            cellules.push_back(r == 0 ? " Adv. " + std::to_string(c) + "R" : c % 2 ? "     " + std::to_string(r % 3) : " N°  " + std::to_string(r) + "-B");
    ASSERT_TRUE(EcrireGrilleSuisse(m->NomTournoi, cellules));
    std::array<int, 161> numeros{};
    for (std::size_t i = 1; i <= 160; ++i) numeros[i] = static_cast<int>((i * 7) % 161);
    ASSERT_TRUE(EcrireNumerosJoueurs(m->NomTournoi, numeros));
    ASSERT_TRUE(EcrireNombreDeRondes(m->NomTournoi, 7));
    const fs::path fiche = DossierTournoi(m->NomTournoi) / "Lefèvre Élodie";
    ASSERT_TRUE(EcrireFicheJoueur(fiche, {Valeur::DeNombre(3), Valeur::DeTexte("Lefèvre Élodie"),
                                          Valeur::DeTexte("Damier Lillois"), Valeur::DeTexte("  NC "),
                                          Valeur::DeNombre(123456789)}));
    fs::create_directories(DossierDonnees("Vide"));
    ASSERT_TRUE(EcrireMemoiresVides("Vide"));

    const struct {
        fs::path fichier;
        Empreinte attendue;
    } cas[] = {
        {FichierDonnees(m->NomTournoi, "Mémoires"), {2676u, 0x6b02d81c27b0a131ull}},
        {FichierDonnees(m->NomTournoi, "Résultats"), {135664u, 0x2a0f8b9f28129fe2ull}},
        {FichierDonnees(m->NomTournoi, "Grille"), {1202u, 0xeeebd7e1eddc8a53ull}},
        {FichierDonnees(m->NomTournoi, "NuméroJoueurs"), {677u, 0xa170e657169c32dull}},
        {FichierDonnees(m->NomTournoi, "NombredeRondes"), {3u, 0x34c9f9180ee5c9d1ull}},
        {fiche, {55u, 0x6a8433d9001a0793ull}},
        {FichierDonnees("Vide", "Mémoires"), {4000u, 0x8dfdfe81e0235c05ull}},
    };
    for (const auto& c : cas) EXPECT_EQ(De(c.fichier), c.attendue) << c.fichier;
}

// A tournament "Open" whose files the organiser has edited by hand.
class FichierEditeALaMain : public ::testing::Test {
protected:
    FichierEditeALaMain() {
        m->NomTournoi = "Open";
        fs::create_directories(DossierDonnees("Open"));
    }
    DossierTemporaire dossier;
    std::unique_ptr<ModulePartage> m = std::make_unique<ModulePartage>();
};

// "Mémoires" written over a file edited by hand: each item the table holds
// unchanged keeps the line as the file had it; a changed one is written anew.
TEST_F(FichierEditeALaMain, MemoiresGardeLesLignesDesItemsInchanges) {
    const fs::path fichier = FichierDonnees("Open", "Mémoires");
    struct Cas {
        const char* ligne;  // as the file holds it
        Valeur enMemoire;
        const char* ecrite;
    };
    const Cas cas[] = {
        {"\"\"", Valeur::Vide(), "\"\""},                         // nothing and the empty text count alike
        {"", Valeur::DeTexte(""), ""},
        {"Le \"Roi\" Lear", Valeur::DeTexte("Le \"Roi\" Lear"), "Le \"Roi\" Lear"},  // a bare quote kept
        {"1850.0", Valeur::DeNombre(1850), "1850.0"},
        {" \"Alice\"  note", Valeur::DeTexte("Alice"), " \"Alice\"  note"},
        {"\"Bruno\"", Valeur::DeTexte("Bruno B"), "\"Bruno B\""},     // changed
        {"1850", Valeur::DeTexte("1850"), "\"1850\""},                // a number become a text
        {"#TRUE#", Valeur::DeBooleen(false), "#FALSE#"},
        {"\"\"", Valeur::DeTexte("Zoé"), "\"Zo\xe9\""},
    };
    std::string avant;
    for (const Cas& c : cas) avant += std::string(c.ligne) + "\r\n";
    ASSERT_TRUE(EcrireFichierEntier(fichier, avant));
    ASSERT_TRUE(LireMemoires(*m));
    for (std::size_t k = 0; k < std::size(cas); ++k) m->TableJoueurs[k + 1] = cas[k].enMemoire;
    ASSERT_TRUE(EcrireMemoires(*m, Valeur::DeNombre(8)));
    const std::string apres = LireOctets(fichier);
    std::size_t debut = 0;
    for (const Cas& c : cas) {
        const std::size_t fin = apres.find("\r\n", debut);
        ASSERT_NE(fin, std::string::npos);
        EXPECT_EQ(apres.substr(debut, fin - debut), c.ecrite) << c.ligne;
        debut = fin + 2;
    }
}

// A double quote that a hand-edited file holds outside quotes survives the
// next save, in "Résultats" as in "Grille".
TEST_F(FichierEditeALaMain, UnGuillemetNuSurvitALaSauvegarde) {
    const fs::path resultats = FichierDonnees("Open", "Résultats");
    ASSERT_TRUE(EcrireFichierEntier(resultats, "\"\"\r\n   2\"\r\n"));
    ASSERT_EQ(LireResultats(*m), LectureResultats::Lu);
    EXPECT_EQ(m->TableResultats[0][0][1], "2\"");  // a bare field: its blanks dropped
    ASSERT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[0][0][1], "2\"");
    ASSERT_TRUE(EcrireGrilleSuisse("Open", {"\"", "N\u00b0 3\"B", " a\"b"}));
    const auto cellules = LireGrilleSuisse("Open");
    ASSERT_TRUE(cellules);
    // What no bare field can hold keeps its place, its quotes made apostrophes.
    EXPECT_EQ(*cellules, (std::vector<std::string>{"'", "N\u00b0 3\"B", " a'b"}));
}

}  // namespace
