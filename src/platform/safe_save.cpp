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
#include <optional>
#include <utility>

#include "platform/regular_file.h"

namespace velmora::platform {

namespace {

constexpr const char* kTemporarySuffix = ".saving";
constexpr int kNameAttempts = 100;

QString ErrnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}

OutputResult CannotWrite(const QString& path, const QString& why) {
    return OutputResult::Failed("cannot write " + path + ": " + why, path);
}

// Why the thing at the path cannot be replaced by a file, or empty when it can (nothing
// there, a regular file, or a symbolic link, which is replaced itself).
QString Refusal(const struct stat& status) {
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return {};
    return NotRegularReason(status);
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

// Makes a new entry of our own under a fresh temporary name beside the path: `make` creates it
// exclusively, never opening or following what is there (a link planted under the name
// included), and fails with errno EEXIST for a name taken. The name, or none with why.
std::optional<QByteArray> MakeTemporary(const QString& path,
                                        const std::function<bool(const QByteArray&)>& make,
                                        QString& why) {
    const QFileInfo target(path);
    const QString folder = target.path();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray name = QFile::encodeName(folder + "/." + target.fileName() + "." +
                                                  RandomPart() + kTemporarySuffix);
        if (make(name)) return name;
        if (errno != EEXIST) {
            why = ErrnoText(errno);
            return std::nullopt;
        }
    }
    why = "no free temporary name";
    return std::nullopt;
}

// What is at the path: whether anything is, its status, and why it cannot be saved over.
struct Target {
    bool exists = false;
    struct stat status {};
    QString refusal;
};

Target Examine(const QString& path) {
    Target target;
    target.exists = ::lstat(QFile::encodeName(path).constData(), &target.status) == 0;
    target.refusal = target.exists     ? Refusal(target.status)
                     : errno == ENOENT ? QString()
                                       : ErrnoText(errno);
    return target;
}

// A new file of our own beside the path, open for writing; a file it replaces keeps its
// permissions.
std::optional<QByteArray> CreateTemporaryFile(const QString& path, const Target& target,
                                              int& descriptor, QString& why) {
    const std::optional<QByteArray> name = MakeTemporary(
        path,
        [&descriptor](const QByteArray& candidate) {
            descriptor = ::open(candidate.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            return descriptor >= 0;
        },
        why);
    if (name && target.exists && S_ISREG(target.status.st_mode)) {
        ::fchmod(descriptor, target.status.st_mode & 07777);
    }
    return name;
}

// The temporary's descriptor as the writers' device. Each write is written whole at the device's
// position (so a writer may seek back) or fails with the system's own words: QFile reports no
// error for a write cut short part way, by a full disk for one.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor) : descriptor_(descriptor) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override {
        struct stat status {};
        return ::fstat(descriptor_, &status) == 0 ? status.st_size : 0;
    }
    const QString& Failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        qint64 done = 0;
        while (done < size) {
            const ssize_t written =
                ::pwrite(descriptor_, data + done, static_cast<size_t>(size - done), pos() + done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) {
                failure_ = ErrnoText(written < 0 ? errno : ENOSPC);
                setErrorString(failure_);
                return -1;
            }
            done += written;
        }
        return done;
    }

private:
    int descriptor_;
    QString failure_;
};

// Writes through the device on the descriptor, then syncs it; the descriptor stays open for the
// caller to close.
bool WriteAll(int descriptor, const FileWriter& write, QString& why) {
    DescriptorDevice file(descriptor);
    QString writerWhy;
    if (!write(file, writerWhy) || !file.Failure().isEmpty()) {
        // The system's own error (a full disk) says more than a writer that met it.
        why = !file.Failure().isEmpty() ? file.Failure()
              : !writerWhy.isEmpty()    ? writerWhy
                                        : QString("the content could not be made");
        return false;
    }
    if (::fsync(descriptor) != 0) {
        why = ErrnoText(errno);
        return false;
    }
    return true;
}

// The path checked for a save: empty when a file can be made there, else the failure.
std::optional<OutputResult> CheckPath(const QString& path, Target& target) {
    if (QFile::encodeName(path).isEmpty()) {
        return OutputResult::Failed("cannot write a file without a name");
    }
    target = Examine(path);
    if (!target.refusal.isEmpty()) return CannotWrite(path, target.refusal);
    return std::nullopt;
}

}  // namespace

AsideFile::AsideFile(AsideFile&& other) noexcept
    : path_(std::exchange(other.path_, QString())),
      temporary_(std::exchange(other.temporary_, QString())) {}

AsideFile& AsideFile::operator=(AsideFile&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, QString());
        temporary_ = std::exchange(other.temporary_, QString());
    }
    return *this;
}

AsideFile::~AsideFile() {
    Remove();
}

void AsideFile::Remove() {
    if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
}

OutputResult AsideFile::PutInPlace() {
    if (temporary_.isEmpty()) return CannotWrite(path_, "nothing was written");
    if (std::rename(QFile::encodeName(temporary_).constData(),
                    QFile::encodeName(path_).constData()) != 0) {
        const QString why = ErrnoText(errno);
        Remove();
        return CannotWrite(path_, why);
    }
    temporary_.clear();
    return OutputResult::Made("the file", path_);
}

OutputResult WriteAside(const QString& path, const FileWriter& write, AsideFile& aside) {
    aside = AsideFile();
    Target target;
    if (std::optional<OutputResult> refused = CheckPath(path, target)) return *refused;
    QString why;
    int descriptor = -1;
    const std::optional<QByteArray> name = CreateTemporaryFile(path, target, descriptor, why);
    if (!name) return CannotWrite(path, why);
    bool ok = WriteAll(descriptor, write, why);
    if (::close(descriptor) != 0 && ok) {
        why = ErrnoText(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(name->constData());
        return CannotWrite(path, why);
    }
    aside.path_ = path;
    aside.temporary_ = QFile::decodeName(*name);
    return OutputResult::Made("the file", path);
}

OutputResult ReserveAside(const QString& path, AsideFile& aside) {
    return WriteAside(
        path, [](QIODevice&, QString&) { return true; }, aside);
}

OutputResult SaveFileSafely(const QString& path, const FileWriter& write) {
    AsideFile aside;
    const OutputResult written = WriteAside(path, write, aside);
    if (!written) return written;
    return aside.PutInPlace();
}

FileWriter BytesWriter(const QByteArray& bytes) {
    return [bytes](QIODevice& file, QString&) { return file.write(bytes) == bytes.size(); };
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
    return SaveFileSafely(path, BytesWriter(bytes));
}

OutputResult SaveLinkSafely(const QString& path, const QByteArray& target) {
    Target existing;
    if (std::optional<OutputResult> refused = CheckPath(path, existing)) return *refused;
    QString why;
    const std::optional<QByteArray> name = MakeTemporary(
        path,
        [&target](const QByteArray& candidate) {
            return ::symlink(target.constData(), candidate.constData()) == 0;
        },
        why);
    if (!name) return CannotWrite(path, why);
    if (std::rename(name->constData(), QFile::encodeName(path).constData()) != 0) {
        why = ErrnoText(errno);
        ::unlink(name->constData());
        return CannotWrite(path, why);
    }
    return OutputResult::Made("the link", path);
}

QString SaveRefusal(const QString& path) {
    return Examine(path).refusal;
}

bool IsSafeSaveTemporaryName(const QString& fileName) {
    static const QRegularExpression pattern(R"(^\..+\.[A-Za-z0-9]{6}\.saving$)");
    return pattern.match(fileName).hasMatch();
}

}  // namespace velmora::platform
