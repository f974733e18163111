// The pages an entry rewrites: those of the series typed into, and nothing of
// the other series.
#include <sys/stat.h>

#include <map>

#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "publication/Publication.h"
#include "rounds/EnvironnementRondes.h"
#include "support/PagesPubliees.h"
#include "tournament/Berger.h"

namespace {

namespace fs = std::filesystem;

struct Empreinte {
    ino_t inode = 0;
    std::int64_t modification = 0;
    std::string octets;
    bool operator==(const Empreinte&) const = default;
};

std::map<std::string, Empreinte> Empreintes(const fs::path& dossier) {
    std::map<std::string, Empreinte> e;
    for (const auto& f : fs::directory_iterator(dossier)) {
        struct stat etat {};
        if (::lstat(f.path().c_str(), &etat) != 0) continue;
        e[f.path().filename().string()] = {etat.st_ino, etat.st_mtim.tv_sec * 1000000000LL + etat.st_mtim.tv_nsec,
                                           LireOctets(f.path())};
    }
    return e;
}

}  // namespace

TEST_F(EnvironnementRondes, UneSaisieRecritLesPagesDeSaSerieSeule) {
    Tournoi(4, 3, 2);
    Form3& f = Ouvrir();
    const fs::path publication = Donnees() / "Publication";
    // The first entry finds no index: every page is written.
    Cliquer(f, 2, 2);
    Taper(f, "2");
    // A page of another series that differs from what its tables give: an
    // entry in series 2 does not even compose it.
    ASSERT_TRUE(EcrireFichierEntier(publication / "serie1-classement.html", "<html>ancienne"));
    const auto avant = Empreintes(publication);
    for (const char* page : {"index.html", "serie1-rondes.html", "serie1-classement.html", "serie2-rondes.html",
                             "serie2-classement.html", "serie3-rondes.html", "serie3-classement.html"})
        EXPECT_TRUE(avant.contains(page)) << page;

    const auto verifier = [&](const std::string& quand) {
        const auto apres = Empreintes(publication);
        for (const auto& [nom, empreinte] : avant) {
            // The index is written again for its time, its bytes the same.
            if (nom == "index.html") {
                EXPECT_EQ(apres.at(nom).octets, empreinte.octets) << quand;
            } else if (!nom.starts_with("serie2-")) {
                EXPECT_EQ(apres.at(nom), empreinte) << quand << " " << nom;
            }
        }
        // The series' pages hold what the round table shows now: each game's
        // result from its cells, and each player's total summed from them.
        const std::string rondes = LireOctets(publication / "serie2-rondes.html");
        const std::string classement = LireOctets(publication / "serie2-classement.html");
        std::map<int, double> totaux;
        int resultats = 0;
        const MSFlexGrid& g = f.MSFlexGrid1;
        for (int ligne = 1; ligne < g.Rows(); ++ligne) {
            const std::string blancs = SansBlancs(g.TextMatrix(ligne, 2)), noirs = SansBlancs(g.TextMatrix(ligne, 3));
            if (blancs.empty() || noirs.empty()) continue;
            ++resultats;
            EXPECT_NE(rondes.find("<td class=\"res\">" + blancs + " – " + noirs + "</td>"), std::string::npos) << quand << " " << ligne;
            for (int p = 1; p <= 4; ++p) {
                if (g.TextMatrix(ligne, 1).find(Nom(2, p)) != std::string::npos) totaux[p] += ValeurNumerique(blancs);
                if (g.TextMatrix(ligne, 4).find(Nom(2, p)) != std::string::npos) totaux[p] += ValeurNumerique(noirs);
            }
        }
        // No other result on the page.
        int avecResultat = 0;
        for (std::size_t k = rondes.find(" – "); k != std::string::npos; k = rondes.find(" – ", k + 1)) ++avecResultat;
        EXPECT_EQ(avecResultat, resultats) << quand;
        for (const auto& [p, total] : totaux)
            EXPECT_EQ(LigneDuJoueur(classement, p).at(4), NombreEnTexte(total)) << quand << " " << p;
    };
    Cliquer(f, 3, 2);
    Taper(f, "1");
    EXPECT_NE(LireOctets(publication / "serie2-rondes.html").find("<td class=\"res\">1 – 1</td>"), std::string::npos);
    EXPECT_NE(LireOctets(publication / "serie2-classement.html"), avant.at("serie2-classement.html").octets);
    verifier("après une saisie");

    // A page of the series missing or damaged is written again at the next entry.
    fs::remove(publication / "serie2-classement.html");
    ASSERT_TRUE(EcrireFichierEntier(publication / "serie2-rondes.html", "<html>abîmé"));
    Cliquer(f, 5, 2);
    Taper(f, "0");
    verifier("après une page perdue");
    EXPECT_TRUE(svc.boites.empty());

    // Another day: the index changes, and every page shows the new date.
    svc.date = "15/02/2011";
    Cliquer(f, 6, 2);
    Taper(f, "2");
    for (const auto& [nom, empreinte] : Empreintes(publication))
        EXPECT_NE(empreinte.octets.find("Mis à jour le 15/02/2011"), std::string::npos) << nom;
}

namespace {
int Compter(const std::string& texte, const std::string& motif) {
    int n = 0;
    for (std::size_t k = texte.find(motif); k != std::string::npos; k = texte.find(motif, k + 1)) ++n;
    return n;
}
}  // namespace

// "Abandon d'un joueur": the standings page marks him at once, and the round
// page holds the forfeits filled for him.
TEST_F(EnvironnementRondes, UnAbandonEstPublieAussitot) {
    Tournoi(4, 2, 2);
    Form3& f = Ouvrir();
    const fs::path publication = Donnees() / "Publication";
    const auto partie = PartieDeBerger(4, 1, 1);
    ASSERT_TRUE(partie);
    const int ligne = LigneBerger(4, 1, 1);
    Cliquer(f, ligne, 2);
    Taper(f, "1");  // his round-1 game, a draw
    EXPECT_EQ(LigneDuJoueur(LireOctets(publication / "serie2-classement.html"), partie->blancs).at(2).find("(abandon)"),
              std::string::npos);

    svc.Repondre(Msg::Yes);
    f.Command21.UtilisateurClique();
    Cliquer(f, ligne, 1);
    ASSERT_EQ(svc.boites.size(), 1u);
    const std::vector<std::string> l = LigneDuJoueur(LireOctets(publication / "serie2-classement.html"), partie->blancs);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_TRUE(l[2].ends_with("(abandon)")) << l[2];
    EXPECT_EQ(l[4], "1");  // the draw; his two other games lost by forfeit
    const std::string rondes = LireOctets(publication / "serie2-rondes.html");
    EXPECT_EQ(Compter(rondes, "<td class=\"res\">0F – 2F</td>") + Compter(rondes, "<td class=\"res\">2F – 0F</td>"), 2);
}

// A page that cannot be written is told once while the results are typed
// (they are saved all the same), the web pages state says so, and the next
// rewrite that succeeds ends it.
TEST_F(EnvironnementRondes, DesPagesQuiNeSEcriventPasSontDitesUneFois) {
    Tournoi(4, 2, 2);
    Form3& f = Ouvrir();
    const fs::path publication = Donnees() / "Publication";
    Cliquer(f, 2, 2);
    Taper(f, "2");
    ASSERT_TRUE(svc.boites.empty());
    // A folder where a page goes: no rewrite can replace it, root or not.
    fs::remove(publication / "serie2-rondes.html");
    fs::create_directories(publication / "serie2-rondes.html" / "bloque");
    svc.Repondre(Msg::OK);
    Cliquer(f, 3, 2);
    Taper(f, "1");
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find("Les pages web du tournoi n'ont pas pu être écrites"), std::string::npos);
    EXPECT_NE(svc.boites[0].texte.find("Les résultats sont enregistrés"), std::string::npos);
    EXPECT_TRUE(m.PagesEnRetard);
    Cliquer(f, 5, 2);
    Taper(f, "0");
    EXPECT_EQ(svc.boites.size(), 1u);
    std::unique_ptr<ModulePartage> relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    ASSERT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[2], m.TableResultats[2]);

    fs::remove_all(publication / "serie2-rondes.html");
    Cliquer(f, 6, 2);
    Taper(f, "2");
    EXPECT_EQ(svc.boites.size(), 1u);
    EXPECT_FALSE(m.PagesEnRetard);
    EXPECT_EQ(Compter(LireOctets(publication / "serie2-rondes.html"), " – "), 4);

    // Told again at the next failure after that success.
    fs::remove(publication / "serie2-classement.html");
    fs::create_directories(publication / "serie2-classement.html" / "bloque");
    svc.Repondre(Msg::OK);
    Cliquer(f, LigneBerger(4, 3, 1), 2);
    Taper(f, "1");
    EXPECT_EQ(svc.boites.size(), 2u);
}
