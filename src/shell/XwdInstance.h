#pragma once
// One game per desktop session. A puzzle opened from the file manager while
// the game runs goes to the running game instead of a second copy: the new
// process hands its file names over a local socket and ends.
//
// The socket lives in the user's runtime folder (XDG_RUNTIME_DIR, private to
// the user), so another user cannot reach it or take its place. It is a
// plain Unix socket watched by the event loop: Qt's network module would
// load several libraries into every start for this one socket.

#include <QObject>
#include <QStringList>

#include <map>

class QSocketNotifier;

class TXwdInstance : public QObject {
    Q_OBJECT
public:
    explicit TXwdInstance(QObject* parent = nullptr);
    ~TXwdInstance() override;

    // The socket's path for this user and desktop session.
    static QString SocketPath();
    // Hands files (absolute paths; none: just bring the game to the front)
    // to a running game. True when one took them.
    static bool HandOver(const QStringList& files, int timeoutMs = 2000);

    // Starts answering later starts; false when the socket cannot be made
    // (the game then simply runs on its own).
    bool Listen();

signals:
    // A later start asked for these files (possibly none).
    void FilesRequested(const QStringList& files);

private:
    void Accept();
    void Read(int fd);
    void Drop(int fd);

    int FListener = -1;
    QString FPath;
    QSocketNotifier* FAcceptNotifier = nullptr;
    struct TClient {
        QSocketNotifier* Notifier;
        QByteArray Buffer;
    };
    std::map<int, TClient> FClients;
};
