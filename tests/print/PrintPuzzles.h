#pragma once
// Puzzles for the printing tests and the benchmark: a 21 x 21 newspaper-like
// grid and a 23 x 23 one whose 180 clues are all long.

#include "XwdNumbering.h"
#include "XwdPuzzle.h"

#include <QByteArray>

// Clue slots in the combined order, answers all 'A'.
inline void NumberClueSlots(TXwdPuzzle& p)
{
    int slot = 0;
    const int n = p.GridSize();
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const int a = IsAcrossStart(p, x, y) && slot < XwdClueSlots ? ++slot : 0;
            const int d = IsDownStart(p, x, y) && slot < XwdClueSlots ? ++slot : 0;
            p.SetClueRefs(x, y, std::uint16_t(a), std::uint16_t(d));
        }
}

// A grid in the style of a newspaper's: black squares at every even row and
// column, more breaking the longer words, symmetric under a half turn; clues
// of every length, quotes and apostrophes among them.
inline TXwdPuzzle NewspaperPuzzle(int size = 21)
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(std::int16_t(size));
    for (int y = 1; y <= XwdMaxSize; ++y)
        for (int x = 1; x <= XwdMaxSize; ++x)
            p.SetAnswer(x, y, x <= size && y <= size && (x % 2 || y % 2) ? 'A' : BlockChar);
    std::uint32_t seed = 12345;
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x) {
            seed = seed * 1103515245u + 12345u;
            if ((x + y) % 2 == 1 && (seed >> 16) % 9 == 0) {
                p.SetAnswer(x, y, BlockChar);
                p.SetAnswer(size + 1 - x, size + 1 - y, BlockChar);
            }
        }
    NumberClueSlots(p);
    static const char* const Clues[] = {
        "Capital of Norway",
        "It's said to be the soul of wit",
        "Fruit that keeps the doctor away, they say",
        "\"To be or not to be\" speaker",
        "Large body of salt water that covers most of the planet's surface",
        "Yes, in Paris",
        "Where you'd find the \"Mona Lisa\" and a glass pyramid in its courtyard",
        "Ocean motion",
        "Supercalifragilisticexpialidocious film nanny",
        "What a clock's hands do, in a circle, all day and all of the night long",
        "Not off",
        "Early bird's catch",
    };
    int k = 0;
    for (const TClueEntry& e : ClueEntries(p, TClueList::Combined))
        p.SetClueText(e.Slot, QByteArray(Clues[k++ % (sizeof Clues / sizeof *Clues)]));
    return p;
}

// Every clue 80 characters long. At 23 x 23 there are more word starts
// than clue slots, so all 180 slots are used.
inline TXwdPuzzle LongCluesPuzzle(int size = 23)
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(std::int16_t(size));
    for (int y = 1; y <= XwdMaxSize; ++y)
        for (int x = 1; x <= XwdMaxSize; ++x)
            p.SetAnswer(x, y, x <= size && y <= size && (x + 2 * y) % 6 ? 'A' : BlockChar);
    NumberClueSlots(p);
    for (int k = 1; k <= XwdClueSlots; ++k)
        p.SetClueText(k, QByteArray("Clue ") + QByteArray::number(k).rightJustified(3, '0')
                             + " of a long list, long enough to fill up all the eighty bytes a slot has.");
    return p;
}
