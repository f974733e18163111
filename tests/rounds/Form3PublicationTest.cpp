// The pages an entry rewrites: those of the series typed into, and nothing of
// the other series.
#include <sys/stat.h>

#include <map>

#include "common/FichierEntier.h"
#include "publication/Publication.h"
#include "rounds/EnvironnementRondes.h"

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

    const auto pagesDeLaSerie = [&] {
        const std::vector<SeriePubliee> series = SeriesPubliees(m);
        return ComposerPagesSerie(m, series[1], std::nullopt, svc.date);
    };
    const auto verifier = [&](const std::string& quand) {
        const auto apres = Empreintes(publication);
        for (const auto& [nom, empreinte] : avant) {
            if (!nom.starts_with("serie2-")) {
                EXPECT_EQ(apres.at(nom), empreinte) << quand << " " << nom;
            }
        }
        // The series' pages hold the tables as they are now: the new result
        // and the standings it gives.
        for (const PagePubliee& page : pagesDeLaSerie())
            EXPECT_EQ(LireOctets(publication / page.fichier), page.contenu) << quand << " " << page.fichier;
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
