// Applying saved preferences: the tool menu, the sound flag and the look
// with no puzzle open; with a puzzle open the arrangement stored or reset,
// the grid redrawn in the new look and the "Down Clues" window made or
// released to follow it; and the whole road through the dialog.

#include "ShellFixture.h"
#include "XwdApplication.h"
#include "XwdFolders.h"
#include "XwdGame.h"
#include "XwdGameClueDownUnit.h"
#include "XwdGameClueUnit.h"
#include "XwdGameGridUnit.h"
#include "XwdGameMainUnit.h"
#include "XwdGamePrefUnit.h"
#include "XwdSession.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestPreferences : public QObject {
    Q_OBJECT

    std::unique_ptr<TXwdGameMainForm> FForm;

    void MakeForm() { ShowMainForm(FForm); }

    void Open()
    {
        OpenInForm(*FForm, QStringLiteral("a.xwd"));
        QVERIFY(XwdGameGridForm);
    }

    QStringList WindowCaptions() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (QMdiSubWindow* w : FForm->MdiArea->subWindowList(QMdiArea::CreationOrder))
            out << w->windowTitle();
        return out;
    }

    // Dark pixels inside square (x, y), its outline left out: a number or a
    // letter (the puzzle's entries are empty, so a number).
    static int InkInSquare(int x, int y)
    {
        const QImage& canvas = XwdGameGridForm->Canvas();
        int ink = 0;
        for (int py = (y - 1) * CellSize + 1; py < y * CellSize; ++py)
            for (int px = (x - 1) * CellSize + 1; px < x * CellSize; ++px)
                if (qGray(canvas.pixel(px, py)) < 128)
                    ++ink;
        return ink;
    }

    bool BarAtBottom() const { return ClueBarAtBottom(*FForm); }

    // Runs the preferences command; act works the dialog once it shows.
    void RunDialog(const std::function<void(TXwdGamePrefForm&)>& act)
    {
        QTimer::singleShot(0, this, [act] {
            QVERIFY(XwdGamePrefForm && XwdGamePrefForm->isVisible());
            act(*XwdGamePrefForm);
        });
        FForm->Preferences1->trigger();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(PuzzleFolder()));
        WriteRecord(PuzzleFolder() + "a.xwd", MakeRecord(5));
        InstallRecordingModules(this, [](const QString& m) { QFAIL(qPrintable(m)); },
                                [](const QString& m) { QFAIL(qPrintable(m)); });
    }

    void init() { ResetProgramState(); }

    void cleanup()
    {
        FForm.reset();
        XwdGameMainForm = nullptr;
        XwdGamePrefForm = nullptr; // went with the main window
    }

    void noPuzzleRefreshesMenusSoundsAndLookOnly()
    {
        MakeForm();
        QVERIFY(!FForm->Dictionary1->isEnabled());
        XwdKeys::DictPath.Write(QStringLiteral("/opt/dict"));
        XwdKeys::PlaySounds.Write(2);
        XwdKeys::ClassicLook.Write(1);
        FForm->Session->SetClueBarText(QStringLiteral("old clue"));

        FForm->ApplyPreferences(true);

        QVERIFY(FForm->Dictionary1->isEnabled());
        QVERIFY(FForm->DictBtn->isEnabled());
        QVERIFY(!FForm->Thesaurus1->isEnabled());
        QCOMPARE(SoundsEnabled, 2);
        QVERIFY(ClassicMode);
        QCOMPARE(FForm->ClueBar->text(), QString());
        QVERIFY(WindowCaptions().isEmpty());
        QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(), QString());
        QCOMPARE(XwdKeys::ScreenSquare.Read(), 0); // nothing stored
    }

    void classicLookMakesAndReleasesTheDownWindow()
    {
        MakeForm();
        Open();
        QCOMPARE(WindowCaptions().size(), 2);
        QCOMPARE(InkInSquare(2, 1), 0);
        // A current word, to be ended by the new look.
        FForm->Session->ChooseWord(QPoint(2, 1), 1);
        QCOMPARE(Game().Direction(), 1);

        XwdKeys::ClassicLook.Write(1);
        FForm->ApplyPreferences(false);
        QStringList captions = WindowCaptions();
        QCOMPARE(captions.size(), 3);
        QCOMPARE(captions.at(1), QStringLiteral("Across Clues"));
        QCOMPARE(captions.at(2), QStringLiteral("Down Clues"));
        QVERIFY(XwdGameClueDownForm);
        QVERIFY(XwdGameClueDownForm->DownClueList->count() > 0);
        QVERIFY(XwdGameClueDownForm->Frame()->isVisible());
        QCOMPARE(Game().Direction(), 0);
        // Word starts carry their numbers; a square inside a word does not.
        QVERIFY(InkInSquare(2, 1) > 0);
        QCOMPARE(InkInSquare(3, 3), 0);
        const int clues = XwdGameClueForm->ClueList->count()
                          + XwdGameClueDownForm->DownClueList->count();

        XwdKeys::ClassicLook.Write(0);
        FForm->ApplyPreferences(false);
        captions = WindowCaptions();
        QCOMPARE(captions, (QStringList{captions.at(0), QStringLiteral("Clues")}));
        QVERIFY(!XwdGameClueDownForm);
        QCOMPARE(XwdGameClueForm->ClueList->count(), clues); // every clue in one list
        QCOMPARE(InkInSquare(2, 1), 0);
    }

    void arrangementStoredThenReset()
    {
        MakeForm();
        Open();
        FForm->ClueBarTop1->trigger(); // bar at the top
        QWidget* grid = XwdGameGridForm->Frame();
        grid->move(60, 40);
        const QRect moved = grid->geometry();

        FForm->ApplyPreferences(true);
        QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(),
                 BoundsToString(moved.x(), moved.y(), moved.width(), moved.height()));
        QVERIFY(!XwdKeys::ScreenBoundsClues.Read().isEmpty());
        QCOMPARE(XwdGameGridForm->Frame()->pos(), QPoint(60, 40)); // placed from the store
        QVERIFY(!BarAtBottom());

        FForm->ApplyPreferences(false);
        QCOMPARE(XwdKeys::ScreenBoundsGrid.Read(), QString());
        QCOMPARE(XwdKeys::ScreenBoundsClues.Read(), QString());
        QCOMPARE(XwdKeys::CluesOnBottom.Read(), 1);
        QCOMPARE(XwdGameGridForm->Frame()->pos(), QPoint(8, 8));
        QVERIFY(BarAtBottom());
    }

    void throughTheDialog_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Save") << true;
        QTest::newRow("Cancel") << false;
    }

    void throughTheDialog()
    {
        QFETCH(bool, save);
        MakeForm();
        Open();
        RunDialog([save](TXwdGamePrefForm& dialog) {
            QVERIFY(dialog.SaveAllChk->isEnabled());
            dialog.ClassicChk->setChecked(true);
            (save ? dialog.SaveBtn : dialog.CancelBtn)->click();
        });
        QCOMPARE(ClassicMode, save);
        QCOMPARE(WindowCaptions().size(), save ? 3 : 2);
        QCOMPARE(XwdKeys::ClassicLook.Read(), save ? 1 : 0);
    }
};

LEXARO_SANDBOXED_MAIN(TestPreferences)
#include "tst_preferences.moc"
