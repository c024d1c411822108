/*
 * Looks up the fixed bitmap size and scale factors of a saved picture by print format and
 * resolution together. The failure text and the choice of frame both work from a row of that one
 * table, so they agree with the bitmap being drawn.
 */
#include "output/output_geometry.h"

#include <array>

#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

namespace {

constexpr int32_t kScreen = platform::kScreenResolution;
constexpr int32_t kPrint = platform::kPrintResolution;

constexpr std::array<OutputGeometry, 2 * kPrintSizeCount> kTable = {{
    {kPrintSize10x8, kScreen, QSize(1000, 800), 2.0, 2.0},
    {kPrintSize8x10, kScreen, QSize(800, 1000), 2.5, 2.4},
    {kPrintSize4x6, kScreen, QSize(400, 600), 1.5, 1.4},
    {kPrintSize6x4, kScreen, QSize(600, 400), 1.2, 1.2},
    {kPrintSize10x8, kPrint, QSize(3000, 2400), 6.0, 6.0},
    {kPrintSize8x10, kPrint, QSize(2400, 3000), 7.5, 7.2},
    {kPrintSize4x6, kPrint, QSize(1200, 1800), 4.5, 4.2},
    {kPrintSize6x4, kPrint, QSize(1800, 1200), 3.6, 3.6},
}};

}  // namespace

const OutputGeometry* FindOutputGeometry(int32_t printSize, int32_t ppi) {
    // Both keys must match, since each format has two rows. The pointer returned is into the
    // constant table, so it stays valid and is not the caller's to free.
    for (const OutputGeometry& row : kTable) {
        if (row.printSize == printSize && row.ppi == ppi) return &row;
    }
    return nullptr;
}

QString UndrawnPictureReason(int32_t printSize, const QString& path, int32_t ppi) {
    const OutputGeometry* geometry = FindOutputGeometry(printSize, ppi);
    // Works by elimination: when the row exists the size was known, so the bitmap's memory is what
    // failed.
    const QString why = geometry ? QString("no memory for a %1 x %2 picture")
                                       .arg(geometry->size.width())
                                       .arg(geometry->size.height())
                                 : QString("unknown print format %1").arg(printSize);
    return "cannot draw " + path + ": " + why;
}

const Image* OutputFrameImage(const Creation& creation, const OutputGeometry& geometry) {
    // Goes by the row's format, not creation.printSize, so the frame always belongs to the
    // bitmap's format.
    return FrameImageOf(creation, geometry.printSize);
}

}  // namespace velmora
