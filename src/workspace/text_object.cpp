/*
 * Converts a text layer slot to and from its fixed-size byte record, and reads and writes the text
 * inside the slot. Encoding and decoding walk the same table of offsets in the same order, so a
 * field changed in one has to be changed in the other. Numbers go through the little-endian
 * helpers and byte arrays are copied as they are, which makes the record independent of the
 * machine's byte order and struct layout.
 */
#include "workspace/text_object.h"

#include <algorithm>
#include <cstring>

#include "platform/little_endian.h"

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
// These checks tie the offsets to the field sizes: the font fills bytes 36 to 95, the text 96 to
// 1119, and the two padding bytes end the record at 1128. A changed size stops the build instead
// of shifting the fields after it.
static_assert(kFontAt + kLogFontSize == kTextAt);
static_assert(kTextAt + kTextFieldSize == kColourAt);
static_assert(kPaddingAt + 2 == kTextObjectSize);

// The array's own length decides how many bytes are copied, and nothing is checked against the
// span here, so the caller must have made sure that at + N bytes exist.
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

// Bytes of a char field up to its terminator or its end.
template <size_t N>
std::string BoundedText(const std::array<char, N>& field) {
    // Without a terminator the search ends at the end of the field, and all N bytes become the
    // text.
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

template <size_t N>
void StoreBoundedText(std::array<char, N>& field, std::string_view text, size_t maxBytes) {
    // N - 1 keeps room for the terminator even if maxBytes were larger than the field. For a text
    // of 600 bytes and a limit of 511, bytes 0 to 510 are copied and the terminator goes to index
    // 511.
    const size_t length = std::min({text.size(), maxBytes, N - 1});
    std::copy_n(text.data(), length, field.begin());
    field[length] = '\0';
}

}  // namespace

TextObjectRecord EncodeTextObject(const TextObject& object) {
    // Starts zeroed, though the writes below cover all 1128 bytes.
    TextObjectRecord record{};
    std::span<uint8_t> bytes(record);
    platform::WriteLeI32(bytes, kStateAt, object.state);
    WriteBytes(bytes, kUnused4At, object.unused4);
    platform::WriteLeI32(bytes, kLeftAt, object.left);
    platform::WriteLeI32(bytes, kTopAt, object.top);
    platform::WriteLeI32(bytes, kRightAt, object.right);
    platform::WriteLeI32(bytes, kBottomAt, object.bottom);
    WriteBytes(bytes, kUnused24At, object.unused24);
    platform::WriteLeI32(bytes, kReserved32At, object.reserved32);
    WriteBytes(bytes, kFontAt, EncodeLogFont(object.font));
    WriteBytes(bytes, kTextAt, object.text);
    platform::WriteLe32(bytes, kColourAt, object.colour);
    bytes[kReserved1124At] = object.reserved1124;
    bytes[kReserved1125At] = object.reserved1125;
    WriteBytes(bytes, kPaddingAt, object.padding1126);
    return record;
}

std::optional<TextObject> DecodeTextObject(std::span<const uint8_t> bytes) {
    // This one check covers the fixed offsets read below, as they all lie within kTextObjectSize.
    if (bytes.size() != kTextObjectSize) return std::nullopt;
    TextObject object;
    object.state = platform::ReadLeI32(bytes, kStateAt);
    ReadBytes(bytes, kUnused4At, object.unused4);
    object.left = platform::ReadLeI32(bytes, kLeftAt);
    object.top = platform::ReadLeI32(bytes, kTopAt);
    object.right = platform::ReadLeI32(bytes, kRightAt);
    object.bottom = platform::ReadLeI32(bytes, kBottomAt);
    ReadBytes(bytes, kUnused24At, object.unused24);
    object.reserved32 = platform::ReadLeI32(bytes, kReserved32At);
    // Exactly the 60 bytes between the box's reserved number and the text, the length the font
    // record takes.
    object.font = *DecodeLogFont(bytes.subspan(kFontAt, kLogFontSize));
    ReadBytes(bytes, kTextAt, object.text);
    object.colour = platform::ReadLe32(bytes, kColourAt);
    object.reserved1124 = bytes[kReserved1124At];
    object.reserved1125 = bytes[kReserved1125At];
    ReadBytes(bytes, kPaddingAt, object.padding1126);
    return object;
}

std::string TextObjectText(const TextObject& object) {
    return BoundedText(object.text);
}

void SetTextObjectText(TextObject& object, std::string_view text) {
    StoreBoundedText(object.text, text, kMaxTextObjectText);
}

LogFont NewTextObjectFont(const QString& face, bool bold, bool italic) {
    LogFont font;
    font.height = 24;
    // 700 and 400 are the Windows weights for bold and normal.
    font.weight = bold ? 700 : 400;
    font.italic = italic ? 1 : 0;
    font.outPrecision = 4;
    SetFaceName(font, face);
    return font;
}

}  // namespace velmora
