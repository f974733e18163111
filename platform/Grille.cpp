/*
 * Holds the grid's cells in one row-major vector and keeps the current cell and the scroll
 * position consistent with its size. Size changes go through Redimensionner, which rebuilds the
 * vector and then has Recadrer pull the other indices back into range. Cell reads and writes go
 * through Acces, which does the bounds check and gives null outside the grid. Calls from the
 * program refuse a bad index, while the user's scrolling is clamped to the nearest valid one.
 */
#include "platform/Grille.h"

#include <algorithm>

MSFlexGrid::MSFlexGrid(Fenetre& f, std::string nom, Controle* conteneur)
    : Controle(f, std::move(nom), GenreControle::Grid, conteneur) {
    // The members start at 2 by 2 while the cell vector is still empty; zeroing the counts keeps
    // Redimensionner from copying cells that do not exist.
    rows_ = cols_ = 0;
    Redimensionner(2, 2);
}

void MSFlexGrid::Redimensionner(int rows, int cols) {
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    // A new vector is needed because a cell's index depends on the column count: cell (1, 1) is at
    // index 3 in a grid 2 columns wide and at index 4 once there are 3. The old rows_ and cols_
    // must stay in place until the copy is done.
    std::vector<Cellule> nouvelles(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            nouvelles[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cellules_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)]);
    cellules_ = std::move(nouvelles);
    rows_ = rows;
    cols_ = cols;
    // Rows that remain keep their height; one removed and added again comes back with the default.
    hauteurs_.resize(static_cast<std::size_t>(rows), HauteurParDefaut);
    largeurs_.resize(static_cast<std::size_t>(cols), LargeurParDefaut);
    Recadrer();
    Modifie();
}

void MSFlexGrid::Recadrer() {
    // The fixed counts come first, as the limits below depend on them. At least one row stays
    // scrollable: 9 fixed rows in a grid of 5 become 4.
    fixedRows_ = std::clamp(fixedRows_, 0, std::max(0, rows_ - 1));
    fixedCols_ = std::clamp(fixedCols_, 0, std::max(0, cols_ - 1));
    // In a grid without rows the bounds are -1 and 0, still in the order std::clamp requires, and
    // Acces then finds no cell. Otherwise a current cell on a fixed row moves to the first
    // scrollable one.
    row_ = std::clamp(row_, std::min(fixedRows_, rows_ - 1), std::max(0, rows_ - 1));
    col_ = std::clamp(col_, std::min(fixedCols_, cols_ - 1), std::max(0, cols_ - 1));
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, rows_ - 1));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, cols_ - 1));
}

void MSFlexGrid::SetRows(int n) { Redimensionner(n, cols_); }
void MSFlexGrid::SetCols(int n) { Redimensionner(rows_, n); }

void MSFlexGrid::SetFixedRows(int n) {
    // The first scrollable row comes right after the fixed ones.
    fixedRows_ = n;
    // The view goes back to its start without running Scroll; Recadrer then limits both values.
    topRow_ = n;
    Recadrer();
    Modifie();
}

void MSFlexGrid::SetFixedCols(int n) {
    fixedCols_ = n;
    leftCol_ = n;
    Recadrer();
    Modifie();
}

float MSFlexGrid::RowHeight(int r) const {
    return r >= 0 && r < rows_ ? hauteurs_[static_cast<std::size_t>(r)] : 0;
}

void MSFlexGrid::SetRowHeight(int r, float twips) {
    if (r < 0 || r >= rows_) return;
    hauteurs_[static_cast<std::size_t>(r)] = std::max(0.0f, twips);
    Modifie();
}

float MSFlexGrid::ColWidth(int c) const {
    return c >= 0 && c < cols_ ? largeurs_[static_cast<std::size_t>(c)] : 0;
}

void MSFlexGrid::SetColWidth(int c, float twips) {
    if (c < 0 || c >= cols_) return;
    largeurs_[static_cast<std::size_t>(c)] = std::max(0.0f, twips);
    Modifie();
}

// A fixed row is accepted, so headings can be coloured through the current cell, but the next
// Recadrer moves the current row off it.
bool MSFlexGrid::SetRow(int r) {
    if (r < 0 || r >= rows_) return false;
    row_ = r;
    Modifie();
    return true;
}

bool MSFlexGrid::SetCol(int c) {
    if (c < 0 || c >= cols_) return false;
    col_ = c;
    Modifie();
    return true;
}

// The pointer lasts until the next change of size, which replaces the whole vector.
MSFlexGrid::Cellule* MSFlexGrid::Acces(int r, int c) {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return nullptr;
    return &cellules_[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(c)];
}

const MSFlexGrid::Cellule* MSFlexGrid::Acces(int r, int c) const {
    // Dropping const is harmless here: the other overload only computes an address.
    return const_cast<MSFlexGrid*>(this)->Acces(r, c);
}

const MSFlexGrid::Cellule* MSFlexGrid::CelluleEn(int r, int c) const { return Acces(r, c); }

std::string_view MSFlexGrid::TexteEn(int r, int c) const {
    const Cellule* x = Acces(r, c);
    // The view points into the cell's own string, so it must not be kept across a write to that
    // cell or a change of size.
    return x ? std::string_view(x->texte) : std::string_view();
}

std::string MSFlexGrid::TextMatrix(int r, int c) const {
    const Cellule* cell = Acces(r, c);
    return cell ? cell->texte : std::string();
}

bool MSFlexGrid::SetTextMatrix(int r, int c, std::string texte) {
    Cellule* cell = Acces(r, c);
    if (!cell) return false;
    // Writing the same text again still succeeds but does not count as a change.
    if (cell->texte != texte) {
        cell->texte = std::move(texte);
        Modifie();
    }
    return true;
}

void MSFlexGrid::Clear() {
    for (auto& cell : cellules_) cell.texte.clear();
    Modifie();
}

Couleur MSFlexGrid::CellBackColor() const {
    const Cellule* cell = Acces(row_, col_);
    // 0 means either no colour of its own or a colour set to 0; fondDefini, seen through
    // CelluleEn, tells them apart.
    return cell && cell->fondDefini ? cell->fond : 0;
}

bool MSFlexGrid::SetCellBackColor(Couleur c) {
    Cellule* cell = Acces(row_, col_);
    if (!cell) return false;
    cell->fond = c;
    cell->fondDefini = true;
    Modifie();
    return true;
}

Couleur MSFlexGrid::CellForeColor() const {
    const Cellule* cell = Acces(row_, col_);
    return cell && cell->encreDefinie ? cell->encre : 0;
}

bool MSFlexGrid::SetCellForeColor(Couleur c) {
    Cellule* cell = Acces(row_, col_);
    if (!cell) return false;
    cell->encre = c;
    cell->encreDefinie = true;
    Modifie();
    return true;
}

bool MSFlexGrid::CellFontBold() const {
    const Cellule* cell = Acces(row_, col_);
    return cell && cell->gras;
}

bool MSFlexGrid::SetCellFontBold(bool gras) {
    Cellule* cell = Acces(row_, col_);
    if (!cell) return false;
    cell->gras = gras;
    Modifie();
    return true;
}

bool MSFlexGrid::SetTopRow(int r) {
    if (r < fixedRows_ || r >= rows_) return false;
    // Scroll runs only on a real change and after topRow_ is updated, so a handler that sets the
    // same row again does not start another round.
    if (r != topRow_) {
        topRow_ = r;
        Modifie();
        Appeler(Scroll);
    }
    return true;
}

bool MSFlexGrid::SetLeftCol(int c) {
    if (c < fixedCols_ || c >= cols_) return false;
    if (c != leftCol_) {
        leftCol_ = c;
        Modifie();
        Appeler(Scroll);
    }
    return true;
}

bool MSFlexGrid::MontrerColonnes(int de, int a) {
    if (de < fixedCols_ || a >= cols_ || de > a) return false;
    // With Width 3300, one fixed column and all columns 960 wide, 2040 twips are left, enough for
    // two columns.
    float place = Width - EpaisseurBarre;
    for (int c = 0; c < fixedCols_; ++c) place -= ColWidth(c);
    const auto largeur = [this](int gauche, int droite) {
        float l = 0;
        for (int c = gauche; c <= droite; ++c) l += ColWidth(c);
        return l;
    };
    // Starts from the present left column, or from `de` if that lies further left, and moves right
    // only until `a` fits. In the example above, showing column 3 from left column 1 stops at 2,
    // as columns 2 and 3 take 1920.
    int gauche = std::min(de, leftCol_);
    while (gauche < de && largeur(gauche, a) > place) ++gauche;
    return SetLeftCol(gauche);
}

void MSFlexGrid::UtilisateurCliqueCellule(int r, int c) {
    if (!Enabled) return;
    // Recorded before any range test, so a Click handler can tell a heading from a cell; Click
    // runs even when the current cell does not move.
    mouseRow_ = r;
    mouseCol_ = c;
    if (r >= fixedRows_ && r < rows_ && c >= fixedCols_ && c < cols_) {
        row_ = r;
        col_ = c;
        Modifie();
    } else if (r >= fixedRows_ && r < rows_ && c >= 0 && c < fixedCols_ && fixedCols_ < cols_) {
        // A fixed column's cell selects its row, from the first column that scrolls.
        row_ = r;
        col_ = fixedCols_;
        Modifie();
    }
    Appeler(Click);
}

void MSFlexGrid::UtilisateurDefile(int topRow, int leftCol) {
    if (!Enabled) return;
    const int ancienHaut = topRow_, ancienneGauche = leftCol_;
    topRow_ = std::clamp(topRow, fixedRows_, std::max(fixedRows_, rows_ - 1));
    leftCol_ = std::clamp(leftCol, fixedCols_, std::max(fixedCols_, cols_ - 1));
    // Both directions are compared together, so a diagonal scroll runs Scroll once, and one
    // already at the limit runs nothing.
    if (topRow_ == ancienHaut && leftCol_ == ancienneGauche) return;
    Modifie();
    Appeler(Scroll);
}
