#pragma once
// The two scale factors every window multiplies its designed positions by,
// from the outer size in twips of the maximised home window.

// Designed height: a maximised window this high draws at factor 1.
constexpr float HauteurDeConception = 9312;
// Designed width: at factor 1 the widest layout that fits, the round table's
// column of series buttons, ends here.
constexpr float LargeurDeConception = 12000;

struct EchellesEcran {
    float verticale = 0;
    double horizontale = 0;
};

EchellesEcran CalculerEchelles(float largeur, float hauteur);
