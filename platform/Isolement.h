#pragma once
// Work done in a child process, so that a fault of a library on outside input
// (a crash, a hang, a runaway allocation) costs only the child. The child
// sends its result through a pipe; the parent waits at most a given time.
#include <cstddef>
#include <functional>
#include <string>

struct LimitesIsolement {
    double secondes = 20;                            // time the parent waits
    std::size_t memoire = std::size_t{512} << 20;    // bytes the child may add to its address space
    std::size_t sortie = std::size_t{64} << 20;      // bytes the child may send
};

struct ResultatIsole {
    enum class Issue { Terminee, Echec, Delai, TropLong };
    Issue issue = Issue::Echec;  // Echec: a crash, a signal or an exit status other than 0
    std::string octets;          // what the child sent (Terminee only)
};

// Runs `travail` in a forked child and returns the bytes it produced.
ResultatIsole ExecuterIsole(const std::function<std::string()>& travail, const LimitesIsolement& limites = {});
