#pragma once
// The preferences dialog's grid preview: a made-up grid in the look being
// edited, at the reference square size. Which squares are filled, lettered
// and numbered is decided here; the squares are drawn as the grid draws
// them.

#include "XwdPuzzle.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

// One square of the preview: column j and row i from 1, its outline (the
// pixels x .. x + B and y .. y + B, shared with its neighbours), whether it
// is filled, and for a lettered square its letter and its number (0 none).
struct TPreviewSquare {
    int Column = 0;
    int Row = 0;
    QRect Outline;
    bool Filled = false;
    bool Lettered = false;
    int Letter = 0; // a Windows-1252 code
    int Number = 0;
};

// The squares of a pad of the given size at square side b, row by row:
// (height div b) + 1 rows of (width div b) + 1 columns, the last ones
// running past the pad. Squares (4, 1..3) and (5, 1) are filled; lettered
// are the others, and every square when both colours are the same. In the
// classic look the lettered squares in column 1, in row 1, in column 5
// above row 4, and (4, 4) are numbered 10 * (row - 1) + a running count.
std::vector<TPreviewSquare> PreviewSquares(const QSize& pad, int b, bool classic,
                                           bool sameColours);

// The squares as a puzzle for the grid's square painter: the filled
// squares black, the lettered ones holding their letters as entries (a
// filled square that carries a letter is a letter square of the same
// colour). Squares beyond the largest grid are left out.
TXwdPuzzle PreviewPuzzle(const std::vector<TPreviewSquare>& squares);

// The paint box that shows the preview; its owner paints it.
class TXwdGridPad : public QWidget {
    Q_OBJECT
public:
    explicit TXwdGridPad(QWidget* parent = nullptr);

    std::function<void(QPainter&)> OnPaint;

    // The letters' colour travels with the preview font.
    QColor FontColour() const;
    void SetFontColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
};
