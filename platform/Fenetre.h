#pragma once
// A window of the control model: its properties, its controls, the texts
// printed on its surface, and its load.
#include <string>
#include <vector>

#include "platform/Controles.h"

class Application;
class Services;

struct ElementImprime {
    std::string texte;
    float x = 0, y = 0;
    Police police;
    Couleur couleur = 0;
    // The lines of one paragraph share it: a line printed where the previous
    // one left off, on the next line and at the same left, continues it.
    unsigned paragraphe = 0;
};

class Fenetre {
public:
    Fenetre(Application& app, int code, std::string nom);
    virtual ~Fenetre() = default;
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;

    int Code() const { return code_; }
    const std::string& Nom() const { return nom_; }
    Application& App() const { return app_; }
    Services& Svc() const;

    std::string Caption;
    Couleur BackColor = 0xC0C0C0;
    Couleur ForeColor = 0x000000;
    Police Font;
    std::string Picture;
    // Outer position and size, in twips.
    float Left = 0, Top = 0, Width = 9600, Height = 7200;
    // 0 normal, 2 maximised: maximising takes the screen's size at once.
    int WindowState() const { return windowState_; }
    void SetWindowState(int etat);
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }

    bool Visible() const { return visible_; }
    void Show();
    void Hide();
    // Order in which windows were last shown (the front end stacks them).
    unsigned OrdreAffichage() const { return ordre_; }

    // Text printed on the surface at CurrentX, CurrentY in the current font and
    // ForeColor; CurrentY then moves down one line and CurrentX back to 0.
    float CurrentX = 0, CurrentY = 0;
    void Print(const std::string& texte);
    void Cls();
    const std::vector<ElementImprime>& Imprimes() const { return imprimes_; }
    // Print items added since, so the front end can repaint.
    unsigned RevisionImprimes() const { return revisionImprimes_; }

    // A short notice shown over the window for a few seconds, saying what an
    // action did and where its result went; it asks nothing and goes by
    // itself, so that result entry goes on undisturbed. The latest one is kept.
    void Annoncer(std::string texte);
    const std::string& Avis() const { return avis_; }
    // Bumped at each notice, the same text again included.
    unsigned RevisionAvis() const { return revisionAvis_; }

    const std::vector<Controle*>& Controles() const { return controles_; }
    Controle* ControleNomme(const std::string& nom) const;

    // The controls standing directly in `conteneur` (nullptr: on the window
    // itself), from the bottom of the stack to its top. Labels and images lie
    // beneath the other controls, as lightweight controls do; a frame, the
    // question a window opens over its other controls, lies above them; within
    // each layer a control made later lies over one made earlier.
    std::vector<Controle*> Pile(const Controle* conteneur = nullptr) const;
    // What a click at this point of the window's inside (twips) reaches: the
    // topmost visible control there, looked for inside frames and picture
    // boxes too; nullptr for the window's own surface.
    Controle* ControleEn(float x, float y) const;
    // A click at that point: on the control there (when enabled), or on the window.
    void UtilisateurCliqueEn(float x, float y);

    // Handlers of the window itself.
    std::function<void()> Click;

    // The load: runs once when the application loads the window.
    virtual void Load() {}
    // The user closed the window by its frame.
    virtual void FermetureParCadre();

private:
    friend class Controle;
    void Inscrire(Controle* c) { controles_.push_back(c); }

    Application& app_;
    int code_;
    std::string nom_;
    int windowState_ = 0;
    float scaleWidth_ = 9480, scaleHeight_ = 6795;
    bool visible_ = false;
    unsigned ordre_ = 0;
    std::vector<Controle*> controles_;
    std::vector<ElementImprime> imprimes_;
    unsigned revisionImprimes_ = 0;
    // Where the last Print left off, to tell a paragraph's next line.
    unsigned paragraphe_ = 0;
    float xDernier_ = 0, ySuivant_ = -1;  // -1: nothing printed yet
    std::string avis_;
    unsigned revisionAvis_ = 0;
};
