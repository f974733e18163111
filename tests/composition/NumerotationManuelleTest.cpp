/*
 * Checks manual numbering, from the mapping of grid rows to places up to the files written on
 * confirmation. Typed keys go through the text box into column 1 of the grid; Command4 checks the
 * column and reorders the players, and Command5 does the same, asks for confirmation and saves.
 * Both buttons refuse a faulty column without changing anything. The tests share the module m, the
 * queued answers and the boxes recorded by services, so an answer must be queued before the click
 * that needs it, and app.FinEvenement() must follow a save before the replacement window is looked
 * up.
 */
#include <set>

#include "Tournoi.h"
#include "common/Cp1252.h"
#include "composition/Composition.h"
#include "composition/NumerotationManuelle.h"
#include "tournament/DonneesTournoi.h"
#include "tournament/Tournois.h"

namespace {

// ---- Where each grid row stands -------------------------------------------

TEST(PlaceDeLaLigne, LesTaillesDeSeries) {
    struct Cas {
        // For sizes other than 30 there are 12 series of S rows plus a label each: size 8 reads 96
        // rows and ends at 12 * 9 = 108. Size 30 is a single series of 24 places on rows 2 to 25.
        int taille, lignesLues, derniereLigneLue;
    };
    // Sizes, player rows read, last row of the places.
    const Cas cas[] = {{4, 48, 60}, {6, 72, 84}, {8, 96, 108}, {10, 120, 132}, {12, 144, 156}, {30, 24, 25}};
    for (const Cas& c : cas) {
        const int S = c.taille;
        int lues = 0, derniere = 0;
        std::set<int> libelles, decalages, places;
        // The scan runs from the heading row to well past the longest layout, which ends at 156,
        // so rows outside the places are checked too.
        for (int r = 0; r <= 200; ++r) {
            const auto p = PlaceDeLaLigne(r, S);
            if (!p) {
                // An empty result between row 1 and the last place can only be a label row; those
                // beyond the end are not collected.
                if (r >= 1 && r <= c.derniereLigneLue) libelles.insert(r);
                continue;
            }
            ++lues;
            derniere = r;
            // The offset turns a position within a series into a place in the field: series 9,
            // position 7 of size 8 is 64 + 7 = 71.
            const int decalage = S == 30 ? 0 : (p->serie - 1) * S;
            decalages.insert(decalage);
            places.insert(decalage + p->position);
            EXPECT_GE(p->position, 1) << S << " row " << r;
            EXPECT_LE(p->position, S == 30 ? 24 : S) << S << " row " << r;
        }
        EXPECT_EQ(lues, c.lignesLues) << S;
        EXPECT_EQ(derniere, c.derniereLigneLue) << S;
        // A set drops duplicates, so equal counts prove that no two rows share a place.
        EXPECT_EQ(static_cast<int>(places.size()), c.lignesLues) << S;  // each place once
        if (S == 30) {
            EXPECT_EQ(libelles, std::set<int>{1});
            EXPECT_EQ(decalages, std::set<int>{0});
            continue;
        }
        std::set<int> attendus, offsets;
        // Labels open each block of S + 1 rows: 1, 10, 19 and so on up to 100 for size 8.
        for (int s = 1; s <= 12; ++s) attendus.insert(1 + (s - 1) * (S + 1)), offsets.insert((s - 1) * S);
        EXPECT_EQ(libelles, attendus) << S;
        EXPECT_EQ(decalages, offsets) << S;
    }
}

TEST(PlaceDeLaLigne, ExemplesDesSeriesDeHuitEtSerieSuisseFinale) {
    EXPECT_EQ(PlaceDeLaLigne(2, 8), (PlaceLigne{1, 1}));
    // Blocks are 9 rows long: (80 - 1) / 9 gives 8 with remainder 7, hence series 9, position 7. A
    // remainder of 0, as for row 82, is a label.
    EXPECT_EQ(PlaceDeLaLigne(80, 8), (PlaceLigne{9, 7}));  // place 71
    EXPECT_EQ(PlaceDeLaLigne(82, 8), std::nullopt);        // label of series 10
    EXPECT_EQ(PlaceDeLaLigne(95, 8), (PlaceLigne{11, 4})); // place 84
    EXPECT_EQ(PlaceDeLaLigne(101, 8), (PlaceLigne{12, 1}));
    EXPECT_EQ(PlaceDeLaLigne(1, 8), std::nullopt);
    EXPECT_EQ(PlaceDeLaLigne(26, 30), std::nullopt);
    // A last Swiss series (the third) of more than 8 players runs on.
    EXPECT_EQ(PlaceDeLaLigne(19, 8, 3), std::nullopt);
    // With series 3 as the last, the rows after its label at 19 are counted on without a break: 40
    // - 19 = 21. The series before it keep the usual layout.
    EXPECT_EQ(PlaceDeLaLigne(20, 8, 3), (PlaceLigne{3, 1}));
    EXPECT_EQ(PlaceDeLaLigne(28, 8, 3), (PlaceLigne{3, 9}));
    EXPECT_EQ(PlaceDeLaLigne(40, 8, 3), (PlaceLigne{3, 21}));
    EXPECT_EQ(PlaceDeLaLigne(11, 8, 3), (PlaceLigne{2, 1}));
    EXPECT_EQ(PlaceDeLaLigne(2, 8, 1), (PlaceLigne{1, 1}));
    EXPECT_EQ(PlaceDeLaLigne(25, 8, 1), (PlaceLigne{1, 24}));
}

// ---- The window in manual mode ---------------------------------------------

// The typing box as a text box behaves: a key's character goes in at the
// insertion point, Backspace takes the one before it; a text set by the
// program puts the insertion point at its start.
class Boite {
public:
    explicit Boite(TextBox& t) : t_(t) {}
    // The key event goes out first and the text change second, so the window's handlers run in
    // that order. The edit is made on the text seen before the key event; whatever the handlers
    // set is picked up by the closing Suivre.
    void Touche(int code, const std::string& caractere, int shift = 0) {
        Suivre();
        // Going through unsigned char keeps an accented character such as \xE9 at 233 instead of a
        // negative code where char is signed.
        const int ascii = caractere.empty() ? 0 : static_cast<unsigned char>(caractere[0]);
        t_.UtilisateurTouche(code, shift, code == Touche::RetourArriere ? 8 : ascii);
        std::string texte = vu_;
        if (code == Touche::RetourArriere) {
            // With the insertion point at the start, Backspace has nothing to remove, and the
            // unchanged text then raises no change event.
            if (curseur_ > 0) texte.erase(--curseur_, 1);
        } else if (!caractere.empty()) {
            texte.insert(curseur_, caractere);
            curseur_ += caractere.size();
        }
        if (texte != vu_) t_.UtilisateurSaisit(texte);
        vu_ = texte;
        Suivre();
    }

private:
    void Suivre() {
        // Text that differs from the last one seen was set by the program, so the insertion point
        // goes back to 0. The comma puts both assignments under the condition.
        if (t_.Text() != vu_) vu_ = t_.Text(), curseur_ = 0;
    }
    TextBox& t_;
    // Starts empty, so the first Suivre takes over whatever the box already holds.
    std::string vu_;
    std::size_t curseur_ = 0;
};

class Manuelle : public TournoiTest {
protected:
    Form9* OuvrirManuelle(int joueurs, int taille, std::initializer_list<int> autres = {}) {
        Inscrire(joueurs);
        // The first Yes chooses manual numbering; the further answers serve the questions that
        // follow, such as the one on the Swiss series. They are queued before Ouvrir because the
        // questions come up while the window opens.
        services.Repondre(Msg::Yes);
        for (int r : autres) services.Repondre(r);
        Form9* f = Ouvrir(taille);
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions need a function returning
        // void.
        EXPECT_TRUE(f && f->Command4.Visible && m.NumerotationManuelle);
        return f;
    }
    // Clicks the number cell of a row and types the keys of the main row.
    void Taper(Form9& f, int ligne, const std::string& chiffres) {
        // The click must come first: it chooses the cell that the following keys go to.
        f.MSFlexGrid1.UtilisateurCliqueCellule(ligne, 1);
        Boite b(f.Text1);
        // Main row key codes equal the ASCII codes of their digits ('2' is 50), so the character
        // doubles as the code. This holds for digits only.
        for (char c : chiffres) b.Touche(c, std::string(1, c));
    }
    std::vector<std::string> Noms(Form9& f, int de, int a) {
        std::vector<std::string> noms;
        for (int r = de; r <= a; ++r) noms.push_back(f.MSFlexGrid1.TextMatrix(r, 2));
        return noms;
    }
    std::vector<std::string> Colonne(Form9& f, int de, int a) {
        std::vector<std::string> c;
        for (int r = de; r <= a; ++r) c.push_back(f.MSFlexGrid1.TextMatrix(r, 1));
        return c;
    }
    std::vector<std::string> NomsDe(std::initializer_list<int> joueurs) {
        std::vector<std::string> noms;
        for (int k : joueurs) noms.push_back(Nom(k));
        return noms;
    }
    // The window's own numbering puts three blanks before the number whatever its width, so 11
    // reads "   11", while a typed 12 reads "  12".
    static std::vector<std::string> Numeros(int n) {
        std::vector<std::string> c;
        for (int k = 1; k <= n; ++k) c.push_back("   " + std::to_string(k));
        return c;
    }
};

TEST_F(Manuelle, LaFrappeDUnNumero) {
    Form9* f = OuvrirManuelle(16, 8);
    MSFlexGrid& g = f->MSFlexGrid1;
    // Code and character are kept apart because they can disagree: on a French keyboard code 50
    // yields an accented letter and must still count as 2.
    struct Frappe {
        int code;
        std::string caractere;
        int shift;
    };
    // After main row digits Backspace changes nothing: the program has set the box's text, so the
    // insertion point is at its start. After keypad digits, which the box takes as ordinary text,
    // it does remove the last one.
    const Frappe bs{Touche::RetourArriere, "", 0};
    struct Cas {
        const char* nom;
        std::vector<Frappe> frappes;
        std::string cellule;
        // The digits collected from the main row. Keypad digits reach the cell but leave this
        // empty, so "keypad then main row" ends with 4 alone.
        std::string tampon;
    };
    // The letter case shows the insertion point at work: after 1 and 2 the box holds "12" with the
    // point at 0, so "a" lands in front and gives "a12". The next digit rebuilds the text from the
    // collected digits and the letter is gone.
    const Cas cas[] = {
        {"1 then 2", {{49, "1", 0}, {50, "2", 0}}, "  12", "12"},
        {"1 then 0", {{49, "1", 0}, {48, "0", 0}}, "   10", "10"},
        {"9 alone", {{57, "9", 0}}, "   9", "9"},
        {"leading zero stays", {{48, "0", 0}, {53, "5", 0}}, "   05", "05"},
        {"no limit on digits", {{49, "1", 0}, {50, "2", 0}, {51, "3", 0}}, "  123", "123"},
        {"7 with Shift", {{55, "&", 1}}, "   7", "7"},
        {"French keyboard, no Shift", {{49, "&", 0}, {50, "\xE9", 0}, {51, "\"", 0}}, "  123", "123"},
        {"Backspace after a digit", {{49, "1", 0}, {52, "4", 0}, bs}, "  14", "14"},
        {"keypad digits", {{105, "9", 0}, {102, "6", 0}}, "  96  ", ""},
        {"Backspace after keypad digits", {{105, "9", 0}, {102, "6", 0}, bs}, "   9  ", ""},
        {"keypad then main row", {{105, "9", 0}, {52, "4", 0}}, "   4", "4"},
        {"a letter, then a digit", {{49, "1", 0}, {50, "2", 0}, {65, "a", 0}}, "   a12", "12"},
        {"a letter, then a digit again", {{49, "1", 0}, {50, "2", 0}, {65, "a", 0}, {51, "3", 0}}, "  123", "123"},
        {"an arrow", {{53, "5", 0}, {Touche::Droite, "", 0}}, "   5", "5"},
        {"a click and no key", {}, "     ", ""},
    };
    for (const Cas& c : cas) {
        // Empties the box so that the text of the previous case cannot leak into this one.
        f->Text1.SetText("");
        g.UtilisateurCliqueCellule(4, 1);
        Boite b(f->Text1);
        for (const Frappe& k : c.frappes) b.Touche(k.code, k.caractere, k.shift);
        EXPECT_EQ(g.TextMatrix(4, 1), c.cellule) << c.nom;
        EXPECT_EQ(m.Tampon7, c.tampon) << c.nom;
        // A second click starts afresh: an empty cell.
        g.UtilisateurCliqueCellule(4, 1);
        // After typing, this click leaves five blanks and the next one an empty cell; where no key
        // was typed, it already empties the cell.
        EXPECT_EQ(g.TextMatrix(4, 1), c.frappes.empty() ? "" : "     ") << c.nom;
        g.UtilisateurCliqueCellule(4, 1);
        EXPECT_EQ(g.TextMatrix(4, 1), "") << c.nom;
    }
    // Nothing but column 1 and the typed cell changed.
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    EXPECT_EQ(g.TextMatrix(4, 2), Nom(3));
}

TEST_F(Manuelle, UneToucheNeVaQuALaCelluleChoisieParCetteGrille) {
    Form9* f = OuvrirManuelle(16, 8);
    // A cell left by another window's typing: no key reaches it.
    m.LigneSaisie = 3, m.ColonneSaisie = 1, m.DerniereTouche = AucuneTouche;
    Boite b(f->Text1);
    b.Touche(52, "4");
    EXPECT_EQ(Colonne(*f, 1, 17), std::vector<std::string>(17, ""));
    // A click in another column chooses nothing either.
    f->MSFlexGrid1.UtilisateurCliqueCellule(5, 2);
    b.Touche(52, "4");
    EXPECT_EQ(Colonne(*f, 1, 17), std::vector<std::string>(17, ""));
    // The same key does arrive once a cell in column 1 has been clicked, so the empty columns
    // above come from the missing choice.
    Taper(*f, 5, "4");
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(5, 1), "   4");
}

TEST_F(Manuelle, AfficherPuisEnregistrerEtRelire) {
    Form9* f = OuvrirManuelle(16, 8);
    const std::string typed1[] = {"8", "7", "6", "5", "4", "3", "2", "1"};
    // Numbers start again at 1 in each series: player 9 takes 2 and player 10 takes 1, so they
    // swap rows.
    const std::string typed2[] = {"2", "1", "3", "4", "5", "6", "8", "7"};
    // Rows 1 and 10 are labels, so the two series start at rows 2 and 11.
    for (int p = 0; p < 8; ++p) Taper(*f, 2 + p, typed1[p]), Taper(*f, 11 + p, typed2[p]);

    f->Command4.UtilisateurClique();
    EXPECT_EQ(Noms(*f, 2, 9), NomsDe({8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Noms(*f, 11, 18), NomsDe({10, 9, 11, 12, 13, 14, 16, 15}));
    EXPECT_EQ(Colonne(*f, 2, 9), Numeros(8));
    EXPECT_EQ(Colonne(*f, 11, 18), Numeros(8));
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(10, 1), "");  // the label row
    EXPECT_EQ(m.TableJoueurs[1].EnTexte(), Nom(8));
    // Place k keeps its name at item 3k - 2 and a number at 3k + 498. For place 9 these are 25 and
    // 525, both now belonging to player 10.
    EXPECT_EQ(m.TableJoueurs[3 * 9 - 2].EnTexte(), Nom(10));
    EXPECT_EQ(m.TableJoueurs[3 * 9 + 498].EnNombre(), 10010);
    EXPECT_EQ(m.NumerosJoueurs[1], 8);
    // Player 16 typed 7 in the second series, and 8 + 7 = 15.
    EXPECT_EQ(m.JoueurParNumero[15], 16);
    EXPECT_EQ(m.NomsJoueurs[2][1], Nom(10));
    // Showing again without typing moves nothing.
    f->Command4.UtilisateurClique();
    // Showing also rewrote column 1 as 1 to 8 in the new order, so a second click maps each row to
    // itself.
    EXPECT_EQ(Noms(*f, 2, 9), NomsDe({8, 7, 6, 5, 4, 3, 2, 1}));
    // The opening question is still the only box: a correct numbering is shown without a message.
    EXPECT_TRUE(services.boites.size() == 1u);

    services.Repondre(Msg::Yes);
    f->Command5.UtilisateurClique();
    // The window is replaced after the click's event has ended, so looking it up before this call
    // would be too early.
    app.FinEvenement();
    EXPECT_EQ(services.boites.back().texte,
              "                ATTENTION !\r\r L'affectation des numéros sera définitive  !\r\r              Confirmez vous ?  ");
    EXPECT_EQ(services.boites.back().style, Msg::YesNoCancel | Msg::Critical);
    EXPECT_FALSE(m.NumerotationManuelle);

    // "NuméroJoueurs": 160 lines, the player of each number, empty past the field.
    std::string attendu;
    for (int k : {8, 7, 6, 5, 4, 3, 2, 1, 10, 9, 11, 12, 13, 14, 16, 15}) attendu += std::to_string(k) + "\r\n";
    for (int i = 17; i <= 160; ++i) attendu += "\r\n";
    EXPECT_EQ(LireOctets(Donnees("NuméroJoueurs")), attendu);
    auto memoires = LireValeurs(Donnees("Mémoires"));
    ASSERT_TRUE(memoires && memoires->size() == 1000u);
    // The vector counts from 0 and the items from 1: index 499 is item 500, the series size.
    EXPECT_EQ((*memoires)[499].EnNombre(), 8);
    EXPECT_EQ((*memoires)[0].EnTexte(), Nom(8));
    EXPECT_EQ((*memoires)[2].EnNombre(), 2420);  // the CP stays a number

    // The window came back on the saved composition: no question, no buttons.
    Form9* g = app.Trouver<Form9>(9);
    // A different object is expected: the manual window was replaced, not refreshed, and f must
    // not be used from here on.
    ASSERT_TRUE(g && g != f);
    EXPECT_EQ(g->Avis(), "Numérotation enregistrée dans le dossier « Données » du tournoi.");
    EXPECT_FALSE(g->Command4.Visible);
    EXPECT_FALSE(g->Command5.Visible);
    EXPECT_EQ(Noms(*g, 2, 9), NomsDe({8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Colonne(*g, 11, 18), Numeros(8));

    // And so does the tournament opened again in a fresh run.
    ModulePartage neuf;
    // This module knows nothing but the tournament's name and the mode, so the players found below
    // can only come from the file.
    neuf.NomTournoi = "Open";
    neuf.NumerotationManuelle = true;
    ASSERT_TRUE(LireMemoires(neuf));
    // 3 * 16 - 2 = 46 is the name of place 16, which player 15 took by typing 8.
    EXPECT_EQ(neuf.TableJoueurs[3 * 16 - 2].EnTexte(), Nom(15));
}

TEST_F(Manuelle, NonOuAnnulerNAppliquePasDeuxFois) {
    Form9* f = OuvrirManuelle(8, 4);
    // In the first series players 1 to 4 take 2, 3, 4 and 1, which gives the order 4, 1, 2, 3. The
    // second series keeps its order.
    const std::string typed[] = {"2", "3", "4", "1", "1", "2", "3", "4"};
    for (int p = 0; p < 4; ++p) Taper(*f, 2 + p, typed[p]), Taper(*f, 7 + p, typed[4 + p]);
    // Run after each refusal to confirm: no file, the mode still on, and the column already
    // renumbered 1 to 4.
    auto rienNEstEcrit = [&] {
        EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
        EXPECT_FALSE(std::filesystem::exists(Donnees("NuméroJoueurs")));
        EXPECT_TRUE(m.NumerotationManuelle);
        EXPECT_TRUE(f->Command4.Visible && f->Command5.Visible);
        EXPECT_EQ(Colonne(*f, 2, 5), Numeros(4));
        EXPECT_EQ(Colonne(*f, 7, 10), Numeros(4));
    };
    services.Repondre(Msg::No);
    f->Command5.UtilisateurClique();
    // The numbering is applied to the grid before the question, so No keeps the new order on
    // screen and holds back only the saving.
    EXPECT_EQ(Noms(*f, 2, 5), NomsDe({4, 1, 2, 3}));
    rienNEstEcrit();
    EXPECT_EQ(f->Avis(), "");
    // These numbers apply to the rows as now shown: 4, 1, 2, 3 reversed gives 3, 2, 1, 4.
    for (int p = 0; p < 4; ++p) Taper(*f, 2 + p, std::to_string(4 - p));
    services.Repondre(Msg::Cancel);
    f->Command5.UtilisateurClique();
    EXPECT_EQ(Noms(*f, 2, 5), NomsDe({3, 2, 1, 4}));
    rienNEstEcrit();
    // Saved now: each typed numbering applied once.
    services.Repondre(Msg::Yes);
    f->Command5.UtilisateurClique();
    app.FinEvenement();
    EXPECT_EQ(Noms(*app.Trouver<Form9>(9), 2, 5), NomsDe({3, 2, 1, 4}));
    EXPECT_EQ(Noms(*app.Trouver<Form9>(9), 7, 10), NomsDe({5, 6, 7, 8}));
}

TEST_F(Manuelle, LesNumerotationsRefuseesNeChangentRien) {
    struct Cas {
        const char* nom;
        int ligne;  // a row of the second series, typed instead of its place
        std::string texte;
        const char* cause;
    };
    // Row 12 is position 2 of the second series, whose label is at row 10. The column counts down
    // from 8, so position 6 already holds 3 and typing 3 here makes the repeat.
    const Cas cas[] = {
        {"above the series", 12, "9", "ne convient pas : les numéros vont de 1 à 8."},
        {"a repeat", 12, "3", "le numéro 3 est donné deux fois."},
        {"missing", 12, "", "n'a pas de numéro."},
        {"blanks alone", 12, "     ", "n'a pas de numéro."},
        {"zero", 12, "0", "ne convient pas"},
        {"a decimal", 12, "2.5", "n'est pas un nombre entier"},
        {"a decimal with a comma", 12, "2,0", "n'est pas un nombre entier"},
        {"negative", 12, "-2", "n'est pas un nombre entier"},
        {"beyond 160", 12, "200", "ne convient pas"},
        {"far too large", 12, "99999999999999999999", "ne convient pas"},
        {"a letter", 12, "a2", "n'est pas un nombre entier"},
    };
    Form9* f = OuvrirManuelle(16, 8);
    MSFlexGrid& g = f->MSFlexGrid1;
    // Takes a copy of the whole table as texts, so that a refusal leaving even one changed item is
    // noticed.
    auto textes = [&] {
        std::vector<std::string> t;
        for (const Valeur& v : m.TableJoueurs) t.push_back(v.EnTexte());
        return t;
    };
    const auto table = textes();
    const auto numeros = m.NumerosJoueurs;
    const auto parNumero = m.JoueurParNumero;
    for (const Cas& c : cas) {
        // Both series are filled in afresh with valid numbers for each case, leaving one faulty
        // cell as the sole cause of refusal.
        for (int p = 1; p <= 8; ++p) g.SetTextMatrix(1 + p, 1, "   " + std::to_string(p)), g.SetTextMatrix(10 + p, 1, "   " + std::to_string(9 - p));
        g.SetTextMatrix(c.ligne, 1, c.texte);
        const auto noms = Noms(*f, 1, 18);
        // Both buttons must make the same check: with the save button the refusal comes in place
        // of the confirmation, so a single OK is enough.
        for (CommandButton* bouton : {&f->Command4, &f->Command5}) {
            services.Repondre(Msg::OK);
            bouton->UtilisateurClique();
            ASSERT_FALSE(services.boites.empty());
            const auto& boite = services.boites.back();
            EXPECT_EQ(boite.style, Msg::OKOnly | Msg::Critical) << c.nom;
            // rfind with position 0 returns 0 only when the text starts with this prefix.
            EXPECT_EQ(boite.texte.rfind("                     ATTENTION ! \r\r  La Numérotation est incorrecte ou incomplète ! \r\r"
                                        " La deuxième série : ",
                                        0),
                      0u)
                << c.nom << ": " << boite.texte;
            EXPECT_NE(boite.texte.find(c.cause), std::string::npos) << c.nom << ": " << boite.texte;
            EXPECT_EQ(Noms(*f, 1, 18), noms) << c.nom;
            EXPECT_EQ(g.TextMatrix(c.ligne, 1), c.texte) << c.nom;
            EXPECT_EQ(textes(), table) << c.nom;
            EXPECT_EQ(m.NumerosJoueurs, numeros) << c.nom;
            EXPECT_EQ(m.JoueurParNumero, parNumero) << c.nom;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
    EXPECT_TRUE(m.NumerotationManuelle);
    // The same number in two series is no repeat.
    for (int p = 1; p <= 8; ++p) g.SetTextMatrix(1 + p, 1, "   " + std::to_string(p)), g.SetTextMatrix(10 + p, 1, "  0" + std::to_string(p));
    // The second series was typed as "  01" to "  08": a leading zero does not spoil the number.
    f->Command4.UtilisateurClique();
    EXPECT_EQ(Noms(*f, 2, 9), NomsDe({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Manuelle, LaSerieSuisseFinalePlusLongueQuUneSerie) {
    // 27 players in series of 8: two series, then a Swiss series of 11.
    Form9* f = OuvrirManuelle(27, 8, {Msg::Yes});
    ASSERT_EQ(m.SerieSuisse, 3);
    // 27 - 2 * 8 = 11 players, on rows 20 to 30 below the label at 19.
    ASSERT_EQ(m.NombreJoueursSuisse, 11);
    FermerCadre(*f);
    MSFlexGrid& g = f->MSFlexGrid1;
    for (int p = 1; p <= 8; ++p) g.SetTextMatrix(1 + p, 1, "   " + std::to_string(p)), g.SetTextMatrix(10 + p, 1, "   " + std::to_string(p));
    // Position p takes 12 - p, which turns the Swiss series round: player 17 gets 11 and player 27
    // gets 1.
    for (int p = 1; p <= 11; ++p) g.SetTextMatrix(19 + p, 1, "   " + std::to_string(12 - p));
    f->Command4.UtilisateurClique();
    EXPECT_EQ(Noms(*f, 20, 30), NomsDe({27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17}));
    EXPECT_EQ(Colonne(*f, 20, 30), Numeros(11));
    EXPECT_EQ(Noms(*f, 11, 18), NomsDe({9, 10, 11, 12, 13, 14, 15, 16}));
    // A number above the Swiss series' 11 players is refused.
    g.SetTextMatrix(25, 1, "12");
    services.Repondre(Msg::OK);
    f->Command4.UtilisateurClique();
    // Row 25 was given 12, valid as a number but above this series' own 11; the message must name
    // the series and its real range.
    EXPECT_NE(services.boites.back().texte.find("La troisième série (système suisse) : "), std::string::npos);
    EXPECT_NE(services.boites.back().texte.find("les numéros vont de 1 à 11."), std::string::npos);
}

TEST_F(Manuelle, LaSerieSuisseReglementaireEtSaLigneVide) {
    // 29 players in series of 8 by the regulation: one series, then a Swiss
    // series of 21, and the grid's last row empty.
    Form9* f = OuvrirManuelle(29, 8, {Msg::No});
    ASSERT_EQ(m.SerieSuisse, 2);
    ASSERT_EQ(m.NombreJoueursSuisse, 21);
    FermerCadre(*f);
    MSFlexGrid& g = f->MSFlexGrid1;
    // Heading, label, 8 players, label, 21 players and the empty row make 33, the last one having
    // index 32.
    ASSERT_EQ(g.Rows(), 33);
    for (int p = 1; p <= 8; ++p) g.SetTextMatrix(1 + p, 1, "   " + std::to_string(p));
    // p % 21 + 1 moves the series round by one: positions 1 to 20 take 2 to 21 and the last takes
    // 1, so player 29 comes to the top and player 9 follows.
    for (int p = 1; p <= 21; ++p) g.SetTextMatrix(10 + p, 1, "   " + std::to_string(p % 21 + 1));
    f->Command4.UtilisateurClique();
    EXPECT_EQ(g.TextMatrix(11, 2), Nom(29));
    EXPECT_EQ(g.TextMatrix(12, 2), Nom(9));
    EXPECT_EQ(g.TextMatrix(32, 1), "   22");  // the empty row numbered on, as the column runs
    // Showing again reads the renumbered column, the empty row aside.
    f->Command4.UtilisateurClique();
    EXPECT_EQ(g.TextMatrix(11, 2), Nom(29));
    // The two boxes are the opening questions; the 22 on the empty row must not count as a number
    // above 21.
    EXPECT_EQ(services.boites.size(), 2u);
}

TEST_F(Manuelle, LaSerieUnique) {
    Form9* f = OuvrirManuelle(6, 30);
    ASSERT_EQ(f->MSFlexGrid1.Rows(), 9);
    // Position p takes 7 - p, so the six players end up in reverse order.
    for (int p = 1; p <= 6; ++p) Taper(*f, 1 + p, std::to_string(7 - p));
    // Above the field: refused, nothing moves.
    Taper(*f, 2, "7");
    services.Repondre(Msg::OK);
    f->Command5.UtilisateurClique();
    EXPECT_NE(services.boites.back().texte.find(" La série unique : "), std::string::npos);
    EXPECT_EQ(Noms(*f, 2, 7), NomsDe({1, 2, 3, 4, 5, 6}));
    // Only the refused cell needs retyping: the other five numbers survived the refusal.
    Taper(*f, 2, "6");
    services.Repondre(Msg::Yes);
    f->Command5.UtilisateurClique();
    app.FinEvenement();
    Form9* g = app.Trouver<Form9>(9);
    ASSERT_TRUE(g);
    EXPECT_EQ(Noms(*g, 2, 7), NomsDe({6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(Colonne(*g, 2, 7), Numeros(6));
    EXPECT_EQ(LireValeurs(Donnees("Mémoires"))->at(499).EnNombre(), 30);
    // Six lines of one digit and a line end make 18 bytes.
    EXPECT_EQ(LireOctets(Donnees("NuméroJoueurs")).substr(0, 18), "6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n");
}

TEST_F(Manuelle, LaSerieUniqueImpaireAvecSonJoueurFictif) {
    Form9* f = OuvrirManuelle(5, 30);
    ASSERT_EQ(m.NombreJoueurs, 6);
    MSFlexGrid& g = f->MSFlexGrid1;
    ASSERT_EQ(g.TextMatrix(7, 2), "XXX");
    // The filler XXX, sixth in the list, takes 1 and the five players move down by one. It needs a
    // number like the others.
    for (int p = 1; p <= 6; ++p) g.SetTextMatrix(1 + p, 1, "   " + std::to_string(p == 6 ? 1 : p + 1));
    f->Command4.UtilisateurClique();
    EXPECT_EQ(Noms(*f, 2, 7), (std::vector<std::string>{"XXX", Nom(1), Nom(2), Nom(3), Nom(4), Nom(5)}));
}

TEST_F(Manuelle, UneEcritureEchoueeEstSignaleeEtLeModeManuelContinue) {
    Form9* f = OuvrirManuelle(8, 4);
    // A folder in the file's place: it cannot be written.
    std::filesystem::create_directories(Donnees("NuméroJoueurs") / "bloque");
    for (int p = 1; p <= 4; ++p) Taper(*f, 1 + p, std::to_string(p)), Taper(*f, 6 + p, std::to_string(p));
    services.Repondre(Msg::Yes);
    // Yes accepts the confirmation and OK dismisses the failure box that follows, in that order.
    services.Repondre(Msg::OK);
    f->Command5.UtilisateurClique();
    app.FinEvenement();
    EXPECT_NE(services.boites.back().texte.find("La numérotation ne peut pas être enregistrée"), std::string::npos);
    EXPECT_EQ(services.boites.back().style, Msg::OKOnly | Msg::Critical);
    EXPECT_EQ(app.Trouver<Form9>(9), f);
    EXPECT_TRUE(m.NumerotationManuelle);
    EXPECT_TRUE(f->Command4.Visible && f->Command5.Visible);
    // One failed file must not leave the other behind: "Mémoires" alone would pass for a saved
    // composition at the next opening.
    EXPECT_FALSE(std::filesystem::exists(Donnees("Mémoires")));
    // A completed save has the series size here; the 0 shows that the table in memory does not
    // look saved either.
    EXPECT_EQ(m.TableJoueurs[500].EnNombre(), 0);
}

TEST_F(Manuelle, UneCompositionEnregistreeFinitLeModeManuel) {
    Inscrire(8);
    services.Repondre(Msg::No);
    Form9* f = Ouvrir(4);
    f->Command2.UtilisateurClique();
    app.FinEvenement();
    ASSERT_TRUE(CompositionEnregistree("Open"));
    // A manual mode left over from another tournament's unsaved composition.
    m.NumerotationManuelle = true;
    // No answer is queued this time, as a saved composition opens without the numbering question.
    f = Ouvrir(4);
    EXPECT_FALSE(m.NumerotationManuelle);
    EXPECT_FALSE(f->Command4.Visible);
    EXPECT_EQ(f->MSFlexGrid1.TextMatrix(2, 1), "   1");
}

// Opening another tournament ends an unsaved manual mode; opening the same
// one again keeps it.
TEST_F(Manuelle, UnAutreTournoiFinitLeModeManuel) {
    OuvrirManuelle(8, 4);
    // The tournament in memory and the chosen one now bear the same name, which is the case that
    // keeps the mode.
    m.TournoiEnMemoire = m.NomTournoi;
    OuvrirTournoiEnMemoire(m);
    EXPECT_TRUE(m.NumerotationManuelle);
    m.NomTournoi = "Autre";
    OuvrirTournoiEnMemoire(m);
    EXPECT_FALSE(m.NumerotationManuelle);
}

}  // namespace

// The numbering writes back as they were the items it does not change: a new
// tournament's empty texts stay empty texts, never empty lines.
TEST_F(Manuelle, LesItemsQueLaNumerotationNeChangePasGardentLeurForme) {
    std::filesystem::create_directories(Donnees("").parent_path());
    // The empty file has to exist before the window opens, so that its items are the ones carried
    // through the save.
    ASSERT_TRUE(EcrireMemoiresVides("Open"));
    Form9* f = OuvrirManuelle(16, 8);
    for (int p = 0; p < 8; ++p) Taper(*f, 2 + p, std::to_string(8 - p)), Taper(*f, 11 + p, std::to_string(p + 1));
    services.Repondre(Msg::Yes);
    f->Command5.UtilisateurClique();
    app.FinEvenement();
    const std::string octets = LireOctets(Donnees("Mémoires"));
    std::vector<std::string> lignes;
    // Splits on complete line ends; anything after the last one would be dropped, so the count of
    // 1000 also requires the last item to end its line.
    for (std::size_t debut = 0, fin; (fin = octets.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(octets.substr(debut, fin - debut));
    ASSERT_EQ(lignes.size(), 1000u);
    // Texts are written between quotes in code page 1252, numbers without quotes, as the series
    // size below shows.
    EXPECT_EQ(lignes[0], "\"" + VersCp1252(Nom(8)) + "\"");
    EXPECT_EQ(lignes[499], "8");
    // Item numbers count from 1. Item 49 is 3 * 17 - 2, the name of place 17, the first beyond the
    // 16 players.
    for (int ligne : {49, 499, 502, 503, 999, 1000}) EXPECT_EQ(lignes[static_cast<std::size_t>(ligne - 1)], "\"\"") << ligne;
}
