#include "XwdPuzzle.h"

#include "XwdErrors.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


QString EInOutError::TextOf(int code)
{
    switch (code) {
    case 2: return QStringLiteral("File not found");
    case 3: return QStringLiteral("Invalid filename");
    case 4: return QStringLiteral("Too many open files");
    case 5: return QStringLiteral("File access denied");
    case 100: return QStringLiteral("Read beyond end of file");
    case 101: return QStringLiteral("Disk full");
    default: return QStringLiteral("I/O error %1").arg(code);
    }
}

void TXwdPuzzle::SetClueRefs(int x, int y, std::uint16_t across, std::uint16_t down)
{
    if (!InRecord(x, y))
        return;
    std::uint8_t* p = ClueRefs[x - 1][y - 1];
    p[0] = std::uint8_t(across & 0xFF);
    p[1] = std::uint8_t(across >> 8);
    p[2] = std::uint8_t(down & 0xFF);
    p[3] = std::uint8_t(down >> 8);
}

int TXwdPuzzle::ClueLengthByte(int k) const
{
    if (k < 1 || k > XwdClueSlots)
        return 0;
    return ClueTexts[k - 1][0];
}

QByteArray TXwdPuzzle::ClueText(int k) const
{
    const int len = ClueLengthByte(k);
    if (len < 1 || len > XwdMaxClueLength)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(ClueTexts[k - 1] + 1), len);
}

void TXwdPuzzle::SetClueText(int k, const QByteArray& text)
{
    if (k < 1 || k > XwdClueSlots)
        return;
    const int len = int(qMin<qsizetype>(text.size(), XwdMaxClueLength));
    ClueTexts[k - 1][0] = std::uint8_t(len);
    std::memcpy(ClueTexts[k - 1] + 1, text.constData(), size_t(len));
}

void TXwdPuzzle::Clear()
{
    std::memset(this, 0, sizeof(*this));
}

namespace {

// Linux errors in the codes the game's messages know.
int CodeOfErrno(int e, bool writing)
{
    switch (e) {
    case ENOENT: return 2;
    case ENOTDIR: case ENAMETOOLONG: case EINVAL: case EILSEQ: case ELOOP: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: case EBUSY: return 5;
    case ENOSPC: case EDQUOT: case EFBIG: return 101;
    case EIO: return writing ? 29 : 30; // write fault, read fault
    default: return 1000 + e;            // clear of the codes above
    }
}

[[noreturn]] void RaiseErrno(bool writing)
{
    throw EInOutError(CodeOfErrno(errno, writing));
}

// The read-only attribute: a file nobody may write. Root ignores permission
// bits, so this is checked by hand to refuse such files for everyone.
bool IsReadOnly(const struct stat& st)
{
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

class FdCloser {
public:
    explicit FdCloser(int fd) : FFd(fd) {}
    ~FdCloser() { if (FFd >= 0) ::close(FFd); }
    int Release() { int fd = FFd; FFd = -1; return fd; }
private:
    int FFd;
};

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Overwrites the file's own bytes: one write of the record from the start,
// the file cut to the record's length, then fsync.
void WriteInPlace(const TXwdPuzzle& source, const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        RaiseErrno(true);
    FdCloser closer(fd);
    if (!WriteAll(fd, source.Bytes(), XwdRecordSize)
        || ::ftruncate(fd, off_t(XwdRecordSize)) != 0 || ::fsync(fd) != 0)
        RaiseErrno(true);
    if (::close(closer.Release()) != 0)
        RaiseErrno(true);
}

// The temporary file of a save: hidden beside the puzzle, and the six X
// are mkstemp's, which puts letters and digits in their place.
QString TempNameTemplate(const QString& puzzleName)
{
    return QLatin1Char('.') + puzzleName + QLatin1String(".XXXXXX");
}

bool IsLeftoverSaveName(const QString& name)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\..*\\.(?i:xwd)\\.[A-Za-z0-9]{6}")));
    return pattern.match(name).hasMatch();
}

} // namespace

int RemoveLeftoverSaveFiles(const QString& folder)
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir dir(folder);
    int removed = 0;
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsLeftoverSaveName(f.fileName()) || f.isSymLink() || !f.isFile()
            || f.size() > qint64(XwdRecordSize) || f.lastModified().toUTC() >= before)
            continue;
        if (QFile::remove(f.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

void LoadPuzzleRecord(TXwdPuzzle& dest, const QString& fileName)
{
    if (fileName.isEmpty())
        throw EInOutError(3);
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st;
    if (::stat(path.constData(), &st) == 0 && IsReadOnly(st))
        throw EInOutError(5);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        RaiseErrno(false);
    FdCloser closer(fd);

    TXwdPuzzle temp;
    size_t got = 0;
    while (got < XwdRecordSize) {
        const ssize_t n = ::read(fd, temp.Bytes() + got, XwdRecordSize - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            RaiseErrno(false);
        }
        if (n == 0)
            throw EInOutError(100);
        got += size_t(n);
    }
    dest = temp;
}

void SavePuzzleRecord(const TXwdPuzzle& source, const QString& fileName)
{
    if (fileName.isEmpty())
        throw EInOutError(3);

    // Write through a symbolic link to the file it names.
    QString target = fileName;
    QFileInfo info(fileName);
    if (info.isSymLink()) {
        const QString canonical = info.canonicalFilePath();
        target = canonical.isEmpty() ? info.symLinkTarget() : canonical;
    }
    const QByteArray path = QFile::encodeName(target);

    struct stat old;
    const bool exists = ::stat(path.constData(), &old) == 0;
    if (exists && (S_ISDIR(old.st_mode) || IsReadOnly(old)))
        throw EInOutError(5);

    // Writing in place exists for the two cases the atomic path cannot serve:
    // a folder the player may not create files in, holding a puzzle file that
    // is writable (without it the unsaved letters could never be saved, and
    // since they are saved before every open, no other puzzle could be opened
    // either), and a file with several hard links, which a rename would split
    // from its other names. A write that fails half-way can damage the old
    // file there, so the path is taken only when the atomic one is impossible.
    if (exists && old.st_nlink > 1) {
        WriteInPlace(source, path);
        return;
    }
    const QFileInfo targetInfo(target);
    QByteArray tmpl = QFile::encodeName(targetInfo.absolutePath() + QLatin1Char('/')
                                        + TempNameTemplate(targetInfo.fileName()));
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (!exists)
            RaiseErrno(true);
        WriteInPlace(source, path);
        return;
    }
    FdCloser closer(fd);
    auto fail = [&]() {
        const int e = errno;
        ::unlink(tmpl.constData());
        errno = e;
        RaiseErrno(true);
    };

    if (!WriteAll(fd, source.Bytes(), XwdRecordSize) || ::fsync(fd) != 0)
        fail();
    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give the file away; keeping our own ownership is fine.
        }
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0)
        fail();
    if (::close(closer.Release()) != 0)
        fail();
    if (::rename(tmpl.constData(), path.constData()) != 0)
        fail();
    // Make the rename itself durable; a failure here loses nothing already written.
    const int dirFd = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}


int AsciiUpper(int code)
{
    return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}

QString AsciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& ch : out)
        ch = QChar(char16_t(AsciiUpper(ch.unicode())));
    return out;
}

QString PuzzleTitle(const QString& fileName)
{
    QString title = QFileInfo(fileName).fileName();
    title.chop(4);
    return AsciiUpper(title);
}
