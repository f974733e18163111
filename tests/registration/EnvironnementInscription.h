/*
 * Builds a temporary program folder, test services, the shared module and an application for each
 * test, and offers helpers that write player files, open the registration window and act as its
 * user. Files written through Joueur or Composer are on disk before Ouvrir loads the window that
 * reads them. The windows share one module, so values set on m before opening reach them. Answers
 * to message boxes are queued on svc before the action that raises them.
 */
#pragma once
// A program folder with one open tournament, the home and registration
// windows registered, and stand-ins for the composition and Swiss windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/Module.h"
#include "home/Form1.h"
#include "platform/Application.h"
#include "registration/Form2.h"
#include "tournament/Inscrits.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

class FenetreSuivante : public Fenetre {
public:
    FenetreSuivante(Application& app, int code) : Fenetre(app, code, "Form" + std::to_string(code)) {}
    void Load() override { SetWindowState(2); }
};

class EnvironnementInscription : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    ServicesTest svc;
    ModulePartage m;
    // Declared after svc and m because it refers to svc and its window factories capture m:
    // members are destroyed in reverse order, so the application goes first.
    Application app{svc};
    const std::string tournoi = "Open de Lille";

    EnvironnementInscription() {
        app.Enregistrer(1, [this](Application& a) { return std::make_unique<Form1>(a, m); });
        app.Enregistrer(2, [this](Application& a) { return std::make_unique<Form2>(a, m); });
        for (int code : {9, 20})
            app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreSuivante>(a, code); });
        m.NomTournoi = tournoi;
        // Scales of 1 let tests compare positions with unscaled layout numbers.
        m.EchelleVerticale = 1;
        m.EchelleHorizontale = 1;
        std::filesystem::create_directories(Donnees());
    }

    std::filesystem::path Tournoi() const { return dossier.Tournois() / tournoi; }
    std::filesystem::path Donnees() const { return Tournoi() / "Données"; }

    Form2& Ouvrir() {
        app.Recharger(2);
        app.FinEvenement();
        return *app.Trouver<Form2>(2);
    }
    // Looks the window up again once the event has ended, for use after an action that may have
    // replaced it.
    Form2& Fenetre2() {
        app.FinEvenement();
        return *app.Trouver<Form2>(2);
    }

    // A player file written directly, as a registration leaves it.
    void Joueur(const std::string& nom, double cp, const std::string& club = "Club", const std::string& licence = " NC",
                int rang = 1) {
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(EcrireFicheJoueur(Tournoi() / nom, {Valeur::DeNombre(rang), Valeur::DeTexte(nom), Valeur::DeTexte(club),
                                                         Valeur::DeNombre(cp), Valeur::DeTexte(licence)}));
    }
    void Joueurs(int n) {
        for (int i = 0; i < n; ++i) {
            char nom[32];
            std::snprintf(nom, sizeof nom, "Joueur %03d", i + 1);
            // CP rises with the number: "Joueur 001" has 1000 and "Joueur 008" has 1007, so the
            // last one written ranks first.
            Joueur(nom, 1000 + i);
        }
    }
    FicheJoueur Fiche(const std::string& nom) const {
        auto f = LireFicheJoueur(Tournoi() / nom);
        EXPECT_TRUE(f) << nom;
        // A missing file fails the test but yields an empty record, so the remaining checks can
        // still run.
        return f.value_or(FicheJoueur{});
    }
    std::string Contenu(const std::filesystem::path& p) const { return LireFichierEntier(p).value_or("<absent>"); }
    bool Existe(const std::filesystem::path& p) const { return std::filesystem::exists(p); }

    // "Mémoires" of a composed tournament: item 500 holds the code.
    void Composer(const std::string& code) {
        std::string contenu;
        // The code is written as given: 8 is stored as a number, while a caller passing its own
        // quotes stores text.
        for (int i = 1; i <= 1000; ++i) contenu += (i == 500 ? code : i == 1 ? "\"Ancien\"" : "\"\"") + std::string("\r\n");
        ASSERT_TRUE(EcrireFichierEntier(Donnees() / "Mémoires", contenu));
    }

    void Saisir(Form2& f, const std::string& nom, const std::string& club = "", const std::string& cp = "",
                const std::string& licence = "") {
        f.Text1.UtilisateurSaisit(nom);
        f.Text2.UtilisateurSaisit(club);
        f.Text3.UtilisateurSaisit(cp);
        f.Text10.UtilisateurSaisit(licence);
    }
    void Inscrire(Form2& f, const std::string& nom, const std::string& club = "", const std::string& cp = "",
                  const std::string& licence = "") {
        Saisir(f, nom, club, cp, licence);
        f.Command1.UtilisateurClique();
    }
};
