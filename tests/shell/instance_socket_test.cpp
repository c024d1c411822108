// The one-program socket: where it lives, what a message may be, and a second start's photo
// reaching the first program.
#include "shell/instance_socket.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

namespace velmora {
namespace {

class RuntimeFolder : public ::testing::Test {
protected:
    RuntimeFolder() : saved_(qgetenv("XDG_RUNTIME_DIR")) {
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
    }
    ~RuntimeFolder() override { qputenv("XDG_RUNTIME_DIR", saved_); }

    // Hands the photo over from another thread, as a second program would, while this one
    // runs its event loop; the server's answers come in here.
    bool HandOver(const QString& socketPath, const QByteArray& message) {
        bool done = false;
        std::thread client([&] {
            QLocalSocket socket;
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(kHandOverTimeoutMs)) {
                socket.write(message);
                socket.waitForBytesWritten(kHandOverTimeoutMs);
                socket.waitForDisconnected(kHandOverTimeoutMs);
            }
            done = true;
        });
        const bool finished = QTest::qWaitFor([&] { return done; }, 5000);
        client.join();
        return finished;
    }

    QTemporaryDir dir_;
    QByteArray saved_;
    QStringList opened_;
};

TEST_F(RuntimeFolder, TheSocketLivesInAnOwnerOnlyRuntimeFolderOrNowhere) {
    EXPECT_EQ(InstanceSocketPath(), dir_.filePath("velmora-instance"));

    QTemporaryDir shared;
    QFile::setPermissions(shared.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup | QFileDevice::WriteOther);
    const struct {
        const char* what;
        QByteArray value;
    } refused[] = {{"unset", {}},
                   {"relative", "run/user"},
                   {"missing", dir_.filePath("gone").toUtf8()},
                   {"open to others", shared.path().toUtf8()}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        if (c.value.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", c.value);
        EXPECT_EQ(InstanceSocketPath(), QString());
    }
    EXPECT_FALSE(HandToRunningInstance(QString(), "/a.jpg"));
    InstanceServer server([](const QString&) {});
    EXPECT_FALSE(server.Listen(QString()));
}

TEST(HandedPath, OnlyAnAbsolutePathOnOneLineIsTaken) {
    const struct {
        const char* what;
        QByteArray message;
        std::optional<QString> path;
    } cases[] = {
        {"absolute", "/home/me/beach.jpg\n", "/home/me/beach.jpg"},
        {"without its line end", "/home/me/beach.jpg", "/home/me/beach.jpg"},
        {"non-ASCII", "/home/me/\xc3\xa9t\xc3\xa9.jpg\n", QString::fromUtf8("/home/me/été.jpg")},
        {"empty: only the window", "\n", QString()},
        {"relative", "beach.jpg\n", std::nullopt},
        {"two lines", "/a.jpg\n/b.jpg\n", std::nullopt},
        {"NUL inside", QByteArray("/a.jpg\0/b", 9), std::nullopt},
        {"not UTF-8", "/a\xff.jpg\n", std::nullopt},
        {"too long", "/" + QByteArray(kMaxHandedPathBytes, 'a'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ParseHandedPath(c.message), c.path);
    }
}

TEST_F(RuntimeFolder, ASecondStartHandsItsPhotoToTheFirstThroughAnOwnerOnlySocket) {
    InstanceServer server([this](const QString& path) { opened_ << path; });
    const QString path = InstanceSocketPath();
    ASSERT_TRUE(server.Listen(path));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(HandOver(path, "/photos/beach.jpg\n"));
    ASSERT_TRUE(HandOver(path, "\n"));
    // Outside input that is no path of ours opens nothing.
    ASSERT_TRUE(HandOver(path, "beach.jpg\n"));
    ASSERT_TRUE(HandOver(path, QByteArray(kMaxHandedPathBytes + 10, '/')));
    QTest::qWait(50);
    EXPECT_EQ(opened_, QStringList({"/photos/beach.jpg", ""}));

    // While it listens, no second program takes the socket over.
    InstanceServer second([](const QString&) {});
    EXPECT_FALSE(second.Listen(path));
}

TEST_F(RuntimeFolder, ASocketLeftByAnEndedProgramIsReplacedAndNoListenerMeansNoHandOver) {
    const QString path = InstanceSocketPath();
    EXPECT_FALSE(HandToRunningInstance(path, "/a.jpg"));
    // A socket file nobody listens at, as a program that was killed leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                 sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(HandToRunningInstance(path, "/a.jpg"));

    InstanceServer server([this](const QString& p) { opened_ << p; });
    ASSERT_TRUE(server.Listen(path));
    ASSERT_TRUE(HandOver(path, "/b.jpg\n"));
    QTest::qWait(50);
    EXPECT_EQ(opened_, QStringList({"/b.jpg"}));
}

}  // namespace
}  // namespace velmora
