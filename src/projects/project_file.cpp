/*
 * Converts a project between its structure and a fixed-size byte image, with each field at a set
 * offset. Encoding fills a zeroed buffer, header first and then the text slots. Decoding checks
 * length and print size before anything else, then repairs single values and notes the repairs, so
 * a result has either a refusal or a project.
 */
#include "projects/project_file.h"

#include <QByteArrayView>
#include <algorithm>
#include <bit>
#include <cmath>

#include "frames/frame_names.h"
#include "frames/pack_list.h"
#include "platform/little_endian.h"
#include "workspace/print_size.h"

namespace velmora {

namespace {

// Byte offsets of the header.
constexpr size_t kFrameNameAt = 0;
constexpr size_t kPhotoPathAt = 255;
constexpr size_t kPrintSizeAt = 512;
constexpr size_t kPhotoXAt = 516;
constexpr size_t kPhotoYAt = 520;
constexpr size_t kZoomAt = 524;
constexpr size_t kFramePositionAt = 528;
constexpr size_t kRedAt = 532;
constexpr size_t kGreenAt = 536;
constexpr size_t kBlueAt = 540;
constexpr size_t kPackNameAt = 544;
constexpr size_t kFlipHorizontalAt = 800;
constexpr size_t kFlipVerticalAt = 804;
constexpr size_t kRotationAt = 808;
// These checks tie the offsets to the field sizes: 0 + 255 = 255, 255 + 257 = 512, 544 + 256 = 800
// and 808 + 4 = 812. Changing a size without its neighbour's offset stops the build.
static_assert(kFrameNameAt + kFrameNameField == kPhotoPathAt);
static_assert(kPhotoPathAt + kPhotoPathField == kPrintSizeAt);
static_assert(kPackNameAt + kPackNameField == kFlipHorizontalAt);
static_assert(kRotationAt + 4 == kProjectHeaderSize);

float ReadF32(std::span<const uint8_t> bytes, size_t at) {
    return std::bit_cast<float>(platform::ReadLe32(bytes, at));
}
// The bytes up to the field's NUL, or the whole field when it has none.
std::string ReadText(std::span<const uint8_t> bytes, size_t at, size_t field) {
    const auto begin = bytes.begin() + static_cast<ptrdiff_t>(at);
    // The search stops at the field's end, so a text without a NUL cannot run on into the next
    // field.
    const auto end = std::find(begin, begin + static_cast<ptrdiff_t>(field), uint8_t{0});
    return std::string(begin, end);
}

void WriteF32(std::span<uint8_t> bytes, size_t at, float value) {
    platform::WriteLe32(bytes, at, std::bit_cast<uint32_t>(value));
}
// The text and its terminator; a text the field cannot hold is left empty. The rest of the
// field stays zero.
void WriteText(std::span<uint8_t> bytes, size_t at, size_t field, const std::string& text) {
    // An equal length is too long as well, since the terminator needs a byte: the 257-byte photo
    // field takes at most 256 bytes of path.
    if (text.size() >= field) return;
    // No terminator is written here; it is a zero already in the buffer, so the caller must pass
    // zeroed bytes.
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<ptrdiff_t>(at));
}

// For messages only: bytes that are not UTF-8 are replaced in the shown text, while the name
// itself stays a byte string.
QString Shown(const std::string& text) {
    return QString::fromUtf8(text.data(), text.size());
}

// The colour field's low byte, as the program has always read it.
uint32_t ColourByte(std::span<const uint8_t> bytes, size_t at, const char* name,
                    QStringList& mended) {
    // Read as signed so that the note shows the number as stored: 300 is read as 44, and -1 as
    // 255.
    const int32_t value = platform::ReadLeI32(bytes, at);
    const uint32_t low = static_cast<uint32_t>(value) & 0xFFu;
    if (value < 0 || value > 255)
        mended << QString("%1 %2 read as %3").arg(name).arg(value).arg(low);
    return low;
}

// A name the frame library would refuse is dropped: the project opens without that frame.
std::string CheckedName(std::string name, bool (*isName)(QByteArrayView), const char* field,
                        QStringList& mended) {
    // An empty name passes without a note, because it is a valid way to have no frame or pack.
    if (name.empty() || isName(QByteArrayView(name))) return name;
    mended << QString("%1 \"%2\" is not a plain name: left empty").arg(field, Shown(name));
    return {};
}

float FiniteOr(float value, float fallback, const char* name, QStringList& mended) {
    if (std::isfinite(value)) return value;
    mended << QString("%1 is not a finite number: %2 used").arg(name).arg(fallback);
    return fallback;
}

float BoundedZoom(float zoom, QStringList& mended) {
    // The finite check must come before the clamp, which would let NaN through. Infinity therefore
    // becomes 1 rather than 100, while 250 becomes 100 and -250 becomes -100.
    zoom = FiniteOr(zoom, 1.0f, "zoom", mended);
    const auto bound = static_cast<float>(kMaxProjectZoom);
    const float bounded = std::clamp(zoom, -bound, bound);
    if (bounded != zoom) mended << QString("zoom %1 read as %2").arg(zoom).arg(bounded);
    return bounded;
}

}  // namespace

ProjectFileBytes EncodeProjectFile(const ProjectFile& project) {
    // The zero fill matters: WriteText relies on it for terminators, for the rest of each field
    // and for texts it leaves out.
    ProjectFileBytes file(kProjectFileSize, 0);
    const std::span<uint8_t> bytes(file);
    const ProjectHeader& h = project.header;
    WriteText(bytes, kFrameNameAt, kFrameNameField, h.frameName);
    WriteText(bytes, kPhotoPathAt, kPhotoPathField, h.photoPath);
    platform::WriteLeI32(bytes, kPrintSizeAt, h.printSize);
    platform::WriteLeI32(bytes, kPhotoXAt, h.photoX);
    platform::WriteLeI32(bytes, kPhotoYAt, h.photoY);
    WriteF32(bytes, kZoomAt, h.zoom);
    platform::WriteLeI32(bytes, kFramePositionAt, h.framePosition);
    // The colour is split from the low byte up: 0x336699 gives red 0x99, green 0x66 and blue 0x33.
    // Bits above the third byte are not stored.
    platform::WriteLe32(bytes, kRedAt, h.matteColour & 0xFFu);
    platform::WriteLe32(bytes, kGreenAt, (h.matteColour >> 8) & 0xFFu);
    platform::WriteLe32(bytes, kBlueAt, (h.matteColour >> 16) & 0xFFu);
    WriteText(bytes, kPackNameAt, kPackNameField, h.packName);
    platform::WriteLeI32(bytes, kFlipHorizontalAt, h.flipHorizontal ? 1 : 0);
    platform::WriteLeI32(bytes, kFlipVerticalAt, h.flipVertical ? 1 : 0);
    WriteF32(bytes, kRotationAt, h.rotation);
    // A record's place depends only on its slot: slot 24 starts at 812 + 24 * 1128 = 27884 and
    // ends at 29012, the end of the file. Empty slots are encoded too, so the positions hold.
    for (size_t slot = 0; slot < project.textObjects.size(); ++slot) {
        const TextObjectRecord record = EncodeTextObject(project.textObjects[slot]);
        std::copy(
            record.begin(), record.end(),
            file.begin() + static_cast<ptrdiff_t>(kProjectHeaderSize + slot * kTextObjectSize));
    }
    return file;
}

ProjectFileReading DecodeProjectFile(std::span<const uint8_t> bytes) {
    ProjectFileReading reading;
    // Every read below uses a fixed offset without a check of its own, so this exact length must
    // be settled first.
    if (bytes.size() != kProjectFileSize) {
        reading.refusal =
            QString("is %1 bytes long, not %2").arg(bytes.size()).arg(kProjectFileSize);
        return reading;
    }
    const int32_t printSize = platform::ReadLeI32(bytes, kPrintSizeAt);
    // Refused rather than mended, before any other field is read, so a refused file carries no
    // notes.
    if (FindPrintSize(printSize) == nullptr) {
        reading.refusal = QString("print size %1 is none of 1, 4, 8 and 16").arg(printSize);
        return reading;
    }
    QStringList& mended = reading.mended;
    ProjectFile project;
    ProjectHeader& h = project.header;
    h.frameName = CheckedName(ReadText(bytes, kFrameNameAt, kFrameNameField), IsPlainFileName,
                              "frameName", mended);
    h.photoPath = ReadText(bytes, kPhotoPathAt, kPhotoPathField);
    h.printSize = printSize;
    h.photoX = platform::ReadLeI32(bytes, kPhotoXAt);
    h.photoY = platform::ReadLeI32(bytes, kPhotoYAt);
    h.zoom = BoundedZoom(ReadF32(bytes, kZoomAt), mended);
    h.framePosition = platform::ReadLeI32(bytes, kFramePositionAt);
    const uint32_t red = ColourByte(bytes, kRedAt, "red", mended);
    const uint32_t green = ColourByte(bytes, kGreenAt, "green", mended);
    const uint32_t blue = ColourByte(bytes, kBlueAt, "blue", mended);
    // Shifts bind tighter than the bitwise or, and each part is at most 255, so the three bytes
    // cannot overlap.
    h.matteColour = red | green << 8 | blue << 16;
    h.packName =
        CheckedName(ReadText(bytes, kPackNameAt, kPackNameField), IsPackName, "packName", mended);
    // Any value but zero means mirrored. Encoding writes 1, so a stored 5 comes back as 1 after a
    // save.
    h.flipHorizontal = platform::ReadLeI32(bytes, kFlipHorizontalAt) != 0;
    h.flipVertical = platform::ReadLeI32(bytes, kFlipVerticalAt) != 0;
    h.rotation = FiniteOr(ReadF32(bytes, kRotationAt), 0.0f, "rotation", mended);
    for (size_t slot = 0; slot < project.textObjects.size(); ++slot) {
        project.textObjects[slot] = *DecodeTextObject(
            bytes.subspan(kProjectHeaderSize + slot * kTextObjectSize, kTextObjectSize));
    }
    // Set last, so a reading holds a project only once every field and slot has been decoded.
    reading.project = std::move(project);
    return reading;
}

}  // namespace velmora
