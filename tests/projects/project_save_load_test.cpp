// Saving a creation as its project and opening it again: the files, the numbers, and the
// creation as it was left.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include "frames/frame_fixtures.h"
#include "imaging/picture_fixtures.h"
#include "projects/project_companion.h"
#include "projects/project_file_io.h"
#include "projects/project_fixtures.h"
#include "projects/project_load.h"
#include "projects/project_paths.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/solid_image.h"
#include "support/zip_writer.h"
#include "workspace/canvas_layout.h"
#include "workspace/photo_placement.h"
#include "workspace/print_size.h"
#include "workspace/text_slots.h"

namespace velmora {
namespace {

using test::ProjectWorldFixture;

// Saves a creation as a numbered project and opens it again, comparing the files, the settings and
// the creation in memory. A test fills the fixture's creation, sets projectNumber, calls Save,
// usually clears the creation with ForgetCreation, and then calls Load. Save and Load work on the
// same fixture members (creation, projectNumber, settings, preview, frames), so the checks read
// the outcome there and not from a returned object. Clearing must come between Save and Load, or
// values still in memory would pass for values read back. Several tests change single bytes of a
// saved file at fixed offsets to reach the cases that Save itself does not produce.
class ProjectSaveLoadTest : public ::testing::Test, public ProjectWorldFixture {
protected:
    bool Load(const QString& name) {
        ProjectWorld world = World();
        return LoadProject(world, name);
    }
    // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
    // here. Tests that compare the bytes before and after therefore first assert that the save
    // succeeded.
    QByteArray FileBytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The four bytes from at must lie within bytes, as nothing here checks the range. Copying them
    // with memcpy makes any offset good, aligned or not.
    int32_t Le32At(const QByteArray& bytes, int at) const {
        int32_t value = 0;
        std::memcpy(&value, bytes.constData() + at, 4);  // the tests run little-endian
        return value;
    }
    void AddText(const char* text, int left, int top) {
        // The new slot is dereferenced without a test, so the creation must still have a free one.
        TextObject& object = creation.textObjects[*TakeNewTextSlot(creation)];
        object.state = kTextObjectInUse;
        object.left = left;
        object.top = top;
        SetTextObjectText(object, text);
    }
    // The creation as a person left it: frame, format, placement, matte and a text.
    void Compose() {
        // The pack is written before the creation names it, as Save and Load look for its frames
        // on disk. Positions count from 0: gold.png is 0 and oak.png is 1, which is why
        // framePosition below is 1.
        ASSERT_TRUE(test::WriteFourFormatPack(Install(), "Classic", {"gold.png", "oak.png"}));
        GivePhoto(test::QuarteredPhoto());
        creation.packName = "Classic";
        creation.frameName = "oak.png";
        creation.framePosition = 1;
        creation.printSize = kPrintSize8x10;
        creation.photoX = 15;
        creation.photoY = -20;
        // 1.25 and 9.0 have exact binary forms, so a test can compare them after a round trip with
        // plain equality, even where the file holds fewer bits than memory.
        creation.zoom = 1.25;
        creation.rotation = 9.0f;
        // Three different bytes, so that swapped channels would show: the value is 0x1E140A, with
        // 10 in the lowest byte, 20 in the next and 30 above it.
        creation.matteColour = 10 | 20 << 8 | 30 << 16;
        AddText("Summer", 40, 300);
    }
    // What opening a project should bring back, on a creation that holds something else.
    void ForgetCreation() {
        // The images are released while the creation still holds them, and the assignment then
        // resets the rest. projectNumber, settings and preview keep their values, so a test that
        // wants to see them change sets them itself.
        ReleaseCreationImages(creation);
        creation = Creation();
    }
};

TEST_F(ProjectSaveLoadTest, Project7SavesItsJpegAndA29012ByteProjectFileThenCurrentFrame) {
    Compose();
    projectNumber = {.value = 7, .own = true};

    EXPECT_TRUE(Save());

    EXPECT_EQ(QFileInfo(MyFrames("frame_00007.alv")).size(), 29012);
    EXPECT_EQ(DecodeImageFile(MyFrames("frame_00007.jpg")).Width(), 800) << "the 8X10 output";
    EXPECT_EQ(settings.ReadNumber(platform::setting::kCurrentFrame), 7);
    EXPECT_EQ(preview.Picture().Height(), 1000) << "the preview is the new JPEG";
    const QByteArray file = FileBytes(MyFrames("frame_00007.alv"));
    // The file holds the matte as three separate 32-bit numbers, not as the packed colour:
    // 0x1E140A gives 10 at 532, 20 at 536 and 30 at 540.
    EXPECT_EQ(Le32At(file, 532), 10);
    EXPECT_EQ(Le32At(file, 536), 20);
    EXPECT_EQ(Le32At(file, 540), 30);
    // Nothing but the project's files is left in MyFrames.
    EXPECT_EQ(test::TreeOf(MyFrames("")),
              (QStringList{"frame_00007.alv", "frame_00007.jpg", "frame_00007.json"}));
}

TEST_F(ProjectSaveLoadTest, WithoutAPhotoNothingIsWritten) {
    const test::LogCapture log;  // what the save logs is checked in project_save_results_test
    Compose();
    // Compose has filled in everything else, so the missing photo is the one thing that can stop
    // this save.
    creation.photo.Reset();
    projectNumber = {.value = 7, .own = true};

    EXPECT_FALSE(Save());

    // Even the folder is absent: the save has to refuse before it creates MyFrames, not clean up
    // afterwards.
    EXPECT_FALSE(QFileInfo::exists(MyFrames("")));
    EXPECT_FALSE(settings.ReadNumber(platform::setting::kCurrentFrame));
}

TEST_F(ProjectSaveLoadTest, OpensTheCreationExactlyAsItWasLeft) {
    Compose();
    projectNumber = {.value = 7, .own = true};
    // Both flips are made before the save, so each has its own flag in the file, at 800 and 804.
    // Load has to apply them to the photo as well as restore the flags, which the corner pixels
    // below show.
    FlipPhoto(creation, FlipDirection::Horizontal);
    FlipPhoto(creation, FlipDirection::Vertical);
    ASSERT_TRUE(Save());
    const QByteArray file = FileBytes(MyFrames("frame_00007.alv"));
    EXPECT_EQ(Le32At(file, 800), 1);
    EXPECT_EQ(Le32At(file, 804), 1);
    ForgetCreation();
    // A number other than 7, so that the 7 expected after Load can only come from the file's name.
    projectNumber = {.value = 1, .own = true};

    ASSERT_TRUE(Load("frame_00007.alv"));

    EXPECT_EQ(projectNumber.value, 7);
    EXPECT_TRUE(projectNumber.own);
    EXPECT_EQ(creation.packName, "Classic");
    EXPECT_EQ(creation.frameName, "oak.png");
    EXPECT_EQ(creation.framePosition, 1);
    EXPECT_EQ(creation.printSize, kPrintSize8x10);
    EXPECT_EQ(creation.photoX, 15);
    EXPECT_EQ(creation.photoY, -20);
    EXPECT_EQ(creation.zoom, 1.25);
    EXPECT_EQ(creation.rotation, 9.0f);
    EXPECT_EQ(creation.matteColour, 10u | 20u << 8 | 30u << 16);
    EXPECT_EQ(TextObjectText(creation.textObjects[0]), "Summer");
    EXPECT_EQ(creation.textObjects[0].left, 40);
    // Both flips: the photo's pixels turned half round.
    ASSERT_TRUE(creation.flipHorizontal && creation.flipVertical);
    const QImage& photo = creation.photo.Picture();
    EXPECT_EQ(photo.pixel(0, 0), test::kBottomRight);
    EXPECT_EQ(photo.pixel(photo.width() - 1, photo.height() - 1), test::kTopLeft);
    // Every format's frame, the stored format's layout and canvas copy, the pack's 4X6 frames.
    for (const PrintSizeInfo& format : PrintSizes()) {
        EXPECT_TRUE(creation.frameImages[format.index].HasPicture()) << format.name;
    }
    EXPECT_EQ(creation.frameImages[FindPrintSize(kPrintSize4x6)->index].Width(), 53);
    EXPECT_EQ(CanvasRect(creation), FindPrintSize(kPrintSize8x10)->canvas);
    EXPECT_EQ(creation.canvasFrame.Width(), 320);
    EXPECT_EQ(creation.canvasFrame.Height(), 400);
    ASSERT_EQ(frames->Count(), 2);
    EXPECT_EQ(frames->Name(1), QByteArrayView("oak.png"));
}

TEST_F(ProjectSaveLoadTest, APhotoPathLongerThanItsFieldIsKeptThroughAShortLink) {
    struct Case {
        const char* what;
        QString folder;  // below the install directory
    };
    // Each path is split into two folders because common file systems limit one name to 255 bytes.
    // The first case has 150 + 1 + 150 = 301 bytes. In the second, 12 times 16 bytes, a slash and
    // 20 times 7 bytes make 333 bytes but only 205 characters, so a length counted in characters
    // would come out much too small.
    const Case cases[] = {
        {"300 bytes", QString(150, 'a') + "/" + QString(150, 'b')},
        {"UTF-8", QString::fromUtf8("Ferien-\u00c5\u00e9\u00df\u00fc-").repeated(12) + "/" +
                      QString::fromUtf8("\u65c5\u884c-").repeated(20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the last one's link, which has the same name and would
        // otherwise still be there to find.
        QDir(MyFrames("")).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Install() + c.folder));
        GivePhoto(test::QuarteredPhoto(), c.folder + "/photo.png");
        const std::string photoPath = creation.photoPath;
        // Guards the case itself: with a shorter path the test would pass without a link ever
        // being needed.
        ASSERT_GT(photoPath.size(), 256u);
        projectNumber = {.value = 7, .own = true};

        ASSERT_TRUE(Save());
        const QString stored = MyFrames("photos/frame_00007.png");
        // The project file names the link, while the link points to the photo's full path. Both
        // are checked, since the photo can be found again only if the two agree.
        EXPECT_EQ(ReadProjectFile(MyFrames("frame_00007.alv")).project->header.photoPath,
                  QFile::encodeName(stored).toStdString());
        EXPECT_EQ(QFileInfo(stored).symLinkTarget(), QFile::decodeName(photoPath.c_str()));
        ForgetCreation();

        ASSERT_TRUE(Load("frame_00007.alv"));
        EXPECT_EQ(creation.photo.Width(), test::QuarteredPhoto().width());
        // Saved again, the project keeps the same short link.
        ASSERT_TRUE(Save());
        // The second save starts from a creation that was opened through the link. The target must
        // still be the photo itself; a link made to point at its own name would lose it.
        EXPECT_EQ(QFileInfo(stored).symLinkTarget(), QFile::decodeName(photoPath.c_str()));
    }
}

// How a project's photo is drawn: as its companion says when the companion was written with that
// project file; without one that counts, upright for a path of this system (this program drew
// it so) and as stored for a path from elsewhere (a drive letter, backslashes).
TEST_F(ProjectSaveLoadTest, ItsCompanionOrElseItsPhotoPathSaysWhetherThePhotoIsDrawnUpright) {
    // A camera photo stored on its side: 64 x 32 pixels, EXIF orientation 6 (turn clockwise).
    const QByteArray camera =
        test::WithExifOrientation(test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95), 6);
    const QString photo = Install() + "camera.jpg";
    ASSERT_TRUE(test::WriteFileBytes(photo, camera));
    // A project made elsewhere names its photo so; the file sits where that relative name leads.
    const std::string windowsPath = "C:\\Pictures\\camera.jpg";
    // The current folder belongs to the whole process, so it is remembered here and put back at
    // the end of the test.
    const QString previousFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Install()));
    // On this system a backslash is an ordinary character, so the whole of windowsPath is one file
    // name in the current folder. That is why the folder was changed first.
    ASSERT_TRUE(test::WriteFileBytes(QString::fromStdString(windowsPath), camera));
    const QSize upright(32, 64);
    const QSize stored(64, 32);
    // The companion's text: "saved" as saved, empty for none; $SHA is the project file's digest.
    struct Case {
        const char* what;
        std::string photoPath;
        QByteArray companion;
        QSize photo;
        bool ignored;  // the companion is ignored, with a line in the log
    };
    const std::string here = photo.toStdString();
    const QByteArray herePath = QByteArray::fromStdString(here);
    const Case cases[] = {
        {"saved here: upright", here, "saved", upright, false},
        {"no companion, a path of this system: upright", here, "", upright, false},
        {"no companion, a path from elsewhere: as stored", windowsPath, "", stored, false},
        {"a damaged companion: as without one", here, "{\"photoUpright\": 7", upright, false},
        {"a companion of this project file saying so: as stored", here,
         "{\"photoUpright\": false, \"photoPath\": \"" + herePath +
             "\", \"projectSha256\": \"$SHA\"}",
         stored, false},
        {"a companion of another state of the project file: ignored", here,
         "{\"photoUpright\": false, \"photoPath\": \"" + herePath +
             "\", \"projectSha256\": \"0123abcd\"}",
         upright, true},
        {"a companion of 2.15 naming the project's photo: obeyed", here,
         "{\"photoUpright\": false, \"photoPath\": \"" + herePath + "\"}", stored, false},
        {"a companion of 2.15 naming another photo: ignored", here,
         "{\"photoUpright\": false, \"photoPath\": \"/home/ann/old.jpg\"}", upright, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Compose();
        // The decode applies the EXIF turn, so the 64 x 32 photo is 32 wide here in every case.
        // What differs between the cases is only what Load later makes of the path and the
        // companion.
        SetCreationPhoto(creation, DecodeImageFile(QString::fromStdString(c.photoPath)));
        creation.photoPath = c.photoPath;
        ASSERT_EQ(creation.photo.Width(), 32);
        projectNumber = {.value = 7, .own = true};
        ASSERT_TRUE(Save());
        const QString companion = MyFrames("frame_00007.json");
        ASSERT_TRUE(QFileInfo::exists(companion));
        // The companion is replaced after the save, because the digest that $SHA stands for exists
        // only once the project file is written. A text without $SHA passes through unchanged, so
        // the case with a foreign digest keeps it.
        if (c.companion.isEmpty()) {
            QFile::remove(companion);
        } else if (c.companion != "saved") {
            std::string sha256;
            ReadProjectFile(MyFrames("frame_00007.alv"), &sha256);
            QByteArray text = c.companion;
            text.replace("$SHA", QByteArray::fromStdString(sha256));
            ASSERT_TRUE(test::WriteFileBytes(companion, text));
        }
        ForgetCreation();

        // Starts after the save, so that only the messages of this Load are counted.
        const test::LogCapture log;
        ASSERT_TRUE(Load("frame_00007.alv"));
        EXPECT_EQ(creation.photo.Picture().size(), c.photo);
        EXPECT_EQ(creation.photoPath, c.photoPath) << "an ignored companion names no photo";
        const std::vector<test::LoggedMessage> lines = log.Messages();
        // Exactly one line for a companion that belongs to another state or another photo, and
        // none otherwise. The damaged companion also gives no such line, although it has no effect
        // on the drawing either.
        EXPECT_EQ(
            std::ranges::count_if(lines,
                                  [](const test::LoggedMessage& line) {
                                      return line.text.contains("frame_00007.json is ignored");
                                  }),
            c.ignored ? 1 : 0);
        // Saved again, it keeps being drawn the way it opened, and its companion is its own.
        ASSERT_TRUE(Save());
        // The save must write a new companion even where the test had removed or replaced the old
        // one, and its digest must match the project file as it is now, not as it was when opened.
        const std::optional<ProjectCompanion> written =
            ReadProjectCompanion(MyFrames("frame_00007.alv"));
        ASSERT_TRUE(written.has_value());
        std::string sha256;
        ReadProjectFile(MyFrames("frame_00007.alv"), &sha256);
        EXPECT_EQ(written->projectSha256, sha256);
        ForgetCreation();
        ASSERT_TRUE(Load("frame_00007.alv"));
        // This matters most for the cases drawn as stored from a path of this system: without a
        // matching companion they would open upright, 32 x 64, the second time.
        EXPECT_EQ(creation.photo.Picture().size(), c.photo);
    }
    QDir::setCurrent(previousFolder);
}

TEST_F(ProjectSaveLoadTest, NamesThatAreNoPlainNamesSurviveOpeningAndSaving) {
    Compose();
    projectNumber = {.value = 7, .own = true};
    ASSERT_TRUE(Save());
    QByteArray file = FileBytes(MyFrames("frame_00007.alv"));
    // Both replacements are exactly 12 bytes, zeros included: 9 + 3 here and 10 + 2 below. The
    // file keeps its size and every other field its offset. The length is passed because the text
    // would otherwise end at its first zero.
    file.replace(0, 12, QByteArray("a/oak.png\0\0\0", 12));
    file.replace(544, 12, QByteArray("..\\Classic\0\0", 12));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00007.alv"), file));
    ForgetCreation();

    ASSERT_TRUE(Load("frame_00007.alv"));
    // A name with a slash or a backslash could lead out of its folder, so it is opened as no name
    // and no frame is looked up for it.
    EXPECT_EQ(creation.frameName, "");
    EXPECT_EQ(creation.packName, "");
    EXPECT_FALSE(creation.frameImages[FindPrintSize(kPrintSize8x10)->index].HasPicture());
    ASSERT_TRUE(Save());

    // The save gives back the stored names byte for byte although the creation shows them as
    // empty, so Load has to keep the originals for it. Writing the empty names would change the
    // fields at 0 and 544.
    EXPECT_EQ(FileBytes(MyFrames("frame_00007.alv")), file);
}

TEST_F(ProjectSaveLoadTest, OpeningProject123ThenSavingRewritesItsFilesAndSetsCurrentFrame) {
    Compose();
    projectNumber = {.value = 123, .own = true};
    ASSERT_TRUE(Save());
    const QByteArray firstJpeg = FileBytes(MyFrames("frame_00123.jpg"));
    ForgetCreation();
    // Both the number in memory and CurrentFrame are 5, so 123 has to come from the name on Load
    // and reach the settings through Save.
    projectNumber = {.value = 5, .own = true};
    ASSERT_TRUE(settings.WriteNumber(platform::setting::kCurrentFrame, 5));

    ASSERT_TRUE(Load("frame_00123.alv"));
    EXPECT_EQ(projectNumber.value, 123);
    // Changing the matte alone is enough to make both files differ: the JPEG gets other pixels and
    // the number at 532 goes from 10 to 255.
    creation.matteColour = 0x00FFFFFF;
    ASSERT_TRUE(Save());

    EXPECT_EQ(settings.ReadNumber(platform::setting::kCurrentFrame), 123);
    EXPECT_NE(FileBytes(MyFrames("frame_00123.jpg")), firstJpeg);
    EXPECT_EQ(Le32At(FileBytes(MyFrames("frame_00123.alv")), 532), 255);
    EXPECT_EQ(test::TreeOf(MyFrames("")),
              (QStringList{"frame_00123.alv", "frame_00123.jpg", "frame_00123.json"}));
}

TEST_F(ProjectSaveLoadTest, AProjectWhosePhotoWasDeletedOpensWithFrameAndTexts) {
    Compose();
    projectNumber = {.value = 3, .own = true};
    ASSERT_TRUE(Save());
    // Removed before ForgetCreation, which also clears the path that is needed here.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(creation.photoPath)));
    ForgetCreation();

    ASSERT_TRUE(Load("frame_00003.alv"));

    EXPECT_FALSE(creation.photo.HasPicture());
    EXPECT_TRUE(creation.canvasFrame.HasPicture());
    EXPECT_EQ(TextObjectText(creation.textObjects[0]), "Summer");
    // Leaving the framing screen then saves nothing: there is no photo.
    const test::LogCapture log;
    EXPECT_FALSE(Save());
}

TEST_F(ProjectSaveLoadTest, AFrameMissingFromItsPackLeavesThatFormatWithout) {
    Compose();
    projectNumber = {.value = 3, .own = true};
    ASSERT_TRUE(Save());
    // The pack's 4X6 archive loses the frame; the other formats keep it.
    ASSERT_TRUE(
        test::WriteFramePak(Install(), "4X6", "Classic", test::ColouredFrames({"gold.png"})));
    creation.frameImages[FindPrintSize(kPrintSize4x6)->index] = test::SolidImage(5, 5, Qt::red);

    ASSERT_TRUE(Load("frame_00003.alv"));

    EXPECT_TRUE(creation.frameImages[FindPrintSize(kPrintSize4x6)->index].IsNone());
    EXPECT_TRUE(creation.frameImages[FindPrintSize(kPrintSize10x8)->index].HasPicture());
    EXPECT_EQ(frames->Count(), 0) << "without its 4X6 frame the pack is not opened";
}

TEST_F(ProjectSaveLoadTest, AFileThatDoesNotOpenLeavesTheCreationAndItsNextSaveTakesAFreshNumber) {
    // Neither project of this test opens: this file has 812 bytes where a project file has 29012,
    // and frame_00010.alv does not exist.
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00009.alv"), QByteArray(812, '\0')));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00009.jpg"), "the project's picture"));
    ASSERT_TRUE(settings.WriteNumber(platform::setting::kFrameCount, 20));
    GivePhoto(test::QuarteredPhoto());
    creation.matteColour = 0x123456;
    projectNumber = {.value = 4, .own = true};

    for (const char* name : {"frame_00009.alv", "frame_00010.alv"}) {
        EXPECT_FALSE(Load(name)) << name;
    }

    // Both loads fail, and the number left is that of the second name. With own false, the next
    // save may not use it.
    EXPECT_EQ(projectNumber.value, 10) << "the number is taken before the file is opened";
    EXPECT_FALSE(projectNumber.own);
    EXPECT_EQ(creation.matteColour, 0x123456u);
    EXPECT_TRUE(creation.photo.HasPicture());
    ASSERT_TRUE(Save());
    // FrameCount was 20, so the fresh number is 21. Neither the failed 10 nor the 4 from before is
    // used, and the picture of project 9 stays as it was.
    EXPECT_EQ(projectNumber.value, 21);
    EXPECT_EQ(FileBytes(MyFrames("frame_00009.jpg")), "the project's picture");
}

TEST_F(ProjectSaveLoadTest, ANewCreationIsSavedUnderAFreshNumberNeverOverAnotherProject) {
    Compose();
    projectNumber = {.value = 7, .own = true};
    ASSERT_TRUE(Save());
    const QByteArray project7 = FileBytes(MyFrames("frame_00007.alv"));
    // FrameCount was lost; 8 is taken by files of its own.
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00008.jpg"), "eight"));
    // Frame photo: a new creation, still showing project 7 on the main menu.
    projectNumber.own = false;
    // Another matte, so that a save landing on project 7 by mistake would change its bytes and be
    // noticed.
    creation.matteColour = 0x00FFFFFF;

    ASSERT_TRUE(Save());

    // The fresh number lies past both 7 and 8, although 1 to 6 are free. For 8 a JPEG without a
    // project file is enough to count as taken.
    EXPECT_EQ(projectNumber.value, 9);
    EXPECT_TRUE(projectNumber.own);
    EXPECT_EQ(settings.ReadNumber(platform::setting::kFrameCount), 9);
    EXPECT_EQ(settings.ReadNumber(platform::setting::kCurrentFrame), 9);
    EXPECT_EQ(FileBytes(MyFrames("frame_00007.alv")), project7);
    EXPECT_EQ(FileBytes(MyFrames("frame_00008.jpg")), "eight");
    // A second save of the same creation keeps its new number.
    ASSERT_TRUE(Save());
    EXPECT_EQ(projectNumber.value, 9);
}

TEST_F(ProjectSaveLoadTest, AProjectFileWithoutANumberInItsNameIsSavedAsANewProject) {
    Compose();
    projectNumber = {.value = 42, .own = true};
    ASSERT_TRUE(Save());
    const QByteArray project42 = FileBytes(MyFrames("frame_00042.alv"));
    // Only frame_ with exactly five digits gives a number. These names have no digits, something
    // after them, four digits and six digits.
    for (const char* name : {"holiday", "frame_00042 copy", "frame_0042", "frame_000420"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(QFile::copy(MyFrames("frame_00042.alv"), MyFrames(QString(name) + ".alv")));
        // Set again in each round, since the save of the round before left its own fresh number
        // here.
        projectNumber = {.value = 42, .own = true};

        ASSERT_TRUE(Load(QString(name) + ".alv"));
        // Load leaves the value when the name gives none, but clears own. That flag alone keeps
        // the save below from writing over project 42.
        EXPECT_EQ(projectNumber.value, 42);
        EXPECT_FALSE(projectNumber.own);
        EXPECT_TRUE(creation.photo.HasPicture());
        creation.matteColour = 0x00FFFFFF;
        ASSERT_TRUE(Save());

        EXPECT_NE(projectNumber.value, 42);
        EXPECT_NE(projectNumber.value, 0);
        EXPECT_EQ(FileBytes(MyFrames("frame_00042.alv")), project42);
    }
}

TEST_F(ProjectSaveLoadTest, AFailureOfEitherFileLeavesBothPreviousFilesAndNoOther) {
    // Leaves a partial file at the path it was given and then reports failure, so the save has to
    // keep that file away from the project's own name and remove it.
    const CreationJpegWriter halfWrittenThenFailed = [](const Creation&, const QString& path) {
        test::WriteFileBytes(path, "half a JPEG");
        return OutputResult::Failed("cannot write " + path + ": disk full", path);
    };
    test::FileSizeLimit limit;
    // The JPEG written whole, and then no file can grow past 1000 bytes: the project file's
    // 29012 bytes cannot be written.
    const CreationJpegWriter jpegThenFull = [&limit](const Creation& creation,
                                                     const QString& path) {
        const OutputResult written = test::WriteMatteJpeg(creation, path);
        // Set only after the JPEG is complete; set any earlier, the limit would stop the JPEG and
        // the case would test the wrong step.
        limit.Set(1000);
        return written;
    };
    struct Case {
        const char* what;
        bool existing;  // project 7 saved before, else a new project 8
        CreationJpegWriter writer;
    };
    const Case cases[] = {
        {"the JPEG fails", true, halfWrittenThenFailed},
        {"the project file fails after the JPEG", true, jpegThenFull},
        {"a new project's JPEG fails", false, halfWrittenThenFailed},
        {"a new project's file fails after its JPEG", false, jpegThenFull},
    };
    // Every round first saves project 7 successfully and then makes one failing save. In the last
    // two cases that save is for project 8, which has no files, so the tree must come out without
    // any trace of 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(MyFrames("")).removeRecursively();
        Compose();
        projectNumber = {.value = 7, .own = true};
        ASSERT_TRUE(Save());
        const QByteArray jpeg = FileBytes(MyFrames("frame_00007.jpg"));
        const QByteArray file = FileBytes(MyFrames("frame_00007.alv"));
        if (!c.existing) projectNumber = {.value = 8, .own = true};
        const QStringList before = test::TreeOf(MyFrames(""));
        creation.matteColour = 0x00FFFFFF;
        ProjectWorld world = World();

        const OutputResult saved = SaveProject(world, c.writer);
        // Lifted before anything else is written, since the limit would also hold for the pack and
        // the project of the next round.
        limit.Lift();

        EXPECT_FALSE(saved);
        EXPECT_FALSE(saved.reason.isEmpty());
        // When the project file fails, the new JPEG has already been written in full. It must not
        // be left in place of the old one, or the picture and the project file would describe
        // different states.
        EXPECT_EQ(FileBytes(MyFrames("frame_00007.jpg")), jpeg);
        EXPECT_EQ(FileBytes(MyFrames("frame_00007.alv")), file);
        EXPECT_EQ(test::TreeOf(MyFrames("")), before);
        EXPECT_EQ(settings.ReadNumber(platform::setting::kCurrentFrame), 7);
        // Project 7 still has its picture to show, while the failed project 8 has none.
        EXPECT_EQ(preview.Picture().HasPicture(), c.existing);
    }
}

TEST_F(ProjectSaveLoadTest, DamagedFilesNeverReachTheCreationUnsafely) {
    Compose();
    projectNumber = {.value = 5, .own = true};
    ASSERT_TRUE(Save());
    QByteArray file = FileBytes(MyFrames("frame_00005.alv"));
    // This is the bit pattern of a 32-bit quiet NaN. It fails every ordinary comparison, so a
    // range check has to be written to catch it; the zoom expected after opening is 1.0.
    file = test::WithLe32(file, 524, 0x7FC00000);  // zoom NaN
    // A pack name that leaves its folder for a pack that exists.
    file.replace(544, 16, QByteArray("../8X10/Classic\0", 16));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00006.alv"), file));
    // Built on the file already damaged above, so it carries the same two faults as project 6. As
    // project 6 opens, it is the format 3 at offset 512 that makes this one refused.
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00007.alv"), test::WithLe32(file, 512, 3)));
    ForgetCreation();

    EXPECT_FALSE(Load("frame_00007.alv")) << "an unknown format is refused";
    EXPECT_EQ(creation.zoom, 1.0);
    ASSERT_TRUE(Load("frame_00006.alv"));
    EXPECT_EQ(creation.zoom, 1.0);
    EXPECT_EQ(creation.packName, "");
    EXPECT_TRUE(creation.canvasFrame.IsNone());
    // One entry for the zoom and one for the pack name: values like these are replaced and
    // reported, whereas an unknown format refuses the whole file.
    EXPECT_EQ(ReadProjectFile(MyFrames("frame_00006.alv")).mended.size(), 2);
}

}  // namespace
}  // namespace velmora
