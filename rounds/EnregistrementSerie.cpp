#include "rounds/EnregistrementSerie.h"

#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/DocumentResultats.h"
#include "tournament/DonneesTournoi.h"

BilanEnregistrement EnregistrerResultatsSerie(ModulePartage& m, MSFlexGrid& g, int serie, int n, int lignesGrille,
                                              const std::string& date,
                                              const std::function<bool()>& accepterEcrasement) {
    BilanEnregistrement bilan;
    CreerDossier(DossierDonnees(m.NomTournoi));
    bilan.memoires = EcrireMemoires(m, Valeur::DeNombre(m.TailleSerieChoisie));
    bilan.recopie = RecopierResultatsToutesRondes(g, m, n, serie);
    bilan.resultats = EnregistrerResultats(m, accepterEcrasement);
    bilan.document = EcrireResultatsSerie(m.NomTournoi, serie, g, lignesGrille, date);
    return bilan;
}

bool EcrireResultatsSerie(const std::string& nomTournoi, int serie, MSFlexGrid& g, int lignesGrille,
                          const std::string& date) {
    std::vector<LigneResultats> lignes{EnteteDocumentResultats(nomTournoi, date), TitreDocumentResultats(serie)};
    for (int i = 1; i < lignesGrille; ++i) {
        const std::string numero = g.TextMatrix(i, 0), resultat = Milieu(g.TextMatrix(i, 3), 4, 2);
        lignes.push_back({"\r" + numero, Gauche(g.TextMatrix(i, 1), 25), g.TextMatrix(i, 2), "  " + resultat,
                          Gauche(g.TextMatrix(i, 4), 25)});
    }
    if (!EcrireDocumentResultats(CheminDocumentResultats(nomTournoi, serie), lignes)) return false;
    if (lignesGrille > 1) {
        g.SetRow(lignesGrille - 1);
        g.SetCol(4);
    }
    return true;
}
