#include "XwdSettings.h"

#include "XwdErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <ctime>
#include <limits>
#include <sys/stat.h>

namespace XwdSettings {

namespace {

struct Store {
    QJsonObject values;
    bool bad = false; // the file exists but does not parse as an object
};

// What stat() says about the file: any write, in place or by replacing it,
// changes one of these (a rename gives a new inode; writing or chmod moves
// the change time, which no one can set back).
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp StampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified = st.st_mtim;
    stamp.changed = st.st_ctim;
    return stamp;
}

// File times are only as fine as the file system's clock tick (a second or
// two on some), so two writes within one tick can leave the same stamp. A
// file read while its last change was that recent is read again next time.
constexpr std::int64_t SettleNs = 2'000'000'000;

std::int64_t Ns(const timespec& t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

bool Settled(const FileStamp& stamp)
{
    if (!stamp.exists)
        return true;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t last = std::max(Ns(stamp.modified), Ns(stamp.changed));
    return Ns(now) - last >= SettleNs;
}

Store Parse(const QString& path)
{
    Store s;
    QFile f(path);
    if (!f.exists())
        return s;
    // A file we may not read is as unknown as one that does not parse: a
    // write must move it aside, not replace it with a file of one value.
    if (!f.open(QIODevice::ReadOnly)) {
        s.bad = true;
        return s;
    }
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        s.bad = true;
    else
        s.values = doc.object();
    return s;
}

// The file as parsed last, kept while its stamp says it is unchanged.
struct Cache {
    QString path;
    FileStamp stamp;
    bool trusted = false;
    Store store;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

// The file as it is now: one stat when it has not changed since it was read.
Store Load()
{
    const QString path = FilePath();
    // Stamped before reading: a write racing the read then differs next time.
    const FileStamp stamp = StampOf(path);
    Cache& cache = TheCache();
    if (cache.trusted && cache.stamp == stamp && cache.path == path)
        return cache.store;
    cache.path = path;
    cache.stamp = stamp;
    cache.trusted = Settled(stamp);
    cache.store = Parse(path);
    return cache.store;
}

[[noreturn]] void WrongKind(const QString& name)
{
    throw ESettingsError(QStringLiteral("Invalid data type for '%1'").arg(name));
}

[[noreturn]] void CannotWrite(const QString& name)
{
    throw ESettingsError(QStringLiteral("Failed to set data for '%1'").arg(name));
}

void Write(const QString& name, const QJsonValue& value)
{
    Store s = Load();
    const QString path = FilePath();
    if (s.bad) {
        // Never overwrite a file we could not read: keep it beside the new one.
        const QString aside = path + QLatin1String(".bad");
        QFile::remove(aside);
        if (!QFile::rename(path, aside))
            CannotWrite(name);
    }
    s.values.insert(name, value);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        CannotWrite(name);
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        CannotWrite(name);
    f.write(QJsonDocument(s.values).toJson(QJsonDocument::Indented));
    if (!f.commit())
        CannotWrite(name);
    emit Notifier().Changed(name);
}

} // namespace

TSettingsNotifier& Notifier()
{
    static TSettingsNotifier notifier;
    return notifier;
}

QString FilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QLatin1String("/Lexaro32/Lexaro6Game.json");
}

QString ReadSetting(const QString& name, const QString& def)
{
    const Store s = Load();
    const auto it = s.values.constFind(name);
    if (it == s.values.constEnd())
        return def;
    if (!it->isString())
        WrongKind(name);
    return it->toString();
}

QString ReadSetting(const QString& name, const char* def)
{
    return ReadSetting(name, QString::fromUtf8(def));
}

int ReadSetting(const QString& name, int def)
{
    const Store s = Load();
    const auto it = s.values.constFind(name);
    if (it == s.values.constEnd())
        return def;
    if (!it->isDouble())
        WrongKind(name);
    const double d = it->toDouble();
    if (d != std::floor(d) || d < std::numeric_limits<std::int32_t>::min()
        || d > std::numeric_limits<std::int32_t>::max())
        WrongKind(name);
    return int(d);
}

void WriteSetting(const QString& name, const QString& value)
{
    Write(name, QJsonValue(value));
}

void WriteSetting(const QString& name, const char* value)
{
    Write(name, QJsonValue(QString::fromUtf8(value)));
}

void WriteSetting(const QString& name, int value)
{
    Write(name, QJsonValue(value));
}

void WriteBounds(const QString& name, int left, int top, int width, int height)
{
    WriteSetting(name, BoundsToString(left, top, width, height));
}

} // namespace XwdSettings

namespace {

struct NamedColor {
    const char* name;
    std::uint32_t value;
};

constexpr NamedColor ColorNames[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},
    {"clOlive", 0x008080},  {"clNavy", 0x800000},   {"clPurple", 0x800080},
    {"clTeal", 0x808000},   {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},
};

} // namespace

QString ColorToString(std::uint32_t color)
{
    for (const NamedColor& c : ColorNames)
        if (c.value == color)
            return QString::fromLatin1(c.name);
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

bool ParseInt32(const QString& text, std::int32_t* out)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t != text)
        return false;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t = t.mid(1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    if (t.isEmpty())
        return false;
    for (QChar ch : t)
        if (!(base == 16 ? ch.isDigit() || QStringLiteral("abcdefABCDEF").contains(ch)
                         : ch.isDigit()) || ch.unicode() > 127)
            return false;
    bool ok = false;
    const qulonglong v = t.toULongLong(&ok, base);
    if (!ok)
        return false;
    qlonglong value;
    if (base == 16) {
        // Hex spells the 32 bits directly, so $FFFFFFFF is -1.
        if (v > 0xFFFFFFFFull)
            return false;
        value = qlonglong(std::int32_t(std::uint32_t(v)));
        if (negative)
            value = -value;
    } else {
        if (v > 0x80000000ull)
            return false;
        value = negative ? -qlonglong(v) : qlonglong(v);
    }
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        return false;
    *out = std::int32_t(value);
    return true;
}

std::uint32_t StringToColor(const QString& text)
{
    for (const NamedColor& c : ColorNames)
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    std::int32_t v = 0;
    if (!ParseInt32(text, &v))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return std::uint32_t(v);
}

QString BoundsToString(int left, int top, int width, int height)
{
    return QStringLiteral("%1,%2,%3,%4").arg(left).arg(top).arg(width).arg(height);
}

TBounds StringToBounds(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    std::int32_t v[4];
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i)
        ok = ParseInt32(parts[i], &v[i]);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid window position").arg(text));
    return TBounds{v[0], v[1], v[2], v[3]};
}
