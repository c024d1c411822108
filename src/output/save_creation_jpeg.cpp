/*
 * Draws a creation into a bitmap of its format's output size and encodes that bitmap as a JPEG.
 * Rendering looks up the geometry, allocates the bitmap, sets its density and then draws; a
 * failure travels on as an Image without a picture. The saving step turns such an Image into a
 * failed OutputResult naming the path.
 */
#include "output/save_creation_jpeg.h"

#include <QPainter>

#include "output/draw_creation.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "platform/log_categories.h"
#include "workspace/creation.h"

namespace velmora {

namespace {

constexpr double kMetersPerInch = 0.0254;

}  // namespace

Image RenderSavedPicture(const Creation& creation, ReducedPhotoCache* photoCache, int32_t ppi,
                         const LargeFrameSource& largeFrames) {
    const OutputGeometry* geometry = FindOutputGeometry(creation.printSize, ppi);
    if (geometry == nullptr) return Image::Failed();
    Image bitmap = NewArgbBitmap(geometry->size.width(), geometry->size.height());
    if (!bitmap.HasPicture()) return bitmap;
    // Qt's JPEG writer stores these as the JFIF density in dots per inch.
    const int dotsPerMeter = qRound(geometry->ppi / kMetersPerInch);
    // At 300 dots per inch, 300 / 0.0254 = 11811.02, which rounds to 11811 dots per meter on both
    // axes.
    bitmap.Picture().setDotsPerMeterX(dotsPerMeter);
    bitmap.Picture().setDotsPerMeterY(dotsPerMeter);
    const Image largeFrame = FindLargeFrame(creation, geometry->size, largeFrames, lcOutput());
    RenderTarget target = SavedPictureTarget(*geometry);
    target.photoCache = photoCache;
    // The target holds only a pointer, so largeFrame must stay alive until DrawCreation returns.
    target.largeFrame = &largeFrame;
    QPainter painter(&bitmap.Picture());
    DrawCreation(painter, creation, target);
    return bitmap;
}

OutputResult SaveCreationJpeg(const Creation& creation, const QString& path, int quality,
                              ReducedPhotoCache* photoCache, int32_t ppi,
                              const LargeFrameSource& largeFrames) {
    const Image picture = RenderSavedPicture(creation, photoCache, ppi, largeFrames);
    if (!picture.HasPicture()) {
        return Logged(lcOutput(), OutputResult::Failed(
                                      UndrawnPictureReason(creation.printSize, path, ppi), path));
    }
    OutputResult written = EncodeImage(picture, path, "image/jpeg", quality);
    if (written) written.made = "the JPEG";
    return Logged(lcOutput(), std::move(written));
}

}  // namespace velmora
