#pragma once
// Which kind of series the shown series is, decided by one rule for every
// window: the Swiss series when SerieCourante is SerieSuisse (and there is
// one); the single all-play-all series when the chosen size code is 30;
// otherwise one of the all-play-all series of a tournament of several series.
// (A Swiss series of 30 players leaves TailleSerie at 30: it is not the
// single series, hence the chosen code and not TailleSerie.)
#include "common/Module.h"

enum class GenreSerie { Suisse, Unique, Plusieurs };

GenreSerie GenreDeSerie(const ModulePartage& m, int serie);
inline GenreSerie GenreSerieCourante(const ModulePartage& m) { return GenreDeSerie(m, m.SerieCourante); }

// TailleSerie holds one of three things, whichever window set it last: the
// format code (a series size 4 to 12, CodeSerieUnique or CodeSuisseIntegral),
// the size of each series, or the field of the Swiss window, which writes its
// number of players there. These readers say which one is meant.
inline int CodeFormat(const ModulePartage& m) { return m.TailleSerie; }
inline bool FormatSerieUnique(const ModulePartage& m) { return m.TailleSerie == CodeSerieUnique; }
// The players of each all-play-all series of a tournament of several series.
inline int JoueursParSerie(const ModulePartage& m) { return m.TailleSerie; }
// The players of an all-play-all series: the whole field in the single series.
inline int JoueursSerieToutesRondes(const ModulePartage& m) {
    return FormatSerieUnique(m) ? m.NombreJoueurs : JoueursParSerie(m);
}
