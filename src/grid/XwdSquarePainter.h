#pragma once
// Draws the squares of a grid: the grid window, the celebration and the
// preferences preview all draw through here, from a puzzle, a look and a
// geometry, so that they cannot differ by a pixel. Each function returns the
// rectangle it may have changed.

#include "XwdGridGeometry.h"
#include "XwdGridLook.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <cstdint>

class QPainter;
struct TXwdPuzzle;

// What one square shows besides the puzzle and the look.
struct TSquareState {
    int Number = 0;         // its clue number, shown in the classic look if it starts a word
    QColor Fill{Qt::white}; // a letter square's colour (a black square takes FilledSqColor)
    bool ShowAnswers = false; // the answers instead of the entries
    QColor LetterColor;     // the letter's colour; invalid: the look's LetterColor
    int Direction = 0;      // the current word's direction: how the pointers point
    bool PointerHere = false; // a highlighted square gets the pointer at its leading edge
    // Number is shown on any square given one, not only on word starts:
    // the preferences preview numbers squares by rules of its own.
    bool NumberAnySquare = false;
};

struct TSquarePaint {
    QRect Changed;
    bool PointerDrawn = false; // the pointer of PointerHere was drawn
};

class TSquarePainter {
public:
    // The square's fill and outline, its number, its letter, and (with the
    // pointer on) the pointer of the square that follows it in the word's
    // direction (down when there is none), which that square covers when it
    // is drawn next.
    static TSquarePaint Paint(QPainter& painter, const TXwdPuzzle& puzzle, const TGridLook& look,
                              const TGridGeometry& geometry, QPoint square, const TSquareState& state);
    // The direction pointer at the leading edge of square (1 across: the
    // left edge, else the top edge), in colour. Nothing with the pointer off.
    static QRect PaintPointer(QPainter& painter, const TGridLook& look, const TGridGeometry& geometry,
                              QPoint square, int direction, const QColor& colour);
    // Character ch (Windows-1252) in colour, placed as every letter is.
    static QRect PaintLetter(QPainter& painter, const TGridLook& look, const TGridGeometry& geometry,
                             QPoint square, std::uint8_t ch, const QColor& colour);
    // The red cross of a wrong or empty square.
    static QRect PaintErrorCross(QPainter& painter, const TGridGeometry& geometry, QPoint square);
    // Exact pixels for squares and pointers, smooth letters.
    static void Prepare(QPainter& painter);
};
