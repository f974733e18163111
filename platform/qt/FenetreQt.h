#pragma once
// The top-level widget of one model window: paints the window's surface
// (background, pictures, printed texts), holds one widget per control, and
// routes what the user does to the model through the front end.
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Fenetre.h"
#include "platform/qt/VuesControles.h"

class FrontEndQt;
class QLabel;
class QTimer;

class FenetreQt : public QWidget {
public:
    FenetreQt(FrontEndQt& frontEnd, Fenetre& modele);

    Fenetre* Modele() const { return modele_; }
    int Code() const { return code_; }
    // The model window is gone: from now on nothing here reads it or calls it.
    void Abandonner();
    bool Abandonnee() const { return !modele_; }

    // Shows the model's state: caption, colours, controls, printed texts.
    void Synchroniser(const Echelle& e);
    QWidget* VueDe(const Controle* c) const;
    // The window's notice while it is shown, nullptr once it has gone.
    QLabel* AvisVisible() const;
    // The texts printed on the window, where they are drawn, and whether a
    // frame hides them.
    struct LigneImprimee {
        const ElementImprime* element;
        QFont police;
        QRect place;
        bool montree;
    };
    std::vector<LigneImprimee> LignesImprimees() const;
    // How long a notice stays, in milliseconds.
    int dureeAvis = 5000;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    struct Vue {
        QWidget* widget = nullptr;
        EtatVue etat;
    };
    void CreerVues();
    void Relier(Controle& c, QWidget& w);
    bool Touche(Controle* c, QObject* objet, QKeyEvent& e);
    bool Souris(Controle* c, QObject* objet, QMouseEvent& e);
    // Hands a user action to the model, unless the model is busy or gone.
    void Livrer(const std::function<void()>& action);
    std::string SignatureSurface() const;
    const QPixmap& Image(const std::string& chemin);
    // Stacks the widgets in the model's order.
    void Empiler();
    void MontrerAvis();
    void PlacerAvis();

    FrontEndQt& frontEnd_;
    Fenetre* modele_;
    int code_;
    Echelle echelle_;
    std::map<const Controle*, Vue> vues_;
    QHash<QObject*, Controle*> controleDe_;
    std::map<std::string, QPixmap> images_;
    std::string surface_;
    bool renvoi_ = false;  // a key event we send again with another character
    bool apresDoubleClic_ = false;
    QLabel* avis_ = nullptr;
    QTimer* finAvis_ = nullptr;
    unsigned revisionAvis_ = 0;
};
