#pragma once
// TextObject: one text layer slot, and its 1128-byte little-endian record as project files
// store it. Decoding and encoding keep every byte, unused and reserved ones included, so a
// record read from a file is written back unchanged.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "imaging/log_font.h"

namespace velmora {

inline constexpr size_t kTextObjectSize = 1128;
inline constexpr size_t kTextFieldSize = 1024;
// The editor stores at most this many text bytes (512 with the terminator).
inline constexpr size_t kMaxTextObjectText = 511;

inline constexpr int32_t kTextObjectEmpty = 0;
inline constexpr int32_t kTextObjectInUse = 2;

struct TextObject {
    int32_t state = kTextObjectEmpty;  // 2: in use; anything else: empty slot
    std::array<uint8_t, 4> unused4{};
    int32_t left = 0;  // text box on the canvas; right and bottom follow from the text
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    std::array<uint8_t, 8> unused24{};
    int32_t reserved32 = 0;
    LogFont font;  // the editor writes height 24; output renders scale height and width
    std::array<char, kTextFieldSize> text{};  // Windows-1252, NUL-terminated when well formed
    uint32_t colour = 0;                      // Windows colour value, red in the low byte
    uint8_t reserved1124 = 0;
    uint8_t reserved1125 = 0;
    std::array<uint8_t, 2> padding1126{};

    // Every byte of the record alike, as EncodeTextObject writes them.
    bool operator==(const TextObject&) const = default;
};

using TextObjectRecord = std::array<uint8_t, kTextObjectSize>;

TextObjectRecord EncodeTextObject(const TextObject& object);
// Exactly kTextObjectSize bytes; any other length gives none.
std::optional<TextObject> DecodeTextObject(std::span<const uint8_t> bytes);

// The text up to its terminator, never past the field (a damaged record may have none).
std::string TextObjectText(const TextObject& object);
// Stores at most kMaxTextObjectText bytes of text, terminated; the rest of the field is kept.
void SetTextObjectText(TextObject& object, std::string_view text);

// The font record a new text object gets from the editor: height 24, width 0, weight 400 (700
// when bold), italic 0 or 1, output precision 4, every other number 0, and the face name.
LogFont NewTextObjectFont(const QString& face, bool bold, bool italic);

}  // namespace velmora
