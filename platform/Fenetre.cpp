#include "platform/Fenetre.h"

#include "platform/Application.h"

Fenetre::Fenetre(Application& app, int code, std::string nom) : app_(app), code_(code), nom_(std::move(nom)) {}

Services& Fenetre::Svc() const { return app_.Svc(); }

void Fenetre::SetWindowState(int etat) {
    windowState_ = etat;
    if (etat == 2) {
        GeometrieEcran g = Svc().EcranMaximise();
        Left = 0;
        Top = 0;
        Width = g.LargeurExterieure;
        Height = g.HauteurExterieure;
        scaleWidth_ = g.LargeurInterieure;
        scaleHeight_ = g.HauteurInterieure;
    }
}

void Fenetre::Show() {
    visible_ = true;
    ordre_ = app_.ProchainOrdre();
}

void Fenetre::Hide() { visible_ = false; }

void Fenetre::Print(const std::string& texte) {
    // Printing the same text at the same place again draws over it: keep one.
    std::erase_if(imprimes_, [&](const ElementImprime& e) {
        return e.texte == texte && e.x == CurrentX && e.y == CurrentY;
    });
    imprimes_.push_back({texte, CurrentX, CurrentY, Font, ForeColor});
    ++revisionImprimes_;
    CurrentX = 0;
    CurrentY += Font.Size * 20.0f * 1.15f;
}

void Fenetre::Cls() {
    imprimes_.clear();
    ++revisionImprimes_;
    CurrentX = 0;
    CurrentY = 0;
}

Controle* Fenetre::ControleNomme(const std::string& nom) const {
    for (Controle* c : controles_)
        if (c->Nom() == nom) return c;
    return nullptr;
}

void Fenetre::FermetureParCadre() { app_.Decharger(code_); }
