#pragma once
// The 5 x 5 grid the scoring effects and the dense-screen tests draw, and
// the pixel tests they share.
//
//   A B # C D
//   E F G H I      '#' black, '_' an answer that is a space
//   J # _ # K
//   L M N O P
//   Q R # S T

#include "XwdGameProcsUnit.h"
#include "XwdPuzzle.h"
#include "XwdScoring.h"

#include <QImage>
#include <QRect>

#include <functional>

inline const char* const ScoringRows[5] = {"AB#CD", "EFGHI", "J#_#K", "LMNOP", "QR#ST"};

inline void MakeScoringPuzzle()
{
    Puzzle.Clear();
    Puzzle.SetSize(5);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const char c = ScoringRows[y - 1][x - 1];
            Puzzle.SetAnswer(x, y, c == '#' ? BlockChar : c == '_' ? ' ' : std::uint8_t(c));
        }
}

// The pixels strictly inside square (x, y)'s outline, at the current CellSize.
inline QRect Inside(int x, int y)
{
    return QRect((x - 1) * CellSize + 1, (y - 1) * CellSize + 1, CellSize - 1, CellSize - 1);
}

inline int Count(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixel(x, y));
    return n;
}

inline bool IsRed(QRgb c)
{
    return c == qRgb(255, 0, 0);
}

inline bool IsCelebrationColour(QRgb c)
{
    for (std::size_t k = 1; k < CelebrationColors.size(); ++k)
        if (c == ColorOf(CelebrationColors[k]).rgb())
            return true;
    return false;
}
