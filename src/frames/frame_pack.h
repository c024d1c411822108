#pragma once
// Opening a frame pack: it becomes the creation's pack and its frames the FrameList.
#include <QString>

#include <string>

#include "frames/thumbnail_index.h"
#include "pack/pack_reader.h"

namespace velmora {

struct Creation;
struct FrameList;

// FrameList := the entry names of install directory + formatFolder/packName/frame.pak, sorted
// without regard to case (empty when the archive is missing or the name is not a plain folder
// name), with every thumbnail released. Archives are closed afterwards. Returns whether the
// archive opened, or why not.
PackOpenResult ListPackFrames(PackReader& reader, FrameList& frames, const QString& formatFolder,
                              const std::string& packName);

// packName := the name; then ListPackFrames, and the pack's thumbnail index opened or built.
// framePosition is not changed; archives are closed afterwards. The browser opens packs with
// "6X4", a project load with "4X6".
IndexResult OpenFramePack(PackReader& reader, FrameList& frames, Creation& creation,
                          const QString& formatFolder, const std::string& packName,
                          IndexFeedback* feedback);

}  // namespace velmora
