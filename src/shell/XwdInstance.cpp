/*
 * Lets a second start of the game pass its file names to the game already running, over a Unix
 * stream socket named per user and display. Listen binds the socket and has Accept register each
 * incoming connection with its own buffer. Read collects bytes until Encode's terminator arrives,
 * answers "ok", closes the connection and emits FilesRequested from the event loop. HandOver is
 * the sending side: it connects, writes the encoded list and waits for the answer, all within one
 * time limit.
 */
#include "XwdInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// File names, one a line in UTF-8, then an empty line.
constexpr qsizetype MaxRequestBytes = 64 * 1024;

// Each name ends with a newline and one more newline closes the list, so {"a.xwd"} becomes
// "a.xwd\n\n" and an empty list becomes "\n".
QByteArray Encode(const QStringList& files)
{
    QByteArray bytes;
    for (const QString& f : files)
        bytes += f.toUtf8() + '\n';
    return bytes + '\n';
}

// Matches Encode's terminator; the lone "\n" case is the empty list, which has no blank line
// before it.
bool Complete(const QByteArray& request)
{
    return request.endsWith("\n\n") || request == "\n";
}

// The address of path; false when it does not fit.
bool Address(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The path needs a byte left for the terminating zero, which the memset already wrote, hence
    // >= rather than >.
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

// Owns a descriptor and closes it on scope exit unless Release hands it on; copying is deleted so
// no two owners close the same descriptor.
class TFd {
public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

// Waits for fd to be ready for events, until the deadline; false on time-out.
bool WaitFor(int fd, short events, const QElapsedTimer& clock, int timeoutMs)
{
    for (;;) {
        // Every wait in one HandOver shares the deadline counted from clock start: with a 2000 ms
        // limit and 1500 ms gone, poll gets 500 ms.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0)
            return true;
        // EINTR retries with the time still left; a poll time-out loops once more and then ends at
        // left <= 0.
        if (n < 0 && errno != EINTR)
            return false;
    }
}

int Connect(const QString& path)
{
    sockaddr_un address;
    if (!Address(path, address))
        return -1;
    // Returns -1 when the path does not fit or nobody listens there.
    TFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0 || ::connect(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return -1;
    return fd.Release();
}

} // namespace

TXwdInstance::TXwdInstance(QObject* parent) : QObject(parent) {}

// The socket file is unlinked only when this object bound it, which FListener >= 0 tells.
TXwdInstance::~TXwdInstance()
{
    for (auto& [fd, client] : FClients) {
        delete client.Notifier;
        ::close(fd);
    }
    if (FListener >= 0) {
        delete FAcceptNotifier;
        ::close(FListener);
        ::unlink(QFile::encodeName(FPath).constData());
    }
}

QString TXwdInstance::SocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder, a per-user folder under the temporary directory is used.
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/lexaro-game-%1").arg(getuid());
    // The display keeps two desktop sessions of one user (and two test
    // servers) apart.
    QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    // For DISPLAY ":0" the name ends "/lexaro-game:0.socket".
    return folder + QStringLiteral("/lexaro-game") + display + QStringLiteral(".socket");
}

bool TXwdInstance::HandOver(const QStringList& files, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    TFd fd(Connect(SocketPath()));
    if (fd.Get() < 0)
        return false;
    const QByteArray request = Encode(files);
    qsizetype sent = 0;
    while (sent < request.size()) {
        if (!WaitFor(fd.Get(), POLLOUT, clock, timeoutMs))
            return false;
        // MSG_NOSIGNAL stops a peer that closed from raising SIGPIPE; a partial send only advances
        // sent.
        const ssize_t n = ::send(fd.Get(), request.constData() + sent, size_t(request.size() - sent),
                                 MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (n > 0)
            sent += n;
    }
    // The game answers once it has taken the request.
    QByteArray answer;
    // Reads until the three bytes "ok\n" arrived or the game closed the connection; only the
    // prefix is checked.
    while (answer.size() < 3) {
        if (!WaitFor(fd.Get(), POLLIN, clock, timeoutMs))
            return false;
        char buffer[16];
        const ssize_t n = ::recv(fd.Get(), buffer, sizeof buffer, 0);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            answer.append(buffer, n);
    }
    return answer.startsWith("ok");
}

bool TXwdInstance::Listen()
{
    const QString path = SocketPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    sockaddr_un address;
    if (!Address(path, address))
        return false;
    // Non-blocking, so the accept and receive loops end on EAGAIN instead of stalling the event
    // loop.
    TFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.Get() < 0)
        return false;
    // Applied only around bind, so the socket file is created owner-only; every path afterwards
    // restores the old mask.
    const mode_t old = ::umask(0077); // the user's own socket
    int rc = ::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (rc != 0 && errno == EADDRINUSE) {
        // A socket left by a game that crashed: nobody answers on it.
        if (const int probe = Connect(path); probe >= 0) {
            ::close(probe);
            ::umask(old);
            return false; // another game answers there
        }
        ::unlink(address.sun_path);
        // The stale file is removed and the bind tried once more; a second failure ends Listen.
        rc = ::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    ::umask(old);
    if (rc != 0 || ::listen(fd.Get(), 8) != 0)
        return false;
    // The descriptor is kept only after bind and listen succeeded.
    FListener = fd.Release();
    FPath = path;
    FAcceptNotifier = new QSocketNotifier(FListener, QSocketNotifier::Read, this);
    connect(FAcceptNotifier, &QSocketNotifier::activated, this, &TXwdInstance::Accept);
    return true;
}

void TXwdInstance::Accept()
{
    for (;;) {
        // Takes every waiting connection until accept4 fails, typically with EAGAIN once none is
        // left.
        const int fd = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        FClients[fd] = {notifier, {}};
        // The lambda holds only fd; Read looks it up, so a signal after Drop finds nothing and
        // returns.
        connect(notifier, &QSocketNotifier::activated, this, [this, fd]() { Read(fd); });
    }
}

void TXwdInstance::Read(int fd)
{
    const auto it = FClients.find(fd);
    if (it == FClients.end())
        return;
    QByteArray& buffer = it->second.Buffer;
    for (;;) {
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n > 0) {
            buffer.append(chunk, n);
            // Past 64 KiB the connection is closed unanswered, and HandOver then returns false.
            if (buffer.size() > MaxRequestBytes)
                return Drop(fd);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return Drop(fd); // closed before the request was whole, or failed
    }
    // An unfinished request keeps its buffer for the next read.
    if (!Complete(buffer))
        return;
    QStringList files;
    for (const QByteArray& line : buffer.split('\n'))
        if (!line.isEmpty())
            files << QString::fromUtf8(line);
    ::send(fd, "ok\n", 3, MSG_NOSIGNAL);
    Drop(fd);
    // Handed on from the event loop, not from inside this socket's signal:
    // opening may show a box.
    QMetaObject::invokeMethod(
        this, [this, files]() { emit FilesRequested(files); }, Qt::QueuedConnection);
}

void TXwdInstance::Drop(int fd)
{
    const auto it = FClients.find(fd);
    if (it == FClients.end())
        return;
    // Disabled first so the closed descriptor raises no more signals, and deleted later because
    // Drop may run inside that notifier's own signal.
    it->second.Notifier->setEnabled(false);
    it->second.Notifier->deleteLater();
    FClients.erase(it);
    ::close(fd);
}
