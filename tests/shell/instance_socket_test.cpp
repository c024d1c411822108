// The one-program socket: where it lives, what a message may be, and a second start's photo
// reaching the first program.
#include "shell/instance_socket.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

namespace velmora {
namespace {

// Gives each test its own temporary runtime folder through XDG_RUNTIME_DIR, so
// InstanceSocketPath() never points at a real one. The server callbacks append to opened_, which
// belongs to the fixture and so outlives the servers made in test bodies.
class RuntimeFolder : public ::testing::Test {
protected:
    // saved_ is read in the initializer list because the body overwrites the variable.
    RuntimeFolder() : saved_(qgetenv("XDG_RUNTIME_DIR")) {
        // Owner-only access is a precondition: InstanceSocketPath() gives no path for a folder
        // open to others.
        QFile::setPermissions(
            dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir_.path().toUtf8());
    }
    ~RuntimeFolder() override { qputenv("XDG_RUNTIME_DIR", saved_); }

    // Hands the photo over from another thread, as a second program would, while this one
    // runs its event loop; the server's answers come in here.
    bool HandOver(const QString& socketPath, const QByteArray& message) {
        bool done = false;
        // Writes raw bytes instead of calling HandToRunningInstance, so a test can send malformed
        // messages too. The results of the waits are ignored: HandOver's return value says only
        // that the client finished in time, and what arrived must be checked in opened_.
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
        // qWaitFor keeps this thread's event loop running, which the server needs to accept and
        // read. Going straight to join() would block it until the client's waits ran out.
        const bool finished = QTest::qWaitFor([&] { return done; }, 5000);
        // Joined even after a timeout: the thread uses done, socketPath and message by reference,
        // and destroying a joinable std::thread ends the process.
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
    // Mode 0752: the group may list and enter, others may write.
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
        // The empty value stands for "unset" and needs qunsetenv, since qputenv would leave the
        // variable set but empty on Unix.
        if (c.value.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", c.value);
        EXPECT_EQ(InstanceSocketPath(), QString());
    }
    // An empty path is the answer for "nowhere", so both the sending and the listening side must
    // fail on it.
    EXPECT_FALSE(HandToRunningInstance(QString(), "/a.jpg"));
    InstanceServer server([](const QString&) {});
    EXPECT_FALSE(server.Listen(QString()));
}

TEST(HandedPath, OnlyAnAbsolutePathOnOneLineIsTaken) {
    // The NUL case gives its length, 6 + 1 + 2 = 9 bytes, because the array would otherwise end at
    // the NUL. The too long case is the slash plus kMaxHandedPathBytes letters, one byte over the
    // limit.
    const struct {
        const char* what;
        QByteArray message;
        // Two kinds of nothing: an empty string is a valid message that names no photo, nullopt is
        // a message to be refused.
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
    // The mask drops the file type bits, leaving read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    ASSERT_TRUE(HandOver(path, "/photos/beach.jpg\n"));
    ASSERT_TRUE(HandOver(path, "\n"));
    // Outside input that is no path of ours opens nothing.
    ASSERT_TRUE(HandOver(path, "beach.jpg\n"));
    // Starts with a slash and has no second line, so its length is what rules it out.
    ASSERT_TRUE(HandOver(path, QByteArray(kMaxHandedPathBytes + 10, '/')));
    // Runs the event loop a little longer, so that a late callback would still show up in opened_.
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
    // bind() creates the socket file and close() does not remove it. Without a listen() in
    // between, the file stays behind and connections to it are refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(HandToRunningInstance(path, "/a.jpg"));

    InstanceServer server([this](const QString& p) { opened_ << p; });
    // A plain bind fails on an existing file, so Listen has to clear the dead socket first; the
    // hand-over below shows that the new one works.
    ASSERT_TRUE(server.Listen(path));
    ASSERT_TRUE(HandOver(path, "/b.jpg\n"));
    QTest::qWait(50);
    EXPECT_EQ(opened_, QStringList({"/b.jpg"}));
}

TEST_F(RuntimeFolder, AnyOtherFileAtThePathIsLeftAsItIsAndTheProgramRunsAlone) {
    const QString path = InstanceSocketPath();
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("a folder")));
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a regular file",
         [&] {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
         }},
        {"a directory", [&] { return QDir().mkdir(path); }},
        {"a link to a folder", [&] { return QFile::link(dir_.filePath("a folder"), path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        struct stat before {};
        // lstat describes a link itself; stat would follow it and report the folder behind it.
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);

        EXPECT_FALSE(HandToRunningInstance(path, "/a.jpg"));
        InstanceServer server([](const QString&) {});
        EXPECT_FALSE(server.Listen(path));

        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // The same inode shows that the file was not deleted and made anew with the same mode.
        EXPECT_EQ(after.st_ino, before.st_ino);
        // The path must be free again for the next case. The link takes the other branch, as its
        // lstat mode is not a directory's, and only the link is removed.
        if (S_ISDIR(after.st_mode)) {
            QDir().rmdir(path);
        } else {
            QFile::remove(path);
        }
    }
    EXPECT_TRUE(QDir(dir_.filePath("a folder")).exists());
}

// A listener run as another user (nobody) in a child process, in a folder anyone may enter;
// the child writes to `result` how many bytes it was sent within a second and a half.
class ForeignListener {
public:
    explicit ForeignListener(const QString& socketPath) {
        // On this early return ready_ stays false and child_ stays -1, so the destructor has
        // nothing to end.
        if (::geteuid() != 0 || ::pipe(result_) != 0) return;
        // Everything the child needs is made before it is forked off this threaded program.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(socketPath).constData(),
                     sizeof(address.sun_path) - 1);
        child_ = ::fork();
        if (child_ == 0) RunChild(address);
        ::close(result_[1]);
        // Blocks until the child listens or exits. The parent's copy of the write end is closed
        // above, so a child that fails gives end of file here instead of a hang.
        char ready = 0;
        ready_ = ::read(result_[0], &ready, 1) == 1 && ready == 'r';
    }
    ~ForeignListener() {
        // The check matters: kill() with -1 would signal every process this user may signal, and
        // the test runs as root.
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
    }
    bool Ready() const { return ready_; }
    // The bytes the listener was sent.
    int Received() {
        // Blocks until the child's listening time is over; -1 means that it ended without
        // reporting a count.
        int count = -1;
        return ::read(result_[0], &count, sizeof(count)) == sizeof(count) ? count : -1;
    }

private:
    [[noreturn]] void RunChild(const sockaddr_un& address) {
        ::close(result_[0]);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The group is changed first, since the right to do so goes with the root user. Binding
        // comes after both, so the socket file belongs to the other user.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0 ||
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(fd, 4) != 0 || ::write(result_[1], "r", 1) != 1) {
            ::_exit(1);
        }
        int received = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
        while (std::chrono::steady_clock::now() < until) {
            pollfd wait{fd, POLLIN, 0};
            // The short timeout lets the loop look at its deadline again when nobody connects.
            if (::poll(&wait, 1, 50) != 1) continue;
            const int client = ::accept(fd, nullptr, nullptr);
            char bytes[256];
            pollfd data{client, POLLIN, 0};
            while (::poll(&data, 1, 200) == 1) {
                const ssize_t got = ::read(client, bytes, sizeof(bytes));
                if (got <= 0) break;
                received += static_cast<int>(got);
            }
            ::close(client);
        }
        (void)!::write(result_[1], &received, sizeof(received));
        ::_exit(0);
    }

    // The child writes to [1], first the byte 'r' once it listens, then its int count; the parent
    // reads both from [0] in that order.
    int result_[2] = {-1, -1};
    pid_t child_ = -1;
    bool ready_ = false;
};

TEST(ForeignSocket, AListenerOfAnotherUserIsNeverToldThePhoto) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a listener of another user needs root";
    struct Case {
        const char* what;
        bool ownFile;  // the socket file given to this user, its listener still another's
    };
    for (const Case c : {Case{"its socket file another's", false},
                         Case{"its socket file ours, its program another's", true}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir open;
        // The other user must be able to create its socket here. The path is built by hand, as
        // InstanceSocketPath() refuses such a folder.
        ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
        const QString path = open.filePath("velmora-instance");
        ForeignListener listener(path);
        ASSERT_TRUE(listener.Ready());
        if (c.ownFile) {
            // With the file now owned by this user, its owner no longer gives the listener away;
            // the refusal has to come from who is listening.
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, 0), 0);
        }

        EXPECT_FALSE(HandToRunningInstance(path, "/secret/photo.jpg"));
        InstanceServer server([](const QString&) {});
        EXPECT_FALSE(server.Listen(path));
        // Read after both calls, so the count covers what either of them sent. A connection alone
        // is allowed, a single byte is not.
        EXPECT_EQ(listener.Received(), 0);
        struct stat status {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
    }
}

}  // namespace
}  // namespace velmora
