#include "platform/qt/ServeurPublication.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QTcpServer>

#include "platform/PartagePages.h"

namespace {

std::string_view Methode(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    default: return "AUTRE";
    }
}

QHttpServerResponder::StatusCode Statut(int statut) {
    switch (statut) {
    case 200: return QHttpServerResponder::StatusCode::Ok;
    case 400: return QHttpServerResponder::StatusCode::BadRequest;
    case 405: return QHttpServerResponder::StatusCode::MethodNotAllowed;
    case 431: return QHttpServerResponder::StatusCode::RequestHeaderFieldsTooLarge;
    default: return QHttpServerResponder::StatusCode::NotFound;
    }
}

}  // namespace

ServeurPublication::ServeurPublication() = default;
ServeurPublication::~ServeurPublication() = default;

std::string ServeurPublication::Demarrer(const std::filesystem::path& dossier, const QHostAddress& adresse,
                                         quint16 port) {
    Arreter();
    auto serveur = std::make_unique<QHttpServer>();
    // No route: every request goes to this one handler, which decides alone
    // what may be read.
    serveur->setMissingHandler([dossier](const QHttpServerRequest& requete, QHttpServerResponder&& reponse) {
        const QByteArray chemin = requete.url().path(QUrl::FullyEncoded).toUtf8();
        std::size_t entetes = 0;
        bool hote = false;
        for (const auto& [nom, valeur] : requete.headers()) {
            entetes += static_cast<std::size_t>(nom.size()) + static_cast<std::size_t>(valeur.size()) + 4;
            hote = hote || nom.compare("host", Qt::CaseInsensitive) == 0;
        }
        const ReponsePage page = RepondrePage(dossier, Methode(requete.method()),
                                              std::string_view(chemin.constData(), static_cast<std::size_t>(chemin.size())),
                                              entetes, hote);
        const QByteArray corps = QByteArray::fromStdString(page.corps);
        reponse.write(corps,
                      {{"Content-Type", QByteArray::fromStdString(page.type)},
                       {"Cache-Control", "no-cache"},
                       {"X-Content-Type-Options", "nosniff"},
                       {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'"},
                       {"Referrer-Policy", "no-referrer"}},
                      Statut(page.statut));
    });
    auto* tcp = new QTcpServer(serveur.get());
    if (!tcp->listen(adresse, port)) {
        if (tcp->serverError() == QAbstractSocket::AddressInUseError)
            return "Le port " + std::to_string(port) +
                   " est déjà utilisé par un autre programme de cet ordinateur : choisissez-en un autre.";
        if (tcp->serverError() == QAbstractSocket::SocketAccessError)
            return "Le port " + std::to_string(port) + " est réservé : choisissez un port au-dessus de 1024.";
        return "Le partage n'a pas pu démarrer : " + tcp->errorString().toStdString();
    }
    serveur->bind(tcp);
    port_ = tcp->serverPort();
    serveur_ = std::move(serveur);
    return "";
}

void ServeurPublication::Arreter() {
    serveur_.reset();
    port_ = 0;
}

std::string AdresseReseauLocal() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto drapeaux = i.flags();
        if (!drapeaux.testFlag(QNetworkInterface::IsUp) || !drapeaux.testFlag(QNetworkInterface::IsRunning) ||
            drapeaux.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) return e.ip().toString().toStdString();
    }
    return "";
}
