#pragma once
// The widget that shows each kind of control, and its update from the model.
// Nothing here calls the model's handlers: user actions are routed by the
// window (FenetreQt).
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

#include "platform/Controles.h"
#include "platform/qt/Conversions.h"

// What was last shown of a control, so that unchanged content is left alone.
struct EtatVue {
    unsigned revision = ~0u;
    std::string ajustement;  // what a label's or a list's font was last fitted to
    int topIndex = -1;
    bool imageLue = false;
    std::string picture;
};

// An image standing directly on its window is painted with the window's
// surface, under the printed texts, rather than as a widget over them.
bool PeinteSurLaFenetre(const Controle& c);

// The widget of a control, or nullptr for a control shown otherwise (an image
// painted on the window) or not at all (the hidden folder and file lists).
QWidget* CreerVue(Controle& c, QWidget* parent);

// Shows the model's state. The signals that Qt emits meanwhile are not user
// actions: the caller ignores them.
void SynchroniserVue(const Controle& c, QWidget& w, EtatVue& etat, const Echelle& e);

// Where a control's caption or text is drawn, and the face it must stay in,
// in the widget's own pixels; nullopt for a control that draws none.
struct TexteDessine {
    QRect face, texte;
};
std::optional<TexteDessine> TexteDessineDe(const Controle& c, const QWidget& w);
