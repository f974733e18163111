#include "support/ArretsEcriture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The pipe ends of a child that stops; -1 in every other process.
int enfantEcrit = -1;
int enfantLit = -1;

void Arret(unsigned char quoi) {
    if (enfantEcrit < 0) return;
    while (::write(enfantEcrit, &quoi, 1) < 0 && errno == EINTR) {
    }
    unsigned char reponse = 0;
    while (::read(enfantLit, &reponse, 1) < 0 && errno == EINTR) {
    }
}

template <typename F>
F Suivante(const char* nom) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nom));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto vraie = Suivante<int (*)(int)>("fsync");
    // A process killed loses nothing that the system holds: in a child that
    // stops, the flush itself would only slow the trials.
    if (enfantEcrit >= 0) {
        Arret('F');
        return 0;
    }
    return vraie(fd);
}

extern "C" int rename(const char* ancien, const char* nouveau) noexcept {
    static const auto vraie = Suivante<int (*)(const char*, const char*)>("rename");
    Arret('R');
    return vraie(ancien, nouveau);
}

ArretsEcriture::ArretsEcriture() {
    if (::pipe(versParent_) != 0 || ::pipe(versEnfant_) != 0) std::perror("pipe");
}

ArretsEcriture::~ArretsEcriture() {
    for (int fd : {versParent_[0], versParent_[1], versEnfant_[0], versEnfant_[1]})
        if (fd >= 0) ::close(fd);
}

void ArretsEcriture::ArreterAChaqueEcriture() {
    ::close(versParent_[0]);
    ::close(versEnfant_[1]);
    versParent_[0] = versEnfant_[1] = -1;
    enfantEcrit = versParent_[1];
    enfantLit = versEnfant_[0];
}

void ArretsEcriture::Marquer(unsigned char marque) { Arret(marque); }

std::optional<unsigned char> ArretsEcriture::Suivant() {
    if (versParent_[1] >= 0) {
        // The parent's copy of the child's end: without closing it, the end of
        // the child would never be seen.
        ::close(versParent_[1]);
        ::close(versEnfant_[0]);
        versParent_[1] = versEnfant_[0] = -1;
    }
    unsigned char quoi = 0;
    for (;;) {
        const ssize_t n = ::read(versParent_[0], &quoi, 1);
        if (n == 1) return quoi;
        if (n < 0 && errno == EINTR) continue;
        return std::nullopt;
    }
}

void ArretsEcriture::Continuer() {
    const unsigned char go = 1;
    while (::write(versEnfant_[1], &go, 1) < 0 && errno == EINTR) {
    }
}
