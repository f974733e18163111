/*
 * Draws an MSFlexGrid from a copy of its state and hands the user's clicks, arrow keys and
 * scrolling to the model. Synchroniser takes the copy, and painting, hit testing and scrolling
 * work on it; the input handlers reach the model itself only through Livrer, so nothing is sent
 * while that is unset. Disposition is the one place that turns the scroll position into pixel
 * positions, shared by paintEvent and CelluleEn, so a click lands on the cell that was drawn. The
 * scroll bars count whole rows and columns past the fixed ones.
 */
#include "platform/qt/GrilleQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/qt/Polices.h"

namespace {
constexpr int Bordure = 1;  // the grid's border line, in pixels
}

GrilleQt::GrilleQt(MSFlexGrid& modele, QWidget* parent) : QAbstractScrollArea(parent), modele_(modele) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(Bordure);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole viewport itself.
    viewport()->setAutoFillBackground(false);
}

// Called at each synchronisation of the window, so it first compares what it last copied with the
// model and leaves at once when nothing differs. A property that affects the drawing must be
// covered by this test, through Revision or by name, or its change will not show.
void GrilleQt::Synchroniser(const MSFlexGrid& m, const Echelle& e) {
    const Couleur fond = m.BackColorDefini ? m.BackColor : 0xFFFFFF;
    const bool memePolice = police_.Name == m.Font.Name && police_.Size == m.Font.Size && police_.Bold == m.Font.Bold &&
                            police_.Italic == m.Font.Italic && police_.Underline == m.Font.Underline;
    if (m.Revision() == revision_ && fond == fond_ && m.ForeColor == encre_ && m.BackColorFixed == fondFixe_ &&
        m.ForeColorFixed == encreFixe_ && m.GridColor == lignesGrille_ && memePolice && m.ScrollBars == barres_)
        return;
    barres_ = m.ScrollBars;
    revision_ = m.Revision();
    rows_ = m.Rows(), cols_ = m.Cols(), fixedRows_ = m.FixedRows(), fixedCols_ = m.FixedCols();
    row_ = m.Row(), col_ = m.Col(), topRow_ = m.TopRow(), leftCol_ = m.LeftCol();
    // Row by row: cell (r, c) is at r * cols_ + c, the index paintEvent uses.
    cellules_.clear();
    cellules_.reserve(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) cellules_.push_back(*m.CelluleEn(r, c));
    hauteurs_.resize(static_cast<std::size_t>(rows_));
    largeurs_.resize(static_cast<std::size_t>(cols_));
    for (int r = 0; r < rows_; ++r) hauteurs_[static_cast<std::size_t>(r)] = e.Y(m.RowHeight(r));
    for (int c = 0; c < cols_; ++c) largeurs_[static_cast<std::size_t>(c)] = e.X(m.ColWidth(c));
    fond_ = fond, encre_ = m.ForeColor, fondFixe_ = m.BackColorFixed, encreFixe_ = m.ForeColorFixed;
    lignesGrille_ = m.GridColor;
    police_ = m.Font;
    // Needs the sizes, counts and scroll position copied above.
    AjusterDefilement();
    viewport()->update();
}

// Works from the copied state alone, so that resizeEvent can call it without the model. While
// synchronisation_ is set, scrollContentsBy ignores the bar movements made here, which would
// otherwise be reported as the user's.
void GrilleQt::AjusterDefilement() {
    synchronisation_ = true;
    // Scrolled by whole rows and columns: the bar's value is the first one shown.
    int hauteurFixe = 0, largeurFixe = 0, hauteurTotale = 0, largeurTotale = 0;
    for (int r = 0; r < rows_; ++r) (r < fixedRows_ ? hauteurFixe : hauteurTotale) += hauteurs_[static_cast<std::size_t>(r)];
    for (int c = 0; c < cols_; ++c) (c < fixedCols_ ? largeurFixe : largeurTotale) += largeurs_[static_cast<std::size_t>(c)];
    hauteurTotale += hauteurFixe;
    largeurTotale += largeurFixe;
    // Which bars the cells need, decided here rather than after the fact: a
    // bar takes room from the view, so that the other may be needed then, and
    // the last row and column must stay reachable above and beside the bars.
    const QRect place = contentsRect();
    const int epaisseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Bit 1 of barres_ allows the horizontal bar, bit 2 the vertical one. With a 200 x 100 place,
    // bars 16 thick and cells totalling 190 x 120, the first test says no, the vertical bar is
    // needed (120 > 100), and the second horizontal test then says yes (190 > 184). A yes from the
    // first test stands, since the last one is only stricter.
    bool horizontale = (barres_ & 1) && largeurTotale > place.width();
    const bool verticale = (barres_ & 2) && hauteurTotale > place.height() - (horizontale ? epaisseur : 0);
    horizontale = (barres_ & 1) && largeurTotale > place.width() - (verticale ? epaisseur : 0);
    setHorizontalScrollBarPolicy(horizontale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int hauteurVue = place.height() - (horizontale ? epaisseur : 0);
    const int largeurVue = place.width() - (verticale ? epaisseur : 0);
    // The last first row that still fills the view.
    int dernierHaut = std::max(fixedRows_, rows_ - 1);
    // Counts back from the last row while whole rows fit. With 10 rows of 20 pixels, one of them
    // fixed, and a view of 110, 90 remain: rows 9 to 6 fit, so 6 is the last first row and the bar
    // runs from 0 to 5. If even the last row is too tall, it stays the answer.
    for (int h = hauteurVue - hauteurFixe, r = rows_ - 1; r >= fixedRows_; --r) {
        h -= hauteurs_[static_cast<std::size_t>(r)];
        if (h < 0) break;
        dernierHaut = r;
    }
    int derniereGauche = std::max(fixedCols_, cols_ - 1);
    for (int l = largeurVue - largeurFixe, c = cols_ - 1; c >= fixedCols_; --c) {
        l -= largeurs_[static_cast<std::size_t>(c)];
        if (l < 0) break;
        derniereGauche = c;
    }
    verticalScrollBar()->setRange(0, std::max(0, dernierHaut - fixedRows_));
    verticalScrollBar()->setPageStep(std::max(1, rows_ / 4));
    // Qt holds the value within the range; topRow_ itself is left as the model gave it.
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setRange(0, std::max(0, derniereGauche - fixedCols_));
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    synchronisation_ = false;
}

// Gives pairs of index and starting pixel: the fixed columns and rows first, then those from
// leftCol_ and topRow_ on. With one fixed column, leftCol_ 3 and widths of 50, the columns are 0
// at 0, 3 at 50, 4 at 100. The last one may be cut by the edge.
void GrilleQt::Disposition(std::vector<std::pair<int, int>>& colonnes, std::vector<std::pair<int, int>>& lignes) const {
    int x = 0;
    for (int c = 0; c < cols_ && x < viewport()->width(); ++c) {
        if (c >= fixedCols_ && c < leftCol_) continue;
        colonnes.emplace_back(c, x);
        x += largeurs_[static_cast<std::size_t>(c)];
    }
    int y = 0;
    for (int r = 0; r < rows_ && y < viewport()->height(); ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        lignes.emplace_back(r, y);
        y += hauteurs_[static_cast<std::size_t>(r)];
    }
}

void GrilleQt::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    // Grey remains where no cell reaches.
    p.fillRect(viewport()->rect(), QColor(0x80, 0x80, 0x80));
    std::vector<std::pair<int, int>> colonnes, lignes;
    Disposition(colonnes, lignes);
    const QFont base = PoliceQt(police_);
    QFont gras = base;
    gras.setBold(true);
    for (auto [r, y] : lignes)
        for (auto [c, x] : colonnes) {
            const MSFlexGrid::Cellule& cell = cellules_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)];
            const bool fixe = r < fixedRows_ || c < fixedCols_;
            const QRect zone(x, y, largeurs_[static_cast<std::size_t>(c)], hauteurs_[static_cast<std::size_t>(r)]);
            // A row or column of no size is hidden: without this its lines would still be drawn.
            if (zone.width() <= 0 || zone.height() <= 0) continue;
            // The cell's own colour wins, then the fixed colour, then the grid's; the text colour
            // below follows the same order.
            p.fillRect(zone, CouleurQt(cell.fondDefini ? cell.fond : fixe ? fondFixe_ : fond_));
            p.setPen(CouleurQt(lignesGrille_));
            // Only the right and bottom edges, inside the cell, so that neighbours share a single
            // line.
            p.drawLine(zone.topRight(), zone.bottomRight());
            p.drawLine(zone.bottomLeft(), zone.bottomRight());
            if (cell.texte.empty()) continue;
            p.setFont(cell.gras ? gras : base);
            p.setPen(CouleurQt(cell.encreDefinie ? cell.encre : fixe ? encreFixe_ : encre_));
            // Blanks lead the texts as the windows write them: keep them.
            p.drawText(zone.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, LignesQt(cell.texte));
        }
}

// Row and column are found separately: beside the last column, ligne can be valid while colonne
// stays -1, and the result is false.
bool GrilleQt::CelluleEn(QPoint point, int& ligne, int& colonne) const {
    std::vector<std::pair<int, int>> colonnes, lignes;
    Disposition(colonnes, lignes);
    ligne = colonne = -1;
    for (auto [c, x] : colonnes)
        if (point.x() >= x && point.x() < x + largeurs_[static_cast<std::size_t>(c)]) colonne = c;
    for (auto [r, y] : lignes)
        if (point.y() >= y && point.y() < y + hauteurs_[static_cast<std::size_t>(r)]) ligne = r;
    return ligne >= 0 && colonne >= 0;
}

void GrilleQt::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !Livrer) return;
    int r = -1, c = -1;
    // The result is not tested: a click outside the cells goes to the model too, with -1 for what
    // was not found.
    CelluleEn(e->position().toPoint(), r, c);
    MSFlexGrid* g = &modele_;
    Livrer([g, r, c] { g->UtilisateurCliqueCellule(r, c); });
}

void GrilleQt::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !Livrer) return;
    MSFlexGrid* g = &modele_;
    // No cell is passed: Qt has sent the first press of the pair before this, and it carried the
    // cell.
    Livrer([g] { g->UtilisateurDoubleClique(); });
}

void GrilleQt::keyPressEvent(QKeyEvent* e) {
    // The window has had the key (KeyDown, KeyPress); the arrows move the
    // current cell, keeping it in view.
    int dr = 0, dc = 0;
    switch (e->key()) {
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    if (!Livrer) return;
    MSFlexGrid* g = &modele_;
    // How many rows the view holds, fixed ones included, reckoned from the height of the last row;
    // the inner max avoids a division by zero when that row is hidden.
    const int hauteurVue = std::max(1, viewport()->height() / std::max(1, hauteurs_.empty() ? 1 : hauteurs_.back()));
    Livrer([g, dr, dc, hauteurVue] {
        // The max keeps the upper bound from falling below the lower one when every row is fixed,
        // as std::clamp requires.
        const int r = std::clamp(g->Row() + dr, g->FixedRows(), std::max(g->FixedRows(), g->Rows() - 1));
        const int c = std::clamp(g->Col() + dc, g->FixedCols(), std::max(g->FixedCols(), g->Cols() - 1));
        g->SetRow(r);
        g->SetCol(c);
        // Scrolls just enough. With 10 rows in view, one fixed, and TopRow 5, rows 5 to 13 show;
        // moving to 14 makes the first row 14 - 10 + 1 + 1 = 6.
        if (r < g->TopRow()) g->UtilisateurDefile(r, g->LeftCol());
        else if (r >= g->TopRow() + hauteurVue - g->FixedRows()) g->UtilisateurDefile(r - hauteurVue + g->FixedRows() + 1, g->LeftCol());
    });
}

void GrilleQt::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // The size decides which bars are needed and how far they run.
    AjusterDefilement();
}

// Qt calls this when a bar moves. The pixel offsets are of no use, as the bars count rows and
// columns: the position is read from the bars and the whole viewport repainted.
void GrilleQt::scrollContentsBy(int, int) {
    if (synchronisation_) return;
    const int haut = fixedRows_ + verticalScrollBar()->value();
    const int gauche = fixedCols_ + horizontalScrollBar()->value();
    if (haut == topRow_ && gauche == leftCol_) return;
    // Shown at once; the model hears of it and may answer.
    topRow_ = haut, leftCol_ = gauche;
    viewport()->update();
    if (!Livrer) return;
    MSFlexGrid* g = &modele_;
    Livrer([g, haut, gauche] { g->UtilisateurDefile(haut, gauche); });
}

// The room a bar takes from the grid, with one border line, for code that has no widget at hand.
int EpaisseurBarreGrilleQt() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + Bordure; }

// The parent widget owns the view; the model must outlive its use, as the view keeps a reference
// to it.
QWidget* CreerVueGrille(MSFlexGrid& grille, QWidget* parent) { return new GrilleQt(grille, parent); }

// A widget of another type is left alone.
void SynchroniserGrille(const MSFlexGrid& grille, QWidget& vue, const Echelle& e) {
    if (auto* g = dynamic_cast<GrilleQt*>(&vue)) g->Synchroniser(grille, e);
}
