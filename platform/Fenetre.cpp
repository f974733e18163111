/*
 * Keeps a window's state and works out which control a click reaches. Controls register themselves
 * during construction, and both the name lookup and the stacking rest on that list's order.
 * Printed texts and notices have counters that tell the front end to redraw. Closing by the frame
 * goes through Application, which owns the window.
 */
#include "platform/Fenetre.h"

#include <algorithm>

#include "platform/Application.h"

Fenetre::Fenetre(Application& app, int code, std::string nom) : app_(app), code_(code), nom_(std::move(nom)) {}

Services& Fenetre::Svc() const { return app_.Svc(); }

void Fenetre::SetWindowState(int etat) {
    windowState_ = etat;
    // Only maximising touches the sizes; another state leaves those already set.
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
    // Exact comparison works because ySuivant_ is a copy of CurrentY. After a print at x = 300 the
    // caller must set CurrentX to 300 again to stay in the paragraph, as Print puts it back to 0.
    const bool suite = CurrentX == xDernier_ && CurrentY == ySuivant_;
    if (!suite) ++paragraphe_;
    imprimes_.push_back({texte, CurrentX, CurrentY, Font, ForeColor, paragraphe_});
    ++revisionImprimes_;
    xDernier_ = CurrentX;
    CurrentX = 0;
    // A 10-point font moves down 10 * 20 * 1.15 = 230 twips.
    CurrentY += Font.Size * 20.0f * 1.15f;
    ySuivant_ = CurrentY;
}

void Fenetre::Cls() {
    imprimes_.clear();
    ++revisionImprimes_;
    CurrentX = 0;
    CurrentY = 0;
    // CurrentY is now 0, which does not match -1, so a text printed there starts a new paragraph.
    ySuivant_ = -1;
}

void Fenetre::Annoncer(std::string texte) {
    avis_ = std::move(texte);
    ++revisionAvis_;
}

Controle* Fenetre::ControleNomme(const std::string& nom) const {
    for (Controle* c : controles_)
        if (c->Nom() == nom) return c;
    return nullptr;
}

void Fenetre::FermetureParCadre() { app_.Decharger(code_); }

namespace {

int Couche(const Controle& c) {
    switch (c.Genre()) {
    case GenreControle::Label:
    case GenreControle::Image: return 0;
    case GenreControle::Frame: return 2;
    default: return 1;
    }
}

bool Contient(const Controle& c, float x, float y) {
    // Right and bottom edges are excluded, so a point on the edge shared by two adjoining controls
    // belongs to one of them.
    return x >= c.Left && x < c.Left + c.Width && y >= c.Top && y < c.Top + c.Height;
}

}  // namespace

std::vector<Controle*> Fenetre::Pile(const Controle* conteneur) const {
    std::vector<Controle*> pile;
    for (Controle* c : controles_)
        if (c->Conteneur() == conteneur) pile.push_back(c);
    // Stable: creation order within a layer.
    std::stable_sort(pile.begin(), pile.end(), [](const Controle* a, const Controle* b) { return Couche(*a) < Couche(*b); });
    return pile;
}

Controle* Fenetre::ControleEn(float x, float y) const {
    Controle* trouve = nullptr;
    const Controle* conteneur = nullptr;
    // Down through the containers: a point inside a frame is the frame's or
    // one of its controls', never that of a control the frame covers.
    for (;;) {
        const std::vector<Controle*> pile = Pile(conteneur);
        // Searched from the top of the pile down; a hidden control is passed over together with
        // what it contains.
        auto it = std::find_if(pile.rbegin(), pile.rend(), [&](const Controle* c) { return c->Visible && Contient(*c, x, y); });
        if (it == pile.rend()) return trouve;
        trouve = *it;
        conteneur = trouve;
        // Children are placed relative to their container: x = 500 in a frame at Left 300 becomes
        // 200.
        x -= trouve->Left;
        y -= trouve->Top;
    }
}

void Fenetre::UtilisateurCliqueEn(float x, float y) {
    // A disabled control still takes the click, so the window's own Click does not run.
    if (Controle* c = ControleEn(x, y)) c->UtilisateurClique();
    else if (Click) Click();
}
