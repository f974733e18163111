#pragma once
// The grid control: rows and columns of text cells, the first ones fixed
// (headings), with per-cell colours and bold, row heights and column widths in
// twips, a current cell, and the first row and column shown.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Controles.h"

class MSFlexGrid : public Controle {
public:
    MSFlexGrid(Fenetre& f, std::string nom, Controle* conteneur = nullptr);

    struct Cellule {
        std::string texte;
        Couleur fond = 0, encre = 0;
        bool fondDefini = false, encreDefinie = false;  // false: the grid's own colour
        bool gras = false;
    };

    // Sizes keep the cells that stay inside; new cells are empty. The
    // current cell, top row and left column are brought back inside.
    int Rows() const { return rows_; }
    void SetRows(int n);
    int Cols() const { return cols_; }
    void SetCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);

    // Heights and widths in twips; every new row or column takes the default.
    float RowHeight(int r) const;
    void SetRowHeight(int r, float twips);
    float ColWidth(int c) const;
    void SetColWidth(int c, float twips);
    static constexpr float HauteurParDefaut = 240, LargeurParDefaut = 960;

    // The current cell.
    int Row() const { return row_; }
    bool SetRow(int r);
    int Col() const { return col_; }
    bool SetCol(int c);
    // Text, colours and bold of the current cell.
    std::string Text() const { return TextMatrix(row_, col_); }
    bool SetText(std::string texte) { return SetTextMatrix(row_, col_, std::move(texte)); }
    Couleur CellBackColor() const;
    bool SetCellBackColor(Couleur c);
    Couleur CellForeColor() const;
    bool SetCellForeColor(Couleur c);
    bool CellFontBold() const;
    bool SetCellFontBold(bool gras);

    // Any cell; "" outside the grid, and a write outside it fails (false).
    std::string TextMatrix(int r, int c) const;
    bool SetTextMatrix(int r, int c, std::string texte);
    // The cell as the front end paints it; nullptr outside the grid.
    const Cellule* CelluleEn(int r, int c) const;
    // Its text, read in place; empty outside the grid.
    std::string_view TexteEn(int r, int c) const;
    // Empties every cell's text (colours and sizes stay).
    void Clear();

    // The first scrollable row and column shown; changing either runs Scroll.
    int TopRow() const { return topRow_; }
    bool SetTopRow(int r);
    int LeftCol() const { return leftCol_; }
    bool SetLeftCol(int c);
    // Scrolls sideways the least that brings scrollable columns `de` to `a`
    // into sight beside the fixed ones (room left for a scroll bar), or `de`
    // first when they are too wide together; false outside the grid.
    bool MontrerColonnes(int de, int a);

    // Colours of the fixed cells and of the grid lines (the other cells take
    // BackColor and ForeColor).
    Couleur BackColorFixed = 0xC0C0C0;
    Couleur ForeColorFixed = 0x000000;
    Couleur GridColor = 0x808080;
    // Scroll bars shown when the cells need them: 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars = 3;
    // Room enough for a scroll bar beside the cells, on any screen.
    static constexpr float EpaisseurBarre = 300;

    // What the user does: a click on a cell makes it current (a click in a
    // fixed column makes its row current, in the first column that scrolls;
    // one on a fixed row leaves the current cell where it was), then Click runs.
    void UtilisateurCliqueCellule(int r, int c);
    // The cell under the last click, fixed or not.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }
    // The user scrolled so that this row and column come first.
    void UtilisateurDefile(int topRow, int leftCol);

private:
    Cellule* Acces(int r, int c);
    const Cellule* Acces(int r, int c) const;
    void Redimensionner(int rows, int cols);
    void Recadrer();

    int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, topRow_ = 1, leftCol_ = 1;
    int mouseRow_ = 0, mouseCol_ = 0;
    std::vector<Cellule> cellules_;
    std::vector<float> hauteurs_, largeurs_;
};
