#pragma once
// Where the puzzles live: the user's documents folder + "/Lexaro/Demo/". The
// game's open dialog and the set-up script must agree on it.

#include <QString>

// The user's documents folder as the desktop names it; empty when unknown.
QString DocumentsFolder();
// DocumentsFolder() + "/Lexaro/Demo/", or "/Lexaro/Demo/" without one.
QString PuzzleFolder();
