/*
 * Grid squares run 1..GridSize on each axis, and a square outside the grid or a black square ends
 * a word. The walking helpers build on WordStep and IsLetterSquare. WordAt goes back to the first
 * square and then forward with NextSquare. SlotStart scans in reading order for a clue slot.
 * ListEntryStart maps a list position to its word, and ListEntryOfWord maps a word back to its
 * list position.
 */
#include "XwdWords.h"

QPoint WordStep(int direction)
{
    // Only 1 steps across; 2, 0 and every other value step down.
    return direction == 1 ? QPoint(1, 0) : QPoint(0, 1);
}

bool IsLetterSquare(const TXwdPuzzle& p, QPoint square)
{
    const int size = p.GridSize();
    // The bounds are tested before IsBlack, so IsBlack is only asked about squares inside the
    // grid. The walking loops rely on this to stop at the grid's edge.
    return square.x() >= 1 && square.x() <= size && square.y() >= 1 && square.y() <= size
        && !p.IsBlack(square.x(), square.y());
}

QPoint FirstSquareOfWord(const TXwdPuzzle& p, QPoint square, int direction)
{
    const QPoint back = -WordStep(direction);
    // For example, with direction 1 and square (5,3), where (4,3) and (3,3) are letter squares and
    // (2,3) is black, the loop moves to (3,3) and stops there.
    while (IsLetterSquare(p, square + back))
        square += back;
    return square;
}

std::optional<QPoint> NextSquare(const TXwdPuzzle& p, QPoint square, int direction, bool skipFilled)
{
    const QPoint step = WordStep(direction);
    // With skipFilled, the loop walks past squares whose entry is not 0. It gives nullopt when
    // every square left in the word is filled.
    for (QPoint next = square + step; IsLetterSquare(p, next); next += step)
        if (!skipFilled || p.Entry(next.x(), next.y()) == 0)
            return next;
    return std::nullopt;
}

std::optional<QPoint> PreviousSquare(const TXwdPuzzle& p, QPoint square, int direction)
{
    const QPoint previous = square - WordStep(direction);
    if (IsLetterSquare(p, previous))
        return previous;
    return std::nullopt;
}

std::vector<QPoint> WordAt(const TXwdPuzzle& p, QPoint square, int direction)
{
    std::vector<QPoint> word;
    if (!IsLetterSquare(p, square))
        return word;
    // NextSquare is called without skipFilled, so filled squares stay in the word.
    for (std::optional<QPoint> s = FirstSquareOfWord(p, square, direction); s;
         s = NextSquare(p, *s, direction))
        word.push_back(*s);
    return word;
}

std::optional<TWordStart> SlotStart(const TXwdPuzzle& p, int slot, bool across, bool down)
{
    // A ClueRef of 0 marks a word without a clue, so slot 0 must never match such a square.
    if (slot < 1)
        return std::nullopt;
    const int n = p.GridSize();
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            if (p.IsBlack(x, y))
                continue;
            if (across && p.AcrossRef(x, y) == slot)
                return TWordStart{QPoint(x, y), 1};
            if (down && p.DownRef(x, y) == slot)
                return TWordStart{QPoint(x, y), 2};
        }
    return std::nullopt;
}

std::optional<TWordStart> ListEntryStart(const TXwdPuzzle& p, TClueList list, int index)
{
    switch (list) {
    case TClueList::Combined:
        // Slots are numbered over the word starts in reading order, across
        // before down at each square.
        return SlotStart(p, index + 1, true, true);
    case TClueList::Across:
        // AcrossClueSlot turns the 1-based across position into its slot, and the search then
        // accepts either direction.
        return SlotStart(p, AcrossClueSlot(p, index + 1), true, true);
    case TClueList::Down:
        break;
    }
    // The slot of the (index + 1)-th down start, counted over all word starts.
    const int n = p.GridSize();
    // For example, if (1,1) starts both an across and a down word, it takes slots 1 and 2. With
    // index 0 the first down start is found there, and slot 2 is searched for down only.
    int slotCount = 0;
    int downs = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            if (IsAcrossStart(p, x, y))
                ++slotCount;
            if (IsDownStart(p, x, y)) {
                ++slotCount;
                if (++downs == index + 1)
                    return SlotStart(p, slotCount, false, true);
            }
        }
    return std::nullopt;
}

int ListEntryOfWord(const TXwdPuzzle& p, TClueList list, QPoint first, int direction)
{
    const int slot = direction == 1 ? p.AcrossRef(first.x(), first.y()) : p.DownRef(first.x(), first.y());
    if (slot == 0)
        return -1; // a word without a clue
    // The combined list uses slot minus one. The Across and Down lists use the word's 1-based
    // position among their own starts.
    int index = slot - 1;
    if (list == TClueList::Across)
        index = AcrossIndex(p, first.x(), first.y()) - 1;
    else if (list == TClueList::Down)
        index = DownIndex(p, first.x(), first.y()) - 1;
    if (index >= ClueEntryCount(p, list))
        return -1;
    return index;
}
