#pragma once
// A tournament whose standings window has left its grid and standings tables
// in memory, and the standings workbook read back.
#include <gtest/gtest.h>
#include <zip.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "common/Dossiers.h"
#include "common/Module.h"
#include "platform/Application.h"
#include "platform/Grille.h"
#include "sheets/ClasseurXlsx.h"
#include "sheets/ModelesParDefaut.h"
#include "support/DossierTemporaire.h"
#include "support/ServicesTest.h"

// The bytes of one entry of a workbook's archive, "" when missing.
inline std::string EntreeArchive(const fs::path& fichier, const std::string& nom) {
    int erreur = 0;
    zip_t* z = zip_open(fichier.c_str(), ZIP_RDONLY, &erreur);
    if (!z) return {};
    std::string octets;
    zip_stat_t st;
    if (zip_stat(z, nom.c_str(), 0, &st) == 0) {
        octets.resize(static_cast<std::size_t>(st.size));
        zip_file_t* f = zip_fopen(z, nom.c_str(), 0);
        if (f && !octets.empty()) zip_fread(f, octets.data(), octets.size());
        if (f) zip_fclose(f);
    }
    zip_discard(z);
    return octets;
}

class ClassementsEnMemoire : public ::testing::Test {
protected:
    ClassementsEnMemoire() {
        InstallerModelesParDefaut();
        m.NomTournoi = "Open";
        fs::create_directories(dossier.Tournois() / "Open" / "Données");
    }

    fs::path Classeur() const { return dossier.Tournois() / "Open" / "Données" / "CLASSEMENTS.xlsx"; }
    fs::path Modele(const std::string& nom) const { return dossier.Programme() / CheminUtf8(nom); }

    static std::string Nom(int p) { return "JOUEUR" + std::to_string(p) + " Prénom-très-long-pour-couper"; }
    static std::string CpClub(int p) { return " ( Club" + std::to_string(p) + " )  ( " + std::to_string(1000 + p) + " )"; }

    // The standings computed in the order `calcule` (player of rank 1 first)
    // and shown in the order `affiche` (the same unless tied by hand), for a
    // series of n ranks: the grid as the standings window lays it out.
    void Classement(std::vector<int> calcule, std::vector<int> affiche = {}) {
        if (affiche.empty()) affiche = calcule;
        const int n = static_cast<int>(calcule.size());
        for (int k = 1; k <= n; ++k) {
            const int p = calcule[static_cast<std::size_t>(k - 1)];
            m.OrdreClassement[static_cast<std::size_t>(k)] = p;
            m.RangJoueur[static_cast<std::size_t>(p)] = k;
            m.CpClubParRang[static_cast<std::size_t>(k)] = CpClub(p);
            m.SonnebornBerger[static_cast<std::size_t>(p)] = p + 0.5;
        }
        m.NombreLignesGrille = n + 1;
        m.NombreColonnesGrille = n + 7;
        g.SetRows(n + 1);
        g.SetCols(n + 7);
        g.SetTextMatrix(0, n + 4, "Total");
        g.SetTextMatrix(0, n + 5, "  Départage  ");
        g.SetTextMatrix(0, n + 6, "Dep");
        for (int r = 1; r <= n; ++r) {
            const int p = affiche[static_cast<std::size_t>(r - 1)];
            g.SetTextMatrix(r, 0, std::to_string(r));
            g.SetTextMatrix(r, 1, std::to_string(p));
            g.SetTextMatrix(r, 2, Nom(p));
            g.SetTextMatrix(r, 3, std::to_string(1000 + p));
            for (int j = 1; j <= n; ++j) g.SetTextMatrix(r, 3 + j, j == r ? "" : " " + std::to_string((p + j) % 3) + " ");
            g.SetTextMatrix(r, n + 4, "T" + std::to_string(p));
            g.SetTextMatrix(r, n + 5, "   " + std::to_string(p % 10) + "   ( " + std::to_string(p) + ".5 )");
            g.SetTextMatrix(r, n + 6, "D" + std::to_string(p));
        }
    }

    // A Swiss series of more than 24 players as the standings left it, each
    // player with his name, club and CP.
    void GrandeSerie(int joueurs, bool mixte = false) {
        const int fictif = joueurs % 2;
        const int n = joueurs + fictif;
        m.NombreJoueursSuisse = joueurs;
        m.JoueurFictif = fictif;
        m.NombreLignesGrille = n + 1;
        m.NombreColonnesGrille = n + 7;
        m.TournoiSuisse = !mixte;
        m.SerieCourante = mixte ? 3 : 1;
        m.SerieSuisse = mixte ? 3 : 0;
        m.DecalageSuisse = mixte ? 16 : 0;
        m.TailleSerie = m.TailleSerieChoisie = mixte ? 8 : 100;
        m.NombreSeries = mixte ? 3 : 1;
        m.RondesJouees = 7;
        // Rank k holds player (ak mod n) + 1, a prime to n: numbers and ranks differ.
        const int a = n % 7 ? 7 : 11;
        for (int k = 1; k <= n; ++k) {
            const int p = (a * k) % n + 1;
            m.OrdreClassement[static_cast<std::size_t>(k)] = p;
            m.RangJoueur[static_cast<std::size_t>(p)] = k;
            m.CpClubParRang[static_cast<std::size_t>(k)] = CpClub(p);
        }
        for (int p = 1; p <= n; ++p) {
            const auto i = static_cast<std::size_t>(3 * (m.DecalageSuisse + p) - 2);
            m.TableJoueurs[i] = Valeur::DeTexte(Nom(p));
            const auto q = static_cast<std::size_t>(p);
            m.TotalPoints[q] = 20 - p * 0.5;
            m.Solkoff[q] = 100 + p;
            m.SonnebornBerger[q] = 50 + p + (p == 3 ? 0.25 : 0);
            m.CpAdversaires[q] = 15000 + p;
            m.SolkoffMedian[q] = 30 + p;
            m.SolkoffTronque1[q] = 40 + p;
            m.SolkoffTronque2[q] = 35 + p;
            m.SolkoffTronque3[q] = 32 + p;
            if (p <= joueurs) m.EcartCouleurs[q] = p % 3 - 1;
        }
    }
    int P(int rang) const { return m.OrdreClassement[static_cast<std::size_t>(rang)]; }
    // The game between the players ranked ka and kb, each side's typed result.
    void Partie(int ka, int kb, const std::string& a, const std::string& b) {
        auto& t = m.TableResultats[static_cast<std::size_t>(m.SerieCourante)];
        t[static_cast<std::size_t>(P(ka))][static_cast<std::size_t>(P(kb))] = a.empty() ? "" : "     " + a;
        t[static_cast<std::size_t>(P(kb))][static_cast<std::size_t>(P(ka))] = b.empty() ? "" : "     " + b;
    }

    // The grid cell that the sheet cell should hold, for the row of player p.
    std::string Croise(int p, int j, int r) const { return j == r ? "" : " " + std::to_string((p + j) % 3) + " "; }

    // A cell of the saved standings workbook.
    std::string Lu(int feuille, int ligne, int colonne) const {
        auto c = ClasseurXlsx::Ouvrir(Classeur());
        return c ? c->LireCellule(feuille, ligne, colonne) : "<pas de classeur>";
    }
    std::optional<ClasseurXlsx> Relu() const { return ClasseurXlsx::Ouvrir(Classeur()); }

    // The kind of a cell as stored ("n" a number, "inlineStr" a text written,
    // "s" a template's text, "" empty or missing); the sheets of the program's
    // templates are the archive's sheetN.xml in their order.
    std::string Genre(int feuille, int ligne, int colonne) const {
        const std::string xml = EntreeArchive(Classeur(), "xl/worksheets/sheet" + std::to_string(feuille) + ".xml");
        pugi::xml_document doc;
        doc.load_string(xml.c_str());
        const std::string ref = LettresColonne(colonne) + std::to_string(ligne);
        for (pugi::xml_node r : doc.document_element().child("sheetData").children("row"))
            for (pugi::xml_node c : r.children("c"))
                if (ref == c.attribute("r").value()) {
                    if (!c.first_child()) return "";
                    return c.attribute("t") ? c.attribute("t").value() : "n";
                }
        return "";
    }

    DossierTemporaire dossier;
    ServicesTest svc;
    Application app{svc};
    Fenetre fenetre{app, 11, "Form11"};
    MSFlexGrid g{fenetre, "MSFlexGrid1"};
    ModulePartage m;
};
