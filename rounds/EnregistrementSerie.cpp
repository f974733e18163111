#include "rounds/EnregistrementSerie.h"

#include <algorithm>

#include "common/Document.h"
#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/DocumentResultats.h"
#include "tournament/DonneesTournoi.h"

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
    const auto cellule = [&g](int r, int c) { return g.TexteEn(r, c); };
    // The round's field is a CR and the round's cell, Black's result two
    // blanks and his digit and letter (characters 4 and 5 of his cell): each
    // lead put down first, then the rest of its field.
    const auto ligne = [&](std::size_t k, std::string& octets) {
        const int i = static_cast<int>(k) + 1;
        const std::string_view noirs = cellule(i, 3);
        octets += '\r';
        AjouterChamp(octets, cellule(i, 0), LargeurRondeResultats - 1);
        AjouterChamp(octets, cellule(i, 1), LargeurJoueurResultats, 25);
        AjouterChamp(octets, cellule(i, 2), LargeurResultatResultats);
        octets += "  ";
        AjouterChamp(octets, noirs.substr(DebutDe(noirs, 3).size()), LargeurResultatResultats - 2, 2);
        AjouterChamp(octets, cellule(i, 4), LargeurJoueurResultats, 25);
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
