// The pairs and colours of ordinary rounds (nobody absent or withdrawn), as
// the pairing has always made them: any change to the pairing that moves one
// of them shows here.
#include "Suisse.h"

#include <sstream>

namespace {

// Round r of the grid: each player's opponent and colour letter ("5B", "8N",
// "12" against the fictitious player), players in number order.
std::string Ronde(Form20* f, int joueurs, int r) {
    std::ostringstream o;
    for (int p = 1; p <= joueurs; ++p) {
        const std::string c = f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(r));
        if (p > 1) o << ' ';
        o << NumeroAdversaire(c);
        if (const char couleur = CouleurCellule(c)) o << couleur;
    }
    return o.str();
}

// A result that varies with the pair and the round, so that the standings
// spread: White scores 2, 1 or 0.
std::string ResultatBlancs(int p, int q, int r) { return std::to_string((2 * p + q + r) % 3); }

struct Cas {
    int joueurs;
    int rondes;
    std::vector<std::string> attendu;  // rounds 2 to rondes
};

}  // namespace

TEST_F(SerieSuisseTest, RondesOrdinairesGardentLeursPairesEtCouleurs) {
    const Cas cas[] = {
        {6, 5, {"6N 3B 2N 5B 4N 1B",
                  "3B 4B 1N 2N 6B 5N",
                  "5B 6N 4B 3N 1N 2B",
                  "2N 1B 5B 6B 3N 4N"}},
        {7, 6, {"2N 1B 7N 8 6N 5B 3B 4",
                  "6N 4N 8 2B 7B 1B 5N 3",
                  "8 6B 5B 7N 3N 2N 4B 1",
                  "5B 7B 4N 3B 1N 8 2N 6",
                  "3B 8 1N 5N 4B 7N 6B 2"}},
        {8, 7, {"2N 1B 4N 3B 6B 5N 8B 7N",
                  "3N 4N 1B 2B 7N 8N 5B 6B",
                  "4B 3B 2N 1N 8B 7B 6N 5N",
                  "7B 8B 5B 6B 3N 4N 1N 2N",
                  "6N 5N 8N 7N 2B 1B 4B 3B",
                  "8B 7B 6N 5B 4N 3B 2N 1N"}},
        {11, 5, {"2N 1B 4N 3B 12 11B 8N 7B 10N 9B 6N 5",
                  "4N 5B 12 1B 2N 7B 6N 10B 11N 8N 9B 3",
                  "5B 4B 10N 2N 1N 9N 12 11N 6B 3B 8B 7",
                  "11B 10N 6B 5N 4B 3N 9B 12 7N 2B 1N 8"}},
        {12, 6, {"2N 1B 4N 3B 6N 5B 8B 7N 10B 9N 12B 11N",
                  "3N 11B 1B 5B 4N 8N 9N 6B 7B 12N 2N 10B",
                  "9B 7N 5N 11N 3B 10N 2B 12N 1N 6B 4B 8B",
                  "11N 3N 2B 6N 8N 4B 10N 5B 12B 7B 1B 9N",
                  "5N 12B 11B 9B 1B 7B 6N 10B 4N 8N 3N 2N"}},
        {15, 7, {"15N 3B 2N 5B 4N 7B 6N 9B 8N 11B 10N 13B 12N 16 1B 14",
                  "7N 15B 5N 6N 3B 4B 1B 10N 14N 8B 13N 16 11B 9B 2N 12",
                  "5B 4N 7B 2B 1N 15N 3N 16 13B 12N 14B 10B 9N 11N 6B 8",
                  "3B 14N 1N 7B 9B 16 4N 12B 5N 13N 15B 8N 10B 2B 11N 6",
                  "4B 10B 9B 1N 16 12N 13B 11B 3N 2N 8N 6B 7N 15N 14B 5",
                  "13N 12B 15B 9N 6N 5B 10N 14N 4B 7B 16 2N 1B 8B 3N 11"}},
        {20, 9, {"2N 1B 4N 3B 6N 5B 8N 7B 10N 9B 12B 11N 14B 13N 16B 15N 18B 17N 20B 19N",
                  "3N 9B 1B 6N 7N 4B 5B 10N 2N 8B 13N 19B 11B 16N 17N 14B 15B 20N 12N 18B",
                  "18B 7B 20B 8N 9N 10N 2N 4B 5B 6B 15N 16N 17N 19B 11B 12B 13B 1N 14N 3N",
                  "14B 8N 9N 5B 4N 7B 6N 2B 3B 18N 17B 20N 15B 1N 13N 19N 11N 10B 16B 12B",
                  "15N 13B 11N 7N 12B 8B 4B 6N 20B 19N 3B 5N 2N 18B 1B 17B 16N 14N 10B 9N",
                  "17B 20N 15B 12B 10B 9B 14B 11B 6N 5N 8N 4N 16B 7N 3N 13N 1N 19B 18N 2B",
                  "8N 11N 16B 9B 18B 12N 10N 1B 4N 7B 2B 6B 20N 15B 14N 3N 19N 5N 17B 13B",
                  "4N 3B 2N 1B 11B 18N 9N 16N 7B 12N 5N 10B 19B 17N 20B 8B 14B 6B 13N 15N"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.joueurs);
        Preparer(c.joueurs, c.rondes);
        svc.Randomize(1234u);
        Form20* f = Ouvrir();
        const int joueurs = m.NombreJoueursSuisse + m.JoueurFictif;
        std::vector<std::string> obtenu;
        for (int r = 1; r < c.rondes; ++r) {
            for (int p = 1; p <= joueurs; ++p) {
                const std::string cell = f->MSFlexGrid1.TextMatrix(p, ColonneAdversaire(r));
                const int q = NumeroAdversaire(cell);
                if (q < 1 || !(CouleurCellule(cell) == 'B' || (CouleurCellule(cell) == 0 && p < q))) continue;
                // Both cells at once, as automatic entry leaves them; the
                // heading-row action then totals them (one save, not one per cell).
                const int x = std::stoi(ResultatBlancs(p, q, r));
                f->MSFlexGrid1.SetTextMatrix(p, ColonneResultat(r), "     " + std::to_string(x));
                f->MSFlexGrid1.SetTextMatrix(q, ColonneResultat(r), "     " + std::to_string(2 - x));
            }
            f->ActualiserGrille();
            f->Command2.UtilisateurClique();
            obtenu.push_back(Ronde(f, joueurs, r + 1));
        }
        EXPECT_EQ(obtenu, c.attendu);
        EXPECT_TRUE(svc.boites.empty());
        // A tournament without withdrawals or absences writes no file of them.
        EXPECT_FALSE(std::filesystem::exists(Donnees("Absences")));
        app.Decharger(20);
        std::filesystem::remove(Donnees("Grille"));
        std::filesystem::remove(Donnees("Résultats"));
        m.TableResultats = {};
    }
}
