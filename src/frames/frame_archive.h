#pragma once
// The archive of a frame pack in one format: install directory + formatFolder/packName/frame.pak.
#include <QString>

#include <string>

namespace velmora {

struct PackLayer;

// Opens the pack's archive of that format in the layer, beside whatever is open already; true
// when it opened. A pack name that is not a plain folder name opens nothing, so no name
// reaches outside the format folder.
bool OpenFrameArchive(PackLayer& layer, const QString& formatFolder, const std::string& packName);

}  // namespace velmora
