// The game object's announcements and the word geometry of the model.

#include "XwdGame.h"
#include "XwdWords.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// '#' black. Slots follow reading order, across before down at a square:
//   A B # C     1A 2D at (1,1), 3D at (2,1), 4D at (4,1)
//   D E F G     5A at (1,2), 6D at (3,2)
//   # H I #     7A at (2,3)
//   J K L M     8A at (1,4)
TXwdPuzzle Sample()
{
    const char* rows[] = {"AB#C", "DEFG", "#HI#", "JKLM"};
    TXwdPuzzle p;
    p.Clear();
    p.SetSize(4);
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x) {
            const char a = rows[y - 1][x - 1];
            // '#' becomes BlockChar; every other letter is stored as the answer.
            p.SetAnswer(x, y, a == '#' ? BlockChar : std::uint8_t(a));
        }
    int slot = 0;
    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 4; ++x) {
            // Coordinates are 1-based; a square that starts no word gets 0 for that direction.
            const int across = IsAcrossStart(p, x, y) ? ++slot : 0;
            const int down = IsDownStart(p, x, y) ? ++slot : 0;
            p.SetClueRefs(x, y, std::uint16_t(across), std::uint16_t(down));
        }
    return p;
}

QString Names(const std::vector<QPoint>& squares)
{
    QStringList out;
    for (const QPoint& s : squares)
        out << QStringLiteral("%1,%2").arg(s.x()).arg(s.y());
    return out.join(QLatin1Char(' '));
}

QString Name(const std::optional<QPoint>& square)
{
    // An empty optional prints as "none", the expected text for no square.
    return square ? Names({*square}) : QStringLiteral("none");
}

} // namespace

// Registered so that TClueList can be a QTest data column.
Q_DECLARE_METATYPE(TClueList)

class TstGame : public QObject {
    Q_OBJECT
private slots:
    void wordAt_data()
    {
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("word");
        // Direction 1 is across and 2 is down; a square in the middle of a word yields the whole
        // word from its first square.
        QTest::newRow("across, from the middle") << QPoint(3, 2) << 1 << "1,2 2,2 3,2 4,2";
        QTest::newRow("down, over the whole grid") << QPoint(2, 3) << 2 << "2,1 2,2 2,3 2,4";
        QTest::newRow("down, stopped by a black square") << QPoint(4, 2) << 2 << "4,1 4,2";
        QTest::newRow("one square between black and the edge") << QPoint(4, 1) << 1 << "4,1";
        // A black square and a square outside the 4×4 grid both give an empty word.
        QTest::newRow("a black square has no word") << QPoint(3, 1) << 1 << "";
        QTest::newRow("outside the grid") << QPoint(5, 1) << 1 << "";
    }

    void wordAt()
    {
        QFETCH(QPoint, square);
        QFETCH(int, direction);
        const TXwdPuzzle p = Sample();
        const QString word = Names(WordAt(p, square, direction));
        QTEST(word, "word");
        if (!word.isEmpty())
            QCOMPARE(Names({FirstSquareOfWord(p, square, direction)}), word.section(QLatin1Char(' '), 0, 0));
    }

    void stepping_data()
    {
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("skipFilled");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        // Stepping stays inside the word: at a black square or the grid edge, the result is none
        // rather than a square beyond it.
        QTest::newRow("inside a word") << QPoint(2, 3) << 1 << false << "3,3" << "none";
        QTest::newRow("before a black square") << QPoint(3, 3) << 1 << false << "none" << "2,3";
        QTest::newRow("at the edge") << QPoint(4, 2) << 1 << false << "none" << "3,2";
        QTest::newRow("down") << QPoint(2, 2) << 2 << false << "2,3" << "2,1";
        // K and L are filled in the fixture of this test.
        QTest::newRow("skip filled squares") << QPoint(1, 4) << 1 << true << "4,4" << "none";
        // From K the next square is M; PreviousSquare never skips, so it gives J.
        QTest::newRow("filled to the end") << QPoint(2, 4) << 1 << true << "4,4" << "1,4";
        QTest::newRow("filled squares count without skipping") << QPoint(1, 4) << 1 << false << "2,4" << "none";
    }

    void stepping()
    {
        QFETCH(QPoint, square);
        QFETCH(int, direction);
        QFETCH(bool, skipFilled);
        TXwdPuzzle p = Sample();
        p.SetEntry(2, 4, 'K');
        p.SetEntry(3, 4, 'L');
        QTEST(Name(NextSquare(p, square, direction, skipFilled)), "next");
        QTEST(Name(PreviousSquare(p, square, direction)), "previous");
        p.SetEntry(4, 4, 'M');
        // Once M is filled as well, nothing is left to step to.
        QCOMPARE(Name(NextSquare(p, QPoint(1, 4), 1, true)), QStringLiteral("none"));
    }

    void listEntriesAndWords_data()
    {
        QTest::addColumn<TClueList>("list");
        QTest::addColumn<QString>("starts");
        // Combined follows slot order, and (1,1) appears twice because it starts both 1A and 2D.
        QTest::newRow("combined") << TClueList::Combined << "1,1 1,1 2,1 4,1 1,2 3,2 2,3 1,4";
        QTest::newRow("across") << TClueList::Across << "1,1 1,2 2,3 1,4";
        QTest::newRow("down") << TClueList::Down << "1,1 2,1 4,1 3,2";
    }

    // Each entry leads to its word, and the word back to the entry.
    void listEntriesAndWords()
    {
        QFETCH(TClueList, list);
        const TXwdPuzzle p = Sample();
        const std::vector<TClueEntry> entries = ClueEntries(p, list);
        std::vector<QPoint> starts;
        for (int i = 0; i < int(entries.size()); ++i) {
            const std::optional<TWordStart> start = ListEntryStart(p, list, i);
            QVERIFY(start);
            QCOMPARE(start->Direction, entries[size_t(i)].Direction);
            starts.push_back(start->Square);
            // ListEntryOfWord undoes ListEntryStart: the start square and direction lead back to
            // index i.
            QCOMPARE(ListEntryOfWord(p, list, start->Square, start->Direction), i);
        }
        QTEST(Names(starts), "starts");
    }

    void damagedReferences()
    {
        TXwdPuzzle p = Sample();
        // A slot beyond the list selects nothing.
        p.SetClueRefs(1, 4, 99, 0);
        QCOMPARE(ListEntryOfWord(p, TClueList::Combined, QPoint(1, 4), 1), -1);
        // A word without a slot has no entry.
        p.SetClueRefs(1, 4, 0, 0);
        QCOMPARE(ListEntryOfWord(p, TClueList::Combined, QPoint(1, 4), 1), -1);
        // A black square naming a slot never becomes its start.
        p = Sample();
        p.SetClueRefs(3, 1, 0, 6);
        // Slot 6 is named by the black square (3,1) as well, yet its start is still found at
        // (3,2).
        const std::optional<TWordStart> start = SlotStart(p, 6, true, true);
        QVERIFY(start);
        QCOMPARE(start->Square, QPoint(3, 2));
    }

    void entriesAreAnnounced()
    {
        TXwdGame game;
        game.ReplaceRecord(Sample());
        game.SetModified(false);
        QSignalSpy changed(&game, &TXwdGame::EntryChanged);
        game.SetEntry(QPoint(2, 2), 'E', TEntryOrigin::Typed);
        game.SetEntry(QPoint(2, 2), 0, TEntryOrigin::Solved);
        game.SetEntry(QPoint(24, 1), 'X', TEntryOrigin::Typed); // outside the record
        // Only two signals: the write outside the record announces nothing.
        QCOMPARE(changed.size(), 2);
        // Each signal carries square, old entry, new entry and origin: from 0 to 'E' by typing,
        // then back to 0 by solving.
        QCOMPARE(changed[0], (QVariantList{QPoint(2, 2), 0, int('E'), QVariant::fromValue(TEntryOrigin::Typed)}));
        QCOMPARE(changed[1], (QVariantList{QPoint(2, 2), int('E'), 0, QVariant::fromValue(TEntryOrigin::Solved)}));
        QCOMPARE(game.Record().Entry(2, 2), 0);
        // The entries mark the game modified, even though the last one restored the empty square.
        QVERIFY(game.Modified());
    }

    void wordAndRecordAreAnnounced()
    {
        TXwdGame game;
        QSignalSpy word(&game, &TXwdGame::CurrentWordChanged);
        QSignalSpy reset(&game, &TXwdGame::Reset);
        game.SetCurrentWord(QPoint(2, 3), 1);
        game.SetCurrentWord(QPoint(2, 3), 1); // no change, no news
        game.EndWord();
        // The repeated call adds nothing; EndWord's signal gives the square with direction 0.
        QCOMPARE(word.size(), 2);
        QCOMPARE(word[1], (QVariantList{QPoint(2, 3), 0}));

        game.SetCurrentWord(QPoint(1, 1), 2);
        game.SetModified(true);
        game.SetCheated(true);
        game.ReplaceRecord(Sample());
        QCOMPARE(reset.size(), 1);
        // ReplaceRecord announces Reset once and sets the direction back to 0.
        QCOMPARE(game.Direction(), 0);
        // Whether the new record counts as modified or cheated is the caller's.
        QVERIFY(game.Modified());
        QVERIFY(game.Cheated());
    }

    void groupsNest()
    {
        TXwdGame game;
        QSignalSpy begun(&game, &TXwdGame::GroupBegun);
        QSignalSpy ended(&game, &TXwdGame::GroupEnded);
        {
            const TEntryGroup outer(game);
            const TEntryGroup inner(game);
            // Only the outer group announces its start.
            QCOMPARE(begun.size(), 1);
        }
        // Likewise only the outermost end is announced, once both groups are destroyed in reverse
        // order.
        QCOMPARE(ended.size(), 1);
        game.EndGroup(); // unbalanced: ignored
        QCOMPARE(ended.size(), 1);
    }

    void puzzleIsTheGamesRecord()
    {
        // Game() reads through the globals Puzzle and PuzzleModified: an entry written to Puzzle
        // shows in the record, and the flag shows in Modified().
        Puzzle.SetEntry(3, 3, 'I');
        QCOMPARE(Game().Record().Entry(3, 3), 'I');
        for (const bool modified : {true, false}) {
            PuzzleModified = modified;
            QCOMPARE(Game().Modified(), modified);
        }
    }
};

QTEST_GUILESS_MAIN(TstGame)
#include "tst_game.moc"
