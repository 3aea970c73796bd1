#pragma once
// Scoring the solver's entries against the answers: all or nothing, no
// points. Black squares are known by their answer byte alone.

#include "XwdPuzzle.h"

#include <QLine>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

// A square is right when it is black, when its entry equals its answer, or
// when its answer is a space and it is empty: typing a space empties a
// square, so a space answer could never be matched otherwise.
bool IsSquareRight(const TXwdPuzzle& p, int x, int y);
// Every square of the Size x Size grid is right.
bool IsPuzzleCorrect(const TXwdPuzzle& p);
// The squares that are not right, in reading order.
std::vector<QPoint> WrongSquares(const TXwdPuzzle& p);
// Empties every entry of the Size x Size grid, black squares included.
void ClearEntries(TXwdPuzzle& p);

// The two strokes of the error cross in a square whose outline is square
// (its width is the cell size plus the shared outline pixel).
std::array<QLine, 2> ErrorCross(const QRect& square);

// The letter colours of the celebration, 0x00BBGGRR, indexed 1..8 (the
// entry at 0 is unused): maroon, purple, teal, red, lime, blue, fuchsia, aqua.
inline constexpr std::array<std::uint32_t, 9> CelebrationColors = {
    0, 0x00000080, 0x00800080, 0x00808000, 0x000000FF,
    0x0000FF00, 0x00FF0000, 0x00FF00FF, 0x00FFFF00};
