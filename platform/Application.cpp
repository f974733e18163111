/*
 * Keeps windows in two places, the loaded ones by code and the unloaded ones awaiting destruction,
 * so that a handler can unload the window it runs in. Loading goes through the registered makers;
 * unloading only moves the object aside. FinEvenement must be called once no handler is still
 * running, as it destroys those windows.
 */
#include "platform/Application.h"

#include <stdexcept>

Application::~Application() {
    focus_ = nullptr;
    chargees_.clear();
    dechargees_.clear();
}

void Application::Enregistrer(int code, Fabrique fabrique) { fabriques_[code] = std::move(fabrique); }

Fenetre& Application::Charger(int code) {
    if (Fenetre* f = Chargee(code)) return *f;
    auto it = fabriques_.find(code);
    if (it == fabriques_.end()) throw std::logic_error("no window registered under code " + std::to_string(code));
    auto& place = chargees_[code];
    // Stored before Load runs, so that Load can find its own window by code or unload it; f stays
    // valid even then, as unloading moves only the pointer.
    place = it->second(*this);
    Fenetre& f = *place;
    f.Load();
    return f;
}

Fenetre& Application::Montrer(int code) {
    Fenetre& f = Charger(code);
    // A window that unloaded itself in its load is not shown.
    if (!termine_ && Chargee(code) == &f) f.Show();
    return f;
}

void Application::Decharger(int code) {
    auto it = chargees_.find(code);
    if (it == chargees_.end()) return;
    if (focus_ && &focus_->Parent() == it->second.get()) focus_ = nullptr;
    it->second->Hide();
    dechargees_.push_back(std::move(it->second));
    chargees_.erase(it);
}

Fenetre* Application::Chargee(int code) const {
    auto it = chargees_.find(code);
    return it == chargees_.end() ? nullptr : it->second.get();
}

std::vector<Fenetre*> Application::FenetresChargees() const {
    std::vector<Fenetre*> v;
    for (auto& [code, f] : chargees_) v.push_back(f.get());
    return v;
}

void Application::Quitter() {
    termine_ = true;
    focus_ = nullptr;
    // Decharger erases from chargees_, so the codes are copied before the loop.
    std::vector<int> codes;
    for (auto& [code, f] : chargees_) codes.push_back(code);
    for (int c : codes) Decharger(c);
}

void Application::FinEvenement() { dechargees_.clear(); }

void Application::DonnerFocus(Controle* c) {
    if (c == focus_) return;
    Controle* ancien = focus_;
    // Set before the handlers run, so LostFocus already sees the new holder.
    focus_ = c;
    if (ancien && ancien->LostFocus) ancien->LostFocus();
    if (c && c->GotFocus) c->GotFocus();
}
