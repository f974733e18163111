#pragma once
// The application object: owns the windows, loads them on demand, hands the
// focus around, and ends the run.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/Fenetre.h"
#include "platform/Services.h"

class Application {
public:
    using Fabrique = std::function<std::unique_ptr<Fenetre>(Application&)>;

    explicit Application(Services& services) : services_(services) {}
    ~Application();

    Services& Svc() const { return services_; }

    // The maker of the window with this code (1, 2, 3, 9, 11, 20...).
    void Enregistrer(int code, Fabrique fabrique);

    // Loads the window when it is not loaded (its Load runs), and returns it.
    Fenetre& Charger(int code);
    // Loads when needed, then shows (unless its load unloaded it again).
    Fenetre& Montrer(int code);
    // Unloads: the window disappears; its object lives until the current
    // event has finished (a handler may unload its own window).
    void Decharger(int code);
    // Unloads and shows again, so the load runs afresh.
    Fenetre& Recharger(int code) { Decharger(code); return Montrer(code); }

    Fenetre* Chargee(int code) const;
    template <typename T> T* Trouver(int code) const { return dynamic_cast<T*>(Chargee(code)); }
    std::vector<Fenetre*> FenetresChargees() const;

    // Ends the run: every window closes, nothing is saved.
    void Quitter();
    bool Termine() const { return termine_; }

    // Called when an event has been handled: frees the unloaded windows.
    void FinEvenement();

    Controle* Focus() const { return focus_; }
    void DonnerFocus(Controle* c);
    unsigned ProchainOrdre() { return ++ordre_; }

private:
    Services& services_;
    std::map<int, Fabrique> fabriques_;
    std::map<int, std::unique_ptr<Fenetre>> chargees_;
    std::vector<std::unique_ptr<Fenetre>> dechargees_;
    Controle* focus_ = nullptr;
    bool termine_ = false;
    unsigned ordre_ = 0;
};
