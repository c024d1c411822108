/*
 * Checks the functions that reset, read and change a Creation, the state of one piece of work with
 * its photo, frames, canvas and text slots. Most tests fill a Creation, make one call, then look
 * both at what had to change and at what had to stay. BusyCreation supplies the filled state where
 * leftovers matter, and the last test pins the defaults of a fresh one. The split of duties
 * counts: StartNewCreation leaves the photo placement alone, and SetCreationPhoto resets it when
 * the next picture arrives.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/new_creation.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

Image Picture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    return Image(picture);
}

// A creation with everything StartNewCreation touches set to something else.
Creation BusyCreation() {
    Creation c;
    c.photo = Picture(40, 30);
    c.photoPath = "/photos/beach.jpg";
    c.photoX = 12;
    c.photoY = -5;
    c.zoom = 1.3;
    c.rotation = -9.0f;
    c.flipHorizontal = true;
    c.packName = "Oak";
    c.frameName = "ring.png";
    c.framePosition = 4;
    // Every format's image is filled, so a reset that skipped one slot would be caught by the
    // loops over frameImages.
    for (Image& frame : c.frameImages) frame = Picture(10, 10);
    c.canvasFrame = Picture(320, 400);
    c.printSize = kPrintSize8x10;
    c.canvasWidth = 320;
    c.canvasHeight = 400;
    c.landscape = false;
    c.matteColour = 0x00332211;
    c.matteCustomColours[3] = 0x00FF0000;
    c.selectedText = 3;
    c.textActive = true;
    c.nextTextSlot = 7;
    for (TextObject& object : c.textObjects) {
        object.state = kTextObjectInUse;
        SetTextObjectText(object, "Hi");
        object.left = 5;
        object.font.height = 30;
    }
    return c;
}

TEST(StartNewCreation, ResetsTheCreationAndKeepsTheMatte) {
    Creation c = BusyCreation();
    StartNewCreation(c);

    // -1 means no text is selected; SelectedTextObject gives null for it.
    EXPECT_EQ(c.selectedText, -1);
    EXPECT_FALSE(c.textActive);
    EXPECT_EQ(c.nextTextSlot, 0);
    EXPECT_EQ(c.framePosition, -1);
    EXPECT_TRUE(c.frameName.empty());
    EXPECT_TRUE(c.packName.empty());
    for (const TextObject& object : c.textObjects) {
        EXPECT_EQ(object.state, kTextObjectEmpty);
        // A zero first byte is enough to make the text empty, since reading stops at the
        // terminator. The bytes behind it may stay.
        EXPECT_EQ(object.text[0], '\0');
    }
    for (const Image& frame : c.frameImages) EXPECT_TRUE(frame.IsNone());
    EXPECT_TRUE(c.canvasFrame.IsNone());
    EXPECT_TRUE(c.photo.IsNone());
    EXPECT_EQ(c.printSize, kPrintSize6x4);
    // The canvas was 320 x 400 and upright, so these values can only come from laying out the 6x4
    // format again.
    EXPECT_EQ(CanvasRect(c), QRect(164, 116, 500, 332));
    EXPECT_EQ(c.canvasWidth, 500);
    EXPECT_EQ(c.canvasHeight, 332);
    EXPECT_TRUE(c.landscape);

    // Kept: the matte colour and its custom colours; placement waits for the next photo.
    EXPECT_EQ(c.matteColour, 0x00332211u);
    EXPECT_EQ(c.matteCustomColours[3], 0x00FF0000u);
    EXPECT_EQ(c.photoX, 12);
    EXPECT_EQ(c.zoom, 1.3);
}

TEST(ClearTextObjects, EmptiesEverySlotAndKeepsTheOtherBytes) {
    Creation c;
    for (size_t i = 0; i < c.textObjects.size(); ++i) {
        TextObject& o = c.textObjects[i];
        // The whole field is filled with letters and has no terminator, so wiping more than the
        // first byte would show in the comparison below.
        for (size_t b = 0; b < o.text.size(); ++b) o.text[b] = static_cast<char>('a' + b % 26);
        o.state = kTextObjectInUse;
        // A different left edge per slot makes the records differ, so contents moved between slots
        // would be noticed.
        o.left = static_cast<int32_t>(i);
        o.right = 100;
        o.font.height = 24;
        SetFaceName(o.font, QStringLiteral("Arial"));
        o.colour = 0x0000FF;
        o.unused4[2] = 9;
        o.reserved1125 = 4;
    }
    // Encoded records are compared instead of single fields, which covers the unused and reserved
    // bytes as well.
    std::array<TextObjectRecord, kTextSlotCount> before;
    for (size_t i = 0; i < before.size(); ++i) before[i] = EncodeTextObject(c.textObjects[i]);

    ClearTextObjects(c);

    for (size_t i = 0; i < before.size(); ++i) {
        TextObjectRecord expected = before[i];
        // The state is a four-byte number at offset 0 and the text starts at offset 96. These five
        // bytes are the only ones allowed to change.
        for (size_t b = 0; b < 4; ++b) expected[b] = 0;  // state
        expected[96] = 0;                                // first text byte
        EXPECT_EQ(EncodeTextObject(c.textObjects[i]), expected) << "slot " << i;
    }
}

TEST(ReleaseCreationImages, LeavesEveryImageNoneAndTheRestAlone) {
    Creation c = BusyCreation();
    ReleaseCreationImages(c);
    EXPECT_TRUE(c.photo.IsNone());
    EXPECT_TRUE(c.canvasFrame.IsNone());
    for (const Image& frame : c.frameImages) EXPECT_TRUE(frame.IsNone());
    // Only pictures are released. The frame's name, the matte and the texts outlive them, so a
    // name can be set while no image is loaded.
    EXPECT_EQ(c.frameName, "ring.png");
    EXPECT_EQ(c.matteColour, 0x00332211u);
    EXPECT_EQ(c.textObjects[0].state, kTextObjectInUse);
}

TEST(FrameImageOf, FindsEachFormatsImageAndNothingForUnknownCodes) {
    Creation c;
    for (const PrintSizeInfo& format : PrintSizes()) {
        Image* image = FrameImageOf(c, format.code);
        ASSERT_NE(image, nullptr);
        // Addresses are compared, not pictures: the result must point into this very Creation, so
        // that writing through it changes the stored frame.
        EXPECT_EQ(image, &c.frameImages[format.index]);
    }
    EXPECT_EQ(FrameImageOf(c, 2), nullptr);
}

TEST(SelectedTextObject, OnlyForASlotInRange) {
    Creation c;
    // Slots run from 0 to 24, so 25 is the first index past the end. Negative values other than -1
    // also count as no selection.
    for (int32_t selected : {-1, 25, 1000, -7}) {
        c.selectedText = selected;
        EXPECT_EQ(SelectedTextObject(c), nullptr) << selected;
    }
    c.selectedText = 24;
    EXPECT_EQ(SelectedTextObject(c), &c.textObjects[24]);
}

TEST(SetCreationPhoto, ReplacesThePhotoAndResetsOnlyThePlacement) {
    Creation c = BusyCreation();
    // BusyCreation turns on the horizontal flip only; with this one set too, both resets are
    // really tested.
    c.flipVertical = true;
    SetCreationPhoto(c, Picture(64, 48));
    EXPECT_EQ(c.photo.Width(), 64);
    EXPECT_EQ(c.photoX, 0);
    EXPECT_EQ(c.photoY, 0);
    EXPECT_EQ(c.zoom, 1.0);
    EXPECT_EQ(c.rotation, 0.0f);
    EXPECT_FALSE(c.flipHorizontal);
    EXPECT_FALSE(c.flipVertical);
    EXPECT_EQ(c.frameName, "ring.png");
    EXPECT_EQ(c.printSize, kPrintSize8x10);
    EXPECT_EQ(c.matteColour, 0x00332211u);
    EXPECT_EQ(c.textObjects[4].state, kTextObjectInUse);
    EXPECT_TRUE(c.canvasFrame.HasPicture());
}

TEST(FlipPhoto, TwoFlipsOfOneKindRestoreThePixels) {
    // Unequal sides and a different colour for each pixel make any flip visible: red is 0, 80 or
    // 160 by column, green 0 or 120 by row.
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) picture.setPixel(x, y, qRgb(x * 80, y * 120, 7));
    }
    for (FlipDirection direction : {FlipDirection::Horizontal, FlipDirection::Vertical}) {
        Creation c;
        c.photo = Image(picture);
        FlipPhoto(c, direction);
        const bool horizontal = direction == FlipDirection::Horizontal;
        EXPECT_EQ(c.flipHorizontal, horizontal);
        EXPECT_EQ(c.flipVertical, !horizontal);
        // The pixels themselves must be mirrored, not just the flag set. A horizontal flip swaps
        // columns, so column 0 takes the colours of column 2.
        const QImage expected = picture.mirrored(horizontal, !horizontal);
        EXPECT_EQ(c.photo.Picture(), expected);
        FlipPhoto(c, direction);
        EXPECT_FALSE(c.flipHorizontal);
        EXPECT_FALSE(c.flipVertical);
        EXPECT_EQ(c.photo.Picture(), picture);
    }
}

TEST(FlipPhoto, WithoutPhotoChangesNothing) {
    Creation c;
    // With no pixels to mirror the flags must stay off too, otherwise they would describe a flip
    // that no photo has had.
    FlipPhoto(c, FlipDirection::Horizontal);
    FlipPhoto(c, FlipDirection::Vertical);
    EXPECT_FALSE(c.flipHorizontal);
    EXPECT_FALSE(c.flipVertical);
    EXPECT_TRUE(c.photo.IsNone());
}

TEST(Creation, StartsAsTheProgramStarts) {
    const Creation c;
    EXPECT_TRUE(c.photo.IsNone());
    EXPECT_EQ(c.printSize, kPrintSize6x4);
    EXPECT_EQ(c.canvasWidth, 500);
    // A fresh Creation is 400 high although its format is 6x4; StartNewCreation lays the same
    // format out at 332. Code that needs the format's own height has to apply the layout first.
    EXPECT_EQ(c.canvasHeight, 400);
    EXPECT_EQ(c.zoom, 1.0);
    EXPECT_EQ(c.rotation, 0.0f);
    EXPECT_EQ(c.selectedText, -1);
    EXPECT_EQ(c.framePosition, -1);
    EXPECT_EQ(c.matteColour, 0u);
    for (uint32_t colour : c.textCustomColours) EXPECT_EQ(colour, 0u);
    for (const TextObject& o : c.textObjects) EXPECT_EQ(o.state, kTextObjectEmpty);
}

}  // namespace
}  // namespace velmora
