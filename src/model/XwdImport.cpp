/*
 * Turns a downloaded crossword into a puzzle record. The format is detected from the bytes and the
 * file name, one reader fills a TImportedPuzzle, and ConvertImported checks it against the game's
 * limits. ConvertImported pads the grid to a square, encodes answers and saved letters in
 * Windows-1252, picks the smallest alphabet that covers them, and matches the clues to the game's
 * own numbering. Any rule it cannot meet ends in a one-line refusal; anything merely lost becomes
 * a warning.
 */
#include "XwdImport.h"

#include "Cp1252.h"
#include "XwdErrors.h"
#include "XwdNumbering.h"
#include "XwdRecordBuild.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <set>

namespace {

// Sources are tens of kilobytes; anything much bigger is the wrong file.
constexpr qint64 MaxSourceBytes = 4 << 20;

QString Square(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// A character for a message: shown as itself, or by its code when it is
// invisible or would break the line.
QString CharText(char32_t c)
{
    // Invisible or line-breaking characters are shown by code; a tab, for instance, gives
    // "U+0009".
    const QChar::Category kind = QChar::category(c);
    if (kind == QChar::Other_Control || kind == QChar::Other_Format || QChar::isSpace(c)
        || kind == QChar::Other_Surrogate || kind == QChar::Other_NotAssigned)
        return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return QString::fromUcs4(&c, 1);
}

QString Plural(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// A grid letter in upper case: a..z and the accented small letters fold
// (ß has no capital of one letter and stays).
char32_t FoldLetter(char32_t c)
{
    return c == U'\u00DF' ? c : char32_t(QChar::toUpper(c));
}

// The record's byte for an answer letter, or why there is none.
int LetterCode(char32_t c, int x, int y, QString& refusal)
{
    const int code = Cp1252::FromUnicode(c);
    // Characters with no mapping are refused, and so is anything in the Unicode range 0x80..0x9F,
    // whatever FromUnicode returns for it.
    if (code < 0 || (c >= 0x80 && c <= 0x9F)) {
        refusal = QStringLiteral("the letter '%1' at %2 has no Windows-1252 code")
                      .arg(CharText(c), Square(x, y));
        return -1;
    }
    if (code == BlockChar) {
        refusal = QStringLiteral("the letter '%1' at %2 has the code the game keeps for black squares")
                      .arg(CharText(c), Square(x, y));
        return -1;
    }
    // Letters beyond A..Z are left to the choice of alphabet.
    if (code < 128 && !(code >= 'A' && code <= 'Z')) {
        refusal = QStringLiteral("'%1' at %2 is not a letter the game can use")
                      .arg(CharText(c), Square(x, y));
        return -1;
    }
    return code;
}

// The smallest alphabet code whose letters cover every code used, or -1.
int SmallestAlphabet(const std::set<int>& codes)
{
    // Alphabets are tried from 0 to 8 and the first that covers the codes wins. Codes below 128
    // are not checked against the keys, so answers of only A..Z give alphabet 0.
    for (int a = 0; a <= 8; ++a) {
        const TAllowedKeys keys = AllowedKeysFor(a);
        if (std::all_of(codes.begin(), codes.end(), [&](int c) { return c < 128 || keys.Contains(c); }))
            return a;
    }
    return -1;
}

// A clue's text as one line of Windows-1252 of at most 80 bytes; notes what
// it had to change.
QByteArray ClueBytes(const QString& text, const QString& label, QStringList& warnings)
{
    QString flat;
    // Control characters and whitespace become spaces, and simplified() then trims and collapses
    // the runs, so "Big\n\tdog " becomes "Big dog".
    for (const QChar c : text)
        flat += c.category() == QChar::Other_Control || c.isSpace() ? QChar(u' ') : c;
    flat = flat.simplified();
    QByteArray bytes;
    QStringList missing;
    for (const char32_t c : flat.toUcs4()) {
        const int code = Cp1252::FromUnicode(c);
        // Each character with no code becomes one "?", and each distinct character is named once
        // in the warning.
        if (code < 0 || (c >= 0x80 && c <= 0x9F)) {
            bytes += '?';
            if (!missing.contains(CharText(c)))
                missing << CharText(c);
        } else {
            bytes += char(code);
        }
    }
    if (!missing.isEmpty())
        warnings << QStringLiteral("clue %1: %2 no Windows-1252 code and %3 as \"?\"")
                        .arg(label, missing.join(QStringLiteral(", ")) + (missing.size() == 1 ? QStringLiteral(" has")
                                                                                             : QStringLiteral(" have")),
                             missing.size() == 1 ? QStringLiteral("shows") : QStringLiteral("show"));
    // Keeps room for the three dots. Example with a limit of 80: cut holds 77 bytes; if byte 77 is
    // inside a word and the last space is at 70, cut becomes 70 bytes and the warning says 73.
    if (bytes.size() > XwdMaxClueLength) {
        // Cut at the last word that fits with the dots.
        QByteArray cut = bytes.left(XwdMaxClueLength - 3);
        const qsizetype space = cut.lastIndexOf(' ');
        // The index is in range because bytes is longer than the limit. If the next byte is a
        // space, the cut already ends on a whole word. With no space beyond position 0, the word
        // is cut where it stands.
        if (space > 0 && bytes[cut.size()] != ' ')
            cut.truncate(space);
        while (cut.endsWith(' '))
            cut.chop(1);
        warnings << QStringLiteral("clue %1 is %2 bytes and was shortened to %3")
                        .arg(label).arg(bytes.size()).arg(cut.size() + 3);
        bytes = cut + "...";
    }
    return bytes;
}

QByteArray ReadLimited(const QString& path, QString& error)
{
    if (QFileInfo(path).isDir()) {
        error = QStringLiteral("it is a folder");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open it: ") + file.errorString();
        return {};
    }
    // Reading one byte past the limit shows an oversized file without reading all of it. The bytes
    // are returned even on error, so callers must test error first.
    const QByteArray bytes = file.read(MaxSourceBytes + 1);
    if (file.error() != QFileDevice::NoError)
        error = QStringLiteral("cannot read it: ") + file.errorString();
    else if (bytes.size() > MaxSourceBytes)
        error = QStringLiteral("it is over 4 MiB, too big for a crossword");
    return bytes;
}

// A refusal is one line, whatever of the source it quotes.
TImportResult Refused(const QString& why)
{
    // Each control character or line or paragraph separator is replaced by one space; runs are not
    // collapsed.
    TImportResult r;
    r.Refusal = why;
    for (QChar& c : r.Refusal)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    return r;
}

} // namespace

bool IsImportSourceName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("puz") || suffix == QLatin1String("ipuz")
           || suffix == QLatin1String("xd");
}

TImportFormat DetectImportFormat(const QByteArray& bytes, const QString& fileName)
{
    // The .puz magic with its terminating NUL, found anywhere, settles the format before the name
    // is consulted.
    if (bytes.contains(QByteArrayView("ACROSS&DOWN\0", 12)))
        return TImportFormat::Puz;
    QByteArray start = bytes.left(64);
    // A UTF-8 byte order mark would otherwise hide the opening brace of JSON.
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3);
    start = start.trimmed();
    if (start.startsWith('{') || start.startsWith("ipuz("))
        return TImportFormat::Ipuz;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("puz"))
        return TImportFormat::Puz;
    if (suffix == QLatin1String("ipuz"))
        return TImportFormat::Ipuz;
    // Unknown is returned only when the name matches no format and the bytes are all whitespace.
    if (suffix == QLatin1String("xd") || !bytes.trimmed().isEmpty())
        return TImportFormat::Xd;
    return TImportFormat::Unknown;
}

TImportResult ConvertImported(const TImportedPuzzle& src)
{
    const int w = src.Width, h = src.Height;
    // A cell count that disagrees with Width x Height is refused as an empty grid too.
    if (w < 1 || h < 1 || src.Cells.size() != size_t(w) * size_t(h))
        return Refused(QStringLiteral("the grid is empty"));
    if (w > XwdMaxSize || h > XwdMaxSize)
        return Refused(QStringLiteral("the grid is %1 x %2; the game holds at most %3 x %3")
                           .arg(w).arg(h).arg(XwdMaxSize));

    TImportResult result;
    QStringList& warnings = result.Warnings;
    warnings = src.Warnings;

    // A rectangle becomes a square, black on the right or at the bottom.
    const int n = std::max(w, h);
    TXwdPuzzle grid;
    grid.Clear();
    grid.SetSize(std::int16_t(n));
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            grid.SetAnswer(x, y, BlockChar);

    std::set<int> codes;
    // A reader that counted rebus squares gives the start value. Only when it gave 0 are
    // multi-letter answers counted here, so no square is counted twice.
    int rebus = src.RebusSquares, unknown = 0, circled = 0;
    QString refusal;
    for (int y = 1; y <= h; ++y) {
        for (int x = 1; x <= w; ++x) {
            const TImportedPuzzle::TCell& cell = src.Cells[size_t((y - 1) * w + (x - 1))];
            if (cell.Black)
                continue;
            circled += cell.Circled ? 1 : 0;
            const QList<uint> answer = cell.Answer.trimmed().toUcs4();
            // A white square with no answer is stored as a space and counted for the warning.
            if (answer.isEmpty()) {
                ++unknown;
                grid.SetAnswer(x, y, ' ');
                continue;
            }
            if (answer.size() > 1 && src.RebusSquares == 0)
                ++rebus;
            // Only the first character of a rebus answer is kept; the first unusable letter
            // refuses the whole import.
            const int code = LetterCode(FoldLetter(answer[0]), x, y, refusal);
            if (code < 0)
                return Refused(refusal);
            codes.insert(code);
            grid.SetAnswer(x, y, std::uint8_t(code));
        }
    }
    const int alphabet = SmallestAlphabet(codes);
    if (alphabet < 0) {
        QStringList letters;
        // Only codes of 128 and above are listed, since the rest never decide the alphabet.
        for (int c : codes)
            if (c >= 128)
                letters << Cp1252::ToQString(QByteArray(1, char(c)));
        return Refused(QStringLiteral("no alphabet of the game has all of its letters (%1)")
                           .arg(letters.join(QStringLiteral(" "))));
    }

    // The solver's saved letters, where the game could have typed them.
    const TAllowedKeys keys = AllowedKeysFor(alphabet);
    int dropped = 0;
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            const TImportedPuzzle::TCell& cell = src.Cells[size_t((y - 1) * w + (x - 1))];
            const QList<uint> entry = cell.Entry.trimmed().toUcs4();
            if (cell.Black || entry.isEmpty())
                continue;
            const int code = Cp1252::FromUnicode(FoldLetter(entry[0]));
            // A saved letter is kept only if it could be typed: above space, not '+', and among
            // the chosen alphabet's keys. Anything else is counted as dropped.
            if (code > ' ' && code != '+' && keys.Contains(code))
                grid.SetEntry(x, y, std::uint8_t(code));
            else
                ++dropped;
        }

    // The clues against the game's own numbering.
    const std::vector<TClueEntry> starts = ClueEntries(grid, TClueList::Combined);
    if (starts.empty())
        return Refused(QStringLiteral("the grid has no words"));
    if (starts.size() > size_t(XwdClueSlots))
        return Refused(QStringLiteral("the grid has %1 clues; the game holds at most %2")
                           .arg(starts.size()).arg(XwdClueSlots));
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            const int printed = src.Cells[size_t((y - 1) * w + (x - 1))].Number;
            const bool startsWord = IsAcrossStart(grid, x, y) || IsDownStart(grid, x, y);
            // Printed numbers of 0, or numbers on squares that start no word, are ignored; a
            // disagreeing number on a word start refuses the import.
            if (printed > 0 && startsWord && printed != SquareNumber(grid, x, y))
                return Refused(QStringLiteral("the square at %1 is numbered %2; the game numbers it %3")
                                   .arg(Square(x, y)).arg(printed).arg(SquareNumber(grid, x, y)));
        }
    QHash<QString, size_t> index;
    for (size_t k = 0; k < starts.size(); ++k)
        index.insert(ClueLabel(starts[k].Number, starts[k].Direction), k);
    std::vector<const TImportedPuzzle::TClue*> given(starts.size(), nullptr);
    // A label that matches no word is refused, and the reason depends on whether the game uses
    // that number at all.
    for (const TImportedPuzzle::TClue& c : src.Clues) {
        const QString label = ClueLabel(c.Number, c.Direction);
        const auto it = index.constFind(label);
        if (it == index.constEnd()) {
            const bool numbered = std::any_of(starts.begin(), starts.end(),
                                              [&](const TClueEntry& e) { return e.Number == c.Number; });
            const QString dir = c.Direction == 1 ? QStringLiteral("across") : QStringLiteral("down");
            return Refused(numbered ? QStringLiteral("clue %1 does not fit the game's numbering: no %2 word "
                                                     "starts at square %3")
                                          .arg(label, dir).arg(c.Number)
                                    : QStringLiteral("clue %1 does not fit the game's numbering: the grid "
                                                     "has no square %2")
                                          .arg(label).arg(c.Number));
        }
        // given holds one clue per word, so a second clue with the same label is refused.
        if (given[*it])
            return Refused(QStringLiteral("clue %1 is given twice").arg(label));
        given[*it] = &c;
    }
    std::vector<QByteArray> texts;
    // Texts follow the game's numbering order, not the source's, and a word left without a clue
    // refuses the import.
    for (size_t k = 0; k < starts.size(); ++k) {
        const QString label = ClueLabel(starts[k].Number, starts[k].Direction);
        if (!given[k])
            return Refused(QStringLiteral("there is no clue for %1").arg(label));
        texts.push_back(ClueBytes(given[k]->Text, label, warnings));
    }

    result.Record = BuildPuzzleRecord(grid, alphabet, texts);
    // These warnings come after the reader's own and the clue warnings.
    if (rebus > 0)
        warnings << (rebus == 1 ? QStringLiteral("1 rebus square keeps only its first letter")
                                : QStringLiteral("%1 rebus squares keep only their first letters").arg(rebus));
    if (circled > 0)
        warnings << (circled == 1 ? QStringLiteral("1 circled square loses its circle")
                                  : QStringLiteral("%1 circled squares lose their circles").arg(circled));
    if (src.HasNotes)
        warnings << QStringLiteral("the notes are left out");
    if (unknown > 0)
        warnings << QStringLiteral("%1 no answer; the game shows \"?\" there").arg(Plural(unknown, "square has", "squares have"));
    if (dropped > 0)
        warnings << QStringLiteral("%1 the game cannot type left out").arg(Plural(dropped, "saved letter", "saved letters"));
    // Ok is set only after every check has passed and the record is built.
    result.Ok = true;
    return result;
}

TImportResult ImportPuzzleBytes(const QByteArray& bytes, TImportFormat format)
{
    TImportedPuzzle source;
    QString refusal;
    bool read = false;
    switch (format) {
    case TImportFormat::Puz:
        read = ReadPuzSource(bytes, source, refusal);
        break;
    case TImportFormat::Ipuz:
        read = ReadIpuzSource(bytes, source, refusal);
        break;
    case TImportFormat::Xd:
        read = ReadXdSource(bytes, source, refusal);
        break;
    case TImportFormat::Unknown:
        // Unknown carries no reader, so it is refused as empty.
        refusal = QStringLiteral("it is empty");
        break;
    }
    return read ? ConvertImported(source) : Refused(refusal);
}

TImportResult ImportPuzzleBytes(const QByteArray& bytes, const QString& fileName)
{
    return ImportPuzzleBytes(bytes, DetectImportFormat(bytes, fileName));
}

TImportResult ImportPuzzleFile(const QString& source, const QString& out, bool overwrite)
{
    // The existence check comes before reading, and out is written only after conversion succeeds.
    // A write failure that throws EInOutError becomes a refusal that names out.
    if (!overwrite && QFileInfo::exists(out))
        return Refused(QStringLiteral("%1 exists already").arg(QFileInfo(out).fileName()));
    QString error;
    const QByteArray bytes = ReadLimited(source, error);
    if (!error.isEmpty())
        return Refused(error);
    TImportResult result = ImportPuzzleBytes(bytes, source);
    if (!result.Ok)
        return result;
    try {
        SavePuzzleRecord(result.Record, out);
    } catch (const EInOutError& e) {
        return Refused(QStringLiteral("cannot write %1: %2").arg(out, e.Message()));
    }
    return result;
}
