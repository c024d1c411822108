#pragma once
// A frame picture larger than the creation's full-size frame Image, for a render larger than
// that Image: the same frame drawn for the print resolution. The renders that can be that large
// (the saved picture at the print resolution, the print) ask a LargeFrameSource for one; without
// a source, or when it has none, the full-size frame Image is enlarged as before.
#include <QLoggingCategory>
#include <QSize>
#include <QString>

#include <functional>

#include "imaging/image.h"

namespace velmora {

struct Creation;

struct LargeFrame {
    Image picture;  // none when there is none
    QString why;    // why there is none, for the log
};

// The creation's current frame in its current format, larger than its full-size frame Image.
using LargeFrameSource = std::function<LargeFrame(const Creation& creation)>;

// Whether a render of that area is larger, on either side, than the creation's full-size frame
// Image of its format; false when that Image has no picture (there is no frame to draw).
bool WantsLargeFrame(const Creation& creation, const QSize& area);

// For a render of that area: the source's picture when the area wants a large frame and the
// picture is larger than the full-size frame Image on both sides and of its proportions (within
// 1 %). Otherwise none, and when a large frame was wanted a warning in the log category says why
// the frame is enlarged instead.
Image FindLargeFrame(const Creation& creation, const QSize& area, const LargeFrameSource& source,
                     const QLoggingCategory& category);

}  // namespace velmora
