/*
 * Writes a composition into the tournament's data folder as three files: the two settings, the
 * player table and a readable document. Each writer has a form that opens the folder itself and a
 * form that takes it already open. EnregistrerComposition opens it once and hands the same
 * DossierOuvert to all three.
 */
#include "composition/Sauvegarde.h"

#include "common/Document.h"
#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/Classement.h"
#include "tournament/DonneesTournoi.h"

namespace {

// "Données", made when missing, then opened.
fs::path DonneesCreees(const std::string& nomTournoi) {
    const fs::path donnees = DossierDonnees(nomTournoi);
    std::error_code ec;
    // symlink_status does not follow links, so a link in the folder's place also goes through
    // PreparerDossier, as a missing folder does. With ec, a failed lookup does not throw.
    if (fs::symlink_status(donnees, ec).type() != fs::file_type::directory) PreparerDossier(donnees);
    return donnees;
}

}  // namespace

bool EnregistrerTableJoueurs(ModulePartage& m) { return EnregistrerTableJoueurs(m, DossierOuvert(DonneesCreees(m.NomTournoi))); }

bool EnregistrerTableJoueurs(ModulePartage& m, const DossierOuvert& donnees) {
    // Changed before the write, so it stays 1 even when the write fails.
    if (m.SerieCourante == 0) m.SerieCourante = 1;
    const Valeur code = Valeur::DeNombre(m.TailleSerieChoisie);
    if (!EcrireMemoires(donnees, m.TableJoueurs, code)) return false;
    // The code was passed to EcrireMemoires separately, so the table takes it only once the file
    // is written.
    m.TableJoueurs[500] = code;
    return true;
}

bool EcrireConstitution(const ModulePartage& m) { return EcrireConstitution(DossierOuvert(DonneesCreees(m.NomTournoi)), m); }

bool EcrireConstitution(const DossierOuvert& donnees, const ModulePartage& m) {
    RedactionSequentielle redaction;
    redaction.Ligne({Valeur::DeBooleen(m.CompositionValidee), Valeur::DeBooleen(m.SuisseReglementaire)});
    return redaction.Ecrire(donnees, donnees.TrouverSansCasse("Constitution"));
}

bool EcrireDocumentComposition(const ModulePartage& m, const MSFlexGrid& g) {
    return EcrireDocumentComposition(DossierOuvert(DonneesCreees(m.NomTournoi)), m, g);
}

bool EcrireDocumentComposition(const DossierOuvert& donnees, const ModulePartage& m, const MSFlexGrid& g) {
    // Written whole, so that no record of an earlier, longer composition stays.
    DocumentEnregistrements doc;
    const std::string& nom = m.NomTournoi;
    // A name of 30 characters is split into its first 26 and the last 4; one of 26 or fewer leaves
    // suite empty.
    const std::string suite = NombreCaracteres(nom) > 26 ? Milieu(nom, 27) : "";
    doc.Ecrire(1, LigneListe("  ", Gauche(nom, 26), suite + "  COMPOSITION", " DES SERIES", "\r\r"));
    doc.Ecrire(2, LigneListe("\r   n° ", "Nom et prénom", "Club ", "   CP ", "Num Lic \r"));
    for (int r = 1; r <= m.NombreLignesGrille - 1; ++r) {
        const std::string numero = g.TextMatrix(r, 1);
        // Records 1 and 2 hold the title and the column heads, so grid row 1 goes to record 3.
        // Grid row 0 is left out.
        doc.Ecrire(static_cast<std::size_t>(r) + 2, LigneListe("\r" + numero, g.TextMatrix(r, 2), g.TextMatrix(r, 3),
                                                              g.TextMatrix(r, 4), g.TextMatrix(r, 5)));
    }
    return doc.Enregistrer(donnees, donnees.TrouverSansCasse("CONSTITUTION des SERIES.Doc"));
}

BilanComposition EnregistrerComposition(ModulePartage& m, const MSFlexGrid& g) {
    const DossierOuvert donnees(DonneesCreees(m.NomTournoi));
    BilanComposition bilan;
    // Each file is tried even when an earlier one failed, and bilan keeps the three results apart.
    bilan.constitution = EcrireConstitution(donnees, m);
    bilan.memoires = EnregistrerTableJoueurs(m, donnees);
    bilan.document = EcrireDocumentComposition(donnees, m, g);
    return bilan;
}
