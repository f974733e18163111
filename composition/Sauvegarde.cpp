#include "composition/Sauvegarde.h"

#include "common/Document.h"
#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"

bool EnregistrerTableJoueurs(ModulePartage& m) {
    if (m.SerieCourante == 0) m.SerieCourante = 1;
    CreerDossier(DossierDonnees(m.NomTournoi));
    const Valeur code = Valeur::DeNombre(m.TailleSerieChoisie);
    if (!EcrireMemoires(m, code)) return false;
    m.TableJoueurs[500] = code;
    return true;
}

bool EcrireConstitution(const ModulePartage& m) {
    CreerDossier(DossierDonnees(m.NomTournoi));
    return EcrireLignes(FichierDonnees(m.NomTournoi, "Constitution"),
                        {{Valeur::DeBooleen(m.CompositionValidee), Valeur::DeBooleen(m.SuisseReglementaire)}});
}

bool EcrireDocumentComposition(const ModulePartage& m, const MSFlexGrid& g) {
    const fs::path document = FichierDonnees(m.NomTournoi, "CONSTITUTION des SERIES.Doc");
    // Written whole, so that no record of an earlier, longer composition stays.
    DocumentEnregistrements doc;
    const std::string& nom = m.NomTournoi;
    const std::string suite = NombreCaracteres(nom) > 26 ? Milieu(nom, 27) : "";
    doc.Ecrire(1, LigneListe("  ", Gauche(nom, 26), suite + "  COMPOSITION", " DES SERIES", "\r\r"));
    doc.Ecrire(2, LigneListe("\r   n° ", "Nom et prénom", "Club ", "   CP ", "Num Lic \r"));
    for (int r = 1; r <= m.NombreLignesGrille - 1; ++r) {
        const std::string numero = g.TextMatrix(r, 1);
        doc.Ecrire(static_cast<std::size_t>(r) + 2, LigneListe("\r" + numero, g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                                                              g.TextMatrix(r, 4), g.TextMatrix(r, 5)));
    }
    return doc.Enregistrer(document);
}
