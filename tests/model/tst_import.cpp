// Importing .puz, .ipuz and .xd crosswords: the records they give, what is
// refused and what is reported, and the published puzzles' numbering.

#include "../PublishedPuzzles.h"
#include "Cp1252.h"
#include "XwdImport.h"
#include "XwdNumbering.h"
#include "XwdRecordBuild.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads a test file from the source tree's data folder, so the tests find it whatever the working
// directory. A missing file stops the whole run with qFatal rather than handing empty bytes to a
// row, which would then fail in a misleading way.
QByteArray Fixture(const char* name)
{
    QFile f(QStringLiteral(LEXARO_SOURCE_DIR "/tests/model/data/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", name);
    return f.readAll();
}

// Takes the bytes by value, so the caller's fixture stays unchanged and each row edits its own
// copy; QByteArray::replace changes every occurrence of before, not only the first.
QByteArray Replaced(QByteArray bytes, const QByteArray& before, const QByteArray& after)
{
    // Ensures the edit really lands: if a fixture changes so that before no longer occurs, the row
    // would otherwise quietly test the unedited file. Q_ASSERT is compiled out in release builds.
    Q_ASSERT(bytes.contains(before));
    return bytes.replace(before, after);
}

// Rows of the record's answers or entries: "#" black, "." empty, Windows-1252
// shown as UTF-8.
QStringList Rows(const TXwdPuzzle& p, bool entries)
{
    QStringList rows;
    for (int y = 1; y <= p.GridSize(); ++y) {
        QByteArray row;
        for (int x = 1; x <= p.GridSize(); ++x) {
            // Coordinates run from 1 to GridSize in both directions; a black square shows '#'
            // whatever byte it holds, and only a zero byte counts as empty.
            const std::uint8_t c = entries ? p.Entry(x, y) : p.Answer(x, y);
            row += p.IsBlack(x, y) ? '#' : c == 0 ? '.' : char(c);
        }
        rows << Cp1252::ToQString(row);
    }
    return rows;
}

// The combined list as "label text".
QStringList Clues(const TXwdPuzzle& p)
{
    QStringList out;
    // Uses the combined list, so the expected strings must follow its order, for example 1A 1D 2D
    // 3D 4A 5A in the tiny puzzles.
    for (const TClueEntry& e : ClueEntries(p, TClueList::Combined))
        out << ClueLabel(e.Number, e.Direction) + QLatin1Char(' ') + Cp1252::ToQString(e.Text);
    return out;
}

// A 3 x 3 xd puzzle, its words 1A 1D 2D 3A (as in "HAT / A#O / MOP").
const char SmallXd[] =
    "Title: Small\n"
    "\n\n"
    "HAT\n"
    "A#O\n"
    "MOP\n"
    "\n\n"
    "A1. Cap ~ HAT\n"
    "A3. Cleaner ~ MOP\n"
    "\n"
    "D1. Leg of pork ~ HAM\n"
    "D2. Summit ~ TOP\n";

// With no arguments it gives SmallXd unchanged; otherwise it swaps each occurrence of before for
// after, and Replaced asserts that before occurs.
QByteArray Xd(const char* before = nullptr, const char* after = nullptr)
{
    return before ? Replaced(SmallXd, before, after) : QByteArray(SmallXd);
}

// 23 x 23 of "AA#" runs: 8 across words a row and 16 full columns.
QByteArray TooManyWordsXd()
{
    // The two leading newlines come before the grid, as in the other xd inputs here that have no
    // header.
    QByteArray s = "\n\n";
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 23; ++x)
            s += x % 3 == 2 ? '#' : 'A';
        s += '\n';
    }
    // Only one clue is given, yet the expected refusal is the clue count and not a missing clue,
    // so the count must be checked first.
    return s + "\n\nA1. x ~ AA\n";
}

} // namespace

// QtTest runs each private slot as a test; a slot named x_data declares columns and rows, and x
// then runs once per row and reads them with QFETCH.
class TstImport : public QObject {
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void refusalsAndWarnings_data();
    void refusalsAndWarnings();
    void formatByContent();
    void fileNeverOverwrittenUnlessAsked();
    void publishedNumbering_data();
    void publishedNumbering();
};

void TstImport::records_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("alphabet");
    QTest::addColumn<QStringList>("clues");
    QTest::addColumn<QStringList>("warnings");

    // 4 wide, 3 high: padded with a black bottom row; the fill becomes Entries.
    const QStringList tinyAnswers{"SCAB", "T#RE", "ARMS", "####"};
    const QStringList tinyClues{"1A Lid over a healing cut", "1D Station (abbr.)", "2D Limb",
                                "3D Cr\u00E8me letters", "4A About", "5A Weapons"};
    // The answers come from the solution and the entries from the player's fill, where "." marks a
    // square left empty; alphabet 0 is expected for this plain-letter puzzle.
    QTest::newRow("puz") << Fixture("tiny.puz") << tinyAnswers
                         << QStringList{"S.A.", ".#..", "..MS", "####"} << 0 << tinyClues
                         << QStringList();
    // É makes it alphabet 1; a null cell is black; HTML and entities are text.
    const QStringList ipuzAnswers{"SCAB", "T#R\u00C9", "ARMS", "####"};
    const QStringList ipuzEntries{"S...", ".#.\u00C9", "....", "####"};
    const QStringList ipuzClues{"1A Lid over a healing cut", "1D Station (abbr.)", "2D Limb",
                                "3D Bonbon", "4A Fish & chips", "5A Weapons"};
    const QStringList circle{"1 circled square loses its circle"};
    QTest::newRow("ipuz") << Fixture("tiny.ipuz") << ipuzAnswers << ipuzEntries << 1 << ipuzClues << circle;
    // Expects exactly the plain ipuz results, so an "ipuz(...)" wrapper around the JSON changes
    // nothing in the record.
    QTest::newRow("ipuz(...) wrapper") << Fixture("wrapped.ipuz") << ipuzAnswers << ipuzEntries << 1
                                       << ipuzClues << circle;
    // Headed sections, a rebus, special squares, notes.
    QTest::newRow("xd") << Fixture("tiny.xd") << QStringList{"HCAB", "T#RE", "ARMS", "####"}
                        << QStringList{"....", ".#..", "....", "####"} << 0 << tinyClues
                        << QStringList{"1 rebus square keeps only its first letter",
                                       "2 circled squares lose their circles"};
    // 2 wide, 3 high: padded on the right. Ñ and Ä together need alphabet 8.
    QTest::newRow("xd, tall, two accents") << QByteArray("\xC3\x91" "A\n" "#B\n" "\xC3\x84" "C\n\n\n"
                                                         "A1. One ~ \xC3\x91" "A\nA3. Three ~ \xC3\x84" "C\n"
                                                         "\nD2. Two ~ ABC\n")
                                           << QStringList{"\u00D1A#", "#B#", "\u00C4C#"}
                                           << QStringList{"..#", "#.#", "..#"} << 8
                                           << QStringList{"1A One", "2D Two", "3A Three"} << QStringList();
}

void TstImport::records()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, entries);
    QFETCH(int, alphabet);
    QFETCH(QStringList, clues);
    QFETCH(QStringList, warnings);

    // An empty file name leaves the format to the content alone.
    const TImportResult r = ImportPuzzleBytes(bytes, QString());
    QVERIFY2(r.Ok, qPrintable(r.Refusal));
    QCOMPARE(Rows(r.Record, false), answers);
    QCOMPARE(Rows(r.Record, true), entries);
    QCOMPARE(int(r.Record.Alphabet), alphabet);
    QCOMPARE(Clues(r.Record), clues);
    QCOMPARE(r.Warnings, warnings);
    // An empty list from CheckPuzzle shows the imported record passes the record checks.
    QCOMPARE(CheckPuzzle(r.Record), QStringList());
}

void TstImport::refusalsAndWarnings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A non-empty refusal is matched as a prefix, so messages that end with varying detail can
    // still be checked.
    QTest::addColumn<QString>("refusal"); // its start; empty: imported
    QTest::addColumn<QStringList>("warnings");

    const QByteArray puz = Fixture("tiny.puz");
    const QByteArray ipuz = Fixture("tiny.ipuz");
    const QStringList none;

    QTest::newRow("puz: junk around it, rebus, circle, notes")
        << Fixture("extras.puz") << QString()
        << QStringList{"1 rebus square keeps only its first letter", "1 circled square loses its circle",
                       "the notes are left out"};
    // Limb and Lamb have the same length, so the layout is unchanged and only the stored checksums
    // disagree; the import goes on and warns.
    QTest::newRow("puz: a damaged clue")
        << Replaced(puz, "Limb", "Lamb") << QString()
        << QStringList{"its checksums do not match; it may be damaged, and was imported as it is"};
    QTest::newRow("puz: scrambled") << Fixture("scrambled.puz")
                                    << "its answers are scrambled; unlock the puzzle" << none;
    // Cutting at 100 bytes keeps the header but stops inside the clue strings; cutting at 40 stops
    // inside the header itself.
    QTest::newRow("puz: cut short") << puz.left(100) << "the file ends inside its clues" << none;
    QTest::newRow("puz: header cut short") << puz.left(40) << "its header is cut short" << none;
    // The explicit length 4 is needed because the bytes contain a zero, where the const char*
    // constructor would stop.
    QTest::newRow("puz: clue count") << Replaced(puz, QByteArray("\x04\x03\x06\x00", 4),
                                                 QByteArray("\x04\x03\x05\x00", 4))
                                     << "it has 5 clues for 6 words" << none;

    QTest::newRow("ipuz: not a crossword")
        << Replaced(ipuz, "ipuz.org/crossword#1", "ipuz.org/sudoku#1") << "it is not a crossword" << none;
    // The refusal goes on after ": " with the JSON parser's own message, which the prefix match
    // leaves open.
    QTest::newRow("ipuz: not JSON") << QByteArray("{\"kind\": [") << "it is not valid JSON: " << none;
    QTest::newRow("ipuz: diagonal clues")
        << Replaced(ipuz, "\"Down\":", "\"Diagonal\": [[1, \"x\"]], \"Down\":")
        << "it has Diagonal clues; the game has across and down only" << none;
    QTest::newRow("ipuz: numbered its own way")
        << Replaced(ipuz, "\"number\": \"4\"", "\"number\": \"2\"")
        << "clue 2A does not fit the game's numbering: no across word starts at square 2" << none;
    // The text replaced depends on the fixture's exact formatting of its puzzle array, two spaces
    // and a newline included.
    QTest::newRow("ipuz: a square numbered its own way")
        << Replaced(ipuz, "  4,\n", "  6,\n") << "the square at (3, 2) is numbered 6; the game numbers it 4"
        << none;
    // Refusals stay one line whatever they quote.
    QTest::newRow("ipuz: a clue without number, over two lines")
        << Replaced(Replaced(ipuz, "\"number\": \"4\"", "\"number\": \"x\""), "Fish &amp; chips", "Fish\\nchips")
        << "an across clue has no number" << none;
    QTest::newRow("ipuz: a control character as a letter")
        << Replaced(ipuz, "\"C\",", "\"\\u0001\",") << "'U+0001' at (2, 1) is not a letter the game can use"
        << none;
    // A two-square puzzle with no solution imports with a warning rather than being refused.
    QTest::newRow("ipuz: no solution")
        << QByteArray(R"({"kind":["http://ipuz.org/crossword#1"],"dimensions":{"width":2,"height":1},)"
                      R"("puzzle":[[1,0]],"clues":{"Across":[[1,"Two"]]}})")
        << QString() << QStringList{"2 squares have no answer; the game shows \"?\" there"};

    QTest::newRow("xd: too wide") << QByteArray("\n\nABCDEFGHIJKLMNOPQRSTUVWX\n\n\nA1. x ~ y\n")
                                  << "the grid is 24 x 1; the game holds at most 23 x 23" << none;
    QTest::newRow("xd: too many clues") << TooManyWordsXd()
                                        << "the grid has 200 clues; the game holds at most 180" << none;
    // Replacing MOP edits only the bottom row, so the letter under test sits at (3, 3), given as
    // column then row.
    QTest::newRow("xd: U with circumflex") << Xd("MOP", "MO\xC3\x9B")
                                           << "the letter '\u00DB' at (3, 3) has the code the game keeps" << none;
    QTest::newRow("xd: letter outside Windows-1252") << Xd("MOP", "MO\xD0\x96")
                                                     << "the letter '\u0416' at (3, 3) has no Windows-1252 code"
                                                     << none;
    QTest::newRow("xd: a digit") << Xd("MOP", "MO7") << "'7' at (3, 3) is not a letter the game can use" << none;
    QTest::newRow("xd: no alphabet has it") << Xd("MOP", "MO\xC3\x9E")
                                            << "no alphabet of the game has all of its letters (\u00DE)" << none;
    QTest::newRow("xd: missing clue") << Xd("A3. Cleaner ~ MOP\n", "") << "there is no clue for 3A" << none;
    // Relabeling the D2 clue as A1 yields a duplicate 1A, and with it no clue for 2D; the
    // duplicate is what gets reported.
    QTest::newRow("xd: clue twice") << Xd("D2.", "A1.") << "clue 1A is given twice" << none;
    QTest::newRow("xd: no grid") << QByteArray("Title: x\n") << "it has no grid" << none;
    QTest::newRow("xd: ragged grid") << Xd("A#O\n", "A#\n") << "row 2 of its grid has 2 squares, the first row 3"
                                     << none;
    QTest::newRow("xd: long clue")
        << Xd("Cap ~", "A hat, a bonnet, a beret, or the cap that a schoolboy wears in the rain on the "
                       "way home ~")
        << QString() << QStringList{"clue 1A is 87 bytes and was shortened to 77"};
    QTest::newRow("xd: clue text outside Windows-1252")
        << Xd("Cap ~", "Cap \xE2\x86\x92 hat ~") << QString()
        << QStringList{"clue 1A: \u2192 has no Windows-1252 code and shows as \"?\""};
    // The Rebus header maps 1 to HAT, and the lowercase 'a' gives the circled square, per the two
    // expected warnings.
    QTest::newRow("xd: rebus and special squares")
        << Xd("Title: Small\n", "Title: Small\nRebus: 1=HAT\n").replace("HAT\nA#O", "1AT\na#O")
        << QString() << QStringList{"1 rebus square keeps only its first letter", "1 circled square loses its circle"};
    // Lines after the clues, the "A1 ^Hint" line and the Notes section are all passed over, with
    // no warnings.
    QTest::newRow("xd: headed sections, notes after the clues")
        << QByteArray("## Metadata\nTitle: x\n## Grid\nHAT\nA#O\nMOP\n## Clues\nA1. Cap ~ HAT\nA1 ^Hint: y\n"
                      "A3. Cleaner ~ MOP\nD1. Pork ~ HAM\nD2. Summit ~ TOP\n## Notes\nA9. not a clue\n")
        << QString() << none;
    QTest::newRow("xd: notes after two blank lines")
        << Xd() + "\n\nD7. not a clue either\n" << QString() << none;
}

void TstImport::refusalsAndWarnings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QFETCH(QStringList, warnings);

    const TImportResult r = ImportPuzzleBytes(bytes, QString());
    // An empty refusal means the row expects a successful import, so the warnings and the record
    // checks apply only on that branch.
    if (refusal.isEmpty()) {
        QVERIFY2(r.Ok, qPrintable(r.Refusal));
        QCOMPARE(r.Warnings, warnings);
        QCOMPARE(CheckPuzzle(r.Record), QStringList());
        for (const TClueEntry& e : ClueEntries(r.Record, TClueList::Combined))
            QVERIFY(e.Text.size() <= XwdMaxClueLength);
    } else {
        QVERIFY(!r.Ok);
        QVERIFY2(r.Refusal.startsWith(refusal), qPrintable(r.Refusal));
        // Refusals must fit on one line even when they quote input that holds a newline.
        QVERIFY(!r.Refusal.contains(QLatin1Char('\n')));
    }
}

// The extension is only a hint: content decides.
void TstImport::formatByContent()
{
    // The puz and ipuz contents are recognized under any extension. The xd text only follows its
    // extension: .puz or .ipuz gives those formats, and any other name gives Xd.
    QCOMPARE(DetectImportFormat(Fixture("tiny.puz"), "a.xd"), TImportFormat::Puz);
    QCOMPARE(DetectImportFormat(Fixture("extras.puz"), "a.txt"), TImportFormat::Puz);
    QCOMPARE(DetectImportFormat(Fixture("tiny.ipuz"), "a.puz"), TImportFormat::Ipuz);
    QCOMPARE(DetectImportFormat(Fixture("wrapped.ipuz"), "a"), TImportFormat::Ipuz);
    QCOMPARE(DetectImportFormat(Xd(), "a.puz"), TImportFormat::Puz);
    QCOMPARE(DetectImportFormat(Xd(), "a.ipuz"), TImportFormat::Ipuz);
    QCOMPARE(DetectImportFormat(Xd(), "a"), TImportFormat::Xd);
    // An unknown extension such as .dat still imports xd text, while .puz makes it read as a puz
    // file and fail.
    QVERIFY(ImportPuzzleBytes(Xd(), QStringLiteral("small.dat")).Ok);
    QVERIFY(!ImportPuzzleBytes(Xd(), QStringLiteral("small.puz")).Ok);
}

void TstImport::fileNeverOverwrittenUnlessAsked()
{
    // The temporary directory and all it holds are removed when the test ends.
    QTemporaryDir dir;
    const QString source = dir.filePath("small.xd");
    const QString out = dir.filePath("small.xwd");
    QFile f(source);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Xd());
    f.close();

    // The false argument refuses to replace an existing output file.
    TImportResult r = ImportPuzzleFile(source, out, false);
    QVERIFY2(r.Ok, qPrintable(r.Refusal));
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The written file holds exactly the record's bytes, XwdRecordSize of them.
    QCOMPARE(written.readAll(), QByteArray(r.Record.Bytes(), int(XwdRecordSize)));
    written.close();

    // Shrinking the output to 10 bytes makes any later write visible: a refused import must leave
    // it at 10.
    QVERIFY(QFile::resize(out, 10));
    r = ImportPuzzleFile(source, out, false);
    QVERIFY(!r.Ok);
    QCOMPARE(r.Refusal, QStringLiteral("small.xwd exists already"));
    QCOMPARE(QFileInfo(out).size(), 10);
    // With true the file is replaced, and it is back to the full record size.
    QVERIFY(ImportPuzzleFile(source, out, true).Ok);
    QCOMPARE(QFileInfo(out).size(), qint64(XwdRecordSize));

    // A refused source writes nothing.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Xd("MOP", "MO7"));
    f.close();
    const QString other = dir.filePath("other.xwd");
    QVERIFY(!ImportPuzzleFile(source, other, false).Ok);
    QVERIFY(!QFile::exists(other));
    // Only small.xd and small.xwd are present, so the refused import left no file, partial or
    // temporary.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// Published puzzles: imported, each clue sits under the number it was
// printed with, and its word reads the printed answer.
void TstImport::publishedNumbering_data()
{
    // The test is skipped when no published puzzles are found; otherwise the rows supply the path
    // column read below.
    if (!AddPublishedPuzzleRows())
        QSKIP("no published puzzles beside the source tree (../shared/puzzles)");
}

void TstImport::publishedNumbering()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Passing the path gives the import its extension as a hint for the format.
    const TImportResult r = ImportPuzzleBytes(bytes, path);
    QVERIFY2(r.Ok, qPrintable(r.Refusal));
    QCOMPARE(CheckPuzzle(r.Record), QStringList());

    // Static, so the pattern is compiled once across all rows; MultilineOption makes ^ and $ match
    // at each line, and the answer must hold no spaces.
    static const QRegularExpression clueRe(QStringLiteral("^([AD])(\\d+)\\. (.*) ~ (\\S+)$"),
                                           QRegularExpression::MultilineOption);
    QStringList printed;
    auto it = clueRe.globalMatch(QString::fromUtf8(bytes));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Builds labels such as "12A ANSWER" in file order, so the file must list all across clues
        // before the down ones, each in ascending order.
        printed << m.captured(2) + m.captured(1) + QLatin1Char(' ') + m.captured(4);
    }
    QStringList imported;
    const TXwdPuzzle& p = r.Record;
    // The imported side follows the same order: every across entry, then every down one.
    for (TClueList list : {TClueList::Across, TClueList::Down})
        for (const TClueEntry& e : ClueEntries(p, list)) {
            QByteArray word;
            // Walks from the word's start, rightward when Direction is 1 and downward otherwise,
            // until a black square or the edge given by Size.
            for (int x = e.X, y = e.Y; x <= p.Size() && y <= p.Size() && !p.IsBlack(x, y);
                 e.Direction == 1 ? ++x : ++y)
                word += char(p.Answer(x, y));
            imported << ClueLabel(e.Number, e.Direction) + QLatin1Char(' ') + Cp1252::ToQString(word);
        }
    QCOMPARE(imported, printed);
}

// Provides main without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TstImport)
#include "tst_import.moc"
