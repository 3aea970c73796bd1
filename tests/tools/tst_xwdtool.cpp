// xwdtool as a program: what it prints, its exit status and its messages.

#include "XwdPuzzle.h"
#include "XwdToolCore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The outcome of one run of the tool: Status keeps -1 when Run gave up waiting or the process did
// not exit normally, and Out and Err hold the raw bytes of each stream.
struct TRun {
    int Status = -1; // -1: crashed or hung
    QByteArray Out, Err;
};

// Starts the built tool at XWDTOOL_PATH with the given arguments and environment, by default the
// test's own, and waits at most 30 seconds. The exit code is read only after a normal exit, so a
// crash also gives -1.
TRun Run(const QStringList& args,
         const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(XWDTOOL_PATH), args);
    TRun r;
    // On a timeout the process is killed and waited for again, so the QProcess is not destroyed
    // while its child still runs; the result then has Status -1 and no output.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    if (p.exitStatus() == QProcess::NormalExit)
        r.Status = p.exitCode();
    r.Out = p.readAllStandardOutput();
    r.Err = p.readAllStandardError();
    return r;
}

// "É" in the grid and accents in a clue show that both listings convert
// from Windows-1252 to UTF-8.
const char Source[] =
    "alphabet 1\n"
    "HAT\n"
    "\xC3\x89#O\n"
    "MOP\n"
    "\n"
    "1A Cap or fedora\n"
    "1D Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e topping, perhaps\n"
    "2D Upper limit\n"
    "3A Floor cleaner\n";

// True only if the file could be opened, truncated and every byte written, so a QVERIFY around it
// stops a test whose input file is incomplete.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Gives an empty array when the file cannot be opened, so comparing it with expected content also
// fails for a missing file.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test runs the real program in a child process; the shared input files live in FDir and are
// made once in initTestCase().
class TstXwdTool : public QObject {
    Q_OBJECT

private slots:
    // The set-up script copies the demo puzzles where this says; the game's
    // open dialog lists the same folder.
    void folderFollowsTheDesktopsDocumentsFolder_data()
    {
        // The contents of user-dirs.dirs; an empty value means no such file is written.
        QTest::addColumn<QByteArray>("userDirs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default") << QByteArray() << QStringLiteral("/Documents/Lexaro/Demo/");
        QTest::newRow("named by the desktop")
            << QByteArray("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n")
            << QStringLiteral("/Dokumente/Lexaro/Demo/");
    }

    // A fresh home holds config and Dokumente, and HOME and XDG_CONFIG_HOME point into it, so the
    // host's own folders do not decide the answer. The printed path ends in one newline.
    void folderFollowsTheDesktopsDocumentsFolder()
    {
        QFETCH(QByteArray, userDirs);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("config"));
        // Dokumente exists in both rows, yet the default row expects Documents: the folder is
        // chosen by the desktop setting, not by which folders exist.
        QVERIFY(QDir(home.path()).mkpath("Dokumente"));
        if (!userDirs.isEmpty())
            QVERIFY(WriteFile(home.filePath("config/user-dirs.dirs"), userDirs));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        const TRun r = Run({"folder"}, env);
        QCOMPARE(r.Status, 0);
        QCOMPARE(QString::fromUtf8(r.Out), home.path() + expected + "\n");
        // An extra argument is a usage error, status 2; only the status of this run is compared.
        QCOMPARE(Run({"folder", "extra"}).Status, 2);
    }

    void initTestCase();
    void roundTrip();
    void readOnlyFileCanBeInspected();
    void check_data();
    void check();
    void badSourceWritesNothing();
    void commandErrors_data();
    void commandErrors();
    void help();
    void demoPuzzles_data();
    void demoPuzzles();
    void importOneFile();
    void importFolder();

private:
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

// Stops early if the built tool is missing. good.xwd is made in-process from the same source, so
// the tool's make output can be compared byte for byte; size0.xwd is that record with size 0, and
// short.xwd is 100 bytes of 'A'.
void TstXwdTool::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(XWDTOOL_PATH)));
    QVERIFY(FDir.isValid());
    QVERIFY(WriteFile(Path("good.txt"), Source));
    const TPuzzleSource made = ReadPuzzleSource(Source);
    QVERIFY(made.Problems.empty());
    SavePuzzleRecord(made.Record, Path("good.xwd"));
    TXwdPuzzle zero = made.Record;
    zero.SetSize(0);
    SavePuzzleRecord(zero, Path("size0.xwd"));
    QVERIFY(WriteFile(Path("short.xwd"), QByteArray(100, 'A')));
}

// make writes nothing to either stream on success. clues prints numbers without direction letters
// and a blank line between the two lists; grid prints answers beside entries, where nothing typed
// shows as '.' and black squares as '#'.
void TstXwdTool::roundTrip()
{
    const QString out = Path("made.xwd");
    TRun r = Run({"make", Path("good.txt"), out});
    QCOMPARE(r.Status, 0);
    QCOMPARE(r.Out, QByteArray());
    QCOMPARE(r.Err, QByteArray());
    QCOMPARE(ReadFile(out), ReadFile(Path("good.xwd")));

    r = Run({"clues", out});
    QCOMPARE(r.Status, 0);
    QCOMPARE(r.Out, QByteArray("ACROSS\n"
                               "1 Cap or fedora\n"
                               "3 Floor cleaner\n"
                               "\n"
                               "DOWN\n"
                               "1 Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e topping, perhaps\n"
                               "2 Upper limit\n"));
    QCOMPARE(r.Err, QByteArray());

    r = Run({"grid", out});
    QCOMPARE(r.Status, 0);
    QCOMPARE(r.Out, QByteArray("ANSWERS   ENTRIES\n"
                               "HAT       ...\n"
                               "\xC3\x89#O       .#.\n"
                               "MOP       ...\n"));

    r = Run({"check", out});
    QCOMPARE(r.Status, 0);
    QCOMPARE(r.Out, QByteArray("ok\n"));
}

// The game refuses a file nobody may write; the tool only reads.
void TstXwdTool::readOnlyFileCanBeInspected()
{
    const QString path = Path("readonly.xwd");
    QVERIFY(QFile::copy(Path("good.xwd"), path));
    // Owner and group may only read; each listing command must still succeed and print something.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    for (const char* command : {"check", "clues", "grid"}) {
        const TRun r = Run({command, path});
        // The command name is the failure message, so a failing run says which command it was.
        QVERIFY2(r.Status == 0, command);
        QVERIFY(!r.Out.isEmpty());
    }
}

// check prints its problems on stdout, not stderr, and exits with 1 when there are any; check()
// also requires stderr to stay empty.
void TstXwdTool::check_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("well formed") << "good.xwd" << 0 << QByteArray("ok\n");
    QTest::newRow("short") << "short.xwd" << 1
                           << QByteArray("file is 100 bytes; a puzzle record is 17818 bytes\n");
    QTest::newRow("size 0") << "size0.xwd" << 1 << QByteArray("size is 0; it must be 1..23\n");
}

void TstXwdTool::check()
{
    QFETCH(QString, file);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    const TRun r = Run({"check", Path(file)});
    QCOMPARE(r.Status, status);
    QCOMPARE(r.Out, out);
    QCOMPARE(r.Err, QByteArray());
}

void TstXwdTool::badSourceWritesNothing()
{
    QByteArray bad = Source;
    bad.replace("HAT", "HaT").replace("2D Upper limit\n", "");
    const QString source = Path("bad.txt");
    QVERIFY(WriteFile(source, bad));

    const QString fresh = Path("fresh.xwd");
    TRun r = Run({"make", source, fresh});
    QCOMPARE(r.Status, 1);
    QCOMPARE(r.Out, QByteArray());
    QCOMPARE(QString::fromUtf8(r.Err),
             source + ":2: lower-case 'a': answers are written in capitals\n"
                 + source + ":8: missing clue 2D (it goes before 3A)\n");
    // A failed make creates no output file.
    QVERIFY(!QFile::exists(fresh));

    // An existing output is left as it was when make fails.
    const QString old = Path("old.xwd");
    QVERIFY(WriteFile(old, "previous"));
    r = Run({"make", source, old});
    QCOMPARE(r.Status, 1);
    QCOMPARE(ReadFile(old), QByteArray("previous"));
}

// Status 2 covers argument and file-access errors; 1 is for a file that opens but is not a puzzle.
void TstXwdTool::commandErrors_data()
{
    QTest::addColumn<QStringList>("args"); // "@" stands for the test folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // the start of the one line on stderr

    QTest::newRow("no arguments") << QStringList() << 2 << "xwdtool: no command given";
    QTest::newRow("unknown command") << QStringList{"solve", "@/good.xwd"} << 2
                                     << "xwdtool: unknown command 'solve'";
    QTest::newRow("clues without file") << QStringList{"clues"} << 2
                                        << "xwdtool: clues takes one file (usage: xwdtool clues FILE)";
    QTest::newRow("check with two files") << QStringList{"check", "@/good.xwd", "@/good.xwd"} << 2
                                          << "xwdtool: check takes one file";
    QTest::newRow("make with one file") << QStringList{"make", "@/good.txt"} << 2
                                        << "xwdtool: make takes two files (usage: xwdtool make SOURCE OUT)";
    // Only a prefix is compared, so whatever follows "cannot open: " is left free.
    QTest::newRow("missing file") << QStringList{"check", "@/none.xwd"} << 2
                                  << "xwdtool: @/none.xwd: cannot open: ";
    QTest::newRow("empty file name") << QStringList{"clues", ""} << 2 << "xwdtool: empty file name";
    QTest::newRow("folder") << QStringList{"grid", "@"} << 2 << "xwdtool: @: is a folder";
    // A path that goes through a plain file cannot be opened either.
    QTest::newRow("path through a file") << QStringList{"clues", "@/good.xwd/x"} << 2
                                         << "xwdtool: @/good.xwd/x: cannot open: ";
    QTest::newRow("missing source") << QStringList{"make", "@/none.txt", "@/out.xwd"} << 2
                                    << "xwdtool: @/none.txt: cannot open: ";
    QTest::newRow("output folder missing") << QStringList{"make", "@/good.txt", "@/no/out.xwd"} << 2
                                           << "xwdtool: @/no/out.xwd: cannot write: File not found";
    QTest::newRow("output is a folder") << QStringList{"make", "@/good.txt", "@"} << 2
                                        << "xwdtool: @: cannot write: File access denied";
    QTest::newRow("clues of a short file") << QStringList{"clues", "@/short.xwd"} << 1
                                           << "xwdtool: @/short.xwd: not a puzzle: 100 bytes";
    QTest::newRow("grid of size 0") << QStringList{"grid", "@/size0.xwd"} << 1
                                    << "xwdtool: @/size0.xwd: not a puzzle: size is 0, not 1..23";
}

// '@' is replaced in both the arguments and the message. stdout must stay empty, stderr must be
// exactly one line ending in a newline, and out.xwd, named by the make rows, must never appear.
void TstXwdTool::commandErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString dir = FDir.path();
    for (QString& a : args)
        a.replace(QLatin1Char('@'), dir);
    message.replace(QLatin1Char('@'), dir);

    const TRun r = Run(args);
    QCOMPARE(r.Status, status);
    QCOMPARE(r.Out, QByteArray());
    const QString err = QString::fromUtf8(r.Err);
    QVERIFY2(err.startsWith(message), qPrintable(err));
    QVERIFY2(err.endsWith(QLatin1Char('\n')) && err.count(QLatin1Char('\n')) == 1, qPrintable(err));
    QVERIFY(!QFile::exists(Path("out.xwd")));
}

// Usage goes to stdout and names each command with its operands.
void TstXwdTool::help()
{
    const TRun r = Run({"--help"});
    QCOMPARE(r.Status, 0);
    QVERIFY(r.Out.startsWith("usage: xwdtool COMMAND"));
    for (const char* command : {"clues FILE", "grid FILE", "check FILE", "make SOURCE OUT"})
        QVERIFY2(r.Out.contains(command), command);
    QCOMPARE(r.Err, QByteArray());
}

// Every demo source makes a well-formed puzzle.
void TstXwdTool::demoPuzzles_data()
{
    QTest::addColumn<QString>("source");
    const QDir dir(QStringLiteral(LEXARO_SOURCE_DIR "/puzzles"));
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        if (f != QLatin1String("CMakeLists.txt"))
            QTest::newRow(qPrintable(f)) << dir.filePath(f);
    if (files.size() < 2)
        QTest::newRow("no demo sources") << QString();
}

// Each source is made into FDir under its base name; on failure the tool's stderr becomes the
// message. The result must pass check and list at least one across clue numbered 1.
void TstXwdTool::demoPuzzles()
{
    QFETCH(QString, source);
    QVERIFY(!source.isEmpty());
    const QString out = Path(QFileInfo(source).completeBaseName() + ".xwd");
    TRun r = Run({"make", source, out});
    QVERIFY2(r.Status == 0, r.Err.constData());
    r = Run({"check", out});
    QCOMPARE(r.Out, QByteArray("ok\n"));
    r = Run({"clues", out});
    QCOMPARE(r.Status, 0);
    QVERIFY(r.Out.startsWith("ACROSS\n1 "));
}

namespace {

// Text in the xd format: grid lines, two blank lines, then clues written as "A1. text ~ ANSWER",
// the same grid as the other sources here.
const char SmallXd[] = "HAT\nA#O\nMOP\n\n\nA1. Cap ~ HAT\nA3. Mop ~ MOP\n\nD1. Ham ~ HAM\nD2. Top ~ TOP\n";

} // namespace

// One line on success or refusal; OUT replaced only with --force.
void TstXwdTool::importOneFile()
{
    const QString source = Path("small.xd"), out = Path("small.xwd");
    QVERIFY(WriteFile(source, SmallXd));
    TRun r = Run({"import", source, out});
    QCOMPARE(r.Status, 0);
    // Success prints one line on stdout naming the source and the output.
    QCOMPARE(QString::fromUtf8(r.Out), source + ": imported as " + out + "\n");
    QCOMPARE(Run({"check", out}).Out, QByteArray("ok\n"));

    // Once OUT exists, its content does not matter: the import is refused with status 1 and the
    // file is left unchanged.
    QVERIFY(WriteFile(out, "previous"));
    r = Run({"import", source, out});
    QCOMPARE(r.Status, 1);
    QCOMPARE(QString::fromUtf8(r.Err), "xwdtool: " + source
                                           + ": not imported: small.xwd exists already (--force replaces it)\n");
    QCOMPARE(ReadFile(out), QByteArray("previous"));
    r = Run({"import", "--force", source, out});
    QCOMPARE(r.Status, 0);
    // --force replaces it with a full puzzle record.
    QCOMPARE(ReadFile(out).size(), qsizetype(XwdRecordSize));

    const QString bad = Path("bad.puz"), badOut = Path("bad.xwd");
    // A .puz file holding only these bytes is refused, and nothing is written.
    QVERIFY(WriteFile(bad, "ACROSS&DOWN"));
    r = Run({"import", bad, badOut});
    QCOMPARE(r.Status, 1);
    QCOMPARE(QString::fromUtf8(r.Err), "xwdtool: " + bad + ": not imported: it has no ACROSS&DOWN header\n");
    QVERIFY(!QFile::exists(badOut));
}

// Every crossword of the folder into the puzzle folder, one line each.
void TstXwdTool::importFolder()
{
    // Same home set-up as the folder test, with no user-dirs file, so the default Documents path
    // is used; the puzzle folder is made beforehand and already holds Taken.XWD.
    QTemporaryDir home, from;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    const QString puzzles = home.path() + "/Documents/Lexaro/Demo/";
    QVERIFY(QDir().mkpath(puzzles));
    // taken.xd is skipped because of Taken.XWD, so the clash is found regardless of letter case.
    QVERIFY(WriteFile(puzzles + "Taken.XWD", "mine"));
    QVERIFY(WriteFile(from.filePath("taken.xd"), SmallXd));
    QVERIFY(WriteFile(from.filePath("new.xd"), SmallXd));
    QVERIFY(WriteFile(from.filePath("broken.ipuz"), "{"));
    // notes.txt holds valid xd text but gets no line of output, so only some file extensions are
    // taken up.
    QVERIFY(WriteFile(from.filePath("notes.txt"), SmallXd));

    const TRun r = Run({"import-dir", from.path()}, env);
    // Status 1 after one refusal and one skip; the output lines are in file-name order.
    QCOMPARE(r.Status, 1);
    QCOMPARE(QString::fromUtf8(r.Out),
             QStringLiteral("broken.ipuz: not imported: it is not valid JSON: unterminated object at byte 1\n"
                            "new.xd: imported as new.xwd\n"
                            "taken.xd: skipped: Taken.XWD is there already\n"));
    // Only new.xwd is added and Taken.XWD keeps its own bytes.
    QCOMPARE(QDir(puzzles).entryList(QDir::Files, QDir::Name), QStringList({"Taken.XWD", "new.xwd"}));
    QCOMPARE(ReadFile(puzzles + "Taken.XWD"), QByteArray("mine"));
}

QTEST_GUILESS_MAIN(TstXwdTool)
#include "tst_xwdtool.moc"
