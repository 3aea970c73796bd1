// Solving in the grid window, driven by real mouse and key events: the
// current word, the entries, the clue lists' selections and the clue bar as
// the session holds them, and the pixels of reveal.

#include "SolvingPuzzle.h"
#include "XwdGame.h"
#include "XwdGameGridUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdSession.h"
#include "XwdSettings.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QStandardPaths>
#include <QtTest>

// Registers the three enum types used as data columns below, so QTest::addColumn and QFETCH can
// store and fetch them per row.
Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The highlight colour the tests look for. Pixels must match it exactly, so blended edge pixels
// never count; the checks only ask for zero or more than zero.
const QRgb Yellow = qRgb(255, 255, 0);

// Counts the pixels in area that equal colour exactly. Both edges are inclusive, because QRect's
// right() and bottom() name the last pixel: a 19 by 19 rect starting at (1, 1) visits x and y from
// 1 to 19.
int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// The darkest grey level inside area.
int Darkest(const QImage& image, const QRect& area)
{
    // Starts at white (255), so an area with no darker pixel, or no pixel at all, reports 255.
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// The interior of square (x, y), counted from 1, leaving out the grid line on its top and left.
// With a CellSize of 20, square (2, 1) gives QRect(21, 1, 19, 19), which covers x 21..39 and y
// 1..19.
QRect Inside(int x, int y)
{
    return QRect((x - 1) * CellSize + 1, (y - 1) * CellSize + 1, CellSize - 1, CellSize - 1);
}

} // namespace

// Data-driven tests of solving in the grid window. Each test builds a fresh grid over the globals
// reset in init(), and reads the results back from the grid's fields, the session and the grid's
// canvas.
class TestGridSolving : public QObject {
    Q_OBJECT

    QMdiArea* FArea = nullptr;
    // The session the grid is built on. The tests read its clue bar text and list selections, and
    // call it the way a clue list would.
    TXwdSession FSession;
    TXwdGameGridForm* FGrid = nullptr;
    // Filled by the ClueBarTextChanged connection made in initTestCase and emptied in init().
    QStringList FClueBar; // every text the clue bar was given

    // Creates the grid window on the session and also stores it in the global XwdGameGridForm. It
    // waits until the window is exposed, because clicks and canvas checks need it on screen, and
    // then gives it the focus.
    void Open()
    {
        FGrid = new TXwdGameGridForm(FArea, &FSession);
        XwdGameGridForm = FGrid;
        QVERIFY(QTest::qWaitForWindowExposed(FGrid));
        FGrid->setFocus();
    }

    // Pixel at the middle of square (x, y), counted from 1. With a CellSize of 20, square (3, 1)
    // gives (50, 10).
    QPoint Centre(int x, int y) const
    {
        return QPoint((x - 1) * CellSize + CellSize / 2, (y - 1) * CellSize + CellSize / 2);
    }

    // Clicks with no modifiers at the centre of the square. The button chooses Across or Down
    // according to the MouseDir setting.
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(FGrid, button, {}, Centre(x, y));
    }

    // Sends a press and a release of key, with no modifiers.
    void Key(Qt::Key key) { QTest::keyClick(FGrid, key); }

    // A key carrying exactly this text, as an input method would send it.
    void Type(const QString& text)
    {
        // Uses Qt::Key_unknown, so the grid has to act on the event's text rather than a key code.
        // Only a press is sent, and sendEvent delivers it at once.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(FGrid, &press);
    }

    // Read-back helpers. A selection of -1 means nothing is selected in that list, which is the
    // state init() leaves.
    QString Bar() const { return FSession.ClueBarText(); }
    int Clues() const { return FSession.Selection(TClueListId::Clues); }
    int Down() const { return FSession.Selection(TClueListId::Down); }

private slots:
    // Test mode sends the settings file to a test location. Removing it starts the run with no
    // stored settings, so the MouseDir mapping is the default one.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(XwdSettings::FilePath());
        FArea = new QMdiArea;
        FArea->resize(1000, 800);
        FArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(FArea));
        // Records every clue bar text the session announces, in order.
        connect(&FSession, &TXwdSession::ClueBarTextChanged, this,
                [this](const QString& t) { FClueBar << t; });
    }

    // Runs before every test function and every data row. It puts back the globals the grid reads.
    // The clue bar is set to a non-empty text, so a later empty bar can only come from the grid
    // clearing it.
    void init()
    {
        QFile::remove(XwdSettings::FilePath());
        ClassicMode = false;
        WorkAreaHeight = 500;
        BaseCellSize = 20;
        GridResizeEnabled = true;
        PuzzleModified = false;
        Puzzle = SolvingPuzzle();
        FSession.SetSelection(TClueListId::Clues, -1);
        FSession.SetSelection(TClueListId::Down, -1);
        FSession.SetClueBarText(QStringLiteral("left over"));
        FClueBar.clear();
    }

    // Deletes the grid's frame. FGrid is reset so that tests which delete the frame themselves and
    // null it are not deleted twice. GeneralErrorBox is reset because a test may have pointed it
    // at a lambda that captures one of its own locals.
    void cleanup()
    {
        if (FGrid)
            delete FGrid->Frame();
        FGrid = nullptr;
        GeneralErrorBox = nullptr;
    }

    // Frees the MDI area created in initTestCase.
    void cleanupTestCase() { delete FArea; }

    // --- choosing a word with the mouse ------------------------------------

    void clickChoosesWordAndClue_data()
    {
        // In classic mode the clues column is the Across list and down is the Down list. In plain
        // mode the Down column is not checked.
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("mouseDir"); // 1 left across; anything else swaps
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("clues");
        QTest::addColumn<int>("down");
        QTest::addColumn<QString>("bar");

        // The plain list holds every slot: item slot - 1.
        QTest::newRow("left across") << false << 1 << Qt::LeftButton << QPoint(3, 1) << 1 << 0 << -1
                                     << "Text of slot 1";
        // The expected cursor is the clicked square itself, although the word starts higher up: a
        // click picks the word through the square rather than one starting there. Slot 3 is list
        // item 2.
        QTest::newRow("right down from the word's middle")
            << false << 1 << Qt::RightButton << QPoint(4, 3) << 2 << 2 << -1 << "Text of slot 3";
        QTest::newRow("middle down") << false << 1 << Qt::MiddleButton << QPoint(4, 3) << 2 << 2 << -1
                                     << "Text of slot 3";
        // With MouseDir 2 the buttons swap, so left gives Down and right or middle gives Across.
        QTest::newRow("swapped left down") << false << 2 << Qt::LeftButton << QPoint(4, 3) << 2 << 2
                                           << -1 << "Text of slot 3";
        QTest::newRow("swapped right across") << false << 2 << Qt::RightButton << QPoint(5, 3) << 1
                                              << 6 << -1 << "Text of slot 7";
        QTest::newRow("swapped middle across") << false << 2 << Qt::MiddleButton << QPoint(5, 3) << 1
                                               << 6 << -1 << "Text of slot 7";
        // Classic: the lists are numbered; the bar drops the number.
        QTest::newRow("classic across") << true << 1 << Qt::LeftButton << QPoint(5, 3) << 1 << 2 << -1
                                        << "Text of slot 7";
        // Choosing a Down word in classic mode selects it in the Down list and clears the Across
        // list, whose selection was 5, to -1.
        QTest::newRow("classic down") << true << 1 << Qt::RightButton << QPoint(5, 4) << 2 << -1 << 2
                                      << "Text of slot 4";
        // Slot 10 lands on Down item 5, so the numbered list is not indexed by slot - 1 the way
        // the plain one is.
        QTest::newRow("classic down 8") << true << 1 << Qt::RightButton << QPoint(3, 5) << 2 << -1 << 5
                                        << "Text of slot 10";
    }

    void clickChoosesWordAndClue()
    {
        QFETCH(bool, classic);
        QFETCH(int, mouseDir);
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, square);
        QFETCH(int, direction);
        QFETCH(int, clues);
        QFETCH(int, down);
        QFETCH(QString, bar);

        // Both the mode and the mapping are set before Open() creates the grid.
        ClassicMode = classic;
        XwdSettings::WriteSetting(QStringLiteral("MouseDir"), mouseDir);
        Open();
        // A selection in the other list goes when the new word is chosen.
        FSession.SetSelection(TClueListId::Down, 4);
        // Index 5 in the Across or plain list is replaced by the new word's item, or by -1 when
        // the word is in the other classic list.
        FSession.SetSelection(TClueListId::Clues, 5);
        Click(square.x(), square.y(), button);

        // Direction is 1 for Across, 2 for Down and 0 for no word.
        QCOMPARE(FGrid->Direction, direction);
        QCOMPARE(FGrid->Cursor, square);
        QCOMPARE(Clues(), clues);
        if (classic)
            QCOMPARE(Down(), down);
        QCOMPARE(Bar(), bar);
        // The highlight runs from the clicked square to the end of the word.
        const QPoint step = direction == 1 ? QPoint(1, 0) : QPoint(0, 1);
        // The clicked square must show some highlight, while the square before it in the word must
        // show none. So the highlight starts at the cursor, not at the word's start.
        QVERIFY(CountColour(FGrid->Canvas(), Inside(square.x(), square.y()), Yellow) > 0);
        const QPoint before = square - step;
        // Skipped when the previous square is off the grid or black, since there is nothing there
        // to check.
        if (before.x() >= 1 && before.y() >= 1 && !Puzzle.IsBlack(before.x(), before.y()))
            QCOMPARE(CountColour(FGrid->Canvas(), Inside(before.x(), before.y()), Yellow), 0);
    }

    void clickOnBlackOrBorderLeavesNoWord_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<bool>("border");
        QTest::newRow("black") << false << false;
        QTest::newRow("border") << false << true;
        QTest::newRow("classic black") << true << false;
        QTest::newRow("classic border") << true << true;
    }

    void clickOnBlackOrBorderLeavesNoWord()
    {
        QFETCH(bool, classic);
        QFETCH(bool, border);
        ClassicMode = classic;
        Open();
        // Gives the grid a current word whose highlight and clue must all go after the miss.
        Click(2, 4, Qt::RightButton); // a word whose highlight must go
        // In plain mode the Down list is not tied to the grid's word, so its selection must
        // survive. In classic mode it is cleared.
        FSession.SetSelection(TClueListId::Down, 1);
        // With 6 squares of 20 pixels this is x = 120: past the last interior pixel, 119, but
        // still inside the widget.
        const int edge = Puzzle.GridSize() * CellSize; // the closing outline pixel
        const QPoint at = border ? QPoint(edge, CellSize / 2) : Centre(6, 1);
        QTest::mouseClick(FGrid, Qt::LeftButton, {}, at);
        QCOMPARE(FGrid->Direction, 0);
        QCOMPARE(Bar(), QString());
        QCOMPARE(Clues(), -1);
        QCOMPARE(Down(), classic ? -1 : 1);
        // The whole canvas is searched, so no square may keep any highlight.
        QCOMPARE(CountColour(FGrid->Canvas(), FGrid->Canvas().rect(), Yellow), 0);
    }

    void wordWithoutClueSlotCanBeTyped()
    {
        // Clears the Across slot of squares 1..3 on row 6 and keeps their Down slots, giving an
        // Across word with no clue.
        for (int x = 1; x <= 3; ++x)
            Puzzle.SetClueRefs(x, 6, 0, Puzzle.DownRef(x, 6));
        Open();
        Click(2, 6);
        // The word is still chosen even though it has no list item or bar text.
        QCOMPARE(FGrid->Direction, 1);
        QCOMPARE(Clues(), -1);
        QCOMPARE(Bar(), QString());
        QTest::keyClicks(FGrid, QStringLiteral("k"));
        // Lower case is stored as the upper-case letter, and the cursor then advances within the
        // word.
        QCOMPARE(Puzzle.Entry(2, 6), 'K');
        QCOMPARE(FGrid->Cursor, QPoint(3, 6));
    }

    void slotBeyondTheListSelectsNothing()
    {
        // Points square (4, 2)'s Across reference at slot 170, which no list item has.
        Puzzle.SetClueRefs(4, 2, 170, 0); // a damaged file
        Open();
        Click(5, 2);
        // The word is chosen, but the out-of-range slot leaves both the list and the bar empty.
        QCOMPARE(FGrid->Direction, 1);
        QCOMPARE(Clues(), -1);
        QCOMPARE(Bar(), QString());
    }

    // --- typing --------------------------------------------------------------

    void typingThroughAWordEndsIt()
    {
        ClassicMode = true;
        Open();
        Click(3, 1);
        // In classic mode the Across list also starts at item 0 for slot 1.
        QCOMPARE(Clues(), 0);
        // A Down selection that is not the current word's, used to check that ending the word
        // leaves it alone.
        FSession.SetSelection(TClueListId::Down, 3);
        // Each letter fills the cursor square and moves one on. After C on the last square, (5,
        // 1), there is nowhere left to go.
        QTest::keyClicks(FGrid, QStringLiteral("abc"));
        QCOMPARE(Puzzle.Entry(3, 1), 'A');
        QCOMPARE(Puzzle.Entry(4, 1), 'B');
        QCOMPARE(Puzzle.Entry(5, 1), 'C');
        QVERIFY(PuzzleModified);
        // Past the last square: no word, no Across selection, empty bar; the
        // Down list keeps its own.
        QCOMPARE(FGrid->Direction, 0);
        QCOMPARE(Clues(), -1);
        QCOMPARE(Down(), 3);
        QCOMPARE(Bar(), QString());
        QCOMPARE(CountColour(FGrid->Canvas(), FGrid->Canvas().rect(), Yellow), 0);
        // The letter is still painted black even though the word has ended.
        QVERIFY(Darkest(FGrid->Canvas(), Inside(5, 1)) < 100); // the letter is drawn
        // Keys do nothing now.
        PuzzleModified = false;
        QTest::keyClicks(FGrid, QStringLiteral("d"));
        Key(Qt::Key_Delete);
        Key(Qt::Key_Left);
        QCOMPARE(FGrid->Direction, 0);
        QCOMPARE(Puzzle.Entry(5, 1), 'C');
        QVERIFY(!PuzzleModified);
    }

    void backspace_data()
    {
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<int>("afterDirection");
        // Backspace only moves back along the word. The first row starts on the word's first
        // square, so there is nowhere to go and the cursor stays.
        QTest::newRow("at the start stays") << QPoint(1, 1) << 1 << QPoint(1, 1) << 1;
        QTest::newRow("in the middle steps back") << QPoint(4, 1) << 1 << QPoint(3, 1) << 1;
        QTest::newRow("down steps up") << QPoint(4, 5) << 2 << QPoint(4, 4) << 2;
        // Nothing to step back to on the word's last square: the word ends.
        QTest::newRow("one-square word ends") << QPoint(1, 2) << 1 << QPoint(1, 2) << 0;
    }

    void backspace()
    {
        QFETCH(QPoint, square);
        QFETCH(int, direction);
        QFETCH(QPoint, cursor);
        QFETCH(int, afterDirection);
        // Fills every white square, so any erasing by Backspace would show up in the comparison
        // below.
        for (int y = 1; y <= 6; ++y)
            for (int x = 1; x <= 6; ++x)
                if (!Puzzle.IsBlack(x, y))
                    Puzzle.SetEntry(x, y, 'Q');
        const TXwdPuzzle before = Puzzle;
        Open();
        // Depends on the default mapping, with no MouseDir stored: left gives Across and right
        // gives Down.
        Click(square.x(), square.y(), direction == 1 ? Qt::LeftButton : Qt::RightButton);
        Key(Qt::Key_Backspace);
        QCOMPARE(FGrid->Cursor, cursor);
        QCOMPARE(FGrid->Direction, afterDirection);
        // Backspace erases nothing. Every entry matches the copy taken before the grid opened, yet
        // the puzzle is still marked modified.
        QVERIFY(memcmp(Puzzle.Entries, before.Entries, sizeof Puzzle.Entries) == 0);
        QVERIFY(PuzzleModified);
        // The rest of the word from the new cursor is yellow again.
        QVERIFY(CountColour(FGrid->Canvas(), Inside(cursor.x(), cursor.y()), Yellow) > 0);
    }

    void deleteSpaceAndEnter_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // Delete and Space both clear the square to 0. Either Enter key keeps the letter. Every
        // row then steps the cursor on to (3, 1).
        QTest::newRow("delete erases") << Qt::Key_Delete << int('Q') << 0;
        QTest::newRow("space erases") << Qt::Key_Space << int('Q') << 0;
        QTest::newRow("enter keeps") << Qt::Key_Return << int('Q') << int('Q');
        QTest::newRow("keypad enter keeps") << Qt::Key_Enter << int('Q') << int('Q');
        QTest::newRow("enter on empty") << Qt::Key_Return << 0 << 0;
        QTest::newRow("delete on empty") << Qt::Key_Delete << 0 << 0;
        // An entry holding the black byte is a letter all the same.
        QTest::newRow("enter keeps 219") << Qt::Key_Return << 219 << 219;
    }

    void deleteSpaceAndEnter()
    {
        QFETCH(Qt::Key, key);
        QFETCH(int, before);
        QFETCH(int, after);
        // The entry is a byte, so 219 is stored as it stands.
        Puzzle.SetEntry(2, 1, std::uint8_t(before));
        Open();
        Click(2, 1);
        Key(key);
        QCOMPARE(int(Puzzle.Entry(2, 1)), after);
        QCOMPARE(FGrid->Cursor, QPoint(3, 1));
        QCOMPARE(FGrid->Direction, 1);
        QVERIFY(PuzzleModified);
    }

    void typedCharacters_data()
    {
        QTest::addColumn<int>("alphabet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry"); // 0: ignored
        // Alphabet 0 takes only A to Z, with lower case folded up. The characters just outside a
        // to z, and digits, store nothing.
        QTest::newRow("lower case folds") << 0 << "a" << int('A');
        QTest::newRow("lower z folds") << 0 << "z" << int('Z');
        QTest::newRow("before a: not a letter") << 0 << "`" << 0;
        QTest::newRow("after z: not a letter") << 0 << "{" << 0;
        QTest::newRow("digit ignored") << 0 << "7" << 0;
        // '+' fills in the square's answer, B here, and marks the grid as cheated.
        QTest::newRow("plus solves") << 0 << "+" << int('B');
        // Alphabet 2 stores the Latin-1 code of É, 0xC9, but does not fold é up to it.
        QTest::newRow("accent only as a capital") << 2 << QStringLiteral("\u00e9") << 0;
        QTest::newRow("capital accent") << 2 << QStringLiteral("\u00c9") << 0xC9;
        QTest::newRow("accent not in the alphabet") << 0 << QStringLiteral("\u00c9") << 0;
        // Not Latin-1: found through the Windows-1252 table.
        QTest::newRow("OE ligature") << 8 << QStringLiteral("\u0152") << 0x8C;
        QTest::newRow("S caron") << 8 << QStringLiteral("\u0160") << 0x8A;
        // Only the capital ligature is taken. Characters with no Windows-1252 code, or with a code
        // that is not a letter, store nothing.
        QTest::newRow("lower oe ligature") << 8 << QStringLiteral("\u0153") << 0;
        QTest::newRow("no Windows-1252 code") << 8 << QStringLiteral("\u03a9") << 0;
        QTest::newRow("euro not a letter") << 8 << QStringLiteral("\u20ac") << 0;
    }

    void typedCharacters()
    {
        QFETCH(int, alphabet);
        QFETCH(QString, text);
        QFETCH(int, entry);
        // Set before Open(), like every other global the grid reads.
        Puzzle.Alphabet = std::uint8_t(alphabet);
        Open();
        Click(2, 1);
        Type(text);
        QCOMPARE(int(Puzzle.Entry(2, 1)), entry);
        // The cursor moves on only when something was stored. An ignored character leaves it on
        // (2, 1) and the puzzle unmodified.
        QCOMPARE(FGrid->Cursor, QPoint(entry ? 3 : 2, 1));
        QCOMPARE(PuzzleModified, entry != 0);
        // Only '+' sets Cheated. A letter typed normally never does.
        QCOMPARE(FGrid->Cheated, text == QLatin1String("+"));
    }

    // With Ctrl, Alt or Meta held no key types, erases or moves.
    void modifiedKeysDoNothing_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Alt+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Meta+A") << Qt::Key_A << Qt::KeyboardModifiers(Qt::MetaModifier);
        QTest::newRow("Ctrl+Shift+A")
            << Qt::Key_A << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Backspace") << Qt::Key_Backspace << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+Delete") << Qt::Key_Delete << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl+Right") << Qt::Key_Right << Qt::KeyboardModifiers(Qt::ControlModifier);
    }

    void modifiedKeysDoNothing()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // A letter is in place, so an erase would show as a changed entry.
        Puzzle.SetEntry(3, 1, 'Q');
        Open();
        Click(3, 1);
        QTest::keyClick(FGrid, key, modifiers);
        QCOMPARE(Puzzle.Entry(3, 1), 'Q');
        QCOMPARE(FGrid->Cursor, QPoint(3, 1));
        QCOMPARE(FGrid->Direction, 1);
        QVERIFY(!PuzzleModified);
    }

    // --- arrows ----------------------------------------------------------------

    void arrows_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("after");
        // Each arrow turns the word to its own axis and moves to the next white square that way,
        // skipping black squares. If only black squares or the edge lie ahead, the cursor stays
        // and only the direction changes.
        QTest::addColumn<int>("clues"); // the plain list's selection after

        // From (4, 2) two black squares are skipped to (1, 2). The word there leaves the plain
        // list with no selection.
        QTest::newRow("left over two black") << QPoint(4, 2) << 1 << Qt::Key_Left << QPoint(1, 2) << 1 << -1;
        QTest::newRow("left over only black stays, across")
            << QPoint(4, 3) << 2 << Qt::Key_Left << QPoint(4, 3) << 1 << 6;
        QTest::newRow("right at the edge turns across")
            << QPoint(6, 4) << 2 << Qt::Key_Right << QPoint(6, 4) << 1 << 7;
        QTest::newRow("up at the edge turns down") << QPoint(2, 1) << 1 << Qt::Key_Up << QPoint(2, 1) << 2 << -1;
        QTest::newRow("down over black") << QPoint(2, 4) << 1 << Qt::Key_Down << QPoint(2, 6) << 2 << -1;
        // Both a move and a turn: Down at (4, 1) becomes Across at (5, 1), which is slot 1 and
        // list item 0.
        QTest::newRow("right next") << QPoint(4, 1) << 2 << Qt::Key_Right << QPoint(5, 1) << 1 << 0;
        QTest::newRow("up next") << QPoint(5, 6) << 1 << Qt::Key_Up << QPoint(5, 5) << 2 << 3;
        QTest::newRow("down at the bottom over black stays")
            << QPoint(4, 5) << 1 << Qt::Key_Down << QPoint(4, 5) << 2 << 2;
    }

    void arrows()
    {
        QFETCH(QPoint, from);
        QFETCH(int, direction);
        QFETCH(Qt::Key, key);
        QFETCH(QPoint, to);
        QFETCH(int, after);
        QFETCH(int, clues);
        // Swapped buttons must not matter to the arrows.
        for (const int mouseDir : {1, 2}) {
            XwdSettings::WriteSetting(QStringLiteral("MouseDir"), mouseDir);
            Open();
            const bool swapped = mouseDir != 1;
            const bool leftIsAcross = !swapped;
            // Across needs the left button unless the mapping is swapped, and Down needs the other
            // one.
            Click(from.x(), from.y(), (direction == 1) == leftIsAcross ? Qt::LeftButton : Qt::RightButton);
            QCOMPARE(FGrid->Direction, direction);
            Key(key);
            QCOMPARE(FGrid->Cursor, to);
            QCOMPARE(FGrid->Direction, after);
            QCOMPARE(Clues(), clues);
            QCOMPARE(FGrid->SwapButtons, swapped);
            // Closes this grid before the next loop opens a fresh one. FGrid is nulled so
            // cleanup() does not delete it again.
            delete FGrid->Frame();
            FGrid = nullptr;
        }
    }

    // --- the session: the clue lists' side -------------------------------------

    void wordChosenInAListMovesTheCursor()
    {
        Open();
        Click(2, 4); // across 7A, highlighted
        // Acts as a clue list would, setting both the start square and the direction.
        FSession.ChooseWord(QPoint(4, 1), 2);
        QCOMPARE(FGrid->Direction, 2);
        QCOMPARE(FGrid->Cursor, QPoint(4, 1));
        // The old Across word on row 4 loses its highlight, and the new Down word from (4, 1)
        // gains one further down its column.
        QCOMPARE(CountColour(FGrid->Canvas(), Inside(1, 4), Yellow), 0); // old word off
        QVERIFY(CountColour(FGrid->Canvas(), Inside(4, 5), Yellow) > 0);
        // A square no word can start on (a damaged file) changes nothing.
        FSession.ChooseWord(QPoint(6, 1), 1);
        // A square off the grid must be rejected in the same way.
        FSession.ChooseWord(QPoint(0, 9), 1);
        QCOMPARE(FGrid->Direction, 2);
        QCOMPARE(FGrid->Cursor, QPoint(4, 1));
    }

    void lettersTypedInAListReachTheGrid()
    {
        Open();
        // Another window in the area has the focus, as a clue list would.
        auto* list = new QLineEdit;
        FArea->addSubWindow(list)->show();
        list->setFocus();
        QVERIFY(!FGrid->hasFocus());
        // The session sets the grid's word while another widget holds the focus.
        FSession.ChooseWord(QPoint(1, 4), 1);
        FSession.TypeInGrid('m');
        FSession.TypeInGrid('n');
        // 8, the backspace character code, steps back without erasing, as the Backspace key does.
        // The cursor goes from (3, 4) to (2, 4) and N stays.
        FSession.TypeInGrid(8);
        QCOMPARE(Puzzle.Entry(1, 4), 'M');
        QCOMPARE(Puzzle.Entry(2, 4), 'N');
        QCOMPARE(FGrid->Cursor, QPoint(2, 4));
        // Typing through the session moved the focus to the grid.
        QVERIFY(FGrid->hasFocus());
        // Deletes the MDI subwindow that wraps the line edit, which takes the line edit with it.
        delete list->parentWidget();
    }

    void entriesResetEndsTheWordAndRepaints()
    {
        Open();
        Click(3, 4);
        // A new entry that only shows if the grid redraws after the replacement.
        Puzzle.SetEntry(6, 6, 'B');
        // Replacing the game's record with the puzzle ends the word and repaints the grid.
        Game().ReplaceRecord(Puzzle);
        QCOMPARE(FGrid->Direction, 0);
        QCOMPARE(CountColour(FGrid->Canvas(), FGrid->Canvas().rect(), Yellow), 0);
        QVERIFY(Darkest(FGrid->Canvas(), Inside(6, 6)) < 100);
    }

    void errorInAHandlerIsShownAndTheGridGoesOn()
    {
        // A setting that does not parse fails the grid's settings handling.
        QStringList shown;
        // Captures the local list by reference. cleanup() clears it before the list goes out of
        // scope.
        GeneralErrorBox = [&shown](const QString& m) { shown << m; };
        Open();
        QTest::mouseClick(FGrid, Qt::LeftButton, {}, Centre(2, 1));
        XwdSettings::WriteSetting(QStringLiteral("UseDork"), QStringLiteral("not a number"));
        // Makes the grid reread the settings, so it meets the value that does not parse.
        FGrid->SettingsChanged();
        QTest::mouseClick(FGrid, Qt::LeftButton, {}, Centre(2, 4));
        // Exactly one error reached the box, and the clicks before and after it went on working.
        QCOMPARE(shown.size(), 1);
        XwdSettings::WriteSetting(QStringLiteral("UseDork"), 1);
        FGrid->SettingsChanged();
        // Once the setting is valid again, a click chooses a word as usual.
        QTest::mouseClick(FGrid, Qt::LeftButton, {}, Centre(2, 4));
        QCOMPARE(FGrid->Direction, 1);
        QCOMPARE(FGrid->Cursor, QPoint(2, 4));
    }

    // --- reveal ------------------------------------------------------------------

    void revealShowsAnswersInGreyUntilThePaint_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::newRow("plain") << false;
        QTest::newRow("classic") << true;
    }

    void revealShowsAnswersInGreyUntilThePaint()
    {
        QFETCH(bool, classic);
        ClassicMode = classic;
        Puzzle.SetEntry(6, 6, 'Q');
        Open();
        Click(2, 4);
        const TXwdPuzzle before = Puzzle;
        // Draws the answers once, in grey, over a canvas with no highlight. It does not write them
        // into the entries.
        FGrid->RevealAnswers();
        const QImage shown = FGrid->Canvas();
        QVERIFY(FGrid->Cheated);
        QVERIFY(memcmp(Puzzle.Entries, before.Entries, sizeof Puzzle.Entries) == 0);
        QCOMPARE(CountColour(shown, shown.rect(), Yellow), 0); // no highlight
        // Letters in grey: the darkest pixel of a letter-only area is grey.
        const QRect letterArea = Inside(2, 2 + 2).adjusted(CellSize / 3, CellSize / 3, 0, 0);
        // (6, 6) holds Q, so a grey darkest pixel shows the answer was drawn in place of the black
        // entry.
        const int grey = Darkest(shown, Inside(6, 6).adjusted(CellSize / 3, CellSize / 3, 0, 0));
        QVERIFY2(grey >= 96 && grey <= 160, qPrintable(QString::number(grey)));
        QVERIFY(Darkest(shown, letterArea) >= 96);
        // Numbers stay black.
        if (classic)
            QVERIFY(Darkest(shown, QRect((1 - 1) * CellSize + 2, (4 - 1) * CellSize + 2,
                                         CellSize / 3, CellSize / 4)) < 64);
        // The colours are back for the next drawing.
        QVERIFY(!FGrid->ShowAnswers);
        // Right after the reveal the answer flag is off and the letter colour is black again, so
        // the next paint is a normal one.
        QCOMPARE(FGrid->Look().LetterColor, QColor(Qt::black));

        // The normal drawing brings back the highlight of the word chosen at (2, 4), the black Q
        // at (6, 6), and an all-white empty square at (5, 5).
        FGrid->FormPaint();
        QVERIFY(CountColour(FGrid->Canvas(), Inside(3, 4), Yellow) > 0);
        QVERIFY(Darkest(FGrid->Canvas(), Inside(6, 6).adjusted(CellSize / 3, CellSize / 3, 0, 0)) < 64);
        QCOMPARE(Darkest(FGrid->Canvas(), Inside(5, 5)), 255); // an empty entry again
    }

    void cheatedKeptUntilTheNextGridWindow()
    {
        Open();
        Click(5, 1);
        // '+' fills in the answer on the word's last square and ends the word.
        QTest::keyClicks(FGrid, QStringLiteral("+"));
        QCOMPARE(Puzzle.Entry(5, 1), 'E');
        QVERIFY(FGrid->Cheated);
        QCOMPARE(FGrid->Direction, 0); // the last square: the word ended
        delete FGrid->Frame();
        // A new grid window starts with Cheated false, even though this puzzle was partly solved
        // with '+'.
        Open();
        QVERIFY(!FGrid->Cheated);
    }
};

// Creates the application object and runs the slots in order, with init() and cleanup() around
// each test and each data row. The moc include after it is what the Q_OBJECT class declared in
// this .cpp needs.
QTEST_MAIN(TestGridSolving)
#include "tst_XwdGameGridSolving.moc"
