// xwdtool: lists, checks and makes puzzle files from the command line.

#include "XwdErrors.h"
#include "XwdFolders.h"
#include "XwdToolCore.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

// The help text printed by --help, -h and help; it repeats the source format and the exit
// statuses, so a change to either belongs here as well.
const char Usage[] =
    "usage: xwdtool COMMAND ARGUMENTS\n"
    "\n"
    "  clues FILE        list the across and down clues of a puzzle, numbered\n"
    "  grid FILE         show a puzzle's answers and entries side by side\n"
    "                    (# black square, . empty entry)\n"
    "  check FILE        report what keeps FILE from being a well-formed puzzle\n"
    "  make SOURCE OUT   build the puzzle OUT from the text file SOURCE\n"
    "  folder            print the folder the game lists its puzzles from\n"
    "  seed              copy the demo puzzles that came with the game into\n"
    "                    that folder, never replacing a file already there\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 success; 1 problems found (check: not well formed, a file\n"
    "shorter than one record included; clues, grid: not a usable puzzle; make:\n"
    "errors in SOURCE, OUT not written); 2 bad arguments, or a file that cannot\n"
    "be read or written. Squares are named (column, row), counted from 1.\n"
    "\n"
    "A SOURCE is UTF-8 text:\n"
    "\n"
    "  alphabet 4        optional alphabet code 0..8 (default 0)\n"
    "  HUT#              the grid rows: # a black square, otherwise a capital\n"
    "  ...               letter of the alphabet; as many rows as columns, 1..23\n"
    "                    a blank line\n"
    "  1A Shelter        the clues in combined order: square number, A or D,\n"
    "  1D ...            the text (at most 80 bytes in Windows-1252)\n";

// Sources are a few kilobytes; anything this big is the wrong file.
constexpr qint64 MaxSourceBytes = 1 << 20;

// Writes the bytes to standard output exactly as given, adding no newline, so callers supply their
// own line ends.
void Out(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// Prints the message to standard error, prefixed with the tool name, and returns the status. The
// default of 2 is the status for bad arguments and unreadable or unwritable files; callers pass 1
// when the file was read but holds a problem.
int Fail(const QString& message, int status = 2)
{
    std::fprintf(stderr, "xwdtool: %s\n", message.toUtf8().constData());
    return status;
}

// Reads at most limit bytes. Read-only: a puzzle the game would refuse to
// open (no write permission) can still be inspected.
bool ReadBytes(const QString& path, qint64 limit, QByteArray& out, QString& error)
{
    // Checked first so that a folder gets a plain message rather than whatever error opening or
    // reading it would give.
    if (QFileInfo(path).isDir()) {
        error = path + QStringLiteral(": is a folder");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": cannot open: ") + file.errorString();
        return false;
    }
    out.clear();
    // Reads in a loop because one read may return fewer bytes than asked. An empty chunk with no
    // error is end of file. The result never exceeds limit, and a longer file is cut there without
    // an error.
    while (out.size() < limit) {
        const QByteArray chunk = file.read(limit - out.size());
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                error = path + QStringLiteral(": cannot read: ") + file.errorString();
                return false;
            }
            break;
        }
        out += chunk;
    }
    return true;
}

// The record of a puzzle file for the listings; status 0 when usable.
int LoadForListing(const QString& path, TXwdPuzzle& p)
{
    QByteArray bytes;
    QString error;
    // Asks for exactly one record, so a longer file is read only up to its first record and any
    // bytes after it are ignored.
    if (!ReadBytes(path, qint64(XwdRecordSize), bytes, error))
        return Fail(error);
    // Since at most one record was read, a smaller count means the file itself is shorter; this is
    // a status 1 problem, not an unreadable file.
    if (size_t(bytes.size()) < XwdRecordSize)
        return Fail(QStringLiteral("%1: not a puzzle: %2 bytes, a puzzle record is %3")
                        .arg(path).arg(bytes.size()).arg(XwdRecordSize), 1);
    // Exactly one record's bytes are present here, so the copy fills the whole record.
    std::memcpy(p.Bytes(), bytes.constData(), XwdRecordSize);
    // A grid size of 0 is taken to mean the stored size is outside 1..XwdMaxSize, so the listings
    // are never asked to draw such a record.
    if (p.GridSize() == 0)
        return Fail(QStringLiteral("%1: not a puzzle: size is %2, not 1..%3")
                        .arg(path).arg(p.Size()).arg(XwdMaxSize), 1);
    return 0;
}

int Clues(const QString& path)
{
    TXwdPuzzle p;
    if (const int status = LoadForListing(path, p))
        return status;
    Out(ClueListing(p));
    return 0;
}

int Grid(const QString& path)
{
    TXwdPuzzle p;
    if (const int status = LoadForListing(path, p))
        return status;
    Out(GridListing(p));
    return 0;
}

int Check(const QString& path)
{
    QByteArray bytes;
    QString error;
    if (!ReadBytes(path, qint64(XwdRecordSize), bytes, error))
        return Fail(error);
    // Only the first record's bytes reach the check. A file shorter than a record is still passed
    // on, so the check, not this function, reports it.
    const QStringList problems = CheckPuzzleBytes(bytes);
    if (problems.isEmpty()) {
        Out("ok\n");
        return 0;
    }
    for (const QString& line : problems)
        Out(line.toUtf8() + '\n');
    return 1;
}

int Make(const QString& source, const QString& out)
{
    QByteArray bytes;
    QString error;
    // Reads one byte past the limit so that an oversize file can be told apart. A file of exactly
    // 1048576 bytes passes, and one of 1048577 bytes or more is refused.
    if (!ReadBytes(source, MaxSourceBytes + 1, bytes, error))
        return Fail(error);
    if (bytes.size() > MaxSourceBytes)
        return Fail(source + QStringLiteral(": over 1 MiB, not a puzzle source"));
    const TPuzzleSource result = ReadPuzzleSource(bytes);
    // Each problem is printed as "source:line: message". Nothing is written to OUT when any
    // problem is found.
    if (!result.Problems.empty()) {
        for (const TSourceProblem& p : result.Problems)
            std::fprintf(stderr, "%s:%d: %s\n", source.toUtf8().constData(), p.Line,
                         p.Message.toUtf8().constData());
        return 1;
    }
    // Only EInOutError is caught here, as a status 2 write failure; other exceptions reach the
    // handler in main.
    try {
        SavePuzzleRecord(result.Record, out);
    } catch (const EInOutError& e) {
        return Fail(out + QStringLiteral(": cannot write: ") + e.Message());
    }
    return 0;
}

int Seed()
{
    // Resolves the running executable through the Linux /proc link, so the demo folder is found
    // next to the program and not relative to the working directory.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString source = DemoPuzzleSource(QFileInfo(program).absolutePath());
    const QString dest = PuzzleFolder();
    const TSeedResult result = SeedPuzzles(source, dest);
    for (const QString& name : result.Copied)
        Out(QStringLiteral("copied %1\n").arg(name).toUtf8());
    for (const QString& name : result.Kept)
        Out(QStringLiteral("kept %1 (already there)\n").arg(name).toUtf8());
    // Files copied or kept are listed even when seeding stops with an error, so the user sees what
    // was done before the failure.
    if (!result.Error.isEmpty())
        return Fail(result.Error);
    Out(QStringLiteral("The demo puzzles are in %1\n").arg(dest).toUtf8());
    return 0;
}

int Run(const QStringList& args)
{
    if (args.isEmpty())
        return Fail(QStringLiteral("no command given (see xwdtool --help)"));
    const QString command = args[0];
    if (command == QLatin1String("--help") || command == QLatin1String("-h")
        || command == QLatin1String("help")) {
        Out(Usage);
        return 0;
    }
    if (command == QLatin1String("folder")) {
        if (args.size() != 1)
            return Fail(QStringLiteral("folder takes no arguments"));
        Out(PuzzleFolder().toUtf8() + '\n');
        return 0;
    }
    if (command == QLatin1String("seed")) {
        if (args.size() != 1)
            return Fail(QStringLiteral("seed takes no arguments"));
        return Seed();
    }
    // The commands clues, grid and check take one file, and make takes two. Both folder and seed
    // were handled above and checked for their own argument count.
    const bool oneFile = command == QLatin1String("clues") || command == QLatin1String("grid")
                         || command == QLatin1String("check");
    const bool make = command == QLatin1String("make");
    if (!oneFile && !make)
        return Fail(QStringLiteral("unknown command '%1' (see xwdtool --help)").arg(command));
    const int wanted = oneFile ? 1 : 2;
    // args[0] is the command itself, so the count excludes it. For example, "make a.txt" gives 2 -
    // 1 = 1, which is not 2, so it fails with the usage hint "SOURCE OUT".
    if (args.size() - 1 != wanted)
        return Fail(QStringLiteral("%1 takes %2 (usage: xwdtool %1 %3)")
                        .arg(command,
                             oneFile ? QStringLiteral("one file") : QStringLiteral("two files"),
                             oneFile ? QStringLiteral("FILE") : QStringLiteral("SOURCE OUT")));
    // Empty names are refused before any file is opened.
    for (int i = 1; i < args.size(); ++i)
        if (args[i].isEmpty())
            return Fail(QStringLiteral("empty file name"));
    if (command == QLatin1String("clues"))
        return Clues(args[1]);
    if (command == QLatin1String("grid"))
        return Grid(args[1]);
    if (command == QLatin1String("check"))
        return Check(args[1]);
    return Make(args[1], args[2]);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        QStringList args;
        // The arguments are decoded from the local 8-bit file name encoding, so names that are not
        // ASCII open correctly.
        for (int i = 1; i < argc; ++i)
            args << QFile::decodeName(argv[i]);
        const int status = Run(args);
        // Flushes the buffered listing before the status is returned.
        std::fflush(stdout);
        return status;
    } catch (const std::exception& e) {
        // Any std::exception that escapes is reported as an internal error with status 2.
        return Fail(QStringLiteral("internal error: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}
