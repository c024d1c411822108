#pragma once
// The project file frame_NNNNN.alv: an 812-byte header followed by the 25 text-object records
// of 1128 bytes, 29012 bytes in all, every field little-endian and read and written one by one.
// docs/project-file.md describes the format for people who read or write it.
//
// Reading takes bytes from outside. A file that is not exactly 29012 bytes, or whose print size
// is none of the four codes, is refused. Every other value is made safe and the change noted:
// a zoom or turn that is not a finite number, a zoom beyond kMaxProjectZoom, a colour field
// above 255 (its low byte), a pack or frame name that is not a plain name (kept aside, as
// stored, to be written back). Strings end at their NUL or at the end of their field.
#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "workspace/creation.h"
#include "workspace/text_object.h"

namespace velmora {

inline constexpr size_t kProjectHeaderSize = 812;
inline constexpr size_t kProjectFileSize = kProjectHeaderSize + kTextSlotCount * kTextObjectSize;
static_assert(kProjectFileSize == 29012);

// Field sizes of the header's strings, terminator included.
inline constexpr size_t kFrameNameField = 255;
inline constexpr size_t kPhotoPathField = 257;
inline constexpr size_t kPackNameField = 256;

// The largest zoom read back, either way: a photo box a hundred times the canvas, far past any
// framing. Grow and Shrink do not bound the zoom, so only a damaged file holds a larger one.
inline constexpr double kMaxProjectZoom = 100.0;

// The header's fields as the creation holds them: the three colour fields are one Windows
// colour value here, the flip fields flags.
struct ProjectHeader {
    std::string frameName;  // entry name in the pack's frame.pak
    std::string photoPath;  // full path of the photo, bytes as the file system has them
    int32_t printSize = kPrintSize6x4;
    int32_t photoX = 0;
    int32_t photoY = 0;
    float zoom = 1.0f;  // the creation's zoom narrowed to 32 bits
    int32_t framePosition = -1;
    uint32_t matteColour = 0;  // red in the low byte
    std::string packName;      // the pack's folder name
    bool flipHorizontal = false;
    bool flipVertical = false;
    float rotation = 0.0f;  // degrees
    // A pack or frame name read that is not a plain name: its name field above is left empty,
    // so it is never used as a path, and these bytes are written in its place while it is.
    std::string storedPackName;
    std::string storedFrameName;

    bool operator==(const ProjectHeader&) const = default;
};

struct ProjectFile {
    ProjectHeader header;
    std::array<TextObject, kTextSlotCount> textObjects{};  // slot 0 first, empty slots included
};

using ProjectFileBytes = std::vector<uint8_t>;

// Exactly kProjectFileSize bytes. A photo path longer than its field holds (with its
// terminator) is written empty: cut short it could name another file. A pack or frame name may
// fill its whole field, as one read without a NUL did.
ProjectFileBytes EncodeProjectFile(const ProjectFile& project);

struct ProjectFileReading {
    std::optional<ProjectFile> project;  // none when refused
    QString refusal;                     // why it was refused
    QStringList mended;                  // each value that was made safe, in words
};
ProjectFileReading DecodeProjectFile(std::span<const uint8_t> bytes);

}  // namespace velmora
