#pragma once
// The series plan of a tournament played in series of S players: how many
// series, whether the last one is played by the Swiss system, and its size.
#include "common/Module.h"

struct PlanSeries {
    int NombreSeries = 0;
    int SerieSuisse = 0;           // 0: no Swiss series
    int NombreJoueursSuisse = 0;   // 0 when there is no Swiss series
    bool operator==(const PlanSeries&) const = default;
};

// The plan for n players in series of s (4, 6, 8, 10 or 12). With a remainder
// r, the Swiss series takes r and the last full series (S + r players), or by
// the federation's regulation and when r < S - 2 the last two (2S + r); a
// field left without an all-play-all series is one Swiss series of all.
PlanSeries PlanDesSeries(int n, int s, bool reglementaire);

// Sets NombreSeries, SerieSuisse and, with a Swiss series, NombreJoueursSuisse
// from NombreJoueurs, TailleSerie and SuisseReglementaire.
void EtablirPlan(ModulePartage& m);

// Whether the Swiss-size question changes anything for this field: it is
// asked only when its two answers give different plans.
bool QuestionTailleSuisseUtile(int n, int s);

// The composition grid's row count for n registered players in series of s
// (30: the single series): a heading row, a label row per series and a row
// per player, the fictitious player of an odd single series included.
int LignesGrilleComposition(int n, int s);
