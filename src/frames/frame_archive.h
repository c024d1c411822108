#pragma once
// The archives of a frame pack in one format: install directory + formatFolder/packName/frame.pak,
// and print.pak beside it with the same frames drawn for the print resolution.
#include <QString>

#include <string>

#include "pack/pack_reader.h"

namespace velmora {

inline constexpr const char* kFrameArchiveFile = "frame.pak";
inline constexpr const char* kPrintArchiveFile = "print.pak";

// Opens the pack's archive of that format in the layer, beside whatever is open already, and
// says whether it opened or why not. A pack name that is not a plain folder name opens nothing
// (CannotOpenFile), so no name reaches outside the format folder.
PackOpenResult OpenFrameArchive(PackReader& reader, const QString& formatFolder,
                                const std::string& packName,
                                const char* archiveFile = kFrameArchiveFile);

}  // namespace velmora
