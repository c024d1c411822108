#pragma once
// How finely the photo is printed: its pixels per inch of the print when the creation's format
// is printed at its nominal size, and the warning given before a print, or a picture saved at
// the print resolution, that would show the photo's pixels.
#include <QSize>
#include <QString>

#include <optional>

namespace velmora {

struct Creation;

// Below this many photo pixels per inch of the print, the print may look soft.
inline constexpr double kSoftPrintResolution = 150.0;

// The photo's pixels per inch on the print, for a photo of `photoPixels` (its full upright size)
// laid out as the creation lays out its photo: the photo's pixels per canvas pixel of its box
// times the canvas pixels per inch of the format, the lower figure of the two directions. None
// for an empty photo, an empty box or a code outside the PrintSize table.
std::optional<double> PhotoPrintResolution(const Creation& creation, QSize photoPixels);

// The warning when the photo gives fewer than kSoftPrintResolution pixels per inch, its figure
// rounded down: "This photo prints at 96 pixels per inch at 8 x 10 in and may look soft." None
// when it gives enough, or there is nothing to measure.
std::optional<QString> SoftPrintWarning(const Creation& creation, QSize photoPixels);
// The same for the creation's own photo.
std::optional<QString> SoftPrintWarning(const Creation& creation);

}  // namespace velmora
