// Printing through QPrinter to real PDF files, read back with poppler-utils:
// the default PDF output in the puzzle folder, never overwriting, and jobs
// that fail leaving no file behind.

#include "PrintPuzzles.h"
#include "XwdFolders.h"
#include "XwdGameMiscUnit.h"
#include "XwdGameProcsUnit.h"
#include "XwdPrinterCanvas.h"
#include "XwdQtPrinterCanvas.h"
#include "XwdSettingKeys.h"

#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString Run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PageCount(const QString& pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString Text(const QString& pdf)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

} // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT

    QString FFolder;

    // Prints the puzzle in `file` as the Print command does.
    QString PrintAs(TMiscWin& win, const TXwdPuzzle& p, const QString& file)
    {
        Puzzle = p;
        CurrentPuzzleFile = file;
        win.Printer().setOutputFormat(QPrinter::PdfFormat); // even where a printer is installed
        win.PrintPuzzle();
        return win.LastPdfFile();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext and pdfinfo come with poppler-utils (scripts/install-deps.sh)");
        FFolder = QDir::cleanPath(PuzzleFolder());
        QVERIFY(QDir().mkpath(FFolder));
        QVERIFY(QDir::setCurrent(FFolder));
    }

    void init()
    {
        QFile::remove(XwdSettings::FilePath());
        for (const QString& f : QDir(FFolder).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(FFolder + QLatin1Char('/') + f);
    }

    void demoPuzzleToPdf()
    {
        TXwdPuzzle sunday;
        LoadPuzzleRecord(sunday, QStringLiteral(LEXARO_BINARY_DIR "/puzzles/sunday.xwd"));
        TMiscWin win;
        const QString first = PrintAs(win, sunday, QStringLiteral("sunday.xwd"));
        QCOMPARE(first, FFolder + QStringLiteral("/SUNDAY.pdf"));
        QCOMPARE(PageCount(first), 1);
        const QString text = Text(first);
        // pdftotext joins the two spaces of the header into one.
        QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8("\u201CSUNDAY\u201D +a Lexaro puzzle DEMO"))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("ACROSS")));
        QVERIFY(text.contains(QStringLiteral("DOWN")));
        QVERIFY(text.contains(QString::fromUtf8("Curved path, like a rainbow\u2019s")));
        QVERIFY(Run(QStringLiteral("pdfinfo"), {first}).contains(QRegularExpression(QStringLiteral("Title:\\s+SUNDAY\\n"))));

        // The second job leaves the first file alone.
        const QByteArray before = [&] { QFile f(first); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        const QString second = PrintAs(win, sunday, QStringLiteral("sunday.xwd"));
        QCOMPARE(second, FFolder + QStringLiteral("/SUNDAY (2).pdf"));
        QCOMPARE(PageCount(second), 1);
        QFile f(first);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    // 180 long clues run over three pages, each under its own heading.
    void longListsOverPages()
    {
        TMiscWin win;
        const QString pdf = PrintAs(win, LongCluesPuzzle(), QStringLiteral("sub/long.xwd"));
        QCOMPARE(pdf, FFolder + QStringLiteral("/LONG.pdf"));
        QCOMPARE(PageCount(pdf), 3);
        const QString text = Text(pdf);
        QVERIFY(text.contains(QString::fromUtf8("\u201CLONG\u201D / page 2")));
        QVERIFY(text.contains(QString::fromUtf8("\u201CLONG\u201D / page 3")));
        QVERIFY(text.contains(QStringLiteral("Clue 180")));
    }

    // Long clues wrapped to several lines: no word of any page reaches
    // below the printable area.
    void wrappedCluesEndAboveThePageBottom()
    {
        TMiscWin win;
        const QString pdf = PrintAs(win, LongCluesPuzzle(), QStringLiteral("long.xwd"));
        QVERIFY(PageCount(pdf) >= 2);
        const double bottom = win.Printer().pageLayout().paintRectPoints().bottom();
        const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral("<word [^>]*yMax=\"([0-9.]+)\">([^<]*)</word>"));
        int words = 0;
        double lowest = 0;
        for (const QRegularExpressionMatch& m : word.globalMatch(boxes)) {
            ++words;
            lowest = std::max(lowest, m.captured(1).toDouble());
            QVERIFY2(m.captured(1).toDouble() <= bottom, qPrintable(m.captured(0)));
        }
        QVERIFY(words > 1000);
        QVERIFY2(lowest > bottom - 60, qPrintable(QString::number(lowest))); // the columns do run down the page
    }

    // A job that cannot start, and one that fails part-way: the error is
    // passed on and no file is left.
    void failedJobsLeaveNoFile()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(FFolder + QStringLiteral("/no such folder/x.pdf"));
        TQtPrinterCanvas canvas(printer);
        TMiscWin win;
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY_THROWS_EXCEPTION(EPrinterError, win.PrintPuzzle(canvas, NewspaperPuzzle(), QStringLiteral("x.xwd")));

        XwdSettings::WriteSetting(QString::fromLatin1(XwdKeys::PageLength.Name), QStringLiteral("ten"));
        Puzzle = NewspaperPuzzle();
        CurrentPuzzleFile = QStringLiteral("paper.xwd");
        win.Printer().setOutputFormat(QPrinter::PdfFormat);
        QVERIFY_THROWS_EXCEPTION(EXwdError, win.PrintPuzzle());
        QVERIFY(QDir(FFolder).entryList({QStringLiteral("*.pdf")}).isEmpty());
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TestPrintPdf tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_printpdf.moc"
