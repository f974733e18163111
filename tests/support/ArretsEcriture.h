#pragma once
// Kills at chosen moments of a save, without a clock. A forked child calls
// ArreterAChaqueEcriture(): from then on, before each flush to the disk
// (fsync) and each rename, the moments that split a rewrite into its steps, it
// tells the parent through a pipe and waits for its leave. The parent, on its
// side of an ArretsEcriture, counts those stops and kills the child at the one
// it chose, while the child stands still there. The child may send marks of
// its own (an entry whose save returned) through Marquer.
//
// Linked into a test program, the stops are taken by replacing fsync and
// rename; they do nothing in a process that did not call
// ArreterAChaqueEcriture(). In a child that stops, fsync flushes nothing: a
// kill, unlike a power cut, loses nothing that the system holds.
#include <sys/types.h>

#include <optional>

class ArretsEcriture {
public:
    ArretsEcriture();
    ~ArretsEcriture();
    ArretsEcriture(const ArretsEcriture&) = delete;
    ArretsEcriture& operator=(const ArretsEcriture&) = delete;

    // In the child, after the fork.
    void ArreterAChaqueEcriture();
    void Marquer(unsigned char marque);

    // In the parent: the next stop ('F' a flush, 'R' a rename) or mark of the
    // child, which then waits; nullopt when the child ended.
    std::optional<unsigned char> Suivant();
    void Continuer();

private:
    int versParent_[2] = {-1, -1};
    int versEnfant_[2] = {-1, -1};
};
