#pragma once
// A full disk for the life of the object: no file of this process may grow
// beyond `octets` bytes (the write fails as on a full disk), which works for
// any user, root included, where a read-only folder would not stop root.
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

class DisquePlein {
public:
    explicit DisquePlein(std::size_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = static_cast<rlim_t>(octets);
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DisquePlein() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signalAvant_);
    }
    DisquePlein(const DisquePlein&) = delete;
    DisquePlein& operator=(const DisquePlein&) = delete;

private:
    rlimit avant_{};
    void (*signalAvant_)(int) = SIG_DFL;
};
