#pragma once
// What xwdtool does apart from the command line: reading puzzle sources and
// the two listings (checking and building records is the model's). Kept here
// so that the tests and the fuzz target call the same code as the tool.

#include "XwdPuzzle.h"
#include "XwdRecordBuild.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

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
