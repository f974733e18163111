#include "home/EchellesEcran.h"

#include <algorithm>

EchellesEcran CalculerEchelles(float largeur, float hauteur) {
    EchellesEcran e;
    // The layouts grow with the height alone, so a screen narrower than the
    // designed shape (5:4, such as 1280 x 1024) would push their right-hand
    // controls off it: there the width sets the factor instead. A wide screen
    // is never capped, its width being over 1.5 times its height.
    e.verticale = std::min(hauteur / HauteurDeConception, largeur / LargeurDeConception);
    const float rapport = largeur / hauteur;
    if (rapport > 1.5f)
        e.horizontale = 1.33 * static_cast<double>(e.verticale);
    else
        e.horizontale = e.verticale;
    return e;
}
