#include "frames/frame_pack.h"

#include "frames/frame_archive.h"
#include "frames/frame_list.h"
#include "workspace/creation.h"

namespace velmora {

PackOpenResult ListPackFrames(PackLayer& layer, FrameList& frames, const QString& formatFolder,
                              const std::string& packName) {
    // The names are listed from the newest archive, so nothing older may be open.
    ClosePackArchives(layer);
    const PackOpenResult opened = OpenFrameArchive(layer, formatFolder, packName);
    ListPackNames(layer);
    frames.names = layer.frameNames;
    ReleaseFrameThumbnails(frames);
    ClosePackArchives(layer);
    return opened;
}

IndexResult OpenFramePack(PackLayer& layer, FrameList& frames, Creation& creation,
                          const QString& formatFolder, const std::string& packName,
                          IndexFeedback* feedback) {
    creation.packName = packName;
    ListPackFrames(layer, frames, formatFolder, packName);
    return OpenOrBuildIndex(layer, frames, packName, feedback);
}

}  // namespace velmora
