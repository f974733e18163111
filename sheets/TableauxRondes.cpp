/*
 * Fills the round display workbook: a template is opened, names from a grid are written over its
 * cells, and the result is saved under another name in the tournament's data folder. The series
 * fill writes round 1 of its series on one sheet; the single-series fill writes one sheet per
 * round. Both refuse an unsuitable size before opening anything and return an EtatTableaux, which
 * MessageTableaux turns into a message.
 */
#include "sheets/TableauxRondes.h"

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "sheets/ClasseurXlsx.h"
#include "tournament/Berger.h"

namespace {

constexpr const char* NomClasseur = "AFFICHAGE_des_RONDES.xlsx";
// The template generator in ModelesRondes.cpp lays out its blocks with the same height, so the two
// values must change together. Series 3 starts on row 14 * 2 + 1 = 29.
constexpr int LignesParBloc = 14;

bool TailleDeSeries(int s) { return s == 4 || s == 6 || s == 8 || s == 10 || s == 12; }

// The workbook is empty exactly when `etat` names a failure, so a caller tests the workbook and
// passes `etat` on.
struct Ouverture {
    std::optional<ClasseurXlsx> classeur;
    EtatTableaux etat = EtatTableaux::Rempli;
};

Ouverture OuvrirModele(int taille) {
    const std::filesystem::path modele = TrouverSansCasse(DossierProgramme(), NomModeleTableaux(taille));
    std::error_code ec;
    // With the error_code overload a file system error counts as a missing template instead of
    // throwing.
    if (!std::filesystem::is_regular_file(modele, ec)) return {std::nullopt, EtatTableaux::ModeleManquant};
    auto classeur = ClasseurXlsx::Ouvrir(modele);
    if (!classeur) return {std::nullopt, EtatTableaux::ModeleIllisible};
    return {std::move(classeur), EtatTableaux::Rempli};
}

EtatTableaux Enregistrer(ClasseurXlsx& classeur, const std::string& nomTournoi) {
    PreparerDossier(DossierDonnees(nomTournoi));
    return classeur.EnregistrerSous(CheminTableauxRondes(nomTournoi)) ? EtatTableaux::Rempli
                                                                      : EtatTableaux::EcritureImpossible;
}

}  // namespace

std::string NomModeleTableaux(int tailleSerie) {
    if (tailleSerie == CodeSerieUnique) return "TB_UN.xlsx";
    if (TailleDeSeries(tailleSerie)) return "TB_" + std::to_string(tailleSerie) + ".xlsx";
    return {};
}

std::filesystem::path CheminTableauxRondes(const std::string& nomTournoi) {
    return TrouverSansCasse(DossierDonnees(nomTournoi), NomClasseur);
}

EtatTableaux RemplirTableauxSeries(const ModulePartage& m, const MSFlexGrid& g) {
    const int S = m.TailleSerieChoisie;
    // Only all-play-all series, and a field that has at least one.
    if (!TailleDeSeries(S) || m.NombreSeries < 1 || m.SerieSuisse == 1) return EtatTableaux::RienARemplir;
    Ouverture o = OuvrirModele(S);
    if (!o.classeur) return o.etat;
    ClasseurXlsx& c = *o.classeur;

    for (int k = 1; k <= 12; ++k)
        c.EcrireTexte(1, LignesParBloc * (k - 1) + 1, 1, Majuscules(m.NomsSeries[static_cast<std::size_t>(k)]));
    // Comes after the names loop, because it replaces the name just written for series 1.
    if (m.NombreSeries == 1) c.EcrireTexte(1, 1, 1, "SERIE  UNIQUE");
    // Blanks columns 2 and 3 of the six board rows of each block, rows 23 to 28 for series 2, so
    // smaller sizes and unused series keep no text from the template.
    for (int k = 1; k <= 12; ++k)
        for (int r = LignesParBloc * (k - 1) + 9; r <= LignesParBloc * k; ++r) c.EcrireTexte(1, r, 2, ""), c.EcrireTexte(1, r, 3, "");
    c.EcrireTexte(1, 6, 2, m.NomTournoi);

    // The all-play-all series: all of them, or those before the Swiss one.
    const int derniere = std::min(m.SerieSuisse > 0 ? m.SerieSuisse - 1 : m.NombreSeries, 12);
    // With the Swiss series in place 5 this runs over series 1 to 4; the early return for place 1
    // keeps the range from being empty.
    for (int k = 1; k <= derniere; ++k) {
        const int debut = LignesParBloc * (k - 1) + 8;
        for (int t = 1; t <= S / 2; ++t) {
            const auto partie = PartieDeBerger(S, 1, t);
            if (!partie) continue;
            // Each series takes S + 1 grid rows. With S = 8, player 3 of series 2 is on row 1 * 9
            // + 1 + 3 = 13.
            const auto nom = [&](int p) { return g.TextMatrix((k - 1) * (S + 1) + 1 + p, 2); };
            c.EcrireTexte(1, debut + t, 2, nom(partie->blancs));
            c.EcrireTexte(1, debut + t, 3, nom(partie->noirs));
        }
    }
    return Enregistrer(c, m.NomTournoi);
}

EtatTableaux RemplirTableauxSerieUnique(const ModulePartage& m, const MSFlexGrid& g, int n) {
    if (!TailleBerger(n) || n < 4) return EtatTableaux::RienARemplir;
    Ouverture o = OuvrirModele(CodeSerieUnique);
    if (!o.classeur) return o.etat;
    ClasseurXlsx& c = *o.classeur;

    c.EcrireTexte(1, 2, 1, m.NomTournoi);
    c.EcrireTexte(1, 5, 1, "Série unique");
    // A template short of sheets loses only the rounds it has no sheet for.
    for (int k = 1; k <= NombreRondesBerger(n) && k <= c.NombreFeuilles(); ++k) {
        // All twelve board rows are blanked first, so a field of fewer than 24 players leaves the
        // remaining rows empty.
        for (int r = 11; r <= 22; ++r) c.EcrireTexte(k, r, 2, ""), c.EcrireTexte(k, r, 3, "");
        for (int b = 1; b <= PlanchesParRondeBerger(n); ++b) {
            const int ligne = LigneBerger(n, k, b);
            c.EcrireTexte(k, 10 + b, 2, NomSansEtiquette(g.TextMatrix(ligne, 1)));
            c.EcrireTexte(k, 10 + b, 3, NomSansEtiquette(g.TextMatrix(ligne, 4)));
        }
    }
    return Enregistrer(c, m.NomTournoi);
}

// Only a parenthesis that opens the text counts as a label, whatever it contains: "  (12) NOM"
// gives "NOM", while "NOM (CLUB)" keeps its parentheses. If the label is never closed it stays in
// the text, and a label with nothing after it gives "".
std::string NomSansEtiquette(std::string_view cellule) {
    std::size_t i = cellule.find_first_not_of(' ');
    if (i == std::string_view::npos) return {};
    if (cellule[i] == '(') {
        const std::size_t fin = cellule.find(')', i);
        if (fin != std::string_view::npos) {
            i = cellule.find_first_not_of(' ', fin + 1);
            if (i == std::string_view::npos) return {};
        }
    }
    return Gauche(cellule.substr(i), 30);
}

std::string AvisTableauxRemplis() {
    return "Tableaux d'affichage des rondes remplis dans le classeur « " + std::string(NomClasseur) +
           " » (dossier « Données » du tournoi).";
}

// `tailleSerie` must be the size the fill used, or the single-series code, since the template's
// name in the message is worked out from it again.
std::string MessageTableaux(EtatTableaux etat, int tailleSerie) {
    const std::string modele = NomModeleTableaux(tailleSerie);
    switch (etat) {
        case EtatTableaux::Rempli: return {};
        case EtatTableaux::RienARemplir: return " Aucune série toutes rondes n'est à afficher. ";
        case EtatTableaux::ModeleManquant:
            return " Le modèle « " + modele + " » est introuvable dans le dossier du programme. ";
        case EtatTableaux::ModeleIllisible: return " Le modèle « " + modele + " » n'est pas un classeur lisible. ";
        case EtatTableaux::EcritureImpossible:
            return std::string(" Le classeur « ") + NomClasseur + " » ne peut pas être écrit dans le dossier « Données » du tournoi. ";
    }
    return {};
}
