// The Print and Printer Setup commands of the main window: when they are
// offered, the question, the job and a printer that fails.

#include "../shell/ShellFixture.h"
#include "PrintPuzzles.h"
#include "RecordingPrinterCanvas.h"
#include "RecordingSoundPlayer.h"
#include "SFXUnit.h"
#include "XwdApplication.h"
#include "XwdFolders.h"
#include "XwdGameMainUnit.h"
#include "XwdGameMiscUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdSettingKeys.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestPrintCommand : public QObject {
    Q_OBJECT

    QStringList FGeneral;
    QString FQuestion;
    // Owns the main window for one test; the global XwdGameMainForm points at the same object, so
    // cleanup destroys the form first and then clears the global.
    std::unique_ptr<TXwdGameMainForm> FForm;
    // Records what a print job does in place of a printer: init points MiscWin->CanvasOverride at
    // it and resets it, so no test sees an earlier job's calls.
    RecordingPrinterCanvas FCanvas;

    // Answers the next message box with `button`, noting its text.
    void Answer(QMessageBox::StandardButton button)
    {
        // A zero-time shot runs only once an event loop turns, which here is the modal box's own
        // loop. Answer must therefore be called before the action that opens the box, or the box
        // would wait for a click that never comes.
        QTimer::singleShot(0, this, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Title and text joined by a bar, e.g. "Confirm|Print the puzzle?", so one comparison
            // checks both.
            FQuestion = box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(button)->click();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(PuzzleFolder()));
        // Messages passed to the second callback are collected in FGeneral; the tests expect it
        // empty after a good job and holding "The printer stopped." after a failed one.
        InstallRecordingModules(this, [](const QString&) {}, [this](const QString& m) { FGeneral << m; });
        WriteRecord(PuzzleFolder() + QStringLiteral("paper.xwd"), NewspaperPuzzle());
    }

    void init()
    {
        // Removing the settings file undoes values a test wrote, such as the short page length set
        // for the failing-printer case.
        QFile::remove(XwdSettings::FilePath());
        CurrentPuzzleFile.clear();
        PuzzleModified = false;
        FGeneral.clear();
        FQuestion.clear();
        FCanvas = RecordingPrinterCanvas();
        // Old PDFs are removed so the default name PAPER.pdf is free and a job is not moved on to
        // a numbered name like "PAPER (2).pdf".
        for (const QString& f : QDir(PuzzleFolder()).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(PuzzleFolder() + QLatin1Char('/') + f);
        delete MiscWin; // each test starts with no printer choice
        MiscWin = new TMiscWin(this);
        // The override is set before the form is made, so every job started from this form draws
        // on FCanvas.
        MiscWin->CanvasOverride = &FCanvas;
        FForm = std::make_unique<TXwdGameMainForm>();
        XwdGameMainForm = FForm.get();
        FForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(FForm.get()));
    }

    void cleanup()
    {
        FForm.reset();
        XwdGameMainForm = nullptr;
        MiscWin->CanvasOverride = nullptr;
    }

    void offeredWhileAPuzzleIsShown()
    {
        // With no puzzle open, Print is disabled and Printer Setup is not. Nothing is queued to
        // answer a box here, so triggering Print must neither ask nor begin a job.
        QVERIFY(!FForm->Print1->isEnabled());
        QVERIFY(FForm->PrinterSetup1->isEnabled());
        QCOMPARE(FForm->Print1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        FForm->Print1->trigger();
        QVERIFY(!FCanvas.Begun);

        FForm->OpenChosenPuzzle(QStringLiteral("paper.xwd"));
        QVERIFY(FForm->Print1->isEnabled());
        QVERIFY(FForm->PrintBtn->isEnabled());
        QCOMPARE(FForm->PrintBtn->toolTip(), QStringLiteral("Print crossword"));
    }

    void answeredNoPrintsNothing()
    {
        FForm->OpenChosenPuzzle(QStringLiteral("paper.xwd"));
        Answer(QMessageBox::No);
        FForm->Print1->trigger();
        QCOMPARE(FQuestion, QStringLiteral("Confirm|Print the puzzle?"));
        QVERIFY(!FCanvas.Begun);
    }

    void answeredYesPrintsAfterTheProgressBar()
    {
        FForm->OpenChosenPuzzle(QStringLiteral("paper.xwd"));
        bool barShown = false;
        QTimer poll;
        // The 10 ms poll runs during the question's and the job's event loops and keeps a true
        // once it sees the bar, since the bar is hidden again before the click returns.
        connect(&poll, &QTimer::timeout, this, [&] { barShown = barShown || FForm->ProgBar->isVisible(); });
        poll.start(10);
        Answer(QMessageBox::Yes);
        // The toolbar button is used here rather than the menu action, so both routes to printing
        // are covered.
        QTest::mouseClick(FForm->PrintBtn, Qt::LeftButton);
        QVERIFY(barShown);
        QVERIFY(!FForm->ProgBar->isVisible());
        // The job title is the puzzle file's base name in capitals: paper.xwd gives PAPER.
        QCOMPARE(FCanvas.Title, QStringLiteral("PAPER"));
        QCOMPARE(FCanvas.Calls.first(), QStringLiteral("BeginDoc"));
        QCOMPARE(FCanvas.Calls.last(), QStringLiteral("EndDoc"));
        QVERIFY(FCanvas.Find(QStringLiteral("ACROSS")));
        QVERIFY(FGeneral.isEmpty());
    }

    void failingPrinterReachesTheErrorBox()
    {
        WriteRecord(PuzzleFolder() + QStringLiteral("long.xwd"), LongCluesPuzzle());
        FForm->OpenChosenPuzzle(QStringLiteral("long.xwd"));
        XwdKeys::PageLength.Write(100); // short columns: a second page
        // With a 100-unit page length the clues need a second page, and FailNewPage makes starting
        // that page fail, so the error comes part-way through a job that has already begun.
        FCanvas.FailNewPage = true;
        Answer(QMessageBox::Yes);
        FForm->Print1->trigger();
        QCOMPARE(FGeneral, QStringList({"The printer stopped."}));
        // The failed job is aborted rather than ended.
        QVERIFY(FCanvas.Aborted);
        QVERIFY(!FCanvas.Ended);
        QVERIFY(FForm->isVisible()); // the program goes on
    }

    // The platform's print dialog, for choosing only; a PDF is shown going
    // to the puzzle folder.
    void printerSetupChoosesThePrinter()
    {
        // PDF output is chosen so the setup dialog deals with an output file name.
        MiscWin->Printer().setOutputFormat(QPrinter::PdfFormat);
        FForm->OpenChosenPuzzle(QStringLiteral("paper.xwd"));
        QString title, okText;
        // Queued before the trigger so that it runs inside the modal dialog's loop, reads the
        // dialog and cancels it.
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            title = dialog->windowTitle();
            auto* box = dialog->findChild<QDialogButtonBox*>();
            QVERIFY(box);
            okText = box->button(QDialogButtonBox::Ok)->text();
            box->button(QDialogButtonBox::Cancel)->click();
        });
        FForm->PrinterSetup1->trigger();
        QCOMPARE(title, QStringLiteral("Printer Setup"));
        QCOMPARE(okText, QStringLiteral("OK"));
        // Even after Cancel, the printer's output file is PAPER.pdf in the puzzle folder.
        QCOMPARE(MiscWin->Printer().outputFileName(), QDir::cleanPath(PuzzleFolder() + QStringLiteral("/PAPER.pdf")));
        QVERIFY(!FCanvas.Begun);
    }

    // A file named in Printer Setup's box is where later PDF jobs go, and
    // a job never writes over a file that is there.
    void printerSetupFileIsHonoured()
    {
        // Without the override the jobs go through the real QPrinter and write PDF files.
        MiscWin->CanvasOverride = nullptr;
        MiscWin->Printer().setOutputFormat(QPrinter::PdfFormat);
        FForm->OpenChosenPuzzle(QStringLiteral("paper.xwd"));
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QStringLiteral("mine.pdf"));
        QString offered;
        QTimer::singleShot(0, this, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(file);
            offered = file->text();
            file->setText(chosen);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        FForm->PrinterSetup1->trigger();
        const QString inFolder = QDir::cleanPath(PuzzleFolder() + QStringLiteral("/PAPER.pdf"));
        QCOMPARE(offered, inFolder);

        QByteArray first; // the first job's file, which the second leaves alone
        // Two passes: the first job writes mine.pdf; the second finds it there and writes "mine
        // (2).pdf". Each pass rereads mine.pdf and compares it with the first pass's bytes,
        // showing the second job left it unchanged.
        for (const QString& expected : {chosen, dir.filePath(QStringLiteral("mine (2).pdf"))}) {
            Answer(QMessageBox::Yes);
            FForm->Print1->trigger();
            QCOMPARE(MiscWin->LastPdfFile(), expected);
            QFile pdf(chosen);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            if (first.isEmpty())
                first = bytes;
            QCOMPARE(bytes, first);
        }
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("mine (2).pdf"))).size() > 1000);
        // Once a file was chosen in the dialog, the puzzle folder's default PDF is never written.
        QVERIFY(!QFileInfo::exists(inFolder));
        QVERIFY(FGeneral.isEmpty());
    }

    // No printer chosen, PDF output: the file lands in the puzzle folder.
    void printsToPdfInThePuzzleFolder()
    {
        MiscWin->CanvasOverride = nullptr;
        MiscWin->Printer().setOutputFormat(QPrinter::PdfFormat);
        FForm->OpenChosenPuzzle(QStringLiteral("paper.xwd"));
        Answer(QMessageBox::Yes);
        FForm->Print1->trigger();
        const QString pdf = QDir::cleanPath(PuzzleFolder() + QStringLiteral("/PAPER.pdf"));
        // A size over 1000 bytes shows the file holds a drawn page, not just an empty document.
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QCOMPARE(MiscWin->LastPdfFile(), pdf);
        QVERIFY(FGeneral.isEmpty());
    }
};

LEXARO_SANDBOXED_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
