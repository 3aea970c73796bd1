// The main window: both looks, opening, the history list, failed opens and
// closing with unsaved letters.

#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "ShellFixture.h"
#include "XwdGame.h"
#include "XwdApplication.h"
#include "XwdDlgUnit.h"
#include "XwdErrors.h"
#include "XwdFolders.h"
#include "XwdGameClueDownUnit.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdSession.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

using XwdSettings::ReadSetting;
using XwdSettings::WriteSetting;

// Each test starts with a new window in a temporary current folder that differs from the puzzle
// folder. Messages to the error box go to FErrors, and messages to the general error box go to
// FGeneral.
class TestMainForm : public QObject {
    Q_OBJECT

    QTemporaryDir FDir; // the current folder, which must not matter
    QString FFolder;    // the puzzle folder
    // The messages sent to XwdProcs->ErrorBox.
    QStringList FErrors;
    // The messages sent to GeneralErrorBox, including errors caught by a handler or by the
    // application's backstop.
    QStringList FGeneral;
    std::unique_ptr<TXwdGameMainForm> FForm;

    void MakeForm()
    {
        FForm = std::make_unique<TXwdGameMainForm>();
        XwdGameMainForm = FForm.get();
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }
    // The folder and the name are joined directly, as everywhere in these tests.
    QString PathOf(const QString& name) const { return FFolder + name; }
    // Deleting the replaced windows at once means the window counts and pointers checked
    // afterwards see only the new set.
    void Open(const QString& base)
    {
        FForm->OpenChosenPuzzle(base + QLatin1String(".xwd"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList VisibleHistory() const { return ::VisibleHistory(*FForm); }

private slots:
    void initTestCase()
    {
        QVERIFY(FDir.isValid());
        // The current folder is made a temporary one, checked to differ from the puzzle folder, so
        // that a name resolved against the current folder would show up as a wrong file.
        QVERIFY(QDir::setCurrent(FDir.path()));
        FFolder = PuzzleFolder();
        QVERIFY(QDir().mkpath(FFolder));
        QVERIFY(QFileInfo(FFolder).canonicalFilePath() != QFileInfo(FDir.path()).canonicalFilePath());
        // Both error boxes record their messages instead of showing them.
        InstallRecordingModules(
            this, [this](const QString& m) { FErrors << m; }, [this](const QString& m) { FGeneral << m; });
    }

    void init()
    {
        ResetProgramState();
        FErrors.clear();
        FGeneral.clear();
        // The previous test's grid window went with its form.
        XwdGameGridForm = nullptr;
        QDir::setCurrent(FDir.path());
        // Empties both folders between tests. Read-only files left by the save-failure tests get
        // owner write back before they are removed.
        for (const QString& dir : {FFolder, FDir.path() + QLatin1Char('/')})
            for (const QString& f : QDir(dir).entryList(QDir::Files)) {
                QFile::setPermissions(dir + f, QFile::ReadOwner | QFile::WriteOwner);
                QFile::remove(dir + f);
            }
    }

    void cleanup()
    {
        FForm.reset();
        XwdGameMainForm = nullptr;
    }

    void firstLookWithEmptySettings()
    {
        MakeForm();
        QCOMPARE(FForm->centralWidget()->size(), QSize(422, 339));
        // Equal minimum and maximum sizes: the start-up window cannot be resized.
        QCOMPARE(FForm->minimumSize(), FForm->maximumSize());
        QVERIFY(!FForm->isMaximized());
        QVERIFY(FForm->LogoPanel->isVisible());
        QCOMPARE(FForm->LogoPanel->geometry(), QRect(2, 3, 418, 305));
        QCOMPARE(FForm->ToolBar1->height(), 30);
        QVERIFY(!FForm->ClueBar->isVisible());
        QVERIFY(!FForm->Dictionary1->isEnabled());
        QVERIFY(!FForm->Thesaurus1->isEnabled());
        QVERIFY(!FForm->DictBtn->isEnabled());
        QVERIFY(!FForm->N4->isVisible());
        QVERIFY(VisibleHistory().isEmpty());
        QCOMPARE(SoundsEnabled, 1);
        QVERIFY(!ClassicMode);

        // The short tool bar: Open, separator, Dictionary, separator, Exit.
        const QList<QWidget*> shown = {FForm->OpenBtn, FForm->Sep1, FForm->DictBtn, FForm->Sep3,
                                       FForm->ExitBtn};
        // Buttons are 25 wide, with each separator 3 to the right of a button: 2 + 25 + 3 = 30 for
        // the first separator.
        const QList<int> lefts = {2, 30, 35, 63, 68};
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY(shown[i]->isVisible());
            QCOMPARE(shown[i]->x(), lefts[i]);
        }
        for (QWidget* w : {static_cast<QWidget*>(FForm->SaveBtn), static_cast<QWidget*>(FForm->LetterBtn),
                           static_cast<QWidget*>(FForm->WordBtn), static_cast<QWidget*>(FForm->CheatBtn),
                           static_cast<QWidget*>(FForm->ScoreBtn), static_cast<QWidget*>(FForm->ClockBtn),
                           static_cast<QWidget*>(FForm->PrintBtn), static_cast<QWidget*>(FForm->Sep2),
                           static_cast<QWidget*>(FForm->ProgBar)})
            QVERIFY(!w->isVisible());
        QCOMPARE(FForm->OpenBtn->size(), QSize(25, 26));
        QCOMPARE(FForm->OpenBtn->toolTip(), QStringLiteral("Solve a puzzle"));
        QCOMPARE(FForm->ExitBtn->toolTip(), QStringLiteral("Exit Lexaro"));
    }

    void menusAsDesigned()
    {
        MakeForm();
        struct Row {
            QAction* item;
            const char* caption;
            QKeySequence key;
            bool enabled;
        };
        // Commands that need a puzzle start disabled; the dictionary commands are disabled as
        // well, because DictPath is not set.
        const Row rows[] = {
            {FForm->Solve1, "&Solve...", {}, true},
            {FForm->Save1, "Sa&ve", QKeySequence(Qt::CTRL | Qt::Key_S), false},
            {FForm->Print1, "&Print...", QKeySequence(Qt::CTRL | Qt::Key_P), false},
            {FForm->PrinterSetup1, "P&rinter Setup...", {}, true},
            {FForm->Exit1, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X), true},
            {FForm->ScorePuzzle1, "&Score Puzzle", {}, false},
            {FForm->Clock1, "Show &Clock...", {}, false},
            {FForm->ReverttoSaved1, "&Revert to Saved", {}, false},
            {FForm->SwapMouse1, "Swap &Mouse", {}, true},
            {FForm->AutoArrange1, "&Auto Arrange", QKeySequence(Qt::Key_F9), false},
            {FForm->ClueBarTop1, "Clue &Bar Top", {}, true},
            {FForm->Preferences1, "&Preferences...", {}, true},
            {FForm->Dictionary1, "&Dictionary...", QKeySequence(Qt::CTRL | Qt::Key_D), false},
            {FForm->Thesaurus1, "&Thesaurus...", {}, false},
            {FForm->Help2, "&Contents", {}, true},
            {FForm->KeywordIndex1, "&Keyword Index", {}, true},
            {FForm->Purchase1, "&Visit Website...", {}, true},
            {FForm->About1, "&About...", {}, true},
        };
        for (const Row& r : rows) {
            QCOMPARE(r.item->text(), QString::fromLatin1(r.caption));
            QCOMPARE(r.item->shortcut(), r.key);
            QCOMPARE(r.item->isEnabled(), r.enabled);
        }
        QStringList titles;
        for (QAction* m : FForm->menuBar()->actions())
            titles << m->text();
        // The trailing space in the Options caption is part of the caption and is compared
        // exactly.
        QCOMPARE(titles, QStringList({"&Puzzle", "&Options ", "&Tools", "&Help"}));

        // Separators: after Solve, after Save, N4 after Printer Setup, before Exit.
        const QList<QAction*> puzzle = FForm->Puzzle1->actions();
        // Twelve actions: separators at 1, 3, 6 and 10, and the three history items at 7, 8 and 9.
        QCOMPARE(puzzle.size(), 12);
        for (int i : {1, 3, 6, 10})
            QVERIFY(puzzle[i]->isSeparator());
        // N4 is the separator above the history items; it is shown only while the history has
        // entries.
        QCOMPARE(puzzle[6], FForm->N4);
        QCOMPARE(puzzle[7], FForm->History1);
        QCOMPARE(puzzle[9], FForm->History3);
        const QList<QAction*> options = FForm->Options1->actions();
        // Only the separators' positions in the other menus are checked.
        QVERIFY(options[3]->isSeparator() && options[5]->isSeparator());
        const QList<QAction*> help = FForm->Help1->actions();
        QVERIFY(help[2]->isSeparator() && help[4]->isSeparator());
    }

    void startUpReadsSettings()
    {
        // A DictPath naming an existing program enables both dictionary controls; the thesaurus
        // stays disabled.
        WriteSetting(QStringLiteral("DictPath"), QStringLiteral("/usr/bin/true"));
        WriteSetting(QStringLiteral("PlaySounds"), 2);
        WriteSetting(QStringLiteral("ClassicLook"), 1);
        MakeForm();
        QVERIFY(FForm->Dictionary1->isEnabled());
        QVERIFY(FForm->DictBtn->isEnabled());
        QCOMPARE(FForm->DictBtn->toolTip(), QStringLiteral("Open dictionary"));
        QVERIFY(!FForm->Thesaurus1->isEnabled());
        // PlaySounds goes into SoundsEnabled unchanged, and ClassicLook into ClassicMode.
        QCOMPARE(SoundsEnabled, 2);
        QVERIFY(ClassicMode);
    }

    void wrongKindSettingReachesErrorBox()
    {
        // Text where a number is expected is reported once, by the general box, with the key's
        // name in the message.
        WriteSetting(QStringLiteral("PlaySounds"), QStringLiteral("1"));
        MakeForm();
        QCOMPARE(FGeneral.size(), 1);
        QVERIFY(FGeneral.first().contains(QStringLiteral("PlaySounds")));
    }

    void openSwitchesToPuzzleLook()
    {
        WriteRecord(PathOf("sample.xwd"), MakeRecord());
        MakeForm();
        Open(QStringLiteral("sample"));
        QVERIFY(FErrors.isEmpty());
        QCOMPARE(CurrentPuzzleFile, PathOf("sample.xwd"));
        // Opening a puzzle maximizes the window, hides the logo and shows a clue bar 23 high.
        QVERIFY(FForm->isMaximized());
        QVERIFY(!FForm->LogoPanel->isVisible());
        QVERIFY(FForm->ClueBar->isVisible());
        QCOMPARE(FForm->ClueBar->height(), 23);
        for (QAction* a : {FForm->Save1, FForm->Print1, FForm->ScorePuzzle1, FForm->ReverttoSaved1,
                           FForm->Clock1, FForm->AutoArrange1})
            QVERIFY(a->isEnabled());
        const QList<QWidget*> bar = {FForm->Sep1, FForm->DictBtn, FForm->Sep3, FForm->ExitBtn,
                                     FForm->SaveBtn, FForm->PrintBtn};
        // The puzzle tool bar puts Save and Print between the other buttons, so the buttons from
        // the first look move.
        const QList<int> lefts = {55, 218, 246, 251, 27, 193};
        for (int i = 0; i < bar.size(); ++i) {
            QVERIFY(bar[i]->isVisible());
            QCOMPARE(bar[i]->x(), lefts[i]);
        }
        QVERIFY(!FForm->ProgBar->isVisible());
        // The progress bar is 100 wide and centred: a work area 1000 wide puts it at 450.
        QCOMPARE(FForm->ProgBar->x(), (WorkAreaWidth - 100) / 2);
        QCOMPARE(WorkAreaWidth, FForm->centralWidget()->width());
        // The work area leaves out the 30-high tool bar and the 23-high clue bar: a central area
        // 800 high gives 747.
        QCOMPARE(WorkAreaHeight, FForm->centralWidget()->height() - 30 - 23);
        QCOMPARE(FForm->SaveBtn->toolTip(), QStringLiteral("Save this puzzle"));

        QVERIFY(XwdGameGridForm);
        // The base name in upper case, then the title's fixed tail.
        QCOMPARE(XwdGameGridForm->Frame()->windowTitle(),
                 QStringLiteral("SAMPLE - a Lexaro 6 Game Edition DEMO puzzle"));
        // The grid window, then the one clue window of the plain look.
        QVERIFY(XwdGameClueForm);
        QCOMPARE(FForm->MdiArea->subWindowList(QMdiArea::CreationOrder),
                 QList<QMdiSubWindow*>({XwdGameGridForm->Frame(), XwdGameClueForm->Frame()}));
        QCOMPARE(ReadSetting(QStringLiteral("CurrentPuzzle"), ""), PathOf("sample.xwd"));
        QCOMPARE(VisibleHistory(), QStringList({"&1 SAMPLE"}));
        QVERIFY(FForm->N4->isVisible());
        // A history entry is the full path followed by " /s".
        QCOMPARE(ReadSetting(QStringLiteral("HistoryPuzzle1"), ""), PathOf("sample.xwd /s"));
        // The settings file was removed in init, so this is the default colour, converted by
        // ColorOf.
        QCOMPARE(FForm->MdiArea->background().color(), ColorOf(12632064));

        // A second open replaces the windows but keeps the look as it is.
        WriteRecord(PathOf("other.xwd"), MakeRecord(7));
        // A colour changed in the settings before the second open; the check below shows that
        // opening does not read it again.
        WriteSetting(QStringLiteral("BackgroundColor"), 255);
        TXwdGameGridForm* first = XwdGameGridForm;
        Open(QStringLiteral("other"));
        // A new grid window, and the old ones are deleted, so only two windows remain.
        QVERIFY(XwdGameGridForm != first);
        QCOMPARE(FForm->MdiArea->subWindowList().size(), 2);
        QCOMPARE(Puzzle.Size(), 7);
        QCOMPARE(FForm->MdiArea->background().color(), ColorOf(12632064));
        // Newest first, with its digit.
        QCOMPARE(VisibleHistory(), QStringList({"&1 OTHER", "&2 SAMPLE"}));
    }

    // Classic look: the across window after the grid, then the down window;
    // a clue chosen in a list reaches the clue bar without its number.
    void classicLookAddsTheDownWindow()
    {
        TXwdPuzzle p = MakeRecord();
        p.SetClueRefs(2, 1, 1, 2);
        p.SetClueText(2, "Down from the top");
        WriteRecord(PathOf("c.xwd"), p);
        WriteSetting(QStringLiteral("ClassicLook"), 1);
        MakeForm();
        Open(QStringLiteral("c"));
        QVERIFY(ClassicMode);
        QVERIFY(XwdGameClueForm && XwdGameClueDownForm);
        QCOMPARE(FForm->MdiArea->subWindowList(QMdiArea::CreationOrder),
                 QList<QMdiSubWindow*>({XwdGameGridForm->Frame(), XwdGameClueForm->Frame(),
                                        XwdGameClueDownForm->Frame()}));
        QCOMPARE(XwdGameClueForm->Frame()->windowTitle(), QStringLiteral("Across Clues"));
        // In the classic look the Down list shows each clue with its number in front.
        QListWidget* down = XwdGameClueDownForm->DownClueList;
        QCOMPARE(down->item(0)->text(), QStringLiteral("1 Down from the top"));
        QTest::mouseClick(down->viewport(), Qt::LeftButton, {},
                          down->visualItemRect(down->item(0)).center());
        // The bar shows the clue without its number; the direction becomes 2 and the cursor moves
        // to (2, 1).
        QCOMPARE(FForm->ClueBar->text(), QStringLiteral("Down from the top"));
        QCOMPARE(Game().Direction(), 2);
        QCOMPARE(Game().Cursor(), QPoint(2, 1));

        // A letter typed in the list goes into the grid at the cursor.
        QTest::keyClick(down, 'x');
        // The letter is stored in upper case, and the cursor moves down a square because the
        // direction is 2.
        QCOMPARE(Puzzle.Entry(2, 1), std::uint8_t('X'));
        QCOMPARE(Game().Cursor(), QPoint(2, 2));
        QVERIFY(PuzzleModified);

        // Back to the plain look: the down window goes with the old set.
        WriteSetting(QStringLiteral("ClassicLook"), 0);
        WriteRecord(PathOf("d.xwd"), MakeRecord());
        // The look settings are read again here, so the next open builds the plain set without the
        // Down window.
        FForm->ReadLookSettings();
        Open(QStringLiteral("d"));
        QVERIFY(!ClassicMode);
        QCOMPARE(XwdGameClueDownForm, nullptr);
        QCOMPARE(FForm->MdiArea->subWindowList().size(), 2);
    }

    void clueBarFollowsSetting()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord());
        WriteSetting(QStringLiteral("CluesOnBottom"), 0);
        MakeForm();
        Open(QStringLiteral("a"));
        // A stored 0 puts the bar above the puzzle windows' area.
        QVERIFY(FForm->ClueBar->y() < FForm->MdiArea->mapTo(FForm->centralWidget(), QPoint(0, 0)).y());
        WriteSetting(QStringLiteral("CluesOnBottom"), 1);
        WriteRecord(PathOf("b.xwd"), MakeRecord());
        Open(QStringLiteral("b"));
        // Lets the layout settle before the bar's place is read.
        QCoreApplication::processEvents();
        // QRect::bottom() is the last row, so the bar touching the bottom edge gives height - 1.
        QCOMPARE(FForm->ClueBar->geometry().bottom(), FForm->centralWidget()->height() - 1);
    }

    void historyIsMostRecentFirst_data()
    {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("menu");
        // Opening a listed name moves it to the front instead of adding it twice, and only three
        // items are kept, so with four opens the first name drops out.
        QTest::newRow("A B A") << QStringList{"a", "b", "a"} << QStringList{"&1 A", "&2 B"};
        QTest::newRow("four") << QStringList{"a", "b", "c", "d"} << QStringList{"&1 D", "&2 C", "&3 B"};
        QTest::newRow("same twice") << QStringList{"a", "a"} << QStringList{"&1 A"};
    }

    void historyIsMostRecentFirst()
    {
        QFETCH(QStringList, opened);
        QFETCH(QStringList, menu);
        for (const QString& n : opened)
            WriteRecord(PathOf(n + ".xwd"), MakeRecord());
        MakeForm();
        for (const QString& n : opened)
            Open(n);
        QCOMPARE(VisibleHistory(), menu);
    }

    void historyRebuildFromStoredEntries()
    {
        // Duplicates go (ignoring case), and a slot past the list is emptied,
        // so that it cannot bring a duplicate back later.
        WriteSetting(QStringLiteral("HistoryPuzzle1"), QStringLiteral("x.xwd /s"));
        WriteSetting(QStringLiteral("HistoryPuzzle2"), QStringLiteral("Y.XWD /s"));
        WriteSetting(QStringLiteral("HistoryPuzzle3"), QStringLiteral("X.xwd /s"));
        WriteSetting(QStringLiteral("CurrentPuzzle"), QStringLiteral("z.xwd"));
        MakeForm();
        // CurrentPuzzle is not added to the history by itself.
        QCOMPARE(VisibleHistory(), QStringList({"&1 X", "&2 Y"}));
        // The default "x" tells a slot stored as empty from a missing key, which would return x.
        QCOMPARE(ReadSetting(QStringLiteral("HistoryPuzzle3"), "x"), QString());
        QVERIFY(FForm->N4->isVisible());
    }

    // The digit is the item's access key; an ampersand of the file name is
    // shown as one.
    void historyShowsAnAmpersandOfTheName()
    {
        WriteRecord(PathOf("A&B.xwd"), MakeRecord());
        MakeForm();
        Open(QStringLiteral("A&B"));
        // The ampersand in the name is doubled, so the menu shows it as one instead of taking it
        // as an access key.
        QCOMPARE(VisibleHistory(), QStringList({"&1 A&&B"}));
        QCOMPARE(FForm->History1->iconText(), QStringLiteral("1 A&B"));
        QCOMPARE(QKeySequence::mnemonic(FForm->History1->text()), QKeySequence(Qt::ALT | Qt::Key_1));
    }

    void historyReopens()
    {
        // The markers 1 and 2 tell the files apart once one of them is loaded.
        WriteRecord(PathOf("a.xwd"), MakeRecord(5, 1));
        WriteRecord(PathOf("b.xwd"), MakeRecord(5, 2));
        MakeForm();
        Open(QStringLiteral("a"));
        Open(QStringLiteral("b"));
        // After a and then b, a is the second item.
        FForm->History2->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(CurrentPuzzleFile, PathOf("a.xwd"));
        QCOMPARE(Puzzle.Reserved[0], 1);

        // The open puzzle again: nothing happens, not even a reload.
        Puzzle.SetEntry(2, 2, 'Q');
        TXwdGameGridForm* grid = XwdGameGridForm;
        // History1 is now the open puzzle: choosing it again keeps the letter Q and the same grid
        // window.
        FForm->History1->trigger();
        QCOMPARE(Puzzle.Entry(2, 2), 'Q');
        QCOMPARE(XwdGameGridForm, grid);
    }

    // Stored names, relative or not, mean files in the puzzle folder: never
    // the same-named file of the current folder, and a name and its absolute
    // form are one entry. Showing and cancelling the dialog changes nothing.
    void historyNamesArePuzzleFolderPaths()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord(5, 1));
        // A same-named file in the current folder, marked 9, whose bytes must never change.
        WriteRecord(FDir.filePath("a.xwd"), MakeRecord(5, 9));
        const QByteArray stranger = ReadRaw(FDir.filePath("a.xwd"));
        WriteSetting(QStringLiteral("HistoryPuzzle1"), QStringLiteral("a.xwd /s"));
        WriteSetting(QStringLiteral("HistoryPuzzle2"), PathOf("a.xwd /s"));
        // The relative name and its absolute form become one entry, and sub/../b.xwd is reduced to
        // b.xwd in the puzzle folder; the stored slots are rewritten as absolute puzzle-folder
        // paths.
        WriteSetting(QStringLiteral("HistoryPuzzle3"), QStringLiteral("sub/../b.xwd /s"));
        MakeForm();
        QCOMPARE(VisibleHistory(), QStringList({"&1 A", "&2 B"}));
        QCOMPARE(ReadSetting(QStringLiteral("HistoryPuzzle1"), ""), PathOf("a.xwd /s"));
        QCOMPARE(ReadSetting(QStringLiteral("HistoryPuzzle2"), ""), PathOf("b.xwd /s"));

        FForm->History1->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(FErrors.isEmpty());
        QCOMPARE(CurrentPuzzleFile, PathOf("a.xwd"));
        QCOMPARE(Puzzle.Reserved[0], 1);
        QCOMPARE(ReadSetting(QStringLiteral("CurrentPuzzle"), ""), PathOf("a.xwd"));

        {
            // Shown and cancelled inside this block, so the dialog is destroyed before the save
            // below.
            TXwdDlgForm dialog(FForm.get());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.CancelBtn->click();
        }
        Puzzle.SetEntry(2, 2, 'K');
        PuzzleModified = true;
        // The save goes to the puzzle-folder file that was opened; the current folder's file keeps
        // its bytes.
        FForm->SaveBtnClick();
        TXwdPuzzle saved;
        LoadPuzzleRecord(saved, PathOf("a.xwd"));
        QCOMPARE(saved.Entry(2, 2), 'K');
        QCOMPARE(ReadRaw(FDir.filePath("a.xwd")), stranger);
    }

    // The dialog's choice opens the listed file itself, whatever the case
    // of its extension.
    void solveOpensTheListedFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("lower case") << "plain.xwd";
        QTest::newRow("upper case") << "CAPS.XWD";
        QTest::newRow("mixed case") << "Mixed.Xwd";
    }

    void solveOpensTheListedFile()
    {
        QFETCH(QString, file);
        WriteRecord(PathOf(file), MakeRecord(5, 3));
        MakeForm();
        // Solve1Click runs a modal dialog, so a timer polls every 10 ms until that dialog is the
        // active modal widget. It then stops, selects the list entry shown without its
        // four-character extension, and clicks Open. If the dialog is still showing, it is
        // rejected so that Solve1Click returns instead of waiting.
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&chooser, &file] {
            auto* d = qobject_cast<TXwdDlgForm*>(QApplication::activeModalWidget());
            if (!d)
                return;
            chooser.stop();
            // For example, CAPS.XWD is listed as CAPS.
            const QList<QListWidgetItem*> items = d->XwdList->findItems(file.left(file.size() - 4), Qt::MatchExactly);
            if (!items.isEmpty())
                items.first()->setSelected(true);
            d->OpenBtn->click();
            if (d->isVisible())
                d->reject();
        });
        chooser.start(10);
        FForm->Solve1Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(FErrors.isEmpty());
        QCOMPARE(CurrentPuzzleFile, PathOf(file));
        QCOMPARE(Puzzle.Reserved[0], 3);
        // AsciiUpper makes Mixed into MIXED.
        QCOMPARE(XwdGameGridForm->Frame()->windowTitle(),
                 AsciiUpper(file.left(file.size() - 4)) + " - a Lexaro 6 Game Edition DEMO puzzle");
    }

    // Choosing the open puzzle again keeps its unsaved letters: they are
    // saved, then read back.
    void reopeningTheOpenPuzzleKeepsItsLetters()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord());
        MakeForm();
        Open(QStringLiteral("a"));
        Puzzle.SetEntry(3, 3, 'Z');
        PuzzleModified = true;
        Open(QStringLiteral("a"));
        QVERIFY(FErrors.isEmpty());
        QCOMPARE(Puzzle.Entry(3, 3), 'Z');
        // The letters were saved before the file was read back, so nothing is left unsaved.
        QVERIFY(!PuzzleModified);
        TXwdPuzzle saved;
        LoadPuzzleRecord(saved, PathOf("a.xwd"));
        QCOMPARE(saved.Entry(3, 3), 'Z');
    }

    void failedOpenKeepsThePuzzle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        TXwdPuzzle big = MakeRecord();
        big.SetSize(24);
        TXwdPuzzle negative = MakeRecord();
        negative.SetSize(-1);
        // missing and empty differ only in whether the file exists, which decides the history
        // message below.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("short") << QByteArray(17817, 'A') << true;
        // Records whose size field the open refuses.
        QTest::newRow("size 24") << QByteArray(big.Bytes(), int(XwdRecordSize)) << true;
        QTest::newRow("size -1") << QByteArray(negative.Bytes(), int(XwdRecordSize)) << true;
    }

    void failedOpenKeepsThePuzzle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        // The marker 7 shows which record is loaded.
        WriteRecord(PathOf("good.xwd"), MakeRecord(5, 7));
        if (present)
            WriteRaw(PathOf("bad.xwd"), bytes);
        MakeForm();
        Open(QStringLiteral("good"));
        Puzzle.SetEntry(2, 2, 'Q');
        PuzzleModified = true;
        TXwdGameGridForm* grid = XwdGameGridForm;
        // A failed open must not save the pending letters first, so the file on disk is compared
        // afterwards.
        const QByteArray onDisk = ReadRaw(PathOf("good.xwd"));

        // From the dialog.
        auto* sounds = static_cast<RecordingSoundPlayer*>(SoundFX->Player());
        sounds->played.clear();
        Open(QStringLiteral("bad"));
        QCOMPARE(FErrors, QStringList({QString::fromLatin1(TXwdGameMainForm::NotAvailableMessage)}));
        // Exactly one sound is played for the failure.
        QCOMPARE(sounds->played, std::vector<int>({7}));
        QCOMPARE(CurrentPuzzleFile, PathOf("good.xwd"));
        QCOMPARE(Puzzle.Entry(2, 2), 'Q');
        QCOMPARE(Puzzle.Reserved[0], 7);
        QVERIFY(PuzzleModified);
        QCOMPARE(XwdGameGridForm, grid);
        QCOMPARE(ReadRaw(PathOf("good.xwd")), onDisk);

        // From the history: the message tells a missing file from a bad one.
        FErrors.clear();
        // The slot is written straight into the settings, then History1Click opens slot 2.
        WriteSetting(QStringLiteral("HistoryPuzzle2"), QStringLiteral("bad.xwd /s"));
        FForm->History1Click(2);
        // A file that exists but cannot be read gives one message, and a missing file gives the
        // other.
        QCOMPARE(FErrors, QStringList({QString::fromLatin1(present ? TXwdGameMainForm::HistoryNotAvailableMessage
                                                                   : TXwdGameMainForm::HistoryMissingMessage)}));
        QCOMPARE(CurrentPuzzleFile, PathOf("good.xwd"));
        QCOMPARE(Puzzle.Entry(2, 2), 'Q');
        QVERIFY(PuzzleModified);
        QCOMPARE(XwdGameGridForm, grid);
    }

    void openSavesUnsavedLettersFirst()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord());
        WriteRecord(PathOf("b.xwd"), MakeRecord());
        MakeForm();
        Open(QStringLiteral("a"));
        Puzzle.SetEntry(3, 3, 'Z');
        PuzzleModified = true;
        Open(QStringLiteral("b"));
        QCOMPARE(CurrentPuzzleFile, PathOf("b.xwd"));
        QVERIFY(!PuzzleModified);
        TXwdPuzzle saved;
        LoadPuzzleRecord(saved, PathOf("a.xwd"));
        QCOMPARE(saved.Entry(3, 3), 'Z');
    }

    void openAbandonedWhenThatSaveFails()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord());
        WriteRecord(PathOf("b.xwd"), MakeRecord(7));
        MakeForm();
        Open(QStringLiteral("a"));
        Puzzle.SetEntry(3, 3, 'Z');
        PuzzleModified = true;
        // A read-only file makes saving the pending letters fail, so b is never opened and a's
        // letters stay modified.
        QVERIFY(QFile::setPermissions(PathOf("a.xwd"), QFile::ReadOwner));
        Open(QStringLiteral("b"));
        QCOMPARE(FErrors, QStringList({QStringLiteral("File access denied")}));
        QCOMPARE(CurrentPuzzleFile, PathOf("a.xwd"));
        QCOMPARE(Puzzle.Size(), 5);
        QCOMPARE(Puzzle.Entry(3, 3), 'Z');
        QVERIFY(PuzzleModified);
    }

    // Error texts quote file names: the real boxes show them as they stand.
    void errorBoxesShowFileNamesAsText()
    {
        // Markup and an ampersand in a file name, which a rich-text label would interpret.
        const QString message = QStringLiteral("Cannot write the file /tmp/<b>big</b> & <i>x</i>.pdf.");
        // The recorders are moved aside so the real message boxes appear, and they are put back
        // before the comparison.
        auto errorBox = std::move(XwdProcs->ErrorBox);
        auto generalBox = std::move(GeneralErrorBox);
        XwdProcs->ErrorBox = nullptr;
        GeneralErrorBox = nullptr;
        QStringList shown;
        QTimer answer;
        answer.setInterval(5);
        // Answers each modal box as it appears and records its label text only when that text is
        // shown as it stands; anything else records "markup".
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The object name Qt gives a message box's text label.
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown << (label && ShowsAsPlainText(label) ? label->text() : QStringLiteral("markup"));
            box->accept();
        });
        answer.start();
        XwdProcs->ShowError(message);
        ShowGeneralError(message);
        XwdProcs->ErrorBox = std::move(errorBox);
        GeneralErrorBox = std::move(generalBox);
        QCOMPARE(shown, QStringList({message, message}));
    }

    void errorEscapingAHandlerIsShownAndTheProgramGoesOn()
    {
        // The backstop, for a handler that forgot its guard. A plain event,
        // sent directly: Qt makes no copy of it that the unwinding could leak.
        struct Thrower : QObject {
            int calls = 0;
            bool event(QEvent* e) override
            {
                if (e->type() != QEvent::User)
                    return QObject::event(e);
                ++calls;
                throw EInOutError(101);
            }
        } receiver;
        // Each throw that gets past the handler adds one to EscapedErrors.
        const int escaped = TXwdApplication::EscapedErrors;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        // The second send shows that events are still delivered after the first error.
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(receiver.calls, 2);
        QCOMPARE(FGeneral, QStringList({"Disk full", "Disk full"}));
        QCOMPARE(TXwdApplication::EscapedErrors, escaped + 2);
    }

    void errorInAGridHandlerStopsAtTheHandler()
    {
        // A colour text that is no colour raises while the grid window is shown.
        WriteSetting(QStringLiteral("FilledSqColor"), QStringLiteral("NoColour"));
        WriteRecord(PathOf(QStringLiteral("bad.xwd")), MakeRecord());
        MakeForm();
        const int escaped = TXwdApplication::EscapedErrors;
        Open(QStringLiteral("bad"));
        QCOMPARE(FGeneral.size(), 1);
        QVERIFY(FGeneral.first().contains(QStringLiteral("NoColour")));
        // Caught in the handler: shown once, not counted as escaped, and the grid window still
        // exists.
        QCOMPARE(TXwdApplication::EscapedErrors, escaped);
        QVERIFY(XwdGameGridForm);
    }

    void errorInAClickedCommandStopsAtTheCommand()
    {
        // A mouse click is where Qt copies events: nothing may unwind through it.
        WriteRecord(PathOf(QStringLiteral("a.xwd")), MakeRecord());
        MakeForm();
        Open(QStringLiteral("a"));
        QVERIFY(QFile::setPermissions(PathOf(QStringLiteral("a.xwd")), QFile::ReadOwner));
        const int escaped = TXwdApplication::EscapedErrors;
        QTest::mouseClick(FForm->SaveBtn, Qt::LeftButton);
        // The read-only file makes the Save button's save fail, and the message reaches the
        // general box from inside the command.
        QCOMPARE(FGeneral, QStringList({QStringLiteral("File access denied")}));
        QCOMPARE(TXwdApplication::EscapedErrors, escaped);
    }

    void closingWithoutPuzzleWritesNothing()
    {
        MakeForm();
        // Without a file name, closing does not save, and both folders stay empty.
        PuzzleModified = true; // no file name: nothing to save
        QVERIFY(FForm->close());
        QVERIFY(QDir(FDir.path()).entryList(QDir::Files).isEmpty());
        QVERIFY(QDir(FFolder).entryList(QDir::Files).isEmpty());
    }

    void closingSavesUnsavedLetters()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord());
        MakeForm();
        Open(QStringLiteral("a"));
        Puzzle.SetEntry(2, 3, 'K');
        PuzzleModified = true;
        QVERIFY(FForm->close());
        // The save made on closing raised no error and cleared the modified flag.
        QVERIFY(FGeneral.isEmpty());
        QVERIFY(!PuzzleModified);
        TXwdPuzzle saved;
        LoadPuzzleRecord(saved, PathOf("a.xwd"));
        QCOMPARE(saved.Entry(2, 3), 'K');
    }

    void closingStaysOpenWhenSaveFails()
    {
        WriteRecord(PathOf("a.xwd"), MakeRecord());
        MakeForm();
        Open(QStringLiteral("a"));
        Puzzle.SetEntry(2, 3, 'K');
        PuzzleModified = true;
        QVERIFY(QFile::setPermissions(PathOf("a.xwd"), QFile::ReadOwner));
        // close() returns false when the save fails, so the window stays and the letters remain
        // unsaved.
        QVERIFY(!FForm->close());
        QCOMPARE(FGeneral, QStringList({QStringLiteral("File access denied")}));
        QVERIFY(FForm->isVisible());
        QVERIFY(PuzzleModified);
    }
};

// Sandboxed like the other shell tests.
LEXARO_SANDBOXED_MAIN(TestMainForm)
#include "tst_mainform.moc"
