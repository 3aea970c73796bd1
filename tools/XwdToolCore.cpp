/*
 * Checks a puzzle record for problems the game would trip on, prints clue and grid listings as
 * UTF-8 text, and reads a plain-text puzzle source into a record. CheckPuzzle scans answer
 * letters, the combined clue entries, their slots, length bytes and ClueRefs, and gathers messages
 * through TReport, which keeps only a few lines of each kind. ReadPuzzleSource splits the source
 * into lines and reads an optional alphabet line, a grid ended by a blank line, and then clue
 * lines. It matches the clues against the word starts of a scratch grid, reports clues that are
 * unknown, repeated, out of order or missing, and builds the record only when no problem was
 * found. Each problem carries the 1-based line it belongs to, and the problems are sorted by line.
 */
#include "XwdToolCore.h"

#include "Cp1252.h"
#include "XwdNumbering.h"
#include "XwdWords.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace {

// Beyond this many reports of one kind a garbage file would only scroll.
constexpr int ReportsPerKind = 10;

// Groups messages by a kind string. Each kind keeps only its first ReportsPerKind messages, and
// Finish adds one tally line for each kind that went over.
class TReport {
public:
    void Add(const char* kind, const QString& message)
    {
        // Kinds are compared by their text with strcmp, not by pointer, so two equal literals
        // count as one kind.
        auto it = std::find_if(FKinds.begin(), FKinds.end(),
                               [&](const TKind& k) { return std::strcmp(k.Name, kind) == 0; });
        if (it == FKinds.end()) {
            FKinds.push_back({kind, 0});
            // push_back may invalidate the iterator that find_if returned, so it is taken again as
            // the new last element.
            it = FKinds.end() - 1;
        }
        // Count still rises past the cap so that Finish can say how many were dropped. For
        // example, 13 "letter" reports keep 10 lines and add "... and 3 more like these".
        if (++it->Count <= ReportsPerKind)
            FLines << message;
    }
    QStringList Finish() const
    {
        // Tally lines follow all the kept messages, in the order each kind was first added.
        QStringList out = FLines;
        for (const TKind& k : FKinds)
            if (k.Count > ReportsPerKind)
                out << QStringLiteral("... and %1 more like these").arg(k.Count - ReportsPerKind);
        return out;
    }

private:
    struct TKind {
        // The name is held as a pointer, not copied. Every Add call here passes a string literal,
        // so the pointer stays valid.
        const char* Name;
        int Count;
    };
    std::vector<TKind> FKinds;
    QStringList FLines;
};

QString Label(int number, int direction)
{
    // Direction 1 is across and any other value is down, so Label(12, 2) gives "12D".
    return QString::number(number) + (direction == 1 ? QLatin1Char('A') : QLatin1Char('D'));
}

QString Label(const TClueEntry& e)
{
    return Label(e.Number, e.Direction);
}

QString Square(int x, int y)
{
    return QStringLiteral("(%1, %2)").arg(x).arg(y);
}

// The letters a solver can type for an alphabet, plus the space that the
// format allows in a letter square.
bool IsAnswerLetter(const TAllowedKeys& keys, int code)
{
    // Codes below 128 must be a space or a capital A–Z. Higher codes depend on the alphabet's key
    // set, so lower-case ASCII is never an answer letter.
    return code == ' ' || (code >= 'A' && code <= 'Z') || (code >= 128 && keys.Contains(code));
}

TAllowedKeys LettersOf(int alphabet)
{
    return AllowedKeysFor(alphabet);
}

QString DescribeByte(int code)
{
    // Control characters and the space print only as a number, because quoting them would show
    // nothing readable. Other characters print both, for example "'A' (code 65)".
    const char32_t u = Cp1252::ToUnicode(static_cast<unsigned char>(code));
    if (QChar::category(u) == QChar::Other_Control || u == ' ')
        return QStringLiteral("code %1").arg(code);
    return QStringLiteral("'%1' (code %2)").arg(QString::fromUcs4(&u, 1)).arg(code);
}

// Clue texts and letters for a terminal: control characters (a stray line
// break, the C1 codes Windows-1252 leaves undefined) become '?'.
QString Printable(const QByteArray& bytes)
{
    QString s = Cp1252::ToQString(bytes);
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    return s;
}

} // namespace

// Returns readable problem lines for a record, and an empty list when none are found.
QStringList CheckPuzzle(const TXwdPuzzle& p)
{
    TReport report;
    const int size = p.Size();
    // The size and alphabet checks both run before the early return, so a record with both faults
    // reports both.
    if (p.GridSize() == 0)
        report.Add("size", QStringLiteral("size is %1; it must be 1..%2").arg(size).arg(XwdMaxSize));
    if (p.Alphabet > 8)
        report.Add("alphabet", QStringLiteral("alphabet code is %1; it must be 0..8").arg(p.Alphabet));
    const int n = p.GridSize();
    // Without a usable grid size no square can be read, so only the header problems are returned.
    if (n == 0)
        return report.Finish();

    const TAllowedKeys letters = LettersOf(p.Alphabet);
    // Squares are addressed from 1 on both axes.
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            if (!p.IsBlack(x, y) && !IsAnswerLetter(letters, p.Answer(x, y)))
                report.Add("letter", QStringLiteral("answer at %1 is %2, which alphabet %3 cannot type")
                                         .arg(Square(x, y), DescribeByte(p.Answer(x, y)))
                                         .arg(p.Alphabet));

    // The combined list holds across and down entries in one order. The k-th entry (counting from
    // 1) is expected to use clue slot k.
    const std::vector<TClueEntry> entries = ClueEntries(p, TClueList::Combined);
    if (entries.size() > size_t(XwdClueSlots))
        report.Add("count", QStringLiteral("the grid has %1 clues; a record holds at most %2")
                                .arg(entries.size()).arg(XwdClueSlots));

    // Index 0 is unused so that slots index the vector directly. This keeps the length byte of a
    // slot named by several entries from being reported more than once.
    std::vector<bool> lengthChecked(XwdClueSlots + 1, false);
    for (size_t i = 0; i < entries.size(); ++i) {
        const TClueEntry& e = entries[i];
        const int k = int(i) + 1;
        // The three slot checks exclude one another: no slot, slot out of range, or slot in the
        // wrong place. For example, the third entry holding slot 5 gives "has slot 5; in combined
        // clue order it is clue 3".
        if (e.Slot == 0)
            report.Add("slot", QStringLiteral("%1 has no clue slot").arg(Label(e)));
        else if (e.Slot > XwdClueSlots)
            report.Add("slot", QStringLiteral("%1 names slot %2; slots go up to %3")
                                   .arg(Label(e)).arg(e.Slot).arg(XwdClueSlots));
        else if (e.Slot != k)
            report.Add("slot", QStringLiteral("%1 has slot %2; in combined clue order it is clue %3")
                                   .arg(Label(e)).arg(e.Slot).arg(k));
        // An out-of-range slot cannot index lengthChecked or the clue data, so the rest of the
        // loop is skipped.
        if (e.Slot < 1 || e.Slot > XwdClueSlots)
            continue;
        if (!lengthChecked[e.Slot]) {
            lengthChecked[e.Slot] = true;
            const int len = p.ClueLengthByte(e.Slot);
            if (len > XwdMaxClueLength)
                report.Add("length", QStringLiteral("slot %1 (%2) has length byte %3; at most %4")
                                         .arg(e.Slot).arg(Label(e)).arg(len).arg(XwdMaxClueLength));
        }
        // The game goes from a clue to the word the combined list's entry names.
        const std::optional<TWordStart> f = ListEntryStart(p, TClueList::Combined, e.Slot - 1);
        // This runs only when the slot matches its place. If the combined list resolves slot k to
        // a different square or direction than entry e, the report names the square it resolved
        // to.
        if (e.Slot == k && f && (f->Square != QPoint(e.X, e.Y) || f->Direction != e.Direction))
            report.Add("stray", QStringLiteral("ClueRefs at %1 also name slot %2, so the game would "
                                               "take %3 to start there")
                                    .arg(Square(f->Square.x(), f->Square.y())).arg(e.Slot).arg(Label(e)));
    }
    return report.Finish();
}

QStringList CheckPuzzleBytes(const QByteArray& bytes)
{
    // Input shorter than one record cannot be checked. For longer input, only the first
    // XwdRecordSize bytes are copied and checked.
    if (size_t(bytes.size()) < XwdRecordSize)
        return {QStringLiteral("file is %1 bytes; a puzzle record is %2 bytes")
                    .arg(bytes.size()).arg(XwdRecordSize)};
    TXwdPuzzle p;
    std::memcpy(p.Bytes(), bytes.constData(), XwdRecordSize);
    return CheckPuzzle(p);
}

// Lists the across clues, then the down clues, with their numbers. Control characters become '?',
// and the result is UTF-8. An unusable grid size gives an empty result.
QByteArray ClueListing(const TXwdPuzzle& p)
{
    if (p.GridSize() == 0)
        return QByteArray();
    QString out = QStringLiteral("ACROSS\n");
    for (const TClueEntry& e : ClueEntries(p, TClueList::Across))
        out += Printable(e.Numbered()) + QLatin1Char('\n');
    out += QStringLiteral("\nDOWN\n");
    for (const TClueEntry& e : ClueEntries(p, TClueList::Down))
        out += Printable(e.Numbered()) + QLatin1Char('\n');
    return out.toUtf8();
}

QByteArray GridListing(const TXwdPuzzle& p)
{
    const int n = p.GridSize();
    if (n == 0)
        return QByteArray();
    // A space answer shows as '?', as the game shows it.
    auto letter = [](std::uint8_t code) {
        // Other codes are decoded one byte at a time from Windows-1252.
        return code == ' ' ? QStringLiteral("?") : Printable(QByteArray(1, char(code)));
    };
    // Each column is at least as wide as "ANSWERS", plus a three-space gap. For example, n=5 gives
    // width 10 and n=15 gives width 18.
    const int width = std::max(n, 7) + 3;
    QString out = QStringLiteral("ANSWERS").leftJustified(width) + QStringLiteral("ENTRIES\n");
    for (int y = 1; y <= n; ++y) {
        QString answers, entries;
        for (int x = 1; x <= n; ++x) {
            if (p.IsBlack(x, y)) {
                answers += QLatin1Char('#');
                entries += QLatin1Char('#');
            } else {
                answers += letter(p.Answer(x, y));
                // An entry byte of 0 is an unfilled square and prints as '.'.
                entries += p.Entry(x, y) == 0 ? QStringLiteral(".") : letter(p.Entry(x, y));
            }
        }
        out += answers.leftJustified(width) + entries + QLatin1Char('\n');
    }
    return out.toUtf8();
}

// ---------------------------------------------------------------------------
// Puzzle sources

namespace {

// Holds one parsed clue line. Direction is 1 for across and 2 for down, as Label expects. Text is
// already converted to Windows-1252.
struct TClueLine {
    int Line = 0;
    int Number = 0;
    int Direction = 1;
    QByteArray Text;
};

bool IsAlphabetLine(const QString& line)
{
    // Matches "alphabet" alone or followed by whitespace, in any case, so "Alphabet 4" matches and
    // "alphabets" does not.
    static const QRegularExpression re(QStringLiteral("^alphabet(\\s|$)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(line.trimmed()).hasMatch();
}

const QRegularExpression& ClueLineRe()
{
    // Captures a number of 1 to 6 digits, a direction letter in either case, and optional text
    // after whitespace. "12d River" gives 12, "d" and "River", while "12Dx" does not match.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,6})([AaDd])(?:\\s+(.*))?$"));
    return re;
}

QString CharText(uint cp)
{
    const char32_t c = cp;
    return QString::fromUcs4(&c, 1);
}

// Why a grid character cannot be a square, or an empty string when it can.
QString GridCharProblem(uint cp, const TAllowedKeys& letters, int alphabet)
{
    // '#' is a black square and needs no further checks.
    if (cp == '#')
        return QString();
    if (QChar::isSpace(cp))
        return QStringLiteral("a space is not a square: write # for a black square");
    const int code = Cp1252::FromUnicode(cp);
    // Code points U+0080 to U+009F are refused even when FromUnicode returns a code for them.
    if (code < 0 || (cp >= 0x80 && cp <= 0x9F))
        return QStringLiteral("'%1' has no Windows-1252 code").arg(CharText(cp));
    // The BlockChar code marks black squares in the record, so a letter stored as that code would
    // read back as black.
    if (code == BlockChar)
        return QStringLiteral("'%1' has code 219, which the file keeps for black squares")
            .arg(CharText(cp));
    // ß is lower case but is exempt from this check.
    if (QChar::isLower(cp) && cp != U'\u00DF')
        return QStringLiteral("lower-case '%1': answers are written in capitals").arg(CharText(cp));
    if ((code >= 'A' && code <= 'Z') || (code >= 128 && letters.Contains(code)))
        return QString();
    // Collects the alphabets 1 to 8 that would accept the character, so the message can suggest
    // one. Codes below 128 are never collected, so an ASCII non-letter always gets the "not a
    // letter" message.
    QStringList with;
    for (int a = 1; a <= 8; ++a)
        if (code >= 128 && LettersOf(a).Contains(code))
            with << QString::number(a);
    if (with.isEmpty())
        return QStringLiteral("'%1' is not a letter a puzzle can use").arg(CharText(cp));
    if (with.size() == 1)
        return QStringLiteral("'%1' is not in alphabet %2; alphabet %3 has it")
            .arg(CharText(cp)).arg(alphabet).arg(with[0]);
    // With alphabets {2, 5, 7} this gives "alphabets 2, 5 and 7 have it".
    const QString last = with.takeLast();
    return QStringLiteral("'%1' is not in alphabet %2; alphabets %3 and %4 have it")
        .arg(CharText(cp)).arg(alphabet).arg(with.join(QStringLiteral(", ")), last);
}

// Positions (into v) of one longest strictly increasing subsequence.
std::vector<bool> LongestIncreasing(const std::vector<int>& v)
{
    // Works by quadratic dynamic programming. len[i] is the length of the longest strictly
    // increasing run ending at position i, and prev[i] is the position before it in that run. best
    // keeps the first position that reaches the maximum length.
    const size_t n = v.size();
    std::vector<int> len(n, 1), prev(n, -1);
    int best = -1;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < i; ++j)
            if (v[j] < v[i] && len[j] + 1 > len[i]) {
                len[i] = len[j] + 1;
                prev[i] = int(j);
            }
        if (best < 0 || len[i] > len[size_t(best)])
            best = int(i);
    }
    std::vector<bool> in(n, false);
    // Walks back from best through prev. For v = {0,2,1,3}, len is 1,2,2,3 and the walk visits
    // positions 3, 1 and 0, leaving position 2 unmarked. An empty v leaves best at -1, so nothing
    // is marked.
    for (int i = best; i >= 0; i = prev[size_t(i)])
        in[size_t(i)] = true;
    return in;
}

} // namespace

TPuzzleSource ReadPuzzleSource(const QByteArray& utf8)
{
    TPuzzleSource result;
    auto problem = [&](int line, const QString& message) {
        result.Problems.push_back({line, message});
    };

    // A trailing newline would leave an empty last piece, which is dropped so that it is not
    // counted as a line.
    QList<QByteArray> raw = utf8.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    std::vector<QString> lines;
    std::vector<bool> badUtf8;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QByteArray b = raw[i];
        // Lines ending in CRLF lose the '\r' here.
        if (b.endsWith('\r'))
            b.chop(1);
        // A UTF-8 byte order mark is removed, and only at the start of the first line.
        if (i == 0 && b.startsWith("\xEF\xBB\xBF"))
            b.remove(0, 3);
        // Each line gets a fresh decoder so that an error carries no state into the next line.
        // badUtf8 lets later character checks skip a line that has already been reported.
        QStringDecoder decoder(QStringDecoder::Utf8);
        lines.push_back(decoder.decode(b));
        badUtf8.push_back(decoder.hasError());
        if (decoder.hasError())
            problem(int(i) + 1, QStringLiteral("not valid UTF-8"));
    }
    const int count = int(lines.size());
    const int lastLine = std::max(count, 1);
    auto blank = [&](int i) { return lines[size_t(i)].trimmed().isEmpty(); };

    int i = 0;
    while (i < count && blank(i))
        ++i;
    int alphabet = 0;
    // The alphabet line is optional and is read only before the grid, after any leading blank
    // lines. Without it the alphabet is 0.
    if (i < count && IsAlphabetLine(lines[size_t(i)])) {
        // simplified collapses runs of whitespace, so "alphabet   4" splits into exactly two
        // parts.
        const QStringList parts = lines[size_t(i)].simplified().split(QLatin1Char(' '));
        bool ok = parts.size() == 2;
        const int code = ok ? parts[1].toInt(&ok) : 0;
        if (ok && code >= 0 && code <= 8)
            alphabet = code;
        else
            problem(i + 1, QStringLiteral("the alphabet line needs a code 0..8, as in \"alphabet 4\""));
        ++i;
        while (i < count && blank(i))
            ++i;
    }

    struct TRow {
        int Line;
        QList<uint> Chars;
    };
    std::vector<TRow> rows;
    for (; i < count && !blank(i); ++i) {
        const QString text = lines[size_t(i)].trimmed();
        if (IsAlphabetLine(text)) {
            problem(i + 1, QStringLiteral("the alphabet line goes before the grid"));
            continue;
        }
        // A clue line with no blank line before it ends the grid. Clue parsing then starts at this
        // same line.
        if (ClueLineRe().match(text).hasMatch()) {
            problem(i + 1, QStringLiteral("a blank line must separate the grid from the clues"));
            break;
        }
        // toUcs4 makes each code point one square, even outside the BMP.
        rows.push_back({i + 1, text.toUcs4()});
    }

    // Grid shape.
    bool shapeOk = !rows.empty();
    if (rows.empty())
        problem(i < count ? i + 1 : lastLine, QStringLiteral("no grid"));
    const int width = rows.empty() ? 0 : int(rows[0].Chars.size());
    for (const TRow& r : rows) {
        const int n = int(r.Chars.size());
        // A row that is too long is reported only for its length, not also for a width mismatch.
        if (n > XwdMaxSize) {
            problem(r.Line, QStringLiteral("row has %1 squares; at most %2").arg(n).arg(XwdMaxSize));
            shapeOk = false;
        } else if (n != width) {
            problem(r.Line, QStringLiteral("row has %1 squares, the first row %2").arg(n).arg(width));
            shapeOk = false;
        }
    }
    if (int(rows.size()) > XwdMaxSize) {
        // rows[XwdMaxSize] is the first row past the limit, so the report lands on the first extra
        // row.
        problem(rows[XwdMaxSize].Line, QStringLiteral("the grid has %1 rows; at most %2")
                                           .arg(rows.size()).arg(XwdMaxSize));
        shapeOk = false;
    } else if (shapeOk && int(rows.size()) != width) {
        problem(rows.back().Line, QStringLiteral("the grid has %1 rows of %2 squares; it must be square")
                                      .arg(rows.size()).arg(width));
        shapeOk = false;
    }

    // Grid letters; a bad one still stands for a letter square so that the
    // word starts, and with them the clues, can be checked.
    const TAllowedKeys letters = LettersOf(alphabet);
    // The scratch grid exists only to find word starts. It gets a size, and then letters, only
    // when the shape is valid.
    TXwdPuzzle grid = {};
    if (shapeOk)
        grid.SetSize(std::int16_t(width));
    for (size_t y = 0; y < rows.size(); ++y) {
        const TRow& r = rows[y];
        QStringList seen;
        for (qsizetype x = 0; x < r.Chars.size(); ++x) {
            const uint cp = r.Chars[x];
            // Characters on a line already reported as bad UTF-8 are not checked again.
            QString why = badUtf8[size_t(r.Line - 1)] ? QString() : GridCharProblem(cp, letters, alphabet);
            // Repeated reasons in one row are reported once, so three lower-case 'a's in a row
            // give one message.
            if (!why.isEmpty() && !seen.contains(why)) {
                seen << why;
                problem(r.Line, why);
            }
            if (shapeOk) {
                // A character that cannot be a square is stored as 'A'. It stays a letter square,
                // so word starts match what the source drew.
                const std::uint8_t code = cp == '#' ? BlockChar
                                          : why.isEmpty() && !badUtf8[size_t(r.Line - 1)]
                                              ? std::uint8_t(Cp1252::FromUnicode(cp))
                                              : std::uint8_t('A');
                grid.SetAnswer(int(x) + 1, int(y) + 1, code);
            }
        }
    }

    // Clue lines.
    std::vector<TClueLine> clues;
    for (; i < count; ++i) {
        if (blank(i))
            continue;
        const QString text = lines[size_t(i)].trimmed();
        const QRegularExpressionMatch m = ClueLineRe().match(text);
        if (!m.hasMatch()) {
            problem(i + 1, QStringLiteral("expected a clue such as \"1A Feline pet\""));
            continue;
        }
        TClueLine c;
        c.Line = i + 1;
        c.Number = m.captured(1).toInt();
        // Maps "A" or "a" to 1 (across) and "D" or "d" to 2 (down).
        c.Direction = m.captured(2).toUpper() == QLatin1String("A") ? 1 : 2;
        const QString body = m.captured(3).trimmed();
        const QString label = Label(c.Number, c.Direction);
        if (body.isEmpty())
            problem(c.Line, QStringLiteral("clue %1 has no text").arg(label));
        // Lines with bad UTF-8 were already reported, so their characters are not checked again.
        if (!badUtf8[size_t(i)]) {
            QStringList missing;
            bool control = false;
            for (uint cp : body.toUcs4()) {
                const int code = Cp1252::FromUnicode(cp);
                // A control character is reported once per clue, and each character without a
                // Windows-1252 code once per clue.
                if (QChar::category(cp) == QChar::Other_Control)
                    control = true;
                else if (code < 0 && !missing.contains(CharText(cp)))
                    missing << CharText(cp);
            }
            if (control)
                problem(c.Line, QStringLiteral("clue %1 has a control character").arg(label));
            for (const QString& ch : missing)
                problem(c.Line, QStringLiteral("'%1' has no Windows-1252 code").arg(ch));
        }
        // The length limit applies to the Windows-1252 bytes, not to the count of characters.
        c.Text = Cp1252::FromQString(body);
        if (c.Text.size() > XwdMaxClueLength)
            problem(c.Line, QStringLiteral("clue %1 is %2 bytes in Windows-1252; at most %3")
                                .arg(label).arg(c.Text.size()).arg(XwdMaxClueLength));
        clues.push_back(c);
    }

    // Clues against the word starts.
    std::vector<TClueEntry> expected;
    std::vector<const TClueLine*> given;
    if (shapeOk) {
        // Clues can be matched only against a valid grid. With a bad shape, only the line-level
        // problems are reported.
        expected = ClueEntries(grid, TClueList::Combined);
        if (expected.empty())
            problem(rows[0].Line, QStringLiteral("the grid has no words"));
        if (expected.size() > size_t(XwdClueSlots))
            problem(rows[0].Line, QStringLiteral("the grid has %1 words; a puzzle holds at most %2 clues")
                                      .arg(expected.size()).arg(XwdClueSlots));
        // Maps each label, such as "3D", to its position in combined order.
        QHash<QString, int> index;
        for (size_t k = 0; k < expected.size(); ++k)
            index.insert(Label(expected[k]), int(k));
        given.assign(expected.size(), nullptr);
        std::vector<int> order;              // expected positions in file order
        std::vector<const TClueLine*> byOrder;
        for (const TClueLine& c : clues) {
            const QString label = Label(c.Number, c.Direction);
            const auto it = index.constFind(label);
            if (it == index.constEnd()) {
                // Tells apart a number that starts a word only in the other direction from a
                // number that starts no word at all.
                const bool numbered = std::any_of(expected.begin(), expected.end(),
                                                  [&](const TClueEntry& e) { return e.Number == c.Number; });
                problem(c.Line, numbered
                                    ? QStringLiteral("there is no %1: no %2 word starts at square %3")
                                          .arg(label, c.Direction == 1 ? QStringLiteral("across")
                                                                       : QStringLiteral("down"))
                                          .arg(c.Number)
                                    : QStringLiteral("there is no %1: the grid has no square %2")
                                          .arg(label).arg(c.Number));
            } else if (given[size_t(*it)]) {
                problem(c.Line, QStringLiteral("second clue for %1 (the first is on line %2)")
                                    .arg(label).arg(given[size_t(*it)]->Line));
            } else {
                given[size_t(*it)] = &c;
                order.push_back(*it);
                byOrder.push_back(&c);
            }
        }
        // order lists the expected positions of the clues in file order. Its longest increasing
        // subsequence counts as in order, and every other clue is reported, so one misplaced clue
        // gives one report. For order {0,2,1,3}, the clue at position 1 is flagged as coming right
        // after expected[0].
        const std::vector<bool> inOrder = LongestIncreasing(order);
        for (size_t j = 0; j < order.size(); ++j) {
            if (inOrder[j])
                continue;
            const int k = order[j];
            problem(byOrder[j]->Line,
                    k == 0 ? QStringLiteral("%1 is out of order: it comes first").arg(Label(expected[0]))
                           : QStringLiteral("%1 is out of order: it comes right after %2")
                                 .arg(Label(expected[size_t(k)]), Label(expected[size_t(k) - 1])));
        }
        // With no clues at all, one summary replaces a missing-clue report for each word.
        if (clues.empty() && !expected.empty()) {
            problem(lastLine, QStringLiteral("the grid has %1 words and there are no clues")
                                  .arg(expected.size()));
        } else {
            for (size_t k = 0; k < expected.size(); ++k) {
                if (given[k])
                    continue;
                // Name the line of the next clue in place, else the last one.
                const TClueLine* next = nullptr;
                const TClueLine* last = nullptr;
                // Only in-order clues serve as anchors. The first anchor with a later expected
                // position is the clue this one goes before.
                for (size_t j = 0; j < order.size(); ++j) {
                    if (!inOrder[j])
                        continue;
                    if (order[j] > int(k)) {
                        next = byOrder[j];
                        break;
                    }
                    last = byOrder[j];
                }
                const QString label = Label(expected[k]);
                if (next)
                    problem(next->Line, QStringLiteral("missing clue %1 (it goes before %2)")
                                            .arg(label, Label(next->Number, next->Direction)));
                else if (last)
                    problem(last->Line, QStringLiteral("missing clue %1 (it goes after %2)")
                                            .arg(label, Label(last->Number, last->Direction)));
                else
                    problem(clues.back().Line, QStringLiteral("missing clue %1").arg(label));
            }
        }
    }

    // The sort is stable, so problems on one line keep the order in which they were found.
    std::stable_sort(result.Problems.begin(), result.Problems.end(),
                     [](const TSourceProblem& a, const TSourceProblem& b) { return a.Line < b.Line; });
    // Any problem means the record is left unbuilt.
    if (!result.Problems.empty())
        return result;

    TXwdPuzzle& p = result.Record;
    // From here on every expected entry has a clue. Any gap, excess or bad shape would have added
    // a problem.
    p.Clear();
    p.SetSize(grid.Size());
    std::memcpy(p.Answers, grid.Answers, sizeof(p.Answers));
    p.Alphabet = std::uint8_t(alphabet);
    for (size_t k = 0; k < expected.size(); ++k) {
        const TClueEntry& e = expected[k];
        const int slot = int(k) + 1;
        // The k-th entry in combined order gets slot k+1, as CheckPuzzle expects. A square that
        // starts both words keeps its other reference.
        if (e.Direction == 1)
            p.SetClueRefs(e.X, e.Y, std::uint16_t(slot), p.DownRef(e.X, e.Y));
        else
            p.SetClueRefs(e.X, e.Y, p.AcrossRef(e.X, e.Y), std::uint16_t(slot));
        p.SetClueText(slot, given[k]->Text);
    }
    return result;
}
