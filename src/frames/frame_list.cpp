/*
 * Guards and clears the thumbnail slots; an index outside the list yields one shared empty Image.
 */
#include "frames/frame_list.h"

namespace velmora {

const Image& FrameList::Thumbnail(int index) const {
    static const Image kNone;
    return Contains(index) ? thumbnails[static_cast<size_t>(index)] : kNone;
}

void ReleaseFrameThumbnails(FrameList& list) {
    for (Image& thumbnail : list.thumbnails) thumbnail.Reset();
}

}  // namespace velmora
