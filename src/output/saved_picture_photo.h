#pragma once
// Reading a photo that will only be drawn into the saved picture, never shown on the canvas or
// zoomed afterwards (the command line's batch framing): a large JPEG then needs only a fraction
// of its pixels.
#include <QSize>
#include <QString>

#include <cstdint>

#include "imaging/image.h"
#include "platform/settings.h"

namespace velmora {

struct Creation;

// The photo at the path, upright (EXIF orientation applied). A JPEG is decoded at the smallest
// of libjpeg's reduced scales that still has at least the pixels the saved picture draws it
// with, and whose photo box is the full picture's, so the layout is exactly that of the full
// photo; other formats decode in full. The creation's zoom, canvas size and format, and `ppi`,
// must be those it will be saved with. Image::Failed() when the file cannot be read as a
// picture. `fullSize`, when given, receives the photo's full upright size (empty on failure).
Image DecodePhotoForSavedPicture(const QString& path, const Creation& creation,
                                 int32_t ppi = platform::kScreenResolution,
                                 QSize* fullSize = nullptr);

}  // namespace velmora
