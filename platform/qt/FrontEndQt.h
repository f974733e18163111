#pragma once
// The Qt front end: shows every visible window of the application as a
// top-level widget, stacked in the order they were shown, and hands what the
// user does to the model. After each event handled by the model, the
// application ends the event and every widget is brought up to date.
#include <QImage>
#include <QPointer>
#include <functional>
#include <vector>

#include "platform/Application.h"
#include "platform/qt/Conversions.h"

class FenetreQt;
class QWidget;

class FrontEndQt {
public:
    explicit FrontEndQt(Application& app);
    ~FrontEndQt();
    FrontEndQt(const FrontEndQt&) = delete;
    FrontEndQt& operator=(const FrontEndQt&) = delete;

    Application& App() const { return app_; }
    const Echelle& Resolution() const { return echelle_; }

    // Brings the widgets up to date with the model. Outside a handler the
    // current event is ended first (the unloaded windows are freed).
    void Synchroniser();

    // Runs an action of the user on the model, ends the event and shows the
    // result. Ignored while a handler or a synchronisation is under way: a
    // modal box's own loop must not start a second handler.
    void Livrer(const std::function<void()>& action);
    bool Occupe() const { return enAction_ || enSynchro_; }
    // The run has ended (the application quit, or its last window went).
    bool Termine() const { return termine_; }

    // The widget of a model window or of a control, nullptr when none shows it.
    FenetreQt* WidgetDe(const Fenetre& f) const;
    QWidget* WidgetDe(const Controle& c) const;

private:
    void Synchroniser(bool finEvenement);
    void RetirerFenetresDechargees();
    void Retirer(FenetreQt* w);
    void Empiler();
    void DonnerFocusQt();
    void Terminer();

    Application& app_;
    Echelle echelle_;
    std::vector<FenetreQt*> fenetres_;
    // Widgets whose window was unloaded, deleted when Qt is back in its loop.
    std::vector<QPointer<FenetreQt>> retirees_;
    std::vector<std::pair<const Fenetre*, unsigned>> pile_;
    bool enAction_ = false;
    bool enSynchro_ = false;
    bool termine_ = false;
    bool aMontre_ = false;
};

// Brings the window up to date and renders it (with its controls) to an image.
QImage RendreFenetre(FrontEndQt& frontEnd, Fenetre& f);
