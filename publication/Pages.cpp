#include "publication/Pages.h"

#include <algorithm>
#include <vector>

#include "common/Indice.h"
#include "publication/Html.h"

namespace {

std::string E(std::string_view t) { return EchapperHtml(t); }

constexpr std::string_view DebutHeure = "<span class=\"heure\">", FinHeure = "</span>";

std::string Entete(const ModulePartage& m, const std::string& sousTitre, const std::string& date, bool retour,
                   const std::string& heure = {}) {
    std::string h = "<header>\n<h1>" + E(m.NomTournoi) + "</h1>\n";
    if (!sousTitre.empty()) h += "<h2>" + E(sousTitre) + "</h2>\n";
    h += "<p class=\"date\">Mis à jour le " + E(date);
    if (!heure.empty()) h += std::string(DebutHeure) + " à " + E(heure) + std::string(FinHeure);
    h += "</p>\n";
    if (retour) h += "<nav><a href=\"" + NomPageIndex() + "\">&#8592; Sommaire</a></nav>\n";
    return h + "</header>\n";
}

// Markup, a text escaped, then markup, appended to the page being made.
void Ajouter(std::string& h, std::string_view avant, std::string_view texte, std::string_view apres = {}) {
    h += avant;
    AjouterHtml(h, texte);
    h += apres;
}

void AjouterJoueur(std::string& h, int numero, std::string_view nom) {
    if (numero <= 0) {
        h += "<span class=\"vide\">—</span>";
        return;
    }
    h += std::to_string(numero);
    h += ". ";
    AjouterHtml(h, nom);
}

std::string Joueur(int numero, const std::string& nom) {
    std::string h;
    AjouterJoueur(h, numero, nom);
    return h;
}

std::string PageRondes(const ModulePartage& m, const SeriePubliee& s, const std::string& date) {
    std::string corps = Entete(m, s.nom + " — Rondes et résultats", date, true);
    int ronde = 0;
    const auto taille = static_cast<std::size_t>(std::max(s.taille, 0));
    // Each player's cell made once: he plays every round.
    std::vector<std::string> joueurs(taille + 1);
    const auto joueur = [&joueurs, &corps](int numero, const std::string& nom) {
        if (numero < 1 || Ix(numero) >= joueurs.size()) return AjouterJoueur(corps, numero, nom);
        std::string& cellule = joueurs[Ix(numero)];
        if (cellule.empty()) AjouterJoueur(cellule, numero, nom);
        corps += cellule;
    };
    corps.reserve(corps.size() + 80 * taille * taille);
    const int parties = ParcourirRondes(m, s, [&](const PartiePubliee& p) {
        if (p.ronde != ronde) {
            if (ronde != 0) corps += "</tbody></table></div>\n";
            ronde = p.ronde;
            corps += "<h2 id=\"ronde-" + std::to_string(ronde) + "\">Ronde " + std::to_string(ronde) + "</h2>\n";
            corps += "<div class=\"large\"><table><thead><tr><th class=\"n\">Table</th><th>Blancs</th>"
                     "<th class=\"n\">Résultat</th><th>Noirs</th></tr></thead><tbody>\n";
        }
        // Made in place: the page is written again after every entry.
        corps += "<tr><td class=\"n\">";
        corps += std::to_string(p.planche);
        corps += "</td><td>";
        joueur(p.blancs, p.nomBlancs);
        corps += "</td><td class=\"res\">";
        if (!p.resultatBlancs.empty() || !p.resultatNoirs.empty()) {
            AjouterHtml(corps, p.resultatBlancs);
            corps += " – ";
            AjouterHtml(corps, p.resultatNoirs);
        }
        corps += "</td><td>";
        joueur(p.noirs, p.nomNoirs);
        corps += "</td></tr>\n";
    });
    if (ronde != 0) corps += "</tbody></table></div>\n";
    if (parties == 0) corps += "<p class=\"vide\">Pas de table des rondes pour cette série.</p>\n";
    return PageHtml(m.NomTournoi + " — " + s.nom + " — Rondes", corps);
}

std::string PageAppariements(const ModulePartage& m, const SeriePubliee& s, const RondeSuissePubliee& r,
                             const std::string& date) {
    std::string titre = s.nom + " — Appariements";
    if (r.ronde > 0) titre += " de la ronde " + std::to_string(r.ronde);
    std::string corps = Entete(m, titre, date, true);
    if (r.tables.empty()) {
        corps += "<p class=\"vide\">Les appariements ne sont pas encore faits.</p>\n";
        return PageHtml(m.NomTournoi + " — " + titre, corps);
    }
    corps += "<div class=\"large\"><table><thead><tr><th class=\"n\">Table</th><th>Blancs</th>"
             "<th class=\"n\">Résultat</th><th>Noirs</th></tr></thead><tbody>\n";
    const auto joueur = [](int numero, const std::string& nom, int rang) {
        std::string t = Joueur(numero, nom);
        if (numero > 0 && rang > 0) t += " (" + std::to_string(rang) + ")";
        return t;
    };
    for (const TablePubliee& t : r.tables) {
        const bool connu = !t.resultatBlancs.empty() || !t.resultatNoirs.empty();
        corps += "<tr><td class=\"n\">" + std::to_string(t.table) + "</td><td>" +
                 joueur(t.blancs, t.nomBlancs, t.rangBlancs) + "</td><td class=\"res\">" +
                 (connu ? E(t.resultatBlancs) + " – " + E(t.resultatNoirs) : "") + "</td><td>" +
                 joueur(t.noirs, t.nomNoirs, t.rangNoirs) + "</td></tr>\n";
    }
    corps += "</tbody></table></div>\n";
    // Those at no table, as the printed pairings list them.
    if (!r.sansPartie.empty()) {
        corps += "<h3>Sans partie à cette ronde</h3>\n<ul class=\"sans-partie\">\n";
        for (const SansPartiePubliee& j : r.sansPartie)
            corps += "<li>" + joueur(j.joueur, j.nom, j.rang) + " : " + E(j.issue) + "</li>\n";
        corps += "</ul>\n";
    }
    corps += "<p class=\"info\">Entre parenthèses : le rang avant la ronde.</p>\n";
    return PageHtml(m.NomTournoi + " — " + titre, corps);
}

std::string PageClassement(ModulePartage& m, const SeriePubliee& s, const std::string& date) {
    const ClassementPublie c = ClasserPourPublication(m, s);
    std::string corps = Entete(m, s.nom + " — Classement", date, true);
    corps += "<p class=\"info\">Rondes jouées : " + E(c.rondesJouees) + "</p>\n";
    corps += "<div class=\"large\"><table><thead><tr><th class=\"n\">Rang</th><th class=\"n\">N°</th>"
             "<th>Nom et Prénom</th><th class=\"n cp\">CP</th><th class=\"n\">Total</th><th class=\"n\">" +
             E(c.enteteDepartage) + "</th></tr></thead><tbody>\n";
    corps.reserve(corps.size() + 256 * c.lignes.size() + 64);
    // Made in place: the page is written again after every entry.
    for (const LigneClassementPubliee& l : c.lignes) {
        Ajouter(corps, "<tr><td class=\"n\">", l.rang);
        Ajouter(corps, "</td><td class=\"n\">", l.numero);
        Ajouter(corps, "</td><td>", l.nom);
        if (!l.club.empty()) Ajouter(corps, "<span class=\"club\">", l.club, "</span>");
        Ajouter(corps, "</td><td class=\"n cp\">", l.cp);
        Ajouter(corps, "</td><td class=\"n\">", l.total);
        Ajouter(corps, "</td><td class=\"n\">", l.departage, "</td></tr>\n");
    }
    corps += "</tbody></table></div>\n";
    return PageHtml(m.NomTournoi + " — " + s.nom + " — Classement", corps);
}

std::string PageIndex(const ModulePartage& m, const std::vector<SeriePubliee>& series, const std::string& date,
                      const std::string& heure) {
    std::string corps = Entete(m, "", date, false, heure);
    if (series.empty()) {
        corps += "<p class=\"vide\">Les séries ne sont pas encore composées.</p>\n";
        return PageHtml(m.NomTournoi, corps);
    }
    corps += "<ul class=\"series\">\n";
    for (const SeriePubliee& s : series) {
        corps += "<li><strong>" + E(s.nom) + "</strong>";
        if (s.genre == GenreSerie::Suisse) corps += " (système suisse)";
        corps += "<br>\n";
        if (s.genre == GenreSerie::Suisse)
            corps += "<a href=\"" + NomPageAppariements(s.serie) + "\">Appariements de la ronde</a>\n";
        else
            corps += "<a href=\"" + NomPageRondes(s.serie) + "\">Rondes et résultats</a>\n";
        corps += "<a href=\"" + NomPageClassement(s.serie) + "\">Classement</a></li>\n";
    }
    corps += "</ul>\n";
    return PageHtml(m.NomTournoi, corps);
}

}  // namespace

std::string NomPageIndex() { return "index.html"; }
std::string NomPageRondes(int serie) { return "serie" + std::to_string(serie) + "-rondes.html"; }
std::string NomPageClassement(int serie) { return "serie" + std::to_string(serie) + "-classement.html"; }
std::string NomPageAppariements(int serie) { return "serie" + std::to_string(serie) + "-appariements.html"; }

PagePubliee ComposerIndex(const ModulePartage& m, const std::string& date, const std::string& heure) {
    return {NomPageIndex(), PageIndex(m, SeriesPubliees(m), date, heure)};
}

std::string IndexSansHeure(std::string index) {
    const std::size_t debut = index.find(DebutHeure);
    if (debut == std::string::npos) return index;
    const std::size_t fin = index.find(FinHeure, debut);
    if (fin == std::string::npos) return index;
    return index.erase(debut, fin + FinHeure.size() - debut);
}

std::vector<PagePubliee> ComposerPagesSerie(ModulePartage& m, const SeriePubliee& s,
                                            const std::optional<RondeSuissePubliee>& ronde, const std::string& date) {
    std::vector<PagePubliee> pages;
    if (s.genre != GenreSerie::Suisse) pages.push_back({NomPageRondes(s.serie), PageRondes(m, s, date)});
    else if (ronde) pages.push_back({NomPageAppariements(s.serie), PageAppariements(m, s, *ronde, date)});
    pages.push_back({NomPageClassement(s.serie), PageClassement(m, s, date)});
    return pages;
}

std::vector<PagePubliee> ComposerPages(ModulePartage& m, const std::optional<RondeSuissePubliee>& ronde,
                                       const std::string& date, const std::string& heure) {
    std::vector<PagePubliee> pages{ComposerIndex(m, date, heure)};
    for (const SeriePubliee& s : SeriesPubliees(m))
        for (PagePubliee& page : ComposerPagesSerie(m, s, ronde, date)) pages.push_back(std::move(page));
    return pages;
}
