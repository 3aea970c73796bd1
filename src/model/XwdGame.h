#pragma once
// The game being played: the puzzle record, whether its entries differ from
// the file (PuzzleModified), whether aids were used (Cheated) and the
// current word (Cursor, Direction). Every change goes through the functions
// below and is announced, so that redrawing, a screen reader or an undo
// stack can listen in one place.
//
// There is one game in the program (Game()); the names the windows have
// always used stay as references to it: Puzzle and PuzzleModified. Product
// code reads through them and changes only through the game; tests arrange
// a record through them directly.

#include "XwdPuzzle.h"

#include <QObject>
#include <QPoint>

#include <cstdint>

// Where an entry came from.
enum class TEntryOrigin {
    Typed,  // a key in the grid or a clue list (Delete and Backspace too)
    Solved, // the answer, by the solve-letter or solve-word aid
};

class TXwdGame : public QObject {
    Q_OBJECT
public:
    explicit TXwdGame(QObject* parent = nullptr);

    const TXwdPuzzle& Record() const { return FPuzzle; }
    bool Modified() const { return FModified; }
    const bool& Cheated() const { return FCheated; }
    // The square at which the next character goes; meaningful only while
    // Direction != 0. Direction 0 no current word, 1 across, 2 down.
    const QPoint& Cursor() const { return FCursor; }
    const int& Direction() const { return FDirection; }

    // Stores byte (0 empty) at square and marks the puzzle modified; a
    // square outside the record changes nothing. Announced even when the
    // byte stays the same, since the square was typed over all the same.
    void SetEntry(QPoint square, std::uint8_t byte, TEntryOrigin origin);
    // A whole new record (open, revert, start over): no current word.
    // PuzzleModified and Cheated are the caller's to set.
    void ReplaceRecord(const TXwdPuzzle& record);
    void SetModified(bool modified) { FModified = modified; }
    void SetCheated(bool cheated) { FCheated = cheated; }
    // Announced only when square or direction changes.
    void SetCurrentWord(QPoint square, int direction);
    void EndWord() { SetCurrentWord(FCursor, 0); }

    // The entry changes between the outermost BeginGroup and its EndGroup
    // form one command (solving a word). Use TEntryGroup.
    void BeginGroup();
    void EndGroup();

signals:
    void EntryChanged(QPoint square, int oldByte, int newByte, TEntryOrigin origin);
    void Reset();
    void CurrentWordChanged(QPoint square, int direction);
    void GroupBegun();
    void GroupEnded();

private:
    friend TXwdPuzzle& GameRecord();
    friend bool& GameModified();

    TXwdPuzzle FPuzzle{};
    bool FModified = false;
    bool FCheated = false;
    QPoint FCursor;
    int FDirection = 0;
    int FGroupDepth = 0;
};

// The program's one game.
TXwdGame& Game();

// Groups the entry changes of its lifetime into one command.
class TEntryGroup {
public:
    explicit TEntryGroup(TXwdGame& game) : FGame(game) { FGame.BeginGroup(); }
    ~TEntryGroup() { FGame.EndGroup(); }
    TEntryGroup(const TEntryGroup&) = delete;
    TEntryGroup& operator=(const TEntryGroup&) = delete;

private:
    TXwdGame& FGame;
};
