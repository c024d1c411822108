// DrawCreation's pixels: the layers in their order, the turn, the clip, the see-through frame,
// and the text boxes it refits without changing the creation.
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "imaging/image.h"
#include "output/draw_creation.h"
#include "output/output_fixtures.h"
#include "output/output_geometry.h"
#include "output/render_targets.h"
#include "support/solid_image.h"
#include "workspace/creation.h"
#include "workspace/print_size.h"
#include "workspace/text_fit.h"

namespace velmora {
namespace {

const QColor kMatte(10, 20, 200);
const QColor kRed(220, 0, 0);
const QColor kYellow(240, 230, 0);
const QColor kGreen(0, 180, 0);

bool Near(QColor actual, QColor expected, int tolerance = 8) {
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A frame of the given size: a 10 % border of green around a transparent opening.
Image FramePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kGreen);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(width / 10, height / 10, width * 8 / 10, height * 8 / 10, Qt::transparent);
    return Image(picture);
}

// A 200 x 100 photo: red left half, yellow right half.
Image HalvesPhoto() {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(kYellow);
    QPainter(&picture).fillRect(0, 0, 100, 100, kRed);
    return Image(picture);
}

TextObject DarkText(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    TextObject object;
    object.state = kTextObjectInUse;
    object.left = left;
    object.top = top;
    object.right = right;
    object.bottom = bottom;
    object.font = NewTextObjectFont("DejaVu Sans", true, false);
    SetTextObjectText(object, "MMMM");
    object.colour = 0x000000;
    return object;
}

// Near-black pixels: the text's colour, and none of the layers'.
int DarkPixels(const QImage& picture, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70) ++dark;
        }
    }
    return dark;
}

QImage Draw(const Creation& creation, const RenderTarget& target, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawCreation(painter, creation, target);
    return picture;
}

Creation SavedCreation() {
    Creation creation = test::CreationIn(kPrintSize10x8);  // s = 2, 1000 x 800
    creation.matteColour = ColourRefFromColour(kMatte);
    creation.photo = HalvesPhoto();
    creation.zoom = 0.4;  // box 200 x 100, drawn 400 x 200
    creation.photoX = 100;
    creation.photoY = 100;
    *FrameImageOf(creation, kPrintSize10x8) = FramePicture(500, 400);
    return creation;
}

// Matte, then photo, then frame, then text.
TEST(DrawCreation, LayersInOrder) {
    Creation creation = SavedCreation();
    creation.textObjects[0] = DarkText(10, 5, 200, 45);  // over the frame's border
    const RenderTarget target = SavedPictureTarget(*FindOutputGeometry(kPrintSize10x8));

    const QImage picture = Draw(creation, target, QSize(1000, 800));

    EXPECT_TRUE(Near(picture.pixelColor(800, 600), kMatte));   // the opening, beside the photo
    EXPECT_TRUE(Near(picture.pixelColor(250, 300), kRed));     // photo, left half
    EXPECT_TRUE(Near(picture.pixelColor(550, 300), kYellow));  // photo, right half
    EXPECT_TRUE(Near(picture.pixelColor(50, 700), kGreen));    // frame, stretched to 1000 x 800
    EXPECT_TRUE(Near(picture.pixelColor(950, 400), kGreen));
    EXPECT_GT(DarkPixels(picture, QRect(20, 10, 380, 80)), 500);  // text over the frame
    EXPECT_EQ(DarkPixels(picture, QRect(20, 100, 380, 100)), 0);
}

// A quarter turn clockwise about the box centre (400, 300): the red left half comes on top.
TEST(DrawCreation, PhotoTurnsAboutItsBoxCentre) {
    Creation creation = SavedCreation();
    creation.rotation = 90.0f;
    const QImage picture =
        Draw(creation, SavedPictureTarget(*FindOutputGeometry(kPrintSize10x8)), QSize(1000, 800));
    EXPECT_TRUE(Near(picture.pixelColor(400, 150), kRed));
    EXPECT_TRUE(Near(picture.pixelColor(400, 450), kYellow));
    EXPECT_TRUE(Near(picture.pixelColor(250, 300), kMatte));  // the unturned photo's place
    EXPECT_TRUE(Near(picture.pixelColor(550, 300), kMatte));
}

// With the clip on, nothing lands outside the area, though photo and text reach beyond it.
TEST(DrawCreation, ClipKeepsEverythingInsideTheArea) {
    Creation creation = SavedCreation();
    creation.zoom = 3.0;
    creation.photoX = -50;
    creation.textObjects[0] = DarkText(0, 0, 300, 100);
    RenderTarget target;
    target.area = QRect(20, 30, 50, 40);
    target.clipToArea = true;
    const QImage picture = Draw(creation, target, QSize(100, 100));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (!target.area.contains(x, y)) {
                ASSERT_EQ(picture.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
            }
        }
    }
    EXPECT_NE(picture.pixelColor(40, 50), QColor(Qt::white));
}

// The canvas copy at its own size; with the space bar held, at half opacity over the photo.
TEST(DrawCreation, CanvasFrameSeeThrough) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    creation.photo = test::SolidImage(500, 400, kRed);
    creation.canvasFrame = test::SolidImage(500, 400, kGreen);
    const QSize canvas(500, 400);
    EXPECT_TRUE(
        Near(Draw(creation, CanvasTarget(creation, false), canvas).pixelColor(250, 200), kGreen));
    const QColor seen = Draw(creation, CanvasTarget(creation, true), canvas).pixelColor(250, 200);
    EXPECT_TRUE(Near(seen, QColor(110, 90, 0), 3)) << seen.name().toStdString();
}

// The canvas refits the boxes; the renderer hands them back and leaves the creation as it was.
TEST(DrawCreation, ReturnsRefittedBoxesAndLeavesTheCreation) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    creation.textObjects[4] = DarkText(30, 40, 31, 41);
    creation.textObjects[9] = DarkText(100, 200, 0, 0);
    creation.textObjects[9].state = kTextObjectEmpty;
    const auto before = creation.textObjects;
    QImage picture(500, 400, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    painter.setPen(Qt::red);

    const std::vector<RefittedTextBox> boxes =
        DrawCreation(painter, creation, CanvasTarget(creation, false));

    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        EXPECT_EQ(EncodeTextObject(creation.textObjects[slot]), EncodeTextObject(before[slot]));
    }
    EXPECT_EQ(painter.worldTransform(), QTransform());
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    painter.end();

    const TextBoxEnd expected =
        FittedTextBoxEnd(creation.textObjects[4], MeasureTextObject(creation.textObjects[4]));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].slot, 4);
    EXPECT_EQ(boxes[0].right, expected.right);
    EXPECT_EQ(boxes[0].bottom, expected.bottom);
    // The text was drawn into the refitted box, not the one-pixel box it had.
    EXPECT_GT(DarkPixels(picture, QRect(30, 40, expected.right - 30, expected.bottom - 40)), 100);

    ApplyRefittedTextBoxes(creation, boxes);
    EXPECT_EQ(creation.textObjects[4].right, expected.right);
    EXPECT_EQ(creation.textObjects[4].bottom, expected.bottom);
    EXPECT_EQ(creation.textObjects[4].left, 30);
    EXPECT_EQ(EncodeTextObject(creation.textObjects[9]), EncodeTextObject(before[9]));
}

}  // namespace
}  // namespace velmora
