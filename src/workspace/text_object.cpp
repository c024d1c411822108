#include "workspace/text_object.h"

#include <algorithm>
#include <cstring>

namespace velmora {

namespace {

// Byte offsets of the record.
constexpr size_t kStateAt = 0;
constexpr size_t kUnused4At = 4;
constexpr size_t kLeftAt = 8;
constexpr size_t kTopAt = 12;
constexpr size_t kRightAt = 16;
constexpr size_t kBottomAt = 20;
constexpr size_t kUnused24At = 24;
constexpr size_t kReserved32At = 32;
constexpr size_t kFontAt = 36;
constexpr size_t kTextAt = 96;
constexpr size_t kColourAt = 1120;
constexpr size_t kReserved1124At = 1124;
constexpr size_t kReserved1125At = 1125;
constexpr size_t kPaddingAt = 1126;
static_assert(kFontAt + kFontRecordSize == kTextAt);
static_assert(kTextAt + kTextFieldSize == kColourAt);
static_assert(kPaddingAt + 2 == kTextObjectSize);

// Offsets inside the font record.
constexpr size_t kHeightAt = 0;
constexpr size_t kWidthAt = 4;
constexpr size_t kEscapementAt = 8;
constexpr size_t kOrientationAt = 12;
constexpr size_t kWeightAt = 16;
constexpr size_t kItalicAt = 20;  // then one byte each up to pitch and family at 27
constexpr size_t kFaceNameAt = 28;
static_assert(kFaceNameAt + kFaceNameSize == kFontRecordSize);

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

int32_t ReadI32(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<int32_t>(ReadU32(bytes, at));
}

void WriteU32(std::span<uint8_t> bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void WriteI32(std::span<uint8_t> bytes, size_t at, int32_t value) {
    WriteU32(bytes, at, static_cast<uint32_t>(value));
}

template <typename T, size_t N>
void ReadBytes(std::span<const uint8_t> bytes, size_t at, std::array<T, N>& out) {
    static_assert(sizeof(T) == 1);
    std::memcpy(out.data(), bytes.data() + at, N);
}

template <typename T, size_t N>
void WriteBytes(std::span<uint8_t> bytes, size_t at, const std::array<T, N>& in) {
    static_assert(sizeof(T) == 1);
    std::memcpy(bytes.data() + at, in.data(), N);
}

TextObjectFont DecodeFont(std::span<const uint8_t> bytes) {
    TextObjectFont font;
    font.height = ReadI32(bytes, kHeightAt);
    font.width = ReadI32(bytes, kWidthAt);
    font.escapement = ReadI32(bytes, kEscapementAt);
    font.orientation = ReadI32(bytes, kOrientationAt);
    font.weight = ReadI32(bytes, kWeightAt);
    font.italic = bytes[kItalicAt];
    font.underline = bytes[kItalicAt + 1];
    font.strikeOut = bytes[kItalicAt + 2];
    font.charSet = bytes[kItalicAt + 3];
    font.outPrecision = bytes[kItalicAt + 4];
    font.clipPrecision = bytes[kItalicAt + 5];
    font.quality = bytes[kItalicAt + 6];
    font.pitchAndFamily = bytes[kItalicAt + 7];
    ReadBytes(bytes, kFaceNameAt, font.faceName);
    return font;
}

void EncodeFont(const TextObjectFont& font, std::span<uint8_t> bytes) {
    WriteI32(bytes, kHeightAt, font.height);
    WriteI32(bytes, kWidthAt, font.width);
    WriteI32(bytes, kEscapementAt, font.escapement);
    WriteI32(bytes, kOrientationAt, font.orientation);
    WriteI32(bytes, kWeightAt, font.weight);
    bytes[kItalicAt] = font.italic;
    bytes[kItalicAt + 1] = font.underline;
    bytes[kItalicAt + 2] = font.strikeOut;
    bytes[kItalicAt + 3] = font.charSet;
    bytes[kItalicAt + 4] = font.outPrecision;
    bytes[kItalicAt + 5] = font.clipPrecision;
    bytes[kItalicAt + 6] = font.quality;
    bytes[kItalicAt + 7] = font.pitchAndFamily;
    WriteBytes(bytes, kFaceNameAt, font.faceName);
}

// Bytes of a char field up to its terminator or its end.
template <size_t N>
std::string BoundedText(const std::array<char, N>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

template <size_t N>
void StoreBoundedText(std::array<char, N>& field, std::string_view text, size_t maxBytes) {
    const size_t length = std::min({text.size(), maxBytes, N - 1});
    std::copy_n(text.data(), length, field.begin());
    field[length] = '\0';
}

}  // namespace

TextObjectRecord EncodeTextObject(const TextObject& object) {
    TextObjectRecord record{};
    std::span<uint8_t> bytes(record);
    WriteI32(bytes, kStateAt, object.state);
    WriteBytes(bytes, kUnused4At, object.unused4);
    WriteI32(bytes, kLeftAt, object.left);
    WriteI32(bytes, kTopAt, object.top);
    WriteI32(bytes, kRightAt, object.right);
    WriteI32(bytes, kBottomAt, object.bottom);
    WriteBytes(bytes, kUnused24At, object.unused24);
    WriteI32(bytes, kReserved32At, object.reserved32);
    EncodeFont(object.font, bytes.subspan(kFontAt, kFontRecordSize));
    WriteBytes(bytes, kTextAt, object.text);
    WriteU32(bytes, kColourAt, object.colour);
    bytes[kReserved1124At] = object.reserved1124;
    bytes[kReserved1125At] = object.reserved1125;
    WriteBytes(bytes, kPaddingAt, object.padding1126);
    return record;
}

std::optional<TextObject> DecodeTextObject(std::span<const uint8_t> bytes) {
    if (bytes.size() != kTextObjectSize) return std::nullopt;
    TextObject object;
    object.state = ReadI32(bytes, kStateAt);
    ReadBytes(bytes, kUnused4At, object.unused4);
    object.left = ReadI32(bytes, kLeftAt);
    object.top = ReadI32(bytes, kTopAt);
    object.right = ReadI32(bytes, kRightAt);
    object.bottom = ReadI32(bytes, kBottomAt);
    ReadBytes(bytes, kUnused24At, object.unused24);
    object.reserved32 = ReadI32(bytes, kReserved32At);
    object.font = DecodeFont(bytes.subspan(kFontAt, kFontRecordSize));
    ReadBytes(bytes, kTextAt, object.text);
    object.colour = ReadU32(bytes, kColourAt);
    object.reserved1124 = bytes[kReserved1124At];
    object.reserved1125 = bytes[kReserved1125At];
    ReadBytes(bytes, kPaddingAt, object.padding1126);
    return object;
}

std::string TextObjectText(const TextObject& object) { return BoundedText(object.text); }

void SetTextObjectText(TextObject& object, std::string_view text) {
    StoreBoundedText(object.text, text, kMaxTextObjectText);
}

std::string FaceName(const TextObjectFont& font) { return BoundedText(font.faceName); }

void SetFaceName(TextObjectFont& font, std::string_view name) {
    StoreBoundedText(font.faceName, name, kFaceNameSize - 1);
}

}  // namespace velmora
