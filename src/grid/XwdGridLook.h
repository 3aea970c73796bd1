#pragma once
// How a grid looks: colours, letter font, the classic look's numbers, the
// direction pointer and the mouse cursor. A window reads it from the
// settings when it sets itself up or is told the settings changed; painting
// only ever reads a TGridLook, never the settings file.

#include <QColor>
#include <QCursor>
#include <QFont>

struct TGridLook {
    QColor FilledSqColor{Qt::black}; // black squares, outlines, the direction pointer
    QColor BlankSqColor{Qt::white};  // letter squares
    QColor HighlightColor{Qt::yellow}; // the current word
    QFont LetterFont{QStringLiteral("Arial")}; // entries and revealed answers, sized for the cell
    QColor LetterColor{Qt::black};
    QColor RevealColor{0x80, 0x80, 0x80}; // answers shown while reveal is held
    int FontSize = 11;     // the letters' size at BaseCellSize ("FontSize")
    bool Classic = false;  // numbered squares, letters set off for the number
    bool Pointer = false;  // the direction pointer ("UseDork")
    QCursor Cursor{Qt::ArrowCursor}; // over the grid ("UseCursors")

    // The look the settings describe, its letters sized for cellSize; the
    // classic look follows ClassicMode. Raises what the settings store
    // raises for a value it cannot read.
    static TGridLook FromSettings(int cellSize);
    // Sizes LetterFont for cellSize (never below one point).
    void FitLetters(int cellSize);

    // fontSize * cellSize / baseCellSize rounded, halves to even; fontSize
    // itself when baseCellSize is not positive.
    static int LetterPointSize(int fontSize, int cellSize, int baseCellSize);
};
