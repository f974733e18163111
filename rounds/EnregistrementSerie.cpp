#include "rounds/EnregistrementSerie.h"

#include <algorithm>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/DocumentResultats.h"
#include "tournament/DonneesTournoi.h"

BilanEnregistrement EnregistrerResultatsSerie(ModulePartage& m, MSFlexGrid& g, int serie, int n, int lignesGrille,
                                              const std::string& date,
                                              const std::function<bool()>& accepterEcrasement) {
    return EnregistrerResultatsSerie(m, OuvrirDonnees(m.NomTournoi), g, serie, n, lignesGrille, date, accepterEcrasement);
}

BilanEnregistrement EnregistrerResultatsSerie(ModulePartage& m, const DossierOuvert& dossier, MSFlexGrid& g, int serie,
                                              int n, int lignesGrille, const std::string& date,
                                              const std::function<bool()>& accepterEcrasement) {
    BilanEnregistrement bilan;
    // Each name matched in one listing of the folder.
    bilan.memoires = EcrireMemoires(dossier, m.TableJoueurs, Valeur::DeNombre(m.TailleSerieChoisie));
    bilan.recopie = RecopierResultatsToutesRondes(g, m, n, serie);
    bilan.resultats = EnregistrerResultats(m, dossier, accepterEcrasement);
    bilan.document = EcrireResultatsSerie(dossier, m.NomTournoi, serie, g, lignesGrille, date);
    return bilan;
}

bool EcrireResultatsSerie(const std::string& nomTournoi, int serie, MSFlexGrid& g, int lignesGrille,
                          const std::string& date) {
    return EcrireResultatsSerie(DossierOuvert(DossierDonnees(nomTournoi)), nomTournoi, serie, g, lignesGrille, date);
}

bool EcrireResultatsSerie(const DossierOuvert& donnees, const std::string& nomTournoi, int serie, MSFlexGrid& g,
                          int lignesGrille, const std::string& date) {
    const std::vector<LigneResultats> tete{EnteteDocumentResultats(nomTournoi, date), TitreDocumentResultats(serie)};
    // Read in place and made in place: the save runs at every key.
    const auto cellule = [&g](int r, int c) {
        const MSFlexGrid::Cellule* x = g.CelluleEn(r, c);
        return x ? std::string_view(x->texte) : std::string_view();
    };
    std::string ronde, resultatNoirs;
    const auto ligne = [&](std::size_t k, std::string& octets) {
        const int i = static_cast<int>(k) + 1;
        ronde.assign(1, '\r');
        ronde += cellule(i, 0);
        // Black's digit and letter: characters 4 and 5 of his cell.
        const std::string_view noirs = cellule(i, 3);
        resultatNoirs.assign(2, ' ');
        resultatNoirs += DebutDe(noirs.substr(DebutDe(noirs, 3).size()), 2);
        AjouterLigneResultats(octets, ronde, DebutDe(cellule(i, 1), 25), cellule(i, 2), resultatNoirs,
                              DebutDe(cellule(i, 4), 25));
    };
    const std::size_t corps = lignesGrille > 1 ? static_cast<std::size_t>(lignesGrille - 1) : 0;
    if (!EcrireDocumentResultats(donnees, donnees.TrouverSansCasse(NomDocumentResultats(serie)), tete, corps, ligne))
        return false;
    if (lignesGrille > 1) {
        g.SetRow(lignesGrille - 1);
        g.SetCol(4);
    }
    return true;
}
