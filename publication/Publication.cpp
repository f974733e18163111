#include "publication/Publication.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"
#include "common/Texte.h"
#include "tournament/Absences.h"
#include "tournament/ControleAbsences.h"
#include "tournament/Resultats.h"

namespace {

// A page is a few hundred kilobytes at most; anything larger is no page of ours.
constexpr std::size_t TaillePageMax = 16u << 20;

bool Parmi(const std::vector<std::string>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

// "Publication" opened once for the pages, made when missing (with
// "Données"); not Valide() when it is a link, lies below one, or cannot be made.
DossierOuvert OuvrirPublicationDuTournoi(const std::string& nomTournoi) {
    const fs::path donnees = DossierDonnees(nomTournoi);
    DossierOuvert ouvert(donnees);
    if (!ouvert.Valide() && CreerDossier(donnees)) return OuvrirPublication(DossierOuvert(donnees));
    return OuvrirPublication(ouvert);
}

// Each page rewritten whole, but for those among `presents` (the plain files
// of the folder) whose bytes are there already.
[[nodiscard]] bool EcrirePages(const DossierOuvert& dossier, std::span<const PagePubliee> pages,
                 const std::vector<std::string>& presents) {
    bool ecrit = true;
    for (const PagePubliee& page : pages) {
        if (Parmi(presents, page.fichier) && dossier.Lire(page.fichier, TaillePageMax) == page.contenu) continue;
        ecrit = dossier.Ecrire(page.fichier, page.contenu) && ecrit;
    }
    return ecrit;
}

[[nodiscard]] bool PublierTout(const DossierOuvert& dossier, ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde,
                 const std::string& date, const std::string& heure) {
    std::optional<RondeSuissePubliee> r = ronde;
    std::string pageSuisse, classementSuisse;
    for (const SeriePubliee& s : SeriesPubliees(m))
        if (s.genre == GenreSerie::Suisse) {
            pageSuisse = NomPageAppariements(s.serie);
            classementSuisse = NomPageClassement(s.serie);
        }
    // The folder listed once: a page that is not there is written without a
    // look, one that is there is compared first.
    const std::vector<std::string> presents = dossier.FichiersSimples();
    // A Swiss series whose window has not paired a round yet still gets its page.
    if (!r && !pageSuisse.empty() && !Parmi(presents, pageSuisse)) r = RondeSuissePubliee{};
    // The Swiss standings' colour balances are the Swiss window's: until it
    // has counted them in this run, the page it last wrote stays.
    const bool gardeClassementSuisse = !classementSuisse.empty() && !m.EcartCouleurs[1].has_value() &&
                                       Parmi(presents, classementSuisse);

    std::vector<PagePubliee> pages = ComposerPages(m, r, date, heure);
    if (gardeClassementSuisse)
        std::erase_if(pages, [&](const PagePubliee& p) { return p.fichier == classementSuisse; });
    else
        classementSuisse.clear();
    // The index, first of the pages, is written last: its time says that
    // every page it links to is as recent.
    const std::span<const PagePubliee> toutes(pages);
    bool ecrit = EcrirePages(dossier, toutes.subspan(1), presents);
    ecrit = ecrit && EcrirePages(dossier, toutes.first(1), presents);
    std::error_code ec;
    for (const std::string& nom : presents) {
        if (!EstPageDeSerie(nom) || nom == pageSuisse || nom == classementSuisse) continue;
        const bool gardee = std::any_of(pages.begin(), pages.end(), [&](const PagePubliee& p) { return p.fichier == nom; });
        if (!gardee) fs::remove(dossier.Chemin() / nom, ec);
    }
    return ecrit;
}

}  // namespace

DossierOuvert OuvrirPublication(const DossierOuvert& donnees) {
    return donnees.SousDossier(NomDossierPublication, true);
}

std::filesystem::path DossierPublication(const std::string& nomTournoi) {
    return DossierDonnees(nomTournoi) / NomDossierPublication;
}

bool EtatPubliable(const ModulePartage& m) { return m.ResultatsLus && m.AbsencesLues; }

void CompleterEtat(ModulePartage& m) {
    if (!m.ResultatsLus) (void)LireResultats(m);
    if (!m.AbsencesLues) {
        // Read and checked as the windows' load checks them, but nothing is
        // set aside nor written here: the window that opens next does that,
        // and tells the organiser.
        std::vector<AbsenceJoueur> lues;
        m.Absences.clear();
        if (LireAbsences(m.NomTournoi, lues) == IssueLectureAbsences::Lue)
            m.Absences = ControlerAbsences(lues, m, nullptr).retenues;
        m.AbsencesLues = true;
    }
}

bool Publier(ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde, const std::string& date,
             const std::string& heure) {
    if (m.NomTournoi.empty() || !EtatPubliable(m)) return false;
    const DossierOuvert dossier = OuvrirPublicationDuTournoi(m.NomTournoi);
    return dossier.Valide() && PublierTout(dossier, m, ronde, date, heure);
}

bool PublierSerie(ModulePartage& m, int serie, const std::optional<RondeSuissePubliee>& ronde, const std::string& date,
                  const std::string& heure) {
    if (m.NomTournoi.empty()) return false;
    return PublierSerie(OuvrirPublicationDuTournoi(m.NomTournoi), m, serie, ronde, date, heure);
}

bool PublierSerie(const DossierOuvert& publication, ModulePartage& m, int serie,
                  const std::optional<RondeSuissePubliee>& ronde, const std::string& date, const std::string& heure) {
    if (!publication.Valide() || !EtatPubliable(m)) return false;
    const std::vector<SeriePubliee> series = SeriesPubliees(m);
    const auto s = std::find_if(series.begin(), series.end(), [serie](const SeriePubliee& x) { return x.serie == serie; });
    // An index missing or other than the tournament's (another day, other
    // series or names, which every page shows): the whole folder is made anew.
    const PagePubliee index = ComposerIndex(m, date, heure);
    if (s == series.end() ||
        IndexSansHeure(publication.Lire(index.fichier, TaillePageMax).value_or("")) != IndexSansHeure(index.contenu))
        return PublierTout(publication, m, ronde, date, heure);
    // The save before changed them: written without a look at what is there;
    // then the index, for its time.
    return EcrirePages(publication, ComposerPagesSerie(m, *s, ronde, date), {}) &&
           EcrirePages(publication, std::span(&index, 1), {});
}

std::string TexteHeure(double secondes) {
    const int s = secondes >= 0 && secondes < 86400 ? static_cast<int>(secondes) : 0;
    const auto deux = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return deux(s / 3600) + ":" + deux(s / 60 % 60);
}

std::string IssuePublication(ModulePartage& m, bool ecrites) {
    m.PagesEnRetard = !ecrites;
    if (ecrites) {
        m.RetardPagesSignale = false;
        return "";
    }
    if (m.RetardPagesSignale) return "";
    m.RetardPagesSignale = true;
    return TeteAttention(30, "!") + "\r\r" + " Les pages web du tournoi n'ont pas pu être écrites dans le dossier" +
           " « Publication » de ses « Données » : elles ne montrent pas ce changement. " + "\r\r" +
           " Les résultats sont enregistrés. Les pages seront récrites au prochain enregistrement réussi. ";
}
