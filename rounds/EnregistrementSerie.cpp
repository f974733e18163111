#include "rounds/EnregistrementSerie.h"

#include <algorithm>

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/DocumentResultats.h"
#include "tournament/DonneesTournoi.h"

BilanEnregistrement EnregistrerResultatsSerie(ModulePartage& m, MSFlexGrid& g, int serie, int n, int lignesGrille,
                                              const std::string& date,
                                              const std::function<bool()>& accepterEcrasement) {
    BilanEnregistrement bilan;
    // Made when missing; at every key it is there (a link in its place is
    // refused by each write all the same).
    const fs::path donnees = DossierDonnees(m.NomTournoi);
    std::error_code ec;
    if (fs::symlink_status(donnees, ec).type() != fs::file_type::directory) CreerDossier(donnees);
    bilan.memoires = EcrireMemoires(m, Valeur::DeNombre(m.TailleSerieChoisie));
    bilan.recopie = RecopierResultatsToutesRondes(g, m, n, serie);
    bilan.resultats = EnregistrerResultats(m, accepterEcrasement);
    bilan.document = EcrireResultatsSerie(m.NomTournoi, serie, g, lignesGrille, date);
    return bilan;
}

bool EcrireResultatsSerie(const std::string& nomTournoi, int serie, MSFlexGrid& g, int lignesGrille,
                          const std::string& date) {
    std::vector<LigneResultats> lignes{EnteteDocumentResultats(nomTournoi, date), TitreDocumentResultats(serie)};
    lignes.reserve(static_cast<std::size_t>(std::max(lignesGrille, 1)) + 1);
    // Read in place: the save runs at every key.
    const auto cellule = [&g](int r, int c) {
        const MSFlexGrid::Cellule* x = g.CelluleEn(r, c);
        return x ? std::string_view(x->texte) : std::string_view();
    };
    for (int i = 1; i < lignesGrille; ++i) {
        LigneResultats& l = lignes.emplace_back();
        l.Ronde.assign(1, '\r');
        l.Ronde += cellule(i, 0);
        l.Blancs = Gauche(cellule(i, 1), 25);
        l.ResultatBlancs = cellule(i, 2);
        l.ResultatNoirs.assign(2, ' ');
        l.ResultatNoirs += Milieu(cellule(i, 3), 4, 2);
        l.Noirs = Gauche(cellule(i, 4), 25);
    }
    if (!EcrireDocumentResultats(CheminDocumentResultats(nomTournoi, serie), lignes)) return false;
    if (lignesGrille > 1) {
        g.SetRow(lignesGrille - 1);
        g.SetCol(4);
    }
    return true;
}
