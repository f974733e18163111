/*
 * Runs a function in a forked child and collects the bytes it returns through a pipe. The child
 * writes its result and leaves through _exit, so it never returns into the caller's code. The
 * parent reads until end of file, too many bytes or the deadline, then reaps the child, killing it
 * first in the last two cases. Bytes are handed over only after a complete read and exit status 0,
 * so partial output is dropped.
 */
#include "platform/Isolement.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// A pipe may take only part of a large write, so the rest is sent again from where it stopped.
bool ToutEcrire(int fd, const std::string& octets) {
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

// The address space the child has at its start (a sanitized build reserves
// terabytes up front) plus its budget.
void LimiterMemoire(std::size_t budget) {
    unsigned long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    // RLIMIT_AS counts the whole address space, so the budget is added to the present size: 10,000
    // pages of 4,096 bytes plus 512 MiB give 577,830,912 bytes. With no size known, no limit is
    // set.
    if (pages == 0) return;
    const rlim_t plafond = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + budget;
    rlimit limite{plafond, plafond};
    ::setrlimit(RLIMIT_AS, &limite);
}

[[noreturn]] void Enfant(int sortie, const std::function<std::string()>& travail, const LimitesIsolement& limites) {
    // Its messages would only clutter the parent's terminal.
    const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nul >= 0) ::dup2(nul, STDERR_FILENO);
    LimiterMemoire(limites.memoire);
    // Processor time, not elapsed time: 2.5 seconds give a soft limit of 4 and a hard one of 5, so
    // the parent's deadline normally comes first.
    const rlim_t secondes = static_cast<rlim_t>(std::ceil(limites.secondes)) + 1;
    rlimit cpu{secondes, secondes + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    int statut = 2;
    try {
        statut = ToutEcrire(sortie, travail()) ? 0 : 3;
    } catch (...) {
        statut = 2;
    }
    // No exit handler of the parent's copy runs in the child.
    ::_exit(statut);
}

}  // namespace

ResultatIsole ExecuterIsole(const std::function<std::string()>& travail, const LimitesIsolement& limites) {
    ResultatIsole resultat;
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return resultat;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(tube[0]);
        ::close(tube[1]);
        return resultat;
    }
    if (pid == 0) {
        ::close(tube[0]);
        Enfant(tube[1], travail, limites);
    }
    ::close(tube[1]);

    using Horloge = std::chrono::steady_clock;
    const auto echeance = Horloge::now() + std::chrono::duration<double>(limites.secondes);
    std::string octets;
    bool delai = false, tropLong = false;
    char tampon[65536];
    for (;;) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(echeance - Horloge::now()).count();
        if (reste <= 0) {
            delai = true;
            break;
        }
        pollfd attente{tube[0], POLLIN, 0};
        // The wait is capped at a second, which also keeps it within an int; a wait that ends
        // empty only leads back to the deadline test.
        const int r = ::poll(&attente, 1, static_cast<int>(std::min<long long>(reste, 1000)));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) break;
        if (r == 0) continue;
        const ssize_t n = ::read(tube[0], tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) continue;
        // Zero is the end of file, which comes only because the parent closed its own writing end
        // after the fork.
        if (n <= 0) break;
        octets.append(tampon, static_cast<std::size_t>(n));
        if (octets.size() > limites.sortie) {
            tropLong = true;
            break;
        }
    }
    ::close(tube[0]);
    int statut = 0;
    // Its output ended: it should be gone at once, but is waited for only
    // until the time is up.
    while (!delai && !tropLong) {
        const pid_t fini = ::waitpid(pid, &statut, WNOHANG);
        if (fini == pid) break;
        if (fini < 0 && errno != EINTR) break;
        if (Horloge::now() >= echeance) delai = true;
        else ::usleep(1000);
    }
    if (delai || tropLong) {
        ::kill(pid, SIGKILL);
        // The killed child must still be reaped, or it would stay as a zombie.
        while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
        }
    }
    if (delai) resultat.issue = ResultatIsole::Issue::Delai;
    else if (tropLong) resultat.issue = ResultatIsole::Issue::TropLong;
    else if (WIFEXITED(statut) && WEXITSTATUS(statut) == 0) {
        resultat.issue = ResultatIsole::Issue::Terminee;
        resultat.octets = std::move(octets);
    }
    return resultat;
}
