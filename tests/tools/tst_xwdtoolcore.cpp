// xwdtool's checks and source reader, called directly, and the numbering
// against published puzzles.

#include "../PublishedPuzzles.h"
#include "Cp1252.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdToolCore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cstring>

namespace {

// Lines 1-3 grid, 4 blank, 5-8 clues. Words: 1A HAT, 1D HAM, 2D TOP, 3A MOP.
const char BaseSource[] =
    "HAT\n"
    "A#O\n"
    "MOP\n"
    "\n"
    "1A Cap or fedora\n"
    "1D Cured leg of pork\n"
    "2D Upper limit\n"
    "3A Floor cleaner\n";

// A new copy each call, so callers may change it freely.
QByteArray Base()
{
    return QByteArray(BaseSource);
}

// Replaces only the first occurrence. The assert stops a debug build when before is absent, rather
// than leaving the source unchanged and the row testing nothing.
QByteArray Replace(const char* before, const char* after)
{
    QByteArray s = Base();
    const qsizetype at = s.indexOf(before);
    Q_ASSERT(at >= 0);
    return s.replace(at, qsizetype(std::strlen(before)), after);
}

// The record the base source gives; asserts that reading it raised no problems.
TXwdPuzzle BaseRecord()
{
    const TPuzzleSource made = ReadPuzzleSource(Base());
    Q_ASSERT(made.Problems.empty());
    return made.Record;
}

// Turns problems into "line: message" strings, which the tests match by prefix.
QStringList Describe(const std::vector<TSourceProblem>& problems)
{
    QStringList out;
    for (const TSourceProblem& p : problems)
        out << QStringLiteral("%1: %2").arg(p.Line).arg(p.Message);
    return out;
}

// The record the base source must give: everything zero except what it says.
TXwdPuzzle ExpectedBaseRecord()
{
    // Clear() zeroes the whole record. SetClueRefs takes the across slot, then the down slot:
    // (1,1) starts 1A and 1D with slots 1 and 2, (3,1) starts 2D with slot 3, and (1,3) starts 3A
    // with slot 4, so slots follow the combined order 1A, 1D, 2D, 3A.
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(3);
    const char* rows[] = {"HAT", "A#O", "MOP"};
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x) {
            const char c = rows[y - 1][x - 1];
            p.SetAnswer(x, y, c == '#' ? BlockChar : std::uint8_t(c));
        }
    p.SetClueRefs(1, 1, 1, 2);
    p.SetClueRefs(3, 1, 0, 3);
    p.SetClueRefs(1, 3, 4, 0);
    p.SetClueText(1, "Cap or fedora");
    p.SetClueText(2, "Cured leg of pork");
    p.SetClueText(3, "Upper limit");
    p.SetClueText(4, "Floor cleaner");
    return p;
}

// A 23 x 23 grid of "..#" runs: 8 across words a row and 16 full-height
// columns, 200 words in all.
TXwdPuzzle TooManyWords()
{
    // Black squares at x = 3, 6, ..., 21 leave 16 letter columns; each row has runs at 1-2, 4-5,
    // ..., 22-23, so 8 x 23 = 184 across plus 16 down gives 200. No clue refs are set, so every
    // word lacks a slot.
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(23);
    for (int y = 1; y <= 23; ++y)
        for (int x = 1; x <= 23; ++x)
            p.SetAnswer(x, y, x % 3 == 0 ? BlockChar : std::uint8_t('A'));
    return p;
}

// Exactly XwdRecordSize bytes, so comparisons cover the whole record, zero bytes included.
QByteArray Bytes(const TXwdPuzzle& p)
{
    return QByteArray(p.Bytes(), int(XwdRecordSize));
}

} // namespace

class TstXwdToolCore : public QObject {
    Q_OBJECT

private slots:
    void sourceProblems_data();
    void sourceProblems();
    void sourceBuildsRecord_data();
    void sourceBuildsRecord();
    void accentedSource();
    void clueLengthCountsWindows1252Bytes();
    void gridListing();
    void checkReports_data();
    void checkReports();
    void checkCutsLongListsShort();
    void publishedNumbering_data();
    void publishedNumbering();
};

// Each expected entry is the start of one "line: message" string, in the order the problems are
// reported.
void TstXwdToolCore::sourceProblems_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QStringList>("expected"); // "line: part of the message"

    // n copies of one grid row, each ending in a newline.
    auto rows = [](int n, const QByteArray& row) {
        QByteArray s;
        for (int i = 0; i < n; ++i)
            s += row + '\n';
        return s;
    };

    QTest::newRow("row too short") << Replace("A#O\n", "A#\n")
                                   << QStringList{"2: row has 2 squares, the first row 3"};
    QTest::newRow("not square") << Replace("MOP\n", "")
                                << QStringList{"2: the grid has 2 rows of 3 squares; it must be square"};
    QTest::newRow("24 columns") << QByteArray(24, 'A') + "\n"
                                << QStringList{"1: row has 24 squares; at most 23"};
    QTest::newRow("24 rows") << rows(24, "ABC") << QStringList{"24: the grid has 24 rows; at most 23"};
    QTest::newRow("lower case") << Replace("HAT", "HaT")
                                << QStringList{"1: lower-case 'a': answers are written in capitals"};
    QTest::newRow("no code page byte") << Replace("HAT", "H\xE2\x86\x92T") // U+2192
                                       << QStringList{"1: '\xE2\x86\x92' has no Windows-1252 code"};
    QTest::newRow("code 219") << Replace("HAT", "H\xC3\x9BT") // U+00DB
                              << QStringList{"1: '\xC3\x9B' has code 219"};
    QTest::newRow("not in alphabet") << Replace("HAT", "H\xC3\x89T") // U+00C9
                                     << QStringList{"1: '\xC3\x89' is not in alphabet 0; alphabets 1, 2, 3 and 8 have it"};
    QTest::newRow("alphabet 9") << "alphabet 9\n" + Base()
                                << QStringList{"1: the alphabet line needs a code 0..8"};
    QTest::newRow("alphabet after grid") << Replace("A#O\n", "alphabet 4\nA#O\n")
                                         << QStringList{"2: the alphabet line goes before the grid"};
    QTest::newRow("no blank line") << Replace("MOP\n\n", "MOP\n")
                                   << QStringList{"4: a blank line must separate the grid from the clues"};
    QTest::newRow("no grid") << QByteArray() << QStringList{"1: no grid"};
    // One black square: a grid with no words.
    QTest::newRow("no words") << QByteArray("#\n") << QStringList{"1: the grid has no words"};
    QTest::newRow("bad UTF-8") << Replace("HAT", "H\xFFT") << QStringList{"1: not valid UTF-8"};

    QTest::newRow("missing clue") << Replace("2D Upper limit\n", "")
                                  << QStringList{"7: missing clue 2D (it goes before 3A)"};
    QTest::newRow("missing last clue") << Replace("3A Floor cleaner\n", "")
                                       << QStringList{"7: missing clue 3A (it goes after 2D)"};
    // With no clues at all, the report falls on the last grid line.
    QTest::newRow("no clues") << QByteArray("HAT\nA#O\nMOP\n")
                              << QStringList{"3: the grid has 4 words and there are no clues"};
    QTest::newRow("extra clue") << Base() + "4A Nothing here\n"
                                << QStringList{"9: there is no 4A: the grid has no square 4"};
    // Square 2 starts only a down word, so the relabelled clue is one problem and the 3A it
    // displaced is another.
    QTest::newRow("wrong number") << Replace("3A", "2A")
                                  << QStringList{"7: missing clue 3A (it goes after 2D)",
                                                 "8: there is no 2A: no across word starts at square 2"};
    QTest::newRow("wrong direction") << Replace("3A", "3D")
                                     << QStringList{"7: missing clue 3A (it goes after 2D)",
                                                    "8: there is no 3D: no down word starts at square 3"};
    QTest::newRow("second clue") << Replace("2D", "1D Ham again\n2D")
                                 << QStringList{"7: second clue for 1D (the first is on line 6)"};
    QTest::newRow("out of order") << Replace("1D Cured leg of pork\n2D Upper limit\n",
                                             "2D Upper limit\n1D Cured leg of pork\n")
                                  << QStringList{"7: 1D is out of order: it comes right after 1A"};
    QTest::newRow("moved to the front")
        << QByteArray("HAT\nA#O\nMOP\n\n3A Floor cleaner\n1A Cap or fedora\n1D Cured leg of pork\n2D Upper limit\n")
        << QStringList{"5: 3A is out of order: it comes right after 2D"};
    QTest::newRow("clue too long") << Replace("Floor cleaner", QByteArray(81, 'x').constData())
                                   << QStringList{"8: clue 3A is 81 bytes in Windows-1252; at most 80"};
    QTest::newRow("clue character") << Replace("Floor cleaner", "Floor \xE2\x86\x92 cleaner")
                                    << QStringList{"8: '\xE2\x86\x92' has no Windows-1252 code"};
    QTest::newRow("clue control character") << Replace("Floor cleaner", "Floor\tcleaner")
                                            << QStringList{"8: clue 3A has a control character"};
    QTest::newRow("empty clue") << Replace("3A Floor cleaner", "3A")
                                << QStringList{"8: clue 3A has no text"};
    // A line without a label is both not a clue and the reason 3A is missing.
    QTest::newRow("not a clue") << Replace("3A Floor cleaner", "Floor cleaner")
                                << QStringList{"7: missing clue 3A (it goes after 2D)",
                                               "8: expected a clue such as"};
    // Problems come in line order, grid first.
    QTest::newRow("several at once") << Replace("HAT", "HaT").replace("2D Upper limit\n", "")
                                     << QStringList{"1: lower-case 'a'", "7: missing clue 2D"};
}

// Counts must match exactly; each string is compared by prefix, and a failure prints every problem
// found.
void TstXwdToolCore::sourceProblems()
{
    QFETCH(QByteArray, source);
    QFETCH(QStringList, expected);
    const QStringList got = Describe(ReadPuzzleSource(source).Problems);
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(got[i].startsWith(expected[i]), qPrintable(got.join(QLatin1Char('\n'))));
}

void TstXwdToolCore::sourceBuildsRecord_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("plain") << Base();
    // A byte-order mark and two CRLF blank lines before the grid; every line gets two trailing
    // spaces, and the separator, which the first replace turns into "  \r\n", becomes two blank
    // lines.
    QTest::newRow("CR LF, BOM, spaces, blank lines")
        << "\xEF\xBB\xBF\r\n\r\n" + QByteArray(BaseSource).replace("\n", "  \r\n").replace("\r\n  \r\n", "\r\n\r\n\r\n");
    QTest::newRow("lower-case direction, alphabet 0") << "alphabet 0\n" + Replace("1D", "1d");
    // chopped(1) drops only the final newline.
    QTest::newRow("no final newline") << Base().chopped(1);
}

// Every variant must give the same bytes as the record built by hand, and that record must pass
// CheckPuzzle.
void TstXwdToolCore::sourceBuildsRecord()
{
    QFETCH(QByteArray, source);
    const TPuzzleSource made = ReadPuzzleSource(source);
    QVERIFY2(made.Problems.empty(), qPrintable(Describe(made.Problems).join(QLatin1Char('\n'))));
    const TXwdPuzzle expected = ExpectedBaseRecord();
    QCOMPARE(Bytes(made.Record), Bytes(expected));
    QVERIFY(CheckPuzzle(made.Record).isEmpty());
}

// alphabet 4 lets these letters into the grid; answers and clue text are stored as single
// Windows-1252 bytes, not UTF-8.
void TstXwdToolCore::accentedSource()
{
    // Words: 1A ÄS, 1D ÄÖ, 2D SE, 3A ÖE; U+00DF in a clue.
    const QByteArray source = "alphabet 4\n\xC3\x84S\n\xC3\x96\xC3\x9F\n\n1A a\n1D b\n2D S\xC3\xBC\xC3\x9F\n3A d\n";
    const TPuzzleSource made = ReadPuzzleSource(source);
    QVERIFY2(made.Problems.empty(), qPrintable(Describe(made.Problems).join(QLatin1Char('\n'))));
    const TXwdPuzzle& p = made.Record;
    QCOMPARE(int(p.Alphabet), 4);
    QCOMPARE(int(p.Answer(1, 1)), 196);
    QCOMPARE(int(p.Answer(1, 2)), 214);
    QCOMPARE(int(p.Answer(2, 2)), 223);
    QCOMPARE(p.ClueText(3), QByteArray("S\xFC\xDF"));
    QVERIFY(CheckPuzzle(p).isEmpty());

    // The same grid without the alphabet line cannot be typed.
    const QStringList problems = Describe(ReadPuzzleSource(QByteArray(source).mid(11)).Problems);
    QCOMPARE(problems.size(), 3);
    QVERIFY(problems[0].startsWith("1: '\xC3\x84' is not in alphabet 0"));
}

// 80 two-byte UTF-8 sequences take 160 bytes in the source but 80 in the record, which is allowed;
// one more letter makes 81 and gives the length problem.
void TstXwdToolCore::clueLengthCountsWindows1252Bytes()
{
    // 80 letters of two UTF-8 bytes each are 80 bytes in the file.
    QByteArray eighty;
    for (int i = 0; i < 80; ++i)
        eighty += "\xC3\xA9";
    const TPuzzleSource ok = ReadPuzzleSource(Replace("Floor cleaner", eighty.constData()));
    QVERIFY(ok.Problems.empty());
    QCOMPARE(ok.Record.ClueText(4), QByteArray(80, char(0xE9)));
    const TPuzzleSource tooLong = ReadPuzzleSource(Replace("Floor cleaner", (eighty + "x").constData()));
    QCOMPARE(Describe(tooLong.Problems),
             QStringList{"8: clue 3A is 81 bytes in Windows-1252; at most 80"});
}

// Answers are shown on the left and entries on the right, with '.' for an empty entry and UTF-8
// for high bytes; with size 0 both listings are empty.
void TstXwdToolCore::gridListing()
{
    TXwdPuzzle p = BaseRecord();
    p.SetEntry(1, 1, 'H');
    p.SetEntry(2, 2, 'Z');        // under a black square: not shown
    p.SetAnswer(2, 3, ' ');       // a space answer shows as '?'
    p.SetEntry(3, 3, 0xC9);       // É, shown in UTF-8
    QCOMPARE(GridListing(p), QByteArray("ANSWERS   ENTRIES\n"
                                        "HAT       H..\n"
                                        "A#O       .#.\n"
                                        "M?P       ..\xC3\x89\n"));
    p.SetSize(0);
    QVERIFY(GridListing(p).isEmpty());
    QVERIFY(ClueListing(p).isEmpty());
}

// Each expected list is the whole report; with copies the base record, applies one change and
// returns the record's bytes.
void TstXwdToolCore::checkReports_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // the whole report, line by line

    const TXwdPuzzle base = BaseRecord();
    auto with = [&](auto change) {
        TXwdPuzzle p = base;
        change(p);
        return Bytes(p);
    };

    QTest::newRow("well formed") << Bytes(base) << QStringList();
    // Bytes past the record's length are ignored.
    QTest::newRow("longer file") << Bytes(base) + "x" << QStringList();
    QTest::newRow("short file") << Bytes(base).chopped(1)
                                << QStringList{"file is 17817 bytes; a puzzle record is 17818 bytes"};
    QTest::newRow("empty file") << QByteArray()
                                << QStringList{"file is 0 bytes; a puzzle record is 17818 bytes"};
    QTest::newRow("size 0") << with([](TXwdPuzzle& p) { p.SetSize(0); })
                            << QStringList{"size is 0; it must be 1..23"};
    QTest::newRow("size 24") << with([](TXwdPuzzle& p) { p.SetSize(24); })
                             << QStringList{"size is 24; it must be 1..23"};
    // Both size bytes at 0xFF read as -1, so the size is read as a signed value.
    QTest::newRow("size -1") << with([](TXwdPuzzle& p) { p.SizeBytes[0] = p.SizeBytes[1] = 0xFF; })
                             << QStringList{"size is -1; it must be 1..23"};
    QTest::newRow("alphabet 9") << with([](TXwdPuzzle& p) { p.Alphabet = 9; })
                                << QStringList{"alphabet code is 9; it must be 0..8"};
    QTest::newRow("word start without slot") << with([](TXwdPuzzle& p) { p.SetClueRefs(1, 1, 0, 2); })
                                             << QStringList{"1A has no clue slot"};
    QTest::newRow("slot above 180") << with([](TXwdPuzzle& p) { p.SetClueRefs(1, 3, 181, 0); })
                                    << QStringList{"3A names slot 181; slots go up to 180"};
    // In combined order 1A, 1D, 2D, 3A are clues 1 to 4; swapping the down slots puts 1D on 3 and
    // 2D on 2, and each is reported.
    QTest::newRow("slots swapped") << with([](TXwdPuzzle& p) {
        p.SetClueRefs(1, 1, 1, 3);
        p.SetClueRefs(3, 1, 0, 2);
    }) << QStringList{"1D has slot 3; in combined clue order it is clue 2",
                      "2D has slot 2; in combined clue order it is clue 3"};
    // Only 3A is reported: 1A keeps slot 1, which is its own place in combined order.
    QTest::newRow("slot used twice") << with([](TXwdPuzzle& p) { p.SetClueRefs(1, 3, 1, 0); })
                                     << QStringList{"3A has slot 1; in combined clue order it is clue 4"};
    // ClueTexts is indexed from 0, so index 1 is slot 2; its first byte is the length.
    QTest::newRow("length byte 81") << with([](TXwdPuzzle& p) { p.ClueTexts[1][0] = 81; })
                                    << QStringList{"slot 2 (1D) has length byte 81; at most 80"};
    // Only four slots are used, so slot 50 is not checked.
    QTest::newRow("unused slot ignored") << with([](TXwdPuzzle& p) { p.ClueTexts[49][0] = 200; })
                                         << QStringList();
    QTest::newRow("lower-case answer") << with([](TXwdPuzzle& p) { p.SetAnswer(2, 1, 'a'); })
                                       << QStringList{"answer at (2, 1) is 'a' (code 97), which alphabet 0 cannot type"};
    QTest::newRow("accent outside alphabet") << with([](TXwdPuzzle& p) { p.SetAnswer(2, 1, 0xC9); })
                                             << QStringList{"answer at (2, 1) is '\xC3\x89' (code 201), which alphabet 0 cannot type"};
    QTest::newRow("accent in alphabet") << with([](TXwdPuzzle& p) {
        p.SetAnswer(2, 1, 0xC9);
        p.Alphabet = 1;
    }) << QStringList();
    // Code 0 is refused while a space, in the next row, is accepted.
    QTest::newRow("zero answer") << with([](TXwdPuzzle& p) { p.SetAnswer(3, 3, 0); })
                                 << QStringList{"answer at (3, 3) is code 0, which alphabet 0 cannot type"};
    QTest::newRow("space answer") << with([](TXwdPuzzle& p) { p.SetAnswer(2, 1, ' '); }) << QStringList();
    // (2,1) starts no word, yet it names slot 3 before (3,1) does in reading order, so the report
    // names that square. A slot named again later, as at (3,3), gives no report.
    QTest::newRow("slot named earlier") << with([](TXwdPuzzle& p) { p.SetClueRefs(2, 1, 3, 0); })
                                        << QStringList{"ClueRefs at (2, 1) also name slot 3, so the game would take 2D to start there"};
    QTest::newRow("slot named later") << with([](TXwdPuzzle& p) { p.SetClueRefs(3, 3, 0, 1); })
                                      << QStringList();
    // Squares beyond size 3, entries and reserved bytes are not checked.
    QTest::newRow("outside the grid ignored") << with([](TXwdPuzzle& p) {
        p.SetAnswer(5, 5, 'z');
        p.SetClueRefs(4, 1, 999, 1);
        p.SetEntry(1, 1, 'q');
        p.Reserved[0] = 1;
    }) << QStringList();
}

void TstXwdToolCore::checkReports()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(CheckPuzzleBytes(bytes), expected);
}

// One count line, then 10 word lines, then a summary: 200 words less the 10 listed leaves 190, for
// 12 lines in all.
void TstXwdToolCore::checkCutsLongListsShort()
{
    const QStringList report = CheckPuzzle(TooManyWords());
    QCOMPARE(report.size(), 12);
    QCOMPARE(report[0], QStringLiteral("the grid has 200 clues; a record holds at most 180"));
    QCOMPARE(report[1], QStringLiteral("1A has no clue slot"));
    QCOMPARE(report[11], QStringLiteral("... and 190 more like these"));
}

// Published puzzles in the xd text format: the numbers the clue lists give
// must be the printed labels, and each word must read the printed answer.
void TstXwdToolCore::publishedNumbering_data()
{
    // Skips the whole test when no puzzle rows were added.
    if (!AddPublishedPuzzleRows())
        QSKIP("no published puzzles beside the source tree (../shared/puzzles)");
}

void TstXwdToolCore::publishedNumbering()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));

    // A grid line has no whitespace, colon or tilde; a clue line is a direction letter, a number,
    // ". ", its text, then " ~ " and the answer.
    static const QRegularExpression gridRe(QStringLiteral("^[^\\s:~]+$"));
    static const QRegularExpression clueRe(QStringLiteral("^([AD])(\\d+)\\. .* ~ (\\S+)$"));
    QStringList grid;
    QList<int> labels[2];
    QStringList answers[2];
    bool gridDone = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // The grid: the first run of lines with no spaces or colons.
        if (gridRe.match(line).hasMatch() && !gridDone)
            grid << line;
        else if (!grid.isEmpty())
            gridDone = true;
        const QRegularExpressionMatch m = clueRe.match(line);
        if (m.hasMatch()) {
            // Index 0 holds across, 1 holds down, for both labels and answers.
            const int d = m.captured(1) == QLatin1String("A") ? 0 : 1;
            labels[d] << m.captured(2).toInt();
            answers[d] << m.captured(3);
        }
    }
    QVERIFY(!grid.isEmpty());
    // The grid must be square: as many rows as the first row has squares.
    QCOMPARE(grid.size(), grid[0].size());

    TXwdPuzzle p;
    p.Clear();
    p.SetSize(std::int16_t(grid.size()));
    for (int y = 1; y <= grid.size(); ++y)
        for (int x = 1; x <= grid.size(); ++x) {
            const QChar c = grid[y - 1][x - 1];
            // '#' and '_' both become black squares; other characters are stored as their
            // Windows-1252 code.
            p.SetAnswer(x, y, c == QLatin1Char('#') || c == QLatin1Char('_')
                                  ? BlockChar
                                  : std::uint8_t(Cp1252::FromUnicode(c.unicode())));
        }

    const TClueList lists[2] = {TClueList::Across, TClueList::Down};
    for (int d = 0; d < 2; ++d) {
        QList<int> numbers;
        QStringList words;
        // Each word is read from its start square, rightwards for across and downwards for down,
        // until a black square or the edge.
        for (const TClueEntry& e : ClueEntries(p, lists[d])) {
            numbers << e.Number;
            QByteArray word;
            for (int x = e.X, y = e.Y; !p.IsBlack(x, y) && x <= p.Size() && y <= p.Size();
                 d == 0 ? ++x : ++y)
                word += char(p.Answer(x, y));
            // The bytes go back to a QString to compare with the answers from the file.
            words << Cp1252::ToQString(word);
        }
        // The labels printed in the file must be exactly the numbers ClueEntries gives, in the
        // same order.
        QCOMPARE(numbers, labels[d]);
        QCOMPARE(words, answers[d]);
    }
}

QTEST_GUILESS_MAIN(TstXwdToolCore)
#include "tst_xwdtoolcore.moc"
