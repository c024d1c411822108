/*
 * Moves a font description between its stored record, the LogFont struct and a usable QFont.
 * EncodeLogFont and DecodeLogFont mirror each other field by field, so a change to one layout
 * needs the same change in the other. FontFromLogFont reads only the face, weight, style flags and
 * height; the other fields survive a round trip but do not affect the QFont. A positive or zero
 * height goes through a search over measured font metrics, because QFont is sized by pixel size
 * and not by cell height.
 */
#include "imaging/log_font.h"

#include "imaging/ansi.h"
#include "platform/little_endian.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velmora {
namespace {

double CellHeight(const QFont& font) {
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The pixel size whose cell height (ascent + descent) comes nearest the wanted one. The cell
// grows with the pixel size by a roughly constant factor, so one proportional guess lands
// within a step, and a short walk finds the nearest.
int PixelSizeForCellHeight(QFont font, int cellHeight) {
    // The wanted height serves as a trial size, so it must be above zero; it is also the divisor
    // below. For a wanted 16 that measures 18.4, the ratio is 1.15 and the first guess is 16 /
    // 1.15 = 13.9, rounded to 14.
    font.setPixelSize(cellHeight);
    const double ratio = CellHeight(font) / cellHeight;
    int size = std::max(1, int(std::lround(cellHeight / (ratio > 0 ? ratio : 1.0))));
    auto error = [&](int candidate) {
        font.setPixelSize(candidate);
        return std::abs(CellHeight(font) - cellHeight);
    };
    double best = error(size);
    // Tries smaller sizes, then larger ones, moving only while the error strictly shrinks, so a
    // tie keeps the current size. Sizes below 1 are not tried.
    for (int step : {-1, 1}) {
        while (size + step >= 1) {
            const double next = error(size + step);
            if (next >= best) break;
            best = next;
            size += step;
        }
    }
    return size;
}

QFont::Weight WeightOf(int32_t weight) {
    if (weight <= 0) return QFont::Normal;
    return static_cast<QFont::Weight>(std::min(weight, int32_t{1000}));
}

}  // namespace

LogFontRecord EncodeLogFont(const LogFont& font) {
    LogFontRecord out{};
    platform::WriteLeI32(out, 0, font.height);
    platform::WriteLeI32(out, 4, font.width);
    platform::WriteLeI32(out, 8, font.escapement);
    platform::WriteLeI32(out, 12, font.orientation);
    platform::WriteLeI32(out, 16, font.weight);
    // In record order: these eight bytes fill offsets 20 to 27, between the five 4-byte integers
    // and the 32-byte face name.
    const uint8_t bytes[] = {font.italic,  font.underline,     font.strikeOut,
                             font.charSet, font.outPrecision,  font.clipPrecision,
                             font.quality, font.pitchAndFamily};
    std::memcpy(&out[20], bytes, sizeof bytes);
    std::memcpy(&out[28], font.faceName.data(), kLogFontFaceSize);
    return out;
}

std::optional<LogFont> DecodeLogFont(std::span<const uint8_t> bytes) {
    // The fixed offsets below rely on this check to stay within the span.
    if (bytes.size() != kLogFontSize) return std::nullopt;
    LogFont font;
    font.height = platform::ReadLeI32(bytes, 0);
    font.width = platform::ReadLeI32(bytes, 4);
    font.escapement = platform::ReadLeI32(bytes, 8);
    font.orientation = platform::ReadLeI32(bytes, 12);
    font.weight = platform::ReadLeI32(bytes, 16);
    font.italic = bytes[20];
    font.underline = bytes[21];
    font.strikeOut = bytes[22];
    font.charSet = bytes[23];
    font.outPrecision = bytes[24];
    font.clipPrecision = bytes[25];
    font.quality = bytes[26];
    font.pitchAndFamily = bytes[27];
    std::memcpy(font.faceName.data(), &bytes[28], kLogFontFaceSize);
    return font;
}

QString FaceName(const LogFont& font) {
    const char* name = font.faceName.data();
    const size_t length = strnlen(name, kLogFontFaceSize);
    return DecodeAnsi(QByteArray(name, qsizetype(length)));
}

void SetFaceName(LogFont& font, const QString& name) {
    const QByteArray bytes = EncodeAnsi(name).left(qsizetype(kLogFontFaceSize - 1));
    // Zeroing the whole field first supplies the terminator, since at most 31 of the 32 bytes are
    // copied over it.
    font.faceName.fill('\0');
    std::memcpy(font.faceName.data(), bytes.constData(), size_t(bytes.size()));
}

LogFont LabelFont() {
    LogFont font;
    font.height = 16;
    font.weight = 400;
    font.charSet = kAnsiCharSet;
    font.outPrecision = kOutStrokePrecision;
    font.clipPrecision = kClipStrokePrecision;
    font.quality = kDraftQuality;
    font.pitchAndFamily = kVariablePitch;
    SetFaceName(font, QStringLiteral("Arial"));
    return font;
}

LogFont NoticeFont() {
    LogFont font = LabelFont();
    font.height = 20;
    return font;
}

QFont FontFromLogFont(const LogFont& description) {
    QFont font(FaceName(description));
    font.setWeight(WeightOf(description.weight));
    font.setItalic(description.italic != 0);
    font.setUnderline(description.underline != 0);
    font.setStrikeOut(description.strikeOut != 0);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Widened before negating, so the most negative height cannot overflow.
    const int64_t height = description.height;
    const int magnitude = int(std::min<int64_t>(std::llabs(height), kMaxFontHeight));
    if (height < 0) {
        font.setPixelSize(magnitude);
    } else {
        // Measured last, once face, weight and italic are set, since the metrics depend on them.
        font.setPixelSize(
            PixelSizeForCellHeight(font, height > 0 ? magnitude : kDefaultCellHeight));
    }
    return font;
}

}  // namespace velmora
