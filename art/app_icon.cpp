/*
 * Draws the picture-frame icon at a requested size and writes the set of sizes as PNG files into
 * an icon theme's folder tree. The picture is laid out in fixed design units, and a single painter
 * scale turns them into pixels, so no drawing step depends on the size. Writing draws, encodes and
 * saves one size after another and ends at the first failure.
 */
#include "app_icon.h"

#include <QDir>
#include <QPainter>

#include "encode_image.h"
#include "pak_writer/write_file.h"
#include "skin_base.h"
#include "skin_splash.h"

namespace velmora::art {

namespace {

// Drawn on a 256-unit square and scaled to each size.
constexpr double kDesignSide = 256.0;
const QRectF kOpening(48, 70, 160, 116);  // inside the moulding
constexpr double kMouldingWidth = 26.0;
constexpr double kMatWidth = 13.0;
// The landscape is drawn at the splash's scale and shrunk into the mat.
const QRectF kSplashPhoto(0, 0, 272, 204);

}  // namespace

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so this fill is what makes the area around the moulding
    // clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / kDesignSide, size / kDesignSide);

    DrawMoulding(p, kOpening, kMouldingWidth);
    p.fillRect(kOpening, ToneColour(Tone::Paper));
    const QRectF photo = kOpening.adjusted(kMatWidth, kMatWidth, -kMatWidth, -kMatWidth);
    p.save();
    p.translate(photo.topLeft());
    // The mat leaves 134 x 90 units for the 272 x 204 landscape, so x shrinks to about 0.49 and y
    // to about 0.44.
    p.scale(photo.width() / kSplashPhoto.width(), photo.height() / kSplashPhoto.height());
    DrawLandscape(p, kSplashPhoto);
    p.restore();
    p.setPen(QPen(Mix(Tone::Paper, Tone::CreamDim, 0.7), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(photo);
    return image;
}

bool WriteAppIcons(const QString& dir, QString* error) {
    for (const int size : kAppIconSizes) {
        const QString folder = QString("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
        if (!QDir().mkpath(folder)) return Fail(error, "cannot create " + folder);
        const QByteArray png = EncodeImage(DrawAppIcon(size), "png");
        if (png.isEmpty()) return Fail(error, QString("cannot encode the %1 px icon").arg(size));
        if (!WriteOutputFile(QString("%1/%2.png").arg(folder, kAppIconName), png, error))
            return false;
    }
    return true;
}

}  // namespace velmora::art
