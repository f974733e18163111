// The sharing server over the loopback: every page, and nothing outside its
// folder whatever the request; it keeps answering after garbage and under load.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/ServeurPublication.h"
#include "support/DossierTemporaire.h"
#include "EnvironnementQt.h"

namespace fs = std::filesystem;

namespace {

// One request's raw bytes sent, the whole answer read until the server closes
// or a second passes without bytes.
std::string Envoyer(quint16 port, const std::string& requete) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return "";
    timeval delai{2, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reponse;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        for (std::size_t envoye = 0; envoye < requete.size();) {
            const ssize_t n = ::send(s, requete.data() + envoye, requete.size() - envoye, MSG_NOSIGNAL);
            if (n <= 0) break;
            envoye += static_cast<std::size_t>(n);
        }
        char tampon[65536];
        for (ssize_t n; (n = ::recv(s, tampon, sizeof tampon, 0)) > 0;) {
            reponse.append(tampon, static_cast<std::size_t>(n));
            // One answer is all a test needs: stop at the end of its body.
            const std::size_t fin = reponse.find("\r\n\r\n");
            const std::size_t longueur = reponse.find("Content-Length: ");
            if (fin != std::string::npos && longueur != std::string::npos &&
                reponse.size() >= fin + 4 + std::stoul(reponse.substr(longueur + 16)))
                break;
        }
    }
    ::close(s);
    return reponse;
}

std::string Get(const std::string& cible) { return "GET " + cible + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"; }

int Statut(const std::string& reponse) {
    if (!reponse.starts_with("HTTP/1.1 ") || reponse.size() < 12) return 0;
    return std::stoi(reponse.substr(9, 3));
}

class ServeurTest : public ::testing::Test {
public:
    ServeurTest() {
        ApplicationQt();
        pages = dossier.Programme() / "Publication";
        fs::create_directories(pages / "sous-dossier");
        Ecrire(pages / "index.html", "<p>SOMMAIRE</p>");
        Ecrire(pages / "serie1-classement.html", "<p>CLASSEMENT</p>");
        Ecrire(pages / "sous-dossier" / "cache.html", "SECRET-SOUS-DOSSIER");
        Ecrire(dossier.Programme() / "secret.html", "SECRET-DEHORS");
        fs::create_symlink(dossier.Programme() / "secret.html", pages / "lien.html");
        fs::create_directory_symlink(dossier.Programme(), pages / "dossier-lien");
        EXPECT_EQ(serveur.Demarrer(pages, QHostAddress::LocalHost, 0), "");
        port = serveur.Port();
    }
    static void Ecrire(const fs::path& f, const std::string& t) { std::ofstream(f) << t; }

    // Runs the requests on other threads while this one serves them.
    void Pendant(const std::function<void()>& client) {
        std::atomic<bool> fini = false;
        std::thread t([&] {
            client();
            fini = true;
        });
        while (!fini) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        t.join();
    }
    std::string Demander(const std::string& requete) {
        std::string r;
        Pendant([&] { r = Envoyer(port, requete); });
        return r;
    }

    DossierTemporaire dossier;
    fs::path pages;
    ServeurPublication serveur;
    quint16 port = 0;
};

}  // namespace

TEST_F(ServeurTest, ChaquePageEtRienAilleurs) {
    const std::string index = Demander(Get("/"));
    EXPECT_EQ(Statut(index), 200);
    EXPECT_NE(index.find("SOMMAIRE"), std::string::npos);
    EXPECT_NE(index.find("text/html; charset=utf-8"), std::string::npos);
    EXPECT_NE(Demander(Get("/index.html")).find("SOMMAIRE"), std::string::npos);
    EXPECT_NE(Demander(Get("/serie1-classement.html?x=1")).find("CLASSEMENT"), std::string::npos);
    const std::string tete = Demander("HEAD / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(Statut(tete), 200);
    EXPECT_EQ(tete.find("SOMMAIRE"), std::string::npos);

    for (const char* cible :
         {"/../secret.html", "/%2e%2e/secret.html", "/..%2fsecret.html", "/%2E%2E%2Fsecret.html", "/.%2e/secret.html",
          "/..\\secret.html", "//secret.html", "/sous-dossier/cache.html", "/sous-dossier/", "/sous-dossier",
          "/sous-dossier%2fcache.html", "/lien.html", "/dossier-lien/secret.html", "/dossier-lien/", "/.",
          "/..", "/%00index.html", "/index.html%00", "/etc/passwd", "/%2fetc%2fpasswd",
          "http://127.0.0.1/../secret.html", "/absent.html", "/.index.html"}) {
        SCOPED_TRACE(cible);
        const std::string r = Demander(Get(cible));
        const int statut = Statut(r);
        EXPECT_TRUE((statut >= 400 && statut < 500) || r.empty()) << r.substr(0, 80);
        EXPECT_EQ(r.find("SECRET"), std::string::npos);
    }
    for (const char* methode : {"POST", "PUT", "DELETE", "OPTIONS", "PATCH"}) {
        SCOPED_TRACE(methode);
        const std::string r = Demander(std::string(methode) +
                                       " /index.html HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nConnection: close\r\n\r\nabc");
        EXPECT_GE(Statut(r), 400);
        EXPECT_LT(Statut(r), 500);
    }
    EXPECT_EQ(Demander(Get("/index.html")).find("SECRET"), std::string::npos);
    EXPECT_EQ(std::ifstream(pages / "index.html").rdbuf() ? 0 : 1, 0);
}

TEST_F(ServeurTest, RequetesIncomprisesPuisDeLaCharge) {
    for (const std::string& requete :
         {std::string("GARBAGE\r\n\r\n"), std::string("GET\r\n\r\n"), std::string("GET /index.html HTTP/1.1\r\n\r\n"),
          "GET / HTTP/1.1\r\nHost: x\r\n" + std::string(3000, 'Y') + ": z\r\n" + std::string(16000, 'W') + ": z\r\n\r\n",
          std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11),
          "GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(200000, 'a') + "\r\n\r\n",
          "GET /" + std::string(100000, 'a') + ".html HTTP/1.1\r\nHost: x\r\n\r\n"}) {
        const std::string r = Demander(requete);
        const int statut = Statut(r);
        EXPECT_TRUE((statut >= 400 && statut < 500) || r.empty()) << requete.substr(0, 40) << " -> " << r.substr(0, 80);
        EXPECT_EQ(Statut(Demander(Get("/"))), 200);
    }

    std::vector<std::string> reponses(200);
    Pendant([&] {
        std::vector<std::thread> clients;
        for (std::size_t k = 0; k < reponses.size(); ++k)
            clients.emplace_back([&, k] { reponses[k] = Envoyer(port, Get(k % 2 ? "/" : "/../secret.html")); });
        for (std::thread& t : clients) t.join();
    });
    for (std::size_t k = 0; k < reponses.size(); ++k) {
        EXPECT_EQ(Statut(reponses[k]), k % 2 ? 200 : 404) << k;
        EXPECT_EQ(reponses[k].find("SECRET"), std::string::npos);
    }
    EXPECT_EQ(Statut(Demander(Get("/"))), 200);
}

TEST_F(ServeurTest, PortOccupeEtArret) {
    ServeurPublication autre;
    const std::string message = autre.Demarrer(pages, QHostAddress::LocalHost, port);
    EXPECT_NE(message.find("déjà utilisé"), std::string::npos) << message;
    EXPECT_FALSE(autre.Actif());
    serveur.Arreter();
    EXPECT_FALSE(serveur.Actif());
    EXPECT_EQ(Demander(Get("/")), "");
}
