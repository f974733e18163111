#pragma once
// The standings window driven through the model, over shared tables filled
// by hand as the round-table and Swiss windows leave them.
#include <gtest/gtest.h>

#include "standings/Form11.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

class FenetreVide : public Fenetre {
public:
    FenetreVide(Application& a, int code) : Fenetre(a, code, "Form" + std::to_string(code)) {}
};

class ClassementTest : public ::testing::Test {
public:
    ClassementTest() {
        app.Enregistrer(11, [this](Application& a) { return std::make_unique<Form11>(a, m); });
        for (int code : {3, 20}) app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
        m.EchelleVerticale = 1;
        m.EchelleHorizontale = 1;
        m.NomTournoi = "Open";
        for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
    }

    // A tournament of `series` all-play-all series of `taille`, then a Swiss
    // series of `suisse` players when not 0; every player named, with club and CP.
    void Tournoi(int series, int taille, int suisse = 0) {
        m.TailleSerie = m.TailleSerieChoisie = taille;
        m.NombreSeries = series + (suisse ? 1 : 0);
        m.SerieSuisse = suisse ? m.NombreSeries : 0;
        m.NombreJoueursSuisse = suisse;
        m.NombreJoueurs = series * taille + suisse;
        m.RondesPrevues = suisse ? 5 : 0;
        for (int s = 1; s <= series; ++s)
            for (int p = 1; p <= taille; ++p) Joueur(s, p, (s - 1) * taille + p);
        for (int p = 1; p <= suisse; ++p) Joueur(m.NombreSeries, p, series * taille + p);
        m.SerieCourante = 1;
    }
    // A single all-play-all series of n players.
    void SerieUnique(int n) {
        m.TailleSerie = m.TailleSerieChoisie = CodeSerieUnique;
        m.NombreSeries = 1;
        m.NombreJoueurs = n;
        for (int p = 1; p <= n; ++p) Joueur(1, p, p);
        m.SerieCourante = 1;
    }
    // A tournament that is one Swiss series of n players, as the Swiss window leaves it.
    void SuisseSeule(int n) {
        m.NombreSeries = m.SerieSuisse = m.SerieCourante = 1;
        m.NombreJoueursSuisse = m.NombreJoueurs = m.TailleSerie = n;
        m.RondesPrevues = 5;
        m.FormeAppelante = 20;
        for (int p = 1; p <= n; ++p) Joueur(1, p, p);
    }
    void Joueur(int s, int p, int k) {
        const auto S = static_cast<std::size_t>(s), P = static_cast<std::size_t>(p), K = static_cast<std::size_t>(k);
        m.NomsJoueurs[S][P] = "Joueur " + std::to_string(k);
        m.ClubsJoueurs[S][P] = "Club " + std::to_string(k);
        m.CpJoueurs[S][P] = std::to_string(2000 - k);
        m.TableJoueurs[3 * K - 2] = Valeur::DeTexte("Joueur " + std::to_string(k));
        m.TableJoueurs[3 * K - 1] = Valeur::DeTexte("Club " + std::to_string(k));
        m.TableJoueurs[3 * K] = Valeur::DeNombre(2000 - k);
    }
    // Both cells of a game of the series shown, in the layout of its kind.
    void Partie(int i, int j, const std::string& ri, const std::string& rj) {
        const bool suisse = m.SerieCourante == m.SerieSuisse;
        const std::string blancs = suisse ? "     " : "   ";
        auto& t = m.TableResultats[static_cast<std::size_t>(m.SerieCourante)];
        t[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = blancs + ri;
        t[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = blancs + rj;
    }

    Form11& Ouvrir() {
        app.Recharger(11);
        app.FinEvenement();
        return *app.Trouver<Form11>(11);
    }
    Form11& Fenetre11() { return *app.Trouver<Form11>(11); }
    int Montree() const {
        int code = 0;
        unsigned ordre = 0;
        for (Fenetre* f : app.FenetresChargees())
            if (f->Visible() && f->OrdreAffichage() >= ordre) ordre = f->OrdreAffichage(), code = f->Code();
        return code;
    }
    // A click, with the end of its event (a reload frees the old window).
    void Cliquer(Controle& c) {
        c.UtilisateurClique();
        app.FinEvenement();
    }
    // Types into a Dep cell of the main grid: click, then the box's text.
    void TaperDep(int ligne, const std::string& texte) {
        Form11& f = Fenetre11();
        f.MSFlexGrid1.UtilisateurCliqueCellule(ligne, f.MSFlexGrid1.Cols() - 1);
        f.Text1.UtilisateurSaisit("  " + texte);
    }

    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
    Application app{services};
};
