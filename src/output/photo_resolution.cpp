/*
 * Works out how many photo pixels land on each inch of the print and turns a low figure into a
 * warning. The measure goes through the canvas: photo pixels per canvas pixel, times canvas pixels
 * per inch.
 */
#include "output/photo_resolution.h"

#include <algorithm>
#include <cmath>

#include "workspace/creation.h"
#include "workspace/photo_box.h"
#include "workspace/print_size.h"

namespace velmora {

std::optional<double> PhotoPrintResolution(const Creation& creation, QSize photoPixels) {
    const PrintSizeInfo* format = FindPrintSize(creation.printSize);
    if (format == nullptr || photoPixels.isEmpty()) return std::nullopt;
    const QSize box = PhotoBox(creation, photoPixels.width(), photoPixels.height());
    if (box.isEmpty()) return std::nullopt;
    // The smaller ratio is kept, as the coarser direction shows first. An 800 x 1000 photo in a
    // 400 x 500 box gives 2; at 50 canvas pixels per inch that makes 100 pixels per inch, which
    // warns.
    const double photoPerCanvas = std::min(double(photoPixels.width()) / box.width(),
                                           double(photoPixels.height()) / box.height());
    const double canvasPerInch = std::min(creation.canvasWidth / format->widthInches,
                                          creation.canvasHeight / format->heightInches);
    return photoPerCanvas * canvasPerInch;
}

std::optional<QString> SoftPrintWarning(const Creation& creation, QSize photoPixels) {
    const std::optional<double> ppi = PhotoPrintResolution(creation, photoPixels);
    // Exactly 150 gives no warning.
    if (!ppi || *ppi >= kSoftPrintResolution) return std::nullopt;
    // Not null here: a resolution was returned, so the same lookup has already succeeded.
    const PrintSizeInfo* format = FindPrintSize(creation.printSize);
    return QString("This photo prints at %1 pixels per inch at %2 x %3 in and may look soft.")
        .arg(int(std::floor(*ppi + 1e-9)))  // a figure a hair under a whole number is it
        .arg(format->widthInches)
        .arg(format->heightInches);
}

std::optional<QString> SoftPrintWarning(const Creation& creation) {
    if (!creation.photo.HasPicture()) return std::nullopt;
    return SoftPrintWarning(creation, creation.photo.Picture().size());
}

}  // namespace velmora
