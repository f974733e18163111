// Every window at three screen sizes, after a played tournament: no caption
// is drawn outside its face and no control lies outside its window. The
// renders are kept to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QScrollBar>
#include <filesystem>
#include <string>

#include "app/Fenetres.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/FrontEndQt.h"
#include "platform/qt/GrilleQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/Polices.h"
#include "platform/qt/ServicesQt.h"
#include "platform/qt/VuesControles.h"
#include "qt/EnvironnementQt.h"
#include "sheets/RessourcesParDefaut.h"
#include "standings/Form11.h"
#include "standings/GrilleClassement.h"
#include "support/DossierTemporaire.h"
#include "swiss/Form20.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/Berger.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Inscrits.h"
#include "tournament/Resultats.h"

namespace {

// Builds a tournament in a temporary folder, opens its windows at a simulated screen size and
// checks the geometry of the real Qt widgets. Tournoi fills the shared module m and writes the
// player and result files; each window is then reloaded through Application, rendered, resized and
// handed to the checks. Those checks return text, empty when all is well, so a failed EXPECT_EQ
// prints the whole list of defects. In the mixed tournament the Swiss rounds are played through
// window 20's own controls, and its standings are then opened from there. Windows share m and run
// in a set order, so what one leaves there is what the next one sees.
class ServicesEcran : public ServicesQt {
public:
    explicit ServicesEcran(QSize taille) : taille_(taille) {}
    GeometrieEcran EcranMaximise() override {
        // Fifteen units to a pixel: 1024 x 768 becomes 15360 x 11520. The same pair is returned
        // twice, so no part of the screen is set aside.
        const float w = static_cast<float>(taille_.width()) * 15, h = static_cast<float>(taille_.height()) * 15;
        return {w, h, w, h};
    }
    int MsgBox(const std::string&, int style) override {
        // The low three bits of the style hold the set of buttons; whatever is added above them
        // must not hide a yes/no question. Such questions get No, other boxes OK, so no box waits
        // for a user.
        const int boutons = style & 7;
        return boutons == Msg::YesNo || boutons == Msg::YesNoCancel ? Msg::No : Msg::OK;
    }
    std::string DateDuJour() override { return "14/02/2027"; }

private:
    QSize taille_;
};

// Selects which builder the constructor of Tournoi runs, and with it which windows and extra
// checks the test goes through.
enum class Genre { Mixte, SerieUnique };

const char* const Familles[] = {"Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard",
                                "Durand", "Dubois", "Moreau", "Laurent", "Simon", "Lefèvre"};

// The order of the members matters: app holds on to services and its windows work on m, so both
// are built before app and destroyed after it. The folder comes first and so goes last.
struct Tournoi {
    DossierTemporaire dossier;
    ServicesEcran services;
    ModulePartage m;
    Application app{services};

    Tournoi(Genre genre, QSize ecran) : services(ecran) {
        ApplicationQt();
        InstallerRessourcesParDefaut();
        EnregistrerFenetres(app, m);
        services.Printer().Installer(std::make_shared<MetriquesQt>(), nullptr);
        app.Montrer(1);  // the scale factors of this screen
        app.FinEvenement();
        m.NomTournoi = "Open de Lille";
        const auto donnees = dossier.Tournois() / m.NomTournoi / "Données";
        // Needs NomTournoi set. This creates the tournament's own folder as well, where Joueur
        // writes its files, so it must come before either builder runs.
        std::filesystem::create_directories(donnees);
        for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
        if (genre == Genre::Mixte) Mixte();
        else Unique();
    }

    // The name, club and rating the composition shows at its place in the series.
    void Place(int serie, int place, int k) {
        // Joueur(k) must have run before, since the values are copied from TableJoueurs. That
        // table has three entries per player, starting at index 1: player 1 has 1 to 3, player 17
        // has 49 to 51.
        const auto s = static_cast<std::size_t>(serie), p = static_cast<std::size_t>(place);
        const auto i = static_cast<std::size_t>(3 * k - 2);
        m.NomsJoueurs[s][p] = m.TableJoueurs[i].EnTexte();
        m.ClubsJoueurs[s][p] = m.TableJoueurs[i + 1].EnTexte();
        m.CpJoueurs[s][p] = m.TableJoueurs[i + 2].EnTexte();
    }
    void Joueur(int k) {
        // The twelve family names come round again (k = 1 and k = 13 share one), so the number at
        // the end keeps names distinct. It has to, because the name is also the name of the
        // player's file.
        const std::string nom = std::string(Familles[(k - 1) % 12]) + " Jean-" + std::to_string(k);
        const std::string club = k % 3 ? "Damier Lillois" : "Lens";
        const auto i = static_cast<std::size_t>(3 * k - 2);
        m.TableJoueurs[i] = Valeur::DeTexte(nom);
        m.TableJoueurs[i + 1] = Valeur::DeTexte(club);
        // Ratings fall by 13 per player, from 2087 for k = 1 to 1710 for k = 30, so no two are
        // equal.
        m.TableJoueurs[i + 2] = Valeur::DeNombre(2100 - 13 * k);
        EXPECT_TRUE(EcrireFicheJoueur(dossier.Tournois() / m.NomTournoi / nom,
                                      {Valeur::DeNombre(k), Valeur::DeTexte(nom), Valeur::DeTexte(club),
                                       Valeur::DeNombre(2100 - 13 * k), Valeur::DeTexte(std::to_string(10000 + k))}));
    }
    void Jouer(int serie, int n, int rondes) {
        // Four outcomes in turn, White's score first. The counter runs on from round to round: the
        // 28 games of a full series of 8 give seven of each.
        const char* const issues[][2] = {{"2", "0"}, {"1", "1"}, {"0", "2"}, {"2F", "0F"}};
        int k = 0;
        for (const PartieBerger& p : TableBerger(n)) {
            // Stopping here relies on the table listing its games in order of round.
            if (p.ronde > rondes) break;
            const auto& issue = issues[k++ % 4];
            auto& r = m.TableResultats[static_cast<std::size_t>(serie)];
            // Each game is stored twice, in White's row under Black's number and the reverse, so
            // the two cells must be written together. Scores carry three leading spaces.
            r[static_cast<std::size_t>(p.blancs)][static_cast<std::size_t>(p.noirs)] = std::string("   ") + issue[0];
            r[static_cast<std::size_t>(p.noirs)][static_cast<std::size_t>(p.blancs)] = std::string("   ") + issue[1];
        }
    }
    // Two series of 8 played to their end, then a Swiss series of 14 whose
    // rounds the test plays in its window.
    void Mixte() {
        m.TailleSerieChoisie = m.TailleSerie = 8;
        m.NombreSeries = 3;
        m.SerieSuisse = 3;
        m.NombreJoueursSuisse = 14;
        m.RondesPrevues = 5;
        // 8 + 8 + 14: players 1 to 8 form series 1, 9 to 16 series 2, and 17 to 30 the Swiss
        // series.
        m.NombreJoueurs = 30;
        for (int k = 1; k <= 30; ++k) Joueur(k);
        for (int p = 1; p <= 14; ++p) {
            // The Swiss players follow the 16 of the first two series. Place 1 is player 17, read
            // from entries 49 and 50, with the rating 2100 - 221 written as " 1879".
            const int k = 16 + p;
            auto& ligne = m.TableComposition[static_cast<std::size_t>(p)];
            ligne[0] = std::to_string(p);
            ligne[1] = m.TableJoueurs[static_cast<std::size_t>(3 * k - 2)].EnTexte();
            ligne[2] = m.TableJoueurs[static_cast<std::size_t>(3 * k - 1)].EnTexte();
            ligne[3] = " " + std::to_string(2100 - 13 * k);
        }
        for (int s = 1; s <= 2; ++s)
            for (int p = 1; p <= 8; ++p) Place(s, p, 8 * (s - 1) + p);
        for (int p = 1; p <= 14; ++p) Place(3, p, 16 + p);
        EXPECT_TRUE(EcrireMemoires(m, Valeur::DeNombre(8)));
        // Seven rounds are a complete round robin for 8 players. The Swiss series gets no result
        // here.
        Jouer(1, 8, 7);
        Jouer(2, 8, 7);
        m.SerieCourante = 1;
        EXPECT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    }
    // One series of 24, eleven rounds played.
    void Unique() {
        // The size chosen is larger than the 24 players entered, so six places of the series stay
        // empty.
        m.TailleSerieChoisie = m.TailleSerie = 30;
        m.NombreSeries = 1;
        m.NombreJoueurs = 24;
        for (int k = 1; k <= 24; ++k) {
            Joueur(k);
            Place(1, k, k);
        }
        EXPECT_TRUE(EcrireMemoires(m, Valeur::DeNombre(30)));
        // 11 rounds of 12 games make 132 of the 276 possible, so the cross table is shown partly
        // filled.
        Jouer(1, 24, 11);
        m.SerieCourante = 1;
        EXPECT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    }
};

// What is wrong on the window as shown: controls outside it, captions
// outside their face. (No window needs an exception: every caption fits its
// face once drawn smaller, down to 80 %.)
std::string Defauts(FrontEndQt& frontEnd, Fenetre& f) {
    std::string defauts;
    QWidget* fenetre = frontEnd.WidgetDe(f);
    // One pixel of slack on each side, so that rounding in the scaling is not reported; the text
    // check below allows the same.
    const QRect dedans = fenetre->rect().adjusted(-1, -1, 1, 1);
    for (const Controle* c : f.Controles()) {
        QWidget* w = frontEnd.WidgetDe(*c);
        // isVisibleTo asks whether the control would show with its window, so this works even if
        // the window itself is not on screen. Hidden and empty controls have nothing to check.
        if (!w || !w->isVisibleTo(fenetre) || w->size().isEmpty()) continue;
        // A control may sit inside a frame, so its corner is mapped to the window before
        // comparing.
        const QRect place(w->mapTo(fenetre, QPoint(0, 0)), w->size());
        if (!dedans.contains(place))
            defauts += "\n  " + c->Nom() + " lies outside the window at " + std::to_string(place.x()) + "," +
                       std::to_string(place.y()) + " " + std::to_string(place.width()) + "x" + std::to_string(place.height());
        const auto dessin = TexteDessineDe(*c, *w);
        if (dessin && !dessin->face.adjusted(-1, -1, 1, 1).contains(dessin->texte))
            defauts += "\n  " + c->Nom() + " draws its text " + std::to_string(dessin->texte.width()) + "x" +
                       std::to_string(dessin->texte.height()) + " in a face of " + std::to_string(dessin->face.width()) +
                       "x" + std::to_string(dessin->face.height());
    }
    return defauts;
}

// Plays the Swiss window's rounds 1 to `rondes` as the organiser does: the
// results typed on White's rows (wins, draws and losses in turn), the next
// round paired after each.
void JouerSuisse(Form20& f, int rondes) {
    const char* const issues[] = {"2", "1", "0"};
    int k = 0;
    for (int ronde = 1; ronde <= rondes; ++ronde) {
        // Round 1 must already be paired when the window opens; only later rounds are asked for,
        // once the previous results are in.
        if (ronde > 1) f.Command2.UtilisateurClique();
        for (int p = 1; p <= 14; ++p) {
            const std::string c = f.MSFlexGrid1.TextMatrix(p, ColonneAdversaire(ronde));
            // Picks one row per game. With no colour in the cell, the lower number enters the
            // result: if 3 meets 10, row 3 types it and row 10 is skipped.
            if (CouleurCellule(c) == 'B' || (CouleurCellule(c) == 0 && p < NumeroAdversaire(c))) {
                // The click chooses the cell that the text typed next belongs to, so it must come
                // first.
                f.MSFlexGrid1.UtilisateurCliqueCellule(p, ColonneResultat(ronde));
                f.Text1.UtilisateurSaisit(issues[k++ % 3]);
            }
        }
    }
}

// What keeps a cell out of reach: with the grid's bars at their ends, the
// cell must show in its view, and hold a text when it should.
std::string HorsDePortee(FrontEndQt& frontEnd, const MSFlexGrid& g, int ligne, int colonne, bool rempli) {
    const std::string cellule = g.Nom() + "(" + std::to_string(ligne) + "," + std::to_string(colonne) + ")";
    // A cell holding only spaces counts as empty.
    if (rempli && g.TextMatrix(ligne, colonne).find_first_not_of(' ') == std::string::npos)
        return "\n  " + cellule + " is empty";
    auto* vue = dynamic_cast<GrilleQt*>(frontEnd.WidgetDe(g));
    if (!vue || !vue->isVisible()) return "\n  " + cellule + " has no grid shown";
    // Both bars go to their ends and stay there, so a cell passes only if it lies near the end or
    // is held in place while the rest scrolls.
    vue->horizontalScrollBar()->setValue(vue->horizontalScrollBar()->maximum());
    vue->verticalScrollBar()->setValue(vue->verticalScrollBar()->maximum());
    const QSize taille = vue->viewport()->size();
    // Probes every second pixel of the view. One hit is enough, so a cell partly cut by the edge
    // still counts as reachable.
    for (int y = 0; y < taille.height(); y += 2)
        for (int x = 0; x < taille.width(); x += 2) {
            int l = -1, c = -1;
            if (vue->CelluleEn(QPoint(x, y), l, c) && l == ligne && c == colonne) return "";
        }
    return "\n  " + cellule + " cannot be scrolled into view";
}

// Where the frozen copy stands over the main grid, no strip of the main
// grid's cells shows beside it or under it, and it hides none of the bars
// that scroll both (its border may lie on a bar's edge).
std::string BordsDeLaCopie(FrontEndQt& frontEnd, const MSFlexGrid& copie, const MSFlexGrid& g) {
    auto* vue = dynamic_cast<GrilleQt*>(frontEnd.WidgetDe(g));
    QWidget* w = frontEnd.WidgetDe(copie);
    if (!vue || !w) return "\n  no grid shown";
    QWidget* fenetre = vue->window();
    const auto place = [&](const QWidget* x) { return QRect(x->mapTo(fenetre, QPoint(0, 0)), x->size()); };
    // The copy is taken with its border, the main grid by its viewport alone, which leaves out the
    // scroll bars. Both are in window coordinates, so their edges compare directly: right edges at
    // 1000 and 1003 mean 3 px showing.
    const QRect c = place(w), v = place(vue->viewport());
    std::string defauts;
    if (c.right() < v.right()) defauts += "\n  " + std::to_string(v.right() - c.right()) + " px of the main grid show right of the copy";
    if (c.bottom() < v.bottom()) defauts += "\n  " + std::to_string(v.bottom() - c.bottom()) + " px of the main grid show under the copy";
    for (const QScrollBar* barre : {vue->verticalScrollBar(), vue->horizontalScrollBar()}) {
        const QRect cache = barre->isVisible() ? c.intersected(place(barre)) : QRect();
        // An overlap one pixel thick is only the border on the bar's edge: 1x400 passes, 2x400 is
        // reported.
        if (cache.width() > 1 && cache.height() > 1)
            defauts += "\n  the copy hides " + std::to_string(cache.width()) + "x" + std::to_string(cache.height()) + " px of a bar";
    }
    return defauts;
}

class MiseEnPage : public ::testing::TestWithParam<std::tuple<Genre, QSize>> {};

TEST_P(MiseEnPage, RienNEstCoupeNiHorsDeLaFenetre) {
    const auto [genre, ecran] = GetParam();
    Tournoi t(genre, ecran);
    // Declared after t so that it is destroyed first, while the application it shows still exists.
    FrontEndQt frontEnd(t.app);
    const std::string nom = std::string(genre == Genre::Mixte ? "mixte" : "unique") + "-" +
                            std::to_string(ecran.width()) + "x" + std::to_string(ecran.height());
    // The windows that show the results first, on the tournament as set.
    std::vector<int> fenetres{3, 11};
    if (genre == Genre::Mixte) fenetres.push_back(20);
    for (int code : {1, 2, 9}) fenetres.push_back(code);
    for (int code : fenetres) {
        SCOPED_TRACE("window " + std::to_string(code));
        if (code == 20) {
            // Set before Recharger, so that the window loads with the Swiss series as the current
            // one. The value stays for the windows that follow.
            t.m.SerieCourante = t.m.SerieSuisse;
            t.m.FormeAppelante = 3;
        }
        if (code == 11) t.m.FormeAppelante = 3;
        Fenetre& f = t.app.Recharger(code);
        t.app.FinEvenement();
        // Loading must leave this very window in place; otherwise the checks below would look at
        // one that has closed or been replaced.
        ASSERT_EQ(t.app.Chargee(code), &f);
        ASSERT_FALSE(RendreFenetre(frontEnd, f).isNull());
        FenetreQt* w = frontEnd.WidgetDe(f);
        // The window takes the tested screen's full size before the picture and the checks.
        w->resize(ecran);
        QDir().mkpath(QStringLiteral(BREVALO_RENDER_DIR "/mise-en-page"));
        w->grab().toImage().save(QStringLiteral(BREVALO_RENDER_DIR "/mise-en-page/form%1-%2.png").arg(code).arg(QString::fromStdString(nom)));
        EXPECT_EQ(Defauts(frontEnd, f), "");
        if (code == 20) {
            // Four of the five rounds played; the standings of the series then.
            auto& suisse = static_cast<Form20&>(f);
            JouerSuisse(suisse, 4);
            // JouerSuisse types on one row per game, so a result on all 14 rows shows that the
            // window filled in the opponents' cells itself.
            for (int p = 1; p <= 14; ++p) EXPECT_NE(suisse.MSFlexGrid1.TextMatrix(p, ColonneResultat(4)), "") << p;
            t.app.FinEvenement();
            // Brings the widgets up to date with the controls before the picture is taken.
            frontEnd.Synchroniser();
            w->grab().toImage().save(QStringLiteral(BREVALO_RENDER_DIR "/mise-en-page/form20-joue-%1.png").arg(QString::fromStdString(nom)));
            EXPECT_EQ(HorsDePortee(frontEnd, suisse.MSFlexGrid1, 14, suisse.MSFlexGrid1.Cols() - 1, false), "");
            // The marks of a round without a game, and the widest opponent, show whole in their column.
            const QFontMetrics mesure(PoliceQt(suisse.MSFlexGrid1.Font));
            // The column's width in pixels on this screen, less 4 for the margins: a column of 60
            // leaves 56 for the text.
            const int place = EchelleEcran().X(suisse.MSFlexGrid1.ColWidth(ColonneAdversaire(1))) - 4;
            for (const char* marque : {MarqueAbandon, MarqueAbsent, MarqueExempt, " N° 14-B"})
                EXPECT_LE(mesure.horizontalAdvance(QString::fromUtf8(marque)), place) << marque << " in a column of " << place << " pixels";
            frontEnd.Livrer([&] { suisse.Command3.UtilisateurClique(); });
            t.app.FinEvenement();
            // The click on Command3 must have loaded window 11; a null result stops the test
            // before it is used.
            auto* classement = static_cast<Form11*>(t.app.Chargee(11));
            ASSERT_NE(classement, nullptr);
            ASSERT_FALSE(RendreFenetre(frontEnd, *classement).isNull());
            FenetreQt* wc = frontEnd.WidgetDe(*classement);
            wc->resize(ecran);
            frontEnd.Synchroniser();
            wc->grab().toImage().save(QStringLiteral(BREVALO_RENDER_DIR "/mise-en-page/form11-suisse-%1.png").arg(QString::fromStdString(nom)));
            EXPECT_EQ(Defauts(frontEnd, *classement), "");
            const MSFlexGrid& g = classement->MSFlexGrid1;
            // The last row must still show column 2, with text, when scrolled to the end, and the
            // column given by ColonneDep, which may be blank.
            EXPECT_EQ(HorsDePortee(frontEnd, g, 14, 2, true) + HorsDePortee(frontEnd, g, 14, ColonneDep(14), false), "");
        }
        if (code == 11 && genre == Genre::SerieUnique) {
            // Total, Vic, SB and Dep: in the frozen copy beside the cross table
            // where the screen is too narrow for all of it, else at its end.
            auto& classement = static_cast<Form11&>(f);
            const MSFlexGrid& copie = classement.MSFlexGrid2;
            const MSFlexGrid& g = classement.MSFlexGrid1;
            std::string defauts;
            if (copie.Visible) {
                defauts += BordsDeLaCopie(frontEnd, copie, g);
                // Row 24 is the last player's. Each column of the copy must be reachable there and
                // filled, except the last, which may be blank.
                for (int c = 0; c < copie.Cols(); ++c) defauts += HorsDePortee(frontEnd, copie, 24, c, c < copie.Cols() - 1);
            }
            // Checked whether or not the copy is shown. With 30 columns these are 2, 27, 28 and
            // 29, of which only 29 may be blank.
            for (int c : {2, g.Cols() - 3, g.Cols() - 2, g.Cols() - 1})
                defauts += HorsDePortee(frontEnd, g, 24, c, c < g.Cols() - 1);
            EXPECT_EQ(defauts, "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ecrans, MiseEnPage,
                         ::testing::Combine(::testing::Values(Genre::Mixte, Genre::SerieUnique),
                                            ::testing::Values(QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080))),
                         [](const auto& i) {
                             // Test names must be unique and made of letters, digits and
                             // underscores, hence "Mixte_1024x768". Two kinds at three sizes give
                             // six tests.
                             const QSize s = std::get<1>(i.param);
                             return std::string(std::get<0>(i.param) == Genre::Mixte ? "Mixte" : "Unique") + "_" +
                                    std::to_string(s.width()) + "x" + std::to_string(s.height());
                         });

}  // namespace
