#pragma once
// Where the photo and save dialogs open: in folders a person keeps photos in, never in the
// program's own folder.
#include <QString>

namespace velmora {

// The user's Pictures folder when it exists, else the home folder.
QString PicturesFolder();

// The open dialog: the photo folder setting (given only at the first photo of a run, when the
// settings existed), else the folder of the last photo this run, else `pictures`. A folder
// that does not exist is passed over.
QString PhotoStartFolder(const QString& photoFolderSetting, const QString& lastPhotoFolder,
                         const QString& pictures);

// The save dialog: the folder of the last save this run, else the photo's folder, else
// `pictures`. A folder that does not exist is passed over.
QString SaveStartFolder(const QString& lastSaveFolder, const QString& photoPath,
                        const QString& pictures);

}  // namespace velmora
