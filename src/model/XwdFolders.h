#pragma once
// Where the puzzles live: the user's documents folder + "/Lexaro/Demo/". The
// game's open dialog and the set-up script must agree on it.

#include <QString>

// The user's documents folder as the desktop names it; empty when unknown.
QString DocumentsFolder();
// DocumentsFolder() + "/Lexaro/Demo/", or "/Lexaro/Demo/" without one.
QString PuzzleFolder();
// The absolute, clean path of a puzzle file the program names: a relative
// name (as older settings hold them) is taken in the puzzle folder, never in
// the process's current folder. Empty stays empty.
QString PuzzleFilePath(const QString& name);
