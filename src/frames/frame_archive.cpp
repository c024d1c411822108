/*
 * Checks the pack name before joining it into a path, then has the pack reader open that archive
 * in the format folder.
 */
#include "frames/frame_archive.h"

#include "frames/frame_names.h"

namespace velmora {

PackOpenResult OpenFrameArchive(PackReader& reader, const QString& formatFolder,
                                const std::string& packName, const char* archiveFile) {
    const QByteArrayView name(packName);
    if (!IsPlainFileName(name)) return PackOpenResult::CannotOpenFile;
    return OpenPackArchive(reader, formatFolder, PathComponent(name) + "/" + archiveFile);
}

}  // namespace velmora
