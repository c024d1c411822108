#pragma once
// FrameList: the frames of the current pack, by name, sorted without regard to the case of
// ASCII letters, each with a thumbnail slot that the thumbnail index fills. It describes one
// pack at a time and stays valid until the next OpenFramePack.
#include <QByteArrayView>

#include <array>

#include "imaging/image.h"
#include "pack/pack_reader.h"

namespace velmora {

struct FrameList {
    FrameNameTable names;                           // as ListPackNames left them in the pack reader
    std::array<Image, kFrameNameSlots> thumbnails;  // 192 x 128, or none

    int Count() const { return names.count; }
    // The name at index, or an empty view outside 0..Count()-1.
    QByteArrayView Name(int index) const { return names.Name(index); }
    // The thumbnail at index; none outside 0..Count()-1.
    const Image& Thumbnail(int index) const;
    bool Contains(int index) const { return index >= 0 && index < Count(); }
};

// Releases every thumbnail, leaving all slots none.
void ReleaseFrameThumbnails(FrameList& list);

}  // namespace velmora
