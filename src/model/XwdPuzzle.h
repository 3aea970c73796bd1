#pragma once
// The puzzle record: one ".xwd" file is exactly one 17818-byte record. The
// bytes in memory are the bytes of the file; every 16-bit field is read
// little-endian byte by byte, so the layout holds on any host.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

constexpr int XwdMaxSize = 23;         // the grids are always 23 x 23
constexpr int XwdClueSlots = 180;
constexpr int XwdClueSlotBytes = 81;   // length byte + 80 bytes
constexpr int XwdMaxClueLength = 80;
constexpr std::size_t XwdRecordSize = 17818;
constexpr std::uint8_t BlockChar = 219; // a black square in Answers

struct TXwdPuzzle {
    std::uint8_t SizeBytes[2];                        // signed 16-bit
    std::uint8_t Answers[XwdMaxSize][XwdMaxSize];     // [x - 1][y - 1]
    std::uint8_t Entries[XwdMaxSize][XwdMaxSize];     // 0 = empty
    std::uint8_t ClueRefs[XwdMaxSize][XwdMaxSize][4]; // Across, Down (u16 LE)
    std::uint8_t ClueTexts[XwdClueSlots][XwdClueSlotBytes];
    std::uint8_t Reserved[61];
    std::uint8_t Alphabet;

    std::int16_t Size() const
    {
        return std::int16_t(std::uint16_t(SizeBytes[0] | (SizeBytes[1] << 8)));
    }
    void SetSize(std::int16_t n)
    {
        SizeBytes[0] = std::uint8_t(std::uint16_t(n) & 0xFF);
        SizeBytes[1] = std::uint8_t(std::uint16_t(n) >> 8);
    }
    // Size when it is a usable grid size (1..23), otherwise 0: the loops over
    // the grid use this so that a corrupt Size never indexes outside the record.
    int GridSize() const
    {
        const int n = Size();
        return n >= 1 && n <= XwdMaxSize ? n : 0;
    }
    static bool InRecord(int x, int y)
    {
        return x >= 1 && x <= XwdMaxSize && y >= 1 && y <= XwdMaxSize;
    }

    // Squares outside the 23 x 23 record read as black, entries as empty.
    std::uint8_t Answer(int x, int y) const
    {
        return InRecord(x, y) ? Answers[x - 1][y - 1] : BlockChar;
    }
    // A square is black by its answer byte alone; Entries never make one
    // (under Alphabet 8 an entry of 219 is a capital U with circumflex).
    bool IsBlack(int x, int y) const { return Answer(x, y) == BlockChar; }
    std::uint8_t Entry(int x, int y) const
    {
        return InRecord(x, y) ? Entries[x - 1][y - 1] : 0;
    }
    // The character a square shows, 0 for none: nothing on a black square;
    // on a letter square its entry, or with answers shown its answer, a
    // space answer as "?". Every non-zero result is drawn as a letter.
    std::uint8_t ShownChar(int x, int y, bool showAnswers) const
    {
        if (IsBlack(x, y))
            return 0;
        if (!showAnswers)
            return Entry(x, y);
        const std::uint8_t a = Answer(x, y);
        return a == ' ' ? std::uint8_t('?') : a;
    }
    void SetEntry(int x, int y, std::uint8_t c)
    {
        if (InRecord(x, y))
            Entries[x - 1][y - 1] = c;
    }
    void SetAnswer(int x, int y, std::uint8_t c)
    {
        if (InRecord(x, y))
            Answers[x - 1][y - 1] = c;
    }
    std::uint16_t AcrossRef(int x, int y) const { return RefAt(x, y, 0); }
    std::uint16_t DownRef(int x, int y) const { return RefAt(x, y, 2); }
    void SetClueRefs(int x, int y, std::uint16_t across, std::uint16_t down);

    // Clue text of slot k (1..180) as stored bytes; empty for a slot outside
    // 1..180 or a length byte above 80.
    QByteArray ClueText(int k) const;
    int ClueLengthByte(int k) const;
    // Sets length byte and text (cut at 80 bytes); the bytes after it stay.
    void SetClueText(int k, const QByteArray& text);

    const char* Bytes() const { return reinterpret_cast<const char*>(this); }
    char* Bytes() { return reinterpret_cast<char*>(this); }
    void Clear();

private:
    std::uint16_t RefAt(int x, int y, int offset) const
    {
        if (!InRecord(x, y))
            return 0;
        const std::uint8_t* p = ClueRefs[x - 1][y - 1] + offset;
        return std::uint16_t(p[0] | (p[1] << 8));
    }
};

static_assert(sizeof(TXwdPuzzle) == XwdRecordSize, "record must be 17818 bytes");
static_assert(offsetof(TXwdPuzzle, SizeBytes) == 0);
static_assert(offsetof(TXwdPuzzle, Answers) == 2);
static_assert(offsetof(TXwdPuzzle, Entries) == 531);
static_assert(offsetof(TXwdPuzzle, ClueRefs) == 1060);
static_assert(offsetof(TXwdPuzzle, ClueTexts) == 3176);
static_assert(offsetof(TXwdPuzzle, Reserved) == 17756);
static_assert(offsetof(TXwdPuzzle, Alphabet) == 17817);

// a..z to A..Z and nothing else: accented letters keep their case.
int AsciiUpper(int code);
QString AsciiUpper(const QString& text);
// A puzzle's title: the file name part of fileName without its last four
// characters (the ".xwd"), in ASCII upper case.
QString PuzzleTitle(const QString& fileName);

// The one puzzle in memory, zero-filled at start-up: the game's record
// (XwdGame.h), which changes it.
extern TXwdPuzzle& Puzzle;
// Set by every character stored into Entries; cleared by saving, recycling
// and reverting; opening another puzzle leaves it alone.
extern bool& PuzzleModified;

// Reads a whole record from fileName into dest. The file must exist and be
// writable (a read-only puzzle cannot be opened). dest changes only when a
// whole record was read; on failure EInOutError is raised and dest is as it
// was. A longer file is read without complaint: only its first record counts.
void LoadPuzzleRecord(TXwdPuzzle& dest, const QString& fileName);

// Writes the record to fileName atomically: a temporary file in the same
// folder is written, flushed and renamed over the old one, which keeps its
// permissions; a symbolic link is written through to its target. On failure
// EInOutError is raised and the old file is untouched. Only when no
// temporary file can be made in the folder, or the file has more than one
// hard link, is an existing writable file overwritten in place instead (a
// failure there may leave it damaged). A read-only file is refused (5).
void SavePuzzleRecord(const TXwdPuzzle& source, const QString& fileName);

// A save cut short (the program killed between writing and renaming) leaves
// its hidden temporary file behind: "." + the puzzle's name + "." and six
// letters or digits. Removes from folder the regular files of exactly that
// name, for a name ending in ".xwd" in any case, no longer than a record
// and last written more than a minute ago (a younger one may be a save
// still running). Returns how many it removed.
int RemoveLeftoverSaveFiles(const QString& folder);

// The game's puzzle: LoadPuzzle replaces the record and leaves
// PuzzleModified alone; SavePuzzle clears it after a successful write only.
void LoadPuzzle(const QString& fileName);
void SavePuzzle(const QString& fileName);
