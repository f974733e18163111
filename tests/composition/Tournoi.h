#pragma once
// A tournament folder with registered players, and the composition window
// driven through the model.
#include <gtest/gtest.h>

#include <fstream>
#include <iomanip>
#include <sstream>

#include "common/Dossiers.h"
#include "composition/Form9.h"
#include "tournament/Inscrits.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/FenetreVide.h"
#include "support/ServicesTest.h"

class TournoiTest : public ::testing::Test {
protected:
    TournoiTest() {
        InstallerModelesParDefaut();
        app.Enregistrer(9, [this](Application& a) { return std::make_unique<Form9>(a, m); });
        for (int code : {2, 3, 20}) app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreVide>(a, code); });
        m.EchelleVerticale = 1;
        m.EchelleHorizontale = 1;
        m.NomTournoi = "Open";
        std::filesystem::create_directories(dossier.Tournois() / "Open" / "Données");
    }

    // The name of player k: the first six characters differ from one to another.
    static std::string Nom(int k) {
        std::ostringstream s;
        s << "J" << std::setw(3) << std::setfill('0') << k << " Prénom";
        return s.str();
    }
    void Joueur(const std::string& fichier, const Valeur& nom, const Valeur& club, const Valeur& cp, const Valeur& licence) {
        ++inscrits;
        ASSERT_TRUE(EcrireFicheJoueur(CheminFicheJoueur("Open", fichier), {Valeur::DeNombre(inscrits), nom, club, cp, licence}));
    }
    // n players, player k rated 2500 - 10k, each with a club of his own.
    void Inscrire(int n) {
        for (int k = 1; k <= n; ++k)
            Joueur(Nom(k), Valeur::DeTexte(Nom(k)), Valeur::DeTexte("Club " + std::to_string(k)), Valeur::DeNombre(2500 - 10 * k),
                   Valeur::DeNombre(10000 + k));
    }
    // The registration's OK for a size: then the window loads.
    Form9* Ouvrir(int taille) {
        m.TailleSerieChoisie = m.TailleSerie = taille;
        m.NombreJoueurs = inscrits;
        app.Recharger(9);
        app.FinEvenement();
        return app.Trouver<Form9>(9);
    }
    // Answers to the questions of an unsaved composition.
    void Repondre(std::initializer_list<int> reponses) {
        for (int r : reponses) services.Repondre(r);
    }
    void FermerCadre(Form9& f, int rondes = 3) {
        f.Text2.UtilisateurSaisit(std::to_string(rondes));
        f.Command6.UtilisateurClique();
    }
    std::filesystem::path Donnees(const std::string& nom) const { return dossier.Tournois() / "Open" / "Données" / nom; }
    int Montree() const {
        int code = 0;
        unsigned ordre = 0;
        for (Fenetre* f : app.FenetresChargees())
            if (f->Visible() && f->OrdreAffichage() >= ordre) ordre = f->OrdreAffichage(), code = f->Code();
        return code;
    }

    DossierTemporaire dossier;
    ServicesTest services;
    ModulePartage m;
    Application app{services};
    int inscrits = 0;
};
