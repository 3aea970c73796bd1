// The main window's score and clock commands: what each result of the score
// card changes in the puzzle, its file, the settings and the menus, and the
// clock in the tool bar.

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "ScoreUnit.h"
#include "ShellFixture.h"
#include "XwdGame.h"
#include "XwdApplication.h"
#include "XwdFolders.h"
#include "XwdGameClockUnit.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdInputHold.h"
#include "XwdSession.h"

#include <QDirIterator>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <memory>

using XwdSettings::ReadSetting;
using XwdSettings::WriteSetting;

namespace {

// Every letter square of the open puzzle holds its answer.
void SolvePuzzle()
{
    const int size = Puzzle.GridSize();
    for (int y = 1; y <= size; ++y)
        for (int x = 1; x <= size; ++x)
            if (!Puzzle.IsBlack(x, y))
                Puzzle.SetEntry(x, y, Puzzle.Answer(x, y));
}

int RedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == qRgb(255, 0, 0);
    return n;
}

// What the card showed when it was answered.
struct TCardSeen {
    QString banner;
    bool note = false;
    bool showErrors = false;
    bool recycle = false;
};

enum TAnswer { ShowErrors, StartOver, Recycle, Cancel, CloseBox };

} // namespace

class TestScoreCard : public QObject {
    Q_OBJECT

    QString FFolder; // the puzzle folder
    QStringList FGeneral;
    std::unique_ptr<TXwdGameMainForm> FForm;

    QString PathOf(const QString& name) const { return FFolder + name; }

    void MakeForm()
    {
        FForm = std::make_unique<TXwdGameMainForm>();
        XwdGameMainForm = FForm.get();
        GameClockForm = new TGameClockForm(FForm.get());
        ScoreForm = new TScoreForm(FForm.get());
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }

    void Open(const QString& base)
    {
        FForm->OpenChosenPuzzle(base + QLatin1String(".xwd"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the card once it is up, and notes in seen what it showed.
    void AnswerCardWhenUp(TAnswer answer, TCardSeen& seen)
    {
        auto* poll = new QTimer(FForm.get()); // goes with the form if the card never comes
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [poll, answer, &seen] {
            // Modal once FormShow has run and the card is on the screen.
            if (QApplication::activeModalWidget() != ScoreForm)
                return;
            poll->stop();
            poll->deleteLater();
            seen = {ScoreForm->BannerLbl->text(), ScoreForm->CheatLbl->isVisible(),
                    ScoreForm->ShowErrsBtn->isEnabled(), ScoreForm->DeleteBtn->isEnabled()};
            QPushButton* const buttons[] = {ScoreForm->ShowErrsBtn, ScoreForm->StartOverBtn,
                                            ScoreForm->DeleteBtn, ScoreForm->CancelBtn};
            if (answer == CloseBox)
                ScoreForm->close();
            else
                buttons[answer]->click();
        });
        poll->start();
    }

    // Runs the score command and answers the card once it is up.
    TCardSeen Score(TAnswer answer)
    {
        TCardSeen seen;
        AnswerCardWhenUp(answer, seen);
        FForm->ScoreBtn->click();
        return seen;
    }

    // The main window's own window, active, so that keys and shortcuts sent
    // to it take the road a player's do.
    QWindow* ActiveWindow()
    {
        FForm->activateWindow();
        if (!QTest::qWaitForWindowActive(FForm.get()))
            qWarning("the main window did not become active");
        return FForm->windowHandle();
    }

    QPoint CentreInWindow(const QWidget* w) const
    {
        return w->mapTo(FForm.get(), w->rect().center());
    }

    // Where a file of that name lies under the sandbox's home other than in
    // the puzzle folder (in the trash, once recycled); empty when nowhere.
    QString TrashedFile(const QString& name) const
    {
        QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (it.fileName() == name && f != PathOf(name))
                return f;
        }
        return QString();
    }

    QStringList VisibleHistory() const { return ::VisibleHistory(*FForm); }

    // The puzzle commands and their tool buttons, with the hints shown.
    void VerifyPuzzleCommands(bool on)
    {
        for (QAction* a : {FForm->Save1, FForm->Print1, FForm->ScorePuzzle1, FForm->ReverttoSaved1})
            QCOMPARE(a->isEnabled(), on);
        for (QToolButton* b : {FForm->SaveBtn, FForm->LetterBtn, FForm->WordBtn, FForm->CheatBtn,
                               FForm->ScoreBtn, FForm->PrintBtn}) {
            QCOMPARE(b->isEnabled(), on);
            // The hint shows only while the button is enabled.
            QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), b->mapToGlobal(QPoint(5, 5)));
            QObject* form = FForm.get();
            QCOMPARE(form->eventFilter(b, &help), !on);
        }
        // Never touched by scoring.
        QVERIFY(FForm->Clock1->isEnabled());
        QVERIFY(FForm->ClockBtn->isEnabled());
        QVERIFY(FForm->AutoArrange1->isEnabled());
    }

private slots:
    void initTestCase()
    {
        FFolder = PuzzleFolder();
        QVERIFY(QDir().mkpath(FFolder));
        InstallRecordingModules(
            this, [](const QString& m) { QFAIL(qPrintable(m)); }, [this](const QString& m) { FGeneral << m; });
    }

    void init()
    {
        ResetProgramState();
        FGeneral.clear();
        for (const QString& f : QDir(FFolder).entryList(QDir::Files)) {
            QFile::setPermissions(PathOf(f), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(PathOf(f));
        }
        // The trash would keep earlier tests' files under the same names.
        const QString trashed = TrashedFile(QStringLiteral("a.xwd"));
        if (!trashed.isEmpty()) // <trash>/files/a.xwd
            QVERIFY(QDir(QFileInfo(QFileInfo(trashed).absolutePath()).absolutePath()).removeRecursively());
        WriteRecord(PathOf("a.xwd"), MakeRecord(5, 1));
        WriteRecord(PathOf("b.xwd"), MakeRecord(5, 2));
        MakeForm();
        Open(QStringLiteral("b"));
        Open(QStringLiteral("a"));
        QCOMPARE(CurrentPuzzleFile, PathOf("a.xwd"));
    }

    void cleanup()
    {
        FForm.reset();
        XwdGameMainForm = nullptr;
        QVERIFY(!ScoreForm && !GameClockForm);
    }

    // --- the score card's results ----------------------------------------------

    void startOverEmptiesTheGridAndSavesAtOnce()
    {
        Puzzle.SetEntry(2, 2, 'B');
        Puzzle.SetEntry(3, 2, 'X');
        Puzzle.SetEntry(1, 1, 'Q'); // even in a black square
        PuzzleModified = true;
        Game().SetCurrentWord(QPoint(2, 2), 1);
        FForm->ClueBar->setText(QStringLiteral("a clue"));
        FForm->Session->SetSelection(TClueListId::Clues, 3);
        FForm->Session->SetSelection(TClueListId::Down, 2);
        QCOMPARE(XwdGameClueForm->ClueList->currentRow(), 3);

        const TCardSeen seen = Score(StartOver);
        QCOMPARE(seen.banner, QStringLiteral("PUZZLE INCORRECT!"));
        QVERIFY(FGeneral.isEmpty());
        for (int x = 1; x <= 5; ++x)
            for (int y = 1; y <= 5; ++y)
                QCOMPARE(Puzzle.Entry(x, y), 0);
        QCOMPARE(ReadRaw(PathOf("a.xwd")), QByteArray(Puzzle.Bytes(), int(XwdRecordSize)));
        QVERIFY(!PuzzleModified);
        QCOMPARE(XwdGameGridForm->Direction, 0);
        QCOMPARE(FForm->Session->Selection(TClueListId::Clues), -1);
        QCOMPARE(FForm->Session->Selection(TClueListId::Down), 2); // kept
        QCOMPARE(XwdGameClueForm->ClueList->currentRow(), -1);
        QVERIFY(FForm->ClueBar->text().isEmpty());
        VerifyPuzzleCommands(true);
        QCOMPARE(ReadSetting(QStringLiteral("CurrentPuzzle"), ""), PathOf("a.xwd"));
        QCOMPARE(VisibleHistory(), QStringList({"&1 A", "&2 B"}));
    }

    void startOverWhoseSaveFailsIsSavedAgainOnClosing()
    {
        SolvePuzzle();
        QVERIFY(QFile::setPermissions(PathOf("a.xwd"), QFile::ReadOwner));
        Score(StartOver);
        QCOMPARE(FGeneral, QStringList({QStringLiteral("File access denied")}));
        QCOMPARE(Puzzle.Entry(2, 2), 0);
        QVERIFY(PuzzleModified);

        QVERIFY(QFile::setPermissions(PathOf("a.xwd"), QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(FForm->close());
        TXwdPuzzle saved;
        LoadPuzzleRecord(saved, PathOf("a.xwd"));
        QCOMPARE(saved.Entry(2, 2), 0);
    }

    void cheatingNoteAcrossStartOver()
    {
        SolvePuzzle();
        Game().SetCheated(true);
        TCardSeen seen = Score(Cancel);
        QCOMPARE(seen.banner, QStringLiteral("CONGRATULATIONS!"));
        QVERIFY(seen.note && seen.recycle && !seen.showErrors);

        Score(StartOver);
        seen = Score(Cancel);
        QCOMPARE(seen.banner, QStringLiteral("PUZZLE INCORRECT!"));
        QVERIFY(!seen.note && !seen.recycle && seen.showErrors);

        // Starting over forgives nothing: the aids were used since the open.
        SolvePuzzle();
        seen = Score(Cancel);
        QCOMPARE(seen.banner, QStringLiteral("CONGRATULATIONS!"));
        QVERIFY(seen.note);
    }

    void scoreCommandDuringTheCelebrationIsIgnored()
    {
        SolvePuzzle();
        bool returned = false;
        QTimer::singleShot(50, this, [&] {
            FForm->ScorePuzzle1->trigger(); // the card is celebrating, not yet up
            returned = true;
        });
        // Should a card be left waiting with nothing on the screen, free it.
        bool stuck = false;
        QTimer watchdog;
        connect(&watchdog, &QTimer::timeout, this, [&] {
            stuck = true;
            ScoreForm->show();
            ScoreForm->done(TScoreForm::CancelResult);
        });
        watchdog.start(1500);
        const TCardSeen seen = Score(Cancel);
        QVERIFY(returned);
        QVERIFY(!stuck);
        QCOMPARE(seen.banner, QStringLiteral("CONGRATULATIONS!"));
    }

    // --- input during the save's animation and the celebration -------------

    // Ctrl+S, then Score clicked while the bar runs and Recycle Bin on the
    // card: the click waits for the save, so the file is saved first and
    // then trashed, and nothing writes it back.
    void scoreClickedDuringTheSaveWaitsForIt()
    {
        SolvePuzzle();
        PuzzleModified = true;
        const QByteArray solved(Puzzle.Bytes(), int(XwdRecordSize));
        QWindow* window = ActiveWindow();
        TCardSeen seen;
        AnswerCardWhenUp(Recycle, seen);
        bool barShown = false;
        QTimer::singleShot(150, this, [&] {
            barShown = FForm->ProgBar->isVisible();
            QTest::mouseClick(window, Qt::LeftButton, {}, CentreInWindow(FForm->ScoreBtn));
        });
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(barShown);

        QTRY_COMPARE(FForm->PuzzleState(), TPuzzleState::PuzzleInTrash);
        QVERIFY(seen.recycle);
        QTest::qWait(100);
        QVERIFY(!QFile::exists(PathOf("a.xwd")));
        QCOMPARE(ReadRaw(TrashedFile(QStringLiteral("a.xwd"))), solved); // saved, then trashed
        QVERIFY(FGeneral.isEmpty());
    }

    // Another puzzle chosen from the history (Alt+P, 2) while the solved one
    // celebrates: the card comes up over the puzzle it scored, the keys
    // never reach the menu behind it, and its choice acts on that puzzle.
    void historyChosenDuringTheCelebrationOpensNothing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Recycle Bin") << int(Recycle);
        QTest::newRow("Start Over") << int(StartOver);
    }

    void historyChosenDuringTheCelebrationOpensNothing()
    {
        QFETCH(int, answer);
        QCOMPARE(VisibleHistory(), QStringList({"&1 A", "&2 B"}));
        const QByteArray other = ReadRaw(PathOf("b.xwd"));
        SolvePuzzle();
        QWindow* window = ActiveWindow();
        bool cardUp = true;
        QTimer::singleShot(50, this, [&] {
            cardUp = QApplication::activeModalWidget() != nullptr;
            QTest::keyClick(window, Qt::Key_P, Qt::AltModifier);
            QTest::keyClick(window, Qt::Key_2);
        });
        const TCardSeen seen = Score(TAnswer(answer));
        QVERIFY(!cardUp); // the keys came while it celebrated
        QCOMPARE(seen.banner, QStringLiteral("CONGRATULATIONS!"));
        QTest::qWait(50);
        QCOMPARE(XwdProcs->InputHold().Held(), 0);
        QVERIFY(!QApplication::activePopupWidget());

        QCOMPARE(CurrentPuzzleFile, PathOf("a.xwd"));
        QCOMPARE(ReadRaw(PathOf("b.xwd")), other);
        if (answer == Recycle) {
            QVERIFY(!QFile::exists(PathOf("a.xwd")));
        } else {
            TXwdPuzzle saved;
            LoadPuzzleRecord(saved, PathOf("a.xwd"));
            QCOMPARE(saved.Entry(2, 2), 0);
        }
    }

    // A letter typed while the bar runs lands once, after the save.
    void keyTypedDuringTheSaveLandsAfterIt()
    {
        Game().SetCurrentWord(QPoint(2, 2), 1);
        XwdGameGridForm->setFocus();
        QWindow* window = ActiveWindow();
        int duringSave = -1;
        QTimer::singleShot(150, this, [&] {
            QTest::keyClick(window, Qt::Key_C);
            duringSave = Puzzle.Entry(2, 2);
        });
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(duringSave, 0);
        TXwdPuzzle saved;
        LoadPuzzleRecord(saved, PathOf("a.xwd"));
        QCOMPARE(saved.Entry(2, 2), 0);

        QTRY_COMPARE(Puzzle.Entry(2, 2), std::uint8_t('C'));
        QTest::qWait(50);
        QCOMPARE(Puzzle.Entry(3, 2), 0); // once
        QCOMPARE(XwdGameGridForm->Cursor, QPoint(3, 2));
        QVERIFY(PuzzleModified);
    }

    void recycleBinTrashesTheSolvedPuzzle()
    {
        SolvePuzzle();
        PuzzleModified = true;
        const QByteArray before(Puzzle.Bytes(), int(XwdRecordSize));
        const QByteArray onDisk = ReadRaw(PathOf("a.xwd"));
        TXwdGameGridForm* grid = XwdGameGridForm;
        FForm->ClueBar->setText(QStringLiteral("a clue"));

        const TCardSeen seen = Score(Recycle);
        QVERIFY(seen.recycle);
        QVERIFY(FGeneral.isEmpty());
        QVERIFY(!QFile::exists(PathOf("a.xwd")));
        // In the sandbox's own trash, as it was on disk.
        const QString trashed = TrashedFile(QStringLiteral("a.xwd"));
        QVERIFY2(trashed.contains(QLatin1String("/Trash/")), qPrintable(trashed));
        QVERIFY(!QDir(FFolder).exists(QStringLiteral("files")));
        QCOMPARE(ReadRaw(trashed), onDisk);

        QVERIFY(!PuzzleModified);
        QCOMPARE(QByteArray(Puzzle.Bytes(), int(XwdRecordSize)), before);
        QCOMPARE(XwdGameGridForm, grid); // the grid stays with the solved puzzle
        QVERIFY(FForm->ClueBar->text().isEmpty());
        QCOMPARE(FForm->PuzzleState(), TPuzzleState::PuzzleInTrash);
        VerifyPuzzleCommands(false);
        QCOMPARE(ReadSetting(QStringLiteral("CurrentPuzzle"), "x"), QString());
        QCOMPARE(ReadSetting(QStringLiteral("HistoryPuzzle1"), ""), PathOf("b.xwd /s"));
        QCOMPARE(VisibleHistory(), QStringList({"&1 B"}));

        // Letters typed on in the grid that stays never bring the file back:
        // not on opening another puzzle, not on closing.
        Puzzle.SetEntry(2, 2, 'Z');
        PuzzleModified = true;
        FForm->History1->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(CurrentPuzzleFile, PathOf("b.xwd"));
        QVERIFY(!QFile::exists(PathOf("a.xwd")));
        VerifyPuzzleCommands(true);
        QVERIFY(FForm->close());
        QVERIFY(!QFile::exists(PathOf("a.xwd")));
        QCOMPARE(ReadRaw(trashed), onDisk);
    }

    // The trashed puzzle leaves the history, and no key is left holding a
    // name that another key holds too.
    void recycleBinLeavesNoNameTwiceInTheHistory()
    {
        WriteRecord(PathOf("c.xwd"), MakeRecord(5, 3));
        Open(QStringLiteral("c"));
        Open(QStringLiteral("b"));
        Open(QStringLiteral("a"));
        QCOMPARE(VisibleHistory(), QStringList({"&1 A", "&2 B", "&3 C"}));
        SolvePuzzle();
        Score(Recycle);

        FForm.reset(); // a new start
        MakeForm();
        QCOMPARE(VisibleHistory(), QStringList({"&1 B", "&2 C"}));
        QStringList stored;
        for (int i = 1; i <= 3; ++i)
            stored << ReadSetting(QStringLiteral("HistoryPuzzle%1").arg(i), "x");
        QCOMPARE(stored, QStringList({PathOf("b.xwd /s"), PathOf("c.xwd /s"), QString()}));
    }

    void recycledPuzzleIsNotWrittenOnClosing()
    {
        SolvePuzzle();
        Score(Recycle);
        Puzzle.SetEntry(2, 2, 'Z');
        PuzzleModified = true;
        QVERIFY(FForm->close());
        QVERIFY(FGeneral.isEmpty());
        QVERIFY(!QFile::exists(PathOf("a.xwd")));
    }

    void showErrorsCrossesTheWrongSquares()
    {
        SolvePuzzle();
        Puzzle.SetEntry(3, 3, 'X');
        const QByteArray before(Puzzle.Bytes(), int(XwdRecordSize));
        const QByteArray onDisk = ReadRaw(PathOf("a.xwd"));
        const QByteArray settings = ReadRaw(XwdSettings::FilePath());
        const TCardSeen seen = Score(ShowErrors);
        QVERIFY(seen.showErrors && !seen.recycle);
        const QImage canvas = XwdGameGridForm->Canvas();
        const QRect wrong((3 - 1) * CellSize, (3 - 1) * CellSize, CellSize + 1, CellSize + 1);
        QVERIFY(RedPixels(canvas.copy(wrong)) > 0);
        QCOMPARE(RedPixels(canvas), RedPixels(canvas.copy(wrong)));
        QCOMPARE(QByteArray(Puzzle.Bytes(), int(XwdRecordSize)), before);
        QCOMPARE(ReadRaw(PathOf("a.xwd")), onDisk);
        QCOMPARE(ReadRaw(XwdSettings::FilePath()), settings);
        VerifyPuzzleCommands(true);
    }

    void cancelAndCloseBoxChangeNothing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("solved");
        QTest::newRow("Cancel, wrong") << int(Cancel) << false;
        QTest::newRow("Cancel, solved") << int(Cancel) << true;
        QTest::newRow("close box, wrong") << int(CloseBox) << false;
        QTest::newRow("close box, solved") << int(CloseBox) << true;
    }

    void cancelAndCloseBoxChangeNothing()
    {
        QFETCH(int, answer);
        QFETCH(bool, solved);
        if (solved)
            SolvePuzzle();
        Puzzle.SetEntry(2, 2, solved ? 'B' : 'Y');
        PuzzleModified = true;
        Game().SetCurrentWord(QPoint(2, 2), 2);
        FForm->ClueBar->setText(QStringLiteral("a clue"));
        const QByteArray before(Puzzle.Bytes(), int(XwdRecordSize));
        const QByteArray onDisk = ReadRaw(PathOf("a.xwd"));
        const QByteArray settings = ReadRaw(XwdSettings::FilePath());

        Score(TAnswer(answer));
        QCOMPARE(QByteArray(Puzzle.Bytes(), int(XwdRecordSize)), before);
        QCOMPARE(ReadRaw(PathOf("a.xwd")), onDisk);
        QCOMPARE(ReadRaw(XwdSettings::FilePath()), settings);
        QVERIFY(PuzzleModified);
        QCOMPARE(XwdGameGridForm->Direction, 2);
        QCOMPARE(FForm->ClueBar->text(), QStringLiteral("a clue"));
        QCOMPARE(RedPixels(XwdGameGridForm->Canvas()), 0);
        VerifyPuzzleCommands(true);
    }

    // --- the clock ---------------------------------------------------------------

    void clockButtonAndMenuAgree()
    {
        QVERIFY(FForm->ClockBtn->isVisible());
        QVERIFY(!GameClockForm->isVisible());
        QCOMPARE(FForm->ClockBtn->toolTip(), QStringLiteral("Show clock"));
        QCOMPARE(FForm->Clock1->text(), QStringLiteral("Show &Clock..."));

        FForm->ClockBtn->click();
        QVERIFY(GameClockForm->isVisible());
        QCOMPARE(GameClockForm->parentWidget(), FForm->ToolBar1);
        QCOMPARE(GameClockForm->geometry(), QRect(FForm->width() - 110, 2, 112, 26));
        QCOMPARE(FForm->ClockBtn->toolTip(), QStringLiteral("Hide clock"));
        QCOMPARE(FForm->Clock1->text(), QStringLiteral("Hide &Clock..."));

        FForm->Clock1->trigger();
        QVERIFY(!GameClockForm->isVisible());
        QCOMPARE(FForm->ClockBtn->toolTip(), QStringLiteral("Show clock"));
        QCOMPARE(FForm->Clock1->text(), QStringLiteral("Show &Clock..."));

        FForm->Clock1->trigger();
        QVERIFY(GameClockForm->isVisible());
        QCOMPARE(FForm->ClockBtn->toolTip(), QStringLiteral("Hide clock"));
    }

    void openingResetsAVisibleClockAndKeepsItPaused()
    {
        FForm->ClockBtn->click();
        for (int i = 0; i < 42; ++i)
            GameClockForm->Timer1Timer();
        GameClockForm->PauseBtn->click();
        QCOMPARE(GameClockForm->TimeLbl->text(), QStringLiteral("0:00:42"));

        FForm->History2->trigger(); // b
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(CurrentPuzzleFile, PathOf("b.xwd"));
        QCOMPARE(GameClockForm->TimeLbl->text(), QStringLiteral("0:00:00"));
        QVERIFY(!GameClockForm->Timer1->isActive());
        QCOMPARE(GameClockForm->PauseBtn->toolTip(), QStringLiteral("Start clock"));
        QVERIFY(GameClockForm->isVisible());
    }
};

LEXARO_SANDBOXED_MAIN(TestScoreCard)
#include "tst_scorecard.moc"
