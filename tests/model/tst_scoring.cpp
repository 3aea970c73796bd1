// The score check, the squares it crosses out and Start Over's clearing.

#include "XwdPuzzle.h"
#include "XwdScoring.h"

#include <QtTest>

namespace {

// answers: '#' black, '_' a space answer. entries: '.' empty, '*' BlockChar.
// Everything outside the grid gets answer 'Z' and entry 'Q', which never
// match, to show that nothing beyond Size is looked at.
TXwdPuzzle Grid(const QStringList& answers, const QStringList& entries)
{
    // Size is the number of answer rows, and answers[y-1][x-1] lays each row string along x.
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(std::int16_t(answers.size()));
    // The whole XwdMaxSize square is filled first, and then the grid overwrites its own part.
    for (int x = 1; x <= XwdMaxSize; ++x)
        for (int y = 1; y <= XwdMaxSize; ++y) {
            p.SetAnswer(x, y, 'Z');
            p.SetEntry(x, y, 'Q');
        }
    for (int y = 1; y <= answers.size(); ++y)
        for (int x = 1; x <= answers.size(); ++x) {
            const char a = answers[y - 1][x - 1].toLatin1();
            const char e = entries[y - 1][x - 1].toLatin1();
            p.SetAnswer(x, y, a == '#' ? BlockChar : a == '_' ? ' ' : std::uint8_t(a));
            // '.' becomes 0, the entry of an empty square.
            p.SetEntry(x, y, e == '.' ? 0 : e == '*' ? BlockChar : std::uint8_t(e));
        }
    return p;
}

// Squares are formatted as "x,y", so the order WrongSquares returns is compared as well.
QStringList Names(const std::vector<QPoint>& squares)
{
    QStringList out;
    for (const QPoint& s : squares)
        out << QStringLiteral("%1,%2").arg(s.x()).arg(s.y());
    return out;
}

} // namespace

class TstScoring : public QObject {
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("wrong");
        const QStringList answers = {"AB#", "CDE", "#FG"};
        QTest::newRow("all right") << answers << QStringList{"AB.", "CDE", ".FG"} << QStringList();
        // Black squares count by their answer whatever their entry holds.
        QTest::newRow("junk in black squares") << answers << QStringList{"ABX", "CDE", "*FG"}
                                               << QStringList();
        QTest::newRow("one wrong letter") << answers << QStringList{"AB.", "CXE", ".FG"}
                                          << QStringList{"2,2"};
        QTest::newRow("one empty square") << answers << QStringList{"AB.", "CDE", ".F."}
                                          << QStringList{"3,3"};
        // The comparison is case-sensitive.
        QTest::newRow("lower case is wrong") << answers << QStringList{"aB.", "CDE", ".FG"}
                                             << QStringList{"1,1"};
        // Squares come row by row, left to right, with x changing fastest.
        QTest::newRow("reading order") << answers << QStringList{"...", "...", "..."}
                                       << QStringList{"1,1", "2,1", "1,2", "2,2", "3,2", "2,3", "3,3"};
        // A space cannot be typed: an empty square is its right answer.
        QTest::newRow("space answer left empty") << QStringList{"A_", "BC"} << QStringList{"A.", "BC"}
                                                 << QStringList();
        QTest::newRow("space answer filled") << QStringList{"A_", "BC"} << QStringList{"AX", "BC"}
                                             << QStringList{"2,1"};
        QTest::newRow("space answer, block entry") << QStringList{"A_", "BC"} << QStringList{"A*", "BC"}
                                                   << QStringList{"2,1"};
    }

    void check()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, wrong);
        const TXwdPuzzle p = Grid(answers, entries);
        QCOMPARE(Names(WrongSquares(p)), wrong);
        // IsPuzzleCorrect must agree with an empty WrongSquares list.
        QCOMPARE(IsPuzzleCorrect(p), wrong.isEmpty());
    }

    void clearEntriesEmptiesTheGridOnly()
    {
        TXwdPuzzle p = Grid({"AB#", "CDE", "#FG"}, {"ABX", "CDE", "*F."});
        ClearEntries(p);
        for (int x = 1; x <= XwdMaxSize; ++x)
            for (int y = 1; y <= XwdMaxSize; ++y)
                QCOMPARE(p.Entry(x, y), std::uint8_t(x <= 3 && y <= 3 ? 0 : 'Q'));
        // Answers are left untouched.
        QCOMPARE(p.Answer(1, 1), std::uint8_t('A'));
    }

    void errorCrossCorners()
    {
        // QRect(20,40,21,21) has right() 40 and bottom() 60. The cross starts 6 pixels in from the
        // left and top and stops 5 short of right() and bottom(), spanning 26 to 35 across and 46
        // to 55 down.
        const auto cross = ErrorCross(QRect(20, 40, 21, 21)); // square (2, 3) of 20 pixels
        QCOMPARE(cross[0], QLine(26, 46, 35, 55));
        // The second line is the other diagonal, from top right to bottom left.
        QCOMPARE(cross[1], QLine(35, 46, 26, 55));
    }
};

QTEST_GUILESS_MAIN(TstScoring)
#include "tst_scoring.moc"
