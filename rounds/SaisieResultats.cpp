#include "rounds/SaisieResultats.h"

#include "common/Texte.h"
#include "rounds/TableRondes.h"
#include "tournament/Berger.h"

namespace {
bool EstLettre(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Resultat {
    bool valide = false;
    int valeur = 0;
    std::string texte;   // digit and letter, upper-cased; "" for an emptied box
    std::string lettre;  // the letter after the digit
};

// Blanks around the typed text do not count: where the caret put the click's
// blank is the toolkit's business.
Resultat Lire(const std::string& contenu) {
    Resultat r;
    const std::string t = Majuscules(SansBlancs(contenu));
    r.texte = t;
    if (t.empty()) {
        r.valide = true;
    } else if (t.size() == 1 && EstLettre(t[0])) {
        r.valide = true;  // a letter alone counts 0
    } else if (t[0] >= '0' && t[0] <= '2' && (t.size() == 1 || (t.size() == 2 && EstLettre(t[1])))) {
        r.valide = true;
        r.valeur = t[0] - '0';
        r.lettre = t.substr(1);
    }
    return r;
}

// Writes a read result into cell (ligne, colonne), the current cell, as the
// box typed it and, with `complement`, the opponent's cell the complement:
// an emptied box empties the game, rather than give the opponent a win.
void Ecrire(MSFlexGrid& g, int ligne, int colonne, const Resultat& r, bool complement) {
    g.SetRow(ligne);
    g.SetCol(colonne);
    g.SetText(r.texte.empty() ? "" : "   " + r.texte);
    if (!complement) return;
    g.SetTextMatrix(ligne, colonne == 2 ? 3 : 2, r.texte.empty() ? "" : "   " + std::to_string(2 - r.valeur) + r.lettre);
}

void ChoixRonde(ModulePartage& m, int n, int ligne, SuiteClic& suite) {
    m.PlanchesParRonde = (n + 1) / 2;
    m.LignesParRonde = m.PlanchesParRonde + 1;
    m.LigneCliquee = ligne;
    suite.choixRonde = true;
    suite.legendeImpression = " Imprime la ronde choisie";
    // Heading rows of the rounds that the table has.
    const auto place = PlaceDeLaLigne(n, ligne);
    if (place && place->planche == 0) suite.legendeImpression = "Imp.Ronde " + std::to_string(place->ronde);
}
}  // namespace

void OublierCible(ModulePartage& m) {
    m.LigneSaisie = 0;
    m.ColonneSaisie = 0;
    m.DerniereTouche = AucuneTouche;
}

SuiteClic CliquerGrilleRondes(ModulePartage& m, MSFlexGrid& g, int n, CasesVidees& videes) {
    SuiteClic suite;
    const int ligne = g.Row(), colonne = g.Col();
    const bool colonneResultat = colonne == 2 || colonne == 3;
    if (!colonneResultat) ChoixRonde(m, n, ligne, suite);
    if (colonneResultat && !TailleBerger(n)) {
        suite.sansTable = true;
        return suite;
    }
    // Only a board row takes a result: a heading row or the spare row never
    // becomes the target.
    const bool cible = colonneResultat && EstLigneDePlanche(n, ligne);
    if (m.ResultatsManuels) {
        if (cible) {
            m.ColonneSaisie = colonne;
            m.LigneSaisie = ligne;
            videes.Vider(g, ligne, colonne);
        }
        m.DerniereTouche = AucuneTouche;
        suite.saisie = true;
        return suite;
    }
    if (!cible) return suite;
    m.ColonneSaisie = colonne;
    m.LigneSaisie = ligne;
    videes.Vider(g, ligne, 2);
    videes.Vider(g, ligne, 3);
    m.DerniereTouche = AucuneTouche;
    suite.saisie = true;
    suite.texte.assign(1, ' ');
    return suite;
}

IssueSaisie SaisirResultat(ModulePartage& m, MSFlexGrid& g, int n, const std::string& contenu) {
    IssueSaisie issue;
    issue.majuscules = contenu;
    if ((m.ColonneSaisie != 2 && m.ColonneSaisie != 3) || !EstLigneDePlanche(n, m.LigneSaisie) ||
        m.LigneSaisie >= g.Rows())
        return issue;
    const int ligne = m.LigneSaisie, colonne = m.ColonneSaisie;
    g.SetRow(ligne);
    g.SetCol(colonne);
    const Resultat r = Lire(contenu);
    if (!r.valide) {
        issue.bip = true;
        return issue;
    }
    issue.majuscules = Majuscules(contenu);
    if (m.DerniereTouche != AucuneTouche) {
        issue.grilleModifiee = true;
        Ecrire(g, ligne, colonne, r, !m.ResultatsManuels);
    }
    const double a = ValeurNumerique(g.TextMatrix(ligne, 2)), b = ValeurNumerique(g.TextMatrix(ligne, 3));
    if (a + b > 2) {
        g.SetTextMatrix(ligne, 2, "");
        g.SetTextMatrix(ligne, 3, "");
        issue.bip = issue.efface = true;
        issue.grilleModifiee = true;
    }
    return issue;
}

void EcrireForfait(MSFlexGrid& g, int ligne, int colonne) { Ecrire(g, ligne, colonne, Lire("0F"), true); }

std::string AvisSaisie(const IssueSaisie& issue) {
    if (!issue.bip) return {};
    if (issue.efface) return "Les deux résultats de la partie font plus de 2 points : la partie est effacée.";
    return "Une case de résultat prend 0, 1 ou 2, suivi au besoin d'une lettre (2F, 0F : forfait) ; "
           "une lettre seule compte 0.";
}
