#pragma once
// PackList: the installed frame packs. A pack is a folder of the 6X4 format folder, with the
// same folder under 8X10, 10X8 and 4X6; each holds the pack's frame.pak for that format, and
// the 6X4 folder also its label picture tag.bmp.
#include <QByteArrayView>
#include <QString>

#include <string>
#include <vector>

#include "imaging/image.h"

namespace velmora {

inline constexpr int kMaxPacks = 100;
inline constexpr int kMaxPackNameBytes = 255;
// Label and frame thumbnails are drawn at this size in the frame browser.
inline constexpr int kThumbnailWidth = 192;
inline constexpr int kThumbnailHeight = 128;

// The folder whose entries are the packs, and the one folder that holds labels and indexes.
inline constexpr const char* kPackListFolder = "6X4";

struct FramePack {
    std::string name;  // folder name, bytes as the file system has them
    Image label;       // 192 x 128 thumbnail of tag.bmp; none when it could not be made
};

struct PackList {
    std::vector<FramePack> packs;  // at most kMaxPacks

    int Count() const { return static_cast<int>(packs.size()); }
};

// True when an entry of the 6X4 folder can be a pack: a plain file name (frame_names.h) of at
// most kMaxPackNameBytes that does not begin with "." and holds no control character
// (platform/file_names.h).
bool IsPackName(QByteArrayView name);

// Fills the list from the entries of install directory + "6X4" (files and folders alike)
// whose names are pack names, sorted without regard to the case of ASCII letters, at most
// 100, and makes each pack's label thumbnail. A folder that cannot be listed gives an
// empty list. Replaces what the list held.
void ListFramePacks(PackList& list, const QString& installDirectory);

}  // namespace velmora
