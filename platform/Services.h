#pragma once
// What the windows ask of the desktop beyond their controls: message boxes,
// the beep, the hourglass, the clock, random draws, the screen, the printer.
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/AdressesReseau.h"
#include "platform/Grille.h"
#include "platform/Imprimante.h"

// Message box styles and answers, with their usual codes.
namespace Msg {
constexpr int OKOnly = 0, OKCancel = 1, YesNoCancel = 3, YesNo = 4;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int OK = 1, Cancel = 2, Yes = 6, No = 7;
}  // namespace Msg

struct GeometrieEcran {
    // Outer size of a maximised window, and the inside of it, in twips.
    float LargeurExterieure = 0, HauteurExterieure = 0;
    float LargeurInterieure = 0, HauteurInterieure = 0;
};

// The read-only sharing of the published pages on the local network.
struct EtatPartage {
    bool actif = false;
    std::string adresse;  // "http://192.168.1.20:8080/" while it runs
    std::string message;  // why the last start failed, "" otherwise
};

class Services {
public:
    virtual ~Services() = default;

    // Shows a modal box; a carriage return alone breaks a line. Returns the
    // button pressed (closing the box counts as Cancel, or OK when OK is alone).
    virtual int MsgBox(const std::string& texte, int style) = 0;
    // The same box, its buttons named by what they do: `legendes` renames the
    // style's buttons in their order (Yes, No, Cancel); the answer is the
    // same code. By default the usual names.
    virtual int MsgBoxLegendes(const std::string& texte, int style, const std::vector<std::string>& legendes) {
        (void)legendes;
        return MsgBox(texte, style);
    }
    virtual void Beep() = 0;
    virtual void Sablier(bool actif) = 0;
    // Seconds since midnight.
    virtual double Timer() = 0;
    // Holds the window for that long: no event is handled meanwhile.
    virtual void Attendre(double secondes) = 0;
    virtual GeometrieEcran EcranMaximise() = 0;
    // How far a grid's scroll bar reaches in from the grid's outer edge (the
    // bar and the grid's border), in twips; by default the room the windows
    // leave for one.
    virtual float EpaisseurBarreGrille() { return MSFlexGrid::EpaisseurBarre; }
    // Today's date in the short form of French settings, "14/02/2011".
    virtual std::string DateDuJour() {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        char texte[16];
        std::strftime(texte, sizeof texte, "%d/%m/%Y", &local);
        return texte;
    }

    // Opens a local file in the desktop's web browser and returns at once;
    // `suite` runs later, on the windows' thread, with whether a browser
    // could be opened (the opener's outcome).
    virtual void OuvrirDansNavigateur(const std::string& fichier, std::function<void(bool)> suite) {
        (void)fichier;
        if (suite) suite(false);
    }
    // This computer's IPv4 addresses on its networks (the loopback aside),
    // the interface of the default route marked.
    virtual std::vector<AdresseReseau> AdressesReseau() { return {}; }
    // Serves the folder read-only on that port, on `adresse` (IPv4 text, the
    // one the phones are given; "" when the computer has none) and on the
    // loopback, until stopped or the end of the run.
    virtual EtatPartage Partager(const std::string& dossier, int port, const std::string& adresse) {
        (void)dossier, (void)port, (void)adresse;
        return {false, "", "Le partage sur le réseau n'est pas disponible ici."};
    }
    virtual void ArreterPartage() {}
    virtual EtatPartage EtatDuPartage() { return {}; }

    // Random draws in [0, 1).
    void Randomize(unsigned graine) { generateur_.seed(graine); }
    double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(generateur_); }

    // The one printer of the run; the front end installs its metrics and sink.
    Imprimante& Printer() { return imprimante_; }

private:
    std::mt19937 generateur_{12345u};
    Imprimante imprimante_;
};
