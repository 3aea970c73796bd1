#pragma once
// A 6 x 6 puzzle for the solving tests, with its clue slots numbered as a
// well-formed file numbers them: over the word starts in reading order, the
// across clue of a square before its down clue. Slot k's text is
// "Text of slot k".
//
//      x 1 2 3 4 5 6        numbers   slots
//   y1   A B C D E #        1 . . 2 3      1 1A, 2 1D, 3 2D, 4 3D
//   y2   F # # G H I        . . . 4 . 5    5 4A, 6 5D
//   y3   # # # J K L        . . . 6 . .    7 6A
//   y4   M N O P Q R        7 . 8 . . .    8 7A, 9 7D, 10 8D
//   y5   S # T U V W        . . 9 . . .    11 9A
//   y6   X Y Z # A B        10. . . 11.    12 10A, 13 11A
//
// Across list: 1 4 6 7 9 10 11; Down list: 1 2 3 5 7 8.

#include "XwdNumbering.h"
#include "XwdPuzzle.h"

inline const char* const SolvingRows[6] = {"ABCDE#", "F##GHI", "###JKL",
                                          "MNOPQR", "S#TUVW", "XYZ#AB"};

inline TXwdPuzzle SolvingPuzzle()
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(6);
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x) {
            const char c = SolvingRows[y - 1][x - 1];
            p.SetAnswer(x, y, c == '#' ? BlockChar : std::uint8_t(c));
        }
    // Every square of a word refers to the word's slot.
    int slot = 0;
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x) {
            if (IsAcrossStart(p, x, y)) {
                ++slot;
                p.SetClueText(slot, "Text of slot " + QByteArray::number(slot));
                for (int i = x; i <= 6 && !p.IsBlack(i, y); ++i)
                    p.SetClueRefs(i, y, std::uint16_t(slot), p.DownRef(i, y));
            }
            if (IsDownStart(p, x, y)) {
                ++slot;
                p.SetClueText(slot, "Text of slot " + QByteArray::number(slot));
                for (int j = y; j <= 6 && !p.IsBlack(x, j); ++j)
                    p.SetClueRefs(x, j, p.AcrossRef(x, j), std::uint16_t(slot));
            }
        }
    return p;
}
