#include "platform/shared_links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora::platform {

namespace {

// The shared folder itself, its format folders and their pack folders are made as real
// folders; entries below are linked.
constexpr int kMirroredFolderLevels = 3;

constexpr QDir::Filters kEveryEntry =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool Fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

bool Mirror(const QDir& from, const QString& to, int levels, QString* error) {
    if (!QDir().mkpath(to)) return Fail(error, to + ": cannot be created");
    const QDir target(to);
    for (const QFileInfo& entry : from.entryInfoList(kEveryEntry)) {
        const QString destination = target.filePath(entry.fileName());
        const QFileInfo existing(destination);
        if (entry.isDir() && !entry.isSymLink() && levels > 1) {
            if (existing.isSymLink()) continue;  // a link the user made stays as it is
            if (!Mirror(QDir(entry.filePath()), destination, levels - 1, error)) return false;
            continue;
        }
        if (existing.exists() || existing.isSymLink()) continue;
        if (!QFile::link(entry.absoluteFilePath(), destination))
            return Fail(error, destination + ": cannot link to " + entry.absoluteFilePath());
    }
    return true;
}

// Files or links directly in the folder; subfolders (a thumbnail cache) do not count.
bool HoldsAnyFile(const QDir& folder) {
    for (const QFileInfo& entry : folder.entryInfoList(kEveryEntry)) {
        if (!entry.isDir() || entry.isSymLink()) return true;
    }
    return false;
}

// Removes links into `sharedFolder` that lead nowhere; a pack folder that lost a link that way
// and holds no file any more (only its thumbnail cache) goes too. True when something was
// removed.
bool Prune(const QDir& folder, const QString& sharedFolder, int levels) {
    bool removed = false;
    for (const QFileInfo& entry : folder.entryInfoList(kEveryEntry)) {
        if (entry.isSymLink()) {
            if (!entry.exists() && entry.symLinkTarget().startsWith(sharedFolder))
                removed = QFile::remove(entry.filePath()) || removed;
            continue;
        }
        if (!entry.isDir() || levels <= 1) continue;
        QDir child(entry.filePath());
        if (!Prune(child, sharedFolder, levels - 1)) continue;
        removed = true;
        const bool isPackFolder = levels - 1 == 1;
        if (isPackFolder && !HoldsAnyFile(child)) child.removeRecursively();
    }
    return removed;
}

}  // namespace

bool LinkSharedData(const QString& sharedFolder, const QString& userFolder, QString* error) {
    if (sharedFolder == userFolder) return true;  // a program folder: nothing is shared
    Prune(QDir(userFolder), sharedFolder, kMirroredFolderLevels);
    return Mirror(QDir(sharedFolder), userFolder, kMirroredFolderLevels, error);
}

}  // namespace velmora::platform
