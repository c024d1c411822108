#include "frames/frame_archive.h"

#include "frames/frame_names.h"
#include "pack/pack_layer.h"

namespace velmora {

bool OpenFrameArchive(PackLayer& layer, const QString& formatFolder, const std::string& packName) {
    const QByteArrayView name(packName);
    if (!IsPlainFileName(name)) return false;
    return OpenPackArchive(layer, formatFolder, PathComponent(name) + "/frame.pak") ==
           PackOpenResult::Opened;
}

}  // namespace velmora
