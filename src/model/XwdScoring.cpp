/*
 * Scores the solver's grid square by square. IsSquareRight is the one test: IsPuzzleCorrect stops
 * at the first square that fails it, WrongSquares gathers every failing square, and ClearEntries
 * writes 0 to every entry. ErrorCross only does geometry for drawing a mark in a square.
 */
#include "XwdScoring.h"

bool IsSquareRight(const TXwdPuzzle& p, int x, int y)
{
    const std::uint8_t answer = p.Answer(x, y);
    const std::uint8_t entry = p.Entry(x, y);
    return answer == BlockChar || entry == answer || (answer == ' ' && entry == 0);
}

bool IsPuzzleCorrect(const TXwdPuzzle& p)
{
    const int size = p.GridSize();
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (!IsSquareRight(p, x, y))
                return false;
    return true;
}

std::vector<QPoint> WrongSquares(const TXwdPuzzle& p)
{
    std::vector<QPoint> wrong;
    const int size = p.GridSize();
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (!IsSquareRight(p, x, y))
                wrong.emplace_back(x, y);
    return wrong;
}

void ClearEntries(TXwdPuzzle& p)
{
    const int size = p.GridSize();
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            p.SetEntry(x, y, 0);
}

std::array<QLine, 2> ErrorCross(const QRect& square)
{
    const int X = square.x();
    const int Y = square.y();
    const int lo = 6;
    // The cross is inset 6 pixels from the top left and 5 from the last pixel at the bottom right.
    // For example, x 0 and width 25 give lo 6 and hi 19, so the strokes run from (6,6) to (19,19)
    // and from (19,6) to (6,19).
    const int hi = square.width() - 1 - 5;
    return {QLine(X + lo, Y + lo, X + hi, Y + hi), QLine(X + hi, Y + lo, X + lo, Y + hi)};
}
