#include "tournament/DonneesTournoi.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "common/FichierSequentiel.h"
#include "common/Texte.h"
#include "tournament/FichiersDuProgramme.h"
#include "tournament/Inscrits.h"

bool ItemVide(const Valeur& v) { return v.EnTexte().empty(); }

double CodeComposition(const ModulePartage& m) { return m.TableJoueurs[500].EnNombre(); }

namespace {
bool LireMemoires(ModulePartage& m, bool entieres) {
    auto valeurs = LireValeurs(FichierDonnees(m.NomTournoi, "Mémoires"));
    if (!valeurs) return false;
    if (entieres) ViderTableJoueurs(m);
    for (std::size_t i = 0; i < 1000 && i < valeurs->size(); ++i) m.TableJoueurs[i + 1] = std::move((*valeurs)[i]);
    return true;
}
}  // namespace

bool LireMemoires(ModulePartage& m) { return LireMemoires(m, false); }
bool RelireMemoires(ModulePartage& m) { return LireMemoires(m, true); }

bool CompositionEnregistree(const std::string& nomTournoi) {
    auto valeurs = LireValeurs(FichierDonnees(nomTournoi, "Mémoires"));
    return valeurs && valeurs->size() >= 500 && (*valeurs)[499].EnNombre() != 0;
}

namespace {
bool Vide(const Valeur& v) { return v.genre == Valeur::Genre::Rien || (v.genre == Valeur::Genre::Texte && v.texte.empty()); }

bool MemeItem(const Valeur& a, const Valeur& b) {
    if (Vide(a) || Vide(b)) return Vide(a) && Vide(b);
    if (a.genre != b.genre) return false;
    switch (a.genre) {
        case Valeur::Genre::Texte: return a.texte == b.texte;
        case Valeur::Genre::Nombre: return a.nombre == b.nombre;
        case Valeur::Genre::Booleen: return a.booleen == b.booleen;
        case Valeur::Genre::Rien: break;
    }
    return true;
}
}  // namespace

DossierOuvert OuvrirDonnees(const std::string& nomTournoi) {
    // At every key both folders are there by their exact names: opened level
    // by level from the tree's root, without a lookup of each by its path.
    DossierOuvert ouvert = DossierOuvert::RacineDesTournois().SousDossier(nomTournoi).SousDossier("Données");
    if (ouvert.Valide()) return ouvert;
    // Made when missing; at every key it is there (a link in its place is
    // refused by each write all the same).
    const fs::path donnees = DossierDonnees(nomTournoi);
    DossierOuvert dossier(donnees);
    if (dossier.Valide() || !CreerDossier(donnees)) return dossier;
    return DossierOuvert(donnees);
}

bool EcrireMemoires(const std::string& nomTournoi, const std::array<Valeur, 1001>& table, const Valeur& item500) {
    return EcrireMemoires(DossierOuvert(DossierDonnees(nomTournoi)), table, item500);
}

bool EcrireMemoires(const DossierOuvert& donnees, const std::array<Valeur, 1001>& table, const Valeur& item500) {
    const std::string fichier = donnees.TrouverSansCasse("Mémoires");
    // Missing or unreadable, the file has no line to keep.
    const auto lus = LireChamps(donnees, fichier);
    RedactionSequentielle redaction(16 * 1000);
    for (std::size_t i = 1; i <= 1000; ++i) {
        const Valeur& v = i == 500 ? item500 : table[i];
        if (lus && i <= lus->Nombre())
            redaction.LigneGardee(v, lus->Champ(i - 1), MemeItem);
        else
            redaction.Ligne(v);
    }
    return redaction.Ecrire(donnees, fichier);
}

bool EcrireMemoires(const ModulePartage& m, const Valeur& item500) {
    return EcrireMemoires(m.NomTournoi, m.TableJoueurs, item500);
}

std::optional<double> LireNombreDeRondes(const std::string& nomTournoi) {
    auto valeurs = LireValeurs(FichierDonnees(nomTournoi, "NombredeRondes"));
    if (!valeurs || valeurs->empty()) return std::nullopt;
    return valeurs->front().EnNombre();
}

bool EcrireNombreDeRondes(const std::string& nomTournoi, double rondes) {
    return EcrireLignes(FichierDonnees(nomTournoi, "NombredeRondes"), {{Valeur::DeNombre(rondes)}});
}

void LireConstitution(ModulePartage& m) {
    auto valeurs = LireValeurs(FichierDonnees(m.NomTournoi, "Constitution"));
    if (!valeurs || valeurs->size() < 2) return;
    m.CompositionValidee = (*valeurs)[0].EnBooleen();
    m.SuisseReglementaire = (*valeurs)[1].EnBooleen();
}

void ViderTableJoueurs(ModulePartage& m) {
    for (std::size_t i = 1; i < m.TableJoueurs.size(); ++i) m.TableJoueurs[i] = Valeur::DeTexte("");
}

void ViderTableResultats(ModulePartage& m) {
    for (auto& serie : m.TableResultats)
        for (auto& joueur : serie)
            for (auto& r : joueur) r.clear();
}

void ViderTableComposition(ModulePartage& m) {
    for (auto& ligne : m.TableComposition)
        for (auto& cellule : ligne) cellule.clear();
}

bool ViderDonnees(ModulePartage& m) {
    ViderTableResultats(m);
    m.Absences.clear();
    m.AbsencesIntouchables = false;
    m.ResultatsNonEnregistres = false;
    bool tout = true;
    std::error_code ec;
    const fs::path donnees = DossierDonnees(m.NomTournoi);
    std::vector<fs::path> aSupprimer;
    const fs::file_type genre = fs::symlink_status(donnees, ec).type();
    if (TraverseUnLien(DossierTournoi(m.NomTournoi))) {
        tout = false;
    } else if (genre == fs::file_type::symlink) {
        // A link in the place of the folder goes, never what it points to.
        aSupprimer.push_back(donnees);
    } else if (genre == fs::file_type::directory) {
        // The files of a folder that `duProgramme` names, its sub-folders left
        // alone; false when the folder could not be listed whole.
        const auto recenser = [&aSupprimer](const fs::path& dossier, const auto& duProgramme) {
            std::error_code ecListe;
            fs::directory_iterator it(dossier, ecListe), fin;
            for (; !ecListe && it != fin; it.increment(ecListe)) {
                std::error_code ecGenre;
                if (it->symlink_status(ecGenre).type() == fs::file_type::directory) continue;
                if (duProgramme(NomUtf8(it->path().filename()))) aSupprimer.push_back(it->path());
            }
            return !ecListe;
        };
        // The naming of the series is the tournament's, not the composition's;
        // an organiser's own notes or photos are not the program's to delete.
        tout = recenser(donnees, [](const std::string& nom) {
                   const std::string minuscules = Minuscules(nom);
                   return minuscules != Minuscules("NomDesSéries") && minuscules != Minuscules("NomsSériesPerso") &&
                          EstFichierDuProgramme(nom);
               }) && tout;
        // The pages of the old composition, never served again; the organiser's
        // own files beside them stay. A link in the folder's place is left alone.
        const fs::path publication = donnees / NomDossierPublication;
        std::error_code ecPages;
        if (fs::symlink_status(publication, ecPages).type() == fs::file_type::directory)
            tout = recenser(publication, EstPageDuProgramme) && tout;
    }
    // The fictitious player belongs to the composition of a single series;
    // a file of that name that is no player record is not ours.
    const fs::path fictif = DossierTournoi(m.NomTournoi) / "XXX";
    if (LireFicheJoueur(fictif)) aSupprimer.push_back(fictif);
    // "Mémoires" goes last, and only when all else has gone: its composition
    // code is what makes the next change of players empty the folder again, so
    // a failed emptying is tried anew rather than left half done.
    std::stable_partition(aSupprimer.begin(), aSupprimer.end(), [](const fs::path& p) {
        return Minuscules(NomUtf8(p.filename())) != Minuscules("Mémoires");
    });
    // fs::remove takes a link away without following it.
    for (const auto& p : aSupprimer) {
        if (!tout && Minuscules(NomUtf8(p.filename())) == Minuscules("Mémoires")) break;
        std::error_code ecSuppr;
        if (!fs::remove(p, ecSuppr) || ecSuppr) tout = false;
    }
    // Emptied with their files, the tables hold the tournament's state.
    m.ResultatsLus = m.AbsencesLues = tout;
    return tout;
}

void SupprimerTemporairesDuTournoi(const std::string& nomTournoi) {
    for (const fs::path& dossier : {DossierTournoi(nomTournoi), DossierDonnees(nomTournoi)}) {
        std::error_code ec;
        if (TraverseUnLien(dossier) || fs::symlink_status(dossier, ec).type() != fs::file_type::directory) continue;
        SupprimerTemporairesPerimes(dossier);
    }
    // The files shared by every tournament are saved beside them: the copy of
    // the series names in Tournois, the licensee caches and the templates in
    // the program folder (the organiser's own folders, links or not).
    SupprimerTemporairesPerimes(DossierTournois());
    SupprimerTemporairesPerimes(DossierProgramme());
}

void OuvrirTournoiEnMemoire(ModulePartage& m) {
    if (m.TournoiEnMemoire == m.NomTournoi) return;
    ViderTableJoueurs(m);
    ViderTableResultats(m);
    ViderTableComposition(m);
    for (auto* t : {&m.NomsJoueurs, &m.ClubsJoueurs, &m.CpJoueurs})
        for (auto& serie : *t)
            for (auto& s : serie) s.clear();
    for (auto* t : {&m.FichiersJoueurs, &m.RangsTries, &m.NomsTries, &m.ClubsTries, &m.CpTries, &m.LicencesTriees,
                    &m.DebutNom})
        t->fill("");
    m.CpFichiers.fill(0);
    m.JoueurParNumero.fill(0);
    m.NumerosJoueurs.fill(0);
    m.TailleSerie = m.TailleSerieChoisie = 0;
    m.NombreSeries = m.SerieSuisse = m.NombreJoueursSuisse = m.SerieCourante = m.NombreJoueurs = 0;
    m.RondesPrevues = 0;
    m.ColonneExport = 0;
    // The Swiss window's values belong to the tournament it ran on.
    m.CpParDefaut.reset();
    m.EcartCouleurs.fill(std::nullopt);
    m.DecalageSuisse = m.JoueurFictif = 0;
    m.TournoiSuisse = m.TirageIntegral = false;
    m.SuisseReglementaire = m.NumerotationManuelle = m.CompositionValidee = false;
    m.ResultatsNonEnregistres = false;
    m.Absences.clear();
    m.AbsencesIntouchables = false;
    // Emptied, not read: no page is made from them until their files are read.
    m.ResultatsLus = m.AbsencesLues = false;
    m.TournoiEnMemoire = m.NomTournoi;
}

bool NombreDeRondesValide(double rondes, int n) {
    return rondes == std::floor(rondes) && rondes >= 1 && rondes <= RondesMaxSuisse && rondes <= n - 1;
}
