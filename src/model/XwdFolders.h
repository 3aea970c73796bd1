#pragma once
// Where the puzzles live: the user's documents folder + "/Lexaro/Demo/". The
// game's open dialog and the set-up script must agree on it.

#include <QString>
#include <QStringList>

// The user's documents folder as the desktop names it; empty when unknown.
QString DocumentsFolder();
// DocumentsFolder() + "/Lexaro/Demo/", or "/Lexaro/Demo/" without one.
QString PuzzleFolder();
// The absolute, clean path of a puzzle file the program names: a relative
// name (as older settings hold them) is taken in the puzzle folder, never in
// the process's current folder. Empty stays empty.
QString PuzzleFilePath(const QString& name);

// The demo puzzles that came with the program whose executable lies in
// programDir: share/lexaro-game/puzzles of an installed program, or the
// build tree's puzzles folder beside a built one. Empty when neither exists.
QString DemoPuzzleSource(const QString& programDir);

// What copying the demo puzzles did: the names copied, the names kept because
// the destination already had them (they hold a player's progress), and the
// first failure, if any.
struct TSeedResult {
    QStringList Copied;
    QStringList Kept;
    QString Error;
};
// Copies every *.xwd of source into dest (created when missing) and never
// replaces a file that is already there.
TSeedResult SeedPuzzles(const QString& source, const QString& dest);
