// The window arrangement: storing and clearing the places of the puzzle
// windows, Auto Arrange putting them back, the clue bar's edge and the
// mouse swap, before and after a puzzle is open.

#include "ShellFixture.h"
#include "XwdApplication.h"
#include "XwdFolders.h"
#include "XwdGameClueDownUnit.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdResources.h"

#include <QLabel>
#include <QMdiArea>
#include <QtTest>

#include <memory>

namespace {

// Formats a frame's place in its parent and its outer size with BoundsToString, the same text that
// the stored bounds keys hold, so a window's place can be compared with a stored value or with
// itself at another step as one string.
QString BoundsOf(const QWidget* frame)
{
    const QRect r = frame->geometry();
    return BoundsToString(r.left(), r.top(), r.width(), r.height());
}

// QIcon has no equality, so the icon is drawn at 16 x 16 and converted to one pixel format, and
// two icons are then compared pixel by pixel.
QImage ImageOf(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test builds a fresh main window over a settings file that init removed. The one puzzle, a 5
// x 5 record in the puzzle folder, is written once for the whole run.
class TestArrangement : public QObject {
    Q_OBJECT

    std::unique_ptr<TXwdGameMainForm> FForm;

    // Read through the global each time, because every open replaces the grid window and a cached
    // pointer would be left dangling.
    QWidget* GridFrame() const { return XwdGameGridForm->Frame(); }
    bool BarAtBottom() const { return ClueBarAtBottom(*FForm); }

    // The form is kept in FForm and also published through the XwdGameMainForm global, which the
    // puzzle windows use.
    void MakeForm() { ShowMainForm(FForm); }

    // Takes the name relative to the puzzle folder, as the Solve command does; the windows that
    // were replaced are deleted before the check.
    void Open()
    {
        OpenInForm(*FForm, QStringLiteral("a.xwd"));
        QVERIFY(XwdGameGridForm);
    }

private slots:
    // An error box here fails the running test with the box's message, because no test in this
    // class expects one.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(PuzzleFolder()));
        WriteRecord(PuzzleFolder() + "a.xwd", MakeRecord(5));
        XwdProcs = new TXwdProcs(this);
        XwdProcs->ErrorBox = [](const QString& m) { QFAIL(qPrintable(m)); };
    }

    // Does the same as ResetProgramState, except that SoundsEnabled is left as it stands.
    void init()
    {
        QFile::remove(XwdSettings::FilePath());
        Puzzle.Clear();
        CurrentPuzzleFile.clear();
        PuzzleModified = false;
        ClassicMode = false;
    }

    // The form is destroyed before the global is cleared, so the global never points at a window
    // that is already gone.
    void cleanup()
    {
        FForm.reset();
        XwdGameMainForm = nullptr;
    }

    // --- storing ------------------------------------------------------------

    void customStoresTheVisibleWindowsOnly_data()
    {
        // classic is written to the ClassicLook setting; hideClues hides the across clue window
        // before the arrangement is stored.
        QTest::addColumn<bool>("classic");
        QTest::addColumn<bool>("hideClues");
        QTest::newRow("no Down window") << false << false;
        QTest::newRow("classic look") << true << false;
        QTest::newRow("clue window hidden") << true << true;
    }

    void customStoresTheVisibleWindowsOnly()
    {
        QFETCH(bool, classic);
        QFETCH(bool, hideClues);
        // Written before the window is made, because the form reads the look when it starts.
        XwdKeys::ClassicLook.Write(classic ? 1 : 0);
        // Earlier values that let the test tell a key Custom rewrote from one it left alone:
        // 1,2,3,4 should survive only when the clue window is hidden, and 5,6,7,8 only when there
        // is no Down window.
        XwdKeys::ScreenBoundsClues.Write(1, 2, 3, 4);
        XwdKeys::ScreenBoundsDownClues.Write(5, 6, 7, 8); // from an earlier classic look
        XwdKeys::CluesOnBottom.Write(0);
        MakeForm();
        Open();
        // The Down clue window exists only in the classic look.
        QCOMPARE(bool(XwdGameClueDownForm), classic);
        GridFrame()->move(40, 30);
        XwdGameClueForm->Frame()->setGeometry(300, 20, 250, 180);
        if (classic)
            XwdGameClueDownForm->Frame()->setGeometry(300, 210, 250, 170);
        if (hideClues)
            XwdGameClueForm->Frame()->hide();
        // Taken after the open: Custom stores this square size and must not compute a new one.
        const int cell = CellSize;

        FForm->SaveArrangement(TArrangeMode::Custom);

        // Place in the client area, outer size: frame plus Size squares and
        // the closing outline.
        auto* frame = XwdGameGridForm->Frame();
        // For example, with a FrameWidth() of 10 and a cell of 20, the stored width would be 10 +
        // 5 * 20 + 1 = 111.
        QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(),
                 BoundsToString(40, 30, frame->FrameWidth() + 5 * cell + 1,
                                frame->FrameHeight() + 5 * cell + 1));
        QCOMPARE(XwdKeys::ScreenSquare.Read(), cell);
        QCOMPARE(CellSize, cell); // not recomputed
        QCOMPARE(XwdKeys::ScreenBoundsClues.Read(),
                 hideClues ? QStringLiteral("1,2,3,4") : QStringLiteral("300,20,250,180"));
        QCOMPARE(XwdKeys::ScreenBoundsDownClues.Read(),
                 classic ? QStringLiteral("300,210,250,170") : QStringLiteral("5,6,7,8"));
        // Custom leaves the bar's edge as it was stored.
        QCOMPARE(XwdKeys::CluesOnBottom.Read(), 0);
    }

    void resetClearsEveryPlaceAndDocksTheBarAtTheBottom()
    {
        MakeForm();
        Open();
        // Moves the bar to the top and stores 0, so Reset's docking at the bottom shows up as a
        // change.
        FForm->ClueBarTop1->trigger(); // bar to the top
        FForm->SaveArrangement(TArrangeMode::Custom);
        XwdKeys::ScreenBoundsClues.Write(1, 2, 3, 4);
        XwdKeys::ScreenBoundsDownClues.Write(5, 6, 7, 8);
        // An odd value, so that the square size Reset computes can be seen.
        CellSize = 3;

        FForm->SaveArrangement(TArrangeMode::Reset);

        // Integer division: a work area 600 high gives squares of 100.
        QCOMPARE(CellSize, WorkAreaHeight / 6);
        QCOMPARE(XwdKeys::ScreenSquare.Read(), WorkAreaHeight / 6);
        // An empty string means no place is stored, and the next Auto Arrange lays the windows out
        // by itself.
        QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(), QString());
        QCOMPARE(XwdKeys::ScreenBoundsClues.Read(), QString());
        QCOMPARE(XwdKeys::ScreenBoundsDownClues.Read(), QString());
        QCOMPARE(XwdKeys::CluesOnBottom.Read(), 1);

        // The next Auto Arrange builds the automatic arrangement.
        FForm->AutoArrange1->trigger();
        // With nothing stored, the automatic layout docks the bar at the bottom and puts the grid
        // at (8, 8).
        QVERIFY(BarAtBottom());
        QCOMPARE(GridFrame()->pos(), QPoint(8, 8));
    }

    // --- restoring ----------------------------------------------------------

    void autoArrangeRestoresTheStoredPlaces_data()
    {
        // custom stores moved places before the test; without it, the places are the automatic
        // ones from the open.
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("classic");
        QTest::newRow("custom") << true << false;
        QTest::newRow("automatic") << false << false;
        QTest::newRow("classic, custom") << true << true;
        QTest::newRow("classic, automatic") << false << true;
    }

    void autoArrangeRestoresTheStoredPlaces()
    {
        QFETCH(bool, custom);
        QFETCH(bool, classic);
        XwdKeys::ClassicLook.Write(classic ? 1 : 0);
        MakeForm();
        Open();
        QWidget* clues = XwdGameClueForm->Frame();
        QWidget* down = classic ? XwdGameClueDownForm->Frame() : nullptr;
        // Moves the windows somewhere other than their automatic places and stores them, so a
        // later restore can be told apart from the automatic layout.
        if (custom) {
            GridFrame()->move(60, 50);
            clues->move(400, 50);
            if (down)
                down->setGeometry(450, 300, 250, 200);
            FForm->SaveArrangement(TArrangeMode::Custom);
        }
        // Automatic: the grid at (8, 8), the clues beside it.
        const QString grid = BoundsOf(GridFrame());
        // Snapshots taken before the player moves anything; F9 must bring each window back to
        // exactly these bounds.
        const QString list = BoundsOf(clues);
        const QString downList = down ? BoundsOf(down) : QString();
        // Auto Arrange must leave the stored keys alone, which is checked against this copy.
        const QString stored = XwdKeys::ScreenBoundsGrid.Read();
        // The stored edge is changed after the open; F9 then has to read it and move the bar to
        // the top, which is checked at the end.
        XwdKeys::CluesOnBottom.Write(0);

        // The player moves and resizes the windows.
        GridFrame()->setGeometry(QRect(QPoint(200, 150), GridFrame()->size() + QSize(37, 37)));
        clues->move(10, 300);
        if (down)
            down->setGeometry(30, 40, 300, 180);
        // Without this check a move that did nothing would let the comparisons after F9 pass
        // without proving anything.
        QCOMPARE_NE(BoundsOf(GridFrame()), grid);

        // F9 is Auto Arrange's shortcut, so the key goes through the menu action, as a player's
        // key would.
        QTest::keyClick(FForm.get(), Qt::Key_F9);

        QCOMPARE(BoundsOf(GridFrame()), grid);
        QCOMPARE(BoundsOf(clues), list);
        if (down)
            QCOMPARE(BoundsOf(down), downList);
        // With custom places stored, the clue window goes back to the stored (400, 50) and not to
        // a place beside the grid.
        if (custom)
            QCOMPARE(clues->pos(), QPoint(400, 50));
        QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(), stored); // stores nothing
        QVERIFY(!BarAtBottom());
    }

    // Moving windows and closing the main window write no bounds key; the settings file was
    // removed in init, so each key reads back empty.
    void movingAndLeavingStoreNothing()
    {
        MakeForm();
        Open();
        GridFrame()->move(120, 90);
        XwdGameClueForm->Frame()->move(500, 90);
        FForm->close();
        for (const auto* key : {&XwdKeys::ScreenBoundsGrid, &XwdKeys::ScreenBoundsClues,
                                &XwdKeys::ScreenBoundsDownClues})
            QCOMPARE(key->Read(), QString());
    }

    // --- the clue bar and the mouse -----------------------------------------

    void clueBarEntryNamesTheOtherEdge_data()
    {
        // The caption has to change whether or not a puzzle is open; without one the bar stays
        // hidden.
        QTest::addColumn<bool>("open");
        QTest::newRow("no puzzle") << false;
        QTest::newRow("puzzle open") << true;
    }

    // The entry always names the edge the bar would move to, and each trigger flips the caption,
    // the stored CluesOnBottom and, with a puzzle open, the bar itself.
    void clueBarEntryNamesTheOtherEdge()
    {
        QFETCH(bool, open);
        MakeForm();
        if (open)
            Open();
        const QString top = QString::fromLatin1(TXwdGameMainForm::ClueBarTopCaption);
        const QString bottom = QString::fromLatin1(TXwdGameMainForm::ClueBarBottomCaption);
        QCOMPARE(top, QStringLiteral("Clue &Bar Top"));
        QCOMPARE(bottom, QStringLiteral("Clue &Bar Bottom"));
        // With no settings the bar is at the bottom, so the entry offers the top.
        QCOMPARE(FForm->ClueBarTop1->text(), top);

        FForm->ClueBarTop1->trigger();
        QCOMPARE(FForm->ClueBarTop1->text(), bottom);
        // The edge is stored even while no puzzle is open.
        QCOMPARE(XwdKeys::CluesOnBottom.Read(), 0);
        if (open)
            QVERIFY(!BarAtBottom());
        else
            QVERIFY(FForm->ClueBar->isHidden());

        FForm->ClueBarTop1->trigger();
        QCOMPARE(FForm->ClueBarTop1->text(), top);
        QCOMPARE(XwdKeys::CluesOnBottom.Read(), 1);
        if (open)
            QVERIFY(BarAtBottom());
    }

    // A stored 0 makes the first caption read Bottom before any puzzle is open, and the open
    // places the bar at the top.
    void clueBarEntryFollowsTheStoredEdgeAtStartUp()
    {
        XwdKeys::CluesOnBottom.Write(0);
        MakeForm();
        QCOMPARE(FForm->ClueBarTop1->text(), QStringLiteral("Clue &Bar Bottom"));
        Open();
        QVERIFY(!BarAtBottom());
        // The first choice moves the bar.
        FForm->ClueBarTop1->trigger();
        QVERIFY(BarAtBottom());
        QCOMPARE(XwdKeys::CluesOnBottom.Read(), 1);
    }

    void swapMouseTogglesPictureStoreAndGrid_data()
    {
        // stored goes into MouseDir; 0 stands for any value other than 1 or 2.
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("open");
        QTest::newRow("across, no puzzle") << 1 << false;
        QTest::newRow("swapped, no puzzle") << 2 << false;
        QTest::newRow("any other value, no puzzle") << 0 << false;
        QTest::newRow("across, puzzle open") << 1 << true;
        QTest::newRow("swapped, puzzle open") << 2 << true;
    }

    void swapMouseTogglesPictureStoreAndGrid()
    {
        QFETCH(int, stored);
        QFETCH(bool, open);
        XwdKeys::MouseDir.Write(stored);
        MakeForm();
        // Only a stored 1 shows picture 1; 2, 0 or any other value shows picture 2.
        const int picture = stored == 1 ? 1 : 2;
        QCOMPARE(FForm->SwapMousePicture(), picture);
        QCOMPARE(ImageOf(FForm->SwapMouse1->icon()), ImageOf(XwdRes::MenuPicture(picture)));

        FForm->SwapMouse1->trigger();
        // 3 - picture flips between the two: 1 becomes 2 and 2 becomes 1.
        QCOMPARE(FForm->SwapMousePicture(), 3 - picture);
        QCOMPARE(XwdKeys::MouseDir.Read(), 3 - picture);
        QCOMPARE(ImageOf(FForm->SwapMouse1->icon()), ImageOf(XwdRes::MenuPicture(3 - picture)));

        if (open) {
            // MouseDir now holds 3 - picture, and the grid reads it. For example, a stored 1
            // becomes 2 after the first trigger, so the grid opens with SwapButtons true; the
            // second trigger makes it false and stores 1 again.
            Open(); // reads the stored value
            QCOMPARE(XwdGameGridForm->SwapButtons, picture == 1);
            FForm->SwapMouse1->trigger();
            QCOMPARE(XwdGameGridForm->SwapButtons, picture != 1);
            QCOMPARE(XwdKeys::MouseDir.Read(), picture);
            QCOMPARE(FForm->SwapMousePicture(), picture);
        }
    }
};

// Each run gets its own temporary home, so the settings and the puzzle folder never touch the
// user's own.
LEXARO_SANDBOXED_MAIN(TestArrangement)
#include "tst_arrangement.moc"
