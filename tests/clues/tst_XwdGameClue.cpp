// The clue windows: their entries in both looks, choosing an entry by mouse
// and keyboard, letters typed into a list, selections set from outside,
// refilling on resize, placement (computed, stored, damaged) and the heights
// that painting leaves.

#include "XwdClueDelegate.h"
#include "XwdGameClueDownUnit.h"
#include "XwdGameClueUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdGeneralError.h"
#include "XwdNumbering.h"
#include "XwdPuzzle.h"
#include "XwdSession.h"
#include "XwdSettingKeys.h"
#include "XwdSettings.h"

#include <QFile>
#include <QMdiArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// The button column in clicksThatChooseNothingChangeNothing holds a Qt::MouseButton, so the type
// has to be registered before QFETCH can read it back.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// 3 x 3 letters: square 1 starts both words, 2 and 3 start down words, 4
// and 5 across words. Across 1, 4, 5; Down 1, 2, 3. Slots in reading order:
// 1 1A, 2 1D, 3 2D, 4 3D, 5 4A, 6 5A.
const char* const Texts[6] = {"Feline", "Bovine", "Insect", "Pest", "Hound", "Caf\xe9"};

// Every square of a word carries the word's slot.
void MakePuzzle()
{
    // Puzzle is global and is shared by all the tests, so it is cleared before it is built again.
    Puzzle.Clear();
    Puzzle.SetSize(3);
    // The letters only need to exist. 'A' + (x + y) % 26 keeps them in A to Z; square (1, 1) gets
    // 'C'.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            Puzzle.SetAnswer(x, y, std::uint8_t('A' + (x + y) % 26));
    // The arrays are indexed by row or column minus one, so square (3, 2) carries across slot 5
    // and down slot 4.
    const int acrossSlot[3] = {1, 5, 6}; // by row
    const int downSlot[3] = {2, 3, 4};   // by column
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            Puzzle.SetClueRefs(x, y, std::uint16_t(acrossSlot[y - 1]),
                               std::uint16_t(downSlot[x - 1]));
    // Clue k gets Texts[k - 1], so slot 1 is Feline and slot 2 is Bovine. The last text's byte
    // 0xE9 has to appear as é in the lists.
    for (int k = 1; k <= 6; ++k)
        Puzzle.SetClueText(k, QByteArray(Texts[k - 1]));
}

// Gives the centre of a row's rectangle in viewport coordinates, the point that Click aims at.
QPoint ItemCentre(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

QStringList Items(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Key clicks carrying text, including characters beyond ASCII (which
// QTest::keyClicks refuses).
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // A letter is sent with the key code of its upper case while the event keeps the typed
        // character as its text: 'q' goes as Qt::Key_Q with text "q". Any other character uses its
        // own code point as the key.
        const int key = c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode());
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), QString(c), Qt::NoModifier);
    }
}

} // namespace

// The MDI area and the grid frame last for the whole run. The session and the clue windows are
// made again for each test.
class TestXwdGameClue : public QObject {
    Q_OBJECT

    QMdiArea* FArea = nullptr;
    // The clue windows take their computed places from this frame's geometry.
    QWidget* FGrid = nullptr; // stands in for the grid window's frame
    std::unique_ptr<TXwdSession> FSession;
    TXwdGameClueForm* FClues = nullptr;
    TXwdGameClueDownForm* FDown = nullptr;
    // Gathers the messages that the error box would have shown, so the tests can count them.
    QStringList FGeneral;

    // Tests set ClassicMode before calling this. The down window is made only in classic look and
    // is given the across form. Tests ask ListOf for the Down list only in classic look, where
    // FDown is set.
    void Open()
    {
        FClues = new TXwdGameClueForm(FArea, FSession.get(), FGrid);
        if (ClassicMode)
            FDown = new TXwdGameClueDownForm(FArea, FSession.get(), FGrid, FClues);
    }

    TXwdClueList* ListOf(TClueListId id) const
    {
        return id == TClueListId::Clues ? FClues->ClueList : FDown->DownClueList;
    }

    // The click goes to the viewport, the widget that receives the list's mouse events.
    void Click(TXwdClueList* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, ItemCentre(list, row));
    }

private slots:
    void initTestCase()
    {
        // Test mode moves the standard locations to test folders, so the settings file that init
        // and cleanup delete is not the user's.
        QStandardPaths::setTestModeEnabled(true);
        // Cursor 3 becomes the pointing hand, the shape lookFromSettings expects once UseCursors
        // is on.
        RegisterCursor(3, QCursor(Qt::PointingHandCursor));
        // Messages are recorded here and no dialog opens, so no test waits on a modal box.
        GeneralErrorBox = [this](const QString& m) { FGeneral << m; };
        FArea = new QMdiArea;
        FArea->resize(1200, 900);
        FArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(FArea));
        auto* frame = new TXwdToolWindow(FArea);
        frame->setWidget(new QWidget);
        // The frame stands at (8, 8) and is 401 by 431; computedPlaces resizes it, and later tests
        // keep that size.
        frame->setGeometry(8, 8, 401, 431);
        frame->show();
        FGrid = frame;
    }

    void init()
    {
        // Each test starts from default settings, in plain look and with the 3 x 3 puzzle.
        QFile::remove(XwdSettings::FilePath());
        ClassicMode = false;
        FGeneral.clear();
        MakePuzzle();
        FSession = std::make_unique<TXwdSession>();
    }

    void cleanup()
    {
        // Only the frames are deleted. The pointers are reset afterwards so that the next cleanup
        // does not touch deleted windows after a test that opened none.
        if (FDown)
            delete FDown->Frame();
        if (FClues)
            delete FClues->Frame();
        FDown = nullptr;
        FClues = nullptr;
        FSession.reset();
        QFile::remove(XwdSettings::FilePath());
    }

    // The grid frame is a child of the area, so deleting the area takes the frame with it.
    void cleanupTestCase() { delete FArea; }

    // --- entries ------------------------------------------------------------

    void plainLookListsEverySlot()
    {
        // In plain look a single list holds all six slots, in slot order and with no numbers, and
        // nothing is selected until the user chooses an entry.
        Open();
        QCOMPARE(FClues->Frame()->windowTitle(), QStringLiteral("Clues"));
        QVERIFY(!FClues->ClueList->Numbered());
        // Square 1 starts both words: its across clue first.
        QCOMPARE(Items(FClues->ClueList),
                 QStringList({"Feline", "Bovine", "Insect", "Pest", "Hound", "Caf\u00e9"}));
        QCOMPARE(FClues->ClueList->currentRow(), -1);
        QVERIFY(FClues->ClueList->selectedItems().isEmpty());
    }

    void classicLookNumbersEachList()
    {
        ClassicMode = true;
        Open();
        QCOMPARE(FClues->Frame()->windowTitle(), QStringLiteral("Across Clues"));
        QCOMPARE(FDown->Frame()->windowTitle(), QStringLiteral("Down Clues"));
        // Classic entries carry the grid's square numbers, not the slot numbers: slot 6 is shown
        // as "5 Café".
        QCOMPARE(Items(FClues->ClueList), QStringList({"1 Feline", "4 Hound", "5 Caf\u00e9"}));
        // Filled by the resize that placing it caused.
        QCOMPARE(Items(FDown->DownClueList), QStringList({"1 Bovine", "2 Insect", "3 Pest"}));
        QCOMPARE(FDown->DownClueList->currentRow(), -1);
    }

    void emptyPuzzleGivesEmptyLists()
    {
        ClassicMode = true;
        // Clearing the puzzle leaves no clues, and both windows open with empty lists.
        Puzzle.Clear();
        Open();
        QCOMPARE(FClues->ClueList->count(), 0);
        QCOMPARE(FDown->DownClueList->count(), 0);
    }

    // --- choosing an entry --------------------------------------------------

    void clickChoosesWord_data()
    {
        // The square and direction columns are what WordChosen carries: direction 1 is across and
        // 2 is down. clearsOther says whether choosing an entry in one list clears the other
        // list's selection, which happens in classic look only.
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("clueBar");
        QTest::addColumn<bool>("clearsOther");
        const int clues = int(TClueListId::Clues);
        const int down = int(TClueListId::Down);
        QTest::newRow("plain, across") << false << clues << 0 << QPoint(1, 1) << 1 << "Feline" << false;
        // In plain look, row 1 is Bovine: 1 Down starts at square (1, 1) with direction 2.
        QTest::newRow("plain, down of the same square") << false << clues << 1 << QPoint(1, 1) << 2 << "Bovine" << false;
        QTest::newRow("plain, later down") << false << clues << 3 << QPoint(3, 1) << 2 << "Pest" << false;
        QTest::newRow("plain, later across") << false << clues << 4 << QPoint(1, 2) << 1 << "Hound" << false;
        // In classic look, across row 1 is "4 Hound", whose word starts at (1, 2).
        QTest::newRow("classic across 4") << true << clues << 1 << QPoint(1, 2) << 1 << "Hound" << true;
        QTest::newRow("classic across 5") << true << clues << 2 << QPoint(1, 3) << 1 << "Caf\u00e9" << true;
        QTest::newRow("classic down 1") << true << down << 0 << QPoint(1, 1) << 2 << "Bovine" << true;
        QTest::newRow("classic down 3") << true << down << 2 << QPoint(3, 1) << 2 << "Pest" << true;
    }

    void clickChoosesWord()
    {
        QFETCH(bool, classic);
        QFETCH(int, list);
        QFETCH(int, row);
        QFETCH(bool, clearsOther);
        ClassicMode = classic;
        Open();
        // The data stores the list id as an int, and it is cast back here.
        const TClueListId id = TClueListId(list);
        const TClueListId other = id == TClueListId::Clues ? TClueListId::Down : TClueListId::Clues;
        // The other list gets a selection before the click, so the test can see whether the click
        // clears it or leaves it alone.
        FSession->SetSelection(other, 1);
        QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);

        Click(ListOf(id), row);

        QCOMPARE(chosen.size(), 1);
        QTEST(chosen.at(0).at(0).toPoint(), "square");
        QTEST(chosen.at(0).at(1).toInt(), "direction");
        QTEST(FSession->ClueBarText(), "clueBar");
        QCOMPARE(FSession->Selection(id), row);
        QCOMPARE(ListOf(id)->currentRow(), row);
        // In plain look there is no second list, so the session's selection for the other id stays
        // at 1.
        QCOMPARE(FSession->Selection(other), clearsOther ? -1 : 1);
        if (classic)
            QCOMPARE(ListOf(other)->currentRow(), clearsOther ? -1 : 1);
    }

    // Choosing the entry that is current already chooses its word again.
    void clickOnSelectedEntryChoosesAgain()
    {
        Open();
        QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);
        // A second click on the same row still emits WordChosen. Row 2 is Insect, 2 Down, which
        // starts at (2, 1).
        Click(FClues->ClueList, 2);
        Click(FClues->ClueList, 2);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).at(0).toPoint(), QPoint(2, 1));
    }

    // A click that chooses no entry (another button, or below the last
    // entry) leaves each list showing what the session holds.
    void clicksThatChooseNothingChangeNothing_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("start"); // the selection before the click; -1 none
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("below"); // below the last entry, else on entry 2
        QTest::newRow("right on an entry") << false << 1 << Qt::RightButton << false;
        QTest::newRow("middle on an entry") << false << 1 << Qt::MiddleButton << false;
        QTest::newRow("right, nothing selected") << false << -1 << Qt::RightButton << false;
        QTest::newRow("left below the last entry") << false << 1 << Qt::LeftButton << true;
        QTest::newRow("classic, right on an entry") << true << 1 << Qt::RightButton << false;
        QTest::newRow("classic, left below the last") << true << 1 << Qt::LeftButton << true;
    }

    void clicksThatChooseNothingChangeNothing()
    {
        QFETCH(bool, classic);
        QFETCH(int, start);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, below);
        ClassicMode = classic;
        Open();
        // Each list is tried in turn. A start of 0 or more is set by a real click; -1 clears only
        // the session's selection.
        for (TXwdClueList* list : ClassicMode ? QList<TXwdClueList*>{FClues->ClueList, FDown->DownClueList}
                                              : QList<TXwdClueList*>{FClues->ClueList}) {
            if (start >= 0)
                Click(list, start);
            else
                FSession->SetSelection(list == FClues->ClueList ? TClueListId::Clues : TClueListId::Down, -1);
            const QString bar = FSession->ClueBarText();
            QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);
            // The point below the entries is 4 px above the bottom of the viewport. The QVERIFY
            // checks that it really misses every entry.
            const QPoint at = below ? QPoint(10, list->viewport()->height() - 4) : ItemCentre(list, 2);
            QVERIFY(!below || !list->indexAt(at).isValid());

            QTest::mouseClick(list->viewport(), button, {}, at);
            // A double click is tried as well, since it can be handled apart from a single click.
            QTest::mouseDClick(list->viewport(), button, {}, at);

            QCOMPARE(chosen.size(), 0);
            QCOMPARE(FSession->ClueBarText(), bar);
            // Each list must still show what the session holds: one selected item when a row is
            // held, none otherwise.
            for (TClueListId id : {TClueListId::Clues, TClueListId::Down}) {
                if (id == TClueListId::Down && !ClassicMode)
                    continue;
                const int held = FSession->Selection(id);
                QCOMPARE(ListOf(id)->currentRow(), held);
                QCOMPARE(ListOf(id)->selectedItems().size(), held >= 0 ? 1 : 0);
            }
        }
    }

    void arrowKeysChooseEntries()
    {
        ClassicMode = true;
        Open();
        QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);
        FDown->DownClueList->setFocus();
        // With no current row, the first Down selects row 0 and the second selects row 1. Each
        // press emits WordChosen; the last one is for Insect at (2, 1).
        QTest::keyClick(FDown->DownClueList, Qt::Key_Down);
        QTest::keyClick(FDown->DownClueList, Qt::Key_Down);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(1).at(0).toPoint(), QPoint(2, 1));
        QCOMPARE(FSession->Selection(TClueListId::Down), 1);
        QCOMPARE(FSession->ClueBarText(), QStringLiteral("Insect"));
    }

    void selectionFromOutsideIsOnlyShown()
    {
        ClassicMode = true;
        Open();
        QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);
        // Setting the selection from the session moves the current rows without emitting
        // WordChosen and without filling the clue bar.
        FSession->SetSelection(TClueListId::Clues, 2);
        FSession->SetSelection(TClueListId::Down, 1);
        QCOMPARE(FClues->ClueList->currentRow(), 2);
        QCOMPARE(FDown->DownClueList->currentRow(), 1);
        // A selection of -1 clears both the current row and the selected item.
        FSession->SetSelection(TClueListId::Down, -1);
        QCOMPARE(FDown->DownClueList->currentRow(), -1);
        QVERIFY(FDown->DownClueList->selectedItems().isEmpty());
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(FSession->ClueBarText(), QString());
        QCOMPARE(FSession->Selection(TClueListId::Clues), 2);
    }

    // A damaged file: no square carries the entry's slot.
    void entryWithoutSquareChoosesNoWord_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        // Each row points at a slot that loses its squares: plain row 4 and classic across row 1
        // are Hound (slot 5), and classic down row 2 is Pest (slot 4).
        QTest::newRow("plain") << false << int(TClueListId::Clues) << 4;
        QTest::newRow("classic across") << true << int(TClueListId::Clues) << 1;
        QTest::newRow("classic down") << true << int(TClueListId::Down) << 2;
    }

    void entryWithoutSquareChoosesNoWord()
    {
        QFETCH(bool, classic);
        QFETCH(int, list);
        QFETCH(int, row);
        ClassicMode = classic;
        // Slot 5 (row 2 across) and slot 4 (column 3 down) lose their squares.
        for (int x = 1; x <= 3; ++x)
            Puzzle.SetClueRefs(x, 2, 0, Puzzle.DownRef(x, 2));
        for (int y = 1; y <= 3; ++y)
            Puzzle.SetClueRefs(3, y, Puzzle.AcrossRef(3, y), 0);
        Open();
        const TClueListId id = TClueListId(list);
        const TClueListId other = id == TClueListId::Clues ? TClueListId::Down : TClueListId::Clues;
        TXwdClueList* clicked = ListOf(id);
        // Row 0 of this list and row 0 of the other are chosen first, so there is a clue bar text
        // and another selection to show are unchanged.
        Click(clicked, 0);
        FSession->SetSelection(other, 0);
        const QString bar = FSession->ClueBarText();
        QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);

        Click(clicked, row);

        // The session records the row, but no word is chosen and the clue bar keeps its earlier
        // text.
        QCOMPARE(chosen.size(), 0);
        QCOMPARE(FSession->ClueBarText(), bar);
        QCOMPARE(FSession->Selection(other), 0);
        QCOMPARE(FSession->Selection(id), row);
        QCOMPARE(clicked->currentRow(), row);

        // The keys move on from it.
        QTest::keyClick(clicked, Qt::Key_Home);
        // Home moves to row 0, whose word has squares, so a word is chosen again and the list is
        // not stuck on the broken entry.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(FSession->Selection(id), 0);
    }

    // --- typing in a list ---------------------------------------------------

    void lettersGoToTheGrid_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("codes");
        // Letters go to the grid in the case they were typed in; 'q' gives code 113.
        QTest::newRow("lower case as typed") << "q" << QList<int>{'q'};
        QTest::newRow("upper case") << "Q" << QList<int>{'Q'};
        // Digits, space, plus and accented letters stay in the list and emit nothing.
        QTest::newRow("digit, space, plus: the list's") << "1 +" << QList<int>{};
        QTest::newRow("accented letter: the list's") << "\u00e9\u00c9" << QList<int>{};
    }

    void lettersGoToTheGrid()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, codes);
        ClassicMode = true;
        Open();
        // Both classic lists must behave alike, and each gets a spy of its own.
        for (TXwdClueList* list : {FClues->ClueList, FDown->DownClueList}) {
            QSignalSpy typedSpy(FSession.get(), &TXwdSession::CharacterTyped);
            Type(list, typed);
            QList<int> got;
            for (const QList<QVariant>& args : typedSpy)
                got << args.at(0).toInt();
            QCOMPARE(got, codes);
        }
    }

    // A key with Ctrl, Alt or Meta held is a command: nothing reaches the
    // grid, and the list keeps showing the session's selection.
    void modifiedKeysAreNotTyped()
    {
        ClassicMode = true;
        Open();
        for (TXwdClueList* list : {FClues->ClueList, FDown->DownClueList}) {
            // Row 1 is selected first, so there is a selection that the modified keys must leave
            // alone.
            Click(list, 1);
            QSignalSpy typed(FSession.get(), &TXwdSession::CharacterTyped);
            QTest::keyClick(list, Qt::Key_B, Qt::AltModifier);
            QTest::keyClick(list, Qt::Key_B, Qt::ControlModifier);
            QTest::keyClick(list, Qt::Key_B, Qt::MetaModifier);
            QTest::keyClick(list, Qt::Key_Backspace, Qt::ControlModifier);
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); // would deselect
            QCOMPARE(typed.size(), 0);
            QCOMPARE(list->currentRow(), 1);
            QCOMPARE(list->selectedItems().size(), 1);
        }
    }

    void backspaceGoesToTheGrid()
    {
        Open();
        QSignalSpy typed(FSession.get(), &TXwdSession::CharacterTyped);
        // Backspace reaches the grid as code 8 even when no entry is selected.
        QTest::keyClick(FClues->ClueList, Qt::Key_Backspace);
        QCOMPARE(typed.size(), 1);
        QCOMPARE(typed.at(0).at(0).toInt(), 8);
    }

    // --- refilling ----------------------------------------------------------

    void resizeRefillsAndDropsTheSelection()
    {
        Open();
        Click(FClues->ClueList, 3);
        QSignalSpy chosen(FSession.get(), &TXwdSession::WordChosen);
        // Narrowing the frame by 40 px fills the list again. All six entries come back, but the
        // selection is dropped from both the list and the session.
        FClues->Frame()->resize(FClues->Frame()->width() - 40, FClues->Frame()->height());
        QCOMPARE(FClues->ClueList->count(), 6);
        QCOMPARE(FClues->ClueList->currentRow(), -1);
        QCOMPARE(FSession->Selection(TClueListId::Clues), -1);
        QCOMPARE(chosen.size(), 0); // the word stays as it is
    }

    // --- placement ----------------------------------------------------------

    void computedPlaces_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("gridHeight");
        // Rows 430 and 431 both give each classic window a height of 211 (h / 2 - 4), so only the
        // gap between the two windows changes.
        QTest::newRow("plain") << false << 431;
        QTest::newRow("classic, even grid height: gap 8") << true << 430;
        QTest::newRow("classic, odd grid height: gap 9") << true << 431;
    }

    void computedPlaces()
    {
        QFETCH(bool, classic);
        QFETCH(int, gridHeight);
        ClassicMode = classic;
        FGrid->resize(401, gridHeight);
        Open();
        const QRect grid = FGrid->geometry();
        // The across window (or the single window) stands 8 px right of the grid at the grid's
        // top. Its width is the area's width minus the grid's width minus 28.
        const int h = classic ? gridHeight / 2 - 4 : gridHeight;
        QCOMPARE(FClues->Frame()->geometry(),
                 QRect(grid.x() + grid.width() + 8, grid.y(), FArea->width() - grid.width() - 28, h));
        if (classic) {
            const QRect across = FClues->Frame()->geometry();
            const QRect down = FDown->Frame()->geometry();
            // The down window's bottom lines up with the grid's bottom. For height 431: across
            // spans y 8 to 218, the grid ends at 438, down starts at 228, and the gap is 9. For
            // 430 the grid ends at 437 and the gap is 8.
            QCOMPARE(down, QRect(across.x(), grid.bottom() + 1 - across.height(), across.width(),
                                 across.height()));
            QCOMPARE(down.top() - across.bottom() - 1, gridHeight % 2 ? 9 : 8);
        }
    }

    void storedPlaces()
    {
        ClassicMode = true;
        // The stored values are x, y, width and height. The height of 999 given for the across
        // window is not used.
        XwdKeys::ScreenBoundsClues.Write(10, 20, 300, 999);
        XwdKeys::ScreenBoundsDownClues.Write(30, 500, 250, 222);
        Open();
        // The across window's height follows the grid, not the store.
        QCOMPARE(FClues->Frame()->geometry(), QRect(10, 20, 300, FGrid->height() / 2 - 4));
        QCOMPARE(FDown->Frame()->geometry(), QRect(30, 500, 250, 222));
        // Well-formed stored bounds raise no message.
        QVERIFY(FGeneral.isEmpty());
    }

    void damagedBoundsArePlacedAsIfNoneWereStored()
    {
        ClassicMode = true;
        // "10,20,abc" has a field that is not a number and "1,2,3" has only three fields. Each one
        // raises a single message, and both windows are placed as if nothing were stored.
        XwdSettings::WriteSetting(QStringLiteral("ScreenBoundsClues"), "10,20,abc");
        XwdSettings::WriteSetting(QStringLiteral("ScreenBoundsDownClues"), "1,2,3");
        Open();
        QCOMPARE(FGeneral.size(), 2);
        const QRect grid = FGrid->geometry();
        QCOMPARE(FClues->Frame()->pos(), QPoint(grid.right() + 1 + 8, grid.y()));
        QCOMPARE(FDown->Frame()->x(), FClues->Frame()->x());
        QCOMPARE(FDown->DownClueList->count(), 3); // the window went on being set up
        // The damaged value stays in the store; placing the window does not write over it.
        QCOMPARE(XwdKeys::ScreenBoundsClues.Read(), QStringLiteral("10,20,abc"));
    }

    // --- look and heights ---------------------------------------------------

    void lookFromSettings()
    {
        // The stored colour 0x000000FF must show as red. The style flags become bold and italic,
        // and underline stays off.
        XwdKeys::SolveFontColor.Write(0x000000FF);
        XwdKeys::SolveFontSize.Write(14);
        XwdKeys::SolveFontStyle.Write(StyleBold | StyleItalic);
        XwdKeys::UseCursors.Write(0);
        Open();
        const QFont f = FClues->ClueList->font();
        QCOMPARE(f.pointSize(), 14);
        QVERIFY(f.bold() && f.italic() && !f.underline());
        QCOMPARE(FClues->ClueList->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(FClues->ClueList->viewport()->cursor().shape(), Qt::ArrowCursor);
        // An open window does not follow the settings by itself. ApplyLook reads them again and
        // switches the viewport to cursor 3.
        XwdKeys::UseCursors.Write(1);
        FClues->ApplyLook();
        QCOMPARE(FClues->ClueList->viewport()->cursor().shape(), Qt::PointingHandCursor);
    }

    // Measured as nominal lines + 2 when appended; painting sets lines * h,
    // and that height stays.
    void paintingSetsTheHeight()
    {
        Puzzle.SetClueText(1, QByteArray(
            "A clue long enough to need three lines in a narrow window of the list, or more"));
        // At width 180 the long clue takes three lines, so when it is appended it is measured as 3
        // * nominal + 2. The short entry 3 gets nominal + 2.
        Open();
        FClues->Frame()->resize(180, FClues->Frame()->height());
        TXwdClueList* list = FClues->ClueList;
        const int nominal = list->ItemHeight;
        QCOMPARE(list->EntryHeight(0), 3 * nominal + 2);
        QCOMPARE(list->EntryHeight(3), nominal + 2);

        // The first paint measures the lines and posts a layout. The second paint and its events
        // then apply it, and the heights become exact multiples of the font's height.
        list->viewport()->grab();
        QCoreApplication::processEvents(); // the delayed layout
        list->viewport()->grab();
        QCoreApplication::processEvents();
        const int h = list->fontMetrics().height();
        QCOMPARE(list->EntryHeight(0), 3 * h);
        QCOMPARE(list->EntryHeight(3), h);
        // The rectangles the view uses must match the stored heights, not only EntryHeight.
        QCOMPARE(list->visualItemRect(list->item(0)).height(), 3 * h);
        QCOMPARE(list->visualItemRect(list->item(3)).height(), h);
    }

    // With a small font the painted lines of a wrapped entry are lower
    // together than one nominal line: the entry stays wrapped all the same.
    void smallFontKeepsWrappedLines()
    {
        XwdKeys::SolveFontSize.Write(4);
        Puzzle.SetClueText(1, QByteArray("A clue long enough to need two lines or more in a narrow "
                                         "list, with tiny letters"));
        Open();
        FClues->Frame()->resize(120, FClues->Frame()->height());
        TXwdClueList* list = FClues->ClueList;
        const int h = list->fontMetrics().height();
        // If two painted lines are taller than nominal + 2, this font cannot show the case, so the
        // test is skipped.
        if (2 * h > list->ItemHeight + 2)
            QSKIP("the smallest font here is too high to show the case");
        QVERIFY(list->EntryHeight(0) > list->ItemHeight + 2);
        for (int paint = 0; paint < 3; ++paint) {
            list->viewport()->grab();
            QCoreApplication::processEvents();
        }
        // After three paints the entry still keeps at least two lines' height, and its rectangle
        // matches.
        QVERIFY(list->EntryHeight(0) >= 2 * h);
        QCOMPARE(list->visualItemRect(list->item(0)).height(), list->EntryHeight(0));
    }

    // Numbers of one and two digits end at the same column, the clue text
    // starts after the number column, a continuation line under the clue's
    // first letter.
    void numberColumnOnScreen()
    {
        ClassicMode = true;
        // 12 x 12 letters: the down words start at row 1, numbered 1 to 12.
        Puzzle.Clear();
        Puzzle.SetSize(12);
        for (int y = 1; y <= 12; ++y)
            for (int x = 1; x <= 12; ++x) {
                Puzzle.SetAnswer(x, y, 'A');
                // Across refs are 0 and down ref x numbers each column's down word, giving twelve
                // entries numbered 1 to 12.
                Puzzle.SetClueRefs(x, y, 0, std::uint16_t(x)); // only the texts matter here
            }
        for (int x = 1; x <= 12; ++x)
            Puzzle.SetClueText(x, "Wwww");
        // Clue 9 is long enough to wrap at width 240, which gives a continuation line to check.
        Puzzle.SetClueText(9, "Wwww wwww wwww wwww wwww wwww wwww wwww wwww wwww wwww");
        Open();
        FDown->Frame()->resize(240, 600);
        TXwdClueList* list = FDown->DownClueList;
        // The item text joins the number and the clue with a single space.
        QCOMPARE(list->item(8)->text().left(6), QStringLiteral("9 Wwww"));
        QCOMPARE(list->item(11)->text(), QStringLiteral("12 Wwww"));
        list->viewport()->grab();
        QCoreApplication::processEvents();
        const QImage shot = list->viewport()->grab().toImage();
        const QRgb base = list->palette().color(QPalette::Base).rgb();
        const QFontMetrics fm = list->fontMetrics();
        // The number column is 2 px plus the width of "999". The clue text is expected to start
        // one space after it.
        const int column = 2 + fm.horizontalAdvance(QStringLiteral("999"));

        // Ink columns of one line of an entry: [first, last].
        auto ink = [&](int row, int line, int from, int to) {
            const QRect r = list->visualItemRect(list->item(row));
            int first = -1, last = -1;
            for (int x = from; x < to; ++x)
                for (int y = r.top() + line * fm.height(); y < r.top() + (line + 1) * fm.height() - 1
                                                            && y <= r.bottom(); ++y)
                    if (shot.pixel(x, y) != base) {
                        if (first < 0)
                            first = x;
                        last = x;
                        break;
                    }
            return std::make_pair(first, last);
        };
        const auto nine = ink(8, 0, 0, column);
        const auto twelve = ink(11, 0, 0, column);
        QVERIFY(nine.second > 0 && twelve.second > 0);
        // The right ends of "9" and "12" agree within 2 px, so the numbers are right-aligned, and
        // "12" starts further left.
        QVERIFY(qAbs(nine.second - twelve.second) <= 2);
        QVERIFY(twelve.first < nine.first); // two digits reach further left
        const int space = fm.horizontalAdvance(QLatin1Char(' '));
        const auto text = ink(11, 0, column, shot.width());
        // The text starts within a few pixels of the column plus one space, allowing for where the
        // first glyph's ink begins.
        QVERIFY(text.first >= column + space - 1 && text.first <= column + space + 3);
        const auto second = ink(8, 1, 0, shot.width());
        QVERIFY(list->EntryHeight(8) >= 2 * fm.height());
        QVERIFY(second.first >= column + space - 1 && second.first <= column + space + 3);
    }
};

QTEST_MAIN(TestXwdGameClue)
#include "tst_XwdGameClue.moc"
