#pragma once
// The desktop services of the model, realised with Qt: real modal message
// boxes, the beep, the wait cursor, the clock, the screen.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Services.h"

class QObject;
class ServeurPublication;

class ServicesQt : public Services {
public:
    // Seeded from `entropie` (the system's by default), so that two runs,
    // even started at once, draw apart.
    explicit ServicesQt(const std::function<unsigned()>& entropie = EntropieSysteme);
    ~ServicesQt() override;

    int MsgBox(const std::string& texte, int style) override;
    int MsgBoxLegendes(const std::string& texte, int style, const std::vector<std::string>& legendes) override;
    void Beep() override;
    void Sablier(bool actif) override;
    double Timer() override;
    void Attendre(double secondes) override;
    GeometrieEcran EcranMaximise() override;
    float EpaisseurBarreGrille() override;
    void OuvrirDansNavigateur(const std::string& fichier, std::function<void(bool)> suite) override;
    std::vector<AdresseReseau> AdressesReseau() override;
    EtatPartage Partager(const std::string& dossier, int port, const std::string& adresse) override;
    void ArreterPartage() override;
    EtatPartage EtatDuPartage() override;

    // Run before a box appears, so that the windows under it show the model's
    // current state (the front end sets it).
    std::function<void()> AvantBoite;
    // What a wait does: sleeps, nothing else handled meanwhile. A test puts its
    // own in to see what was asked without waiting.
    std::function<void(double secondes)> Pause;

    static unsigned EntropieSysteme();

private:
    bool sablier_ = false;
    // The browser openers still running belong to it: the ones left at the
    // end of the run are stopped (the browsers they started stay open).
    std::unique_ptr<QObject> ouvreurs_;
    std::vector<std::string> legendes_;  // the buttons' names of the next box, none: the usual ones
    // The sharing server, made when first asked for; it stops with the services.
    std::unique_ptr<ServeurPublication> serveur_;
    EtatPartage partage_;
};

// The frame that the window manager draws around a window, in pixels; all
// zero where no window manager runs (a bare X server, offscreen).
struct MargesCadre {
    int gauche = 0, haut = 0, droite = 0, bas = 0;
};
MargesCadre MargesCadreFenetre();
