// The printed page on a recording canvas: layout per grid size, numbers,
// quotes, wrapping, the column rules and the page breaks.

#include "PrintPuzzles.h"
#include "RecordingPrinterCanvas.h"
#include "XwdGameMiscUnit.h"
#include "XwdNumbering.h"
#include "XwdPrintLayout.h"
#include "XwdPuzzle.h"
#include "XwdSettingKeys.h"

#include <QtTest>

#include <functional>
#include <map>
#include <set>

using namespace XwdPrint;
using Canvas = RecordingPrinterCanvas;

namespace {

// Rows top to bottom, '#' a black square. Clue slots follow the combined
// order; every clue reads "<number>A" or "<number>D" unless set otherwise.
TXwdPuzzle Grid(const QStringList& rows)
{
    TXwdPuzzle p;
    p.Clear();
    const int n = int(rows.size());
    p.SetSize(std::int16_t(n));
    for (int y = 1; y <= XwdMaxSize; ++y)
        for (int x = 1; x <= XwdMaxSize; ++x)
            p.SetAnswer(x, y, y <= n && x <= n && rows[y - 1][x - 1] != QLatin1Char('#') ? 'A' : BlockChar);
    int slot = 0;
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x) {
            const int a = IsAcrossStart(p, x, y) ? ++slot : 0;
            const int d = IsDownStart(p, x, y) ? ++slot : 0;
            p.SetClueRefs(x, y, std::uint16_t(a), std::uint16_t(d));
        }
    for (TClueEntry e : ClueEntries(p, TClueList::Combined))
        p.SetClueText(e.Slot, QByteArray::number(e.Number) + (e.Direction == 1 ? "A" : "D"));
    return p;
}

TXwdPuzzle OpenGrid(int n)
{
    return Grid(QStringList(n, QString(n, QLatin1Char('.'))));
}

// A grid of n rows repeating `row`.
TXwdPuzzle Rows(int n, const QString& row)
{
    return Grid(QStringList(n, row));
}

void SetClues(TXwdPuzzle& p, TClueList list, const std::function<QByteArray(const TClueEntry&)>& text)
{
    for (const TClueEntry& e : ClueEntries(p, list))
        p.SetClueText(e.Slot, text(e));
}

const QByteArray Long80 =
    "A long clue that fills its slot to the last of its eighty bytes, so it must wrap";

bool IsClueNumber(const Canvas::TText& t)
{
    return t.Face == QLatin1String(SerifFace) && t.Text.size() == 3 && t.Text.trimmed().toInt() > 0;
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT

    // Prints p named <title>.xwd with "PageLength" set.
    void Print(Canvas& c, const TXwdPuzzle& p, int pageLength = 0, const QString& title = QStringLiteral("t"))
    {
        XwdKeys::PageLength.Write(pageLength);
        TMiscWin win;
        win.PrintPuzzle(c, p, title + QLatin1String(".xwd"));
    }

private slots:
    void init() { QFile::remove(XwdSettings::FilePath()); }

    void layout_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("square");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("numberPoints");
        QTest::addColumn<int>("gridTop");
        // On a 2400 x 3400 page at 300 per inch; the grid's top is 3 lines
        // and 10 pixels down, a line being the clue font's height plus 2.
        QTest::newRow("5") << 5 << 289 << 3 << 0 << 7 << 70;
        QTest::newRow("15") << 15 << 96 << 3 << 3 << 9 << 88;
        QTest::newRow("17") << 17 << 85 << 3 << 2 << 8 << 82;
        QTest::newRow("19") << 19 << 76 << 5 << 1 << 7 << 76;
        QTest::newRow("21") << 21 << 68 << 5 << 0 << 7 << 70;
        QTest::newRow("23") << 23 << 62 << 5 << 0 << 6 << 70;
    }
    void layout()
    {
        QFETCH(int, size);
        QFETCH(int, square);
        QFETCH(int, columns);
        QFETCH(int, step);
        QFETCH(int, numberPoints);
        QFETCH(int, gridTop);
        const TPrintLayout lay = BaseLayout(size, 2400, 3400, 300);
        QCOMPARE(lay.N, columns);
        QCOMPARE(lay.CW, (2400 - 150) / columns);

        Canvas c;
        Print(c, OpenGrid(size));
        QCOMPARE(c.Title, QStringLiteral("T"));
        QCOMPARE(c.Calls, QStringList({"BeginDoc", "EndDoc"}));

        // Header rule across the text area, the header in quotes below it.
        const int right = 75 + columns * lay.CW; // R: 2325 for 3 and 5 columns
        QCOMPARE(right, 2325);
        QCOMPARE(c.Lines.size(), size_t(1));
        const int line = (gridTop - 10) / 3;
        QCOMPARE(c.Lines[0].X1, 75);
        QCOMPARE(c.Lines[0].Y1, line);
        QCOMPARE(c.Lines[0].X2, right + 2);
        QCOMPARE(c.Lines[0].PenWidth, 4);
        const Canvas::TText& header = c.Texts[0];
        QCOMPARE(header.Text, QString::fromUtf8("\u201CT\u201D  a Lexaro puzzle DEMO"));
        QCOMPARE(QPoint(header.X, header.Y), QPoint(75, line + 8));
        QCOMPARE(header.Points, step + 12);
        QCOMPARE(header.Style, BoldStyle);

        // The frame, then the squares flush with the right edge at the grid's top.
        const int g = square * size;
        QCOMPARE(c.Rects.size(), size_t(size * size + 1));
        const Canvas::TRect& frame = c.Rects[0];
        QCOMPARE(QRect(QPoint(frame.Left, frame.Top), QPoint(frame.Right, frame.Bottom)),
                 QRect(QPoint(right - g - 3, gridTop - 2), QPoint(right + 2, gridTop + g + 3)));
        QCOMPARE(frame.PenWidth, 2);
        const Canvas::TRect& first = c.Rects[1];
        const Canvas::TRect& last = c.Rects.back();
        QCOMPARE(QRect(QPoint(first.Left, first.Top), QPoint(first.Right, first.Bottom)),
                 QRect(QPoint(right - g, gridTop), QPoint(right - g + square + 1, gridTop + square + 1)));
        QCOMPARE(QPoint(last.Right, last.Bottom), QPoint(right + 1, gridTop + g + 1));
        QCOMPARE(first.PenWidth, 1);

        const Canvas::TText* one = c.Find(QStringLiteral("1"));
        QVERIFY(one);
        QCOMPARE(QPoint(one->X, one->Y), QPoint(right - g + 4, gridTop + 2));
        QCOMPARE(one->Face, QLatin1String(SansFace));
        QCOMPARE(one->Points, numberPoints);

        const Canvas::TText* across = c.Find(QStringLiteral("ACROSS"));
        QVERIFY(across);
        QCOMPARE(QPoint(across->X, across->Y), QPoint(75, gridTop));
        QCOMPARE(across->Points, step + 9);
        QCOMPARE(across->Style, BoldStyle);
        const Canvas::TText* clue = c.Find(QStringLiteral("1A"));
        QVERIFY(clue);
        QCOMPARE(clue->Face, QLatin1String(SerifFace));
        QCOMPARE(clue->Points, step + 9);
        QCOMPARE(clue->Y, gridTop + line);
    }

    // Every clue's number is the number drawn in its square, and the lists
    // hold exactly the squares that start their words.
    void numbersAgree()
    {
        TXwdPuzzle p = Grid({"#....", ".....", "..#..", ".....", "....#"});
        auto at = [](const TClueEntry& e) { return QByteArray::number(e.X) + ',' + QByteArray::number(e.Y); };
        SetClues(p, TClueList::Across, [&](const TClueEntry& e) { return "across at " + at(e); });
        SetClues(p, TClueList::Down, [&](const TClueEntry& e) { return "down at " + at(e); });
        Canvas c;
        Print(c, p);

        const int s = 289, left = 2325 - 5 * s, top = 70;
        std::map<QString, int> grid; // "x,y" -> number drawn in the square
        QList<int> gridOrder;
        for (const Canvas::TText& t : c.Texts)
            if (t.Face == QLatin1String(SansFace) && t.Points == 7) {
                const int x = (t.X - 4 - left) / s + 1, y = (t.Y - 2 - top) / s + 1;
                grid[QStringLiteral("%1,%2").arg(x).arg(y)] = t.Text.toInt();
                gridOrder << t.Text.toInt();
            }
        QCOMPARE(gridOrder, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

        QList<int> across, down;
        for (size_t i = 0; i + 1 < c.Texts.size(); ++i) {
            const Canvas::TText& num = c.Texts[i];
            const QString text = c.Texts[i + 1].Text;
            if (!IsClueNumber(num) || c.Texts[i + 1].Y != num.Y)
                continue;
            const QString square = text.section(QLatin1Char(' '), 2);
            QCOMPARE(grid[square], num.Text.trimmed().toInt());
            (text.startsWith(QLatin1String("across")) ? across : down) << num.Text.toInt();
        }
        QCOMPARE(across, QList<int>({1, 5, 6, 7, 8, 10}));
        QCOMPARE(down, QList<int>({1, 2, 3, 4, 5, 9}));
        // Black squares are filled black, the others white.
        QCOMPARE(c.Rects[1].Brush, QColor(Qt::black));
        QCOMPARE(c.Rects[2].Brush, QColor(Qt::white));
    }

    void quotes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::newRow("two pairs") << "A \"b\" c \"d\"" << QString::fromUtf8("A \u201Cb\u201D c \u201Cd\u201D");
        QTest::newRow("apostrophes") << "it's 'twas" << QString::fromUtf8("it\u2019s \u2019twas");
        QTest::newRow("odd quote") << "\"open" << QString::fromUtf8("\u201Copen");
        QTest::newRow("none") << "plain" << "plain";
    }
    void quotes()
    {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QCOMPARE(TypographicQuotes(text), printed);

        TXwdPuzzle p = OpenGrid(5);
        SetClues(p, TClueList::Across, [&](const TClueEntry&) { return text.toLatin1(); });
        Canvas c;
        Print(c, p);
        QVERIFY(c.Find(printed));
    }

    void emptyClueNumberOnly()
    {
        TXwdPuzzle p = OpenGrid(5);
        p.SetClueText(p.AcrossRef(1, 2), QByteArray());
        Canvas c;
        Print(c, p);
        const Canvas::TText* number = c.Find(QStringLiteral("  6"));
        QVERIFY(number);
        int onLine = 0;
        for (const Canvas::TText& t : c.Texts)
            onLine += t.Y == number->Y && t.X < 825 ? 1 : 0;
        QCOMPARE(onLine, 1);
        QVERIFY(c.Find(QStringLiteral("7A"))); // the next clue goes on
    }

    void wrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("lines");
        // Every character 10 wide, so "M" is 10.
        QTest::newRow("at spaces") << "the quick brown fox jumps over" << 100
                                   << QStringList{"the quick", "brown fox", "jumps over"};
        QTest::newRow("long word") << "ABCDEFGHIJKLMNOPQRST" << 75
                                   << QStringList{"ABCDEFG-", "HIJKLMN-", "OPQRST"};
        QTest::newRow("one-letter head") << "A BCDEFGHIJKLMNOP" << 75
                                         << QStringList{"A BCDEF-", "GHIJKLM-", "NOP"};
        QTest::newRow("word then long word") << "go ABCDEFGHIJKL" << 75
                                             << QStringList{"go", "ABCDEFG-", "HIJKL"};
        QTest::newRow("trailing space") << "abcdefghij " << 105 << QStringList{"abcdefghij"};
        QTest::newRow("narrower than M") << "ABCD" << 5 << QStringList{"AB-", "CD"};
        // A line must be narrower than the limit; the last may reach it; a
        // cut piece must be wider than the limit less "M".
        QTest::newRow("line as wide as the limit") << "abcde fghij klm" << 110
                                                   << QStringList{"abcde", "fghij klm"};
        QTest::newRow("last line as wide as the limit") << "abc defghijklmn" << 110
                                                        << QStringList{"abc", "defghijklmn"};
        QTest::newRow("cut as wide as the limit less M") << "ABCDEFGHIJKLMNOPQRST" << 80
                                                         << QStringList{"ABCDEFGH-", "IJKLMNOP-", "QRST"};
    }
    void wrap()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QStringList, lines);
        auto width = [](const QString& s) { return int(s.size()) * 10; };
        QCOMPARE(WrapClueText(text, limit, width), lines);
    }

    // A clue as wide as its column's room is one line; one letter more wraps.
    void oneLineUpToTheRoom_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("lines");
        // 5 x 5: columns of 750; letters 1 wide, so "999NM" leaves 745.
        QTest::newRow("as wide as the room") << 745 << 1;
        QTest::newRow("one letter more") << 746 << 2;
    }
    void oneLineUpToTheRoom()
    {
        QFETCH(int, letters);
        QFETCH(int, lines);
        const TPrintLayout lay = BaseLayout(5, 2400, 3400, 300);
        const QString text = QStringLiteral("a ") + QString(letters - 2, QLatin1Char('b'));
        auto width = [](const QString& s) { return int(s.size()); };
        QCOMPARE(ClueLines(lay, {lay.M, 200}, text, width).size(), lines);
    }

    // A long word in a clue is broken with hyphens, every line at one indent.
    void longWordPrinted()
    {
        TXwdPuzzle p = OpenGrid(5);
        const QByteArray word(75, 'W'); // 9 points: 9 wide each
        p.SetClueText(p.AcrossRef(1, 1), word);
        Canvas c;
        Print(c, p);
        QVERIFY(c.Find(QString::fromLatin1(word))); // 675 wide: it fits the column

        p.SetClueText(p.AcrossRef(1, 1), QByteArray(80, 'W'));
        const TPrintLayout lay = BaseLayout(5, 800, 3400, 300);
        Canvas narrow;
        narrow.Width = 800; // columns of 216: 171 for the text, cut past 162
        Print(narrow, p);
        QStringList pieces;
        std::set<int> indents;
        for (const Canvas::TText& t : narrow.Texts)
            if (t.Text.startsWith(QLatin1Char('W'))) {
                pieces << t.Text;
                indents.insert(t.X);
            }
        QCOMPARE(lay.CW, 216);
        QCOMPARE(pieces, QStringList({QString(19, 'W') + '-', QString(19, 'W') + '-', QString(19, 'W') + '-',
                                      QString(19, 'W') + '-', QString(4, 'W')}));
        QCOMPARE(indents, std::set<int>({75 + 27 + 9}));
    }

    // Three columns: the second starts below the grid. Five: the second
    // stands beside the grid and its lines stop short of the frame.
    void columnRules()
    {
        TXwdPuzzle p = Rows(15, QStringLiteral("...#...#...#..."));
        SetClues(p, TClueList::Across, [](const TClueEntry&) { return Long80; });
        Canvas three;
        Print(three, p, 40);
        int firstInSecond = -1;
        for (const Canvas::TText& t : three.Texts)
            if (IsClueNumber(t) && t.X == 825) {
                firstInSecond = t.Y;
                break;
            }
        QCOMPARE(firstInSecond, 88 + 96 * 15 + 26); // GT + G + L

        TXwdPuzzle q = Rows(21, QStringLiteral("....#....#....#....#."));
        SetClues(q, TClueList::Across, [](const TClueEntry&) { return Long80; });
        Canvas five;
        Print(five, q, 100);
        const int frameLeft = 2325 - 68 * 21 - 3;
        int beside = 0;
        for (const Canvas::TText& t : five.Texts) {
            if (t.Face != QLatin1String(SerifFace) || t.X < 525 || t.X >= 975 || t.Y >= 70 + 68 * 21 + 3)
                continue;
            ++beside;
            QVERIFY2(t.X + int(t.Text.size()) * t.Points <= frameLeft, qPrintable(t.Text));
        }
        QVERIFY(beside > 10);
        const Canvas::TText* second = nullptr;
        for (const Canvas::TText& t : five.Texts)
            if (IsClueNumber(t) && t.X == 525) {
                second = &t;
                break;
            }
        QVERIFY(second);
        QCOMPARE(second->Y, 70); // level with the grid's top
    }

    // Five across clues end at line 190 of a 5 x 5 page: with three lines
    // left "DOWN" follows after a blank line, with fewer it starts the next
    // column, below the grid.
    void downHeading_data()
    {
        QTest::addColumn<int>("pageLength");
        QTest::addColumn<QPoint>("down");
        QTest::newRow("room left") << 155 << QPoint(75, 210);     // columns end at line 260
        QTest::newRow("next column") << 156 << QPoint(825, 1535); // columns end at line 240
    }
    void downHeading()
    {
        QFETCH(int, pageLength);
        QFETCH(QPoint, down);
        Canvas c;
        Print(c, OpenGrid(5), pageLength);
        const Canvas::TText* heading = c.Find(QStringLiteral("DOWN"));
        QVERIFY(heading);
        QCOMPARE(QPoint(heading->X, heading->Y), down);
        QCOMPARE(heading->Style, BoldStyle);
    }

    // An across list that ends in the last column with fewer than three
    // lines left puts "DOWN" on a new page, not beyond the page's edge.
    void downHeadingPastLastColumn()
    {
        QStringList rows(12, QStringLiteral("..#..#..#..#..#"));
        rows << QStringLiteral("..#..#.........") << QString(15, '#') << QString(15, '#');
        const TXwdPuzzle p = Grid(rows); // 63 across clues
        Canvas c;
        Print(c, p, 66); // columns end at line 1612: 58 clues, 3 below the grid, then 2
        const Canvas::TText* last = nullptr; // the last across clue's number
        const Canvas::TText* heading = nullptr;
        for (const Canvas::TText& t : c.Texts) {
            if (t.Text == QLatin1String("DOWN")) {
                heading = &t;
                break;
            }
            last = IsClueNumber(t) ? &t : last;
        }
        QVERIFY(last && heading);
        QCOMPARE(QPoint(last->X, last->Y), QPoint(1575, 1580));
        QCOMPARE(last->Page, 1);
        QCOMPARE(heading->Page, 2);
        QCOMPARE(QPoint(heading->X, heading->Y), QPoint(75, 104));
    }

    // The down list runs over to page 2, under a page heading; no text ever
    // leaves the page and every clue is printed once.
    void pageBreak()
    {
        QStringList rows; // every third row black: 147 two-letter down words
        for (int y = 1; y <= 21; ++y)
            rows << QString(21, QLatin1Char(y % 3 ? '.' : '#'));
        TXwdPuzzle p = Grid(rows);
        SetClues(p, TClueList::Down, [](const TClueEntry&) { return Long80; });
        Canvas c;
        c.Height = 2000;
        Print(c, p, 0, QStringLiteral("big"));
        QCOMPARE(c.Pages, 2);
        QCOMPARE(c.Find(QStringLiteral("DOWN"))->Page, 1);
        QCOMPARE(c.Calls.count(QStringLiteral("NewPage")), 1);
        const Canvas::TText* heading = c.Find(QString::fromUtf8("\u201CBIG\u201D / page 2"));
        QVERIFY(heading);
        QCOMPARE(heading->Page, 2);
        QCOMPARE(QPoint(heading->X, heading->Y), QPoint(75, 20));
        QCOMPARE(heading->Style, BoldStyle);
        const Canvas::TText* next = nullptr;
        for (const Canvas::TText& t : c.Texts)
            if (t.Page == 2 && IsClueNumber(t)) {
                next = &t;
                break;
            }
        QVERIFY(next);
        QCOMPARE(QPoint(next->X, next->Y), QPoint(75, 60)); // two lines below the heading

        int numbers = 0;
        for (const Canvas::TText& t : c.Texts) {
            QVERIFY(t.X >= 0 && t.X < c.Width && t.Y >= 0 && t.Y + 18 < c.Height);
            numbers += IsClueNumber(t) ? 1 : 0;
        }
        QCOMPARE(numbers, int(ClueEntries(p, TClueList::Combined).size()));
    }

    // Lists longer than two pages: each page's heading carries its own
    // number, and the across list breaks to a new page like the down list.
    void morePages()
    {
        TXwdPuzzle p = Rows(21, QStringLiteral("..#..#..#..#..#..#..."));
        SetClues(p, TClueList::Combined, [](const TClueEntry&) { return Long80; });
        Canvas c;
        Print(c, p, 140, QStringLiteral("big"));
        QVERIFY(c.Pages >= 3);
        for (int page = 2; page <= c.Pages; ++page) {
            const Canvas::TText* heading = c.Find(QString::fromUtf8("\u201CBIG\u201D / page %1").arg(page));
            QVERIFY(heading);
            QCOMPARE(heading->Page, page);
        }
        const Canvas::TText* down = c.Find(QStringLiteral("DOWN"));
        QVERIFY(down && down->Page >= 2);
        int numbers = 0;
        for (const Canvas::TText& t : c.Texts) {
            QVERIFY(t.Y + 18 < c.Height);
            numbers += IsClueNumber(t) ? 1 : 0;
        }
        QCOMPARE(numbers, int(ClueEntries(p, TClueList::Combined).size()));
    }

    // With a real printer's metrics long clues wrap to three or four lines.
    // Whatever the column's length, a clue never runs past the page's
    // bottom: it moves whole to the next column or page, and "DOWN" keeps
    // its first clue under it.
    void cluesStayOnThePage_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("3 columns") << 15;
        QTest::newRow("5 columns") << 23;
    }
    void cluesStayOnThePage()
    {
        QFETCH(int, size);
        const TXwdPuzzle p = LongCluesPuzzle(size);
        const int clues = int(ClueEntries(p, TClueList::Combined).size());
        for (int pageLength = 0; pageLength < 6; ++pageLength) {
            Canvas c;
            c.UseRealMetrics();
            Print(c, p, pageLength);
            QVERIFY(c.Pages >= 2);
            const int line = c.Find(QStringLiteral("ACROSS"))->Points == 12 ? 58 : 44; // L
            const Canvas::TText* number = nullptr; // of the clue being read
            int next = 0;                          // the clue's next line
            int numbers = 0;
            for (size_t i = 0; i < c.Texts.size(); ++i) {
                const Canvas::TText& t = c.Texts[i];
                const QString where = QStringLiteral("PageLength %1, page %2, line %3: %4")
                                          .arg(pageLength).arg(t.Page).arg(t.Y).arg(t.Text);
                QVERIFY2(t.Y + c.CellHeight(t.Points) <= c.Height, qPrintable(where));
                if (t.Text == QLatin1String("DOWN")) {
                    QVERIFY(i + 1 < c.Texts.size());
                    const Canvas::TText& first = c.Texts[i + 1];
                    QVERIFY2(IsClueNumber(first) && first.Page == t.Page && first.X == t.X
                                 && first.Y == t.Y + line,
                             qPrintable(where));
                }
                if (IsClueNumber(t)) {
                    number = &t;
                    next = t.Y;
                    ++numbers;
                } else if (number && t.Face == QLatin1String(SerifFace)) {
                    // Every line of a clue on its number's page and column.
                    QVERIFY2(t.Page == number->Page && t.X > number->X && t.X < number->X + 200
                                 && t.Y == next,
                             qPrintable(where));
                    next += line;
                } else {
                    number = nullptr;
                }
            }
            QCOMPARE(numbers, clues);
        }
    }

    // One more "PageLength" ends every full column one line earlier.
    void pageLengthShortensColumns()
    {
        TXwdPuzzle p = Rows(15, QStringLiteral("..#..#..#..#..#"));
        auto lastLines = [&](int pageLength) {
            Canvas c;
            Print(c, p, pageLength);
            std::map<std::pair<int, int>, int> last; // (page, column) -> last clue line
            for (const Canvas::TText& t : c.Texts)
                if (IsClueNumber(t))
                    last[{t.Page, t.X}] = std::max(last[{t.Page, t.X}], t.Y);
            return last;
        };
        // The first two columns of page 1 are full in both runs.
        const auto before = lastLines(62);
        const auto after = lastLines(63);
        QCOMPARE(before.at({1, 75}), 114 + 61 * 26);
        QCOMPARE(after.at({1, 75}), before.at({1, 75}) - 26);
        QCOMPARE(before.at({1, 825}), 1554 + 6 * 26);
        QCOMPARE(after.at({1, 825}), before.at({1, 825}) - 26);
    }

    // A printer failing part-way: the job is abandoned, the error passed on.
    void failedJobAbandoned()
    {
        TXwdPuzzle p = Rows(21, QStringLiteral("..#..#..#..#..#..#..."));
        Canvas c;
        c.FailNewPage = true;
        QVERIFY_THROWS_EXCEPTION(EPrinterError, Print(c, p, 140));
        QCOMPARE(c.Calls, QStringList({"BeginDoc", "NewPage", "Abort"}));
    }

    void pdfFileNames()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("SUNDAY.pdf");
        QCOMPARE(UnusedFileName(a), a);
        QFile(a).open(QIODevice::WriteOnly);
        QCOMPARE(UnusedFileName(a), dir.filePath("SUNDAY (2).pdf"));
        QFile(dir.filePath("SUNDAY (2).pdf")).open(QIODevice::WriteOnly);
        QCOMPARE(UnusedFileName(a), dir.filePath("SUNDAY (3).pdf"));
    }
};

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestPrint tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_print.moc"
