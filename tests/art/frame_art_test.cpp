// The default frame packs as velmora-art writes them, read back through the program's own
// pack reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <set>

#include "built_art.h"
#include "pack/pack_reader.h"
#include "packmaker/pack_rules.h"

namespace {

// Checks the frame packs on disk by reading them through the pack reader, with raw file reads for
// the labels and the byte comparison. The fixture copies the build's art into one temporary folder
// per suite, and the tests share that copy. The 6X4 folder supplies the pack names, and its lists
// are the reference the other formats are held to. Tests that open archives do so one at a time on
// a single PackReader, so each archive is closed before the next is opened. Counters at the end of
// the loops keep an empty folder from passing unnoticed.
struct Format {
    const char* folder;
    int width;  // what the program shows: the output size of the format
    int height;
};
const Format kFormats[] = {
    {"8X10", 800, 1000}, {"10X8", 1000, 800}, {"4X6", 400, 600}, {"6X4", 600, 400}};

// Runs the real tool a second time, only for the repeatability test; the other tests use the
// copied build output. The limit is in milliseconds, six minutes. A tool that cannot start or runs
// out of time makes waitForFinished false, and the exit code is looked at only after a normal
// exit, since a crash leaves it meaningless.
bool RunArtTool(const QString& outDir) {
    QProcess tool;
    tool.start(VELMORA_ART_TOOL, {outDir});
    // With the print pictures the tool took 127 s on two cores shared with the rest of the suite.
    return tool.waitForFinished(360000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

// A file that cannot be opened reads as empty, so a missing file shows up as a failed size or byte
// comparison in the caller.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FramePackArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once before the first test. The result is kept in ranOk_ and asserted in SetUp,
        // where a fatal failure stops the test body from running on an incomplete folder.
        out_ = std::make_unique<QTemporaryDir>();
        ranOk_ = velmora::test::CopyBuiltArt(out_->path());
    }
    // Destroying the QTemporaryDir deletes the copied art from disk.
    static void TearDownTestSuite() { out_.reset(); }
    void SetUp() override { ASSERT_TRUE(ranOk_) << "the build drew no art"; }

    // Ends in a slash, so callers append a format folder directly.
    static QString Out() { return out_->path() + "/"; }
    static QStringList Packs() {
        return QDir(Out() + "6X4").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The sorted frame names of one archive, as the frame list gets them.
    static QStringList Names(velmora::PackReader& reader, const QString& format,
                             const QString& pack) {
        // Opens, lists and closes in one go, so a caller that wants to read entries must open the
        // archive again afterwards.
        velmora::OpenPackArchive(reader, format, pack + "/frame.pak");
        velmora::ListPackNames(reader);
        QStringList names;
        for (int i = 0; i < reader.frameNames.count; ++i) {
            names << QString::fromUtf8(reader.frameNames.Name(i).toByteArray());
        }
        velmora::ClosePackArchives(reader);
        return names;
    }

    // Static because the test framework builds a new fixture object for each test, while the copy
    // has to outlive them.
    static std::unique_ptr<QTemporaryDir> out_;
    static bool ranOk_;
};
std::unique_ptr<QTemporaryDir> FramePackArt::out_;
bool FramePackArt::ranOk_ = false;

TEST_F(FramePackArt, FourPacksEachWithTheSameFramesInEveryFormat) {
    EXPECT_EQ(Packs(), (QStringList{"Classic Wood", "Gallery Mats", "Gilded & Metal",
                                    "Seasons & Celebrations"}));
    velmora::PackReader reader;
    reader.installDirectory = Out();
    for (const QString& pack : Packs()) {
        SCOPED_TRACE(pack.toStdString());
        EXPECT_TRUE(velmora::PackNameProblem(pack).isEmpty());
        const QStringList names = Names(reader, "6X4", pack);
        EXPECT_GE(names.size(), 8);
        for (const QString& name : names) {
            EXPECT_EQ(velmora::FrameNameProblem(name), QString()) << name.toStdString();
        }
        // 6X4 is read again here too. Comparing whole lists catches a missing, extra or renamed
        // frame in a format.
        for (const Format& format : kFormats) {
            EXPECT_EQ(Names(reader, format.folder, pack), names) << format.folder;
        }
    }
}

TEST_F(FramePackArt, EveryFrameHasAnOpaqueBorderAndATransparentOpeningAtFullSize) {
    velmora::PackReader reader;
    reader.installDirectory = Out();
    int checked = 0;
    for (const QString& pack : Packs()) {
        for (const Format& format : kFormats) {
            const QStringList names = Names(reader, format.folder, pack);
            // Names closed this archive after listing it, so it is reopened here and stays open
            // while its frames are decoded.
            velmora::OpenPackArchive(reader, format.folder, pack + "/frame.pak");
            for (const QString& name : names) {
                SCOPED_TRACE((pack + "/" + format.folder + "/" + name).toStdString());
                const QByteArray entry = name.toUtf8();
                const auto found = velmora::FindPackEntry(reader, entry);
                // Fatal, because the next line dereferences the result.
                ASSERT_TRUE(found.has_value());
                EXPECT_EQ(found->Entry().method, 0u) << "frames are stored, not deflated";
                const velmora::Image frame = velmora::DecodePackImage(reader, entry);
                ASSERT_TRUE(frame.HasPicture());
                // Stored one column wider, so after the reader drops one it is the output size.
                ASSERT_EQ(frame.Width(), format.width);
                // The sizes are fatal checks because the pixel loops below take their bounds from
                // the format, not from the picture.
                ASSERT_EQ(frame.Height(), format.height);
                const QImage& picture = frame.Picture();
                // The outermost ring of the moulding is opaque all round, the last column too.
                for (int x = 0; x < format.width; ++x) {
                    ASSERT_EQ(qAlpha(picture.pixel(x, 0)), 255) << x;
                    ASSERT_EQ(qAlpha(picture.pixel(x, format.height - 1)), 255) << x;
                }
                for (int y = 0; y < format.height; ++y) {
                    ASSERT_EQ(qAlpha(picture.pixel(0, y)), 255) << y;
                    ASSERT_EQ(qAlpha(picture.pixel(format.width - 1, y)), 255) << y;
                }
                // The middle of the opening - a box of half the picture's size - is clear.
                for (int y = format.height / 4; y < format.height * 3 / 4; ++y) {
                    // For 8X10 this covers x 200 to 599 and y 250 to 749.
                    for (int x = format.width / 4; x < format.width * 3 / 4; ++x) {
                        ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << x << "," << y;
                    }
                }
                ++checked;
            }
            velmora::ClosePackArchives(reader);
        }
    }
    // At least 4 packs x 8 frames x 4 formats, 128 pictures.
    EXPECT_GE(checked, 4 * 8 * 4);
}

// print.pak beside every frame.pak: the same names, each a stored PNG of three times the output
// size plus the extra column; the first of each archive, decoded, is opaque round its edge and
// clear in the middle (decoding all of them would take long on a small machine).
TEST_F(FramePackArt, EveryPrintArchiveHoldsTheSameFramesAtThreeTimesTheSize) {
    velmora::PackReader reader;
    reader.installDirectory = Out();
    int checked = 0;
    for (const QString& pack : Packs()) {
        for (const Format& format : kFormats) {
            const QStringList names = Names(reader, format.folder, pack);
            ASSERT_EQ(velmora::OpenPackArchive(reader, format.folder, pack + "/print.pak"),
                      velmora::PackOpenResult::Opened);
            velmora::ListPackNames(reader);
            ASSERT_EQ(reader.frameNames.count, names.size());
            for (const QString& name : names) {
                SCOPED_TRACE((pack + "/" + format.folder + "/print.pak/" + name).toStdString());
                const QByteArray entry = name.toUtf8();
                const velmora::OpenedPackEntry opened = velmora::OpenPackEntry(reader, entry);
                ASSERT_NE(opened.slot, 0);
                // The buffer is sized to the whole entry before ReadPackEntry fills it.
                QByteArray bytes(opened.size, '\0');
                velmora::ReadPackEntry(reader, bytes.data(), opened.size, opened.slot);
                velmora::ClosePackEntry(reader, opened.slot);
                EXPECT_EQ(velmora::FindPackEntry(reader, entry)->Entry().method, 0u);
                QBuffer buffer(&bytes);
                // Asking for the size needs only the PNG header, so no pixels are decoded. For
                // 8X10 the expected size is 2401 x 3000.
                QImageReader header(&buffer, "png");
                ASSERT_EQ(header.size(), QSize(3 * format.width + 1, 3 * format.height));
                ++checked;
                // Only the first name goes on to the full decode, one picture per archive.
                if (name != names.front()) continue;
                const velmora::Image frame = velmora::DecodePackImage(reader, entry);
                ASSERT_TRUE(frame.HasPicture());
                const QImage& picture = frame.Picture();
                // Taken from the decoded picture, whose width can differ from the header's by the
                // column the reader drops.
                const QRect edge = picture.rect();
                for (const QPoint& corner :
                     {edge.topLeft(), edge.topRight(), edge.bottomLeft(), edge.bottomRight()}) {
                    EXPECT_EQ(qAlpha(picture.pixel(corner)), 255);
                }
                EXPECT_EQ(qAlpha(picture.pixel(edge.center())), 0);
            }
            velmora::ClosePackArchives(reader);
        }
    }
    EXPECT_GE(checked, 4 * 8 * 4);
}

TEST_F(FramePackArt, EveryPackHasA24BitLabel) {
    for (const QString& pack : Packs()) {
        SCOPED_TRACE(pack.toStdString());
        const QByteArray tag = ReadAll(Out() + "6X4/" + pack + "/tag.bmp");
        // 54 bytes are the 14-byte file header and the 40-byte info header of a BMP; the check is
        // fatal because bytes 28 and 30 are indexed below.
        ASSERT_GE(tag.size(), 54);
        EXPECT_TRUE(tag.startsWith("BM"));
        EXPECT_EQ(static_cast<uchar>(tag[28]), 24);  // bits per pixel
        EXPECT_EQ(static_cast<uchar>(tag[30]), 0);   // no compression
        const QImage label = QImage::fromData(tag, "BMP");
        EXPECT_EQ(label.size(), QSize(192, 128));
        // Only the 6X4 folder carries labels.
        for (const char* other : {"8X10", "10X8", "4X6"}) {
            EXPECT_FALSE(QFile::exists(Out() + other + "/" + pack + "/tag.bmp"));
        }
    }
}

TEST_F(FramePackArt, TwoRunsWriteIdenticalBytes) {
    QTemporaryDir second;
    ASSERT_TRUE(RunArtTool(second.path()));
    int compared = 0;
    for (const Format& format : kFormats) {
        // The name filter leaves out scratch files that decoding in earlier tests may have left in
        // the shared copy.
        QDirIterator it(Out() + format.folder, {"frame.pak", "print.pak", "tag.bmp"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The path below the first folder locates the counterpart in the second run's folder.
            const QString relative = QDir(Out()).relativeFilePath(path);
            EXPECT_EQ(ReadAll(path), ReadAll(second.filePath(relative))) << relative.toStdString();
            ++compared;
        }
    }
    // Two archives for each of 4 packs in 4 formats make 32, plus one label per pack in 6X4, 36
    // files.
    EXPECT_EQ(compared, 2 * 4 * 4 + 4);
}

}  // namespace
