// Breaking clue list entries into lines, with every character 7 pixels wide:
// the measured heights, the painted lines, and where number and text stand.

#include "XwdClueWrap.h"

#include <QtTest>

namespace {

// Width makes every character 7 pixels, so each pixel count in the rows is 7 times a number of
// characters.
constexpr int Char = 7;
// The expected heights 19, 36 and 53 are 17 per line plus 2.
constexpr int Nominal = 17;

int Width(const QString& s)
{
    return Char * int(s.size());
}

} // namespace

class TestClueWrap : public QObject {
    Q_OBJECT

private slots:
    void measure_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("height");
        // 10 characters, 70 pixels.
        QTest::newRow("exactly fits: one line") << "AAAA BBBBB" << 70 << 19;
        // 70 pixels of text in 69 available: the break at the space gives two lines.
        QTest::newRow("one pixel short: two lines") << "AAAA BBBBB" << 69 << 36;
        QTest::newRow("rest fits behind M") << "AAAA BBBB CCCC" << 70 << 36;
        QTest::newRow("rest too wide behind M") << "AAAA BBBBBBBBBBBBBB" << 70 << 53;
        // The first line may end in a space that sticks out past the edge.
        QTest::newRow("trailing space allowed") << "AAAAAAAAAA BBBBBBBBB" << 70 << 36;
        // Without a space, only the last character moves down, so even 30 characters (210 pixels)
        // measure as two lines.
        QTest::newRow("no space: last character down") << "ABCDEFGHIJKL" << 70 << 36;
        QTest::newRow("no space, very long") << QString(30, QLatin1Char('A')) << 70 << 36;
        // An empty entry still counts as one line.
        QTest::newRow("empty") << "" << 70 << 19;
    }

    void measure()
    {
        QFETCH(QString, entry);
        QFETCH(int, available);
        QFETCH(int, height);
        QCOMPARE(MeasureClueEntry(entry, available, Nominal, Width), height);
    }

    void wrap_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("rectHeight");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        QTest::addColumn<int>("lines");

        // Drawing keeps 4 pixels clear: 70 available leaves 66.
        QTest::newRow("measured one line: never broken")
            << "AAAA BBBB CCCC" << false << 70 << 19 << "AAAA BBBB CCCC" << "" << "" << 1;
        // 10 characters take 70 pixels, more than the 66 for drawing, but a rectangle 19 high
        // allows one line, so the text runs past the edge.
        QTest::newRow("fits measuring, not drawing: one line, cut at the edge")
            << "AAAA BBBBB" << false << 70 << 19 << "AAAA BBBBB" << "" << "" << 1;
        // The line count follows the text, not the rectangle: 63 pixels fit in 66, so one line
        // although 36 allows two.
        QTest::newRow("taller rectangle, text fits: one line")
            << "AAAA BBBB" << false << 70 << 36 << "AAAA BBBB" << "" << "" << 1;
        QTest::newRow("plain, two lines")
            << "AAAA BBBB CCCC" << false << 70 << 36 << "AAAA BBBB" << "CCCC" << "" << 2;
        // 67 available leaves 63: a first line of exactly 63 is too wide.
        QTest::newRow("line must be strictly narrower")
            << "AAAA BBBB CCCC" << false << 67 << 36 << "AAAA" << "BBBB CCCC" << "" << 2;
        QTest::newRow("plain without space: last character down")
            << "ABCDEFGHIJKL" << false << 70 << 36 << "ABCDEFGHIJK" << "L" << "" << 2;
        // One numbered word leaves Text empty and moves the word to the second line.
        QTest::newRow("numbered single word moves below its number")
            << "12 ABCDEFGHI" << true << 70 << 36 << "" << "ABCDEFGHI" << "" << 2;
        QTest::newRow("numbered word too wide for the second line")
            << "12 ABCDEFGHIJKL" << true << 70 << 53 << "" << "ABCDEFGHIJK" << "L" << 3;
        // The second line leaves room for an "M": 59 pixels here.
        QTest::newRow("third line")
            << "AAAA BBBB CCCC DDDDDD" << false << 70 << 53 << "AAAA BBBB" << "CCCC"
            << "DDDDDD" << 3;
        // Everything past the second line stays on the third, however wide it gets.
        QTest::newRow("a fourth line stays on the third")
            << "AAAA BBBB CCCC DDDD EEEE FFFF GGGG" << false << 70 << 53 << "AAAA BBBB"
            << "CCCC" << "DDDD EEEE FFFF GGGG" << 3;
        // Numbered text keeps its leading space: " AAAA BBBB" is 70 pixels, under the 96 left from
        // 100.
        QTest::newRow("numbered, two lines")
            << "7 AAAA BBBB CCCC" << true << 100 << 36 << " AAAA BBBB" << "CCCC" << "" << 2;
    }

    void wrap()
    {
        QFETCH(QString, entry);
        QFETCH(bool, numbered);
        QFETCH(int, available);
        QFETCH(int, rectHeight);
        const TClueEntryLines l = WrapClueEntry(entry, numbered, available, rectHeight, Nominal, Width);
        QTEST(l.Text, "text");
        QTEST(l.Line2, "line2");
        QTEST(l.Line3, "line3");
        QTEST(l.Lines, "lines");
    }

    void numberColumn_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("number");
        QTest::newRow("one digit") << "1 CLUE" << "1";
        QTest::newRow("two digits") << "42 CLUE" << "42";
        QTest::newRow("three digits") << "180 CLUE" << "180";
    }

    // Numbers end where the text starts, whatever their length; further
    // lines start under the clue's first letter.
    void numberColumn()
    {
        QFETCH(QString, entry);
        // 200 pixels keep every entry on one line.
        const TClueEntryLines l = WrapClueEntry(entry, true, 200, 19, Nominal, Width);
        QTEST(l.Number, "number");
        QCOMPARE(l.Text, QStringLiteral(" CLUE"));
        // The number's right edge is 2 + 21 = 23 for every length, so "42" starts at 9 and "180"
        // at 2.
        QCOMPARE(l.NumberLeft + Width(l.Number), 2 + 3 * Char);
        QCOMPARE(l.TextLeft, 2 + 3 * Char);
        QCOMPARE(l.Indent, l.TextLeft + Char);
    }

    void plainIndent()
    {
        // Unnumbered, the digits stay in Text and no number column is kept: text at 2, indent at
        // 9.
        const TClueEntryLines l = WrapClueEntry("12 CLUE", false, 200, 19, Nominal, Width);
        QCOMPARE(l.Number, QString());
        QCOMPARE(l.Text, QStringLiteral("12 CLUE"));
        QCOMPARE(l.TextLeft, 2);
        QCOMPARE(l.Indent, 2 + Char);
    }
};

QTEST_APPLESS_MAIN(TestClueWrap)
#include "tst_cluewrap.moc"
