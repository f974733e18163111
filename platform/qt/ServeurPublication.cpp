#include "platform/qt/ServeurPublication.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <list>
#include <map>
#include <optional>

#include "common/DossierOuvert.h"
#include "platform/PartagePages.h"

namespace {

using Horloge = std::chrono::steady_clock;

struct Ecoute;

// One client connection, as the thread of the server follows it: first its
// request line is awaited here, then the daemon serves it.
struct Connexion {
    Ecoute* ecoute = nullptr;
    int fd = -1;
    in_addr_t client = 0;
    // Since when it waits for a request's headers; none while one is answered.
    std::optional<Horloge::time_point> attente;
    // Handed to the daemon, which closes it.
    bool auDemon = false;
    // Cut by the server, not closed yet; to make room for another.
    bool coupee = false;
    bool evincee = false;
    // Half a request line arrived: looked at again then rather than at every turn.
    std::optional<Horloge::time_point> revoir;
};

using Connexions = std::list<Connexion>;

// The answer of a page as it was read, kept until the folder changes.
struct PageGardee {
    MHD_Response* reponse = nullptr;
    std::size_t taille = 0;
};

// One address listened on, with its own daemon and cap.
struct Ecoute {
    MHD_Daemon* demon = nullptr;
    int fd = -1;
    unsigned plafond = 0;
    unsigned tenues = 0;
    // Connections cut to make room, not closed yet.
    unsigned evictions = 0;
};

// The total size of the headers, and the Host headers' count.
struct Entetes {
    std::size_t taille = 0;
    int hotes = 0;
    bool hoteVide = false;
};

MHD_Result CompterEntete(void* cls, MHD_ValueKind, const char* cle, size_t tailleCle, const char*, size_t taille) {
    auto* e = static_cast<Entetes*>(cls);
    e->taille += tailleCle + taille + 4;
    if (tailleCle == 4 && ::strncasecmp(cle, "host", 4) == 0) {
        ++e->hotes;
        e->hoteVide = e->hoteVide || taille == 0;
    }
    return MHD_YES;
}

// The request's path as it was sent: a page name needs no decoding, and a
// decoded "%00" would cut it.
size_t SansDecodage(void*, MHD_Connection*, char* texte) { return std::strlen(texte); }

void LibererTexte(void* texte) { delete static_cast<std::string*>(texte); }

bool CaractereDeMethode(unsigned char c) {
    return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

enum class Ligne { Incomplete, Lisible, Illisible };

// Whether the first bytes of a request begin a request line: a method, then
// a blank. The daemon closes in silence on one without a blank; such a
// client hears a 400 here instead.
Ligne DebutDeRequete(std::string_view octets) {
    while (!octets.empty() && (octets.front() == '\r' || octets.front() == '\n')) octets.remove_prefix(1);
    for (std::size_t k = 0; k < octets.size() && k <= 32; ++k) {
        const auto c = static_cast<unsigned char>(octets[k]);
        if (c == ' ') return k > 0 ? Ligne::Lisible : Ligne::Illisible;
        if (!CaractereDeMethode(c)) return Ligne::Illisible;
    }
    return octets.size() > 32 ? Ligne::Illisible : Ligne::Incomplete;
}

constexpr std::string_view kIllisible =
    "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Type: text/plain; charset=utf-8\r\n"
    "Content-Length: 20\r\n\r\nRequête incomprise\n";
static_assert(std::string_view("Requête incomprise\n").size() == 20);

int OuvrirEcoute(in_addr_t adresse, unsigned short port, int& erreur) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        erreur = errno;
        return -1;
    }
    const int oui = 1;
    // A restart soon after a stop finds the port free again.
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &oui, sizeof oui);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = adresse;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1024) != 0) {
        erreur = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

unsigned short PortLocal(int fd) {
    sockaddr_in a{};
    socklen_t taille = sizeof a;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille) != 0) return 0;
    return ntohs(a.sin_port);
}

}  // namespace

struct ServeurPublication::Etat {
    explicit Etat(const std::filesystem::path& chemin) : dossier(chemin) {}
    ~Etat() {
        for (Connexion& c : accueil) ::close(c.fd);
        for (Ecoute& e : ecoutes) {
            if (e.demon) MHD_stop_daemon(e.demon);
            if (e.fd >= 0) ::close(e.fd);
        }
        for (auto& [nom, page] : pages) MHD_destroy_response(page.reponse);
        if (veille >= 0) ::close(veille);
        if (reveil >= 0) ::close(reveil);
    }

    // A connection gone: its slot of its address and of its client free again.
    void Liberer(Connexions::iterator it) {
        Ecoute& e = *it->ecoute;
        --e.tenues;
        if (it->evincee) --e.evictions;
        if (auto p = parClient.find(it->client); p != parClient.end() && --p->second == 0) parClient.erase(p);
        tenues.fetch_sub(1, std::memory_order_relaxed);
        (it->auDemon ? connexions : accueil).erase(it);
    }

    // Ends a connection: one still here is closed at once; the daemon sees the
    // end of one of its own at its next turn and closes it.
    void Couper(Connexions::iterator it) {
        if (!it->auDemon) {
            ::close(it->fd);
            Liberer(it);
            return;
        }
        ::shutdown(it->fd, SHUT_RDWR);
        it->coupee = true;
    }

    // Cuts the connections whose headers are late; the time until the next
    // one is. Every deadline is a fixed time after a moment already past, so
    // the connections are looked through only once the earliest is due.
    std::optional<Horloge::duration> Echeances(Horloge::time_point maintenant) {
        if (prochaineEcheance && maintenant < *prochaineEcheance) return *prochaineEcheance - maintenant;
        prochaineEcheance.reset();
        for (Connexions* liste : {&accueil, &connexions})
            for (auto it = liste->begin(); it != liste->end();) {
                auto c = it++;
                if (!c->attente || c->coupee) continue;
                const Horloge::time_point fin = *c->attente + limites.delaiEntetes;
                if (fin <= maintenant) Couper(c);
                else Rappeler(fin);
            }
        if (!prochaineEcheance) return std::nullopt;
        return *prochaineEcheance - maintenant;
    }

    void Attendre(Connexion& c, Horloge::time_point depuis) {
        c.attente = depuis;
        Rappeler(depuis + limites.delaiEntetes);
    }
    void Rappeler(Horloge::time_point fin) {
        if (!prochaineEcheance || fin < *prochaineEcheance) prochaineEcheance = fin;
    }

    // Takes the clients knocking at that address. Past a client's share, one
    // is closed at once; at the cap, the connection that has waited longest
    // for a request (idle, or its headers still coming) makes room, so that a
    // crowd of silent clients never shuts a reader out.
    void Accueillir(Ecoute& e) {
        for (int k = 0; k < 256; ++k) {
            sockaddr_in a{};
            socklen_t taille = sizeof a;
            const int fd = ::accept4(e.fd, reinterpret_cast<sockaddr*>(&a), &taille, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0) return;
            if (parClient[a.sin_addr.s_addr] >= limites.parAdresse) {
                ::close(fd);
                continue;
            }
            if (e.tenues >= e.plafond + e.evictions) {
                std::optional<Connexions::iterator> choisie;
                for (Connexions* liste : {&accueil, &connexions})
                    for (auto it = liste->begin(); it != liste->end(); ++it)
                        if (it->ecoute == &e && it->attente && !it->coupee &&
                            (it->auDemon ? e.evictions < LimitesServeur::EnFermeture : true) &&
                            (!choisie || *it->attente < *(*choisie)->attente))
                            choisie = it;
                if (!choisie) {
                    ::close(fd);
                    continue;
                }
                if ((*choisie)->auDemon) {
                    (*choisie)->evincee = true;
                    ++e.evictions;
                }
                Couper(*choisie);
            }
            // The answers a client leaves unread queue in little room; then the daemon stops reading it.
            const int file = 128 * 1024;
            ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &file, sizeof file);
            ++parClient[a.sin_addr.s_addr];
            ++e.tenues;
            tenues.fetch_add(1, std::memory_order_relaxed);
            accueil.push_front({&e, fd, a.sin_addr.s_addr, std::nullopt, false, false, false, std::nullopt});
            Attendre(accueil.front(), Horloge::now());
        }
    }

    // Looks at the first bytes of a connection still here: a request line
    // goes to the daemon, anything else hears a 400.
    void Examiner(Connexions::iterator it) {
        char octets[64];
        const ssize_t n = ::recv(it->fd, octets, sizeof octets, MSG_PEEK | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
        const Ligne ligne = n > 0 ? DebutDeRequete({octets, static_cast<std::size_t>(n)}) : Ligne::Illisible;
        if (ligne == Ligne::Incomplete) {
            it->revoir = Horloge::now() + std::chrono::milliseconds(20);
            return;
        }
        if (ligne == Ligne::Illisible) {
            if (n > 0) (void)!::send(it->fd, kIllisible.data(), kIllisible.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            Couper(it);
            return;
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = it->client;
        // The daemon takes the connection (its notice of it below keeps the slot and the deadline).
        MHD_Daemon* demon = it->ecoute->demon;
        const int fd = it->fd;
        connexions.splice(connexions.begin(), accueil, it);
        it->auDemon = true;
        transmise = it;
        if (MHD_add_connection(demon, fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != MHD_YES && transmise) {
            // Refused, and closed by the daemon.
            Liberer(*transmise);
        }
        transmise.reset();
    }

    void Tourner() {
        std::vector<pollfd> attentes;
        std::vector<Connexions::iterator> examinees;
        while (!arret.load(std::memory_order_relaxed)) {
            const Horloge::time_point maintenant = Horloge::now();
            std::optional<Horloge::duration> delai = Echeances(maintenant);
            attentes.clear();
            examinees.clear();
            for (Ecoute& e : ecoutes) {
                attentes.push_back({MHD_get_daemon_info(e.demon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd, POLLIN, 0});
                attentes.push_back({e.fd, POLLIN, 0});
                MHD_UNSIGNED_LONG_LONG ms = 0;
                if (MHD_get_timeout(e.demon, &ms) == MHD_YES) {
                    const Horloge::duration t = std::chrono::milliseconds(ms);
                    if (!delai || t < *delai) delai = t;
                }
            }
            attentes.push_back({reveil, POLLIN, 0});
            attentes.push_back({veille, POLLIN, 0});
            for (auto it = accueil.begin(); it != accueil.end(); ++it) {
                if (it->revoir && *it->revoir > maintenant) {
                    if (!delai || *it->revoir - maintenant < *delai) delai = *it->revoir - maintenant;
                    continue;
                }
                it->revoir.reset();
                attentes.push_back({it->fd, POLLIN, 0});
                examinees.push_back(it);
            }
            int ms = -1;
            if (delai)
                ms = static_cast<int>(std::min<long long>(
                    std::chrono::ceil<std::chrono::milliseconds>(*delai).count(), 60000));
            ::poll(attentes.data(), attentes.size(), ms);
            // The folder's changes first: no page is answered from before them.
            if (attentes[2 * ecoutes.size() + 1].revents != 0) Oublier();
            for (std::size_t k = 0; k < ecoutes.size(); ++k) MHD_run(ecoutes[k].demon);
            const std::size_t premiere = 2 * ecoutes.size() + 2;
            for (std::size_t k = 0; k < examinees.size(); ++k)
                if (attentes[premiere + k].revents != 0) Examiner(examinees[k]);
            for (std::size_t k = 0; k < ecoutes.size(); ++k)
                if (attentes[2 * k + 1].revents != 0) Accueillir(ecoutes[k]);
        }
    }

    static void Notifier(void* cls, MHD_Connection*, void** contexte, MHD_ConnectionNotificationCode code) {
        auto* e = static_cast<Etat*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            if (!e->transmise) return;
            Connexions::iterator it = *e->transmise;
            e->transmise.reset();
            *contexte = new Connexions::iterator(it);
        } else if (*contexte) {
            auto* it = static_cast<Connexions::iterator*>(*contexte);
            e->Liberer(*it);
            delete it;
            *contexte = nullptr;
        }
    }

    static Connexion* De(MHD_Connection* connexion) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connexion, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        if (!info || !info->socket_context) return nullptr;
        return &**static_cast<Connexions::iterator*>(info->socket_context);
    }

    static void Termine(void* cls, MHD_Connection* connexion, void**, MHD_RequestTerminationCode) {
        if (Connexion* c = De(connexion)) static_cast<Etat*>(cls)->Attendre(*c, Horloge::now());
    }

    static MHD_Result Repondre(void* cls, MHD_Connection* connexion, const char* chemin, const char* methode,
                               const char* version, const char*, size_t* tailleCorps, void** requete) {
        auto* e = static_cast<Etat*>(cls);
        // The daemon keeps the connection alive only for an answer given at
        // its second call, once the headers are read; a request with a body
        // (never read) is answered at the first, and the connection ends.
        const bool autreMethode = std::strcmp(methode, "GET") != 0 && std::strcmp(methode, "HEAD") != 0;
        if (!*requete) {
            *requete = e;
            if (Connexion* c = De(connexion)) c->attente.reset();
            if (!autreMethode && !MHD_lookup_connection_value(connexion, MHD_HEADER_KIND, "Content-Length") &&
                !MHD_lookup_connection_value(connexion, MHD_HEADER_KIND, "Transfer-Encoding"))
                return MHD_YES;
        }
        *tailleCorps = 0;
        Entetes entetes;
        MHD_get_connection_values_n(connexion, MHD_HEADER_KIND, &CompterEntete, &entetes);
        const bool hote = entetes.hotes == 1 && !entetes.hoteVide;
        if (!VersionServie(version)) {
            ReponsePage page;
            page.statut = 505;
            page.corps = "Version de HTTP non prise en charge\n";
            return Envoyer(connexion, page, true);
        }
        // A page asked again is answered from what was read of it, until the folder changes.
        const bool get = std::strcmp(methode, "GET") == 0;
        const std::optional<std::string> nom = get && e->veille >= 0 && !RefusDeRequete(methode, entetes.taille, hote)
                                                   ? PageDemandee(chemin)
                                                   : std::nullopt;
        if (nom)
            if (auto p = e->pages.find(*nom); p != e->pages.end())
                return MHD_queue_response(connexion, MHD_HTTP_OK, p->second.reponse);
        const ReponsePage page = RepondrePage(e->dossier, methode, chemin, entetes.taille, hote);
        if (!nom || page.statut != 200) return Envoyer(connexion, page, !hote);
        MHD_Response* reponse = Construire(page, false);
        if (!reponse) return MHD_NO;
        // Queued first: the daemon's hold on it outlasts the room's.
        const MHD_Result r = MHD_queue_response(connexion, MHD_HTTP_OK, reponse);
        e->Garder(*nom, reponse, page.corps.size());
        return r;
    }

    static MHD_Response* Construire(const ReponsePage& page, bool fermer) {
        auto* corps = new std::string(page.corps);
        MHD_Response* reponse =
            MHD_create_response_from_buffer_with_free_callback_cls(corps->size(), corps->data(), &LibererTexte, corps);
        if (!reponse) {
            delete corps;
            return nullptr;
        }
        MHD_add_response_header(reponse, "Content-Type", page.type.c_str());
        MHD_add_response_header(reponse, "Cache-Control", "no-cache");
        MHD_add_response_header(reponse, "X-Content-Type-Options", "nosniff");
        MHD_add_response_header(reponse, "Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
        MHD_add_response_header(reponse, "Referrer-Policy", "no-referrer");
        // A client that is not understood hears it once, and the connection ends.
        if (fermer) MHD_add_response_header(reponse, "Connection", "close");
        return reponse;
    }

    static MHD_Result Envoyer(MHD_Connection* connexion, const ReponsePage& page, bool fermer) {
        MHD_Response* reponse = Construire(page, fermer);
        if (!reponse) return MHD_NO;
        const MHD_Result r = MHD_queue_response(connexion, static_cast<unsigned>(page.statut), reponse);
        MHD_destroy_response(reponse);
        return r;
    }

    // Keeps the answer of a page (the daemon holds it while it sends it), in
    // a bounded room: past it, the pages are read at each request.
    void Garder(const std::string& nom, MHD_Response* reponse, std::size_t taille) {
        if (pages.size() >= 256 || octetsGardes + taille > (32u << 20) || pages.count(nom)) {
            MHD_destroy_response(reponse);
            return;
        }
        pages.emplace(nom, PageGardee{reponse, taille});
        octetsGardes += taille;
    }

    // The folder changed (a page written, replaced, removed, linked): every
    // page is read again at its next request.
    void Oublier() {
        char evenements[4096];
        while (::read(veille, evenements, sizeof evenements) > 0) {
        }
        for (auto& [nom, page] : pages) MHD_destroy_response(page.reponse);
        pages.clear();
        octetsGardes = 0;
    }

    DossierOuvert dossier;
    LimitesServeur limites;
    // Reserved at the start: the daemons hold their addresses.
    std::vector<Ecoute> ecoutes;
    int reveil = -1;
    std::atomic<bool> arret = false;
    std::atomic<std::size_t> tenues = 0;
    // Touched by the server's thread only, and by the stop once it has ended:
    // the connections whose request line is awaited, those of the daemons.
    Connexions accueil, connexions;
    std::optional<Horloge::time_point> prochaineEcheance;
    // The answers of the pages last read, and the watch on the folder that
    // ends them (-1: none, every page read at each request).
    std::map<std::string, PageGardee, std::less<>> pages;
    int veille = -1;
    std::size_t octetsGardes = 0;
    std::map<in_addr_t, unsigned> parClient;
    // The connection being handed to a daemon.
    std::optional<Connexions::iterator> transmise;
};

ServeurPublication::ServeurPublication() = default;
ServeurPublication::~ServeurPublication() { Arreter(); }

std::string ServeurPublication::Demarrer(const std::filesystem::path& dossier, const std::string& adresse,
                                         unsigned short port, const LimitesServeur& limites) {
    Arreter();
    in_addr reseau{};
    if (::inet_pton(AF_INET, adresse.c_str(), &reseau) != 1)
        return "L'adresse « " + adresse + " » n'est pas une adresse IPv4 de cet ordinateur.";
    auto etat = std::make_unique<Etat>(dossier);
    if (!etat->dossier.Valide()) return "Le dossier des pages n'a pas pu être ouvert.";
    etat->limites = limites;
    etat->reveil = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without a watch on the folder, the pages are read at each request.
    etat->veille = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (etat->veille >= 0 &&
        ::inotify_add_watch(etat->veille, dossier.c_str(),
                            IN_ATTRIB | IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF) < 0) {
        ::close(etat->veille);
        etat->veille = -1;
    }
    if (etat->reveil < 0) return std::string("Le partage n'a pas pu démarrer : ") + std::strerror(errno) + ".";

    // The chosen address first: a port of 0 takes a free one, which the loopback then shares.
    std::vector<std::pair<in_addr_t, unsigned>> adresses{{reseau.s_addr, limites.connexions}};
    if (reseau.s_addr != htonl(INADDR_LOOPBACK)) adresses.push_back({htonl(INADDR_LOOPBACK), limites.connexionsBoucle});
    etat->ecoutes.reserve(adresses.size());
    for (const auto& [ip, plafond] : adresses) {
        int erreur = 0;
        const int fd = OuvrirEcoute(ip, port, erreur);
        if (fd < 0) {
            if (erreur == EADDRINUSE)
                return "Le port " + std::to_string(port) +
                       " est déjà utilisé par un autre programme de cet ordinateur : choisissez-en un autre.";
            if (erreur == EACCES)
                return "Le port " + std::to_string(port) + " est réservé : choisissez un port au-dessus de 1024.";
            if (erreur == EADDRNOTAVAIL)
                return "L'adresse " + adresse + " n'est plus celle de cet ordinateur : choisissez-en une autre.";
            return std::string("Le partage n'a pas pu démarrer : ") + std::strerror(erreur) + ".";
        }
        port = PortLocal(fd);
        Ecoute& e = etat->ecoutes.emplace_back();
        e.fd = fd;
        e.plafond = plafond;
        // The daemon listens for nothing: this thread takes the connections and hands them over.
        e.demon = MHD_start_daemon(
            MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr, &Etat::Repondre, etat.get(),
            MHD_OPTION_CONNECTION_LIMIT, plafond + LimitesServeur::EnFermeture, MHD_OPTION_CONNECTION_TIMEOUT, limites.delaiInactif,
            MHD_OPTION_CONNECTION_MEMORY_LIMIT, limites.memoireParConnexion, MHD_OPTION_NOTIFY_CONNECTION,
            &Etat::Notifier, etat.get(), MHD_OPTION_NOTIFY_COMPLETED, &Etat::Termine, etat.get(),
            MHD_OPTION_UNESCAPE_CALLBACK, &SansDecodage, nullptr, MHD_OPTION_END);
        if (!e.demon) return "Le partage n'a pas pu démarrer.";
    }
    port_ = port;
    boucle_ = std::thread([e = etat.get()] { e->Tourner(); });
    etat_ = std::move(etat);
    return "";
}

void ServeurPublication::Arreter() {
    if (!etat_) return;
    etat_->arret = true;
    const std::uint64_t un = 1;
    (void)!::write(etat_->reveil, &un, sizeof un);
    boucle_.join();
    etat_.reset();
    port_ = 0;
}

std::size_t ServeurPublication::ConnexionsTenues() const {
    return etat_ ? etat_->tenues.load(std::memory_order_relaxed) : 0;
}
