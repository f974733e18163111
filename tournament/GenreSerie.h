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
