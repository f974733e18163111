// On a 5:4 screen (1280 x 1024 pixels) every window's controls end inside it,
// in each of its layouts, whatever it shows of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "app/Fenetres.h"
#include "common/Dossiers.h"
#include "home/Form1.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Inscrits.h"

namespace {

// Every box is answered Yes or OK: only the layout is looked at here.
class ServicesAcquiescants : public ServicesTest {
public:
    int MsgBox(const std::string&, int style) override {
        const int boutons = style & 7;
        return boutons == Msg::YesNo || boutons == Msg::YesNoCancel ? Msg::Yes : Msg::OK;
    }
};

float Gauche(const Controle& c) { return c.Left + (c.Conteneur() ? Gauche(*c.Conteneur()) : 0.0f); }
// The right edge of a control on the window: a frame cuts what it holds at its own edge.
float Droite(const Controle& c) {
    const float droite = Gauche(c) + c.Width;
    return c.Conteneur() ? std::min(droite, Droite(*c.Conteneur())) : droite;
}
bool Montre(const Controle& c) { return c.Visible && (!c.Conteneur() || Montre(*c.Conteneur())); }

// The controls that end past the window's right edge, with how far they may go.
std::string Debords(const Fenetre& f, const std::map<std::string, float>& permis = {}) {
    std::string debords;
    for (const Controle* c : f.Controles()) {
        // Never shown, or the background picture, as large as the window.
        if (c->Genre() == GenreControle::DirListBox || c->Genre() == GenreControle::FileListBox || c->Nom() == "Image1")
            continue;
        if (!Montre(*c)) continue;
        const auto p = permis.find(c->Nom());
        // A twip for the rounding of the scaled positions.
        const float marge = 1 + (p == permis.end() ? 0 : p->second);
        if (Droite(*c) > f.Width + marge) debords += " " + c->Nom() + " ends at " + std::to_string(Droite(*c));
    }
    return debords;
}

class EcranCinqQuarts : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    ServicesAcquiescants svc;
    ModulePartage m;
    Application app{svc};

    EcranCinqQuarts() {
        // The windows lay out on their outer width: a maximised window's side
        // borders, where it has any, lie beyond the screen.
        svc.ecran = {1280 * 15, 1024 * 15, 1280 * 15, 1024 * 15 - 465};
        InstallerModelesParDefaut();
        EnregistrerFenetres(app, m);
        app.Montrer(Form1::CodeFenetre);
        app.FinEvenement();
        m.NomTournoi = "Open";
        for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
        std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
    }

    Fenetre& Charger(int code) {
        app.Recharger(code);
        app.FinEvenement();
        return *app.Chargee(code);
    }
    // What the window shows as loaded, then with every control shown: the
    // states its handlers reach show some of those hidden at load.
    // `jamaisMontres`: controls that no state of this layout shows.
    void VerifierDansLaFenetre(Fenetre& f, const std::string& etat, const std::map<std::string, float>& permis = {},
                               const std::set<std::string>& jamaisMontres = {}) {
        SCOPED_TRACE(f.Nom() + ", " + etat);
        EXPECT_EQ(Debords(f, permis), "");
        for (Controle* c : f.Controles()) c->Visible = !jamaisMontres.count(c->Nom());
        EXPECT_EQ(Debords(f, permis), "") << "with every control shown";
    }

    // n player files, as the registration writes them.
    void Inscrire(int n) {
        for (int k = 1; k <= n; ++k) {
            std::ostringstream nom;
            nom << "J" << std::setw(3) << std::setfill('0') << k << " Prénom";
            ASSERT_TRUE(EcrireFicheJoueur(CheminFicheJoueur("Open", nom.str()),
                                          {Valeur::DeNombre(k), Valeur::DeTexte(nom.str()), Valeur::DeTexte("Club " + std::to_string(k)),
                                           Valeur::DeNombre(2500 - 10 * k), Valeur::DeNombre(10000 + k)}));
        }
    }
    // `series` all-play-all series of `taille` places, `joueurs` players in each, in "Mémoires".
    void Series(int series, int taille, int joueurs) {
        m.TailleSerieChoisie = m.TailleSerie = taille;
        m.NombreSeries = series;
        m.SerieSuisse = 0;
        m.SerieCourante = 1;
        m.NombreJoueurs = series * joueurs;
        ViderTableJoueurs(m);
        for (int s = 1; s <= series; ++s)
            for (int p = 1; p <= joueurs; ++p) {
                const auto item = static_cast<std::size_t>((s - 1) * 3 * taille + 3 * p - 2);
                m.TableJoueurs[item] = Valeur::DeTexte("Joueur " + std::to_string(p));
                m.TableJoueurs[item + 1] = Valeur::DeTexte("Club");
                m.TableJoueurs[item + 2] = Valeur::DeNombre(1500);
            }
        ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(taille)));
    }
    // The standings' tables of `series` series of `joueurs`, then a Swiss series of `suisse`.
    void Classements(int series, int joueurs, int suisse) {
        m.TailleSerie = m.TailleSerieChoisie = series == 1 && !suisse ? 30 : joueurs;
        m.NombreSeries = series + (suisse ? 1 : 0);
        m.SerieSuisse = suisse ? m.NombreSeries : 0;
        m.NombreJoueursSuisse = suisse;
        m.NombreJoueurs = series * joueurs + suisse;
        m.RondesPrevues = suisse ? 5 : 0;
        m.SerieCourante = suisse ? m.SerieSuisse : 1;
        for (int s = 1; s <= m.NombreSeries; ++s)
            for (int p = 1; p <= 50; ++p) {
                m.NomsJoueurs[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = "Joueur " + std::to_string(p);
                m.ClubsJoueurs[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = "Club";
                m.CpJoueurs[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] = "1500";
            }
    }
    // A tournament that is one Swiss series of n players, composed.
    void Suisse(int n, int rondes) {
        m.NombreJoueurs = m.NombreJoueursSuisse = m.TailleSerie = n;
        m.NombreSeries = m.SerieSuisse = 1;
        m.TailleSerieChoisie = CodeSuisseIntegral;
        m.TournoiSuisse = true;
        m.RondesPrevues = rondes;
        for (int p = 1; p <= n; ++p) {
            const std::string cp = std::to_string(1000 + 10 * p), nom = "Joueur" + std::to_string(p);
            m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte(nom);
            m.TableJoueurs[static_cast<std::size_t>(3 * p - 1)] = Valeur::DeTexte("Club " + std::to_string(p));
            m.TableJoueurs[static_cast<std::size_t>(3 * p)] = Valeur::DeTexte(cp);
            m.TableComposition[static_cast<std::size_t>(p)] = {std::to_string(p), nom, "Club " + std::to_string(p), " " + cp};
        }
    }
};

TEST_F(EcranCinqQuarts, LaLargeurDonneLEchelle) {
    EXPECT_FLOAT_EQ(m.EchelleVerticale, 1.6f);
    EXPECT_EQ(m.EchelleHorizontale, static_cast<double>(m.EchelleVerticale));
}

TEST_F(EcranCinqQuarts, AccueilEtInscription) {
    auto& accueil = *app.Trouver<Form1>(Form1::CodeFenetre);
    accueil.Text1.UtilisateurSaisit("Un tournoi de trente lettres!");
    VerifierDansLaFenetre(accueil, "a new tournament named");

    Inscrire(10);
    VerifierDansLaFenetre(Charger(2), "ten players");
}

TEST_F(EcranCinqQuarts, Composition) {
    Inscrire(24);
    // The column of print, save and quit is designed 100 twips past the width
    // every other window fits in, the round table's: left as designed.
    const float colonne = 100 * m.EchelleVerticale;
    const std::map<std::string, float> permis = {{"Command3", colonne}, {"Command5", colonne}, {"Command8", colonne}};
    for (int taille : {4, 12, 30, 100}) {
        m.TailleSerieChoisie = m.TailleSerie = taille;
        m.NombreJoueurs = 24;
        VerifierDansLaFenetre(Charger(9), "series of " + std::to_string(taille), permis);
    }
}

TEST_F(EcranCinqQuarts, TableDesRondes) {
    Series(12, 4, 4);
    VerifierDansLaFenetre(Charger(3), "twelve series");
    Series(1, 30, 20);
    VerifierDansLaFenetre(Charger(3), "a single series");
}

TEST_F(EcranCinqQuarts, Classements) {
    // The Solkoff legend is shown over a Swiss series only.
    Classements(12, 4, 0);
    VerifierDansLaFenetre(Charger(11), "twelve series", {}, {"Label2"});
    Classements(1, 30, 0);
    VerifierDansLaFenetre(Charger(11), "a single series", {}, {"Label2"});
    Classements(1, 12, 10);
    VerifierDansLaFenetre(Charger(11), "a Swiss series of ten");
}

TEST_F(EcranCinqQuarts, SystemeSuisse) {
    for (int n : {8, 30}) {
        Suisse(n, n == 8 ? 5 : 9);
        VerifierDansLaFenetre(Charger(20), std::to_string(n) + " players");
    }
}

}  // namespace
