#pragma once
// The frame library as the pack commands use it, and a pack named on the command line: the
// name of an installed pack.
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "frames/frame_list.h"
#include "pack/pack_reader.h"

namespace velmora::cli {

// The pack reader and frame list over one install directory; both are large, so they live on
// the heap.
struct FrameLibrary {
    explicit FrameLibrary(const QString& installDirectory);

    std::unique_ptr<PackReader> reader;
    std::unique_ptr<FrameList> frames;
};

struct PackArgument {
    std::string name;  // as the file system holds it
    FrameLibrary library;
};

// The pack named on the command line, in the library of the resolved install directory, or
// none (with the reason printed) when the name is not a pack name (IsPackName) or no such
// pack is installed under install + "6X4".
std::optional<PackArgument> InstalledPackArgument(const QString& name);

}  // namespace velmora::cli
