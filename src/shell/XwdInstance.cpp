#include "XwdInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace {

// File names, one a line in UTF-8, then an empty line.
constexpr qint64 MaxRequestBytes = 64 * 1024;

QByteArray Encode(const QStringList& files)
{
    QByteArray bytes;
    for (const QString& f : files)
        bytes += f.toUtf8() + '\n';
    return bytes + '\n';
}

} // namespace

TXwdInstance::TXwdInstance(QObject* parent) : QObject(parent), FServer(new QLocalServer(this))
{
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TXwdInstance::Accept);
}

QString TXwdInstance::SocketPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/lexaro-game-%1").arg(getuid());
    // The display keeps two desktop sessions of one user (and two test
    // servers) apart.
    QString display = qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY"));
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder + QStringLiteral("/lexaro-game") + display + QStringLiteral(".socket");
}

bool TXwdInstance::HandOver(const QStringList& files, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(Encode(files));
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The game answers once it has taken the request.
    return socket.waitForReadyRead(timeoutMs) && socket.readAll().startsWith("ok");
}

bool TXwdInstance::Listen()
{
    const QString path = SocketPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (FServer->listen(path))
        return true;
    // A socket left by a game that crashed: nobody answers on it.
    if (FServer->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(200))
            return false; // another game answers there
        QLocalServer::removeServer(path);
        return FServer->listen(path);
    }
    return false;
}

void TXwdInstance::Accept()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer]() {
            *buffer += socket->readAll();
            if (buffer->size() > MaxRequestBytes) {
                socket->abort();
                return;
            }
            if (!buffer->endsWith("\n\n") && *buffer != "\n")
                return;
            QStringList files;
            for (const QByteArray& line : buffer->split('\n'))
                if (!line.isEmpty())
                    files << QString::fromUtf8(line);
            buffer->clear();
            socket->write("ok\n");
            socket->flush();
            // Handed on from the event loop, not from inside this socket's
            // signal: opening may show a box, and the socket can go while
            // the box is up.
            QMetaObject::invokeMethod(
                this, [this, files]() { emit FilesRequested(files); }, Qt::QueuedConnection);
        });
    }
}
