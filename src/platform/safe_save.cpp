#include "platform/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace velmora::platform {

namespace {

constexpr const char* kTemporarySuffix = ".saving";
constexpr int kNameAttempts = 100;

QString ErrnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

// Why the thing at the path cannot be replaced by a file, or empty when it can (nothing
// there, a regular file, or a symbolic link, which is replaced itself).
QString Refusal(const struct stat& status) {
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return {};
    if (S_ISDIR(status.st_mode)) return "it is a directory";
    if (S_ISFIFO(status.st_mode)) return "it is a named pipe";
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "it is a device";
    if (S_ISSOCK(status.st_mode)) return "it is a socket";
    return "it is not a regular file";
}

QString RandomPart() {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i) {
        part += QChar::fromLatin1(kLetters[QRandomGenerator::global()->bounded(62)]);
    }
    return part;
}

struct Temporary {
    int descriptor = -1;
    QByteArray name;
};

// A new file of our own beside the path: O_EXCL makes it, never opens one that is there
// (a link planted under the name included).
Temporary CreateTemporary(const QFileInfo& target, QString& why) {
    const QString folder = target.path();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name =
            folder + "/." + target.fileName() + "." + RandomPart() + kTemporarySuffix;
        const QByteArray encoded = QFile::encodeName(name);
        const int descriptor =
            ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) return {descriptor, encoded};
        if (errno != EEXIST) {
            why = ErrnoText(errno);
            return {};
        }
    }
    why = "no free temporary name";
    return {};
}

// Writes through a QFile on the descriptor, then flushes and syncs it; the descriptor stays
// open for the caller to close.
bool WriteAll(int descriptor, const FileWriter& write, QString& why) {
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        why = file.errorString();
        return false;
    }
    QString writerWhy;
    const bool written = write(file, writerWhy);
    const bool flushed = written && file.flush();
    if (!written || !flushed || file.error() != QFileDevice::NoError) {
        // The file's own error (a full disk) says more than a writer that met it.
        why = file.error() != QFileDevice::NoError ? file.errorString()
              : !writerWhy.isEmpty()               ? writerWhy
                                                   : QString("the content could not be made");
        return false;
    }
    if (::fsync(descriptor) != 0) {
        why = ErrnoText(errno);
        return false;
    }
    return true;
}

}  // namespace

OutputResult SaveFileSafely(const QString& path, const FileWriter& write) {
    const auto cannotWrite = [&path](const QString& why) {
        return OutputResult::Failed("cannot write " + path + ": " + why, path);
    };
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty()) return OutputResult::Failed("cannot write a file without a name");
    struct stat status {};
    const bool exists = ::lstat(encoded.constData(), &status) == 0;
    const QString refusal = exists            ? Refusal(status)
                            : errno == ENOENT ? QString()
                                              : ErrnoText(errno);
    if (!refusal.isEmpty()) return cannotWrite(refusal);

    QString why;
    const Temporary temporary = CreateTemporary(QFileInfo(path), why);
    if (temporary.descriptor < 0) return cannotWrite(why);
    // A file that is replaced keeps its permissions.
    if (exists && S_ISREG(status.st_mode)) ::fchmod(temporary.descriptor, status.st_mode & 07777);
    bool ok = WriteAll(temporary.descriptor, write, why);
    if (::close(temporary.descriptor) != 0 && ok) {
        why = ErrnoText(errno);
        ok = false;
    }
    if (ok && std::rename(temporary.name.constData(), encoded.constData()) != 0) {
        why = ErrnoText(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.name.constData());
        return cannotWrite(why);
    }
    return OutputResult::Made("the file", path);
}

QString SaveRefusal(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) return Refusal(status);
    return errno == ENOENT ? QString() : ErrnoText(errno);
}

QString FollowLinkToOwnFile(const QString& path) {
    // As many links as the system itself follows in one path.
    constexpr int kMostLinks = 40;
    const uid_t user = ::geteuid();
    QString at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        const QByteArray name = QFile::encodeName(at);
        struct stat status {};
        if (name.isEmpty() || ::lstat(name.constData(), &status) != 0 || status.st_uid != user) {
            return path;
        }
        if (S_ISREG(status.st_mode)) return at;
        if (!S_ISLNK(status.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.constData(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return path;
        const QString next = QFile::decodeName(QByteArray(target, static_cast<qsizetype>(length)));
        at = next.startsWith('/') ? next : QFileInfo(at).path() + "/" + next;
    }
    return path;
}

OutputResult SaveBytesSafely(const QString& path, const QByteArray& bytes) {
    return SaveFileSafely(
        path, [&bytes](QIODevice& file, QString&) { return file.write(bytes) == bytes.size(); });
}

bool IsSafeSaveTemporaryName(const QString& fileName) {
    static const QRegularExpression pattern(R"(^\..+\.[A-Za-z0-9]{6}\.saving$)");
    return pattern.match(fileName).hasMatch();
}

}  // namespace velmora::platform
