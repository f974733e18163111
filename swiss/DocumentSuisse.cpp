#include "swiss/DocumentSuisse.h"

#include <string_view>
#include <vector>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "swiss/GrilleSuisse.h"
#include "tournament/CelluleResultat.h"
#include "tournament/DocumentResultats.h"

namespace {
// " (p) " or "(p) " and the first 20 characters of the name, made in `etiquette`.
void Etiquette(std::string& etiquette, int p, std::string_view nom) {
    etiquette.assign(p < 10 ? " (" : "(");
    etiquette += std::to_string(p);
    etiquette += ") ";
    etiquette += DebutDe(nom, 20);
}

// A record of the document's body: a game, or the separator between two rounds.
struct Partie {
    int ronde = 0;  // 0: the separator
    int ligne = 0, blancs = 0, noirs = 0;
    bool joue = false;
    double resultatBlancs = 0, resultatNoirs = 0;
};
}  // namespace

bool EcrireResultatsSuisse(const ModulePartage& m, const MSFlexGrid& g, const std::string& date) {
    return EcrireResultatsSuisse(m, DossierOuvert(DossierDonnees(m.NomTournoi)), g, date);
}

bool EcrireResultatsSuisse(const ModulePartage& m, const DossierOuvert& donnees, const MSFlexGrid& g,
                           const std::string& date) {
    const int s = m.SerieCourante;
    if (s < 0 || s > 12) return false;
    const std::string titre = (m.NombreSeries == 1 || s == 0) ? "    Série unique    " : "   " + std::to_string(s) + "éme série   ";
    const std::vector<LigneResultats> tete{{"", m.NomTournoi, "", "", date + "\r"},
                                           {"\r ", titre, "", "", "Système Suisse ! \r\r"}};
    const auto& serie = m.TableResultats[static_cast<std::size_t>(s)];
    // Read in place: the save runs at every key.
    const auto texte = [&g](int r, int c) { return g.TexteEn(r, c); };
    std::vector<Partie> parties;
    const int n = m.NombreJoueursSuisse, joueurs = JoueursGrille(m);
    for (int ronde = 1; ronde <= m.RondeCourante && ronde <= RondesGrille(m); ++ronde) {
        for (int i = 1; i <= joueurs; ++i) {
            const std::string_view c = texte(i, ColonneAdversaire(ronde));
            const char couleur = CouleurCellule(c);
            // The game against the fictitious player carries no colour after a
            // folded round and is taken from his row; after adjacent pairs it
            // has colours and comes from the row with White, once.
            const bool fictif = m.JoueurFictif == 1 && i == n + 1;
            if (!(couleur == 'B' || (fictif && couleur == 0))) continue;
            const int b = NumeroDansCellule(c, 4, 4);
            const int w = NumeroDansCellule(texte(i, 0), 1, std::string::npos);
            // A number that is no player of the grid names nobody: no record.
            if (w < 1 || b < 1 || w > joueurs || b > joueurs) continue;
            Partie partie;
            partie.ronde = ronde;
            partie.ligne = i;
            partie.blancs = w;
            partie.noirs = b;
            partie.resultatBlancs = NombreCellule(serie[Ix(w)][Ix(b)]);
            partie.resultatNoirs = NombreCellule(serie[Ix(b)][Ix(w)]);
            partie.joue = partie.resultatBlancs != 0 || partie.resultatNoirs != 0;
            parties.push_back(partie);
        }
        if (ronde < m.RondeCourante) parties.push_back({});
    }
    std::string blancs, noirs;
    const auto ligne = [&](std::size_t k, std::string& octets) {
        const Partie& p = parties[k];
        if (p.ronde == 0) {
            AjouterLigneResultats(octets, "", "", " ", "", " \r\r");
            return;
        }
        Etiquette(blancs, p.blancs, texte(p.ligne, 1));
        Etiquette(noirs, p.noirs, texte(p.noirs, 1));
        AjouterLigneResultats(octets, "\rRonde " + std::to_string(p.ronde), blancs,
                              p.joue ? "   " + NombreEnTexte(p.resultatBlancs) : "",
                              p.joue ? NombreEnTexte(p.resultatNoirs) : "", noirs);
    };
    // Written whole: a crash never leaves part of the new document over the old.
    return EcrireDocumentResultats(donnees, donnees.TrouverSansCasse(NomDocumentResultats(s, ".doc")), tete,
                                   parties.size(), ligne);
}
