// The published pages rendered by a headless Chromium at a phone's and a
// desktop's width: the text it lays out holds the ranks, names and pairings
// that the standings and the pairing functions give, in their order. The
// screenshots stay in the build folder for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Dossiers.h"
#include "publication/Publication.h"
#include "standings/Classement.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/ImpressionAppariements.h"
#include "swiss/PublicationSuisse.h"

namespace {

// BREVALO_CHROMIUM, else chromium or chromium-browser on the PATH.
std::string Chromium() {
    // An empty variable counts as unset. A value that is set wins at once, without the executable
    // check made on the PATH entries.
    if (const char* c = std::getenv("BREVALO_CHROMIUM"); c && *c) return c;
    const char* path = std::getenv("PATH");
    std::string chemins = path ? path : "";
    // The whole PATH is searched for the first name before the second is tried, so chromium in a
    // late directory still beats chromium-browser in an early one.
    for (const char* nom : {"chromium", "chromium-browser"}) {
        std::size_t debut = 0;
        while (debut <= chemins.size()) {
            // With no colon left, min turns npos into the length, so the last entry is cut like
            // the others. For "/usr/bin:/bin", fin is 8 then 13, and debut becomes 9 then 14, past
            // the length of 13, which ends the loop.
            const std::size_t fin = std::min(chemins.find(':', debut), chemins.size());
            const fs::path f = fs::path(chemins.substr(debut, fin - debut)) / nom;
            // An empty entry leaves a bare file name with no parent. It is skipped, or access
            // would look in the current directory.
            if (!f.parent_path().empty() && ::access(f.c_str(), X_OK) == 0) return f.string();
            debut = fin + 1;
        }
    }
    return "";
}

// Quotes a text for the shell. Inside single quotes only the quote itself is special, so it closes
// the string, adds an escaped quote and reopens: L'Open becomes 'L'\''Open'.
std::string Guillemets(const std::string& t) {
    std::string r = "'";
    for (char c : t) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// Runs the browser on one page; its standard output.
std::string Executer(const std::string& chromium, const fs::path& profil, const std::string& options,
                     const fs::path& page) {
    std::string commande = Guillemets(chromium) +
                           " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
                           " --disable-component-update --disable-sync --user-data-dir=" +
                           Guillemets(profil.string());
    // Chromium refuses to start as root with its sandbox on, as happens in many containers.
    if (::geteuid() == 0) commande += " --no-sandbox";
    // The options go to the shell as they stand, so a caller must quote any path inside them.
    // Browser messages on stderr are dropped to keep the output to the dumped page.
    commande += " " + options + " " + Guillemets("file://" + page.string()) + " 2>/dev/null";
    std::string sortie;
    // pclose runs on every way out and waits for the browser to end, so a screenshot is finished
    // by the time the caller looks for it.
    std::unique_ptr<FILE, int (*)(FILE*)> p(::popen(commande.c_str(), "r"), &::pclose);
    // A failed launch gives an empty text, which the callers assert against when they ask for the
    // DOM.
    if (!p) return sortie;
    char tampon[65536];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, p.get())) > 0;) sortie.append(tampon, n);
    return sortie;
}

// A text as the browser writes it back into the DOM it dumps.
std::string CommeLeDom(const std::string& t) {
    std::string r;
    // Only these three are escaped when a text node is written back. Quotes and apostrophes come
    // out plain, even where the page's source had entities for them.
    for (char c : t) r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return r;
}

// Each text in turn, each after the one before.
::testing::AssertionResult DansLOrdre(const std::string& dom, const std::vector<std::string>& textes) {
    std::size_t position = 0;
    for (const std::string& t : textes) {
        const std::size_t trouve = dom.find(CommeLeDom(t), position);
        if (trouve == std::string::npos)
            return ::testing::AssertionFailure() << "« " << t << " » missing after position " << position;
        // The next search starts past this match, so a text expected twice in a row must be there
        // twice.
        position = trouve + t.size();
    }
    return ::testing::AssertionSuccess();
}

// Adds to the standings fixture an empty window, number 90, to serve as the parent that a grid
// needs when a test builds one outside its usual window.
class NavigateurTest : public ClassementTest {
public:
    NavigateurTest() {
        app.Enregistrer(90, [](Application& a) { return std::make_unique<FenetreVide>(a, 90); });
        app.Montrer(90);
        hote = app.Trouver<Fenetre>(90);
    }
    Fenetre* hote = nullptr;
};

}  // namespace

TEST_F(NavigateurTest, PagesRenduesAuxLargeursDuTelephoneEtDuBureau) {
    const std::string chromium = Chromium();
    ASSERT_FALSE(chromium.empty()) << "no chromium on the PATH (scripts/install-deps.sh installs it)";

    // Two series of 4 and a Swiss series of 6 in its first round.
    Tournoi(2, 4, 6);
    // Both flags must be set, as publishing is refused while results or absences are unread.
    m.ResultatsLus = m.AbsencesLues = true;
    fs::create_directories(DossierTournoi(m.NomTournoi));
    // A hostile name in series 1: it must reach the reader as text, and the check on each page
    // below fails if it becomes an element.
    m.NomsJoueurs[1][2] = "<script>alert(1)</script>";
    for (int s = 1; s <= 2; ++s) {
        m.SerieCourante = s;
        Partie(1, 2, "2", "0");
        Partie(3, 4, "1", "1");
    }
    m.SerieCourante = 3;
    m.NombreColonnesGrille = 2 * 5 + 6;
    // One row for each of the six players, plus row 0 for the headings; player p sits in row p.
    m.NombreLignesGrille = 6 + 1;
    MSFlexGrid grille(*hote, "MSFlexGrid1");
    grille.SetRows(m.NombreLignesGrille);
    grille.SetCols(m.NombreColonnesGrille);
    for (int p = 1; p <= 6; ++p) {
        grille.SetTextMatrix(p, 1, m.NomsJoueurs[3][static_cast<std::size_t>(p)]);
        m.RangSuisse[static_cast<std::size_t>(p)] = p;
    }
    ApparierPremiereRonde(grille, 6, 0, false, 1);
    // The pairing was done with series 3 current; publishing then starts from series 1 and must
    // still cover all three.
    m.SerieCourante = 1;
    ASSERT_TRUE(PublierAvecGrille(m, grille, "14/02/2011", "10:00"));

    const fs::path dossier = DossierPublication(m.NomTournoi);
    const fs::path rendus = fs::path(BREVALO_RENDER_DIR) / "publication";
    fs::create_directories(rendus);
    const fs::path profil = dossier.parent_path().parent_path().parent_path() / "profil-chromium";

    struct Page {
        std::string fichier;
        std::vector<std::string> attendus;
    };
    std::vector<Page> pages;
    // The order matters here: a "Classement" has to come between "Série 1" and "Série 2", and
    // "Appariements" after "Série 3".
    pages.push_back({NomPageIndex(), {"Open", "Série 1", "Classement", "Série 2", "Série 3", "Appariements"}});
    std::vector<std::string> rondes = {"Ronde 1"};
    // Expected texts come from the publication functions themselves, so this test judges what the
    // browser shows, not whether the pairings or standings are right.
    for (const PartiePubliee& p : RondesPubliees(m, SeriesPubliees(m)[0]))
        if (p.ronde == 1) rondes.insert(rondes.end(), {p.nomBlancs, p.nomNoirs});
    pages.push_back({NomPageRondes(1), rondes});
    std::vector<std::string> tables;
    // For each table its number, then White, then Black; both are player numbers that index the
    // names of series 3.
    for (const TableRonde& t : TablesDeLaRonde(m, grille, 1))
        tables.insert(tables.end(), {std::to_string(t.table), m.NomsJoueurs[3][static_cast<std::size_t>(t.blancs)],
                                     m.NomsJoueurs[3][static_cast<std::size_t>(t.noirs)]});
    pages.push_back({NomPageAppariements(3), tables});
    for (const SeriePubliee& s : SeriesPubliees(m)) {
        std::vector<std::string> rangs;
        for (const LigneClassementPubliee& l : ClasserPourPublication(m, s).lignes)
            rangs.insert(rangs.end(), {l.rang, l.nom, l.total});
        pages.push_back({NomPageClassement(s.serie), rangs});
    }

    for (const Page& page : pages)
        for (int largeur : {360, 1280}) {
            SCOPED_TRACE(page.fichier + " at " + std::to_string(largeur));
            const std::string taille = "--window-size=" + std::to_string(largeur) + ",900";
            const std::string dom = Executer(chromium, profil, taille + " --dump-dom", dossier / page.fichier);
            // Stops here, since an empty output would also pass the search for a script element
            // below.
            ASSERT_FALSE(dom.empty());
            EXPECT_TRUE(DansLOrdre(dom, page.attendus));
            EXPECT_EQ(dom.find("<script"), std::string::npos);
            const fs::path image = rendus / (fs::path(page.fichier).stem().string() + "-" + std::to_string(largeur) + ".png");
            // A picture left by an earlier run would satisfy the existence check, so it goes
            // first.
            fs::remove(image);
            Executer(chromium, profil, taille + " --screenshot=" + Guillemets(image.string()), dossier / page.fichier);
            EXPECT_TRUE(fs::exists(image));
        }
}

// The pairings page lists, after the tables, the players at no table in the
// round as the printed pairings do: an exempt, an absent and a withdrawn one.
TEST_F(NavigateurTest, AppariementsAvecExemptAbsentEtAbandon) {
    const std::string chromium = Chromium();
    ASSERT_FALSE(chromium.empty()) << "no chromium on the PATH (scripts/install-deps.sh installs it)";

    SuisseSeule(7);
    m.ResultatsLus = m.AbsencesLues = true;
    fs::create_directories(DossierTournoi(m.NomTournoi));
    // Seven players make an odd field, so an eighth row stands for the fictitious player, the XXX
    // one at the end of the names.
    m.JoueurFictif = 1;
    m.NombreColonnesGrille = 2 * 5 + 6;
    m.NombreLignesGrille = 8 + 1;
    MSFlexGrid grille(*hote, "MSFlexGrid1");
    grille.SetRows(m.NombreLignesGrille);
    grille.SetCols(m.NombreColonnesGrille);
    const char* const noms[] = {"", "ROBERT Zoé", "ROBERT Alain", "MARTIN Léa", "DUBOIS Paul", "PETIT Jean", "DURAND Anne",
                                "LEROY Marc", "  XXX "};
    // Index 0 is filler, to match the grid's rows. The suffix is the colour of the row's own
    // player: row 3 holds "-N" against 4 and row 4 "-B" against 3, so DUBOIS is White and is
    // expected before MARTIN. Rows 5 to 8 hold a mark instead of an opponent.
    const std::string adversaires[] = {"", TexteAdversaire(2, "-B"), TexteAdversaire(1, "-N"), TexteAdversaire(4, "-N"),
                                       TexteAdversaire(3, "-B"), MarqueExempt, MarqueAbsent, MarqueAbandon, MarqueHorsJeu};
    for (int p = 1; p <= 8; ++p) {
        grille.SetTextMatrix(p, 1, noms[p]);
        grille.SetTextMatrix(p, ColonneAdversaire(1), adversaires[p]);
        m.RangSuisse[static_cast<std::size_t>(p)] = p;
    }
    // Only the first table has a result, so the page has to show one table with a score and one
    // still without.
    grille.SetTextMatrix(1, ColonneResultat(1), "2");
    grille.SetTextMatrix(2, ColonneResultat(1), "0");
    ASSERT_TRUE(PublierAvecGrille(m, grille, "14/02/2011", "10:00"));

    const fs::path page = DossierPublication(m.NomTournoi) / NomPageAppariements(1);
    const fs::path rendus = fs::path(BREVALO_RENDER_DIR) / "publication";
    fs::create_directories(rendus);
    // One more step up than in the test above, because this starts from the page and not from its
    // folder; both reach the same browser profile.
    const fs::path profil = page.parent_path().parent_path().parent_path().parent_path() / "profil-chromium";
    for (int largeur : {360, 1280}) {
        SCOPED_TRACE(largeur);
        const std::string taille = "--window-size=" + std::to_string(largeur) + ",900";
        const std::string dom = Executer(chromium, profil, taille + " --dump-dom", page);
        ASSERT_FALSE(dom.empty());
        // Written by hand: the leader's table first, White by his cell's colour.
        EXPECT_TRUE(DansLOrdre(dom, {"Appariements de la ronde 1", "1", "1. ROBERT Zoé (1)", "2 – 0", "2. ROBERT Alain (2)",
                                     "2", "4. DUBOIS Paul (4)", "3. MARTIN Léa (3)", "Sans partie à cette ronde",
                                     "5. PETIT Jean (5) : Exempt (gagne)", "6. DURAND Anne (6) : Absent (perd par forfait)",
                                     "7. LEROY Marc (7) : Abandon (perd par forfait)"}));
        // The fictitious player must appear neither at a table nor among those without a game.
        EXPECT_EQ(dom.find("XXX"), std::string::npos);
        const fs::path image = rendus / ("appariements-sans-partie-" + std::to_string(largeur) + ".png");
        fs::remove(image);
        Executer(chromium, profil, taille + " --screenshot=" + Guillemets(image.string()), page);
        EXPECT_TRUE(fs::exists(image));
    }
}
