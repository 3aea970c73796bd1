#pragma once
// What xwdtool does apart from the command line: checking records, reading
// puzzle sources and the two listings. Kept here so that the tests and the
// fuzz target call the same code as the tool.

#include "XwdPuzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// Problems that keep a record from being well formed, one sentence each;
// empty for a well-formed record. Checked:
// - a file shorter than one record (nothing else is checked then; a longer
//   file is fine, the game reads only its first record);
// - Size outside 1..23 (the grid is then unusable and is not checked);
// - an Alphabet code outside 0..8;
// - an answer letter that the puzzle's alphabet cannot type (a space is
//   allowed, the format permits it);
// - more than 180 clues;
// - per word start in combined clue order: no slot, a slot above 180, or a
//   slot other than its position in that order;
// - a length byte above 80 in a slot that a word start uses;
// - a slot also named by ClueRefs at an earlier square, where the game's
//   search from a clue to its square would stop instead.
// Entries, Reserved, unused slots and the squares beyond Size are not
// checked: the game carries them along without reading them.
// Long lists of one kind are cut short with a count of the rest.
QStringList CheckPuzzleBytes(const QByteArray& bytes);
QStringList CheckPuzzle(const TXwdPuzzle& p);

// A puzzle source: UTF-8 text, lines ending in LF or CR LF.
//
//   alphabet 4          optional, 0..8 (default 0), before the grid
//   CAT#S               grid rows: "#" a black square, otherwise a capital
//   ...                 the alphabet can type; the grid is square, 1..23
//                       (blank line)
//   1A Feline pet       one clue per word, in combined clue order: square
//   1D ...              number, A or D, a space, the text (at most 80 bytes
//                       in Windows-1252)
//
// Blank lines before the grid and among the clues are ignored. Lower-case
// letters are refused rather than folded, so that a typo shows.
struct TSourceProblem {
    int Line = 0;
    QString Message;
};

struct TPuzzleSource {
    TXwdPuzzle Record = {}; // the finished puzzle when Problems is empty
    std::vector<TSourceProblem> Problems; // sorted by line
};

TPuzzleSource ReadPuzzleSource(const QByteArray& utf8);

// The listings of the clues and grid commands, UTF-8, every line ending in
// "\n"; empty when Size is outside 1..23.
// Clues: "ACROSS", "number text" per across word, a blank line, "DOWN", ...
// Grid: the answers and the entries side by side, "#" black, "." empty.
QByteArray ClueListing(const TXwdPuzzle& p);
QByteArray GridListing(const TXwdPuzzle& p);
