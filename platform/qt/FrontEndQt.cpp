#include "platform/qt/FrontEndQt.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>

#include "common/Texte.h"
#include "platform/qt/FenetreQt.h"
#include "platform/qt/ServicesQt.h"

namespace {
// Sets a flag for the length of a scope.
class Drapeau {
public:
    explicit Drapeau(bool& b) : b_(b), avant_(b) { b_ = true; }
    ~Drapeau() { b_ = avant_; }
    Drapeau(const Drapeau&) = delete;
    Drapeau& operator=(const Drapeau&) = delete;

private:
    bool& b_;
    bool avant_;
};

QRect ZoneDisponible() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 800, 600);
}
}  // namespace

FrontEndQt::FrontEndQt(Application& app) : app_(app), echelle_(EchelleEcran()) {
    // Before a box appears, the windows under it show what the handler did so far.
    if (auto* s = dynamic_cast<ServicesQt*>(&app_.Svc())) s->AvantBoite = [this] { Synchroniser(false); };
    Synchroniser(true);
}

FrontEndQt::~FrontEndQt() {
    if (auto* s = dynamic_cast<ServicesQt*>(&app_.Svc())) s->AvantBoite = nullptr;
    for (FenetreQt* w : fenetres_) {
        w->Abandonner();
        delete w;
    }
    for (auto& w : retirees_) delete w.data();
}

FenetreQt* FrontEndQt::WidgetDe(const Fenetre& f) const {
    for (FenetreQt* w : fenetres_)
        if (w->Modele() == &f) return w;
    return nullptr;
}

QWidget* FrontEndQt::WidgetDe(const Controle& c) const {
    FenetreQt* w = WidgetDe(c.Parent());
    return w ? w->VueDe(&c) : nullptr;
}

void FrontEndQt::Livrer(const std::function<void()>& action) {
    if (Occupe() || termine_) return;
    {
        Drapeau d(enAction_);
        try {
            action();
        } catch (const std::bad_alloc&) {
            // What the handler had left to do is not done: the organiser is
            // told, rather than left with a window that did nothing.
            app_.Svc().MsgBox(TeteAttention(21) + "\r\rLa mémoire de l'ordinateur n'a pas suffi : l'opération demandée n'a pas "
                              "pu être menée à son terme. ",
                              Msg::OKOnly + Msg::Critical);
        } catch (const std::exception& e) {
            // A fault in a handler must not take the event loop down with it.
            std::fprintf(stderr, "brevalo: %s\n", e.what());
        }
    }
    Synchroniser(true);
}

void FrontEndQt::Synchroniser() { Synchroniser(!enAction_); }

void FrontEndQt::Synchroniser(bool finEvenement) {
    if (enSynchro_ || termine_) return;
    Drapeau d(enSynchro_);
    // The widgets of unloaded windows go first, while their models still exist.
    RetirerFenetresDechargees();
    if (finEvenement) app_.FinEvenement();
    if (app_.Termine()) {
        Terminer();
        return;
    }

    for (Fenetre* f : app_.FenetresChargees()) {
        FenetreQt* w = WidgetDe(*f);
        if (!w && f->Visible()) {
            w = new FenetreQt(*this, *f);
            fenetres_.push_back(w);
            aMontre_ = true;
        }
        if (w) w->Synchroniser(echelle_);
    }
    Empiler();
    DonnerFocusQt();

    // The program ends with its last window.
    if (finEvenement && aMontre_ &&
        std::none_of(fenetres_.begin(), fenetres_.end(), [](FenetreQt* w) { return w->Modele()->Visible(); }))
        Terminer();
}

void FrontEndQt::RetirerFenetresDechargees() {
    // A window reloaded under the same code is a new object: compare both.
    std::vector<FenetreQt*> gardees;
    for (FenetreQt* w : fenetres_) {
        if (app_.Chargee(w->Code()) == w->Modele()) gardees.push_back(w);
        else Retirer(w);
    }
    fenetres_ = std::move(gardees);
    std::erase_if(pile_, [this](const auto& e) {
        return std::none_of(fenetres_.begin(), fenetres_.end(), [&](FenetreQt* w) { return w->Modele() == e.first; });
    });
}

void FrontEndQt::Retirer(FenetreQt* w) {
    // The event being handled may come from one of its widgets: deleted later.
    w->Abandonner();
    w->hide();
    w->deleteLater();
    std::erase_if(retirees_, [](const QPointer<FenetreQt>& p) { return p.isNull(); });
    retirees_.emplace_back(w);
}

void FrontEndQt::Empiler() {
    std::vector<FenetreQt*> visibles;
    for (FenetreQt* w : fenetres_) {
        if (w->Modele()->Visible()) visibles.push_back(w);
        else if (!w->isHidden()) w->hide();
    }
    std::sort(visibles.begin(), visibles.end(), [](FenetreQt* a, FenetreQt* b) {
        return a->Modele()->OrdreAffichage() < b->Modele()->OrdreAffichage();
    });
    std::vector<std::pair<const Fenetre*, unsigned>> pile;
    for (FenetreQt* w : visibles) pile.emplace_back(w->Modele(), w->Modele()->OrdreAffichage());
    bool cache = std::any_of(visibles.begin(), visibles.end(), [](FenetreQt* w) { return w->isHidden(); });
    if (pile == pile_ && !cache) return;
    pile_ = std::move(pile);

    // Maximised: where no window manager honours the request, the geometry
    // set beforehand already fills the available area.
    const QRect zone = ZoneDisponible();
    for (FenetreQt* w : visibles) {
        if (w->isHidden()) {
            w->setGeometry(zone);
            w->showMaximized();
        }
        w->raise();
    }
    if (!visibles.empty()) visibles.back()->activateWindow();
}

void FrontEndQt::DonnerFocusQt() {
    Controle* c = app_.Focus();
    QWidget* w = c ? WidgetDe(*c) : nullptr;
    if (!w || !w->isVisible() || !w->isEnabled() || QApplication::focusWidget() == w) return;
    if (!w->window()->isActiveWindow()) w->window()->activateWindow();
    w->setFocus(Qt::OtherFocusReason);
}

void FrontEndQt::Terminer() {
    termine_ = true;
    for (FenetreQt* w : fenetres_) Retirer(w);
    fenetres_.clear();
    pile_.clear();
    QCoreApplication::quit();
}

QImage RendreFenetre(FrontEndQt& frontEnd, Fenetre& f) {
    frontEnd.Synchroniser();
    FenetreQt* w = frontEnd.WidgetDe(f);
    return w ? w->grab().toImage() : QImage();
}
