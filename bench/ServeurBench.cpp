// The pages' server over the loopback, beside its floor: the same answers'
// bytes written to the socket by a plain loop (one thread, as the server's,
// reading each request and writing the answer it captured from the server).
// One client keeps 1, 10 or 100 connections alive (each its own loopback
// address, as phones are), each sending a request and reading its answer
// in turn; the index and a standings page, of the sizes the program writes.
// Counters: "req_s" the server's requests a second, "plancher_req_s" the
// floor's, "rapport" the first over the second. The server's cap is raised
// above the 100 connections here: it is throughput that is measured.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/ServeurPublication.h"

namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

// A page of `lignes` table rows, as the standings are written.
std::string Page(const std::string& titre, int lignes) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"fr\"><head><meta charset=\"utf-8\"><title>" + titre +
                       "</title><style>body{font-family:sans-serif}td,th{padding:2px 6px}</style></head><body><h1>" +
                       titre + "</h1><table>\n";
    for (int k = 1; k <= lignes; ++k)
        html += "<tr><td>" + std::to_string(k) + "</td><td>JOUEUR " + std::to_string(k) +
                " Prénom</td><td>Club de dames</td><td>12</td><td>4</td><td>1</td><td>0</td><td>45</td><td>3</td></tr>\n";
    return html + "</table></body></html>\n";
}

int Ecouter(unsigned short& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1024) != 0) return -1;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille);
    port = ntohs(a.sin_port);
    return fd;
}

// The floor: accepts, then for every request read writes `reponse`.
class Plancher {
public:
    explicit Plancher(std::string reponse) : reponse_(std::move(reponse)) {
        ecoute_ = Ecouter(port_);
        fil_ = std::thread([this] { Tourner(); });
    }
    ~Plancher() {
        arret_ = true;
        ::shutdown(ecoute_, SHUT_RDWR);
        fil_.join();
        ::close(ecoute_);
    }
    unsigned short Port() const { return port_; }

private:
    void Tourner() {
        const int ep = ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event ev{EPOLLIN, {.fd = ecoute_}};
        ::epoll_ctl(ep, EPOLL_CTL_ADD, ecoute_, &ev);
        std::vector<int> sockets;
        char tampon[65536];
        epoll_event prets[64];
        while (!arret_) {
            const int n = ::epoll_wait(ep, prets, 64, 100);
            for (int k = 0; k < n; ++k) {
                const int fd = prets[k].data.fd;
                if (fd == ecoute_) {
                    const int s = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
                    if (s < 0) continue;
                    epoll_event e{EPOLLIN, {.fd = s}};
                    ::epoll_ctl(ep, EPOLL_CTL_ADD, s, &e);
                    sockets.push_back(s);
                    continue;
                }
                const ssize_t lu = ::recv(fd, tampon, sizeof tampon, 0);
                if (lu <= 0) {
                    ::epoll_ctl(ep, EPOLL_CTL_DEL, fd, nullptr);
                    continue;
                }
                // One answer per request: each ends with an empty line.
                for (ssize_t i = 3; i < lu; ++i)
                    if (std::memcmp(tampon + i - 3, "\r\n\r\n", 4) == 0)
                        (void)!::send(fd, reponse_.data(), reponse_.size(), MSG_NOSIGNAL);
            }
        }
        for (int s : sockets) ::close(s);
        ::close(ep);
    }

    std::string reponse_;
    int ecoute_ = -1;
    unsigned short port_ = 0;
    std::atomic<bool> arret_ = false;
    std::thread fil_;
};

// `connexions` keep-alive connections from as many loopback addresses, on a
// few client threads, until `total` answers of `taille` bytes are read; the
// time taken.
Horloge::duration Charger(unsigned short port, const std::string& requete, std::size_t taille, int connexions,
                          int total) {
    const int fils = std::min(connexions, 4);
    std::vector<std::thread> clients;
    std::atomic<int> restant = total;
    const auto debut = Horloge::now();
    for (int f = 0; f < fils; ++f)
        clients.emplace_back([&, f] {
            std::vector<pollfd> sockets;
            std::vector<std::size_t> recus;
            for (int k = f; k < connexions; k += fils) {
                const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + static_cast<unsigned>(k));
                ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
                a.sin_port = htons(port);
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) continue;
                const int oui = 1;
                ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &oui, sizeof oui);
                (void)!::send(s, requete.data(), requete.size(), MSG_NOSIGNAL);
                sockets.push_back({s, POLLIN, 0});
                recus.push_back(0);
            }
            char tampon[65536];
            while (restant.load(std::memory_order_relaxed) > 0 && !sockets.empty()) {
                if (::poll(sockets.data(), sockets.size(), 1000) <= 0) break;
                for (std::size_t k = 0; k < sockets.size(); ++k) {
                    if (!(sockets[k].revents & POLLIN)) continue;
                    const ssize_t n = ::recv(sockets[k].fd, tampon, sizeof tampon, 0);
                    if (n <= 0) {
                        restant = 0;
                        break;
                    }
                    recus[k] += static_cast<std::size_t>(n);
                    if (recus[k] < taille) continue;
                    recus[k] -= taille;
                    restant.fetch_sub(1, std::memory_order_relaxed);
                    (void)!::send(sockets[k].fd, requete.data(), requete.size(), MSG_NOSIGNAL);
                }
            }
            for (const pollfd& p : sockets) ::close(p.fd);
        });
    for (std::thread& t : clients) t.join();
    return Horloge::now() - debut;
}

// One answer of the server, whole, by its Content-Length.
std::string UneReponse(unsigned short port, const std::string& requete) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string r;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        (void)!::send(s, requete.data(), requete.size(), MSG_NOSIGNAL);
        char tampon[65536];
        for (ssize_t n; (n = ::recv(s, tampon, sizeof tampon, 0)) > 0;) {
            r.append(tampon, static_cast<std::size_t>(n));
            const std::size_t fin = r.find("\r\n\r\n"), longueur = r.find("Content-Length: ");
            if (fin != std::string::npos && longueur != std::string::npos &&
                r.size() >= fin + 4 + std::stoul(r.substr(longueur + 16)))
                break;
        }
    }
    ::close(s);
    return r;
}

void BM_ServeurPages(benchmark::State& state) {
    const bool classement = state.range(0) == 1;
    const int connexions = static_cast<int>(state.range(1));
    std::random_device rd;
    const fs::path dossier = fs::temp_directory_path() / ("brevalo-bench-serveur-" + std::to_string(rd()));
    fs::create_directories(dossier);
    std::ofstream(dossier / "index.html") << Page("Open de Lille", 3);
    std::ofstream(dossier / "serie1-classement.html") << Page("Série 1 : classement", 40);
    const std::string requete = std::string("GET /") + (classement ? "serie1-classement.html" : "") +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: banc\r\nAccept: */*\r\n\r\n";
    ServeurPublication serveur;
    LimitesServeur limites;
    limites.connexions = 256;
    limites.parAdresse = 256;
    if (!serveur.Demarrer(dossier, "127.0.0.1", 0, limites).empty()) {
        state.SkipWithError("the server did not start");
        return;
    }
    const std::string reponse = UneReponse(serveur.Port(), requete);
    Plancher plancher(reponse);
    // Short turns of each in alternation: a load that comes and goes on the machine weighs on both alike.
    const int tours = 10, parTour = 1000;
    Horloge::duration tempsServeur{}, tempsPlancher{};
    for (auto _ : state)
        for (int t = 0; t < tours; ++t) {
            tempsServeur += Charger(serveur.Port(), requete, reponse.size(), connexions, parTour);
            tempsPlancher += Charger(plancher.Port(), requete, reponse.size(), connexions, parTour);
        }
    serveur.Arreter();
    std::error_code ec;
    fs::remove_all(dossier, ec);
    const double requetes = static_cast<double>(state.iterations()) * tours * parTour;
    state.counters["octets"] = static_cast<double>(reponse.size());
    state.counters["req_s"] = requetes / std::chrono::duration<double>(tempsServeur).count();
    state.counters["plancher_req_s"] = requetes / std::chrono::duration<double>(tempsPlancher).count();
    state.counters["rapport"] = std::chrono::duration<double>(tempsPlancher) / std::chrono::duration<double>(tempsServeur);
}

}  // namespace

BENCHMARK(BM_ServeurPages)
    ->ArgNames({"classement", "connexions"})
    ->ArgsProduct({{0, 1}, {1, 10, 100}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
