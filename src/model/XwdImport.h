#pragma once
// Importing crosswords from the three formats people download them in:
// the binary ".puz", ipuz JSON (".ipuz") and the xd text format (".xd").
// Each reader turns its source into a TImportedPuzzle; one conversion makes
// the record from it, so the rules of the record live in one place.

#include "XwdPuzzle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

enum class TImportFormat { Unknown, Puz, Ipuz, Xd };

// A puzzle as a source gives it, before it is fitted into a record.
struct TImportedPuzzle {
    struct TCell {
        bool Black = false;
        QString Answer; // the solution, as the source writes it (a rebus is longer)
        QString Entry;  // the solver's saved letter, empty for none
        int Number = 0; // the number the source prints in the square, 0 when it does not say
        bool Circled = false;
    };
    struct TClue {
        int Number = 0;
        int Direction = 1; // 1 across, 2 down
        QString Text;
    };
    int Width = 0;
    int Height = 0;
    std::vector<TCell> Cells; // row by row
    std::vector<TClue> Clues; // in any order
    int RebusSquares = 0;
    bool HasNotes = false;
    QStringList Warnings; // what the reader noticed (a checksum, say)

    TCell& At(int x, int y) { return Cells[size_t((y - 1) * Width + (x - 1))]; }
};

struct TImportResult {
    bool Ok = false;
    TXwdPuzzle Record = {}; // the finished puzzle when Ok
    QString Refusal;        // why not, one line, when not Ok
    QStringList Warnings;   // what was changed or left out, when Ok
};

// The format by content: the binary header anywhere in the bytes, JSON (or
// the old "ipuz(...)" wrapper), else by the extension of fileName, else xd
// when it has a grid.
TImportFormat DetectImportFormat(const QByteArray& bytes, const QString& fileName);
// True for the extensions of the formats above, in any case.
bool IsImportSourceName(const QString& fileName);

// The readers: false with a one-line reason when the source cannot be read.
bool ReadPuzSource(const QByteArray& bytes, TImportedPuzzle& out, QString& refusal);
bool ReadIpuzSource(const QByteArray& bytes, TImportedPuzzle& out, QString& refusal);
bool ReadXdSource(const QByteArray& bytes, TImportedPuzzle& out, QString& refusal);

// The record for an imported puzzle, or why the game cannot hold it.
TImportResult ConvertImported(const TImportedPuzzle& source);

// Reading and converting in one, the format detected as above.
TImportResult ImportPuzzleBytes(const QByteArray& bytes, const QString& fileName);
TImportResult ImportPuzzleBytes(const QByteArray& bytes, TImportFormat format);

// Imports the file source into the record file out, written through the
// atomic save. An existing out is refused unless overwrite is set. On any
// refusal nothing is written.
TImportResult ImportPuzzleFile(const QString& source, const QString& out, bool overwrite);
