/*
 * Derives word starts, square numbers, per-direction word indexes and clue lists from a puzzle's
 * black squares, with 1-based x and y, by scanning rows top to bottom and each row left to right.
 * IsAcrossStart and IsDownStart are the base tests, and every count and list here repeats that
 * scan in the same reading order, so their numbers agree. It also builds the set of accepted key
 * codes for each alphabet and defines the global AllowedKeys.
 */
#include "XwdNumbering.h"

TAllowedKeys AllowedKeys;

// A word needs two open squares, so a square starts across only if the next one is open and the
// one before is black or off the grid; the last column never starts one.
bool IsAcrossStart(const TXwdPuzzle& p, int x, int y)
{
    if (p.IsBlack(x, y))
        return false;
    if (x == 1)
        return !p.IsBlack(2, y);
    return p.IsBlack(x - 1, y) && !p.IsBlack(x + 1, y) && x < p.GridSize();
}

bool IsDownStart(const TXwdPuzzle& p, int x, int y)
{
    if (p.IsBlack(x, y))
        return false;
    if (y == 1)
        return !p.IsBlack(x, 2);
    return p.IsBlack(x, y - 1) && !p.IsBlack(x, y + 1) && y < p.GridSize();
}

namespace {

// Counts matching squares in reading order up to and including (x, y); if x is not met in row y,
// the count runs through that whole row.
template <typename Counts>
int CountUpTo(const TXwdPuzzle& p, int x, int y, Counts counts)
{
    int count = 0;
    if (y < 1)
        return 0;
    const int n = p.GridSize();
    for (int r = 1; r <= y && r <= XwdMaxSize; ++r) {
        for (int c = 1; c <= n; ++c) {
            if (counts(c, r))
                ++count;
            if (c == x && r == y)
                return count;
        }
    }
    return count;
}

} // namespace

int SquareNumber(const TXwdPuzzle& p, int x, int y)
{
    // A non-start square gets the number of the last start before it: with starts at (1,1), (2,1)
    // and (4,1), square (3,1) gives 2.
    return CountUpTo(p, x, y, [&](int c, int r) {
        return IsAcrossStart(p, c, r) || IsDownStart(p, c, r);
    });
}

TSquareNumbers SquareNumbers(const TXwdPuzzle& p)
{
    // Zeroed so index 0 and squares past the grid read 0.
    TSquareNumbers numbers{};
    const int n = p.GridSize();
    int number = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            if (IsAcrossStart(p, x, y) || IsDownStart(p, x, y))
                ++number;
            numbers[size_t(x)][size_t(y)] = number;
        }
    return numbers;
}

int AcrossIndex(const TXwdPuzzle& p, int x, int y)
{
    return CountUpTo(p, x, y, [&](int c, int r) { return IsAcrossStart(p, c, r); });
}

int DownIndex(const TXwdPuzzle& p, int x, int y)
{
    return CountUpTo(p, x, y, [&](int c, int r) { return IsDownStart(p, c, r); });
}

// Gives the position of the k-th across clue in the combined list: with square 1 starting both
// ways, square 2 only down and square 3 only across, k = 2 gives 4 (A1, D1, D2, A3); a k past the
// last across clue gives the total.
int AcrossClueSlot(const TXwdPuzzle& p, int k)
{
    int seen = 0;
    int result = 0;
    const int n = p.GridSize();
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            if (IsAcrossStart(p, c, r)) {
                ++result;
                ++seen;
            }
            if (seen == k)
                return result;
            if (IsDownStart(p, c, r))
                ++result;
        }
    }
    return result;
}

TAllowedKeys AllowedKeysFor(int alphabet)
{
    static const std::vector<int> Extra[9] = {
        {},
        {192, 199, 200, 201, 217},
        {201, 209},
        {192, 200, 201, 210, 217},
        {196, 214, 220, 223},
        {196, 197, 214},
        {197, 198, 216},
        {197, 198, 216},
        {138, 140, 159, 223},
    };
    if (alphabet < 0 || alphabet > 8)
        alphabet = 0;
    TAllowedKeys keys;
    for (int code : {8, 13, 32, 43})
        keys.Add(code);
    for (int code = 'A'; code <= 'Z'; ++code)
        keys.Add(code);
    for (int code : Extra[alphabet])
        keys.Add(code);
    if (alphabet == 8) {
        for (int code = 192; code <= 214; ++code)
            keys.Add(code);
        for (int code = 216; code <= 221; ++code)
            keys.Add(code);
    }
    return keys;
}

bool IsAllowedKey(const TAllowedKeys& keys, int code)
{
    return keys.Contains(AsciiUpper(code));
}

std::vector<TClueEntry> ClueEntries(const TXwdPuzzle& p, TClueList list)
{
    std::vector<TClueEntry> out;
    const int n = p.GridSize();
    // Incremented once per start square, so a square's across and down entries share its number.
    int number = 0;
    for (int y = 1; y <= n; ++y) {
        for (int x = 1; x <= n; ++x) {
            const bool across = IsAcrossStart(p, x, y);
            const bool down = IsDownStart(p, x, y);
            if (across || down)
                ++number;
            auto add = [&](int direction) {
                TClueEntry e;
                e.Number = number;
                e.X = x;
                e.Y = y;
                e.Direction = direction;
                e.Slot = direction == 1 ? p.AcrossRef(x, y) : p.DownRef(x, y);
                e.Text = p.ClueText(e.Slot);
                out.push_back(e);
            };
            if (across && list != TClueList::Down)
                add(1);
            if (down && list != TClueList::Across)
                add(2);
        }
    }
    return out;
}

int ClueEntryCount(const TXwdPuzzle& p, TClueList list)
{
    const int n = p.GridSize();
    int count = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            count += int(list != TClueList::Down && IsAcrossStart(p, x, y))
                + int(list != TClueList::Across && IsDownStart(p, x, y));
    return count;
}
