#pragma once
// Reading animated cursor files (.ani): a RIFF "ACON" file with an "anih" header, optional
// "rate" and "seq " chunks, and a LIST "fram" of "icon" chunks, each an ICO or CUR image.
#include <QByteArray>
#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

namespace velmora::platform {

struct AniFrame {
    QImage image;    // ARGB32
    QPoint hotspot;  // from the CUR entry; the image centre for ICO frames
};

struct AniCursor {
    std::vector<AniFrame> frames;
    // The animation: frame index and display time in milliseconds of each step.
    std::vector<int> sequence;
    std::vector<int> stepMs;
};

// Limits the reader holds every file to.
inline constexpr int kMaxAniFrames = 256;
inline constexpr int kMaxAniSteps = 1024;
inline constexpr int kMaxAniBytes = 4 * 1024 * 1024;

// The cursor, or none when the bytes are not an animated cursor with at least one readable
// frame (sizes that overrun their container, too many frames or steps, no decodable image).
std::optional<AniCursor> ReadAniCursor(const QByteArray& bytes);

// One frame from the bytes of an ICO or CUR file: its first image, or none.
std::optional<AniFrame> ReadIconFrame(const QByteArray& bytes);

}  // namespace velmora::platform
