#include "publication/Publication.h"

#include <algorithm>
#include <system_error>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"

namespace {

// A page is a few hundred kilobytes at most; anything larger is no page of ours.
constexpr std::size_t TaillePageMax = 16u << 20;

bool EstPageDeSerie(const std::string& nom) {
    return nom.size() > 10 && nom.starts_with("serie") && nom.ends_with(".html");
}

}  // namespace

std::filesystem::path DossierPublication(const std::string& nomTournoi) {
    return DossierDonnees(nomTournoi) / NomDossierPublication;
}

bool Publier(const ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde, const std::string& date) {
    if (m.NomTournoi.empty()) return false;
    const fs::path dossier = DossierPublication(m.NomTournoi);
    if (!CreerDossier(DossierDonnees(m.NomTournoi)) || TraverseUnLien(dossier)) return false;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(dossier, ec)) || !CreerDossier(dossier)) return false;

    std::optional<RondeSuissePubliee> r = ronde;
    std::string pageSuisse;
    for (const SeriePubliee& s : SeriesPubliees(m))
        if (s.genre == GenreSerie::Suisse) pageSuisse = NomPageAppariements(s.serie);
    // A Swiss series whose window has not paired a round yet still gets its page.
    if (!r && !pageSuisse.empty() && !fs::is_regular_file(fs::symlink_status(dossier / pageSuisse, ec)))
        r = RondeSuissePubliee{};

    const std::vector<PagePubliee> pages = ComposerPages(m, r, date);
    bool ecrit = true;
    for (const PagePubliee& page : pages) {
        const fs::path fichier = dossier / page.fichier;
        if (LireFichierBorne(fichier, TaillePageMax) == page.contenu) continue;
        ecrit = EcrireFichierEntier(fichier, page.contenu) && ecrit;
    }
    for (const std::string& nom : Fichiers(dossier)) {
        if (!EstPageDeSerie(nom) || nom == pageSuisse) continue;
        const bool gardee = std::any_of(pages.begin(), pages.end(), [&](const PagePubliee& p) { return p.fichier == nom; });
        if (!gardee) fs::remove(dossier / nom, ec);
    }
    return ecrit;
}
