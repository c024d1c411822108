/*
 * Chooses the folder a dialog starts in. Each public function lists its candidates in order of
 * preference, and FirstExisting returns the first that is a folder on disk.
 */
#include "screens/photo_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <initializer_list>

namespace velmora {

namespace {

// The result is empty when no candidate exists, so callers can still receive an empty path.
QString FirstExisting(std::initializer_list<QString> folders) {
    for (const QString& folder : folders) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    return {};
}

}  // namespace

QString PicturesFolder() {
    return FirstExisting(
        {QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), QDir::homePath()});
}

QString PhotoStartFolder(const QString& photoFolderSetting, const QString& lastPhotoFolder,
                         const QString& pictures) {
    return FirstExisting({photoFolderSetting, lastPhotoFolder, pictures});
}

QString SaveStartFolder(const QString& lastSaveFolder, const QString& photoPath,
                        const QString& pictures) {
    // "/a/b.jpg" offers "/a"; without a photo the candidate stays empty and is passed over.
    const QString photoFolder = photoPath.isEmpty() ? QString() : QFileInfo(photoPath).path();
    return FirstExisting({lastSaveFolder, photoFolder, pictures});
}

}  // namespace velmora
