// The published pages against the standings window itself, the escaping of
// what the organiser typed, and the writes into "Publication".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Texte.h"
#include "publication/Html.h"
#include "publication/Publication.h"
#include "standings/Classement.h"
#include "standings/GrilleClassement.h"
#include "support/PagesPubliees.h"
#include "tournament/Berger.h"

namespace {

std::string Lire(const fs::path& f) { return LireFichierEntier(f).value_or("<absent>"); }

class PublicationTest : public ClassementTest {
public:
    // Two series of 4 and a Swiss series of 5, some games played in each.
    void TournoiJoue() {
        Tournoi(2, 4, 5);
        m.ResultatsLus = m.AbsencesLues = true;
        fs::create_directories(DossierTournoi(m.NomTournoi));
        for (int s = 1; s <= 3; ++s) {
            m.SerieCourante = s;
            Partie(1, 2, "2", "0");
            Partie(3, 4, "1", "1");
            Partie(2, 3, "0", "2");
            if (s == 3) Partie(4, 5, "2F", "0F");
        }
        m.SerieCourante = 1;
    }
    // The series shown as the standings window's own buttons set it.
    Form11& OuvrirSerie(int s) {
        m.SerieCourante = s;
        m.TailleSerie = m.TailleSerieChoisie;
        if (s == m.SerieSuisse) m.DecalageSuisse = (s - 1) * m.TailleSerie;
        m.FormeAppelante = s == m.SerieSuisse ? 20 : 3;
        return Ouvrir();
    }
    // The standings page holds the window's rows in its order: number, name,
    // total and tie-break.
    static void ExpectCommeLaFenetre(const std::string& page, const MSFlexGrid& g) {
        const int n = g.Rows() - 1;
        const std::vector<std::vector<std::string>> lignes = LignesDesTableaux(page);
        ASSERT_EQ(static_cast<int>(lignes.size()), n);
        for (int r = 1; r <= n; ++r) {
            const std::vector<std::string>& l = lignes[static_cast<std::size_t>(r - 1)];
            ASSERT_EQ(l.size(), 6u) << r;
            const auto cellule = [&](int c) { return EchapperHtml(SansBlancs(g.TextMatrix(r, c))); };
            EXPECT_EQ(l[1], cellule(1)) << r;
            EXPECT_TRUE(l[2].starts_with(cellule(2))) << r << " " << l[2];
            EXPECT_EQ(l[4], cellule(ColonneTotal(n))) << r;
            EXPECT_EQ(l[5], cellule(ColonneDepartage(n))) << r;
        }
    }
};

}  // namespace

// Every row of each series: rank, number, name, CP, total and tie-break as the
// window writes them, in its order, and the window's state left as it was.
TEST_F(PublicationTest, ClassementCommeLaFenetre) {
    TournoiJoue();
    m.VictoireATroisPoints = true;
    for (const SeriePubliee& s : SeriesPubliees(m)) {
        const ModulePartage avant = m;
        const ClassementPublie c = ClasserPourPublication(m, s);
        EXPECT_EQ(m.OrdreClassement, avant.OrdreClassement);
        EXPECT_EQ(m.SerieCourante, avant.SerieCourante);
        EXPECT_EQ(m.TotalPoints, avant.TotalPoints);

        const MSFlexGrid& g = OuvrirSerie(s.serie).MSFlexGrid1;
        const int n = g.Rows() - 1;
        ASSERT_EQ(static_cast<int>(c.lignes.size()), n) << s.serie;
        EXPECT_EQ(c.rondesJouees, SansBlancs(Fenetre11().Text2.Text()));
        EXPECT_EQ(c.enteteDepartage, SansBlancs(g.TextMatrix(0, ColonneDepartage(n))));
        for (int r = 1; r <= n; ++r) {
            const LigneClassementPubliee& l = c.lignes[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(l.numero, SansBlancs(g.TextMatrix(r, 1))) << s.serie << " " << r;
            EXPECT_EQ(l.nom, SansBlancs(g.TextMatrix(r, 2))) << s.serie << " " << r;
            EXPECT_EQ(l.cp, SansBlancs(g.TextMatrix(r, 3))) << s.serie << " " << r;
            EXPECT_EQ(l.total, SansBlancs(g.TextMatrix(r, ColonneTotal(n)))) << s.serie << " " << r;
            EXPECT_EQ(l.departage, SansBlancs(g.TextMatrix(r, ColonneDepartage(n)))) << s.serie << " " << r;
        }
        m = avant;
    }
}

TEST_F(PublicationTest, SeriesEtTableDesRondes) {
    TournoiJoue();
    const std::vector<SeriePubliee> series = SeriesPubliees(m);
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0].genre, GenreSerie::Plusieurs);
    EXPECT_EQ(series[2].genre, GenreSerie::Suisse);
    EXPECT_EQ(series[1].nom, "Série 2");

    const std::vector<PartiePubliee> parties = RondesPubliees(m, series[1]);
    ASSERT_EQ(parties.size(), TableBerger(4).size());
    for (const PartiePubliee& p : parties) {
        EXPECT_EQ(p.nomBlancs, "Joueur " + std::to_string(4 + p.blancs));
        EXPECT_EQ(p.nomNoirs, "Joueur " + std::to_string(4 + p.noirs));
        if ((p.blancs == 1 && p.noirs == 2) || (p.blancs == 2 && p.noirs == 1)) {
            EXPECT_EQ(p.resultatBlancs + p.resultatNoirs, p.blancs == 1 ? "20" : "02");
        }
        if ((p.blancs == 1 && p.noirs == 4) || (p.blancs == 4 && p.noirs == 1)) {
            EXPECT_EQ(p.resultatBlancs, "");
        }
    }
    EXPECT_TRUE(RondesPubliees(m, series[2]).empty());

    SerieUnique(5);
    const std::vector<SeriePubliee> unique = SeriesPubliees(m);
    ASSERT_EQ(unique.size(), 1u);
    EXPECT_EQ(unique[0].taille, 6);
    EXPECT_EQ(RondesPubliees(m, unique[0]).size(), TableBerger(6).size());
}

// What the organiser typed is text on every page, whatever its bytes.
TEST_F(PublicationTest, NomsEtClubsEchappes) {
    EXPECT_EQ(EchapperHtml("<script>alert('x')</script> & \"y\""),
              "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;y&quot;");
    EXPECT_EQ(EchapperHtml("Zoé\xff\x01"), "Zoé\xEF\xBF\xBD\xEF\xBF\xBD");

    TournoiJoue();
    m.NomTournoi = "Open <b>";
    m.NomsSeries[1] = "<i>Elite</i>";
    for (int s = 1; s <= 3; ++s) {
        m.NomsJoueurs[static_cast<std::size_t>(s)][1] = "<script>";
        m.ClubsJoueurs[static_cast<std::size_t>(s)][2] = "<img src=x onerror=alert(1)>";
    }
    m.TableJoueurs[1] = Valeur::DeTexte("<script>");
    m.TableJoueurs[3 * 9 - 1] = Valeur::DeTexte("A&B");
    RondeSuissePubliee ronde{1, {{1, 1, 2, "<script>", "B", 1, 2, "", ""}}, {}};
    for (const PagePubliee& p : ComposerPages(m, ronde, "14/02/2011", "10:00")) {
        EXPECT_EQ(p.contenu.find("<script"), std::string::npos) << p.fichier;
        EXPECT_EQ(p.contenu.find("<img"), std::string::npos) << p.fichier;
        EXPECT_EQ(p.contenu.find("<b>"), std::string::npos) << p.fichier;
        EXPECT_EQ(p.contenu.find("<i>"), std::string::npos) << p.fichier;
        EXPECT_TRUE(p.contenu.starts_with("<!DOCTYPE html>")) << p.fichier;
    }
}

TEST_F(PublicationTest, EcritureDansLeDossier) {
    TournoiJoue();
    const fs::path d = DossierPublication(m.NomTournoi);
    ASSERT_TRUE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
    for (const char* f : {"index.html", "serie1-rondes.html", "serie2-rondes.html", "serie1-classement.html",
                          "serie3-classement.html", "serie3-appariements.html"})
        EXPECT_TRUE(fs::is_regular_file(d / f)) << f;
    EXPECT_NE(Lire(d / "serie3-appariements.html").find("pas encore faits"), std::string::npos);

    // The Swiss window's round stays when another window saves.
    ASSERT_TRUE(Publier(m, RondeSuissePubliee{2, {{1, 3, 1, "Joueur 11", "Joueur 9", 1, 2, "", ""}}, {}}, "15/02/2011", "10:00"));
    ASSERT_TRUE(Publier(m, std::nullopt, "15/02/2011", "10:00"));
    EXPECT_NE(Lire(d / "serie3-appariements.html").find("Joueur 11"), std::string::npos);

    // A link planted in the folder is never written through; the other pages are.
    const fs::path dehors = dossier.Programme() / "dehors.txt";
    { std::ofstream(dehors) << "garde"; }
    fs::remove(d / "index.html");
    fs::create_symlink(dehors, d / "index.html");
    EXPECT_FALSE(Publier(m, std::nullopt, "16/02/2011", "10:00"));
    EXPECT_EQ(Lire(dehors), "garde");
    EXPECT_NE(Lire(d / "serie1-classement.html").find("16/02/2011"), std::string::npos);
    fs::remove(d / "index.html");

    // A tournament of fewer series leaves no page of the others.
    m.NombreSeries = 2;
    m.SerieSuisse = 0;
    ASSERT_TRUE(Publier(m, std::nullopt, "16/02/2011", "10:00"));
    EXPECT_FALSE(fs::exists(d / "serie3-classement.html"));
    EXPECT_FALSE(fs::exists(d / "serie3-appariements.html"));
    EXPECT_EQ(Lire(d / "index.html").find("serie3"), std::string::npos);
}

TEST_F(PublicationTest, DossierPublicationQuiEstUnLien) {
    TournoiJoue();
    const fs::path ailleurs = dossier.Programme() / "ailleurs";
    fs::create_directories(ailleurs);
    fs::create_directories(DossierDonnees(m.NomTournoi));
    fs::create_directory_symlink(ailleurs, DossierPublication(m.NomTournoi));
    EXPECT_FALSE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
    EXPECT_TRUE(fs::is_empty(ailleurs));
}

// After a save of one series, its pages alone: here the Swiss series' pairings
// and standings; the other series' pages are not even composed, unless the
// index changes (another day), when every page is written again.
TEST_F(PublicationTest, PagesDUneSeuleSerie) {
    TournoiJoue();
    const fs::path d = DossierPublication(m.NomTournoi);
    ASSERT_TRUE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
    ASSERT_TRUE(EcrireFichierEntier(d / "serie1-classement.html", "ancienne"));
    m.SerieCourante = 3;
    Partie(1, 3, "2", "0");
    const RondeSuissePubliee ronde{2, {{1, 1, 3, "Joueur 9", "Joueur 11", 1, 2, "2", "0"}}, {}};
    ASSERT_TRUE(PublierSerie(m, 3, ronde, "14/02/2011", "10:05"));
    EXPECT_EQ(Lire(d / "serie1-classement.html"), "ancienne");
    // The index alone is written again for its time.
    EXPECT_NE(Lire(d / "index.html").find("Mis à jour le 14/02/2011<span class=\"heure\"> à 10:05</span>"),
              std::string::npos);
    const std::vector<std::vector<std::string>> tables = LignesDesTableaux(Lire(d / "serie3-appariements.html"));
    EXPECT_EQ(tables, (std::vector<std::vector<std::string>>{{"1", "1. Joueur 9 (1)", "2 – 0", "3. Joueur 11 (2)"}}));
    const std::string classement = Lire(d / "serie3-classement.html");
    const MSFlexGrid& g = OuvrirSerie(3).MSFlexGrid1;
    ExpectCommeLaFenetre(classement, g);
    EXPECT_EQ(LigneDuJoueur(classement, 1).at(4), "4");  // 2 + 2 by hand

    ASSERT_TRUE(PublierSerie(m, 3, ronde, "15/02/2011", "10:00"));
    EXPECT_NE(Lire(d / "serie1-classement.html").find("15/02/2011"), std::string::npos);
    EXPECT_NE(Lire(d / "serie3-appariements.html").find("Joueur 11"), std::string::npos);
}

// No page is made from a module whose results or marks were not read: the
// pages of a tournament just opened would show it without them.
TEST_F(PublicationTest, RienQueDeLEtatComplet) {
    TournoiJoue();
    for (const auto& [resultats, absences] : {std::pair{false, true}, std::pair{true, false}}) {
        m.ResultatsLus = resultats;
        m.AbsencesLues = absences;
        EXPECT_FALSE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
        EXPECT_FALSE(PublierSerie(m, 1, std::nullopt, "14/02/2011", "10:00"));
        EXPECT_FALSE(fs::exists(DossierPublication(m.NomTournoi) / "index.html"));
    }
    // The Swiss standings wait for the Swiss window's colour balances; those
    // of the other series do not.
    m.ResultatsLus = m.AbsencesLues = true;
    const fs::path d = DossierPublication(m.NomTournoi);
    ASSERT_TRUE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
    for (const char* page : {"serie1-classement.html", "serie3-classement.html"})
        ASSERT_TRUE(EcrireFichierEntier(d / page, "ancienne"));
    ASSERT_TRUE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
    EXPECT_EQ(Lire(d / "serie3-classement.html"), "ancienne");
    EXPECT_NE(Lire(d / "serie1-classement.html"), "ancienne");
    for (int p = 1; p <= 5; ++p) m.EcartCouleurs[static_cast<std::size_t>(p)] = 0;
    ASSERT_TRUE(Publier(m, std::nullopt, "14/02/2011", "10:00"));
    EXPECT_NE(Lire(d / "serie3-classement.html").find("Rondes jouées"), std::string::npos);

    // The first failure is told, the next ones not, until a rewrite succeeds.
    EXPECT_FALSE(IssuePublication(m, false).empty());
    EXPECT_TRUE(m.PagesEnRetard);
    EXPECT_TRUE(IssuePublication(m, false).empty());
    EXPECT_TRUE(IssuePublication(m, true).empty());
    EXPECT_FALSE(m.PagesEnRetard);
    EXPECT_FALSE(IssuePublication(m, false).empty());
    EXPECT_EQ(TexteHeure(0), "00:00");
    EXPECT_EQ(TexteHeure(15 * 3600 + 42 * 60 + 59.5), "15:42");
}
