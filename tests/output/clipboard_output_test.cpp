// The clipboard copy: the canvas-size 24-bit DIB through Clip.bmp, both forms placed, the text
// boxes refitted afterwards, and a failed copy that empties the clipboard.
#include "output/clipboard_output.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "output/creation_layout.h"
#include "output/dib_header.h"
#include "output/output_fixtures.h"
#include "output/render_targets.h"
#include "support/log_capture.h"
#include "support/recording_clipboard.h"
#include "support/temp_install_dir.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// The recording clipboard takes the place of the system one and counts what is placed and emptied.
// Each test gets a new fixture, so the counts and the folder holding Clip.bmp start afresh.
class ClipboardOutput : public ::testing::Test {
protected:
    test::TempInstallDir dir_;
    test::RecordingClipboard clipboard_;
};

TEST_F(ClipboardOutput, CanvasSizeDibWithoutColourTable) {
    struct Case {
        int32_t printSize;
        QSize size;
    };
    for (const Case& c :
         {Case{kPrintSize10x8, QSize(500, 400)}, Case{kPrintSize8x10, QSize(320, 400)},
          Case{kPrintSize4x6, QSize(268, 400)}, Case{kPrintSize6x4, QSize(500, 332)}}) {
        Creation creation = test::CreationIn(c.printSize);
        // With no photo or frame set here, the matte shows at the centre pixel checked below. Its
        // three components differ, so swapped red and blue would be noticed.
        creation.matteColour = ColourRefFromColour(QColor(40, 90, 160));
        ASSERT_TRUE(CopyCreationToClipboard(creation, clipboard_, dir_.Path())) << c.printSize;
        EXPECT_TRUE(QFile::exists(dir_.File("Clip.bmp")));

        ASSERT_TRUE(clipboard_.bmp.startsWith("BM"));
        // The recorded bytes begin with the BMP file header, while the DIB functions expect the
        // info header first.
        const QByteArray dib = clipboard_.bmp.mid(kBmpFileHeaderSize);
        const DibHeader header = ParseDibHeader(dib);
        EXPECT_EQ(header.size, 40u);
        // A negative DIB height means rows stored from the top down; either row order is accepted.
        EXPECT_EQ(QSize(header.width, std::abs(header.height)), c.size) << c.printSize;
        EXPECT_EQ(header.bitCount, 24) << c.printSize;
        // 24-bit pixels carry their own colours, so a table here would only push the pixel data
        // further back.
        EXPECT_EQ(DibColorTableSize(dib), 0u);
        EXPECT_EQ(clipboard_.picture.size(), c.size);
        EXPECT_EQ(clipboard_.picture.pixelColor(c.size.width() / 2, c.size.height() / 2),
                  QColor(40, 90, 160));
    }
}

TEST_F(ClipboardOutput, TextBoxesAreRefittedAfterDrawing) {
    Creation creation = test::CreationIn(kPrintSize10x8);
    // The stored box is 5 wide and 2 high, far too small for its text, so refitting has to change
    // it.
    creation.textObjects[4] = test::TextBox(30, 40, 35, 42, "Refit me");
    // Laid out before the copy, because the copy overwrites the box's right and bottom edges. This
    // result supplies the expected values.
    const CreationLayout layout = LayOutCreation(creation, ClipboardTarget(creation));
    ASSERT_EQ(layout.texts.size(), 1u);
    ASSERT_TRUE(layout.texts[0].refitted);
    EXPECT_EQ(layout.texts[0].rect, QRectF(30, 40, 5, 2));  // drawn into the stored box
    EXPECT_EQ(layout.texts[0].font.height, creation.textObjects[4].font.height);

    ASSERT_TRUE(CopyCreationToClipboard(creation, clipboard_, dir_.Path()));
    EXPECT_EQ(creation.textObjects[4].right, layout.texts[0].refitted->right);
    EXPECT_EQ(creation.textObjects[4].bottom, layout.texts[0].refitted->bottom);
    // A refitted right edge is the left edge plus the text's width plus 20, so anything above 50
    // means the text was really measured.
    EXPECT_GT(creation.textObjects[4].right, 30 + 20);
}

TEST_F(ClipboardOutput, FailedCopyEmptiesTheClipboardNeverPlacingAnOldFile) {
    const test::LogCapture log;  // what the failures log is checked in output_results_test
    Creation creation = test::CreationIn(kPrintSize10x8);
    // A first good copy leaves both a filled clipboard and a Clip.bmp on disk, which the failing
    // copy could otherwise place again unnoticed.
    ASSERT_TRUE(CopyCreationToClipboard(creation, clipboard_, dir_.Path()));
    ASSERT_EQ(clipboard_.placed, 1);

    creation.canvasWidth = 0;  // no copy can be drawn; the Clip.bmp of the first stays
    EXPECT_FALSE(CopyCreationToClipboard(creation, clipboard_, dir_.Path()));
    EXPECT_EQ(clipboard_.placed, 1);
    EXPECT_EQ(clipboard_.emptied, 1);
    EXPECT_TRUE(clipboard_.bmp.isEmpty());
    // The old file is still there, so the empty clipboard is not merely the result of a missing
    // file.
    EXPECT_TRUE(QFile::exists(dir_.File("Clip.bmp")));

    // A new creation restores the canvas width, leaving the folder as the only cause of failure.
    creation = test::CreationIn(kPrintSize10x8);  // an install folder that is gone
    EXPECT_FALSE(CopyCreationToClipboard(creation, clipboard_, dir_.File("gone/")));
    EXPECT_EQ(clipboard_.emptied, 2);

    // Creation and folder are both valid now, so the false result comes from the clipboard alone.
    clipboard_.usable = false;
    EXPECT_FALSE(CopyCreationToClipboard(creation, clipboard_, dir_.Path()));
    EXPECT_EQ(clipboard_.placed, 1);
}

}  // namespace
}  // namespace velmora
