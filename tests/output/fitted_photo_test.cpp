// A photo fitted to the frame leaves no matte showing in the frame's opening: on the canvas and
// in the saved picture, in every format, for landscape, portrait and square photos, in a frame
// of each default frame family.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "frame_packs.h"
#include "frame_render.h"
#include "imaging/image.h"
#include "output/draw_creation.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "packmaker/frame_formats.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// Magenta: no frame of the default packs and no photo here has it.
constexpr uint32_t kMatte = 0x00FF00FF;
const QColor kPhoto(30, 160, 60);

QImage Draw(const Creation& creation, const RenderTarget& target, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawCreation(painter, creation, target);
    return picture;
}

// The pixels of the area where the matte shows through; none is the answer.
int MattePixels(const QImage& picture, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            // The frame's shadow darkens the photo, never towards magenta.
            if (colour.red() > colour.green() + 40 && colour.blue() > colour.green() + 40) ++count;
        }
    }
    return count;
}

// The opening scaled from the frame's size to another.
QRect Scaled(const QRect& opening, QSize from, QSize to) {
    const double sx = static_cast<double>(to.width()) / from.width();
    const double sy = static_cast<double>(to.height()) / from.height();
    return QRect(
        QPoint(static_cast<int>(opening.left() * sx), static_cast<int>(opening.top() * sy)),
        QPoint(static_cast<int>((opening.right() + 1) * sx) - 1,
               static_cast<int>((opening.bottom() + 1) * sy) - 1));
}

TEST(FittedPhoto, LeavesNoMatteInTheOpening) {
    const QSize photos[] = {QSize(1200, 800), QSize(800, 1200), QSize(900, 900)};
    for (const art::FramePackDesign& pack : art::DefaultFramePacks()) {
        const art::FrameDesign& design = pack.frames.front();
        for (const FrameFormat& folder : kFrameFormats) {
            const PrintSizeInfo* format = nullptr;
            for (const PrintSizeInfo& info : PrintSizes()) {
                if (std::string(info.name) == folder.folder) format = &info;
            }
            ASSERT_NE(format, nullptr) << folder.folder;
            const QSize frameSize(folder.width, folder.height);
            const Image frame(art::RenderFrame(design, frameSize.width(), frameSize.height()));
            const QRect opening = art::FrameOpening(design, frameSize.width(), frameSize.height());
            for (const QSize& photo : photos) {
                SCOPED_TRACE(pack.folderName.toStdString() + " " + folder.folder + " " +
                             std::to_string(photo.width()) + "x" + std::to_string(photo.height()));
                Creation creation;
                creation.printSize = format->code;
                ApplyCanvasLayout(creation, format->code);
                creation.matteColour = kMatte;
                *FrameImageOf(creation, format->code) = frame;
                creation.canvasFrame = MakeCanvasFrame(creation, frame);
                QImage pixels(photo, QImage::Format_RGB32);
                pixels.fill(kPhoto);
                SetCreationPhoto(creation, Image(pixels));
                ASSERT_TRUE(FitPhotoToOpening(creation));

                const QSize canvas(creation.canvasWidth, creation.canvasHeight);
                const QImage onCanvas = Draw(creation, CanvasTarget(creation, false), canvas);
                EXPECT_EQ(MattePixels(onCanvas, Scaled(opening, frameSize, canvas)), 0)
                    << "on the canvas";
                const OutputGeometry& geometry = *FindOutputGeometry(format->code);
                const QImage saved = Draw(creation, SavedPictureTarget(geometry), geometry.size);
                EXPECT_EQ(MattePixels(saved, Scaled(opening, frameSize, geometry.size)), 0)
                    << "in the saved picture";
            }
        }
    }
}

}  // namespace
}  // namespace velmora
