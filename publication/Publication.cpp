#include "publication/Publication.h"

#include <algorithm>
#include <system_error>

#include "common/DossierOuvert.h"
#include "common/Dossiers.h"

namespace {

// A page is a few hundred kilobytes at most; anything larger is no page of ours.
constexpr std::size_t TaillePageMax = 16u << 20;

bool Parmi(const std::vector<std::string>& noms, const std::string& nom) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

bool EstPageDeSerie(const std::string& nom) {
    return nom.size() > 10 && nom.starts_with("serie") && nom.ends_with(".html");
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
[[nodiscard]] bool EcrirePages(const DossierOuvert& dossier, const std::vector<PagePubliee>& pages,
                 const std::vector<std::string>& presents) {
    bool ecrit = true;
    for (const PagePubliee& page : pages) {
        if (Parmi(presents, page.fichier) && dossier.Lire(page.fichier, TaillePageMax) == page.contenu) continue;
        ecrit = dossier.Ecrire(page.fichier, page.contenu) && ecrit;
    }
    return ecrit;
}

bool PublierTout(const DossierOuvert& dossier, ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde,
                 const std::string& date) {
    std::optional<RondeSuissePubliee> r = ronde;
    std::string pageSuisse;
    for (const SeriePubliee& s : SeriesPubliees(m))
        if (s.genre == GenreSerie::Suisse) pageSuisse = NomPageAppariements(s.serie);
    // The folder listed once: a page that is not there is written without a
    // look, one that is there is compared first.
    const std::vector<std::string> presents = dossier.FichiersSimples();
    // A Swiss series whose window has not paired a round yet still gets its page.
    if (!r && !pageSuisse.empty() && !Parmi(presents, pageSuisse)) r = RondeSuissePubliee{};

    const std::vector<PagePubliee> pages = ComposerPages(m, r, date);
    const bool ecrit = EcrirePages(dossier, pages, presents);
    std::error_code ec;
    for (const std::string& nom : presents) {
        if (!EstPageDeSerie(nom) || nom == pageSuisse) continue;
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

bool Publier(ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde, const std::string& date) {
    if (m.NomTournoi.empty()) return false;
    const DossierOuvert dossier = OuvrirPublicationDuTournoi(m.NomTournoi);
    return dossier.Valide() && PublierTout(dossier, m, ronde, date);
}

bool PublierSerie(ModulePartage& m, int serie, const std::optional<RondeSuissePubliee>& ronde, const std::string& date) {
    if (m.NomTournoi.empty()) return false;
    return PublierSerie(OuvrirPublicationDuTournoi(m.NomTournoi), m, serie, ronde, date);
}

bool PublierSerie(const DossierOuvert& publication, ModulePartage& m, int serie,
                  const std::optional<RondeSuissePubliee>& ronde, const std::string& date) {
    if (!publication.Valide()) return false;
    const std::vector<SeriePubliee> series = SeriesPubliees(m);
    const auto s = std::find_if(series.begin(), series.end(), [serie](const SeriePubliee& x) { return x.serie == serie; });
    // An index missing or other than the tournament's (another day, other
    // series or names, which every page shows): the whole folder is made anew.
    const PagePubliee index = ComposerIndex(m, date);
    if (s == series.end() || publication.Lire(index.fichier, TaillePageMax) != index.contenu)
        return PublierTout(publication, m, ronde, date);
    // The save before changed them: written without a look at what is there.
    return EcrirePages(publication, ComposerPagesSerie(m, *s, ronde, date), {});
}
