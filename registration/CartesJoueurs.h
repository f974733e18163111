#pragma once
// The player cards: two per sheet, top half then bottom half, each with the
// logo, the tournament's name, the player's name, an optional title, the club
// and the CP; a border strip down both edges when the organiser wants one; and
// the back of a full sheet printed with the two cards swapped. The state of
// the sheet lives in the shared module, so a half-filled sheet survives the
// window being loaded again.
#include <functional>
#include <string>

#include "common/Module.h"
#include "platform/Controles.h"
#include "platform/ImageBmp.h"
#include "platform/Services.h"

inline constexpr const char* NomFichesJoueurs = "Fiches des joueurs";

// The registration window's controls that the cards use.
struct ControlesCartes {
    TextBox& Text1;               // name
    TextBox& Text2;               // club
    TextBox& Text3;               // CP
    TextBox& Text10;              // licence number
    CommandButton& Command8;      // the card button
    CommandButton& Command16;     // "Avec bordure"
    CommandButton& Command21;     // "Sans bordure"
    Frame& Frame2;                // the title question
    Frame& Frame3;                // the second pass question
    std::function<void()> ImprimerIndication;  // the format-list hint, printed again
};

// The title printed for button 9 to 15 ("" for "Aucun" and any other).
std::string TitreDuBouton(int bouton);

class CartesJoueurs {
public:
    CartesJoueurs(ModulePartage& m, Services& svc, ControlesCartes c);

    void Command8_Click();
    void Command16_Click();  // with border strips
    void Command21_Click();  // without
    // A title button, Command9 to Command15.
    void Titre_Click(int bouton);
    void Command19_Click();  // "2ème passage"
    void Command20_Click();  // "Non"

    // Prints the card of ChampsCarte into the next free half of the sheet.
    void ImprimerCarteJoueur();

    // The window's two pictures: the border strip, and the logo as last loaded.
    const ImageBmp& Picture1() const { return bande_; }
    const ImageBmp& Picture2() const { return logo_; }

private:
    void DemanderCarte();

    ModulePartage& m_;
    Services& svc_;
    ControlesCartes c_;
    ImageBmp bande_, logo_;
};

// Prints a sheet of cards left half full (when the organiser leaves the
// window), so that its card is not lost; the next card starts a new sheet.
void ImprimerFeuilleEnAttente(ModulePartage& m, Services& svc);
