/*
 * Sets up one obstacle at a path, remembers how the surroundings looked, and after the save under
 * test compares them with what is there now. Arrange comes first, then the save, then ExpectSafe,
 * which relies on the path, folder and listings stored by Place. A tmpfs mounted for the scene
 * stays until the destructor detaches it, so the scene must be destroyed before the folder under
 * the mount is removed.
 */
#include "support/save_hazards.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "support/named_pipe.h"

namespace velmora::test {

namespace {

// Hidden and system entries are included so that dot files, pipes and broken links count too;
// sorting by name makes two listings comparable.
QStringList Names(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The flush matters: QFile buffers, so a lack of space may show only when the bytes reach the
    // file system.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Fills the file system of folder until no byte more fits.
void Fill(const QString& folder) {
    QFile filler(folder + "/filler");
    if (!filler.open(QIODevice::WriteOnly)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // When a whole block no longer fits, single bytes use up what may be left, so that even a tiny
    // write finds no room.
    const QByteArray byte(1, 'f');
    while (filler.write(byte) == 1 && filler.flush()) {
    }
}

// lstat looks at the link itself, not at its target, so a link still in place is not taken for the
// regular file that should replace it. The result is 0 when nothing can be examined at path.
mode_t TypeAt(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

}  // namespace

const std::vector<SaveHazardCase>& SaveHazardCases() {
    static const std::vector<SaveHazardCase> cases = {
        {"a link to a file outside", SaveHazard::kLinkToOutsideFile, nullptr},
        {"a link to /dev/zero", SaveHazard::kLinkToDevice, nullptr},
        {"a named pipe", SaveHazard::kNamedPipe, "it is a named pipe"},
        {"a directory", SaveHazard::kDirectory, "it is a directory"},
        {"a read-only folder", SaveHazard::kReadOnly, "Read-only file system"},
        {"a full file system", SaveHazard::kFull, "No space left on device"},
    };
    return cases;
}

SaveHazardScene::~SaveHazardScene() {
    // MNT_DETACH takes the mount out of the tree even while something still has a file open in it.
    if (!mount_.isEmpty()) ::umount2(QFile::encodeName(mount_).constData(), MNT_DETACH);
}

bool SaveHazardScene::Arrange(const SaveHazardCase& hazard, const QString& path) {
    // The folder must exist before Place runs, since links and pipes are made inside it and a
    // tmpfs is mounted on it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString why = Place(hazard.hazard, path);
    if (why.isEmpty()) return true;
    std::printf("skipped %s: %s\n", hazard.name, qPrintable(why));
    return false;
}

// Each call overwrites the remembered path, folder and mount, so a scene serves one hazard.
QString SaveHazardScene::Place(SaveHazard hazard, const QString& path) {
    path_ = path;
    folder_ = QFileInfo(path).absolutePath();
    const QByteArray name = QFile::encodeName(path);
    switch (hazard) {
        case SaveHazard::kLinkToOutsideFile: {
            const QString outside = outside_.filePath("outside.txt");
            WriteBytes(outside, kOutside);
            if (!QFile::link(outside, path)) return "cannot make a link at " + path;
            break;
        }
        case SaveHazard::kLinkToDevice:
            if (::symlink("/dev/zero", name.constData()) != 0) return "cannot link /dev/zero";
            // A save that followed the link could leave a file beside the device, which a later
            // listing of /dev would show.
            devBefore_ = Names("/dev");
            break;
        case SaveHazard::kNamedPipe:
            if (!MakeNamedPipe(path)) return "cannot make a named pipe";
            break;
        case SaveHazard::kDirectory:
            if (!QDir().mkpath(path)) return "cannot make a directory";
            break;
        case SaveHazard::kReadOnly:
        case SaveHazard::kFull: {
            const QByteArray folder = QFile::encodeName(folder_);
            // The mount covers the folder, hiding whatever it held before, and the small size
            // limits how much Fill has to write.
            if (::mount("velmora-test", folder.constData(), "tmpfs", 0, "size=64k") != 0) {
                return QString("cannot mount a small tmpfs: ") + std::strerror(errno);
            }
            // Noted as soon as the mount succeeds, so the destructor undoes it even when a later
            // step returns a reason.
            mount_ = folder_;
            // The previous file has to be written now, while the file system still has room and
            // accepts writes.
            if (!WriteBytes(path, kPrevious)) return "cannot write the previous file";
            if (hazard == SaveHazard::kFull) {
                Fill(folder_);
            } else if (::mount("velmora-test", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                               "size=64k") != 0) {
                return QString("cannot make the tmpfs read-only: ") + std::strerror(errno);
            }
            break;
        }
    }
    // Taken last, so that the hazard itself, the previous file and the filler count as having been
    // there before the save.
    before_ = Names(folder_);
    return {};
}

void SaveHazardScene::ExpectSafe(const SaveHazardCase& hazard, bool ok,
                                 const QString& reason) const {
    // A null reason marks the link cases, where the save must succeed by replacing the link; the
    // others must fail and change nothing.
    if (hazard.reason == nullptr) {
        EXPECT_TRUE(ok) << reason.toStdString();
        EXPECT_EQ(TypeAt(path_), static_cast<mode_t>(S_IFREG)) << "the link was not replaced";
        if (hazard.hazard == SaveHazard::kLinkToOutsideFile) {
            EXPECT_EQ(Bytes(outside_.filePath("outside.txt")), kOutside);
        } else {
            EXPECT_EQ(Names("/dev"), devBefore_);
        }
    } else {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(reason.contains(hazard.reason)) << reason.toStdString();
        switch (hazard.hazard) {
            case SaveHazard::kNamedPipe:
                EXPECT_EQ(TypeAt(path_), static_cast<mode_t>(S_IFIFO));
                break;
            case SaveHazard::kDirectory:
                EXPECT_EQ(TypeAt(path_), static_cast<mode_t>(S_IFDIR));
                break;
            // The read-only and full file systems come here: the file written before the save must
            // still hold its old bytes.
            default:
                EXPECT_EQ(Bytes(path_), kPrevious);
        }
    }
    if (hazard.reason != nullptr) {
        // After a failure the listing must match exactly, so a leftover of any name is caught.
        EXPECT_EQ(Names(folder_), before_);
    } else {
        // A save that landed may have made its other files, never left a temporary one.
        for (const QString& name : Names(folder_))
            EXPECT_FALSE(name.endsWith(".saving")) << name.toStdString();
    }
}

}  // namespace velmora::test
