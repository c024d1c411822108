// Opening a pack, loading a frame in four formats, choosing and stepping frames.
#include <QFile>
#include <QFileInfo>

#include "frames/frame_library_fixture.h"
#include "frames/frame_loading.h"
#include "support/zip_writer.h"
#include "workspace/canvas_layout.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

using test::FrameLibraryTest;

// Tests how a frame travels from pack archives on disk into a creation. Each test writes archives
// into a temporary install directory; Open fills the frame list and the pack name, and ChooseFrame
// or StepFrame then loads the frame at creation.framePosition and returns how many formats were
// loaded. A choice also takes over the project number and applies the layout of printSize, which
// stepping leaves alone. Tests therefore set position and print size after opening and before
// choosing.
const Image& FrameOf(const Creation& creation, int32_t code) {
    return *FrameImageOf(creation, code);
}

TEST_F(FrameLibraryTest, OpenFramePackListsFramesIgnoringCase) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold",
                                    test::ColouredFrames({"b.png", "A.png", "c.png"})));
    // A value other than the default start, so that a reset by the opening would show.
    creation.framePosition = 2;

    Open("Gold");

    EXPECT_EQ(creation.packName, "Gold");
    ASSERT_EQ(frames->Count(), 3);
    EXPECT_EQ(frames->Name(0), "A.png");
    EXPECT_EQ(frames->Name(1), "b.png");
    EXPECT_EQ(frames->Name(2), "c.png");
    EXPECT_EQ(creation.framePosition, 2);  // the browser sets it, not the opening
}

TEST_F(FrameLibraryTest, OpenFramePackWithoutArchiveEmptiesTheList) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames({"a.png"})));
    Open("Gold");
    ASSERT_EQ(frames->Count(), 1);

    // A filled list comes first, so this shows that a failed opening clears the old names and does
    // not keep them.
    Open("Missing");

    EXPECT_EQ(frames->Count(), 0);
    EXPECT_EQ(creation.packName, "Missing");
    // Index 0 is now outside the list and yields an image without a picture.
    EXPECT_FALSE(frames->Thumbnail(0).HasPicture());
}

TEST_F(FrameLibraryTest, LoadFrameImageDropsTheRightmostColumn) {
    // 77 x 31 comes back as 76 x 31: one column is cut and nothing is scaled.
    std::vector<test::FixtureFrame> frame = {{"wide.png", test::PictureBytes(77, 31, Qt::red)}};
    ASSERT_TRUE(test::WriteFramePak(Install(), "10X8", "Gold", frame));

    const Image image = LoadFrameImage(*reader, creation, "10X8", "Gold", "wide.png");

    ASSERT_TRUE(image.HasPicture());
    EXPECT_EQ(image.Width(), 76);
    EXPECT_EQ(image.Height(), 31);
    EXPECT_EQ(creation.frameName, "wide.png");
    EXPECT_EQ(reader->registry.head, nullptr);  // every archive closed again
}

TEST_F(FrameLibraryTest, LoadFrameImageOfAMissingFrameGivesNoneAndStillSetsTheName) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "10X8", "Gold", test::ColouredFrames({"a.png"})));
    // Here the archive exists but lacks the entry; in the 8X10 call below there is no archive at
    // all. Both give an image without a picture.
    const Image none = LoadFrameImage(*reader, creation, "10X8", "Gold", "b.png");
    EXPECT_FALSE(none.HasPicture());
    EXPECT_EQ(creation.frameName, "b.png");
    EXPECT_FALSE(LoadFrameImage(*reader, creation, "8X10", "Gold", "a.png").HasPicture());
}

TEST_F(FrameLibraryTest, PackNamesThatLeaveTheFormatFolderOpenNothing) {
    // A real archive one level up, reachable only through "..".
    ASSERT_TRUE(test::WriteFramePak(Install(), "", "outside", test::ColouredFrames({"a.png"})));
    // Without this check the loop below could pass merely because there was nothing to find.
    ASSERT_TRUE(QFileInfo::exists(install.File("outside/frame.pak")));
    const QStringList before = test::TreeOf(Install());

    // From 6X4, both "../outside" and "x/../../outside" would resolve to the real archive; the
    // other two try the bare parent and a leading slash.
    for (const std::string pack : {"../outside", "..", "/outside", "x/../../outside"}) {
        EXPECT_FALSE(LoadFrameImage(*reader, creation, "6X4", pack, "a.png").HasPicture()) << pack;
        const IndexResult result = Open(pack);
        EXPECT_EQ(frames->Count(), 0) << pack;
        EXPECT_EQ(result.source, IndexResult::Source::None) << pack;
    }
    // An unchanged tree shows that the refused names created no files or folders either.
    EXPECT_EQ(test::TreeOf(Install()), before);
}

TEST_F(FrameLibraryTest, ChooseFrameLoadsFourFormatsAndTheCanvasCopy) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "b.png"}));
    Open("Gold");
    creation.printSize = kPrintSize8x10;
    creation.framePosition = 1;

    EXPECT_EQ(ChooseFrame(*reader, *frames, creation, 1, projectNumber), 4);

    EXPECT_EQ(creation.frameName, "b.png");
    // Four different widths show that each format's picture landed in its own place.
    EXPECT_EQ(FrameOf(creation, kPrintSize8x10).Width(), 63);
    EXPECT_EQ(FrameOf(creation, kPrintSize10x8).Width(), 79);
    EXPECT_EQ(FrameOf(creation, kPrintSize4x6).Width(), 53);
    EXPECT_EQ(FrameOf(creation, kPrintSize6x4).Width(), 80);
    EXPECT_EQ(CanvasRect(creation), QRect(238, 82, 320, 400));  // the layout of printSize
    // The canvas copy has the size of the canvas, 320 x 400, although the 8x10 frame it belongs to
    // is only 63 wide.
    EXPECT_EQ(creation.canvasFrame.Width(), 320);
    EXPECT_EQ(creation.canvasFrame.Height(), 400);
}

TEST_F(FrameLibraryTest, AFormatMissingTheFrameKeepsItsPreviousImage) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "b.png"}));
    // Replaces the 4X6 archive by one without b.png, so a.png loads in four formats and b.png in
    // three.
    ASSERT_TRUE(test::WriteFramePak(Install(), "4X6", "Gold", test::ColouredFrames({"a.png"})));
    Open("Gold");
    creation.printSize = kPrintSize4x6;
    creation.framePosition = 0;
    ChooseFrame(*reader, *frames, creation, 1, projectNumber);
    // These QImage copies keep the old pixels even after the creation takes new images.
    const QImage previous4x6 = FrameOf(creation, kPrintSize4x6).Picture();
    const QImage previousCanvas = creation.canvasFrame.Picture();
    const QImage previous6x4 = FrameOf(creation, kPrintSize6x4).Picture();

    creation.framePosition = 1;  // b.png: not in the 4X6 archive
    EXPECT_EQ(ChooseFrame(*reader, *frames, creation, 2, projectNumber), 3);

    EXPECT_EQ(FrameOf(creation, kPrintSize4x6).Picture(), previous4x6);
    // The canvas shows printSize, here 4x6, so it stays with the format that was not replaced.
    EXPECT_EQ(creation.canvasFrame.Picture(), previousCanvas);
    // Each name has its own colour, so a changed picture proves that b.png was loaded.
    EXPECT_NE(FrameOf(creation, kPrintSize6x4).Picture(), previous6x4);
    EXPECT_TRUE(FrameOf(creation, kPrintSize10x8).HasPicture());
}

TEST_F(FrameLibraryTest, ChoosingMakesTheNewNumberCurrentAndSteppingKeepsIt) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "b.png", "c.png"}));
    Open("Gold");
    creation.framePosition = 0;

    ChooseFrame(*reader, *frames, creation, 42, projectNumber);
    EXPECT_EQ(projectNumber, 42);

    // Stepping never applies the layout: a canvas size other than printSize's stays.
    ApplyCanvasLayout(creation, kPrintSize4x6);
    // One step forward and one back, both loading, so neither is a stop at an end of the list.
    EXPECT_EQ(StepFrame(*reader, *frames, creation, +1), 4);
    EXPECT_EQ(StepFrame(*reader, *frames, creation, -1), 4);
    EXPECT_EQ(projectNumber, 42);
    EXPECT_EQ(CanvasRect(creation), FindPrintSize(kPrintSize4x6)->canvas);
}

TEST_F(FrameLibraryTest, AChoiceThatLoadsNoFormatStillStartsTheNewProject) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png"}));
    Open("Gold");
    // The archives go only after opening: the list still holds a.png, so position 0 is valid while
    // each load fails.
    for (const char* format : {"8X10", "10X8", "4X6", "6X4"}) {
        ASSERT_TRUE(QFile::remove(install.File(QString("%1/Gold/frame.pak").arg(format))));
    }
    creation.framePosition = 0;
    creation.printSize = kPrintSize6x4;
    // The canvas starts in a layout other than printSize's, so that applying 6x4 is visible.
    ApplyCanvasLayout(creation, kPrintSize4x6);

    EXPECT_EQ(ChooseFrame(*reader, *frames, creation, 8, projectNumber), 0);

    EXPECT_EQ(projectNumber, 8);
    // The layout of printSize is applied all the same.
    EXPECT_EQ(CanvasRect(creation), FindPrintSize(kPrintSize6x4)->canvas);
    EXPECT_FALSE(creation.canvasFrame.HasPicture());
}

TEST_F(FrameLibraryTest, ChoosingAPositionOutsideTheListDoesNothing) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png"}));
    Open("Gold");
    creation.printSize = kPrintSize6x4;
    ApplyCanvasLayout(creation, kPrintSize4x6);
    // With one frame only position 0 is valid; 1 is the first past the end.
    for (const int32_t position : {-1, 1, 1000}) {
        creation.framePosition = position;
        EXPECT_EQ(ChooseFrame(*reader, *frames, creation, 5, projectNumber), 0);
    }
    // The offered number 5 is not taken: a position outside the list starts no project, unlike a
    // valid one whose loads all fail.
    EXPECT_EQ(projectNumber, 0);
    EXPECT_EQ(CanvasRect(creation), FindPrintSize(kPrintSize4x6)->canvas);  // no layout
}

TEST_F(FrameLibraryTest, StepFrameClampsAtBothEnds) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "b.png", "c.png"}));
    Open("Gold");
    struct Case {
        int32_t from;
        int direction;
        int32_t to;
        // The number of formats StepFrame reports; 0 can go with a changed position.
        int loaded;
    };
    // The target is from + direction. Within 0 to 2 it is loaded in four formats; outside, the
    // position moves to the nearest end and nothing loads. So 500 - 1 = 499 becomes 2 with 0
    // loaded, while -1 + 1 = 0 loads. In the last two rows the target does not fit in int32_t, so
    // it must not be computed in that type.
    const Case cases[] = {
        {0, +1, 1, 4},         {1, +1, 2, 4},         {2, +1, 2, 0},  // no wrap past the last
        {2, -1, 1, 4},         {0, -1, 0, 0},                         // none before the first
        {-1, +1, 0, 4},                                               // no frame yet: the first
        {500, +1, 2, 0},       {500, -1, 2, 0},                       // a stale position comes back
        {INT32_MAX, +1, 2, 0}, {INT32_MIN, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // Set anew for each row, so no row depends on where the one before ended.
        creation.framePosition = c.from;
        EXPECT_EQ(StepFrame(*reader, *frames, creation, c.direction), c.loaded)
            << c.from << " " << c.direction;
        EXPECT_EQ(creation.framePosition, c.to) << c.from << " " << c.direction;
    }
}

TEST_F(FrameLibraryTest, StepFrameLoadsTheFrameItArrivesAt) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "b.png"}));
    Open("Gold");
    creation.framePosition = 0;
    StepFrame(*reader, *frames, creation, +1);
    EXPECT_EQ(creation.frameName, "b.png");
    StepFrame(*reader, *frames, creation, -1);
    EXPECT_EQ(creation.frameName, "a.png");
}

TEST_F(FrameLibraryTest, StepFrameInAnEmptyListLoadsNothing) {
    Open("Missing");
    creation.framePosition = -1;
    // The last index of an empty list is -1, so the target 0 is already past the end and the
    // position goes back to -1.
    EXPECT_EQ(StepFrame(*reader, *frames, creation, +1), 0);
    EXPECT_EQ(creation.framePosition, -1);
    // The target -2 lies below the first index and is raised to 0, though no frame is there; a
    // further step back stays at 0.
    EXPECT_EQ(StepFrame(*reader, *frames, creation, -1), 0);
    EXPECT_EQ(creation.framePosition, 0);
    EXPECT_EQ(StepFrame(*reader, *frames, creation, -1), 0);
    EXPECT_EQ(creation.framePosition, 0);
}

}  // namespace
}  // namespace velmora
