// The main window's solving commands: one action per command and one place
// for their state, the clue bar, save, revert and the solving aids, driven
// through the real windows.

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "ShellFixture.h"
#include "SolvingPuzzle.h"
#include "XwdGame.h"
#include "XwdApplication.h"
#include "XwdFolders.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdSession.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include <memory>

// Lets the enum be stored in the data rows that commandStates_data builds with addColumn and
// commandStates reads back with QFETCH.
Q_DECLARE_METATYPE(TPuzzleState)

namespace {

// The tests take any pixel of exactly this colour on a grid canvas as the chosen word's highlight:
// it appears after a click on a word and is gone after revert or while the answers show.
const QRgb Yellow = qRgb(255, 255, 0);

// Counts only exact matches, alpha included, because qRgb gives full opacity; a blended or
// slightly different shade adds nothing.
int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

// Each test builds its own main window through OpenPuzzle on a freshly written solve.xwd, and
// cleanup destroys it again, so no window state passes from one test to the next.
class TestSolveCommands : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    // Messages sent through the general message hook; a test that expects success checks that it
    // stays empty.
    QStringList FGeneral;
    // Every question put through ConfirmBox, in the order asked.
    QStringList FQuestions;
    // What the replaced ConfirmBox returns; init sets it back to true before each test.
    bool FAnswer = true;
    // Owns the main window; the global XwdGameMainForm points at it, and cleanup clears both
    // together.
    std::unique_ptr<TXwdGameMainForm> FForm;

    // The static_cast relies on InstallRecordingModules having installed a RecordingSoundPlayer as
    // SoundFX's player.
    RecordingSoundPlayer& Sounds() { return *static_cast<RecordingSoundPlayer*>(SoundFX->Player()); }
    TXwdGameGridForm* Grid() const { return XwdGameGridForm; }
    TXwdSession& Session() const { return *FForm->Session; }
    // Puzzle files go to the puzzle folder, not to FDir, which only serves as the current
    // directory.
    QString PathOf(const QString& name) const { return PuzzleFolder() + name; }

    // The record is written before the form exists, so the form opens the bytes the test chose;
    // ConfirmBox is replaced before any command can ask a question.
    void OpenPuzzle(const TXwdPuzzle& record = SolvingPuzzle())
    {
        WriteRecord(PathOf("solve.xwd"), record);
        FForm = std::make_unique<TXwdGameMainForm>();
        XwdGameMainForm = FForm.get();
        FForm->ConfirmBox = [this](const QString& q) {
            FQuestions << q;
            return FAnswer;
        };
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
        // Only the bare name is given, although the record lies in the puzzle folder and not in
        // the current directory FDir.
        FForm->OpenChosenPuzzle(QStringLiteral("solve.xwd"));
        // Releases any window queued with deleteLater, such as a replaced grid, so Grid() and the
        // tests see only the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Grid());
        QVERIFY(QTest::qWaitForWindowExposed(Grid()));
        // Key clicks sent by QTest go to the grid only while it holds the focus.
        Grid()->setFocus();
    }

    // Turns a 1-based square into the pixel at its centre; for example (5, 3) becomes (4*CellSize
    // + CellSize/2, 2*CellSize + CellSize/2).
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Grid(), button, {},
                          QPoint((x - 1) * CellSize + CellSize / 2, (y - 1) * CellSize + CellSize / 2));
    }

    // Reads the file back into a separate record, so checks see what was saved rather than the
    // puzzle held in memory.
    TXwdPuzzle OnDisk()
    {
        TXwdPuzzle p;
        LoadPuzzleRecord(p, PathOf("solve.xwd"));
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        QVERIFY(QDir().mkpath(PuzzleFolder()));
        // The first hook drops its messages, unlike the score card tests, which fail on them; the
        // second collects general messages into FGeneral.
        InstallRecordingModules(this, [](const QString&) {}, [this](const QString& m) { FGeneral << m; });
    }

    void init()
    {
        ResetProgramState();
        QVERIFY(QDir::setCurrent(FDir.path()));
        // Write permission comes back first so the remove succeeds even if the file was left
        // read-only.
        QFile::setPermissions(PathOf("solve.xwd"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(PathOf("solve.xwd"));
        FGeneral.clear();
        FQuestions.clear();
        FAnswer = true;
        Sounds().played.clear();
    }

    // Clears both globals so that nothing reached through them after the form is gone points at a
    // destroyed window.
    void cleanup()
    {
        FForm.reset();
        XwdGameMainForm = nullptr;
        XwdGameGridForm = nullptr;
    }

    // --- commands --------------------------------------------------------------

    void menuItemAndButtonShareOneAction()
    {
        OpenPuzzle();
        const QList<QPair<QToolButton*, QAction*>> pairs = {
            {FForm->OpenBtn, FForm->Solve1},        {FForm->SaveBtn, FForm->Save1},
            {FForm->ScoreBtn, FForm->ScorePuzzle1}, {FForm->ClockBtn, FForm->Clock1},
            {FForm->PrintBtn, FForm->Print1},       {FForm->DictBtn, FForm->OpenDictionary1},
            {FForm->ExitBtn, FForm->Exit1},         {FForm->LetterBtn, FForm->SolveLetter1},
            {FForm->WordBtn, FForm->SolveWord1},    {FForm->CheatBtn, FForm->ShowAnswers1}};
        // Sharing one QAction keeps enabled state, text and trigger the same for the menu item and
        // its button.
        for (const auto& [button, action] : pairs)
            QCOMPARE(button->defaultAction(), action);
        // The menu items keep their captions and show no tool picture.
        QCOMPARE(FForm->Save1->text(), QStringLiteral("Sa&ve"));
        // The action carries the button's icon, but the menu is told not to draw it.
        QVERIFY(!FForm->Save1->isIconVisibleInMenu());
        QCOMPARE(FForm->SaveBtn->toolTip(), QStringLiteral("Save this puzzle"));
    }

    // No puzzle and a trashed puzzle both turn off the puzzle commands; they differ only in the
    // clock and Auto Arrange, which stay on once a puzzle has been opened.
    void commandStates_data()
    {
        QTest::addColumn<TPuzzleState>("state");
        QTest::addColumn<bool>("puzzleCommands");
        QTest::addColumn<bool>("clockAndArrange");
        QTest::newRow("no puzzle") << TPuzzleState::NoPuzzle << false << false;
        QTest::newRow("open") << TPuzzleState::PuzzleOpen << true << true;
        QTest::newRow("in the trash") << TPuzzleState::PuzzleInTrash << false << true;
    }

    void commandStates()
    {
        QFETCH(TPuzzleState, state);
        QFETCH(bool, puzzleCommands);
        QFETCH(bool, clockAndArrange);
        OpenPuzzle();
        // The state is set directly; no scoring or trashing is needed to reach PuzzleInTrash.
        FForm->SetPuzzleState(state);
        QCOMPARE(FForm->PuzzleState(), state);
        for (QAction* a : {FForm->Save1, FForm->Print1, FForm->ScorePuzzle1, FForm->ReverttoSaved1})
            QCOMPARE(a->isEnabled(), puzzleCommands);
        for (QToolButton* b : {FForm->SaveBtn, FForm->LetterBtn, FForm->WordBtn, FForm->CheatBtn,
                               FForm->ScoreBtn, FForm->PrintBtn})
            QCOMPARE(b->isEnabled(), puzzleCommands);
        QCOMPARE(FForm->Clock1->isEnabled(), clockAndArrange);
        QCOMPARE(FForm->ClockBtn->isEnabled(), clockAndArrange);
        QCOMPARE(FForm->AutoArrange1->isEnabled(), clockAndArrange);
        // These stay on in every state.
        for (QAction* a : {FForm->Solve1, FForm->Exit1, FForm->Preferences1})
            QVERIFY(a->isEnabled());

        // A disabled button keeps its hint to itself.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), FForm->SaveBtn->mapToGlobal(QPoint(5, 5)));
        // Called through QObject, where eventFilter is public, so the form's override runs even if
        // the form declares it protected.
        QObject* form = FForm.get();
        // True means the form swallowed the tooltip event, so no hint appears.
        const bool swallowed = form->eventFilter(FForm->SaveBtn, &help);
        QCOMPARE(swallowed, !puzzleCommands);
    }

    void startUpHasNoPuzzleCommands()
    {
        // The form is never shown and nothing is opened, so this is the state at start-up.
        FForm = std::make_unique<TXwdGameMainForm>();
        QCOMPARE(FForm->PuzzleState(), TPuzzleState::NoPuzzle);
        QVERIFY(!FForm->Save1->isEnabled());
        QVERIFY(!FForm->ReverttoSaved1->isEnabled());
        QVERIFY(!FForm->LetterBtn->isEnabled());
        QVERIFY(!FForm->ClockBtn->isEnabled());
    }

    // --- clue bar and save -------------------------------------------------------

    void clickedWordShowsItsClueInTheClueBar()
    {
        OpenPuzzle();
        Click(5, 3);
        // In SolvingPuzzle the word through (5, 3) carries clue 7.
        QCOMPARE(FForm->ClueBar->text(), QStringLiteral("Text of slot 7"));
        // A black square chooses no word, which empties the clue bar.
        Click(6, 1); // black
        QCOMPARE(FForm->ClueBar->text(), QString());
    }

    // Clues are the file's text: tags and entities are shown as they stand.
    void clueBarShowsTheClueAsItStands_data()
    {
        QTest::addColumn<QByteArray>("clue");
        QTest::newRow("font tag") << QByteArray("<font color=red size=7>BIG</font>");
        QTest::newRow("bold tag") << QByteArray("<b>x</b> marks the spot");
        QTest::newRow("ampersand and entity") << QByteArray("Fish & chips &lt;3");
    }

    void clueBarShowsTheClueAsItStands()
    {
        QFETCH(QByteArray, clue);
        TXwdPuzzle record = SolvingPuzzle();
        record.SetClueText(7, clue);
        OpenPuzzle(record);
        Click(5, 3);
        // The clue bytes are read as Latin-1, so the bar must show exactly those characters.
        QCOMPARE(FForm->ClueBar->text(), QString::fromLatin1(clue));
        QVERIFY(ShowsAsPlainText(FForm->ClueBar));
    }

    void reopeningStartsWithoutAWord()
    {
        OpenPuzzle();
        Click(5, 3);
        Session().SetSelection(TClueListId::Down, 1);
        QPointer<TXwdGameGridForm> old = Grid();
        // Reopening leaves the old grid waiting on deleteLater until posted deletions are sent.
        FForm->OpenChosenPuzzle(QStringLiteral("solve.xwd"));
        // The old window, not yet released, no longer answers the session.
        Game().ReplaceRecord(Puzzle);
        QVERIFY(old);
        // Cut off from the session, the old grid keeps the highlight it last drew.
        QVERIFY(CountColour(old->Canvas(), Yellow) > 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The QPointer goes null once the deferred delete has destroyed the old grid.
        QVERIFY(!old);
        QCOMPARE(Grid()->Direction, 0);
        QCOMPARE(FForm->ClueBar->text(), QString());
        QCOMPARE(Session().Selection(TClueListId::Clues), -1);
        // Reopening clears both lists' selections, whereas revert keeps the Down list's.
        QCOMPARE(Session().Selection(TClueListId::Down), -1);
    }

    void ctrlSSavesTheTypedLetters()
    {
        OpenPuzzle();
        // Chooses the row-4 word across from its first square, so the typed letters run
        // rightwards.
        Click(1, 4);
        QTest::keyClicks(Grid(), QStringLiteral("mno"));
        QVERIFY(PuzzleModified);
        QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!PuzzleModified);
        QVERIFY(FGeneral.isEmpty());
        const TXwdPuzzle saved = OnDisk();
        QCOMPARE(saved.Entry(1, 4), 'M');
        QCOMPARE(saved.Entry(2, 4), 'N');
        QCOMPARE(saved.Entry(3, 4), 'O');
        // Three letters fill three squares; the fourth stays empty.
        QCOMPARE(saved.Entry(4, 4), 0);
        // A second save writes the same bytes.
        const QByteArray first = ReadRaw(PathOf("solve.xwd"));
        // PuzzleModified is already false here, yet the button still writes the file.
        FForm->SaveBtn->click();
        QCOMPARE(ReadRaw(PathOf("solve.xwd")), first);
    }

    // --- revert ------------------------------------------------------------------

    void revertRestoresTheFile_data()
    {
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<std::vector<int>>("played");
        // The played column lists the ids the recording player must record. "sounds, no" records
        // the same id as "sounds, yes", so the sound goes with the question whatever the answer.
        QTest::newRow("sounds, yes") << 1 << true << std::vector<int>{1};
        QTest::newRow("speech, yes") << 2 << true << std::vector<int>{6};
        QTest::newRow("silent, yes") << 0 << true << std::vector<int>{};
        QTest::newRow("sounds, no") << 1 << false << std::vector<int>{1};
    }

    void revertRestoresTheFile()
    {
        QFETCH(int, sounds);
        QFETCH(bool, yes);
        QFETCH(std::vector<int>, played);
        TXwdPuzzle record = SolvingPuzzle();
        // A letter saved in the file shows that revert loads the file's contents rather than
        // blanking the grid.
        record.SetEntry(1, 1, 'Z');
        OpenPuzzle(record);
        SoundsEnabled = sounds;
        FAnswer = yes;
        Click(1, 4);
        QTest::keyClicks(Grid(), QStringLiteral("mn"));
        Session().SetSelection(TClueListId::Down, 2);
        // Cleared so that only sounds made by revert are recorded.
        Sounds().played.clear();

        FForm->ReverttoSaved1->trigger();

        QCOMPARE(FQuestions, QStringList({"Discard all recent changes and return to last saved puzzle?"}));
        QCOMPARE(Sounds().played, played);
        QVERIFY(FGeneral.isEmpty());
        // Refused: the typed letters and the chosen word stay as they were.
        if (!yes) {
            QCOMPARE(Puzzle.Entry(1, 4), 'M');
            QCOMPARE(Grid()->Direction, 1);
            QVERIFY(PuzzleModified);
            return;
        }
        QCOMPARE(Puzzle.Entry(1, 4), 0);
        QCOMPARE(Puzzle.Entry(2, 4), 0);
        QCOMPARE(Puzzle.Entry(1, 1), 'Z');
        QVERIFY(!PuzzleModified);
        QCOMPARE(Grid()->Direction, 0);
        QCOMPARE(FForm->ClueBar->text(), QString());
        QCOMPARE(Session().Selection(TClueListId::Clues), -1);
        // Revert clears the Clues selection but keeps the Down list's.
        QCOMPARE(Session().Selection(TClueListId::Down), 2); // the Down list keeps its own
        QCOMPARE(CountColour(Grid()->Canvas(), Yellow), 0);
        QVERIFY(Grid()->hasFocus());
        // Keys do nothing until a word is chosen again.
        QTest::keyClicks(Grid(), QStringLiteral("q"));
        QVERIFY(!PuzzleModified);
    }

    // A right click in the list chooses nothing, and revert leaves the list
    // without a selection either way.
    void revertClearsWhatTheListShows()
    {
        OpenPuzzle();
        auto* list = FForm->findChild<QListWidget*>();
        QVERIFY(list);
        // Right-clicks item 3; the next check only demands that the list and the session agree on
        // the current row.
        QTest::mouseClick(list->viewport(), Qt::RightButton, {},
                          list->visualItemRect(list->item(3)).center());
        QCOMPARE(list->currentRow(), Session().Selection(TClueListId::Clues));
        FForm->ReverttoSaved1->trigger();
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(Session().Selection(TClueListId::Clues), -1);
    }

    void failedRevertChangesNothing()
    {
        OpenPuzzle();
        Click(1, 4);
        QTest::keyClicks(Grid(), QStringLiteral("mn"));
        // With the file gone the reload fails, which must leave every part of the open puzzle
        // untouched.
        QVERIFY(QFile::remove(PathOf("solve.xwd")));
        FForm->ReverttoSaved1->trigger();
        QCOMPARE(FGeneral, QStringList({QStringLiteral("File not found")}));
        QCOMPARE(Puzzle.Entry(1, 4), 'M');
        QCOMPARE(Puzzle.Entry(2, 4), 'N');
        QCOMPARE(Puzzle.Size(), 6);
        QVERIFY(PuzzleModified);
        QCOMPARE(Grid()->Direction, 1);
        // Two letters typed from (1, 4) moved the cursor to (3, 4), and it stays there.
        QCOMPARE(Grid()->Cursor, QPoint(3, 4));
    }

    void revertOfADamagedFileChangesNothing()
    {
        OpenPuzzle();
        Click(1, 4);
        QTest::keyClicks(Grid(), QStringLiteral("m"));
        // A file shorter than a record must be refused without touching the puzzle in memory.
        WriteRaw(PathOf("solve.xwd"), QByteArray(100, 'x')); // too short for a record
        FForm->ReverttoSaved1->trigger();
        QCOMPARE(FGeneral.size(), 1);
        QCOMPARE(Puzzle.Entry(1, 4), 'M');
        QCOMPARE(Puzzle.Size(), 6);
        QVERIFY(PuzzleModified);
    }

    // --- the solving aids ------------------------------------------------------------

    void solveLetterAndWord_data()
    {
        QTest::addColumn<bool>("word");
        QTest::addColumn<QPoint>("square");
        QTest::addColumn<QString>("row"); // row 4 afterwards, '.' empty
        QTest::addColumn<int>("direction");
        // A single letter fills only the chosen square and keeps the word chosen (direction 1). On
        // the word's last square the word is dropped (direction 0). The word aid fills from the
        // chosen square to the word's end, so squares 1 and 2 stay empty.
        QTest::newRow("letter") << false << QPoint(3, 4) << "..O..." << 1;
        QTest::newRow("letter on the last square") << false << QPoint(6, 4) << ".....R" << 0;
        QTest::newRow("word from the third square") << true << QPoint(3, 4) << "..OPQR" << 0;
    }

    void solveLetterAndWord()
    {
        QFETCH(bool, word);
        QFETCH(QPoint, square);
        QFETCH(QString, row);
        QFETCH(int, direction);
        OpenPuzzle();
        Click(square.x(), square.y());
        // Row 4 across carries clue 8.
        QCOMPARE(FForm->ClueBar->text(), QStringLiteral("Text of slot 8"));
        // A click on a tool button triggers its default action, the same one the menu uses.
        QTest::mouseClick(word ? FForm->WordBtn : FForm->LetterBtn, Qt::LeftButton);
        QString got;
        for (int x = 1; x <= 6; ++x)
            got += Puzzle.Entry(x, 4) ? QChar(Puzzle.Entry(x, 4)) : QLatin1Char('.');
        QCOMPARE(got, row);
        QCOMPARE(Grid()->Direction, direction);
        QVERIFY(Grid()->Cheated);
        QVERIFY(PuzzleModified);
        // When the aid drops the word, the clue bar and the Clues selection go with it.
        if (direction == 0) {
            QCOMPARE(FForm->ClueBar->text(), QString());
            QCOMPARE(Session().Selection(TClueListId::Clues), -1);
        }
    }

    void aidsWithoutAWordDoNothing()
    {
        OpenPuzzle();
        // With no word chosen, both aids leave the puzzle unmarked and unmodified.
        QTest::mouseClick(FForm->LetterBtn, Qt::LeftButton);
        QTest::mouseClick(FForm->WordBtn, Qt::LeftButton);
        QVERIFY(!Grid()->Cheated);
        QVERIFY(!PuzzleModified);
    }

    void answersShowWhileTheButtonIsHeld()
    {
        OpenPuzzle();
        Click(1, 4);
        QVERIFY(CountColour(Grid()->Canvas(), Yellow) > 0);
        // Pressing alone marks the grid as cheated and draws the answers without the highlight.
        QTest::mousePress(FForm->CheatBtn, Qt::LeftButton);
        QVERIFY(Grid()->Cheated);
        QCOMPARE(CountColour(Grid()->Canvas(), Yellow), 0);
        const QImage held = Grid()->Canvas();
        QTest::mouseRelease(FForm->CheatBtn, Qt::LeftButton);
        QVERIFY(CountColour(Grid()->Canvas(), Yellow) > 0);
        // Releasing brings the highlight back, and the picture differs from the one drawn while
        // held.
        QVERIFY(held != Grid()->Canvas());
        // The answers were only drawn, never entered in the puzzle.
        QCOMPARE(Puzzle.Entry(1, 4), 0);
        QVERIFY(!PuzzleModified);
        QCOMPARE(Grid()->Direction, 1);
    }
};

LEXARO_SANDBOXED_MAIN(TestSolveCommands)
#include "tst_solvecommands.moc"
