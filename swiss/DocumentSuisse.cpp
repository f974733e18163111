#include "swiss/DocumentSuisse.h"

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/CelluleResultat.h"
#include "tournament/DocumentResultats.h"

namespace {
std::string Etiquette(int p, const std::string& nom) {
    return (p < 10 ? " (" : "(") + std::to_string(p) + ") " + Gauche(nom, 20);
}
}  // namespace

bool EcrireResultatsSuisse(const ModulePartage& m, const MSFlexGrid& g, const std::string& date) {
    return EcrireResultatsSuisse(m, DossierOuvert(DossierDonnees(m.NomTournoi)), g, date);
}

bool EcrireResultatsSuisse(const ModulePartage& m, const DossierOuvert& donnees, const MSFlexGrid& g,
                           const std::string& date) {
    const int s = m.SerieCourante;
    if (s < 0 || s > 12) return false;
    const std::string titre = (m.NombreSeries == 1 || s == 0) ? "    Série unique    " : "   " + std::to_string(s) + "éme série   ";
    std::vector<LigneResultats> lignes{{"", m.NomTournoi, "", "", date + "\r"},
                                       {"\r ", titre, "", "", "Système Suisse ! \r\r"}};
    const auto& serie = m.TableResultats[static_cast<std::size_t>(s)];
    const int n = m.NombreJoueursSuisse, joueurs = JoueursGrille(m);
    for (int ronde = 1; ronde <= m.RondeCourante && ronde <= RondesGrille(m); ++ronde) {
        for (int i = 1; i <= joueurs; ++i) {
            const std::string c = g.TextMatrix(i, ColonneAdversaire(ronde));
            // The game against the fictitious player carries no colour after a
            // folded round and is taken from his row; after adjacent pairs it
            // has colours and comes from the row with White, once.
            const bool fictif = m.JoueurFictif == 1 && i == n + 1;
            if (!(CouleurCellule(c) == 'B' || (fictif && CouleurCellule(c) == 0))) continue;
            const int b = NumeroDansCellule(c, 4, 4);
            const int w = NumeroDansCellule(g.TextMatrix(i, 0), 1, std::string::npos);
            // A number that is no player of the grid names nobody: no record.
            if (w < 1 || b < 1 || w > joueurs || b > joueurs) continue;
            const double sw = NombreCellule(serie[Ix(w)][Ix(b)]);
            const double sb = NombreCellule(serie[Ix(b)][Ix(w)]);
            const bool joue = sw != 0 || sb != 0;
            lignes.push_back({"\rRonde " + std::to_string(ronde), Etiquette(w, g.TextMatrix(i, 1)),
                              joue ? "   " + NombreEnTexte(sw) : "", joue ? NombreEnTexte(sb) : "",
                              Etiquette(b, g.TextMatrix(b, 1))});
        }
        if (ronde < m.RondeCourante) lignes.push_back({"", "", " ", "", " \r\r"});
    }
    // Written whole: a crash never leaves part of the new document over the old.
    return EcrireDocumentResultats(donnees, donnees.TrouverSansCasse(NomDocumentResultats(s, ".doc")), lignes);
}
