#include "output/output_geometry.h"

#include <array>

#include "workspace/creation.h"
#include "workspace/print_size.h"

namespace velmora {

namespace {

constexpr std::array<OutputGeometry, kPrintSizeCount> kTable = {{
    {kPrintSize10x8, QSize(1000, 800), 2.0, 2.0},
    {kPrintSize8x10, QSize(800, 1000), 2.5, 2.4},
    {kPrintSize4x6, QSize(400, 600), 1.5, 1.4},
    {kPrintSize6x4, QSize(600, 400), 1.2, 1.2},
}};

}  // namespace

const OutputGeometry* FindOutputGeometry(int32_t printSize) {
    for (const OutputGeometry& row : kTable) {
        if (row.printSize == printSize) return &row;
    }
    return nullptr;
}

QString UndrawnPictureReason(int32_t printSize, const QString& path) {
    const OutputGeometry* geometry = FindOutputGeometry(printSize);
    const QString why = geometry ? QString("no memory for a %1 x %2 picture")
                                       .arg(geometry->size.width())
                                       .arg(geometry->size.height())
                                 : QString("unknown print format %1").arg(printSize);
    return "cannot draw " + path + ": " + why;
}

const Image* OutputFrameImage(const Creation& creation, const OutputGeometry& geometry) {
    return FrameImageOf(creation, geometry.printSize);
}

}  // namespace velmora
