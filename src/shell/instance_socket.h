#pragma once
// One program per user session. The first start listens on a local socket in the user's
// runtime folder; a later start hands its photo path over there and ends instead of running a
// second program. Without a usable runtime folder every start runs on its own.
//
// A message is one absolute path in UTF-8 ended by "\n" (an empty line: no photo, only bring
// the window forward). It comes from outside the program, so it is only ever taken as the name
// of a file to open as a photo, and anything longer than kMaxHandedPathBytes is dropped.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace velmora {

inline constexpr int kMaxHandedPathBytes = 4096;
inline constexpr int kHandOverTimeoutMs = 2000;

// $XDG_RUNTIME_DIR/velmora-instance; empty when XDG_RUNTIME_DIR is unset, not absolute, or not
// an existing folder that only its owner may enter.
QString InstanceSocketPath();

// The path a message names: none when it is too long, not valid UTF-8, holds a NUL or a line
// break before its end, or names a relative path. An empty message gives an empty path.
std::optional<QString> ParseHandedPath(const QByteArray& message);

// Hands `photoPath` (absolute, or empty) to the program listening at socketPath. True when one
// took the message; false when none listens there. Only a listener of the user's own is told
// anything: the socket file and the program at its other end (its peer credentials) must be
// the user's; otherwise false, and the log says why.
bool HandToRunningInstance(const QString& socketPath, const QString& photoPath);

class InstanceServer : public QObject {
    Q_OBJECT
public:
    // `open` gets each accepted message's path.
    explicit InstanceServer(std::function<void(const QString&)> open, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Listens at socketPath, readable and writable by the owner only. A socket of the user's
    // own left by a program that ended without removing it is replaced; one that answers is
    // kept and false is returned. Anything else there (another user's socket, a file of any
    // other kind) is left as it is, false is returned and the log says why. False too for an
    // empty path.
    bool Listen(const QString& socketPath);

private:
    void Accept();
    void Read(QLocalSocket* client);

    std::function<void(const QString&)> open_;
    QLocalServer* server_ = nullptr;
};

}  // namespace velmora
