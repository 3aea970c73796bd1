// The settings store and the texts it keeps colours and window bounds in.

#include "XwdErrors.h"
#include "XwdSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace XwdSettings;

namespace {

// A missing file gives a marker, so it never equals expected contents, not even empty ones.
QByteArray ReadRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The parent folder is created first, because the store's folder may not exist yet; this writes
// contents the store would never write, such as bad JSON or a plain file where the folder belongs.
void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A missing or unparsable file gives an empty object.
QJsonObject StoredObject()
{
    return QJsonDocument::fromJson(ReadRaw(FilePath())).object();
}

// The message of the ESettingsError raised by f; empty when none is.
QString SettingsErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ESettingsError& e) {
        // An error with an empty message is still returned as non-empty text, so callers can tell
        // raised from not raised with isEmpty.
        return e.Message().isEmpty() ? QStringLiteral("<empty message>") : e.Message();
    }
    return QString();
}

// Only EConvertError counts; any other exception passes through and fails the test.
bool RaisesConvertError(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EConvertError&) {
        return true;
    }
    return false;
}

} // namespace

class TstSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void defaults();
    void kindsKept();
    void wrongKind_data();
    void wrongKind();
    void bounds();
    void noCaching();
    void outsideEditSeen_data();
    void outsideEditSeen();
    void writesAnnounced();
    void unparsableFile_data();
    void unparsableFile();
    void unreadableFile();
    void writeFailure();

    void colourNames_data();
    void colourNames();
    void colourNumbers_data();
    void colourNumbers();
    void colourReading_data();
    void colourReading();
    void badColour_data();
    void badColour();
    void boundsText_data();
    void boundsText();

private:
    // This is the folder holding the settings file, which some cases replace with a plain file.
    QString Folder() const { return QFileInfo(FilePath()).absolutePath(); }
    void Clean();
};

void TstSettings::initTestCase()
{
    // Test mode points QStandardPaths at a test location, so the cases never touch the real
    // settings; the check confirms the path has moved.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(FilePath().contains(QLatin1String(".qttest")));
}

void TstSettings::Clean()
{
    // Folder() may be a plain file left by writeFailure or writesAnnounced, so both kinds are
    // removed.
    const QFileInfo folder(Folder());
    if (folder.isDir())
        QVERIFY(QDir(Folder()).removeRecursively());
    else if (folder.exists())
        QVERIFY(QFile::remove(Folder()));
}

// Each case starts with no store at all.
void TstSettings::init() { Clean(); }
void TstSettings::cleanupTestCase() { Clean(); }

void TstSettings::defaults()
{
    // No file at all; reading must not create one.
    QCOMPARE(ReadSetting("Sounds", 1), 1);
    QCOMPARE(ReadSetting("FontName", "Arial"), QStringLiteral("Arial"));
    // The kind of the default picks the overload, and a const char* default returns a QString.
    QCOMPARE(ReadSetting("FontName", QStringLiteral("Tahoma")), QStringLiteral("Tahoma"));
    QVERIFY(!QFile::exists(FilePath()));

    // A file without the key.
    WriteSetting("Other", 5);
    QCOMPARE(ReadSetting("Sounds", -3), -3);
    // An empty default gives a null QString.
    QCOMPARE(ReadSetting("FontName", ""), QString());
}

void TstSettings::kindsKept()
{
    WriteSetting("Count", 42);
    WriteSetting("Digits", "42");
    WriteSetting("Negative", -7);
    WriteSetting("Empty", QString());
    WriteSetting("Accents", QString::fromUtf8("Caf\u00e9 \u20ac"));

    QCOMPARE(ReadSetting("Count", 0), 42);
    QCOMPARE(ReadSetting("Digits", ""), QStringLiteral("42"));
    QCOMPARE(ReadSetting("Negative", 0), -7);
    QCOMPARE(ReadSetting("Empty", "x"), QString());
    QCOMPARE(ReadSetting("Accents", ""), QString::fromUtf8("Caf\u00e9 \u20ac"));

    const QJsonObject o = StoredObject();
    // Integers are kept as JSON numbers and text as JSON strings, so 42 and "42" stay apart.
    QVERIFY(o.value("Count").isDouble());
    QVERIFY(o.value("Digits").isString());

    // Writing again replaces, kind included.
    WriteSetting("Count", "many");
    QCOMPARE(ReadSetting("Count", ""), QStringLiteral("many"));
}

void TstSettings::wrongKind_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("readAsInt");

    // Each row stores a JSON value and reads it as the other kind, and every row must raise
    // ESettingsError.
    QTest::newRow("digits read as integer") << QByteArray("\"12\"") << true;
    QTest::newRow("integer read as text") << QByteArray("12") << false;
    QTest::newRow("fraction read as integer") << QByteArray("1.5") << true;
    // 4294967296 is 2^32, outside an int.
    QTest::newRow("beyond 32 bits") << QByteArray("4294967296") << true;
    QTest::newRow("boolean read as integer") << QByteArray("true") << true;
    QTest::newRow("boolean read as text") << QByteArray("false") << false;
    QTest::newRow("null read as text") << QByteArray("null") << false;
    QTest::newRow("object read as integer") << QByteArray("{}") << true;
}

void TstSettings::wrongKind()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, readAsInt);
    // A second key sits beside the bad one to show that the error stays with GridColour.
    WriteRaw(FilePath(), "{\"GridColour\": " + stored + ", \"Fine\": 3}");

    const QString message = SettingsErrorOf([&] {
        if (readAsInt)
            ReadSetting("GridColour", 0);
        else
            ReadSetting("GridColour", "");
    });
    // The message must name the key.
    QVERIFY2(message.contains(QLatin1String("GridColour")), qPrintable(message));
    // Only that value is at fault.
    QCOMPARE(ReadSetting("Fine", 0), 3);
}

void TstSettings::bounds()
{
    // A negative left edge is allowed.
    WriteBounds("MainBounds", -4, 0, 300, 310);
    // Bounds are kept as a single text, "left,top,width,height".
    QCOMPARE(StoredObject().value("MainBounds").toString(), QStringLiteral("-4,0,300,310"));
    const TBounds b = StringToBounds(ReadSetting("MainBounds", ""));
    QCOMPARE(b.Left, -4);
    QCOMPARE(b.Top, 0);
    QCOMPARE(b.Width, 300);
    QCOMPARE(b.Height, 310);
}

// Two windows share the store without telling each other: each read and
// each write must start from what is in the file now.
void TstSettings::noCaching()
{
    WriteSetting("Sounds", 1);
    QCOMPARE(ReadSetting("Sounds", 0), 1);

    // The file is rewritten behind the store's back, as another window would do it.
    WriteRaw(FilePath(), R"({"Sounds": 2, "FontName": "Verdana"})");
    QCOMPARE(ReadSetting("Sounds", 0), 2);
    QCOMPARE(ReadSetting("FontName", ""), QStringLiteral("Verdana"));

    // A write keeps what the other writer added.
    WriteSetting("ClassicMode", 1);
    QCOMPARE(ReadSetting("FontName", ""), QStringLiteral("Verdana"));
    QCOMPARE(ReadSetting("Sounds", 0), 2);

    QVERIFY(QFile::remove(FilePath()));
    // With the file gone, reads fall back to their defaults.
    QCOMPARE(ReadSetting("Sounds", 9), 9);
}

enum TOutsideEdit { RewrittenInPlace, Replaced, Removed };

void TstSettings::outsideEditSeen_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<bool>("settled"); // the file unchanged for over 2 s before the first read
    QTest::newRow("rewritten in place, settled") << int(RewrittenInPlace) << true;
    QTest::newRow("rewritten in place at once") << int(RewrittenInPlace) << false;
    QTest::newRow("replaced, settled") << int(Replaced) << true;
    QTest::newRow("removed, settled") << int(Removed) << true;
}

// Another program edits the file between two reads, keeping its size and
// setting its modification time back: the second read still sees the edit.
void TstSettings::outsideEditSeen()
{
    QFETCH(int, edit);
    QFETCH(bool, settled);
    const QString path = FilePath();
    // One fixed past time, with nanoseconds, is used both before and after the edit, so the
    // timestamps give nothing away.
    const timespec anHourAgo{::time(nullptr) - 3600, 123456789};
    const auto backdate = [](const QString& file, const timespec& t) {
        const timespec times[2] = {t, t};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0) == 0);
    };
    WriteRaw(path, R"({"FontName": "Arial1"})");
    backdate(path, anHourAgo);
    // The wait is 2.1 s, just over the 2 s of the settled column.
    if (settled)
        QTest::qWait(2100);
    QCOMPARE(ReadSetting("FontName", ""), QStringLiteral("Arial1"));
    // The file is read twice, so anything kept from a read is in place before the edit.
    QCOMPARE(ReadSetting("FontName", ""), QStringLiteral("Arial1"));

    // "Arial2" is as long as "Arial1", so the edited file keeps its size.
    const QByteArray edited = R"({"FontName": "Arial2"})";
    switch (edit) {
    case RewrittenInPlace: {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite)); // no truncation: the size never changes
        QCOMPARE(f.write(edited), edited.size());
        f.close();
        // The file is backdated to the same time as before, so its size and times match the
        // earlier file.
        backdate(path, anHourAgo);
        break;
    }
    case Replaced:
        // The new contents are written under another name and renamed over the file, giving a new
        // inode with the same size and time.
        WriteRaw(path + ".new", edited);
        backdate(path + ".new", anHourAgo);
        QVERIFY(::rename(QFile::encodeName(path + ".new").constData(), QFile::encodeName(path).constData()) == 0);
        break;
    case Removed:
        QVERIFY(QFile::remove(path));
        break;
    }
    QCOMPARE(ReadSetting("FontName", "none"),
             edit == Removed ? QStringLiteral("none") : QStringLiteral("Arial2"));
}

// Each write is announced once the file holds the value; a failed one is not.
void TstSettings::writesAnnounced()
{
    QStringList announced;
    QList<int> heard;
    const QMetaObject::Connection c = connect(&Notifier(), &TSettingsNotifier::Changed, this,
                                              [&](const QString& name) {
                                                  announced << name;
                                                  heard << ReadSetting(name, -1);
                                              });
    // The guard disconnects on every exit, so a failed check never leaves connected a lambda that
    // captures locals.
    auto disconnect = qScopeGuard([&] { QObject::disconnect(c); });
    WriteSetting("Sounds", 2);
    WriteSetting("Sounds", 0);
    QCOMPARE(announced, QStringList({"Sounds", "Sounds"}));
    QCOMPARE(heard, QList<int>({2, 0}));

    Clean();
    // A plain file where the folder should be makes the next write fail.
    WriteRaw(Folder(), "not a folder");
    QVERIFY(!SettingsErrorOf([] { WriteSetting("Sounds", 1); }).isEmpty());
    // The failed write brings no third announcement.
    QCOMPARE(announced.size(), 2);
}

void TstSettings::unparsableFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("cut short") << QByteArray(R"({"Sounds": 2, "FontName": "Ver)");
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("bare string") << QByteArray("\"Sounds\"");
    // These 15 bytes begin with a zero byte, so the length has to be given.
    QTest::newRow("binary") << QByteArray("\x00\xFF\xFE{\"Sounds\":2}", 15);
    QTest::newRow("empty") << QByteArray();
}

void TstSettings::unparsableFile()
{
    QFETCH(QByteArray, contents);
    WriteRaw(FilePath(), contents);
    // An older .bad file is put in place first, to show that the next write replaces it.
    WriteRaw(FilePath() + ".bad", "older bad file");

    QCOMPARE(ReadSetting("Sounds", 1), 1);
    QCOMPARE(ReadSetting("FontName", "Arial"), QStringLiteral("Arial"));
    // Reading leaves the unparsable file as it was.
    QCOMPARE(ReadRaw(FilePath()), contents);

    WriteSetting("CellSize", 30);
    // The first write moves the unparsable contents to .bad, replacing the older file there, and
    // starts again from an empty object.
    QCOMPARE(ReadRaw(FilePath() + ".bad"), contents);
    QCOMPARE(StoredObject(), QJsonObject({{"CellSize", 30}}));
    QCOMPARE(ReadSetting("CellSize", 0), 30);

    // Once a good file is in place, the next write leaves the aside alone.
    WriteSetting("Sounds", 0);
    QCOMPARE(ReadRaw(FilePath() + ".bad"), contents);
    QCOMPARE(StoredObject(), QJsonObject({{"CellSize", 30}, {"Sounds", 0}}));
}

// A file the user may not read is kept like an unparsable one. Root reads
// anything, so as root the case runs as another user, in a home of its own.
void TstSettings::unreadableFile()
{
    const bool asRoot = ::geteuid() == 0;
    // As root, the case acts as user id 65534.
    const uid_t user = asRoot ? 65534 : ::geteuid();
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray savedHome = qgetenv("HOME");
    // The guard puts the effective user back before HOME, on every exit, including QSKIP and
    // failed checks.
    auto restore = qScopeGuard([&] {
        if (asRoot && ::geteuid() != 0)
            QVERIFY(::seteuid(0) == 0);
        qputenv("HOME", savedHome);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    // The settings path follows HOME, so this confirms the store is now inside the temporary home.
    QVERIFY(FilePath().startsWith(home.path()));

    const QByteArray contents = R"({"Sounds": 2, "FontName": "Verdana"})";
    WriteRaw(FilePath(), contents);
    const QByteArray file = QFile::encodeName(FilePath());
    const QByteArray folder = QFile::encodeName(Folder());
    // Mode 0200 lets the owner write the file but not read it.
    QVERIFY(::chmod(file.constData(), 0200) == 0);
    if (asRoot) {
        // The other user must be able to enter the home and must own the folder and the file, so
        // it can set the file aside and write a new one.
        QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), 0755) == 0);
        QVERIFY(::chown(folder.constData(), user, gid_t(-1)) == 0);
        QVERIFY(::chown(file.constData(), user, gid_t(-1)) == 0);
        if (::seteuid(user) != 0)
            QSKIP("cannot act as another user here");
    }

    // The unreadable file reads as defaults, and a write still succeeds.
    QCOMPARE(ReadSetting("Sounds", 1), 1);
    WriteSetting("CellSize", 30);
    QCOMPARE(ReadSetting("CellSize", 0), 30);

    if (asRoot)
        QVERIFY(::seteuid(0) == 0);
    // The aside is made readable before its contents are compared with what was written.
    QVERIFY(::chmod(QFile::encodeName(FilePath() + ".bad").constData(), 0600) == 0);
    QCOMPARE(ReadRaw(FilePath() + ".bad"), contents);
    QCOMPARE(StoredObject(), QJsonObject({{"CellSize", 30}}));
}

// A store that cannot be written names the value; reads still give defaults.
// The folder's place is taken by a plain file, which stops root too.
void TstSettings::writeFailure()
{
    WriteRaw(Folder(), "not a folder");
    QVERIFY(QFileInfo(Folder()).isFile());

    const QString message = SettingsErrorOf([] { WriteSetting("CellSize", 30); });
    QVERIFY2(message.contains(QLatin1String("CellSize")), qPrintable(message));
    // WriteBounds fails the same way and names its own key.
    QVERIFY(SettingsErrorOf([] { WriteBounds("MainBounds", 1, 2, 3, 4); })
                .contains(QLatin1String("MainBounds")));
    QCOMPARE(ReadSetting("CellSize", 5), 5);
}

void TstSettings::colourNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("value");
    // Named colours are numbers with red in the low byte: clRed is 0x0000FF and clBlue is
    // 0xFF0000.
    QTest::newRow("clBlack") << "clBlack" << 0x000000u;
    QTest::newRow("clMaroon") << "clMaroon" << 0x000080u;
    QTest::newRow("clGreen") << "clGreen" << 0x008000u;
    QTest::newRow("clOlive") << "clOlive" << 0x008080u;
    QTest::newRow("clNavy") << "clNavy" << 0x800000u;
    QTest::newRow("clPurple") << "clPurple" << 0x800080u;
    QTest::newRow("clTeal") << "clTeal" << 0x808000u;
    QTest::newRow("clGray") << "clGray" << 0x808080u;
    QTest::newRow("clSilver") << "clSilver" << 0xC0C0C0u;
    QTest::newRow("clRed") << "clRed" << 0x0000FFu;
    QTest::newRow("clLime") << "clLime" << 0x00FF00u;
    QTest::newRow("clYellow") << "clYellow" << 0x00FFFFu;
    QTest::newRow("clBlue") << "clBlue" << 0xFF0000u;
    QTest::newRow("clFuchsia") << "clFuchsia" << 0xFF00FFu;
    QTest::newRow("clAqua") << "clAqua" << 0xFFFF00u;
    QTest::newRow("clWhite") << "clWhite" << 0xFFFFFFu;
    QTest::newRow("clMoneyGreen") << "clMoneyGreen" << 0xC0DCC0u;
    QTest::newRow("clSkyBlue") << "clSkyBlue" << 0xF0CAA6u;
    QTest::newRow("clCream") << "clCream" << 0xF0FBFFu;
    QTest::newRow("clMedGray") << "clMedGray" << 0xA4A0A0u;
}

void TstSettings::colourNames()
{
    QFETCH(QString, name);
    QFETCH(uint, value);
    // Each named value prints as its name and reads back to the same number.
    QCOMPARE(ColorToString(value), name);
    QCOMPARE(uint(StringToColor(name)), value);
}

void TstSettings::colourNumbers_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QString>("text");
    // A value with no name prints as "$" followed by eight upper-case hex digits, and reads back.
    QTest::newRow("00C0C000") << 0x00C0C000u << "$00C0C000";
    QTest::newRow("00ABCDEF") << 0x00ABCDEFu << "$00ABCDEF";
    QTest::newRow("00000001") << 0x00000001u << "$00000001";
    QTest::newRow("high byte") << 0xFF000000u << "$FF000000";
    QTest::newRow("all bits") << 0xFFFFFFFFu << "$FFFFFFFF";
    QTest::newRow("white with high bit") << 0x80FFFFFFu << "$80FFFFFF";
}

void TstSettings::colourNumbers()
{
    QFETCH(uint, value);
    QFETCH(QString, text);
    QCOMPARE(ColorToString(value), text);
    QCOMPARE(uint(StringToColor(text)), value);
}

void TstSettings::colourReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("value");
    // 12632064 in decimal equals 0x00C0C000.
    QTest::newRow("decimal") << "12632064" << 0x00C0C000u;
    QTest::newRow("lower-case hex") << "$00c0c000" << 0x00C0C000u;
    QTest::newRow("short hex") << "$FF" << 0x000000FFu;
    QTest::newRow("0x hex") << "0x00C0C000" << 0x00C0C000u;
    QTest::newRow("zero") << "0" << 0u;
    // Negative decimals wrap to 32 bits: -1 is 0xFFFFFFFF and -2147483648 is 0x80000000.
    QTest::newRow("minus one") << "-1" << 0xFFFFFFFFu;
    QTest::newRow("smallest integer") << "-2147483648" << 0x80000000u;
}

void TstSettings::colourReading()
{
    QFETCH(QString, text);
    QFETCH(uint, value);
    QCOMPARE(uint(StringToColor(text)), value);
}

void TstSettings::badColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("unknown name") << "clPink";
    QTest::newRow("dollar alone") << "$";
    // Hex needs a "$" or "0x" prefix.
    QTest::newRow("hex without prefix") << "C0C0C0";
    QTest::newRow("trailing junk") << "12x";
    // No leading blank is accepted.
    QTest::newRow("leading space") << " 12";
    QTest::newRow("hex beyond 32 bits") << "$1FFFFFFFF";
    // 2147483648 fits in 32 unsigned bits but not in a signed int, so it is refused; a hex text
    // such as "$FFFFFFFF" may still set the high bit.
    QTest::newRow("decimal beyond 32 bits") << "2147483648";
    QTest::newRow("fraction") << "1.5";
}

void TstSettings::badColour()
{
    QFETCH(QString, text);
    QVERIFY(RaisesConvertError([&] { StringToColor(text); }));
}

void TstSettings::boundsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "-4,0,300,310" << true;
    // The int extremes are accepted in any part.
    QTest::newRow("largest") << "2147483647,-2147483648,0,0" << true;
    QTest::newRow("three parts") << "1,2,3" << false;
    QTest::newRow("five parts") << "1,2,3,4,5" << false;
    QTest::newRow("empty part") << "1,,3,4" << false;
    QTest::newRow("space") << "1, 2,3,4" << false;
    QTest::newRow("words") << "a,b,c,d" << false;
    QTest::newRow("empty") << "" << false;
    // This is one past the int maximum.
    QTest::newRow("too big") << "2147483648,0,0,0" << false;
}

void TstSettings::boundsText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    if (!valid) {
        QVERIFY(RaisesConvertError([&] { StringToBounds(text); }));
        return;
    }
    const TBounds b = StringToBounds(text);
    // Valid text prints back exactly as it was read.
    QCOMPARE(BoundsToString(b.Left, b.Top, b.Width, b.Height), text);
}

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
