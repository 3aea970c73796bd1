/*
 * Holds the one game and announces each change to its entries, record and current word as a
 * signal. The free functions reach the record and the modified flag through friend access, so the
 * old global names can refer into the game.
 */
#include "XwdGame.h"

TXwdGame::TXwdGame(QObject* parent) : QObject(parent) {}

void TXwdGame::SetEntry(QPoint square, std::uint8_t byte, TEntryOrigin origin)
{
    if (!TXwdPuzzle::InRecord(square.x(), square.y()))
        return;
    const std::uint8_t old = FPuzzle.Entry(square.x(), square.y());
    FPuzzle.SetEntry(square.x(), square.y(), byte);
    FModified = true;
    emit EntryChanged(square, old, byte, origin);
}

void TXwdGame::ReplaceRecord(const TXwdPuzzle& record)
{
    FPuzzle = record;
    FDirection = 0;
    emit Reset();
}

void TXwdGame::SetCurrentWord(QPoint square, int direction)
{
    if (square == FCursor && direction == FDirection)
        return;
    FCursor = square;
    FDirection = direction;
    emit CurrentWordChanged(square, direction);
}

void TXwdGame::BeginGroup()
{
    // Only the outermost BeginGroup emits; nested groups only raise the depth.
    if (FGroupDepth++ == 0)
        emit GroupBegun();
}

void TXwdGame::EndGroup()
{
    // An EndGroup with no open group is ignored, so the depth never goes below zero.
    if (FGroupDepth > 0 && --FGroupDepth == 0)
        emit GroupEnded();
}

TXwdGame& Game()
{
    // A function-local static is built on its first call, so Puzzle and PuzzleModified below can
    // bind to it during static initialisation.
    static TXwdGame game;
    return game;
}

TXwdPuzzle& GameRecord()
{
    return Game().FPuzzle;
}

bool& GameModified()
{
    return Game().FModified;
}

TXwdPuzzle& Puzzle = GameRecord();
bool& PuzzleModified = GameModified();

void LoadPuzzle(const QString& fileName)
{
    TXwdPuzzle record;
    LoadPuzzleRecord(record, fileName);
    Game().ReplaceRecord(record);
}

void SavePuzzle(const QString& fileName)
{
    SavePuzzleRecord(Puzzle, fileName);
    // Runs only after the save returns; if SavePuzzleRecord throws, the puzzle stays marked
    // modified.
    Game().SetModified(false);
}
