// The start-up, from the start of a process to the home window shown, beside
// an empty maximised Qt window shown by a process of its own: each iteration
// starts this benchmark program anew for each side (see Principal.cpp), and
// times it from the start until the child says its window is shown. The
// program's side makes the steps of main(): the Qt application, the fonts'
// stand-ins, the default bitmaps and templates, the services and the
// printer, the windows, the home window loaded and shown through the front end.
#include "Banc.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <vector>

#include "DemarrageBench.h"
#include "app/Demarrage.h"
#include "platform/qt/FrontEndQt.h"

extern char** environ;

namespace {

using namespace banc;

// Until a top-level window is on the screen (bounded, should none come).
void AttendreAffichage() {
    const auto limite = Horloge::now() + std::chrono::seconds(10);
    while (Horloge::now() < limite) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) return;
    }
}

// One side started anew: the time from its start to its window shown.
double Demarrer(const char* cote) {
    int tube[2];
    if (::pipe2(tube, O_CLOEXEC) != 0) return 0;
    const int fd = ::dup(tube[1]);  // without O_CLOEXEC: the child writes to it
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kVariableDemarrage) + "=" + cote + ":" + std::to_string(fd));
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char nom[] = "brevalo_bench";
    char* argv[] = {nom, nullptr};
    const auto t0 = Horloge::now();
    pid_t pid = 0;
    const bool parti = ::posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, envp.data()) == 0;
    ::close(fd);
    ::close(tube[1]);
    char c = 0;
    const bool montre = parti && ::read(tube[0], &c, 1) == 1;
    const auto t1 = Horloge::now();
    ::close(tube[0]);
    if (parti) ::waitpid(pid, nullptr, 0);
    return montre ? std::chrono::duration<double>(t1 - t0).count() : 0;
}

void BM_Demarrage(benchmark::State& state) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Dossier();
    // A few tournaments in the list, as an organiser's folder holds.
    for (int t = 1; t <= 5; ++t) Inscrire("Tournoi " + std::to_string(t), 12);
    double programme = 0, plancher = 0;
    for (auto _ : state) {
        programme += Demarrer("programme");
        plancher += Demarrer("vide");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["programme_ms"] = 1000 * programme / n;
    state.counters["plancher_ms"] = 1000 * plancher / n;
    state.counters["rapport"] = plancher > 0 ? programme / plancher : 0;
}
BENCHMARK(BM_Demarrage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int EnfantDemarrage(const std::string& cote, int fd) {
    static int argc = 1;
    static char nom[] = "brevalo";
    static char* argv[] = {nom, nullptr};
    if (cote == "vide") {
        QApplication qt(argc, argv);
        QWidget w;
        w.showMaximized();
        AttendreAffichage();
    } else {
        return LancerProgramme(argc, argv, [fd](FrontEndQt&) {
            AttendreAffichage();
            const char c = 'x';
            // Told before the teardown, which the organiser does not wait for.
            if (::write(fd, &c, 1) != 1) return 1;
            ::_exit(0);
        });
    }
    const char c = 'x';
    if (::write(fd, &c, 1) != 1) return 1;
    ::_exit(0);
}
