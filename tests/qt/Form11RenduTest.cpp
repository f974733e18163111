// The standings window as the Qt front end shows it, and its printed sheet
// rendered to a PDF with the real fonts.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "qt/RenduTournoi.h"
#include "standings/Form11.h"
#include "support/ServicesTest.h"

namespace {

// Fills the model m by hand with players and results before a test loads the window through r.app.
// Joueur writes one player and Partie one game. The tests count series, places and players from 1,
// so index 0 of the tables stays untouched.
struct Rendu : RenduTournoi {
    // k numbers the player over the whole tournament, while p is the place within series s.
    void Joueur(int s, int p, int k) {
        static const char* const noms[] = {"Martin Jean", "Bernard Marie", "Thomas Luc", "Petit Zoé", "Robert Paul",
                                           "Richard Anne", "Durand Hugo", "Dubois Léa", "Moreau Marc", "Laurent Ève"};
        const auto S = static_cast<std::size_t>(s), P = static_cast<std::size_t>(p), K = static_cast<std::size_t>(k);
        // The ten names come round again from k = 11, so the number is appended to keep them
        // distinct: 11 gives "Martin Jean 11".
        const std::string nom = std::string(noms[(k - 1) % 10]) + (k > 10 ? " " + std::to_string(k) : "");
        m.NomsJoueurs[S][P] = nom;
        m.ClubsJoueurs[S][P] = k % 3 ? "Damier Lillois" : "Lens";
        m.CpJoueurs[S][P] = std::to_string(2100 - 13 * k);
        // Each player takes three consecutive items, the number last: k = 1 fills items 1 to 3, k
        // = 9 items 25 to 27.
        m.TableJoueurs[3 * K - 2] = Valeur::DeTexte(nom);
        m.TableJoueurs[3 * K - 1] = Valeur::DeTexte(m.ClubsJoueurs[S][P]);
        m.TableJoueurs[3 * K] = Valeur::DeNombre(2100 - 13 * k);
    }
    // A game is stored twice, once from each side: row i, column j takes ri, and row j, column i
    // takes rj, both behind the same blanks.
    void Partie(int s, int i, int j, const std::string& ri, const std::string& rj, const std::string& blancs = "   ") {
        m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = blancs + ri;
        m.TableResultats[static_cast<std::size_t>(s)][static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = blancs + rj;
    }
};

// The window shown by the front end and saved as "<nom>.png", then its
// printed sheet (one document) as "<nom>.pdf"; returns the pages printed.
std::size_t RendreEtImprimer(Rendu& r, Form11& f, const std::string& nom) {
    FrontEndQt frontEnd(r.app);
    if (RendreFenetre(frontEnd, f).isNull()) {
        ADD_FAILURE() << "the window does not render";
        return 0;
    }
    frontEnd.WidgetDe(f)->resize(1280, 960);
    const QImage image = frontEnd.WidgetDe(f)->grab().toImage();
    EXPECT_FALSE(image.isNull());
    // QImage::save does not create missing directories, so the folder has to exist first.
    QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR));
    image.save(QStringLiteral(BREVALO_RENDER_DIR "/") + QString::fromStdString(nom) + QStringLiteral(".png"));

    auto capture = std::make_shared<SortieTest>();
    // The capturing output must be in place before the click on Command8, which prints.
    r.services.Printer().Installer(std::make_shared<MetriquesQt>(), capture);
    frontEnd.Livrer([&] { f.Command8.UtilisateurClique(); });
    // This also guards documents[0] below. The 0 returned makes the caller's page count fail as
    // well.
    if (capture->documents.size() != 1) {
        ADD_FAILURE() << capture->documents.size() << " documents printed";
        return 0;
    }
    EXPECT_EQ(RendreEnPdf(capture->documents[0], std::filesystem::path(BREVALO_RENDER_DIR) / (nom + ".pdf")), "");
    return capture->documents[0].pages.size();
}

TEST(Form11Rendu, SerieDeHuitAvecTroisRondes) {
    Rendu r;
    r.m.TailleSerie = r.m.TailleSerieChoisie = 8;
    r.m.NombreSeries = 3;
    r.m.NombreJoueurs = 24;
    // Players are numbered on from one series to the next: place 1 of series 2 is k = 9.
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 8; ++p) r.Joueur(s, p, (s - 1) * 8 + p);
    r.m.SerieCourante = 2;
    r.m.FormeAppelante = 3;
    // Three rounds of the Berger table of 8.
    const int rondes[3][4][2] = {{{1, 8}, {2, 7}, {3, 6}, {4, 5}}, {{8, 5}, {6, 4}, {7, 3}, {1, 2}}, {{2, 8}, {3, 1}, {4, 7}, {5, 6}}};
    const char* issues[] = {"2", "1", "0", "2F"};
    // k runs on over the rounds, so the twelve games go through the four outcomes three times.
    int k = 0;
    for (const auto& ronde : rondes)
        for (const auto& partie : ronde) {
            const std::string a = issues[k++ % 4];
            // The opponent's side of each outcome: "2" faces "0", "2F" faces "0F", and "1" faces
            // "1".
            const std::string b = a == "2" ? "0" : a == "0" ? "2" : a == "2F" ? "0F" : "1";
            r.Partie(2, partie[0], partie[1], a, b);
        }
    auto& f = static_cast<Form11&>(r.app.Recharger(11));
    r.app.FinEvenement();
    EXPECT_EQ(RendreEtImprimer(r, f, "form11-serie-de-8"), 1u);
    // Three rounds are filled in, out of the seven in which eight players all meet once.
    EXPECT_EQ(f.Text2.Text(), "3 / 7");
}

TEST(Form11Rendu, SuisseDeVingtCinq) {
    Rendu r;
    r.m.NombreSeries = r.m.SerieSuisse = r.m.SerieCourante = 1;
    r.m.NombreJoueursSuisse = r.m.NombreJoueurs = r.m.TailleSerie = 25;
    r.m.RondesPrevues = 7;
    r.m.FormeAppelante = 20;
    for (int p = 1; p <= 25; ++p) r.Joueur(1, p, p);
    // Thirteen games cover 25 players: the last one pairs 13 with 26, one number past the players
    // filled in. Every third game is a draw.
    for (int p = 1; p <= 13; ++p) r.Partie(1, p, p + 13, p % 3 ? "2" : "1", p % 3 ? "0" : "1", "     ");
    auto& f = static_cast<Form11&>(r.app.Recharger(11));
    r.app.FinEvenement();
    EXPECT_GE(RendreEtImprimer(r, f, "form11-suisse-25"), 1u);
}

}  // namespace
