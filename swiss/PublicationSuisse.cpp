/*
 * Turns the last paired Swiss round into the record that the published pages are made from, and
 * starts their rewriting. RondeSuisseAPublier takes tables and ranks from the same functions as
 * the printed sheet, so both show the same order; the two publishing functions differ in how much
 * they rewrite.
 */
#include "swiss/PublicationSuisse.h"

#include "common/Texte.h"
#include "publication/Publication.h"
#include "swiss/GrilleSuisse.h"
#include "swiss/ImpressionAppariements.h"
#include "swiss/PreClassement.h"

RondeSuissePubliee RondeSuisseAPublier(const ModulePartage& m, const MSFlexGrid& g) {
    RondeSuissePubliee ronde;
    ronde.ronde = DerniereRondeAppariee(m, g);
    // Nothing is paired: the record goes out with round 0 and no tables.
    if (ronde.ronde == 0) return ronde;
    // The page says "rang avant la ronde": the ranks the round began with.
    const std::vector<int> rangs = RangsAvantRonde(m, g, ronde.ronde);
    const auto rang = [&](int p) { return p >= 1 && p <= 50 ? rangs[static_cast<std::size_t>(p)] : 0; };
    const int resultat = ColonneResultat(ronde.ronde);
    for (const TableRonde& t : TablesDeLaRonde(m, g, ronde.ronde, rangs)) {
        TablePubliee table;
        table.table = t.table;
        table.blancs = t.blancs;
        table.noirs = t.noirs;
        // An empty seat keeps the default name, rank and result; index 0 would otherwise read the
        // heading row.
        if (t.blancs > 0) {
            table.nomBlancs = SansBlancs(g.TextMatrix(t.blancs, 1));
            table.rangBlancs = rang(t.blancs);
            table.resultatBlancs = SansBlancs(g.TextMatrix(t.blancs, resultat));
        }
        if (t.noirs > 0) {
            table.nomNoirs = SansBlancs(g.TextMatrix(t.noirs, 1));
            table.rangNoirs = rang(t.noirs);
            table.resultatNoirs = SansBlancs(g.TextMatrix(t.noirs, resultat));
        }
        ronde.tables.push_back(std::move(table));
    }
    for (const SansPartieRonde& j : SansPartieDeLaRonde(m, g, ronde.ronde))
        ronde.sansPartie.push_back({j.joueur, SansBlancs(g.TextMatrix(j.joueur, 1)), rang(j.joueur), j.issue});
    return ronde;
}

bool PublierAvecGrille(ModulePartage& m, const MSFlexGrid& g, const std::string& date, const std::string& heure) {
    return Publier(m, RondeSuisseAPublier(m, g), date, heure);
}

bool PublierSerieSuisse(const DossierOuvert& donnees, ModulePartage& m, const MSFlexGrid& g, const std::string& date,
                        const std::string& heure) {
    // The publication is opened from the folder the caller already holds, and the outcome is
    // passed back.
    return PublierSerie(OuvrirPublication(donnees), m, m.SerieSuisse, RondeSuisseAPublier(m, g), date, heure);
}
