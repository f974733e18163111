#pragma once
// The crash test of a window's entries. A forked child makes a sequence of
// entries through the window, each saved by the window before the entry
// returns, and marks each one. A first run goes to its end: it keeps the
// files of "Données" after each entry and what reads back then. Each trial
// then starts again from the files before the first entry and kills the child
// with SIGKILL at a stop of its saves (see ArretsEcriture) drawn by a seeded
// generator. After each kill every file must be the one of the last entry
// that returned or the one of the entry cut short, and what reads back must
// hold every entry whose save had returned. The trials are reported under
// `quoi`, and checked.
#include <filesystem>
#include <functional>
#include <string>

struct BilanSaisiesTuees {
    int essais = 0;
    int saisies = 0;    // entries of a run to its end
    int arrets = 0;     // stops of a run to its end
    int dechires = 0;   // files that were neither old nor new after a kill
    int perdues = 0;    // kills after which a saved entry did not read back
};

// `saisir` runs in the child and calls its argument after each entry;
// `relire` measures what the files read back hold (never smaller after an
// entry, larger at the end; -1 when they cannot be read).
BilanSaisiesTuees EssayerSaisiesTuees(const std::string& quoi, const std::filesystem::path& donnees,
                                      const std::function<void(const std::function<void()>&)>& saisir,
                                      const std::function<int()>& relire, int essais, unsigned graine);
