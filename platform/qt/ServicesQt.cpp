#include "platform/qt/ServicesQt.h"

#include <QApplication>
#include <QProcess>
#include <QUrl>
#include <QGuiApplication>
#include <QHostInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QNetworkInterface>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include "common/Dossiers.h"
#include "common/FichierEntier.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/GrilleQt.h"
#include "platform/qt/ServeurPublication.h"

namespace {
bool GestionnaireDeFenetres() {
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal")) return false;
    if (plateforme != QLatin1String("xcb")) return true;  // Wayland and the others frame their windows
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    // A window manager that follows the desktop conventions announces itself
    // on the root window.
    const char nom[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atome = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof nom - 1, nom), nullptr);
    if (!atome) return false;
    bool present = false;
    if (atome->atom != XCB_ATOM_NONE) {
        xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, racine, atome->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (p) {
            present = xcb_get_property_value_length(p) > 0;
            free(p);
        }
    }
    free(atome);
    return present;
}
}  // namespace

MargesCadre MargesCadreFenetre() {
    if (!GestionnaireDeFenetres()) return {};
    // The frame of a window already shown, when there is one.
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        QMargins m = w->frameMargins();
        if (w->isVisible() && !m.isNull()) return {m.left(), m.top(), m.right(), m.bottom()};
    }
    return {8, 31, 8, 8};  // a usual title bar and border
}

unsigned ServicesQt::EntropieSysteme() {
    // The system's entropy, not the clock: two services made within the
    // clock's resolution still draw apart.
    return std::random_device{}();
}

ServicesQt::ServicesQt(const std::function<unsigned()>& entropie)
    : Pause([](double secondes) { std::this_thread::sleep_for(std::chrono::duration<double>(secondes)); }),
      ouvreurs_(std::make_unique<QObject>()) {
    Randomize(entropie());
}

ServicesQt::~ServicesQt() {
    // An opener still running is stopped without telling anyone: the services
    // that would tell are going.
    for (QObject* ouvreur : ouvreurs_->children()) QObject::disconnect(ouvreur, nullptr, nullptr, nullptr);
    ouvreurs_.reset();
    if (sablier_) QApplication::restoreOverrideCursor();
}

// The names go to the box that MsgBox shows next, so that a front end that
// answers MsgBox itself answers these boxes too.
int ServicesQt::MsgBoxLegendes(const std::string& texte, int style, const std::vector<std::string>& legendes) {
    legendes_ = legendes;
    const int reponse = MsgBox(texte, style);
    legendes_.clear();
    return reponse;
}

int ServicesQt::MsgBox(const std::string& texte, int style) {
    const std::vector<std::string> legendes = std::exchange(legendes_, {});
    if (AvantBoite) AvantBoite();

    QMessageBox boite;
    boite.setWindowTitle(QApplication::applicationName());
    boite.setTextFormat(Qt::PlainText);
    boite.setText(LignesQt(texte));
    switch (style & 0x70) {
    case Msg::Critical: boite.setIcon(QMessageBox::Critical); break;
    case Msg::Question: boite.setIcon(QMessageBox::Question); break;
    case Msg::Exclamation: boite.setIcon(QMessageBox::Warning); break;
    case Msg::Information: boite.setIcon(QMessageBox::Information); break;
    default: boite.setIcon(QMessageBox::NoIcon); break;
    }

    // The program speaks French: so do its buttons. The first is the default.
    struct Bouton {
        std::string texte;
        int reponse;
    };
    std::vector<Bouton> boutons;
    int fermeture = Msg::OK;  // the answer when the box is closed
    switch (style & 7) {
    case Msg::OKCancel: boutons = {{"OK", Msg::OK}, {"Annuler", Msg::Cancel}}; fermeture = Msg::Cancel; break;
    case Msg::YesNoCancel:
        boutons = {{"Oui", Msg::Yes}, {"Non", Msg::No}, {"Annuler", Msg::Cancel}};
        fermeture = Msg::Cancel;
        break;
    case Msg::YesNo: boutons = {{"Oui", Msg::Yes}, {"Non", Msg::No}}; fermeture = Msg::No; break;
    default: boutons = {{"OK", Msg::OK}}; break;
    }
    for (std::size_t i = 0; i < boutons.size() && i < legendes.size(); ++i) boutons[i].texte = legendes[i];
    std::vector<std::pair<QAbstractButton*, int>> reponses;
    for (const Bouton& b : boutons) {
        // A button named by what it does is an action like Yes, unless it cancels.
        const bool refus = b.reponse == Msg::Cancel || (b.reponse == Msg::No && legendes.empty());
        QMessageBox::ButtonRole role = refus ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton* bouton = boite.addButton(QString::fromUtf8(b.texte), role);
        reponses.emplace_back(bouton, b.reponse);
        if (b.reponse == fermeture) boite.setEscapeButton(bouton);
    }
    boite.setDefaultButton(static_cast<QPushButton*>(reponses.front().first));

    boite.exec();
    for (auto& [bouton, reponse] : reponses)
        if (boite.clickedButton() == bouton) return reponse;
    return fermeture;
}

void ServicesQt::Beep() { QApplication::beep(); }

void ServicesQt::Sablier(bool actif) {
    if (actif == sablier_) return;
    sablier_ = actif;
    if (actif) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

double ServicesQt::Timer() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void ServicesQt::Attendre(double secondes) {
    // Holds the window: nothing is handled meanwhile.
    if (secondes > 0) Pause(secondes);
}

GeometrieEcran ServicesQt::EcranMaximise() {
    GeometrieEcran g;
    QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return g;
    Echelle e = EchelleEcran();
    QRect dispo = ecran->availableGeometry();
    MargesCadre m = MargesCadreFenetre();
    g.LargeurExterieure = e.TwipsX(dispo.width());
    g.HauteurExterieure = e.TwipsY(dispo.height());
    g.LargeurInterieure = e.TwipsX(std::max(0, dispo.width() - m.gauche - m.droite));
    g.HauteurInterieure = e.TwipsY(std::max(0, dispo.height() - m.haut - m.bas));
    return g;
}

float ServicesQt::EpaisseurBarreGrille() { return EchelleEcran().TwipsX(EpaisseurBarreGrilleQt()); }

void ServicesQt::OuvrirDansNavigateur(const std::string& fichier, std::function<void(bool)> suite) {
    auto* ouvreur = new QProcess(ouvreurs_.get());
    ouvreur->setProgram(QStringLiteral("xdg-open"));
    ouvreur->setArguments({QUrl::fromLocalFile(Q(fichier)).toString()});
    ouvreur->setStandardOutputFile(QProcess::nullDevice());
    ouvreur->setStandardErrorFile(QProcess::nullDevice());
    // The outcome is told once: the opener's exit, or its failure to start.
    auto dit = std::make_shared<bool>(false);
    auto conclure = [dit, suite = std::move(suite)](bool ouvert) {
        if (*dit) return;
        *dit = true;
        if (suite) suite(ouvert);
    };
    QObject::connect(ouvreur, &QProcess::finished, ouvreur, [ouvreur, conclure](int code, QProcess::ExitStatus etat) {
        ouvreur->deleteLater();
        conclure(etat == QProcess::NormalExit && code == 0);
    });
    QObject::connect(ouvreur, &QProcess::errorOccurred, ouvreur, [ouvreur, conclure](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart) return;
        ouvreur->deleteLater();
        conclure(false);
    });
    // An opener that runs the browser itself returns only when it is closed:
    // still running after a while, it has a browser open.
    QTimer::singleShot(std::chrono::seconds(8), ouvreur, [conclure] { conclure(true); });
    ouvreur->start();
}

std::vector<AdresseReseau> ServicesQt::AdressesReseau() {
    const std::string route = InterfaceRouteParDefaut(LireFichierBorne("/proc/net/route", 1 << 20).value_or(""));
    std::vector<AdresseReseau> adresses;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto drapeaux = i.flags();
        if (!drapeaux.testFlag(QNetworkInterface::IsUp) || !drapeaux.testFlag(QNetworkInterface::IsRunning) ||
            drapeaux.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
                adresses.push_back({U(i.name()), U(e.ip().toString()), U(i.name()) == route});
    }
    return adresses;
}

EtatPartage ServicesQt::Partager(const std::string& dossier, int port, const std::string& adresse) {
    if (!serveur_) serveur_ = std::make_unique<ServeurPublication>();
    partage_ = {};
    if (port < 1 || port > 65535) {
        partage_.message = "Le port " + std::to_string(port) + " n'existe pas.";
        return partage_;
    }
    // Without a network, the organiser's own browser still reads the pages.
    const std::string ecoute = adresse.empty() ? "127.0.0.1" : adresse;
    partage_.message = serveur_->Demarrer(CheminUtf8(dossier), ecoute, static_cast<unsigned short>(port));
    if (!partage_.message.empty()) return partage_;
    partage_.actif = true;
    // The phones are given the address chosen in the window; without any, the
    // computer's name is all there is to give.
    const std::string donnee = adresse.empty() ? QHostInfo::localHostName().toStdString() : adresse;
    partage_.adresse = "http://" + donnee + ":" + std::to_string(serveur_->Port()) + "/";
    return partage_;
}

void ServicesQt::ArreterPartage() {
    if (serveur_) serveur_->Arreter();
    partage_ = {};
}

EtatPartage ServicesQt::EtatDuPartage() { return partage_; }
