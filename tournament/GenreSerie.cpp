/*
 * Picks a series' kind; the Swiss test comes first and wins over the size code.
 */
#include "tournament/GenreSerie.h"

GenreSerie GenreDeSerie(const ModulePartage& m, int serie) {
    if (m.SerieSuisse > 0 && serie == m.SerieSuisse) return GenreSerie::Suisse;
    if (m.TailleSerieChoisie == CodeSerieUnique) return GenreSerie::Unique;
    return GenreSerie::Plusieurs;
}
