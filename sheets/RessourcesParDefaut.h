#pragma once
// The program's own pictures: the default logos put into the program folder
// when the organiser has none there, and the border strip of the player cards.
#include "platform/ImageBmp.h"

// "logo.Bmp", the logo of the player cards: 38 x 197 pixels.
ImageBmp LogoParDefaut();
// "logoKW.Bmp", the logo of the other printed sheets: 50 x 50 pixels.
ImageBmp LogoKWParDefaut();
// The border strip of the cards: 57 x 1134 pixels, two columns of dark red
// and green squares (a draughtboard's edge) and a white margin on the right.
ImageBmp BandeBordure();

// Writes each default logo into the program folder when no file of that name
// (whatever its letter case) is there; never replaces the organiser's own.
void InstallerRessourcesParDefaut();
