#pragma once
// Building well-formed records and checking any record: shared by xwdtool,
// the importer and the game, so that what one writes the other accepts.

#include "XwdPuzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// "12A" or "3D": how the reports name a clue (direction 1 across, 2 down).
QString ClueLabel(int number, int direction);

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

// A well-formed record from its parts: Size, Answers and Entries of grid,
// the alphabet code, and one clue text per word start in combined clue
// order (texts[k - 1] goes into slot k, cut at 80 bytes). Every other byte
// is zero. The caller makes sure there is a text for every word start and
// no more than 180 of them.
TXwdPuzzle BuildPuzzleRecord(const TXwdPuzzle& grid, int alphabet,
                             const std::vector<QByteArray>& texts);
