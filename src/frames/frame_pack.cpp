/*
 * Makes a pack current: ListPackFrames copies its entry names into the FrameList and empties the
 * slots, then OpenOrBuildIndex fills them again.
 */
#include "frames/frame_pack.h"

#include "frames/frame_archive.h"
#include "frames/frame_list.h"
#include "workspace/creation.h"

namespace velmora {

PackOpenResult ListPackFrames(PackReader& reader, FrameList& frames, const QString& formatFolder,
                              const std::string& packName) {
    // The names are listed from the newest archive, so nothing older may be open.
    ClosePackArchives(reader);
    const PackOpenResult opened = OpenFrameArchive(reader, formatFolder, packName);
    // Also runs after a failed open, so that the previous pack's names do not stay in the list.
    ListPackNames(reader);
    frames.names = reader.frameNames;
    // Slots match names by index only, and loading an index leaves a slot alone when its file is
    // missing, so old pictures must go first.
    ReleaseFrameThumbnails(frames);
    ClosePackArchives(reader);
    return opened;
}

IndexResult OpenFramePack(PackReader& reader, FrameList& frames, Creation& creation,
                          const QString& formatFolder, const std::string& packName,
                          IndexFeedback* feedback) {
    creation.packName = packName;
    ListPackFrames(reader, frames, formatFolder, packName);
    return OpenOrBuildIndex(reader, frames, packName, feedback);
}

}  // namespace velmora
