/*
 * Lets a second start hand its photo path to the instance already running, over a local socket in
 * the user's runtime folder. The sender writes one UTF-8 line ending in a newline and waits for
 * the connection to close; the server reads that line, closes, and passes the parsed path to its
 * callback. Both sides look at the socket file first and ask who is listening before they rely on
 * it. When a step fails they return false, and a reason is logged only if something other than the
 * user's own socket or listener is in the way, or a stale socket cannot be removed.
 */
#include "shell/instance_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

constexpr const char* kSocketName = "velmora-instance";
// One of these bits is enough to rule out the runtime folder: mode 0700 passes, 0750 does not.
constexpr QFileDevice::Permissions kGroupOrOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

Q_LOGGING_CATEGORY(lcInstance, "velmora.instance")

// What is at the socket's path, and whether it is the user's own socket.
enum class SocketFile { kMissing, kOwnSocket, kOther };

// Uses lstat, so a symbolic link at the path is judged as a link and counts as kOther, whatever it
// points to. The reason is filled in only for kOther.
SocketFile LookAt(const QString& socketPath, QString& why) {
    struct stat status {};
    if (::lstat(QFile::encodeName(socketPath).constData(), &status) != 0) {
        return errno == ENOENT ? SocketFile::kMissing
                               : (why = std::strerror(errno), SocketFile::kOther);
    }
    if (!S_ISSOCK(status.st_mode)) {
        why = "it is not a socket";
        return SocketFile::kOther;
    }
    if (status.st_uid != ::getuid()) {
        why = QString("the socket belongs to user %1").arg(status.st_uid);
        return SocketFile::kOther;
    }
    return SocketFile::kOwnSocket;
}

void RunsAlone(const QString& socketPath, const QString& why) {
    qCWarning(lcInstance).noquote() << "runs without handing over at " + socketPath + ": " + why;
}

// True when the program at the other end of a connected socket runs as this user.
bool PeerIsOwnUser(const QLocalSocket& socket, QString& why) {
    // The kernel supplies these credentials, so the answer does not depend on anything the other
    // program sends.
    struct ucred peer {};
    socklen_t size = sizeof(peer);
    if (::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer,
                     &size) != 0) {
        why = QString("its listener cannot be asked who it is: ") + std::strerror(errno);
        return false;
    }
    if (peer.uid != ::getuid()) {
        why = QString("its listener runs as user %1").arg(peer.uid);
        return false;
    }
    return true;
}

// Connected to a listener of the user's own at socketPath; false (with why) for another's.
bool ConnectToOwn(QLocalSocket& socket, const QString& socketPath, QString& why) {
    socket.connectToServer(socketPath);
    // Returns with the reason still empty, which callers read as nobody answering, as opposed to a
    // listener that was refused.
    if (!socket.waitForConnected(kHandOverTimeoutMs)) return false;
    if (PeerIsOwnUser(socket, why)) return true;
    socket.abort();
    return false;
}

}  // namespace

QString InstanceSocketPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An empty path switches the feature off on both sides, as HandToRunningInstance and Listen
    // each return false for it.
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime)) return {};
    const QFileInfo folder(runtime);
    if (!folder.isDir() || folder.ownerId() != ::getuid() ||
        (folder.permissions() & kGroupOrOthers))
        return {};
    return QDir(runtime).filePath(kSocketName);
}

std::optional<QString> ParseHandedPath(const QByteArray& message) {
    // The limit counts the newline too, as does the sender's check in HandToRunningInstance.
    if (message.size() > kMaxHandedPathBytes) return std::nullopt;
    QByteArray bytes = message;
    // Only one newline is taken off, so "/a.jpg\n" gives "/a.jpg" while "/a.jpg\n\n" is refused by
    // the next test.
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.contains('\0') || bytes.contains('\n') || bytes.contains('\r')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString path = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    // An empty path is valid and means that no photo was named. A relative one is refused because
    // the two processes may have different working folders.
    if (!path.isEmpty() && !QDir::isAbsolutePath(path)) return std::nullopt;
    return path;
}

bool HandToRunningInstance(const QString& socketPath, const QString& photoPath) {
    if (socketPath.isEmpty()) return false;
    const QByteArray message = photoPath.toUtf8() + '\n';
    if (message.size() > kMaxHandedPathBytes) return false;
    QString why;
    const SocketFile found = LookAt(socketPath, why);
    if (found != SocketFile::kOwnSocket) {
        // A missing socket is the ordinary case of no instance running, so it is not logged.
        if (found == SocketFile::kOther) RunsAlone(socketPath, why);
        return false;
    }
    QLocalSocket socket;
    if (!ConnectToOwn(socket, socketPath, why)) {
        if (!why.isEmpty()) RunsAlone(socketPath, why);
        return false;
    }
    socket.write(message);
    if (!socket.waitForBytesWritten(kHandOverTimeoutMs)) return false;
    // The program closes the connection once it has the whole line.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverTimeoutMs);
    // True means the line was written, not that the other side accepted it; running out of time
    // while waiting for the close does not change the result.
    return true;
}

InstanceServer::InstanceServer(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)), server_(new QLocalServer(this)) {
    // Has to be set before listen, which is when Qt applies it.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listen(const QString& socketPath) {
    if (socketPath.isEmpty()) return false;
    QString why;
    const SocketFile found = LookAt(socketPath, why);
    if (found == SocketFile::kOther) {
        RunsAlone(socketPath, why);
        return false;
    }
    if (found == SocketFile::kOwnSocket) {
        // Listening would put a new socket in place of an answering one, so ask first.
        QLocalSocket probe;
        // Three outcomes are told apart here. A connection means another instance already serves,
        // so this returns false without a log line; a filled reason means a foreign listener,
        // which is logged; neither means nobody answers, and the socket file counts as stale.
        if (ConnectToOwn(probe, socketPath, why) || !why.isEmpty()) {
            if (!why.isEmpty()) RunsAlone(socketPath, why);
            return false;
        }
        // Left by a program of ours that ended without removing it.
        if (::unlink(QFile::encodeName(socketPath).constData()) != 0) {
            RunsAlone(socketPath,
                      QString("its stale socket cannot be removed: ") + std::strerror(errno));
            return false;
        }
    }
    if (!server_->listen(socketPath)) return false;
    // Owner-only whatever the umask made of it.
    return QFile::setPermissions(server_->fullServerName(),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void InstanceServer::Accept() {
    // Takes every waiting connection, as several may have queued up before this slot runs.
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Read(client); });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        // A client that never finishes its line is cut off.
        QTimer::singleShot(kHandOverTimeoutMs, client, [client] { client->abort(); });
        // The line may have arrived before readyRead was connected, and then no further signal
        // would announce it.
        Read(client);
    }
}

void InstanceServer::Read(QLocalSocket* client) {
    // Checked before looking for a newline, so a client that keeps sending without one is cut off
    // as soon as it passes the limit.
    if (client->bytesAvailable() > kMaxHandedPathBytes) {
        client->abort();  // longer than any path: not a message of ours
        return;
    }
    // Part of a line stays in the socket's buffer until the next readyRead calls this again.
    if (!client->canReadLine()) return;
    const std::optional<QString> path = ParseHandedPath(client->readLine(kMaxHandedPathBytes + 1));
    // Closing comes before the callback because the sender waits for it; otherwise it would be
    // held up while the photo opens. A refused message closes the connection in the same way,
    // without calling back.
    client->disconnectFromServer();
    if (path && open_) open_(*path);
}

}  // namespace velmora
