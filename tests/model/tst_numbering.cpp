// Word starts, square numbers, clue order and the keys a puzzle accepts.

#include "XwdNumbering.h"
#include "XwdPuzzle.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cstring>

using IntList = QList<int>;

namespace {

// Rows top to bottom, '#' a black square; Size is the number of rows. The
// record's squares outside the grid get `outside`, which is black unless a
// case wants letters there to show that nothing reads beyond Size.
TXwdPuzzle Grid(const QStringList& rows, std::uint8_t outside = BlockChar)
{
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(std::int16_t(rows.size()));
    for (int x = 1; x <= XwdMaxSize; ++x)
        for (int y = 1; y <= XwdMaxSize; ++y)
            p.SetAnswer(x, y, outside);
    for (int y = 1; y <= rows.size(); ++y) {
        const QString& row = rows[y - 1];
        for (int x = 1; x <= row.size(); ++x) {
            const char c = row[x - 1].toLatin1();
            p.SetAnswer(x, y, c == '#' ? BlockChar : std::uint8_t(c));
        }
    }
    return p;
}

// The same shape as the grid: 'A' starts across, 'D' down, 'B' both,
// '.' a letter that starts nothing, '#' black.
QStringList StartMap(const TXwdPuzzle& p)
{
    QStringList out;
    const int n = p.GridSize();
    for (int y = 1; y <= n; ++y) {
        QString row;
        for (int x = 1; x <= n; ++x) {
            const bool a = IsAcrossStart(p, x, y);
            const bool d = IsDownStart(p, x, y);
            row += p.IsBlack(x, y) ? (a || d ? '!' : '#') : a && d ? 'B' : a ? 'A' : d ? 'D' : '.';
        }
        out << row;
    }
    return out;
}

// A value per square in reading order.
IntList PerSquare(const TXwdPuzzle& p, int (*f)(const TXwdPuzzle&, int, int))
{
    IntList out;
    const int n = p.GridSize();
    for (int y = 1; y <= n; ++y)
        for (int x = 1; x <= n; ++x)
            out << f(p, x, y);
    return out;
}

const QStringList Grid5 = {
    "ABC#D",
    "E#FGH",
    "IJ#KL",
    "#MNO#",
    "P#QRS",
};

// A plain description of a clue list, so a failure shows the whole list.
QStringList Describe(const std::vector<TClueEntry>& list)
{
    QStringList out;
    for (const TClueEntry& e : list)
        out << QStringLiteral("%1%2 (%3,%4) slot %5: %6")
                   .arg(e.Number)
                   .arg(e.Direction == 1 ? 'A' : 'D')
                   .arg(e.X)
                   .arg(e.Y)
                   .arg(e.Slot)
                   .arg(QString::fromLatin1(e.Text));
    return out;
}

} // namespace

class TstNumbering : public QObject {
    Q_OBJECT

private slots:
    void numbering_data();
    void numbering();
    void clueEntries();
    void corruptSize_data();
    void corruptSize();

    void allowedKeys_data();
    void allowedKeys();
    void folding_data();
    void folding();
};

void TstNumbering::numbering_data()
{
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<int>("outside");
    QTest::addColumn<QStringList>("starts");
    QTest::addColumn<IntList>("numbers");
    QTest::addColumn<IntList>("acrossIndex");
    QTest::addColumn<IntList>("downIndex");
    // AcrossClueSlot(1 .. across count + 1)
    QTest::addColumn<IntList>("acrossSlots");

    // (1,1) starts both ways; (5,1) in the last column starts only down;
    // (1,5) is a lone letter; non-starts carry the last number before them.
    QTest::newRow("5x5")
        << Grid5 << int(BlockChar)
        << QStringList{"B.D#D", ".#AD.", "AD#A.", "#AD.#", ".#A.."}
        << IntList{1, 1, 2, 2, 3,  3, 3, 4, 5, 5,  6, 7, 7, 8, 8,  8, 9, 10, 10, 10,
                   10, 10, 11, 11, 11}
        << IntList{1, 1, 1, 1, 1,  1, 1, 2, 2, 2,  3, 3, 3, 4, 4,  4, 5, 5, 5, 5,
                   5, 5, 6, 6, 6}
        << IntList{1, 1, 2, 2, 3,  3, 3, 3, 4, 4,  4, 5, 5, 5, 5,  5, 5, 6, 6, 6,
                   6, 6, 6, 6, 6}
        << IntList{1, 5, 7, 9, 10, 12, 12};

    // Letters beyond Size: (3,3) follows black squares both ways and has a
    // letter after it in the record, yet the grid ends there. The last clue
    // is a down clue, so the slot past the last across is the total.
    QTest::newRow("3x3, letters outside")
        << QStringList{"#AB", "CD#", "E#F"} << int('Z')
        << QStringList{"#B.", "B.#", ".#."}
        << IntList{0, 1, 1,  2, 2, 2,  2, 2, 2}
        << IntList{0, 1, 1,  2, 2, 2,  2, 2, 2}
        << IntList{0, 1, 1,  2, 2, 2,  2, 2, 2}
        << IntList{1, 3, 4};

    QTest::newRow("lone letter")
        << QStringList{"###", "#A#", "###"} << int('Z')
        << QStringList{"###", "#.#", "###"}
        << IntList(9, 0) << IntList(9, 0) << IntList(9, 0) << IntList{0};

    QTest::newRow("1x1")
        << QStringList{"A"} << int(BlockChar)
        << QStringList{"."} << IntList{0} << IntList{0} << IntList{0} << IntList{0};

    // Every square a letter: a word of 23 in each row and column.
    QStringList full(23, QString(23, 'A'));
    QStringList fullStarts(23, QString(23, '.'));
    fullStarts[0] = QString(23, 'D');
    for (QString& row : fullStarts)
        row[0] = 'A';
    fullStarts[0][0] = 'B';
    IntList fullNumbers, fullAcross, fullDown, fullSlots;
    for (int y = 1; y <= 23; ++y)
        for (int x = 1; x <= 23; ++x) {
            fullNumbers << (y == 1 ? x : 22 + y);
            fullAcross << y;
            fullDown << (y == 1 ? x : 23);
        }
    // Combined order: 1A 1D 2D .. 23D, then 24A .. 45A.
    fullSlots << 1;
    for (int k = 2; k <= 23; ++k)
        fullSlots << 22 + k + 1;
    fullSlots << 46;
    QTest::newRow("23x23 open") << full << int(BlockChar) << fullStarts << fullNumbers
                                << fullAcross << fullDown << fullSlots;
}

void TstNumbering::numbering()
{
    QFETCH(QStringList, grid);
    QFETCH(int, outside);
    QFETCH(QStringList, starts);
    QFETCH(IntList, numbers);
    QFETCH(IntList, acrossIndex);
    QFETCH(IntList, downIndex);
    QFETCH(IntList, acrossSlots);

    const TXwdPuzzle p = Grid(grid, std::uint8_t(outside));
    QCOMPARE(StartMap(p), starts);
    QCOMPARE(PerSquare(p, SquareNumber), numbers);
    QCOMPARE(PerSquare(p, AcrossIndex), acrossIndex);
    QCOMPARE(PerSquare(p, DownIndex), downIndex);

    IntList gotSlots;
    for (int k = 1; k <= acrossSlots.size(); ++k)
        gotSlots << AcrossClueSlot(p, k);
    QCOMPARE(gotSlots, acrossSlots);

    // The slot past the last across clue is the number of all clues.
    QCOMPARE(acrossSlots.last(), int(ClueEntries(p, TClueList::Combined).size()));
}

void TstNumbering::clueEntries()
{
    TXwdPuzzle p = Grid(Grid5);
    // Slots deliberately out of step with the numbers: the lists must follow
    // ClueRefs, not count.
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const int n = SquareNumber(p, x, y);
            const int a = IsAcrossStart(p, x, y) ? 100 + n : 0;
            const int d = IsDownStart(p, x, y) ? 150 + n : 0;
            p.SetClueRefs(x, y, std::uint16_t(a), std::uint16_t(d));
            if (a)
                p.SetClueText(a, QByteArray("across ") + QByteArray::number(n));
            if (d)
                p.SetClueText(d, QByteArray("down ") + QByteArray::number(n));
        }
    // A slot number past the last slot gives no text.
    p.SetClueRefs(3, 4, 0, 0xFFFF);

    const QStringList across = {
        "1A (1,1) slot 101: across 1", "4A (3,2) slot 104: across 4",
        "6A (1,3) slot 106: across 6", "8A (4,3) slot 108: across 8",
        "9A (2,4) slot 109: across 9", "11A (3,5) slot 111: across 11",
    };
    const QStringList down = {
        "1D (1,1) slot 151: down 1", "2D (3,1) slot 152: down 2",
        "3D (5,1) slot 153: down 3", "5D (4,2) slot 155: down 5",
        "7D (2,3) slot 157: down 7", "10D (3,4) slot 65535: ",
    };
    const QStringList combined = {
        across[0], down[0], down[1], down[2], across[1], down[3],
        across[2], down[4], across[3], across[4], down[5], across[5],
    };
    QCOMPARE(Describe(ClueEntries(p, TClueList::Across)), across);
    QCOMPARE(Describe(ClueEntries(p, TClueList::Down)), down);
    QCOMPARE(Describe(ClueEntries(p, TClueList::Combined)), combined);

    const std::vector<TClueEntry> list = ClueEntries(p, TClueList::Across);
    QCOMPARE(list[5].Numbered(), QByteArray("11 across 11"));
    QCOMPARE(ClueEntries(p, TClueList::Down)[5].Numbered(), QByteArray("10 "));
    for (const TClueList l : {TClueList::Across, TClueList::Down, TClueList::Combined})
        QCOMPARE(ClueEntryCount(p, l), int(ClueEntries(p, l).size()));

    // The whole table agrees with the numbers counted square by square.
    const TSquareNumbers numbers = SquareNumbers(p);
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x)
            QCOMPARE(numbers[size_t(x)][size_t(y)], SquareNumber(p, x, y));
}

void TstNumbering::corruptSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("random");
    for (int size : {0, -1, 24, 30000, -32768}) {
        QTest::addRow("%d, all letters", size) << size << false;
        QTest::addRow("%d, random bytes", size) << size << true;
    }
}

// A corrupt Size must neither crash nor read outside the record; the
// counts come out as nothing rather than as garbage.
void TstNumbering::corruptSize()
{
    QFETCH(int, size);
    QFETCH(bool, random);

    TXwdPuzzle p;
    if (random) {
        QRandomGenerator gen{quint32(size)};
        for (std::size_t i = 0; i < XwdRecordSize; ++i)
            p.Bytes()[i] = char(gen.bounded(256));
    } else {
        std::memset(p.Bytes(), 'A', XwdRecordSize);
    }
    p.SetSize(std::int16_t(size));
    QCOMPARE(p.GridSize(), 0);

    for (int y = -1; y <= 25; ++y)
        for (int x = -1; x <= 25; ++x) {
            if (!TXwdPuzzle::InRecord(x, y)) {
                QVERIFY(!IsAcrossStart(p, x, y));
                QVERIFY(!IsDownStart(p, x, y));
            }
            QCOMPARE(SquareNumber(p, x, y), 0);
            QCOMPARE(AcrossIndex(p, x, y), 0);
            QCOMPARE(DownIndex(p, x, y), 0);
        }
    QCOMPARE(SquareNumber(p, 30000, 30000), 0);
    QCOMPARE(AcrossClueSlot(p, 1), 0);
    QCOMPARE(AcrossClueSlot(p, 600), 0);
    QVERIFY(ClueEntries(p, TClueList::Combined).empty());
    QVERIFY(ClueEntries(p, TClueList::Across).empty());
    QVERIFY(ClueEntries(p, TClueList::Down).empty());
}

void TstNumbering::allowedKeys_data()
{
    QTest::addColumn<int>("alphabet");
    QTest::addColumn<IntList>("extra");

    IntList eight = {138, 140, 159};
    for (int c = 192; c <= 214; ++c)
        eight << c;
    for (int c = 216; c <= 221; ++c)
        eight << c;
    eight << 223;

    QTest::newRow("0") << 0 << IntList{};
    QTest::newRow("1") << 1 << IntList{192, 199, 200, 201, 217};
    QTest::newRow("2") << 2 << IntList{201, 209};
    QTest::newRow("3") << 3 << IntList{192, 200, 201, 210, 217};
    QTest::newRow("4") << 4 << IntList{196, 214, 220, 223};
    QTest::newRow("5") << 5 << IntList{196, 197, 214};
    QTest::newRow("6") << 6 << IntList{197, 198, 216};
    QTest::newRow("7") << 7 << IntList{197, 198, 216};
    QTest::newRow("8") << 8 << eight;
    // An unknown code types like code 0.
    QTest::newRow("9") << 9 << IntList{};
    QTest::newRow("100") << 100 << IntList{};
    QTest::newRow("255") << 255 << IntList{};
    QTest::newRow("-1") << -1 << IntList{};
}

// The exact set over every code, so an extra member fails as well as a
// missing one.
void TstNumbering::allowedKeys()
{
    QFETCH(int, alphabet);
    QFETCH(IntList, extra);

    IntList expected = {8, 13, 32, 43};
    for (int c = 'A'; c <= 'Z'; ++c)
        expected << c;
    expected << extra;

    const TAllowedKeys keys = AllowedKeysFor(alphabet);
    IntList members;
    for (int c = -300; c <= 600; ++c)
        if (keys.Contains(c))
            members << c;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(members, expected);
}

void TstNumbering::folding_data()
{
    QTest::addColumn<int>("alphabet");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("a") << 0 << int('a') << true;
    QTest::newRow("z") << 0 << int('z') << true;
    QTest::newRow("m, alphabet 8") << 8 << int('m') << true;
    QTest::newRow("backquote") << 0 << int('`') << false;
    QTest::newRow("brace") << 0 << int('{') << false;
    QTest::newRow("233 with 201 allowed") << 1 << 233 << false;
    QTest::newRow("201") << 1 << 201 << true;
    QTest::newRow("154 with 138 allowed") << 8 << 154 << false;
    QTest::newRow("224 with 192 allowed") << 8 << 224 << false;
    QTest::newRow("255 with 159 allowed") << 8 << 255 << false;
    QTest::newRow("215 multiply") << 8 << 215 << false;
    QTest::newRow("222") << 8 << 222 << false;
    QTest::newRow("219") << 8 << 219 << true;
    QTest::newRow("7") << 8 << 7 << false;
    QTest::newRow("0") << 8 << 0 << false;
    QTest::newRow("-1") << 8 << -1 << false;
    QTest::newRow("0x141") << 8 << 0x141 << false;
    QTest::newRow("'A' + 256") << 8 << 'A' + 256 << false;
}

void TstNumbering::folding()
{
    QFETCH(int, alphabet);
    QFETCH(int, code);
    QFETCH(bool, allowed);
    QCOMPARE(IsAllowedKey(AllowedKeysFor(alphabet), code), allowed);

    // Codes outside 8..223 cannot even be added.
    if (code < 8 || code > 223) {
        TAllowedKeys k;
        k.Add(code);
        QVERIFY(k.IsEmpty());
        QVERIFY(!k.Contains(code));
    }
}

QTEST_GUILESS_MAIN(TstNumbering)
#include "tst_numbering.moc"
