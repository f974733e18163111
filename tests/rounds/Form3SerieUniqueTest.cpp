// The single all-play-all series in the round-table window: its display from
// the tournament's files, its save back to them, and its results document.
#include "rounds/EnvironnementRondes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rounds/EtiquettesSerieUnique.h"
#include "rounds/SerieUnique.h"
#include "tournament/Berger.h"

namespace {

std::string Marque(int s, int i, int j) { return std::to_string(s) + "/" + std::to_string(i) + "/" + std::to_string(j); }

class SerieUniqueFenetre : public EnvironnementRondes {
protected:
    // A single series of `inscrits` registered players as the composition
    // leaves it: an odd field completed by the fictitious player "XXX",
    // numbered `fictif` by the composition.
    void SerieUnique(int inscrits, int fictif = 0, const std::map<int, std::string>& noms = {}) {
        m.TailleSerieChoisie = m.TailleSerie = CodeSerieUnique;
        m.NombreSeries = 1;
        m.SerieSuisse = 0;
        m.SerieCourante = 0;
        m.NombreJoueurs = inscrits + inscrits % 2;
        ViderTableJoueurs(m);
        for (int p = 1, reel = 0; p <= m.NombreJoueurs; ++p) {
            const bool xxx = inscrits % 2 == 1 && p == fictif;
            const auto item = static_cast<std::size_t>(3 * p - 2);
            if (!xxx) ++reel;
            const auto nom = noms.find(p);
            m.TableJoueurs[item] = Valeur::DeTexte(xxx ? "XXX" : nom != noms.end() ? nom->second : NomUnique(reel));
            m.TableJoueurs[item + 1] = Valeur::DeTexte(xxx ? "XXX" : "Club");
            m.TableJoueurs[item + 2] = xxx ? Valeur::DeTexte("  NC ") : Valeur::DeNombre(1500);
        }
        ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(CodeSerieUnique)));
    }
    static std::string NomUnique(int reel) { return "Inscrit " + std::to_string(reel); }
    std::string NomAffiche(int p) const { return m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)].EnTexte(); }

    // Every element of "Résultats" a marker of its own.
    void MarquerResultats() {
        for (int s = 0; s <= 12; ++s)
            for (int i = 0; i <= 50; ++i)
                for (int j = 0; j <= 50; ++j) m.TableResultats[s][i][j] = Marque(s, i, j);
        ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    }
    std::unique_ptr<ModulePartage> Relire() const {
        auto relu = std::make_unique<ModulePartage>();
        relu->NomTournoi = m.NomTournoi;
        EXPECT_EQ(LireResultats(*relu), LectureResultats::Lu);
        return relu;
    }
};

class SerieUniqueParTaille : public SerieUniqueFenetre, public ::testing::WithParamInterface<int> {};

// Every field of 4 to 24 players, the odd ones with their fictitious player:
// every board as the table puts it, names and stored results; then the save
// gives back the whole result table and "Mémoires" with the code 30.
TEST_P(SerieUniqueParTaille, AffichagePuisEnregistrementRendLaTable) {
    const int inscrits = GetParam();
    const int fictif = inscrits % 2 ? (inscrits + 1) / 2 : 0;
    SerieUnique(inscrits, fictif);
    MarquerResultats();
    const auto attendu = m.TableResultats;
    ViderTableResultats(m);
    m.TableJoueurs[1] = Valeur::DeTexte("pas encore lu");

    Form3& f = Ouvrir();
    const int n = m.NombreJoueurs;
    const MSFlexGrid& g = f.MSFlexGrid1;
    ASSERT_EQ(n % 2, 0);
    ASSERT_EQ(g.Rows(), LignesGrilleBerger(n));
    EXPECT_EQ(m.SerieCourante, 1);
    EXPECT_EQ(f.Label1.Caption, " Série unique de  " + std::to_string(n) + "  Joueurs ");
    int fictives = 0;
    for (const PartieBerger& p : TableBerger(n)) {
        const int ligne = LigneBerger(n, p.ronde, p.planche);
        SCOPED_TRACE("row " + std::to_string(ligne));
        EXPECT_EQ(g.TextMatrix(ligne, 1),
                  TexteEtiquette(FormeEtiquetteSerieUnique(n, p.ronde, p.planche, true), p.blancs) + NomAffiche(p.blancs));
        EXPECT_EQ(g.TextMatrix(ligne, 2), Marque(1, p.blancs, p.noirs));
        EXPECT_EQ(g.TextMatrix(ligne, 3), Marque(1, p.noirs, p.blancs));
        EXPECT_EQ(g.TextMatrix(ligne, 4),
                  TexteEtiquette(FormeEtiquetteSerieUnique(n, p.ronde, p.planche, false), p.noirs) + NomAffiche(p.noirs));
        if (p.blancs == fictif || p.noirs == fictif) {
            ++fictives;
            const std::string cellule = g.TextMatrix(ligne, p.blancs == fictif ? 1 : 4);
            EXPECT_NE(cellule.substr(cellule.find(')') + 1).find("XXX"), std::string::npos) << cellule;
        }
    }
    EXPECT_EQ(fictives, fictif ? n - 1 : 0);

    f.Click();  // a click on the window's background saves
    EXPECT_TRUE(Relire()->TableResultats == attendu);
    auto items = LireValeurs(Donnees() / "Mémoires");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1000u);
    EXPECT_EQ((*items)[499].EnTexte(), "30");
    EXPECT_EQ((*items)[0].EnTexte(), NomAffiche(1));
}

INSTANTIATE_TEST_SUITE_P(Champs, SerieUniqueParTaille, ::testing::Range(4, 25));

// The window as the single series shows it: the title, the series label,
// the first two series buttons hidden, the display workbook button shown.
TEST_F(SerieUniqueFenetre, TitreLegendeEtBoutons) {
    SerieUnique(12);
    Form3& f = Ouvrir();
    ASSERT_EQ(f.Imprimes().size(), 2u);
    const ElementImprime& titre = f.Imprimes()[0];
    EXPECT_EQ(titre.texte, "Open");
    EXPECT_EQ(titre.police.Name, "Brush script MT");
    EXPECT_FLOAT_EQ(titre.police.Size, 28);
    EXPECT_EQ(titre.couleur, 0x00FFFFu);
    EXPECT_FLOAT_EQ(titre.x, f.Width / 2 - 200 * 4);
    EXPECT_FLOAT_EQ(titre.y, 50);
    const ElementImprime& saisie = f.Imprimes()[1];
    EXPECT_EQ(saisie.texte, "Saisie des résultats ");
    EXPECT_FLOAT_EQ(saisie.x, f.MSFlexGrid1.Left);
    EXPECT_FLOAT_EQ(saisie.y, 500);
    EXPECT_EQ(f.Label1.Caption, " Série unique de  12  Joueurs ");
    EXPECT_FALSE(f.Command4.Visible);
    EXPECT_FALSE(f.Command5.Visible);
    for (int k = 3; k <= 12; ++k) EXPECT_FALSE(f.BoutonSerie(k)->Visible) << k;
    EXPECT_TRUE(f.Command18.Visible);
    EXPECT_TRUE(f.Command2.Visible);
    EXPECT_TRUE(f.Command20.Visible);
}

// The two halves of the largest tables meet without a gap: the rows on both
// sides of the seam, cell by cell.
TEST_F(SerieUniqueFenetre, CouturesDesTablesDeVingtDeuxEtVingtQuatre) {
    struct Cas {
        int n, ligne, blancs, noirs;
    };
    for (const Cas& c : {Cas{22, 182, 22, 19}, Cas{22, 192, 8, 9}, Cas{22, 194, 9, 22}, Cas{22, 204, 19, 20},
                         Cas{24, 171, 24, 19}, Cas{24, 182, 7, 8}, Cas{24, 184, 8, 24}, Cas{24, 195, 19, 20}}) {
        SerieUnique(c.n);
        m.TableResultats[1][c.blancs][c.noirs] = "   2";
        m.TableResultats[1][c.noirs][c.blancs] = "   0";
        ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
        Form3& f = Ouvrir();
        SCOPED_TRACE("n " + std::to_string(c.n) + " row " + std::to_string(c.ligne));
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(c.ligne, 1), "  (" + std::to_string(c.blancs) + ") " + NomUnique(c.blancs));
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(c.ligne, 2), "   2");
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(c.ligne, 3), "   0");
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(c.ligne, 4), "  (" + std::to_string(c.noirs) + ") " + NomUnique(c.noirs));
        ViderTableResultats(m);
    }
}

// The results document of a series of 24, byte for byte.
TEST_F(SerieUniqueFenetre, DocumentDesResultatsDeVingtQuatre) {
    m.NomTournoi = "Open de Noël";
    std::filesystem::create_directories(dossier.Tournois() / m.NomTournoi / "Données");
    SerieUnique(24, 0, {{3, "Hélène Dupré-Lefèvre de Montaigu"}, {24, "Zoé"}});
    for (int p = 1; p <= 24; ++p)
        if (p != 3 && p != 24) m.TableJoueurs[static_cast<std::size_t>(3 * p - 2)] = Valeur::DeTexte("Joueur " + std::to_string(p));
    ASSERT_TRUE(EcrireMemoires(m, Valeur::DeNombre(CodeSerieUnique)));
    Form3& f = Ouvrir();
    const std::map<int, std::pair<std::string, std::string>> resultats = {
        {2, {"   2 ", "   0 "}}, {3, {"   0F", "   2F"}}, {288, {"   1", "   1"}}, {299, {"   2", "   0"}}};
    for (const auto& [ligne, r] : resultats) {
        f.MSFlexGrid1.SetTextMatrix(ligne, 2, r.first);
        f.MSFlexGrid1.SetTextMatrix(ligne, 3, r.second);
    }
    f.Click();
    const std::string attendu = LireOctets(std::filesystem::path(BREVALO_TEST_DATA) / "RESULTATS de la Série1 (24 joueurs).Doc");
    ASSERT_EQ(attendu.size(), 302u * 77u);
    EXPECT_EQ(LireOctets(dossier.Tournois() / m.NomTournoi / "Données" / "RESULTATS de la Série1.Doc"), attendu);
}

// Results typed into the first and the last round, kept through "Quitter"
// and a new run of the program.
TEST_F(SerieUniqueFenetre, SaisieQuitterEtNouvelleSession) {
    SerieUnique(13, 14);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);  // round 1, board 1: 1 - 14
    Taper(f, "2");
    Cliquer(f, LigneBerger(14, 13, 7), 3);  // round 13, board 7: 13 - 1
    Taper(f, "0F");
    f.Command19.UtilisateurClique();
    ASSERT_TRUE(app.Termine());

    auto suivant = std::make_unique<ModulePartage>();
    suivant->NomTournoi = "Open";
    suivant->EchelleVerticale = suivant->EchelleHorizontale = 1;
    suivant->TailleSerieChoisie = suivant->TailleSerie = CodeSerieUnique;
    suivant->NombreSeries = 1;
    suivant->NombreJoueurs = 14;
    ServicesTest svc2;
    Application app2{svc2};
    app2.Enregistrer(3, [&](Application& a) { return std::make_unique<Form3>(a, *suivant); });
    app2.Recharger(3);
    app2.FinEvenement();
    Form3& g = *app2.Trouver<Form3>(3);
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 1), "  (1) " + NomUnique(1));
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 2), "   2");
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 3), "   0");
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(2, 4), "  (14) XXX");
    const int derniere = LigneBerger(14, 13, 7);
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(derniere, 2), "   2F");
    EXPECT_EQ(g.MSFlexGrid1.TextMatrix(derniere, 3), "   0F");
    EXPECT_EQ(suivant->TableResultats[1][1][14], "   2");
    EXPECT_EQ(suivant->TableResultats[1][1][13], "   0F");
}

// A click on the window's background, where only the background picture
// lies, saves as a click on the window itself does.
TEST_F(SerieUniqueFenetre, UnClicSurLeFondEnregistre) {
    SerieUnique(10);
    Form3& f = Ouvrir();
    Cliquer(f, 2, 2);  // round 1, board 1: 1 - 10
    Taper(f, "2");
    const float x = f.MSFlexGrid1.Left / 2, y = f.MSFlexGrid1.Top + f.MSFlexGrid1.Height / 2;
    ASSERT_EQ(f.ControleEn(x, y), &f.Image1);
    f.UtilisateurCliqueEn(x, y);
    EXPECT_EQ(m.TableResultats[1][1][10], "   2");
    EXPECT_EQ(Relire()->TableResultats[1][10][1], "   0");
}

// What result entry writes is what the save stores; what it refuses never
// reaches the table.
TEST_F(SerieUniqueFenetre, LEnregistrementGardeCeQueLaSaisieAccepte) {
    SerieUnique(8);
    struct Cas {
        bool manuel;
        std::string touches, blancs, noirs;
    };
    const std::vector<Cas> cas = {
        {false, "2", "   2", "   0"}, {false, "1", "   1", "   1"}, {false, "2F", "   2F", "   0F"},
        {false, "f", "   F", "   2"}, {false, "3", "", ""},          {false, "2\"", "   2", "   0"},
        {true, "1", "   1", ""},        {true, "0F", "   0F", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touches);
        m.ResultatsManuels = c.manuel;
        Form3& f = Ouvrir();
        Cliquer(f, 3, 2);  // round 1, board 2: 2 - 7
        Taper(f, c.touches);
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 2), c.blancs);
        EXPECT_EQ(f.MSFlexGrid1.TextMatrix(3, 3), c.noirs);
        f.Click();
        EXPECT_EQ(m.TableResultats[1][2][7], c.blancs);
        EXPECT_EQ(m.TableResultats[1][7][2], c.noirs);
        EXPECT_EQ(Relire()->TableResultats[1][2][7], c.blancs);
        ViderTableResultats(m);
        ASSERT_EQ(EnregistrerResultats(m, nullptr), EcritureResultats::Ecrit);
    }
    m.ResultatsManuels = false;
}

// A grid of another shape than the table: nothing stored, and the organiser told.
TEST_F(SerieUniqueFenetre, GrilleDUneAutreFormeSignalee) {
    SerieUnique(10);
    MarquerResultats();
    const auto attendu = m.TableResultats;
    Form3& f = Ouvrir();
    f.MSFlexGrid1.SetTextMatrix(2, 2, "   2");
    f.MSFlexGrid1.SetRows(f.MSFlexGrid1.Rows() - 1);
    svc.Repondre(Msg::OK);
    f.Click();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_NE(svc.boites[0].texte.find(MessageRecopie(IssueRecopie::GrilleAutreForme)), std::string::npos);
    EXPECT_TRUE(m.TableResultats == attendu);
    EXPECT_TRUE(Relire()->TableResultats == attendu);
}

// "Résultats" there but unreadable: kept unless the organiser agrees.
TEST_F(SerieUniqueFenetre, ResultatsIllisiblesGardes) {
    SerieUnique(6);
    std::filesystem::create_directory(Donnees() / "Résultats");
    Form3& f = Ouvrir();
    f.MSFlexGrid1.SetTextMatrix(2, 2, "   2");
    svc.Repondre(Msg::No);
    f.Click();
    ASSERT_EQ(svc.boites.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(Donnees() / "Résultats"));
    EXPECT_EQ(m.TableResultats[1][1][6], "   2");
}
}  // namespace
