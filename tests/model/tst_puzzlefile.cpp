// The puzzle file: the record's byte layout, loading and atomic saving.

#include "XwdErrors.h"
#include "XwdPuzzle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The generator is seeded, so each seed gives the same bytes on every run and a failing case can
// be repeated; the tests use a different seed for each content, so old and new contents never
// match by chance.
QByteArray RandomBytes(qsizetype n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(gen.bounded(256));
    return b;
}

// A failed open or a short write is reported as a test failure, with the path in the message.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that can't be opened gives a marker rather than an empty array, so it never compares
// equal to expected empty contents.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Only the permission bits, with the set-id and sticky bits (07777), are returned, so the result
// compares directly with a chmod mode such as 0640; -1 means stat failed, for instance on a
// missing path.
int ModeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The error code raised by f, 0 when it returns normally.
int CodeOf(const std::function<void()>& f)
{
    try {
        // Only EInOutError is caught; any other exception passes through and fails the test.
        f();
    } catch (const EInOutError& e) {
        return e.Code();
    }
    return 0;
}

// Everything in the folder, hidden files included: a leftover temporary
// file shows up here.
QStringList Listing(const QString& dir)
{
    // The names are sorted so the result can be compared with a fixed QStringList, and
    // NoDotAndDotDot drops "." and "..".
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                               | QDir::NoDotAndDotDot, QDir::Name);
}

// Exactly XwdRecordSize bytes of the record's raw storage; the tests compare this with 17818-byte
// file images.
QByteArray RecordBytes(const TXwdPuzzle& p)
{
    return QByteArray(p.Bytes(), qsizetype(XwdRecordSize));
}

// This is the index of square (x, y) in a 23 by 23 grid stored column by column: (1,1) is 0, (1,2)
// is 1, (2,1) is 23 and (23,23) is 528.
int SquareOffset(int x, int y) { return 23 * (x - 1) + (y - 1); }

// Reads a little-endian 16-bit value at offset at: bytes 0x34 0x12 give 0x1234.
int Le16(const QByteArray& b, int at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}

} // namespace

// QTest runs the private slots in declaration order and calls init before each one; each _data
// slot supplies the rows for the slot of the same name.
class TstPuzzleFile : public QObject {
    Q_OBJECT

private slots:
    void init();

    void errorTexts_data();
    void errorTexts();

    void squareLayout_data();
    void squareLayout();
    void sizeField();
    void clueSlots();
    void shownChar_data();
    void shownChar();

    void roundTrip_data();
    void roundTrip();
    void loadFailures_data();
    void loadFailures();

    void saveKeepsPermissions_data();
    void saveKeepsPermissions();
    void saveNewFile();
    void saveThroughSymlink_data();
    void saveThroughSymlink();
    void saveFailures_data();
    void saveFailures();
    void saveDiskFull();
    void saveInPlace_data();
    void saveInPlace();
    void leftoverSaveFiles_data();
    void leftoverSaveFiles();

private:
    // One temporary folder serves the whole test object and is deleted with it, so init has to
    // empty it before each case.
    QTemporaryDir FDir;
    // The name may hold a subfolder, as in "real/p.xwd".
    QString Path(const QString& name) const { return FDir.filePath(name); }
};

void TstPuzzleFile::init()
{
    QVERIFY(FDir.isValid());
    // A fresh empty folder for each case, so listings compare exactly.
    for (const QString& name : Listing(FDir.path())) {
        const QString p = Path(name);
        // QFileInfo::isDir follows links, so a link to a folder is removed as a link and its
        // target is never emptied.
        if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
            QDir(p).removeRecursively();
        else
            QFile::remove(p);
    }
    // PuzzleModified is global state shared with the code under test; resetting it stops one
    // case's flag from reaching the next.
    PuzzleModified = false;
}

void TstPuzzleFile::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("2") << 2 << "File not found";
    QTest::newRow("3") << 3 << "Invalid filename";
    QTest::newRow("4") << 4 << "Too many open files";
    QTest::newRow("5") << 5 << "File access denied";
    QTest::newRow("100") << 100 << "Read beyond end of file";
    QTest::newRow("101") << 101 << "Disk full";
    // A code with no text of its own falls back to "I/O error " followed by the number.
    QTest::newRow("other") << 29 << "I/O error 29";
}

void TstPuzzleFile::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    const EInOutError e(code);
    QCOMPARE(e.Code(), code);
    QCOMPARE(e.Message(), text);
    // what() is read back through fromStdString and must carry the same text as Message().
    QCOMPARE(QString::fromStdString(e.what()), text);
}

// Grids are stored column by column: a swapped index would still pass a
// round trip, so check the bytes each square reads and writes.
void TstPuzzleFile::squareLayout_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::newRow("1,1") << 1 << 1;
    QTest::newRow("2,1") << 2 << 1;
    QTest::newRow("1,2") << 1 << 2;
    // For the interior square (7,11) the offset is 23*6+10 = 148, so its answer byte is 150 and
    // its entry byte is 679.
    QTest::newRow("7,11") << 7 << 11;
    QTest::newRow("23,1") << 23 << 1;
    // (1,23) has offset 22 and is still in the first column; (23,1) has offset 506.
    QTest::newRow("1,23") << 1 << 23;
    QTest::newRow("23,23") << 23 << 23;
}

void TstPuzzleFile::squareLayout()
{
    QFETCH(int, x);
    QFETCH(int, y);
    const int sq = SquareOffset(x, y);

    // The seed changes with the square, so each row reads different bytes, and a loader that read
    // a neighbouring byte would give a different value.
    const QByteArray file = RandomBytes(qsizetype(XwdRecordSize), 7u + quint32(sq));
    WriteFile(Path("r.xwd"), file);
    TXwdPuzzle p;
    LoadPuzzleRecord(p, Path("r.xwd"));
    // Answers start at byte 2, after the two size bytes. Entries follow the 529 answers at 531.
    // Clue references start at 1060, four bytes per square: across first, then down, each
    // little-endian.
    QCOMPARE(int(p.Answer(x, y)), int(quint8(file[2 + sq])));
    QCOMPARE(int(p.Entry(x, y)), int(quint8(file[531 + sq])));
    QCOMPARE(int(p.AcrossRef(x, y)), Le16(file, 1060 + 4 * sq));
    QCOMPARE(int(p.DownRef(x, y)), Le16(file, 1062 + 4 * sq));

    TXwdPuzzle q;
    // Clear zeroes the record, so every byte other than the six set below must stay zero.
    q.Clear();
    q.SetAnswer(x, y, 'A');
    q.SetEntry(x, y, 'B');
    q.SetClueRefs(x, y, 0x1234, 0xBEEF);
    QByteArray expected(qsizetype(XwdRecordSize), '\0');
    expected[2 + sq] = 'A';
    expected[531 + sq] = 'B';
    expected[1060 + 4 * sq] = char(0x34);
    expected[1061 + 4 * sq] = char(0x12);
    expected[1062 + 4 * sq] = char(0xEF);
    expected[1063 + 4 * sq] = char(0xBE);
    QCOMPARE(RecordBytes(q), expected);
}

void TstPuzzleFile::sizeField()
{
    TXwdPuzzle p;
    p.Clear();
    // The raw size bytes 0xFF 0xFF read back as the signed 16-bit value -1.
    p.Bytes()[0] = char(0xFF);
    p.Bytes()[1] = char(0xFF);
    QCOMPARE(int(p.Size()), -1);
    // GridSize gives 0 for a stored size that is not a usable grid size.
    QCOMPARE(p.GridSize(), 0);

    p.SetSize(0x0117);
    QCOMPARE(int(quint8(p.Bytes()[0])), 0x17);
    QCOMPARE(int(quint8(p.Bytes()[1])), 0x01);
    QCOMPARE(p.GridSize(), 0); // 279 is no grid size

    // SetSize stores the signed value little-endian: -2 is 0xFFFE, written low byte first.
    p.SetSize(-2);
    QCOMPARE(RecordBytes(p).left(2), QByteArray("\xFE\xFF", 2));
    p.SetSize(23);
    QCOMPARE(RecordBytes(p).left(2), QByteArray("\x17\x00", 2));
    QCOMPARE(p.GridSize(), 23);
}

void TstPuzzleFile::clueSlots()
{
    TXwdPuzzle p;
    // The 0x55 filler shows which bytes each call changes.
    std::memset(p.Bytes(), 0x55, XwdRecordSize);

    // The last slot ends right where Reserved begins; a long text is cut.
    p.SetClueText(180, QByteArray(100, 'x'));
    QByteArray b = RecordBytes(p);
    // Byte 17674 is the last text byte of slot 179 and must stay untouched.
    QCOMPARE(int(quint8(b[17674])), 0x55);
    // Each slot is one length byte plus 80 text bytes, and the first slot starts at 3176, right
    // after the clue references. Slot 180's length byte is therefore at 3176 + 179*81 = 17675, and
    // the 100-byte text is cut to 80.
    QCOMPARE(int(quint8(b[17675])), 80);
    QCOMPARE(b.mid(17676, 80), QByteArray(80, 'x'));
    QCOMPARE(b.mid(17756), QByteArray(62, 0x55)); // Reserved and Alphabet
    QCOMPARE(p.ClueText(180), QByteArray(80, 'x'));

    // A shorter text keeps the bytes after it, which the file round trip needs.
    p.SetClueText(1, "Fish");
    b = RecordBytes(p);
    // Byte 3175 is the last clue-reference byte and stays 0x55; slot 1's length 4 sits at 3176,
    // with its text after it.
    QCOMPARE(b.mid(3175, 6), QByteArray("\x55\x04" "Fish", 6));
    // The bytes after "Fish" keep their 0x55 fill; 3181 is the first of them.
    QCOMPARE(int(quint8(b[3181])), 0x55);
    QCOMPARE(p.ClueText(1), QByteArray("Fish"));

    // A corrupt length byte gives no text instead of running into the next slot.
    p.Bytes()[3176 + 81] = char(81);
    QCOMPARE(p.ClueText(2), QByteArray());
    // Slots are numbered 1 to 180, so 0 and 181 give no text.
    QCOMPARE(p.ClueText(0), QByteArray());
    QCOMPARE(p.ClueText(181), QByteArray());

    // Alphabet is the record's last byte, 17817.
    p.Bytes()[17817] = char(8);
    QCOMPARE(int(p.Alphabet), 8);
}

void TstPuzzleFile::shownChar_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<int>("shown");
    // An entry of 0 is an unfilled square and shows nothing when answers are hidden.
    QTest::newRow("empty") << int('A') << 0 << false << 0;
    QTest::newRow("entry") << int('A') << int('B') << false << int('B');
    QTest::newRow("entry 219 is a letter") << int('A') << 219 << false << 219;
    // When answers are shown, the answer wins over the entry.
    QTest::newRow("answer") << int('A') << 219 << true << int('A');
    // An answer of BlockChar makes the square black, whatever its entry.
    QTest::newRow("answer 219 under alphabet 8") << int(BlockChar) << 219 << false << 0;
    // A space answer shows as '?' when answers are shown, and as an empty square otherwise.
    QTest::newRow("space answer shown") << int(' ') << 0 << true << int('?');
    QTest::newRow("space answer hidden") << int(' ') << 0 << false << 0;
    QTest::newRow("black, entry ignored") << int(BlockChar) << int('X') << false << 0;
    QTest::newRow("black, answers shown") << int(BlockChar) << 0 << true << 0;
}

// Black by the answer byte alone; any entry of a letter square is shown.
void TstPuzzleFile::shownChar()
{
    QFETCH(int, answer);
    QFETCH(int, entry);
    QFETCH(bool, answers);
    QFETCH(int, shown);
    TXwdPuzzle p;
    p.Clear();
    // A size of 3 puts square (2,3) inside the grid.
    p.SetSize(3);
    p.SetAnswer(2, 3, std::uint8_t(answer));
    p.SetEntry(2, 3, std::uint8_t(entry));
    QCOMPARE(p.IsBlack(2, 3), answer == BlockChar);
    QCOMPARE(int(p.ShownChar(2, 3, answers)), shown);
}

void TstPuzzleFile::roundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");

    // Random bytes everywhere: Reserved, the bytes after each clue text,
    // squares beyond Size and entries at black squares must all survive.
    QTest::newRow("random") << 1u << 17818 << 0;
    // Rows with a nonzero size write it into bytes 0 and 1, so Size() can be checked after
    // loading.
    QTest::newRow("random, size 15") << 2u << 17818 << 15;
    QTest::newRow("random, size -1") << 3u << 17818 << -1;
    // Longer files load only their first 17818 bytes, and a save writes exactly one record, so the
    // extra bytes are dropped.
    QTest::newRow("one byte longer") << 4u << 17819 << 0;
    QTest::newRow("two records") << 5u << 2 * 17818 << 0;
}

void TstPuzzleFile::roundTrip()
{
    QFETCH(quint32, seed);
    QFETCH(int, length);
    QFETCH(int, size);

    QByteArray file = RandomBytes(length, seed);
    if (size != 0) {
        // Low byte first: -1 becomes 0xFF 0xFF and 15 becomes 0x0F 0x00.
        file[0] = char(size & 0xFF);
        file[1] = char((size >> 8) & 0xFF);
    }
    const QString path = Path("p.xwd");
    WriteFile(path, file);

    // The global record is cleared first, so matching bytes can only come from the load.
    Puzzle.Clear();
    PuzzleModified = true;
    LoadPuzzle(path);
    QVERIFY(PuzzleModified); // opening leaves the flag to the caller
    QCOMPARE(RecordBytes(Puzzle), file.left(17818));
    if (size != 0)
        QCOMPARE(int(Puzzle.Size()), size);

    // SavePuzzle clears PuzzleModified on success; the failure cases check that it stays set.
    SavePuzzle(path);
    QVERIFY(!PuzzleModified);
    QCOMPARE(ReadFile(path), file.left(17818));
    // No temporary file is left after the save.
    QCOMPARE(Listing(FDir.path()), QStringList{"p.xwd"});
}

// Sets how the failure cases prepare the path: nothing there, a file with given bytes and mode, or
// a folder in the file's place.
enum Setup { NoFile, Contents, Folder };

void TstPuzzleFile::loadFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code");

    // Any file shorter than one record gives code 100, up to and including one byte short.
    QTest::newRow("empty file") << "p.xwd" << int(Contents) << 0 << 0644 << 100;
    QTest::newRow("one byte") << "p.xwd" << int(Contents) << 1 << 0644 << 100;
    QTest::newRow("one byte short") << "p.xwd" << int(Contents) << 17817 << 0644 << 100;
    // Code 2 is given both for a missing file and for a missing folder on the way to it.
    QTest::newRow("missing file") << "p.xwd" << int(NoFile) << 0 << 0 << 2;
    QTest::newRow("missing folder") << "none/p.xwd" << int(NoFile) << 0 << 0 << 2;
    // An empty name becomes a null QString path and gives code 3.
    QTest::newRow("empty name") << "" << int(NoFile) << 0 << 0 << 3;
    // No write bit anywhere: refused even for root, who could write it.
    QTest::newRow("read-only") << "p.xwd" << int(Contents) << 17818 << 0444 << 5;
    QTest::newRow("owner read only") << "p.xwd" << int(Contents) << 17818 << 0400 << 5;
    QTest::newRow("no bits at all") << "p.xwd" << int(Contents) << 17818 << 0 << 5;
    // A folder at the path is refused with code 5.
    QTest::newRow("a folder") << "p.xwd" << int(Folder) << 0 << 0 << 5;
}

void TstPuzzleFile::loadFailures()
{
    QFETCH(QString, name);
    QFETCH(int, setup);
    QFETCH(int, length);
    QFETCH(int, mode);
    QFETCH(int, code);

    const QString path = name.isEmpty() ? QString() : Path(name);
    if (setup == Contents) {
        WriteFile(path, RandomBytes(length, 11));
        // The mode is set after writing, because WriteFile could not write to a 0 or 0444 file.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    } else if (setup == Folder) {
        QVERIFY(QDir().mkdir(path));
    }

    TXwdPuzzle dest;
    // The 0xA5 fill lets the next comparison show any byte the failed load wrote.
    std::memset(dest.Bytes(), 0xA5, XwdRecordSize);
    const QByteArray before = RecordBytes(dest);
    QCOMPARE(CodeOf([&] { LoadPuzzleRecord(dest, path); }), code);
    // A short file must not leave half a puzzle behind.
    QCOMPARE(RecordBytes(dest), before);

    // The global form behaves the same and leaves the modified flag alone.
    std::memset(Puzzle.Bytes(), 0x5A, XwdRecordSize);
    PuzzleModified = true;
    QCOMPARE(CodeOf([&] { LoadPuzzle(path); }), code);
    QCOMPARE(RecordBytes(Puzzle), QByteArray(qsizetype(XwdRecordSize), 0x5A));
    QVERIFY(PuzzleModified);
}

void TstPuzzleFile::saveKeepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0640") << 0640;
    QTest::newRow("0604") << 0604;
    QTest::newRow("0755") << 0755;
    // 0460 gives a write bit only to the group; with a write bit present, the save is expected to
    // succeed and keep the mode.
    QTest::newRow("group writable 0460") << 0460;
}

void TstPuzzleFile::saveKeepsPermissions()
{
    QFETCH(int, mode);
    const QString path = Path("p.xwd");
    // The existing file gets its mode first, and the save must leave that same mode on the saved
    // file.
    WriteFile(path, RandomBytes(17818, 20));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);

    const QByteArray next = RandomBytes(17818, 21);
    std::memcpy(Puzzle.Bytes(), next.constData(), XwdRecordSize);
    PuzzleModified = true;
    SavePuzzle(path);

    QVERIFY(!PuzzleModified);
    QCOMPARE(ReadFile(path), next);
    QCOMPARE(ModeOf(path), mode);
    QCOMPARE(Listing(FDir.path()), QStringList{"p.xwd"});
}

void TstPuzzleFile::saveNewFile()
{
    const QString path = Path("new.xwd");
    const QByteArray next = RandomBytes(17818, 30);
    TXwdPuzzle p;
    std::memcpy(p.Bytes(), next.constData(), XwdRecordSize);
    SavePuzzleRecord(p, path);

    QCOMPARE(ReadFile(path), next);
    // The umask can only be read by setting it, so it is set to 0 and put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file gets 0666 minus the umask; with umask 022 that is 0644.
    QCOMPARE(ModeOf(path), int(0666 & ~mask));
    QCOMPARE(Listing(FDir.path()), QStringList{"new.xwd"});
}

void TstPuzzleFile::saveThroughSymlink_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("relative link") << false << true;
    QTest::newRow("absolute link") << true << true;
    // The target does not exist yet, so saving through the link must create it.
    QTest::newRow("dangling link") << false << false;
}

void TstPuzzleFile::saveThroughSymlink()
{
    QFETCH(bool, absolute);
    QFETCH(bool, targetExists);

    QVERIFY(QDir(FDir.path()).mkdir("real"));
    const QString target = Path("real/p.xwd");
    if (targetExists) {
        WriteFile(target, RandomBytes(17818, 40));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    }
    const QString link = Path("link.xwd");
    // A relative link text is resolved from the link's folder, so "real/p.xwd" points to the same
    // target as the absolute path.
    const QString linkText = absolute ? target : QStringLiteral("real/p.xwd");
    QVERIFY(::symlink(QFile::encodeName(linkText).constData(),
                      QFile::encodeName(link).constData()) == 0);

    const QByteArray next = RandomBytes(17818, 41);
    std::memcpy(Puzzle.Bytes(), next.constData(), XwdRecordSize);
    // The link must stay a link with the same text, and the record goes to the file it points to.
    SavePuzzle(link);

    QVERIFY(QFileInfo(link).isSymLink());
    char buf[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buf, sizeof buf);
    QCOMPARE(QByteArray(buf, int(n)), QFile::encodeName(linkText));
    QCOMPARE(ReadFile(target), next);
    // Only an existing target has a mode to keep.
    if (targetExists)
        QCOMPARE(ModeOf(target), 0640);
    // No temporary file is left in either folder.
    QCOMPARE(Listing(FDir.path()), (QStringList{"link.xwd", "real"}));
    QCOMPARE(Listing(Path("real")), QStringList{"p.xwd"});
}

void TstPuzzleFile::saveFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code"); // -1: any input/output error

    QTest::newRow("read-only") << "p.xwd" << int(Contents) << 0444 << 5;
    QTest::newRow("no bits at all") << "p.xwd" << int(Contents) << 0 << 5;
    QTest::newRow("a folder") << "p.xwd" << int(Folder) << 0 << 5;
    // The code for a missing folder is not fixed; the case only requires that some error is
    // raised.
    QTest::newRow("missing folder") << "none/p.xwd" << int(NoFile) << 0 << -1;
    QTest::newRow("empty name") << "" << int(NoFile) << 0 << 3;
}

void TstPuzzleFile::saveFailures()
{
    QFETCH(QString, name);
    QFETCH(int, setup);
    QFETCH(int, mode);
    QFETCH(int, code);

    const QString path = name.isEmpty() ? QString() : Path(name);
    const QByteArray old = RandomBytes(17818, 50);
    if (setup == Contents) {
        WriteFile(path, old);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    } else if (setup == Folder) {
        QVERIFY(QDir().mkdir(path));
    }
    // The listing must be the same after the save, so a failed save leaves no temporary file.
    const QStringList before = Listing(FDir.path());

    std::memcpy(Puzzle.Bytes(), RandomBytes(17818, 51).constData(), XwdRecordSize);
    PuzzleModified = true;
    const int got = CodeOf([&] { SavePuzzle(path); });
    if (code == -1)
        QVERIFY2(got != 0, "an error must be raised");
    else
        QCOMPARE(got, code);

    // A failed save leaves PuzzleModified set.
    QVERIFY(PuzzleModified);
    QCOMPARE(Listing(FDir.path()), before);
    if (setup == Contents) {
        QCOMPARE(ModeOf(path), mode);
        // The file is made readable again before its old contents are checked, because mode 0
        // would stop a non-root reader.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        QCOMPARE(ReadFile(path), old);
    }
}

// A full disk, made in-process: a file size limit with SIGXFSZ ignored
// makes write() fail with EFBIG once the limit is reached.
void TstPuzzleFile::saveDiskFull()
{
    const QString path = Path("p.xwd");
    const QByteArray old = RandomBytes(17818, 60);
    WriteFile(path, old);
    std::memcpy(Puzzle.Bytes(), RandomBytes(17818, 61).constData(), XwdRecordSize);
    PuzzleModified = true;

    struct rlimit saved;
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &saved) == 0);
    struct rlimit small = saved;
    // 4096 bytes is less than one 17818-byte record, so writing the record fails.
    small.rlim_cur = 4096;
    // The previous handler is kept so it can be restored after the save.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const int code = CodeOf([&] { SavePuzzle(path); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // 101 is the disk-full code, the same one errorTexts checks.
    QCOMPARE(code, 101);
    QVERIFY(PuzzleModified);
    // The save failed, so the old contents must still be there.
    QCOMPARE(ReadFile(path), old);
    QCOMPARE(Listing(FDir.path()), QStringList{"p.xwd"});
}

void TstPuzzleFile::saveInPlace_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code");
    // There is one layout per way to block a replacement: a second hard link, a name too long for
    // a temporary name, or a folder that can't be written.
    QTest::newRow("second hard link") << "link" << 0600 << 0;
    QTest::newRow("second hard link, read-only") << "link" << 0444 << 5;
    QTest::newRow("no room for a temporary name") << "long" << 0600 << 0;
    QTest::newRow("folder not writable") << "folder" << 0600 << 0;
    QTest::newRow("folder not writable, read-only file") << "folder" << 0444 << 5;
}

// Where no temporary file can take the file's place, a writable file is
// overwritten where it is: same inode, other names see the new record, a
// longer old file is cut to one record, no temporary file is left.
void TstPuzzleFile::saveInPlace()
{
    QFETCH(QString, layout);
    QFETCH(int, mode);
    QFETCH(int, code);

    QString dir = FDir.path();
    QString name = QStringLiteral("p.xwd");
    if (layout == QLatin1String("folder")) {
        if (::geteuid() == 0)
            QSKIP("root may create files in any folder");
        QVERIFY(QDir(dir).mkdir("sub"));
        dir = Path("sub");
    } else if (layout == QLatin1String("long")) {
        // 250 + 4 gives a 254-character name, which still fits on its own.
        name = QString(250, QLatin1Char('p')) + QLatin1String(".xwd"); // + 8 passes 255
    }
    const QString path = dir + QLatin1Char('/') + name;
    const QString other = dir + QLatin1String("/q.xwd");
    // The old file is 20000 bytes, longer than one record, so a successful save must cut it to
    // 17818.
    const QByteArray old = RandomBytes(20000, 70);
    WriteFile(path, old);
    QStringList names{name};
    if (layout == QLatin1String("link")) {
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()) == 0);
        names << QStringLiteral("q.xwd");
    }
    names.sort();
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    // The folder is made read-only only after the file is written and its mode set; only the
    // "folder" layout uses a different dir.
    if (dir != FDir.path())
        QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0555) == 0);
    struct stat before;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);

    const QByteArray next = RandomBytes(17818, 71);
    std::memcpy(Puzzle.Bytes(), next.constData(), XwdRecordSize);
    PuzzleModified = true;
    const int got = CodeOf([&] { SavePuzzle(path); });
    ::chmod(QFile::encodeName(dir).constData(), 0755);

    QCOMPARE(got, code);
    // PuzzleModified stays set only when the save failed.
    QCOMPARE(PuzzleModified, code != 0);
    QCOMPARE(ModeOf(path), mode);
    struct stat after;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &after) == 0);
    // The inode is the same, so the file was written in place and not replaced.
    QCOMPARE(after.st_ino, before.st_ino);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
    QCOMPARE(ReadFile(path), code == 0 ? next : old);
    if (layout == QLatin1String("link"))
        QCOMPARE(ReadFile(other), code == 0 ? next : old);
    // names was sorted so it matches the sorted listing.
    QCOMPARE(Listing(dir), names);
}

void TstPuzzleFile::leftoverSaveFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind"); // file, big file, folder, link
    QTest::addColumn<int>("age");      // seconds since last written
    QTest::addColumn<bool>("removed");
    // A leftover's name is hidden, then a puzzle name ending in .xwd in any case, then a dot, then
    // exactly six letters or digits.
    QTest::newRow("old") << ".sunday.xwd.a1B2c3" << "file" << 120 << true;
    // 65 seconds already counts as old and 20 seconds does not.
    QTest::newRow("just over a minute") << ".sunday.xwd.Zz9Zz9" << "file" << 65 << true;
    QTest::newRow("upper-case extension") << ".CAPS.XWD.Qw3rTy" << "file" << 120 << true;
    QTest::newRow("blank in the name") << ".my puzzle.xwd.000000" << "file" << 120 << true;
    QTest::newRow("young: a save may be running") << ".sunday.xwd.a1B2c3" << "file" << 20 << false;
    QTest::newRow("five characters") << ".sunday.xwd.a1B2c" << "file" << 120 << false;
    QTest::newRow("seven characters") << ".sunday.xwd.a1B2c3d" << "file" << 120 << false;
    QTest::newRow("not a letter or digit") << ".sunday.xwd.a1-2c3" << "file" << 120 << false;
    QTest::newRow("not hidden") << "sunday.xwd.a1B2c3" << "file" << 120 << false;
    QTest::newRow("not a puzzle's") << ".sunday.txt.a1B2c3" << "file" << 120 << false;
    QTest::newRow("no suffix") << ".sunday.xwd" << "file" << 120 << false;
    QTest::newRow("a puzzle") << "sunday.xwd" << "file" << 120 << false;
    // Only plain files no longer than a record qualify, and 17819 bytes is one byte over.
    QTest::newRow("longer than a record") << ".sunday.xwd.a1B2c3" << "big file" << 120 << false;
    QTest::newRow("folder") << ".sunday.xwd.a1B2c3" << "folder" << 120 << false;
    QTest::newRow("link") << ".sunday.xwd.a1B2c3" << "link" << 120 << false;
}

void TstPuzzleFile::leftoverSaveFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, age);
    QFETCH(bool, removed);
    const QString path = Path(name);
    // This is the target for the "link" row; it is created in every row and backdated along with
    // the path.
    WriteFile(Path("target"), "x");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(Path("target"), path));
    else
        WriteFile(path, QByteArray(kind == QLatin1String("big file") ? 17819 : 100, 'x'));
    // The link's target is as old: only the name in the folder counts.
    for (const QString& p : {path, Path("target")}) {
        // Both access and modification times are set age seconds back; AT_SYMLINK_NOFOLLOW sets a
        // link's own times, not its target's.
        const struct timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
    }

    // The folder is passed with a trailing slash, and the result is the number of files removed.
    QCOMPARE(RemoveLeftoverSaveFiles(FDir.path() + QLatin1Char('/')), removed ? 1 : 0);
    // QFileInfo::exists follows links, so isSymLink is what still counts a kept link as present.
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    // The link's target is never removed.
    QVERIFY(QFileInfo::exists(Path("target")));
}

QTEST_GUILESS_MAIN(TstPuzzleFile)
#include "tst_puzzlefile.moc"
