#pragma once
// The saved picture of each print format: a bitmap of fixed size, into which the canvas picture
// is drawn scaled by one factor s (the text layers' fonts by f) over the format's full-size
// frame Image. The sizes are fixed by this table, not computed from the canvas: for 4X6 and 6X4
// the scaled canvas is slightly larger or smaller than the bitmap. Each format has a row at the
// screen resolution (100 pixels per inch of the print) and one at the print resolution (300),
// whose size and factors are three times the first's.
#include <QSize>
#include <QString>

#include <cstdint>

#include "platform/settings.h"

namespace velmora {

class Image;
struct Creation;

struct OutputGeometry {
    int32_t printSize;  // the PrintSize code of the row
    int32_t ppi;        // pixels per inch of the print: kScreenResolution or kPrintResolution
    QSize size;         // the saved bitmap, in pixels
    double scale;       // canvas pixels to output pixels (s)
    double fontScale;   // factor of a text layer's font height and width (f)
};

// The row of a PrintSize code at a resolution, or nullptr for a code or a resolution outside the
// table.
const OutputGeometry* FindOutputGeometry(int32_t printSize,
                                         int32_t ppi = platform::kScreenResolution);

// Why no picture of the format's output size was drawn for the file at `path`: a code outside
// the table, or no memory for the bitmap. "cannot draw PATH: unknown print format 3".
QString UndrawnPictureReason(int32_t printSize, const QString& path,
                             int32_t ppi = platform::kScreenResolution);

// The frame Image the saved picture draws: the full-size frame Image of the row's format, not
// the canvas copy. nullptr for a code outside the PrintSize table.
const Image* OutputFrameImage(const Creation& creation, const OutputGeometry& geometry);

}  // namespace velmora
