#pragma once
// LogFont: a logical font description in the layout of the Windows LOGFONTA record, as text
// layers store it (60 bytes, little-endian), and the QFont made from it.
#include <QFont>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace velmora {

inline constexpr size_t kLogFontSize = 60;
inline constexpr size_t kLogFontFaceSize = 32;

struct LogFont {
    // > 0: character cell height (ascent + descent) in pixels; < 0: em height in pixels;
    // 0: a default size.
    int32_t height = 0;
    int32_t width = 0;  // kept and scaled with the height; it does not change the glyphs
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;  // 0 default, 400 normal, 700 bold; 1-1000
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    std::array<char, kLogFontFaceSize> faceName{};  // Windows-1252, NUL-terminated when well formed

    bool operator==(const LogFont&) const = default;
};

// Values of the byte fields used by the program's default fonts.
inline constexpr uint8_t kAnsiCharSet = 0;
inline constexpr uint8_t kOutStrokePrecision = 3;
inline constexpr uint8_t kClipStrokePrecision = 2;
inline constexpr uint8_t kDraftQuality = 1;
inline constexpr uint8_t kVariablePitch = 2;

using LogFontRecord = std::array<uint8_t, kLogFontSize>;
LogFontRecord EncodeLogFont(const LogFont& font);
// Exactly kLogFontSize bytes; any other length gives none. The bytes are kept as they are,
// a face name without terminator included.
std::optional<LogFont> DecodeLogFont(std::span<const uint8_t> bytes);

// The face name up to its terminator, never past the field.
QString FaceName(const LogFont& font);
// Stores the name in Windows-1252, cut to 31 bytes, terminated; the rest of the field is zeroed.
void SetFaceName(LogFont& font, const QString& name);

// The version line and frame captions: Arial, height 16, normal weight, stroke precisions,
// draft quality, variable pitch.
LogFont LabelFont();
// The notice shown while a thumbnail index is built: as LabelFont but height 20.
LogFont NoticeFont();

// Cell height used for height 0, and the largest height magnitude honoured (larger ones are
// clamped, so a damaged record cannot ask for a font of millions of pixels).
inline constexpr int kDefaultCellHeight = 16;
inline constexpr int kMaxFontHeight = 10000;

// The font for a description: face, weight, italic, underline and strike-out, sized by the
// height in device pixels. A QFont pixel size does not depend on the logical resolution of
// the device it is drawn on (screen, image or printer), so callers scale the height themselves.
// A face that is not installed resolves to the system's substitute.
QFont FontFromLogFont(const LogFont& font);

}  // namespace velmora
