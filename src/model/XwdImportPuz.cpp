// The binary ".puz" format: a header with checksums, the solution and the
// solver's grid (width x height bytes each, row by row), NUL-terminated
// strings (title, author, copyright, the clues, the notes), then optional
// sections of extra square data.

#include "XwdImport.h"

#include "Cp1252.h"

#include <algorithm>
#include <cstdint>

namespace {

const QByteArrayView Magic("ACROSS&DOWN\0", 12);

// Offsets from the start of the header, which begins 2 bytes before Magic.
constexpr int MagicAt = 0x02;
constexpr int CibChecksumAt = 0x0E;
constexpr int MaskedLowAt = 0x10;
constexpr int MaskedHighAt = 0x14;
constexpr int VersionAt = 0x18;
constexpr int CibAt = 0x2C; // width, height, clue count, bitmask, scrambled tag
constexpr int CibLength = 8;
constexpr int WidthAt = 0x2C;
constexpr int HeightAt = 0x2D;
constexpr int ClueCountAt = 0x2E;
constexpr int ScrambledAt = 0x32;
constexpr int HeaderLength = 0x34;

std::uint16_t Word(const QByteArray& b, qsizetype at)
{
    return std::uint16_t(std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8));
}

std::uint16_t Checksum(QByteArrayView data, std::uint16_t sum)
{
    for (const char c : data) {
        sum = (sum & 1) ? std::uint16_t((sum >> 1) + 0x8000) : std::uint16_t(sum >> 1);
        sum = std::uint16_t(sum + std::uint8_t(c));
    }
    return sum;
}

// The format says ISO-8859-1, but the programs that write it put Windows-1252
// quotes and dashes at 0x80..0x9F, where ISO-8859-1 has only control codes.
QString Text(const QByteArray& bytes)
{
    return Cp1252::ToQString(bytes);
}

struct TStrings {
    QByteArray Title, Author, Copyright, Notes;
    std::vector<QByteArray> Clues;
};

// The checksum over the strings, as the format defines it: the first three
// and the notes with their NUL and only when not empty, the clues without.
std::uint16_t TextChecksum(const TStrings& s, bool withNotes, std::uint16_t sum)
{
    for (const QByteArray* t : {&s.Title, &s.Author, &s.Copyright})
        if (!t->isEmpty())
            sum = Checksum(QByteArray(*t + '\0'), sum);
    for (const QByteArray& c : s.Clues)
        sum = Checksum(c, sum);
    if (withNotes && !s.Notes.isEmpty())
        sum = Checksum(QByteArray(s.Notes + '\0'), sum);
    return sum;
}

bool IsBlackByte(char c)
{
    return c == '.' || c == ':';
}

} // namespace

bool ReadPuzSource(const QByteArray& bytes, TImportedPuzzle& out, QString& refusal)
{
    const qsizetype magic = bytes.indexOf(Magic);
    if (magic < 0) {
        refusal = QStringLiteral("it has no ACROSS&DOWN header");
        return false;
    }
    // Anything before the header (a mail or web wrapper) is passed over.
    const qsizetype base = magic - MagicAt;
    if (base < 0 || bytes.size() < base + HeaderLength) {
        refusal = QStringLiteral("its header is cut short");
        return false;
    }
    const QByteArray header = bytes.mid(base, HeaderLength);
    const int w = std::uint8_t(header[WidthAt]);
    const int h = std::uint8_t(header[HeightAt]);
    const int clueCount = Word(header, ClueCountAt);
    if (Word(header, ScrambledAt) & 0x0004) {
        refusal = QStringLiteral("its answers are scrambled; unlock the puzzle where it was made, then import it");
        return false;
    }
    if (w < 1 || h < 1) {
        refusal = QStringLiteral("its grid is %1 x %2").arg(w).arg(h);
        return false;
    }
    qsizetype pos = base + HeaderLength;
    const qsizetype squares = qsizetype(w) * h;
    if (bytes.size() < pos + 2 * squares) {
        refusal = QStringLiteral("the file ends inside its grids");
        return false;
    }
    const QByteArray solution = bytes.mid(pos, squares);
    const QByteArray fill = bytes.mid(pos + squares, squares);
    pos += 2 * squares;

    auto readString = [&](QByteArray& s) {
        const qsizetype end = bytes.indexOf('\0', pos);
        if (end < 0)
            return false;
        s = bytes.mid(pos, end - pos);
        pos = end + 1;
        return true;
    };
    TStrings s;
    s.Clues.resize(size_t(clueCount));
    bool whole = readString(s.Title) && readString(s.Author) && readString(s.Copyright);
    for (size_t i = 0; whole && i < s.Clues.size(); ++i)
        whole = readString(s.Clues[i]);
    if (!whole) {
        refusal = QStringLiteral("the file ends inside its clues");
        return false;
    }
    readString(s.Notes); // some writers leave the last NUL off; the notes are not kept anyway

    // Sections of extra square data follow; whatever is not one of them is
    // trailing junk and ends the reading.
    int rebus = 0;
    QByteArray extras; // per square; bit 0x80 a circle
    while (pos + 8 <= bytes.size()) {
        const QByteArray name = bytes.mid(pos, 4);
        const int length = Word(bytes, pos + 4);
        if (!(name == "GRBS" || name == "RTBL" || name == "GEXT" || name == "LTIM" || name == "RUSR")
            || pos + 8 + length > bytes.size())
            break;
        const QByteArray data = bytes.mid(pos + 8, length);
        if (name == "GRBS" && length == squares)
            rebus = int(std::count_if(data.begin(), data.end(), [](char c) { return c != 0; }));
        if (name == "GEXT" && length == squares)
            extras = data;
        pos += 8 + length + 1;
    }

    // Checksums: a mismatch is reported, and the puzzle is read all the same.
    const QByteArray version = header.mid(VersionAt, 3);
    const bool withNotes = version >= "1.3";
    const std::uint16_t cib = Checksum(header.mid(CibAt, CibLength), 0);
    std::uint16_t whole16 = Checksum(solution, cib);
    whole16 = Checksum(fill, whole16);
    whole16 = TextChecksum(s, withNotes, whole16);
    const std::uint16_t parts[4] = {cib, Checksum(solution, 0), Checksum(fill, 0),
                                    TextChecksum(s, withNotes, 0)};
    const char low[] = "ICHE", high[] = "ATED";
    bool masked = true;
    for (int i = 0; i < 4; ++i)
        masked = masked && std::uint8_t(header[MaskedLowAt + i]) == (std::uint8_t(low[i]) ^ (parts[i] & 0xFF))
                 && std::uint8_t(header[MaskedHighAt + i]) == (std::uint8_t(high[i]) ^ (parts[i] >> 8));
    if (Word(header, 0) != whole16 || Word(header, CibChecksumAt) != cib || !masked)
        out.Warnings << QStringLiteral("its checksums do not match; it may be damaged, and was imported as it is");

    out.Width = w;
    out.Height = h;
    out.Cells.assign(size_t(squares), {});
    for (qsizetype i = 0; i < squares; ++i) {
        TImportedPuzzle::TCell& cell = out.Cells[size_t(i)];
        cell.Black = IsBlackByte(solution[i]);
        if (!cell.Black) {
            cell.Circled = i < extras.size() && (std::uint8_t(extras[i]) & 0x80);
            cell.Answer = Text(solution.mid(i, 1));
            if (fill[i] != '-' && !IsBlackByte(fill[i]))
                cell.Entry = Text(fill.mid(i, 1));
        }
    }
    out.RebusSquares = rebus;
    out.HasNotes = !s.Notes.isEmpty();

    // The clues come in the order of the format's numbering: by square, the
    // across clue before the down clue.
    auto black = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || out.Cells[size_t(y * w + x)].Black;
    };
    struct TStart {
        int Number, Direction;
    };
    std::vector<TStart> starts;
    int number = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (black(x, y))
                continue;
            const bool across = black(x - 1, y) && !black(x + 1, y);
            const bool down = black(x, y - 1) && !black(x, y + 1);
            number += across || down ? 1 : 0;
            if (across)
                starts.push_back({number, 1});
            if (down)
                starts.push_back({number, 2});
        }
    if (starts.size() != s.Clues.size()) {
        refusal = QStringLiteral("it has %1 clues for %2 words").arg(s.Clues.size()).arg(starts.size());
        return false;
    }
    for (size_t i = 0; i < starts.size(); ++i)
        out.Clues.push_back({starts[i].Number, starts[i].Direction, Text(s.Clues[i])});
    return true;
}
