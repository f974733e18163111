#pragma once
// The read-only web server of the published pages, with the Qt HTTP Server:
// it answers GET and HEAD with the pages of one folder (PartagePages.h says
// which), 4xx to anything else, and lives until it is stopped or destroyed.
#include <QHostAddress>
#include <filesystem>
#include <memory>
#include <string>

class QHttpServer;

class ServeurPublication {
public:
    ServeurPublication();
    ~ServeurPublication();
    ServeurPublication(const ServeurPublication&) = delete;
    ServeurPublication& operator=(const ServeurPublication&) = delete;

    // Starts serving `dossier` on that address and port (0: any free port).
    // "" when it listens, else what the organiser is told.
    std::string Demarrer(const std::filesystem::path& dossier, const QHostAddress& adresse, quint16 port);
    void Arreter();
    bool Actif() const { return serveur_ != nullptr; }
    quint16 Port() const { return port_; }

private:
    std::unique_ptr<QHttpServer> serveur_;
    quint16 port_ = 0;
};

// The address of this machine on the local network (the first IPv4 address
// of an interface that is up and not the loopback); "" when there is none.
std::string AdresseReseauLocal();
