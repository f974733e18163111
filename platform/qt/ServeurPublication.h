#pragma once
// The read-only web server of the published pages, with libmicrohttpd: it
// answers GET and HEAD with the pages of one folder (PartagePages.h says
// which), 4xx to anything else, and lives until it is stopped or destroyed.
// It runs in a thread of its own, which reads the folder's files and nothing
// else of the program, and holds bounded connections, time and memory: a
// client on the network never stalls the window nor takes the file slots
// that the saves need.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// What the server allows, whoever asks.
struct LimitesServeur {
    // Connections held at once on the network address, and on the loopback.
    unsigned connexions = 64;
    unsigned connexionsBoucle = 16;
    // A browser opens up to six at once to one server.
    unsigned parAdresse = 6;
    // For a request's headers to arrive, from the connection or the previous answer.
    std::chrono::milliseconds delaiEntetes{10000};
    // Without a byte in either direction (an answer the client does not read), in seconds.
    unsigned delaiInactif = 10;
    // What one connection buffers (the request's headers, unread requests behind them).
    std::size_t memoireParConnexion = 32 * 1024;
    // At the cap, how many connections more may be closing to make room for new clients.
    static constexpr unsigned EnFermeture = 8;
};

class ServeurPublication {
public:
    ServeurPublication();
    ~ServeurPublication();
    ServeurPublication(const ServeurPublication&) = delete;
    ServeurPublication& operator=(const ServeurPublication&) = delete;

    // Starts serving `dossier` on the IPv4 address given (dotted text) and on
    // the loopback, on that port (0: any free port, the same for both).
    // "" when it listens, else what the organiser is told.
    std::string Demarrer(const std::filesystem::path& dossier, const std::string& adresse, unsigned short port,
                         const LimitesServeur& limites = {});
    void Arreter();
    bool Actif() const { return etat_ != nullptr; }
    unsigned short Port() const { return port_; }
    // The client connections held now.
    std::size_t ConnexionsTenues() const;

    struct Etat;

private:
    std::unique_ptr<Etat> etat_;
    std::thread boucle_;
    unsigned short port_ = 0;
};
