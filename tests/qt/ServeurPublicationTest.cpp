// The sharing server over the loopback: every page, and nothing outside its
// folder whatever the request; it keeps answering after garbage and under
// load, and holds only what its limits allow, whatever a client sends.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/qt/ServeurPublication.h"
#include "support/DossierTemporaire.h"
#include "tournament/Resultats.h"
#include "EnvironnementQt.h"

namespace fs = std::filesystem;

namespace {

struct Echange {
    std::string reponse;
    // The server closed the connection within two seconds of its answer.
    bool fermee = false;
};

// One request's raw bytes sent to that address from a loopback address, the answers read until
// `reponses` are whole (then, `jusquaFermeture`, until the server closes), or
// the server closes, or two seconds pass without bytes. Connecting gives up
// after two seconds too.
Echange Echanger(quint16 port, const std::string& requete, int reponses = 1, bool jusquaFermeture = false,
                 const char* destination = "127.0.0.1", int source = 0) {
    Echange e;
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return e;
    // From 127.0.0.(1 + source): a client of its own for the server.
    sockaddr_in depuis{};
    depuis.sin_family = AF_INET;
    depuis.sin_addr.s_addr = htonl(INADDR_LOOPBACK + static_cast<unsigned>(source));
    ::bind(s, reinterpret_cast<sockaddr*>(&depuis), sizeof depuis);
    timeval delai{2, 0};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
    ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, destination, &a.sin_addr);
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        for (std::size_t envoye = 0; envoye < requete.size();) {
            const ssize_t n = ::send(s, requete.data() + envoye, requete.size() - envoye, MSG_NOSIGNAL);
            if (n <= 0) break;
            envoye += static_cast<std::size_t>(n);
        }
        char tampon[65536];
        std::size_t debut = 0;
        int entieres = 0;
        for (ssize_t n; (n = ::recv(s, tampon, sizeof tampon, 0)) >= 0;) {
            if (n == 0) {
                e.fermee = true;
                break;
            }
            e.reponse.append(tampon, static_cast<std::size_t>(n));
            // The answers whole so far, each by its Content-Length.
            for (;;) {
                const std::size_t fin = e.reponse.find("\r\n\r\n", debut);
                const std::size_t longueur = e.reponse.find("Content-Length: ", debut);
                if (fin == std::string::npos || longueur == std::string::npos || longueur > fin) break;
                const std::size_t suivante = fin + 4 + std::stoul(e.reponse.substr(longueur + 16));
                if (e.reponse.size() < suivante) break;
                debut = suivante;
                ++entieres;
            }
            if (entieres >= reponses && !jusquaFermeture) break;
        }
    }
    ::close(s);
    return e;
}

std::string Envoyer(quint16 port, const std::string& requete) { return Echanger(port, requete).reponse; }

std::string Get(const std::string& cible) { return "GET " + cible + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"; }

int Statut(const std::string& reponse) {
    if (!reponse.starts_with("HTTP/1.") || reponse.size() < 12) return 0;
    return std::stoi(reponse.substr(9, 3));
}

// The process's open files, and its memory in use.
std::size_t FichiersOuverts() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}
std::size_t MemoireResidente() {
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, residente = 0;
    statm >> total >> residente;
    return residente * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// The flooding client, in a process of its own; it leaves when destroyed.
class Deluge {
public:
    Deluge(quint16 port, const std::string& mode, int n, long long parametre) {
        int entree[2], sortie[2];
        if (::pipe2(entree, O_CLOEXEC) != 0 || ::pipe2(sortie, O_CLOEXEC) != 0) return;
        const std::string texte[] = {std::to_string(port), mode, std::to_string(n), std::to_string(parametre)};
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(entree[0], 0);
            ::dup2(sortie[1], 1);
            ::execl(BREVALO_DELUGE, BREVALO_DELUGE, texte[0].c_str(), texte[1].c_str(), texte[2].c_str(),
                    texte[3].c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(entree[0]);
        ::close(sortie[1]);
        ecriture_ = entree[1];
        lecture_ = ::fdopen(sortie[0], "r");
    }
    ~Deluge() { Partir(); }
    // Once its connections are made and its bytes sent: how many it holds.
    int Pret() {
        int n = -1;
        if (!lecture_ || std::fscanf(lecture_, "pret %d", &n) != 1) return -1;
        return n;
    }
    void Partir() {
        if (ecriture_ >= 0) ::close(ecriture_);
        ecriture_ = -1;
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (lecture_) std::fclose(lecture_);
        lecture_ = nullptr;
    }

private:
    pid_t pid_ = -1;
    int ecriture_ = -1;
    FILE* lecture_ = nullptr;
};

// Waits, within `borne`, for the condition; whether it came.
template <typename F>
bool Attendre(F condition, std::chrono::milliseconds borne) {
    const auto fin = std::chrono::steady_clock::now() + borne;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The soft limit of open files of an organiser's desktop, for one test.
class LimiteDeBureau {
public:
    LimiteDeBureau() {
        ::getrlimit(RLIMIT_NOFILE, &avant_);
        rlimit l = avant_;
        l.rlim_cur = std::min<rlim_t>(1024, l.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &l);
    }
    ~LimiteDeBureau() { ::setrlimit(RLIMIT_NOFILE, &avant_); }

private:
    rlimit avant_{};
};

class ServeurTest : public ::testing::Test {
public:
    ServeurTest() {
        ApplicationQt();
        pages = dossier.Programme() / "Publication";
        fs::create_directories(pages / "sous-dossier");
        Ecrire(pages / "index.html", "<p>SOMMAIRE</p>");
        Ecrire(pages / "serie1-classement.html", "<p>CLASSEMENT</p>");
        Ecrire(pages / "sous-dossier" / "cache.html", "SECRET-SOUS-DOSSIER");
        Ecrire(pages / "notes.txt", "SECRET-TEXTE");
        Ecrire(dossier.Programme() / "secret.html", "SECRET-DEHORS");
        fs::create_symlink(dossier.Programme() / "secret.html", pages / "lien.html");
        fs::create_hard_link(dossier.Programme() / "secret.html", pages / "lien-dur.html");
        fs::create_directory_symlink(dossier.Programme(), pages / "dossier-lien");
        Demarrer({});
    }
    static void Ecrire(const fs::path& f, const std::string& t) { std::ofstream(f) << t; }
    void Demarrer(const LimitesServeur& limites, const std::string& adresse = "127.0.0.1") {
        serveur.Arreter();
        EXPECT_EQ(serveur.Demarrer(pages, adresse, 0, limites), "");
        port = serveur.Port();
    }
    // The server's thread answers: the client runs on this one.
    std::string Demander(const std::string& requete) { return Envoyer(port, requete); }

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
          "http://127.0.0.1/../secret.html", "/absent.html", "/.index.html", "/lien-dur.html", "/notes.txt"}) {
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
         {std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11),
          "GET / HTTP/1.1\r\nHost: x\r\n" + std::string(3000, 'Y') + ": z\r\n" + std::string(16000, 'W') + ": z\r\n\r\n",
          "GET / HTTP/1.1\r\nHost: x\r\nX-Long: " + std::string(200000, 'a') + "\r\n\r\n",
          "GET /" + std::string(100000, 'a') + ".html HTTP/1.1\r\nHost: x\r\n\r\n"}) {
        const std::string r = Demander(requete);
        const int statut = Statut(r);
        EXPECT_TRUE((statut >= 400 && statut < 500) || r.empty()) << requete.substr(0, 40) << " -> " << r.substr(0, 80);
        EXPECT_EQ(Statut(Demander(Get("/"))), 200);
    }

    // 200 clients at once, more than a club's phones: a cap that holds them all, every one answered.
    LimitesServeur limites;
    limites.connexions = 256;
    Demarrer(limites);
    std::vector<std::string> reponses(200);
    std::vector<std::thread> clients;
    for (std::size_t k = 0; k < reponses.size(); ++k)
        clients.emplace_back([&, k] {
            reponses[k] = Echanger(port, Get(k % 2 ? "/" : "/../secret.html"), 1, false, "127.0.0.1",
                                   static_cast<int>(k % 50)).reponse;
        });
    for (std::thread& t : clients) t.join();
    for (std::size_t k = 0; k < reponses.size(); ++k) {
        EXPECT_EQ(Statut(reponses[k]), k % 2 ? 200 : 404) << k;
        EXPECT_EQ(reponses[k].find("SECRET"), std::string::npos);
    }
    EXPECT_EQ(Statut(Demander(Get("/"))), 200);
}

// A page served, then rewritten as the program rewrites it (a new file put
// in its place), or changed where it lies, or given a second name in the
// folder: each request gets what the folder holds then.
TEST_F(ServeurTest, UnePageRecriteEstServieNeuve) {
    EXPECT_NE(Demander(Get("/serie1-classement.html")).find("CLASSEMENT"), std::string::npos);
    Ecrire(pages / ".neuve", "<p>RONDE 2</p>");
    fs::rename(pages / ".neuve", pages / "serie1-classement.html");
    EXPECT_NE(Demander(Get("/serie1-classement.html")).find("RONDE 2"), std::string::npos);
    Ecrire(pages / "serie1-classement.html", "<p>RONDE 3, plus longue</p>");
    EXPECT_NE(Demander(Get("/serie1-classement.html")).find("RONDE 3"), std::string::npos);
    fs::create_hard_link(pages / "serie1-classement.html", pages / "copie.html");
    EXPECT_EQ(Statut(Demander(Get("/serie1-classement.html"))), 404);
    EXPECT_EQ(Statut(Demander(Get("/copie.html"))), 404);
    fs::remove(pages / "copie.html");
    EXPECT_NE(Demander(Get("/serie1-classement.html")).find("RONDE 3"), std::string::npos);
    fs::remove(pages / "serie1-classement.html");
    EXPECT_EQ(Statut(Demander(Get("/serie1-classement.html"))), 404);
}

TEST_F(ServeurTest, StatutsDesRequetesRefusees) {
    const struct {
        std::string requete;
        int statut;
    } cas[] = {
        {"GET / HTTP/9.9\r\nHost: x\r\n\r\n", 505},
        {"GET / HTTP/2.0\r\nHost: x\r\n\r\n", 505},
        {"GET / HTTP/1.2\r\nHost: x\r\n\r\n", 505},
        {"GET / HTTP/1.1\r\nHost: x\r\nHost: y\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: x\r\nhost: x\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost:\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nHost: \r\n\r\n", 400},
        {"GET /index.html HTTP/1.1\r\n\r\n", 400},
        {"GARBAGE\r\n\r\n", 400},
        {"GET\r\n\r\n", 400},
        {"GET /\r\n\r\n", 400},
        {"GET / HTTP/1.1 plus\r\nHost: x\r\n\r\n", 400},
        {"GET /lien-dur.html HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"GET /notes.txt HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"GET /lien.html HTTP/1.1\r\nHost: x\r\n\r\n", 404},
        {"POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc", 405},
    };
    for (const auto& [requete, statut] : cas) {
        SCOPED_TRACE(requete);
        const std::string r = Demander(requete);
        EXPECT_EQ(Statut(r), statut) << r.substr(0, 80);
        EXPECT_EQ(r.find("SECRET"), std::string::npos);
        EXPECT_EQ(Statut(Demander(Get("/"))), 200);
    }
}

TEST_F(ServeurTest, FermeApresLaReponseQuandOnLeDemande) {
    for (const char* requete : {"GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
                                "GET / HTTP/1.1\r\nHost: x\r\nConnection: Close\r\n\r\n",
                                "GET / HTTP/1.0\r\nHost: x\r\n\r\n", "HEAD / HTTP/1.0\r\nHost: x\r\n\r\n"}) {
        SCOPED_TRACE(requete);
        const Echange e = Echanger(port, requete, 1, true);
        EXPECT_EQ(Statut(e.reponse), 200);
        EXPECT_TRUE(e.fermee);
    }
    // Kept alive otherwise: two requests in a row on one connection, two answers.
    const Echange deux = Echanger(
        port, "GET / HTTP/1.1\r\nHost: x\r\n\r\nGET /serie1-classement.html HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
        2, true);
    EXPECT_NE(deux.reponse.find("SOMMAIRE"), std::string::npos);
    EXPECT_NE(deux.reponse.find("CLASSEMENT"), std::string::npos);
    EXPECT_TRUE(deux.fermee);
}

TEST_F(ServeurTest, EcouteSurLAdresseChoisieEtLaBoucleSeulement) {
    Demarrer({}, "127.0.0.2");
    for (const char* adresse : {"127.0.0.2", "127.0.0.1"})
        EXPECT_EQ(Statut(Echanger(port, Get("/"), 1, false, adresse).reponse), 200) << adresse;
    EXPECT_EQ(Echanger(port, Get("/"), 1, false, "127.0.0.3").reponse, "");
    ServeurPublication autre;
    EXPECT_NE(autre.Demarrer(pages, "192.0.2.1", 0).find("192.0.2.1"), std::string::npos);
    EXPECT_NE(autre.Demarrer(pages, "pas une adresse", 0), "");
    EXPECT_FALSE(autre.Actif());
}

// 1,100 connections that say nothing or half a request, from many addresses,
// under a desktop's limit of open files: a reader still gets the page, the
// server holds at most its cap and cuts the silent ones at the deadline, and
// a save of results finds its files.
TEST_F(ServeurTest, DelugeDeConnexionsMuettes) {
    LimiteDeBureau limite;
    LimitesServeur limites;
    limites.delaiEntetes = std::chrono::milliseconds(3000);
    limites.delaiInactif = 3;
    Demarrer(limites);
    const std::size_t fichiers = FichiersOuverts();
    Deluge deluge(port, "muettes", 1100, 50);
    ASSERT_EQ(deluge.Pret(), 1100);
    EXPECT_GT(serveur.ConnexionsTenues(), 0u);
    EXPECT_LE(serveur.ConnexionsTenues(), limites.connexions + LimitesServeur::EnFermeture);
    const std::string page = Demander(Get("/"));
    EXPECT_EQ(Statut(page), 200);
    EXPECT_NE(page.find("SOMMAIRE"), std::string::npos);
    EXPECT_LE(serveur.ConnexionsTenues(), limites.connexions + LimitesServeur::EnFermeture);
    EXPECT_LE(FichiersOuverts(), fichiers + limites.connexions + LimitesServeur::EnFermeture);

    auto m = std::make_unique<ModulePartage>();
    m->NomTournoi = "Open";
    fs::create_directories(dossier.Tournois() / "Open" / "Données");
    m->TableResultats[1][1][2] = "   2";
    EXPECT_EQ(EnregistrerResultats(*m, nullptr), EcritureResultats::Ecrit);
    auto relu = std::make_unique<ModulePartage>();
    relu->NomTournoi = "Open";
    EXPECT_EQ(LireResultats(*relu), LectureResultats::Lu);
    EXPECT_EQ(relu->TableResultats[1][1][2], "   2");

    // The flood still holds its sockets: the server lets them go by itself.
    EXPECT_TRUE(Attendre([&] { return serveur.ConnexionsTenues() == 0; }, std::chrono::milliseconds(12000)))
        << serveur.ConnexionsTenues();
    deluge.Partir();
    EXPECT_EQ(Statut(Demander(Get("/"))), 200);
    EXPECT_TRUE(Attendre([&] { return FichiersOuverts() <= fichiers; }, std::chrono::milliseconds(2000)));
}

// Ten clients pipeline 8 MB of requests each and never read an answer: the
// server stops reading them, its memory stays put, and it lets them go.
TEST_F(ServeurTest, RequetesEnFileJamaisLues) {
    LimitesServeur limites;
    limites.delaiInactif = 2;
    Demarrer(limites);
    const std::size_t memoire = MemoireResidente();
    Deluge deluge(port, "enfile", 10, 8 << 20);
    ASSERT_EQ(deluge.Pret(), 10);
    EXPECT_LT(MemoireResidente(), memoire + (100u << 20));
    EXPECT_EQ(Statut(Demander(Get("/"))), 200);
    EXPECT_TRUE(Attendre([&] { return serveur.ConnexionsTenues() == 0; }, std::chrono::milliseconds(12000)))
        << serveur.ConnexionsTenues();
    EXPECT_LT(MemoireResidente(), memoire + (100u << 20));
    deluge.Partir();
    EXPECT_EQ(Statut(Demander(Get("/"))), 200);
}

TEST_F(ServeurTest, PortOccupeEtArret) {
    ServeurPublication autre;
    const std::string message = autre.Demarrer(pages, "127.0.0.1", port);
    EXPECT_NE(message.find("déjà utilisé"), std::string::npos) << message;
    EXPECT_FALSE(autre.Actif());
    serveur.Arreter();
    EXPECT_FALSE(serveur.Actif());
    EXPECT_EQ(Demander(Get("/")), "");
}
