#pragma once
// The printer: a document model of pages of printed items (texts at a position
// in a font and colour, bitmaps at their own size). The windows print into it
// with the operations of a line printer; the front end's sink receives the
// finished document and puts it on paper or in a PDF. Positions are in twips
// from the top left corner of the printable area; a text is placed by its top
// left corner.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controles.h"
#include "platform/ImageBmp.h"

constexpr int OrientationPortrait = 1;
constexpr int OrientationPaysage = 2;

// The printable area: an A4 sheet less a narrow margin all round, which most
// printers can reach.
constexpr float LargeurA4 = 11906, HauteurA4 = 16838, MargeImprimante = 144;
// The size on paper of one pixel of a painted bitmap (a 96-dpi picture).
constexpr float TwipsParPixel = 15;

struct ArticlePage {
    enum class Genre { Texte, Image };
    Genre genre = Genre::Texte;
    float x = 0, y = 0;
    std::string texte;  // UTF-8
    Police police;
    Couleur couleur = 0;
    ImageBmp image;
    // Text: its width and the line height of its font. Image: its size.
    float largeur = 0, hauteur = 0;
};

struct PageImprimee {
    int orientation = OrientationPortrait;
    std::vector<ArticlePage> articles;
};

struct DocumentImprime {
    std::string nom;                // the sheet's name, which a PDF of it takes
    std::filesystem::path dossier;  // the folder where such a PDF goes
    std::vector<PageImprimee> pages;

    // The texts of one page, or of every page, in the order printed.
    std::vector<std::string> Textes(std::size_t page) const;
    std::vector<std::string> Textes() const;
};

// Font metrics, in twips, from the front end (the real fonts) or fixed ones.
class MetriquesPolice {
public:
    virtual ~MetriquesPolice() = default;
    // A new document begins: what was kept of the fonts may be let go.
    virtual void DebutDocument() {}
    virtual double LargeurMoyenne(const Police& police) = 0;
    virtual double LargeurTexte(const Police& police, const std::string& texte) = 0;
    virtual double HauteurLigne(const Police& police) = 0;
};

// Every character half the size wide, lines 1.15 times the size (as Arial's):
// for tests, and until a front end installs its own.
class MetriquesFixes : public MetriquesPolice {
public:
    double LargeurMoyenne(const Police& police) override;
    double LargeurTexte(const Police& police, const std::string& texte) override;
    double HauteurLigne(const Police& police) override;
};

// Where finished documents go. Returns "" when the document was printed or
// saved, otherwise what went wrong, in words for the organiser.
class SortieImprimante {
public:
    virtual ~SortieImprimante() = default;
    virtual std::string Imprimer(const DocumentImprime& document) = 0;
    // The printer that the last document printed went to; "" when it went
    // elsewhere (a PDF, which tells where it is itself).
    virtual std::string ImprimanteUtilisee() const { return {}; }
};

class Imprimante {
public:
    Imprimante();

    // The front end's metrics and sink (either may be null: keeps the current).
    void Installer(std::shared_ptr<MetriquesPolice> metriques, std::shared_ptr<SortieImprimante> sortie);

    // Names the document the following output belongs to, and the folder for
    // a PDF of it. A document of another name still open (a sheet of cards
    // left half full) is ended first and its owner told through the function
    // it gave; the result is that ending's. The same name continues the open
    // document.
    std::string Commencer(const std::string& nom, const std::filesystem::path& dossier,
                          std::function<void()> siInterrompu = {});
    // Ends the open document, if any, as Commencer would for another one.
    std::string TerminerEnAttente();
    bool DocumentOuvert() const { return ouvert_; }
    // The document being printed (empty when none is open).
    const DocumentImprime& DocumentCourant() const { return document_; }

    // The type and the position of the next item.
    Police Font;
    Couleur ForeColor = 0;
    float CurrentX = 0, CurrentY = 0;
    void SetFontSize(float taille) { Font.Size = taille; }
    void SetFontBold(bool gras) { Font.Bold = gras; }

    int Orientation() const { return orientation_; }
    void SetOrientation(int orientation);
    float ScaleWidth() const;
    float ScaleHeight() const;

    double TextWidth(const std::string& texte) const;
    double TextHeight() const;
    // The width of a tab column: the average character width of the type in use.
    double LargeurColonne() const;

    // Ends the line (an empty line when nothing was printed on it): down one
    // line of the current size, back to the left edge.
    void Print();
    // The text at the current position, then the line ends.
    void Print(const std::string& texte);
    // The text at the current position; the line goes on after it.
    void Ecrire(const std::string& texte);
    // A number with the place of its sign before it and a blank after it.
    void EcrireNombre(double valeur);
    // Moves to tab column n (from 1; below 1 counts as 1); a column the line
    // has passed is taken on the next line.
    void Tab(int colonne);
    // The bitmap with its top left corner at (x, y), at its own size.
    void PaintPicture(const ImageBmp& image, float x, float y);
    void NewPage();
    // Hands the document to the sink; "" on success (or when nothing was
    // printed), otherwise the sink's reason. The type, colour and position
    // return to their defaults; the orientation stays.
    std::string EndDoc();

    // Documents handed to a real printer so far, and the words that tell
    // the last of them ("" before any).
    unsigned EnvoisImprimante() const { return envois_; }
    const std::string& DernierEnvoi() const { return dernierEnvoi_; }

private:
    void Ouvrir();
    PageImprimee& Page() { return document_.pages.back(); }
    std::string Interrompre();

    std::shared_ptr<MetriquesPolice> metriques_;
    std::shared_ptr<SortieImprimante> sortie_;
    DocumentImprime document_;
    bool ouvert_ = false;
    std::function<void()> siInterrompu_;
    int orientation_ = OrientationPortrait;
    unsigned envois_ = 0;
    std::string dernierEnvoi_;
};

// Gives the printer `police` for the life of this object, then its own font
// back: the windows measure their texts with the printer, which holds the
// metrics of the fonts they draw with, without disturbing a page being laid out.
class PolicePrete {
public:
    PolicePrete(Imprimante& p, const Police& police) : p_(p), avant_(p.Font) { p.Font = police; }
    ~PolicePrete() { p_.Font = avant_; }
    PolicePrete(const PolicePrete&) = delete;
    PolicePrete& operator=(const PolicePrete&) = delete;

private:
    Imprimante& p_;
    Police avant_;
};

// The width (twips) of `texte` in `police`; the printer keeps its font.
inline double LargeurEnPolice(Imprimante& p, const Police& police, const std::string& texte) {
    const PolicePrete pretee(p, police);
    return p.TextWidth(texte);
}
