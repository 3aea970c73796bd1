#pragma once
// Words of the grid: the squares a word runs over, how the cursor steps
// through them, and how a clue list's entry and a word find each other.
// Direction 1 is across; any other direction runs down.

#include "XwdNumbering.h"
#include "XwdPuzzle.h"

#include <QPoint>

#include <optional>
#include <vector>

struct TWordStart {
    QPoint Square;
    int Direction = 0; // 1 across, 2 down
};

// The step from a square to the next one of its word.
QPoint WordStep(int direction);
// Inside the Size x Size grid and not black.
bool IsLetterSquare(const TXwdPuzzle& p, QPoint square);
// The first square of the word through square: back over letter squares.
QPoint FirstSquareOfWord(const TXwdPuzzle& p, QPoint square, int direction);
// The square after square in its word, none past the word's end. With
// skipFilled, squares holding an entry are passed over as well.
std::optional<QPoint> NextSquare(const TXwdPuzzle& p, QPoint square, int direction,
                                 bool skipFilled = false);
// The square before square in its word, none before the word's start.
std::optional<QPoint> PreviousSquare(const TXwdPuzzle& p, QPoint square, int direction);
// The squares of the word through square, first to last; empty when square
// is no letter square.
std::vector<QPoint> WordAt(const TXwdPuzzle& p, QPoint square, int direction);

// The word whose clue is in slot: the first letter square in reading order
// whose ClueRefs name it, across (when looked for) before down at one square.
std::optional<TWordStart> SlotStart(const TXwdPuzzle& p, int slot, bool across, bool down);
// The word of entry index (0-based) of a list as ClueEntries builds it;
// none when no square names the entry's slot.
std::optional<TWordStart> ListEntryStart(const TXwdPuzzle& p, TClueList list, int index);
// The entry (0-based) that list shows for the word starting at first in
// direction, -1 when the list has none: the combined list by its slot, the
// Across and Down lists by counting their word starts. A damaged file can
// name a slot past the list's end, which also gives -1.
int ListEntryOfWord(const TXwdPuzzle& p, TClueList list, QPoint first, int direction);
