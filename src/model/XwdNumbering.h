#pragma once
// Word starts, square numbers and clue slots: all derived from the black
// squares of Answers, recomputed on every call (at most 23 x 23 squares).

#include "XwdPuzzle.h"

#include <QByteArray>
#include <array>
#include <bitset>
#include <vector>

bool IsAcrossStart(const TXwdPuzzle& p, int x, int y);
bool IsDownStart(const TXwdPuzzle& p, int x, int y);
int SquareNumber(const TXwdPuzzle& p, int x, int y);
// SquareNumber of every square of the grid in one pass, [x][y] 1-based.
using TSquareNumbers = std::array<std::array<int, XwdMaxSize + 1>, XwdMaxSize + 1>;
TSquareNumbers SquareNumbers(const TXwdPuzzle& p);
int AcrossIndex(const TXwdPuzzle& p, int x, int y);
int DownIndex(const TXwdPuzzle& p, int x, int y);
int AcrossClueSlot(const TXwdPuzzle& p, int k);

// The characters the grid accepts, over the codes 8..223.
class TAllowedKeys {
public:
    bool Contains(int code) const
    {
        return code >= First && code <= Last && FBits.test(size_t(code - First));
    }
    void Add(int code)
    {
        if (code >= First && code <= Last)
            FBits.set(size_t(code - First));
    }
    bool IsEmpty() const { return FBits.none(); }
    bool operator==(const TAllowedKeys& o) const { return FBits == o.FBits; }

    static constexpr int First = 8;
    static constexpr int Last = 223;

private:
    std::bitset<Last - First + 1> FBits;
};

// Empty at start-up; rebuilt by the grid window each time it is shown.
extern TAllowedKeys AllowedKeys;

// The set for an alphabet code 0..8. Any other code gets the base set of
// code 0, so a damaged code never leaves a puzzle untypable or typed with
// the letters of the puzzle opened before it.
TAllowedKeys AllowedKeysFor(int alphabet);
// Folds a..z to A..Z (nothing else) and tests membership.
bool IsAllowedKey(const TAllowedKeys& keys, int code);

// One clue as the lists show it.
struct TClueEntry {
    int Number = 0;  // square number
    int Slot = 0;    // clue slot in ClueTexts
    int X = 0, Y = 0;
    int Direction = 1; // 1 across, 2 down
    QByteArray Text;   // the slot's text, Windows-1252
    // "number text" for a numbered list, the text alone for the combined one.
    QByteArray Numbered() const { return QByteArray::number(Number) + ' ' + Text; }
};

enum class TClueList { Combined, Across, Down };

// The entries of one list, in reading order of the start squares; the
// combined list takes the across clue of a square before its down clue.
std::vector<TClueEntry> ClueEntries(const TXwdPuzzle& p, TClueList list);
// How many entries ClueEntries gives, without reading the clues.
int ClueEntryCount(const TXwdPuzzle& p, TClueList list);
