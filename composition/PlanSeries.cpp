/*
 * Works out by integer division how many series a field gives, folding leftover players into a
 * last Swiss series; EtablirPlan stores the result in the shared module.
 */
#include "composition/PlanSeries.h"

#include <algorithm>

#include "tournament/GenreSerie.h"

PlanSeries PlanDesSeries(int n, int s, bool reglementaire) {
    if (s <= 0 || n <= 0) return {};
    const int q = n / s, r = n % s;
    if (r == 0) return {q, 0, 0};
    if (!reglementaire || r >= s - 2) {
        if (n < 2 * s) return {1, 1, n};
        // With n = 19 and s = 6, q = 3 and r = 1: two full series and a Swiss one of 7.
        return {q, q, s + r};
    }
    if (n < 3 * s - 2) return {1, 1, n};
    // The same 19 players now give one full series and a Swiss one of 13.
    return {q - 1, q - 1, 2 * s + r};
}

void EtablirPlan(ModulePartage& m) {
    const PlanSeries plan = PlanDesSeries(m.NombreJoueurs, CodeFormat(m), m.SuisseReglementaire);
    m.NombreSeries = plan.NombreSeries;
    m.SerieSuisse = plan.SerieSuisse;
    // Otherwise the earlier count stays, so test SerieSuisse before reading it.
    if (plan.SerieSuisse > 0) m.NombreJoueursSuisse = plan.NombreJoueursSuisse;
}

bool QuestionTailleSuisseUtile(int n, int s) {
    const int r = s > 0 ? n % s : 0;
    if (s == CodeSerieUnique || r == 0 || r >= s - 2) return false;
    return !(PlanDesSeries(n, s, true) == PlanDesSeries(n, s, false));
}

int LignesGrilleComposition(int n, int s) {
    if (s == CodeSerieUnique) return n + 3;
    if (s <= 0) return n + 2;
    // At least the heading, one label and every player, also below one series.
    return std::max(n + n / s + 1, n + 2);
}
