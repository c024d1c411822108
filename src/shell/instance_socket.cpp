#include "shell/instance_socket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>

#include <unistd.h>

namespace velmora {

namespace {

constexpr const char* kSocketName = "velmora-instance";
constexpr QFileDevice::Permissions kGroupOrOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// True when a program answers at socketPath.
bool SomeoneListens(const QString& socketPath) {
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    return probe.waitForConnected(kHandOverTimeoutMs);
}

}  // namespace

QString InstanceSocketPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime)) return {};
    const QFileInfo folder(runtime);
    if (!folder.isDir() || folder.ownerId() != ::getuid() ||
        (folder.permissions() & kGroupOrOthers))
        return {};
    return QDir(runtime).filePath(kSocketName);
}

std::optional<QString> ParseHandedPath(const QByteArray& message) {
    if (message.size() > kMaxHandedPathBytes) return std::nullopt;
    QByteArray bytes = message;
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.contains('\0') || bytes.contains('\n') || bytes.contains('\r')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString path = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    if (!path.isEmpty() && !QDir::isAbsolutePath(path)) return std::nullopt;
    return path;
}

bool HandToRunningInstance(const QString& socketPath, const QString& photoPath) {
    if (socketPath.isEmpty()) return false;
    const QByteArray message = photoPath.toUtf8() + '\n';
    if (message.size() > kMaxHandedPathBytes) return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kHandOverTimeoutMs)) return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(kHandOverTimeoutMs)) return false;
    // The program closes the connection once it has the whole line.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kHandOverTimeoutMs);
    return true;
}

InstanceServer::InstanceServer(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listen(const QString& socketPath) {
    // Listening would put a new socket in place of an answering one, so ask first.
    if (socketPath.isEmpty() || SomeoneListens(socketPath)) return false;
    QLocalServer::removeServer(socketPath);  // left by a program that ended without it
    if (!server_->listen(socketPath)) return false;
    // Owner-only whatever the umask made of it.
    return QFile::setPermissions(server_->fullServerName(),
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void InstanceServer::Accept() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::readyRead, this, [this, client] { Read(client); });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        // A client that never finishes its line is cut off.
        QTimer::singleShot(kHandOverTimeoutMs, client, [client] { client->abort(); });
        Read(client);
    }
}

void InstanceServer::Read(QLocalSocket* client) {
    if (client->bytesAvailable() > kMaxHandedPathBytes) {
        client->abort();  // longer than any path: not a message of ours
        return;
    }
    if (!client->canReadLine()) return;
    const std::optional<QString> path = ParseHandedPath(client->readLine(kMaxHandedPathBytes + 1));
    client->disconnectFromServer();
    if (path && open_) open_(*path);
}

}  // namespace velmora
