#include "frames/frame_pack.h"

#include "frames/frame_list.h"
#include "frames/frame_names.h"
#include "pack/pack_layer.h"
#include "workspace/creation.h"

namespace velmora {

IndexResult OpenFramePack(PackLayer& layer, FrameList& frames, Creation& creation,
                          const QString& formatFolder, const std::string& packName,
                          IndexFeedback* feedback) {
    creation.packName = packName;
    // The names are listed from the newest archive, so nothing older may be open.
    ClosePackArchives(layer);
    if (IsPlainFileName(QByteArrayView(packName))) {
        OpenPackArchive(layer, formatFolder,
                        PathComponent(QByteArrayView(packName)) + "/frame.pak");
    }
    ListPackNames(layer);
    frames.names = layer.frameNames;
    ReleaseFrameThumbnails(frames);
    const IndexResult result = OpenOrBuildIndex(layer, frames, packName, feedback);
    ClosePackArchives(layer);
    return result;
}

}  // namespace velmora
