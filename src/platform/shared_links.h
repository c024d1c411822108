#pragma once
// Makes an installed program's user folder a complete install directory without copying: the
// shared folder's tree is repeated down to its pack folders (format folder / pack folder) as
// real folders, and everything below that as links. So GameArt/Game.Pak or 6X4/PACK/frame.pak
// open through links, while a pack's thumbnail cache (6X4/PACK/TAGS) is written into the
// user's own pack folder, and packs added to the shared folder appear on the next start.
#include <QString>

namespace velmora::platform {

// Nothing to do when both are the same folder. Otherwise adds the links that are missing and
// removes links into the shared folder whose target is gone (a pack uninstalled), then the user's
// folders such a removal left without any file. Entries the user has of the same name are kept.
// False, with a reason, when a folder or link cannot be made.
bool LinkSharedData(const QString& sharedFolder, const QString& userFolder, QString* error);

}  // namespace velmora::platform
