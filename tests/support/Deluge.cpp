// A client that floods a server on the loopback, from a process of its own
// (its sockets are not the server's file slots):
//   brevalo_deluge PORT muettes N ADRESSES   N connections from 127.0.0.2 ..
//       127.0.0.(1 + ADRESSES), every other one sending half a request;
//   brevalo_deluge PORT enfile N OCTETS      N connections from 127.0.0.2 on, one each,
//       sending OCTETS of pipelined requests and never reading an answer.
// It prints "pret" once everything is sent (or the server stops taking it),
// holds its connections until its standard input closes, then leaves. It
// never runs more than a minute.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Connecter(unsigned short port, int source) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK + static_cast<unsigned>(source));
    timeval delai{2, 0};
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    ::alarm(60);
    rlimit limite{};
    if (::getrlimit(RLIMIT_NOFILE, &limite) == 0) {
        limite.rlim_cur = limite.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limite);
    }
    const auto port = static_cast<unsigned short>(std::atoi(argv[1]));
    const std::string mode = argv[2];
    const int n = std::atoi(argv[3]);
    const long long parametre = std::atoll(argv[4]);
    std::vector<int> sockets;
    if (mode == "muettes") {
        const std::string moitie = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: ";
        for (int k = 0; k < n; ++k) {
            const int s = Connecter(port, 1 + static_cast<int>(k % parametre));
            if (s < 0) continue;
            if (k % 2) (void)!::send(s, moitie.data(), moitie.size(), MSG_NOSIGNAL);
            sockets.push_back(s);
        }
    } else if (mode == "enfile") {
        std::string requetes;
        while (requetes.size() < static_cast<std::size_t>(parametre))
            requetes += "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        std::vector<std::size_t> envoye;
        for (int k = 0; k < n; ++k)
            if (const int s = Connecter(port, 1 + k); s >= 0) sockets.push_back(s), envoye.push_back(0);
        // Non-blocking sends until each is sent or the server has stopped taking bytes for a second.
        const auto debut = std::chrono::steady_clock::now();
        auto dernier = debut;
        for (bool reste = true; reste && std::chrono::steady_clock::now() - dernier < std::chrono::seconds(1) &&
                                std::chrono::steady_clock::now() - debut < std::chrono::seconds(20);) {
            reste = false;
            for (std::size_t k = 0; k < sockets.size(); ++k) {
                if (envoye[k] >= requetes.size()) continue;
                reste = true;
                const ssize_t r = ::send(sockets[k], requetes.data() + envoye[k], requetes.size() - envoye[k],
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (r > 0) envoye[k] += static_cast<std::size_t>(r), dernier = std::chrono::steady_clock::now();
                else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK) envoye[k] = requetes.size();
            }
            if (reste) ::usleep(1000);
        }
    } else {
        return 2;
    }
    std::printf("pret %zu\n", sockets.size());
    std::fflush(stdout);
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    for (int s : sockets) ::close(s);
    return 0;
}
