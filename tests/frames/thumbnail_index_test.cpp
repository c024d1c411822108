// The thumbnail index: built once into the pack's TAGS folder, loaded from it afterwards.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "frames/frame_library_fixture.h"
#include "frames/frame_loading.h"
#include "frames/thumbnail_file.h"
#include "support/zip_writer.h"

namespace velmora {
namespace {

using test::FrameLibraryTest;

// Records what the user would have seen.
class RecordingFeedback : public IndexFeedback {
public:
    // Each callback appends one string, so a test can check the order of the calls as well as
    // whether they came.
    void BeginWait() override { events.push_back("wait"); }
    void EndWait() override { events.push_back("end"); }
    void BuildStarted(int count) override { events.push_back("notice " + std::to_string(count)); }
    void BuildProgress(int done, int count) override {
        events.push_back(std::to_string(done) + "/" + std::to_string(count));
    }
    // The notice carries its count, as in "notice 14", so this matches the prefix at position 0
    // instead of the whole string.
    bool SawNotice() const {
        for (const std::string& e : events) {
            if (e.rfind("notice", 0) == 0) return true;
        }
        return false;
    }
    std::vector<std::string> events;
};

// Numbers are padded to two digits, so sorting by name keeps them in numeric order up to 100
// frames: FrameNames(14) runs from frame00.png to frame13.png.
QList<QByteArray> FrameNames(int count) {
    QList<QByteArray> names;
    for (int i = 0; i < count; ++i) {
        names << QString("frame%1.png").arg(i, 2, 10, QChar('0')).toUtf8();
    }
    return names;
}

class ThumbnailIndexTest : public FrameLibraryTest {
protected:
    // Fixed to the 6X4 folder of Gold, whichever format a test opens, because that is where the
    // index is kept.
    QString Tags() const { return install.File("6X4/Gold/TAGS"); }
    // Hidden files are listed too, so a dot file left behind by a save would upset the counts and
    // lists compared below.
    QStringList TagFiles() const {
        return QDir(Tags()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // Counts the frames that have a picture and checks the size of each on the way. The size
    // checks are EXPECTs, so a wrong size fails the test but the count still completes.
    int Thumbnails() const {
        int present = 0;
        for (int i = 0; i < frames->Count(); ++i) {
            if (frames->Thumbnail(i).HasPicture()) {
                EXPECT_EQ(frames->Thumbnail(i).Width(), 192);
                EXPECT_EQ(frames->Thumbnail(i).Height(), 128);
                ++present;
            }
        }
        return present;
    }
};

TEST_F(ThumbnailIndexTest, FirstOpeningBuildsTheIndexWithNoticeAndProgress) {
    ASSERT_TRUE(
        test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames(FrameNames(14))));
    RecordingFeedback feedback;

    const IndexResult result = Open("Gold", "6X4", &feedback);

    EXPECT_EQ(result.source, IndexResult::Source::Built);
    EXPECT_EQ(result.frames, 14);
    EXPECT_EQ(result.missing, 0);
    EXPECT_EQ(TagFiles().size(), 14);
    EXPECT_TRUE(TagFiles().contains("frame00.vm0"));
    EXPECT_EQ(Thumbnails(), 14);
    // One wait, one end, one notice and a progress step per frame make 17 events. Progress starts
    // at index 2, so the fourteenth step is at 2 + 13 = 15 and the end follows it.
    ASSERT_EQ(feedback.events.size(), 2u + 1u + 14u);
    EXPECT_EQ(feedback.events.front(), "wait");
    EXPECT_EQ(feedback.events[1], "notice 14");
    EXPECT_EQ(feedback.events[2], "1/14");
    EXPECT_EQ(feedback.events[15], "14/14");
    EXPECT_EQ(feedback.events.back(), "end");
}

TEST_F(ThumbnailIndexTest, SecondOpeningLoadsTheFilesWithoutDecodingTheArchive) {
    ASSERT_TRUE(
        test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames(FrameNames(14))));
    Open("Gold");
    // Kept by value, because the second Open fills the thumbnails again and this picture is
    // compared with the reloaded one.
    const QImage first = frames->Thumbnail(3).Picture();
    // The same names, but nothing in the archive could be decoded any more.
    std::vector<test::FixtureFrame> garbage;
    // The names must stay the same, since thumbnail files are found by frame name. With
    // undecodable contents, a picture seen after the next Open can only have come from TAGS.
    for (const QByteArray& name : FrameNames(14)) garbage.push_back({name, "not a picture"});
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", garbage));
    RecordingFeedback feedback;

    const IndexResult result = Open("Gold", "6X4", &feedback);

    EXPECT_EQ(result.source, IndexResult::Source::Loaded);
    EXPECT_EQ(result.missing, 0);
    EXPECT_EQ(Thumbnails(), 14);
    EXPECT_FALSE(feedback.SawNotice());
    EXPECT_EQ(feedback.events, (std::vector<std::string>{"wait", "end"}));
    // PNG round trip of a smooth-scaled picture: the same pixels.
    EXPECT_EQ(frames->Thumbnail(3).Picture().convertToFormat(QImage::Format_RGB32),
              first.convertToFormat(QImage::Format_RGB32));
}

// The new frame lands between the two old ones, so c.png moves from position 1 to 2. It still
// finds its thumbnail, which shows that files are matched by name and not by position.
TEST_F(ThumbnailIndexTest, AFrameAddedLaterHasABlankCellThatStillChoosesIt) {
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "c.png"}));
    Open("Gold");
    ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Gold", {"a.png", "b.png", "c.png"}));

    const IndexResult result = Open("Gold");

    EXPECT_EQ(result.missing, 1);
    EXPECT_TRUE(frames->Thumbnail(0).HasPicture());
    EXPECT_FALSE(frames->Thumbnail(1).HasPicture());
    EXPECT_TRUE(frames->Thumbnail(2).HasPicture());
    creation.framePosition = 1;
    EXPECT_EQ(ChooseFrame(*reader, *frames, creation, 1, projectNumber), 4);
    EXPECT_EQ(creation.frameName, "b.png");
}

TEST_F(ThumbnailIndexTest, DeletingTheFolderRebuildsTheIndex) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames(FrameNames(3))));
    Open("Gold");
    ASSERT_TRUE(QDir(Tags()).removeRecursively());
    // Five frames replace the three, so a count of 5 proves that the rebuild read the present
    // archive.
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames(FrameNames(5))));

    const IndexResult result = Open("Gold");

    EXPECT_EQ(result.source, IndexResult::Source::Built);
    EXPECT_EQ(TagFiles().size(), 5);
}

TEST_F(ThumbnailIndexTest, ThumbnailFilesArePngOfTheThumbnailSize) {
    ASSERT_TRUE(
        test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames({"x.png"}, 300, 200)));
    Open("Gold");

    QFile file(Tags() + "/x.vm0");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG\r\n\x1a\n"));
    file.close();
    QImageReader reader(Tags() + "/x.vm0");
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(192, 128));
}

// An existing TAGS folder is loaded even when incomplete, and its gaps are not filled. The second
// opening misses all three: a.vm0 is no longer a picture, b.vm0 was never written and c.vm0 was
// removed.
TEST_F(ThumbnailIndexTest, ABuildWithUnusableFramesGoesOnAndAPartialIndexIsUsedAsItIs) {
    std::vector<test::FixtureFrame> mixed = test::ColouredFrames({"a.png", "c.png"});
    mixed.push_back({"b.png", "broken"});
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", mixed));

    EXPECT_EQ(Open("Gold").missing, 1);
    EXPECT_EQ(TagFiles(), (QStringList{"a.vm0", "c.vm0"}));
    ASSERT_TRUE(QFile::remove(Tags() + "/c.vm0"));
    ASSERT_TRUE(test::WriteFileBytes(Tags() + "/a.vm0", "not a png"));

    const IndexResult again = Open("Gold");

    EXPECT_EQ(again.source, IndexResult::Source::Loaded);
    EXPECT_EQ(again.missing, 3);
}

TEST_F(ThumbnailIndexTest, TraversalNamesWriteNothingOutsideTheIndex) {
    // The last name needs its explicit length of 13, or it would end at the zero byte. Its
    // thumbnail is saved under the part before that byte, as nul.vm0.
    const QList<QByteArray> names = {
        "../up.png",   "../../../escape.png", "a/../../b.png", "/tmp/abs.png",
        "..\\win.png", "sub/inner.png",       "ok.png",        QByteArray("nul\0/../x.png", 13)};
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames(names)));
    // Taken after the archive is written and before Open, so the difference holds just what Open
    // created.
    const QStringList before = test::TreeOf(Install());

    const IndexResult result = Open("Gold");

    QStringList added;
    for (const QString& entry : test::TreeOf(Install())) {
        if (!before.contains(entry)) added << entry;
    }
    EXPECT_EQ(added,
              (QStringList{"6X4/Gold/TAGS", "6X4/Gold/TAGS/nul.vm0", "6X4/Gold/TAGS/ok.vm0"}));
    // Only the plain names got thumbnails; the others are blank but still listed.
    EXPECT_EQ(result.frames, 8);
    EXPECT_EQ(result.missing, 6);
    // An absolute name would land outside the install folder, where the tree comparison cannot see
    // it.
    EXPECT_FALSE(QFileInfo::exists("/tmp/abs.vm0"));
}

// These names are shorter than a four-character ending such as ".png", so there is nothing to
// replace. The second Open checks that loading derives the same file names as saving did.
TEST_F(ThumbnailIndexTest, ShortNamesGetTheEndingAppended) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames({"ab", "abc"})));
    Open("Gold");
    EXPECT_EQ(TagFiles(), (QStringList{"ab.vm0", "abc.vm0"}));
    Open("Gold");
    EXPECT_EQ(Thumbnails(), 2);
}

// The two formats hold different colours under one name. Opening 4X6 must still give green, the
// 6X4 colour, at the centre of the 192 x 128 thumbnail.
TEST_F(ThumbnailIndexTest, TheIndexAlwaysComesFromTheSixByFourPictures) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold",
                                    {{"a.png", test::PictureBytes(90, 60, Qt::green)}}));
    ASSERT_TRUE(test::WriteFramePak(Install(), "4X6", "Gold",
                                    {{"a.png", test::PictureBytes(60, 90, Qt::red)}}));

    const IndexResult result = Open("Gold", "4X6");

    EXPECT_EQ(result.source, IndexResult::Source::Built);
    ASSERT_TRUE(frames->Thumbnail(0).HasPicture());
    EXPECT_EQ(frames->Thumbnail(0).Picture().pixelColor(96, 64), QColor(Qt::green));
}

TEST_F(ThumbnailIndexTest, APackWithoutFramesMakesNoIndex) {
    install.MakeDir("6X4/Gold");
    const IndexResult result = Open("Gold");
    EXPECT_EQ(result.source, IndexResult::Source::None);
    // A TAGS folder that exists is loaded rather than built, so an empty one left here would keep
    // frames added later blank.
    EXPECT_FALSE(QFileInfo::exists(Tags()));
}

TEST_F(ThumbnailIndexTest, AnIndexFolderThatCannotBeMadeLeavesEveryCellBlank) {
    // No 6X4 pack folder: the archive of another format lists the frames, TAGS cannot be made.
    ASSERT_TRUE(test::WriteFramePak(Install(), "4X6", "Gold", test::ColouredFrames({"a.png"})));
    const IndexResult result = Open("Gold", "4X6");
    // Loaded is reported although no thumbnail was read; the missing count is what shows the blank
    // cell.
    EXPECT_EQ(result.source, IndexResult::Source::Loaded);
    EXPECT_EQ(result.missing, 1);
}

TEST_F(ThumbnailIndexTest, OpeningAnotherPackReleasesTheThumbnails) {
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Gold", test::ColouredFrames(FrameNames(4))));
    // Wood's only frame cannot be decoded, so a picture found after opening it would be left over
    // from Gold.
    ASSERT_TRUE(test::WriteFramePak(Install(), "6X4", "Wood", {{"w.png", "broken"}}));
    Open("Gold");
    ASSERT_EQ(Thumbnails(), 4);
    Open("Wood");
    // Goes through the whole thumbnail storage, not just Wood's single frame, so the later slots
    // that Gold filled are checked as well.
    for (const Image& thumbnail : frames->thumbnails) EXPECT_TRUE(thumbnail.IsNone());
}

}  // namespace
}  // namespace velmora
