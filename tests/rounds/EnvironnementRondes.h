#pragma once
// A tournament of several series in memory and on disk, with the round-table
// window registered and stand-ins for the windows it hands over to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/Dossiers.h"
#include "rounds/Form3.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Resultats.h"

class FenetreTemoin : public Fenetre {
public:
    FenetreTemoin(Application& a, int code) : Fenetre(a, code, "Form" + std::to_string(code)) {}
    void Load() override { ++chargements; }
    static inline int chargements = 0;
};

inline std::string LireOctets(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class EnvironnementRondes : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    ServicesTest svc;
    std::unique_ptr<ModulePartage> module = std::make_unique<ModulePartage>();
    ModulePartage& m = *module;
    Application app{svc};

    EnvironnementRondes() {
        app.Enregistrer(3, [this](Application& a) { return std::make_unique<Form3>(a, m); });
        for (int code : {9, 11, 20})
            app.Enregistrer(code, [code](Application& a) { return std::make_unique<FenetreTemoin>(a, code); });
        FenetreTemoin::chargements = 0;
        m.NomTournoi = "Open";
        m.EchelleVerticale = 1;
        m.EchelleHorizontale = 1;
        for (int s = 1; s <= 12; ++s) m.NomsSeries[static_cast<std::size_t>(s)] = "Série " + std::to_string(s);
        std::filesystem::create_directories(Donnees());
    }

    std::filesystem::path Donnees() const { return dossier.Tournois() / "Open" / "Données"; }
    static std::string Nom(int s, int p) { return "Joueur " + std::to_string(s) + "-" + std::to_string(p); }

    // `series` series of `taille` players, their names in the player table
    // and in "Mémoires", series `courante` to be shown.
    void Tournoi(int taille, int series, int courante = 1, int suisse = 0) {
        m.TailleSerieChoisie = m.TailleSerie = taille;
        m.NombreSeries = series;
        m.SerieSuisse = suisse;
        m.SerieCourante = courante;
        ViderTableJoueurs(m);
        for (int s = 1; s <= series; ++s)
            for (int p = 1; p <= taille; ++p) {
                const int item = (s - 1) * 3 * taille + 3 * p - 2;
                if (item + 2 > 1000) continue;
                m.TableJoueurs[static_cast<std::size_t>(item)] = Valeur::DeTexte(Nom(s, p));
                m.TableJoueurs[static_cast<std::size_t>(item + 1)] = Valeur::DeTexte("Club");
                m.TableJoueurs[static_cast<std::size_t>(item + 2)] = Valeur::DeNombre(1500);
            }
        ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(taille)));
    }

    Form3& Ouvrir() {
        app.Recharger(3);
        app.FinEvenement();
        return *app.Trouver<Form3>(3);
    }

    // A click on a cell, then keys typed into the text box the way the
    // platform delivers them: the key, then the box's new content.
    void Cliquer(Form3& f, int ligne, int colonne) { f.MSFlexGrid1.UtilisateurCliqueCellule(ligne, colonne); }
    void Taper(Form3& f, const std::string& touches) {
        for (char c : touches) {
            f.Text1.UtilisateurTouche(static_cast<unsigned char>(c), 0, static_cast<unsigned char>(c));
            // The caret stands where the platform left it: before the click's blank.
            std::string t = f.Text1.Text();
            t.insert(t.size() - (t.size() > 0 && t.back() == ' ' ? 1 : 0), 1, c);
            f.Text1.UtilisateurSaisit(t);
        }
    }
};
