/*
 * Builds the preferences preview: PreviewSquares lays a made-up grid over the pad, and
 * PreviewPuzzle turns those squares into a puzzle for the square painter. TXwdGridPad only passes
 * its painter to the owner's OnPaint.
 */
#include "XwdGridPreview.h"

#include "XwdGeneralError.h"

#include <QPainter>

#include <algorithm>

std::vector<TPreviewSquare> PreviewSquares(const QSize& pad, int b, bool classic,
                                           bool sameColours)
{
    std::vector<TPreviewSquare> out;
    // A side below 1 gives no squares, which also avoids dividing by zero.
    if (b < 1)
        return out;
    int counter = 0;
    // One row and one column more than fit whole, so the pad is covered to its edges; a 169 by 140
    // pad at side 20 gets 8 rows of 9 columns.
    const int rows = pad.height() / b + 1;
    const int columns = pad.width() / b + 1;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            TPreviewSquare s;
            s.Column = j;
            s.Row = i;
            // One pixel over the side, so that neighbouring outlines share their border.
            s.Outline = QRect((j - 1) * b, (i - 1) * b, b + 1, b + 1);
            s.Filled = (j == 4 && i < 4) || (j == 5 && i == 1);
            s.Lettered = !s.Filled || sameColours;
            if (s.Lettered) {
                const bool numbered =
                    j == 1 || i == 1 || (j == 5 && i < 4) || (j == 4 && i == 4);
                if (classic && numbered)
                    s.Number = 10 * (i - 1) + ++counter;
                // Square (1, 1) gets 65, and letters rise along rows and columns.
                s.Letter = 63 + i + j;
            }
            out.push_back(s);
        }
    return out;
}

TXwdPuzzle PreviewPuzzle(const std::vector<TPreviewSquare>& squares)
{
    TXwdPuzzle puzzle;
    puzzle.Clear();
    int size = 0;
    for (const TPreviewSquare& s : squares)
        size = std::max({size, s.Column, s.Row});
    // The side is the largest column or row, capped at XwdMaxSize.
    puzzle.SetSize(std::int16_t(std::min(size, int(XwdMaxSize))));
    for (const TPreviewSquare& s : squares) {
        // A filled square that is also lettered (both colours the same) is stored as a letter
        // square.
        const bool black = s.Filled && !s.Lettered;
        puzzle.SetAnswer(s.Column, s.Row, black ? BlockChar : std::uint8_t('A'));
        // Letters over 255, from very large pads, are not stored as entries.
        if (s.Lettered && s.Letter <= 0xFF)
            puzzle.SetEntry(s.Column, s.Row, std::uint8_t(s.Letter));
    }
    return puzzle;
}

TXwdGridPad::TXwdGridPad(QWidget* parent) : QWidget(parent) {}

QColor TXwdGridPad::FontColour() const
{
    return palette().color(QPalette::WindowText);
}

void TXwdGridPad::SetFontColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void TXwdGridPad::paintEvent(QPaintEvent*)
{
    // Without an owner's painter the pad draws nothing.
    if (!OnPaint)
        return;
    QPainter painter(this);
    RunGuarded([&] { OnPaint(painter); });
}
