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
    // From an empty file, so that no record of an earlier, longer composition stays.
    if (!ViderDocument(document)) return false;
    const std::string& nom = m.NomTournoi;
    const std::string suite = NombreCaracteres(nom) > 26 ? Milieu(nom, 27) : "";
    bool ok = EcrireEnregistrement(document, 1, LigneListe("  ", Gauche(nom, 26), suite + "  COMPOSITION", " DES SERIES", "\r\r"));
    ok = EcrireEnregistrement(document, 2, LigneListe("\r   n° ", "Nom et prénom", "Club ", "   CP ", "Num Lic \r")) && ok;
    for (int r = 1; r <= m.NombreLignesGrille - 1; ++r)
        ok = EcrireEnregistrement(document, static_cast<std::size_t>(r) + 2,
                                  LigneListe("\r" + g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                                             g.TextMatrix(r, 4), g.TextMatrix(r, 5))) &&
             ok;
    return ok;
}
