#pragma once
// A Swiss series in a tournament folder, and the Swiss window driven through
// the model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/Dossiers.h"
#include "swiss/Form20.h"
#include "swiss/GrilleSuisse.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreVide.h"
#include "support/ServicesTest.h"

class SerieSuisseTest : public ::testing::Test {
protected:
    SerieSuisseTest() {
        app.Enregistrer(20, [this](Application& a) { return std::make_unique<Form20>(a, m); });
        for (int code : {1, 2, 3, 9, 11}) app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
        m.EchelleVerticale = 1;
        m.EchelleHorizontale = 1;
        m.NomTournoi = "Open";
        std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
    }

    // A tournament that is one Swiss series of n players; player p's CP is
    // 1000 + 10p unless `sansCp`.
    void Preparer(int n, double rondes, bool sansCp = false) {
        m.NombreJoueurs = m.NombreJoueursSuisse = m.TailleSerie = n;
        m.NombreSeries = m.SerieSuisse = 1;
        m.TailleSerieChoisie = CodeSuisseIntegral;
        m.TournoiSuisse = true;
        m.RondesPrevues = rondes;
        for (int p = 1; p <= n; ++p) {
            const std::string cp = sansCp ? "  NC " : std::to_string(1000 + 10 * p);
            m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte(Nom(p));
            m.TableJoueurs[static_cast<std::size_t>(3 * p - 1)] = Valeur::DeTexte("Club " + std::to_string(p));
            m.TableJoueurs[static_cast<std::size_t>(3 * p)] = Valeur::DeTexte(cp);
            auto& ligne = m.TableComposition[static_cast<std::size_t>(p)];
            ligne[0] = std::to_string(p);
            ligne[1] = Nom(p);
            ligne[2] = "Club " + std::to_string(p);
            ligne[3] = " " + cp;
        }
    }
    static std::string Nom(int p) { return "Joueur" + std::to_string(p); }

    Form20* Ouvrir() {
        app.Recharger(20);
        app.FinEvenement();
        return app.Trouver<Form20>(20);
    }

    // Types a text into a cell as the organiser does: a click, then the text.
    void Taper(Form20* f, int r, int c, const std::string& texte) {
        f->MSFlexGrid1.UtilisateurCliqueCellule(r, c);
        f->Text1.UtilisateurSaisit(texte);
    }
    // The opponent number of player p in round r.
    static int Adversaire(Form20* f, int p, int r) { return NumeroAdversaire(f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(r))); }
    // Plays round r: the player of each pair with White (or the lower number
    // against the fictitious player) scores `blancs`.
    void Jouer(Form20* f, int r, const std::string& blancs = "2") {
        const int joueurs = m.NombreJoueursSuisse + m.JoueurFictif;
        for (int p = 1; p <= joueurs; ++p) {
            const std::string c = f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(r));
            const int q = NumeroAdversaire(c);
            if (q < 1) continue;
            if (CouleurCellule(c) == 'B' || (CouleurCellule(c) == 0 && p < q)) Taper(f, p, ColonneResultat(r), blancs);
        }
    }
    std::filesystem::path Donnees(const std::string& nom) { return FichierDonnees("Open", nom); }

    DossierTemporaire dossier;
    ServicesTest svc;
    Application app{svc};
    ModulePartage m;
};
