#pragma once
// The grid control shown with Qt: a painted table of the model's cells (texts,
// colours, bold, sizes in twips), the fixed rows and columns always in view,
// a scroll bar for the others; clicks, keys and scrolls go to the model.
#include <QAbstractScrollArea>
#include <functional>
#include <vector>

#include "platform/Grille.h"
#include "platform/qt/Conversions.h"

class GrilleQt : public QAbstractScrollArea {
public:
    GrilleQt(MSFlexGrid& modele, QWidget* parent);

    // Takes the model's state (what is painted is a copy of it, so that a
    // window gone meanwhile is never read).
    void Synchroniser(const MSFlexGrid& modele, const Echelle& e);

    // Runs a user action on the model; the window sets it. Without it the
    // grid shows but does not act.
    std::function<void(const std::function<void()>&)> Livrer;

    // The cell under a point of the viewport; false outside the cells.
    bool CelluleEn(QPoint p, int& ligne, int& colonne) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void AjusterDefilement();
    // Left edges of the columns shown and top edges of the rows shown, in
    // pixels, with the index of each.
    void Disposition(std::vector<std::pair<int, int>>& colonnes, std::vector<std::pair<int, int>>& lignes) const;

    MSFlexGrid& modele_;
    unsigned revision_ = ~0u;
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0, row_ = 0, col_ = 0, topRow_ = 0, leftCol_ = 0;
    std::vector<MSFlexGrid::Cellule> cellules_;
    std::vector<int> hauteurs_, largeurs_;  // pixels
    Couleur fond_ = 0xFFFFFF, encre_ = 0, fondFixe_ = 0xC0C0C0, encreFixe_ = 0, lignesGrille_ = 0x808080;
    Police police_;
    bool synchronisation_ = false;
    int barres_ = 3;
};

// How far a grid's vertical scroll bar reaches in from its right edge, in
// pixels: the bar and the grid's border.
int EpaisseurBarreGrilleQt();

// The widget of a grid control, and its update from the model (called by the
// front end for controls of GenreControle::Grid).
QWidget* CreerVueGrille(MSFlexGrid& grille, QWidget* parent);
void SynchroniserGrille(const MSFlexGrid& grille, QWidget& vue, const Echelle& e);
