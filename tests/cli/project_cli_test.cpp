// velmora-cli projects and project show, run as a program over an install directory of its own.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

#include "cli/cli_program.h"
#include "frames/frame_fixtures.h"
#include "imaging/picture_fixtures.h"
#include "output/save_creation_jpeg.h"
#include "projects/project_file_io.h"
#include "projects/project_fixtures.h"
#include "projects/project_load.h"
#include "support/program_run.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

// Checks how the command line lists, shows and renders saved projects, by running the real program
// and comparing its output and the files it writes. The constructor makes an install directory and
// a settings file pointing to it; Run hands that configuration to each process, so the tests work
// on their own MyFrames folder. Most tests write Sample(), sometimes changed or damaged, as an
// .alv file and then run a command on it. The render tests also compare the result with one made
// in the test process, or with renders of the same project under other conditions.
class ProjectCommands : public ::testing::Test {
protected:
    // The InstallPath setting is what leads the program to install_, so it has to be on disk
    // before the first Run.
    ProjectCommands() {
        install_.MakeDir("MyFrames");
        test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                             "[General]\nInstallPath=" + install_.Path().toUtf8() + "\n");
    }

    // The last argument is the configuration directory, the one in which the constructor wrote
    // velmora/settings.ini.
    test::ProgramRun Run(const QStringList& args) const {
        return test::RunProgram(velmora::test::CliProgram(), args, config_.path());
    }
    QString MyFrames(const QString& name) const { return install_.File("MyFrames/" + name); }
    // A project with a distinct value in nearly every field, so that swapped fields show up in the
    // output. Its photo and pack do not exist in the test's install directory; tests that need
    // real pictures replace those names.
    static ProjectFile Sample() {
        ProjectFile project;
        ProjectHeader& h = project.header;
        h.frameName = "oak.png";
        h.photoPath = "/home/ann/Pictures/beach.jpg";
        h.printSize = kPrintSize10x8;
        h.photoX = -12;
        h.photoY = 34;
        h.zoom = 1.1f;
        h.framePosition = 3;
        // Red is in the lowest byte, then green, then blue: 10, 20 and 30 make 0x1E140A, and
        // project show takes them apart again as matteRed, matteGreen and matteBlue.
        h.matteColour = 10 | 20 << 8 | 30 << 16;
        h.packName = "Classic Wood";
        h.flipHorizontal = true;
        h.rotation = -9.5f;
        TextObject& text = project.textObjects[4];
        text.state = kTextObjectInUse;
        text.left = 40;
        text.top = 300;
        text.right = 180;
        text.bottom = 330;
        // Red is in the lowest byte here too: FF red, 80 green and 00 blue, shown as #FF8000.
        text.colour = 0x000080FF;
        text.font.height = 24;
        text.font.weight = 700;
        SetFaceName(text.font, "DejaVu Sans");
        // The é is a single byte, E9, and the line break is a carriage return and a line feed.
        // Project show must turn the first into UTF-8 and print the second as visible escapes, to
        // keep one field on one line.
        SetTextObjectText(text, "Caf\xe9\r\nline two");
        // In use but otherwise empty: it must still be counted and shown, since the state alone
        // decides that.
        project.textObjects[9].state = kTextObjectInUse;
        return project;
    }

    QTemporaryDir config_;
    test::TempInstallDir install_;
};

TEST_F(ProjectCommands, ProjectsListsEveryProjectWithWhatItHolds) {
    // Three names cover the combinations: 00007 has both project and picture, holiday has only a
    // picture, and 00009 has only an .alv file that cannot be read.
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), Sample()));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00007.jpg"), "picture"));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("holiday.jpg"), "picture"));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00009.alv"), "too short"));

    const test::ProgramRun run = Run({"projects"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Nine columns: name, number, print size, pack, frame, photo, text objects in use, whether
    // there is a picture, and whether there is a project. The 2 counts slots 4 and 9. A name
    // without a number gets a dash, and a refused project leaves its details blank without failing
    // the command.
    EXPECT_EQ(
        run.Out(),
        "frame_00007\t7\t10X8\tClassic Wood\toak.png\t/home/ann/Pictures/beach.jpg\t2\tyes\tyes\n"
        "frame_00009\t9\t\t\t\t\t\tno\trefused\n"
        "holiday\t-\t\t\t\t\t\tyes\tno\n");
    // The text "too short" is itself 9 bytes, while a project file has a fixed length of 29012.
    EXPECT_TRUE(run.err.contains("frame_00009.alv: is 9 bytes long, not 29012"))
        << run.err.toStdString();
}

// Past the 10000 names an earlier list held: every project is listed, the newest last.
TEST_F(ProjectCommands, ProjectsListsPastTenThousandToTheNewest) {
    for (int number = 1; number <= 10001; ++number) {
        // Empty files are enough, since the listing reports a picture without decoding it. Each
        // QFile is a temporary that closes at the end of its statement, so thousands of handles do
        // not stay open.
        ASSERT_TRUE(QFile(MyFrames(QString::asprintf("frame_%.5d.jpg", number)))
                        .open(QIODevice::WriteOnly));
    }
    const test::ProgramRun run = Run({"projects"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.Out().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10001);
    EXPECT_TRUE(lines.first().startsWith("frame_00001\t1\t"));
    EXPECT_EQ(lines.last(), "frame_10001\t10001\t\t\t\t\t\tyes\tno");
}

TEST_F(ProjectCommands, ProjectsSaysWhenThereAreNone) {
    const test::ProgramRun run = Run({"projects"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    // An empty list is no error: the notice goes to standard error and standard output stays empty
    // for scripts that read it.
    EXPECT_TRUE(run.err.contains("no projects in " + install_.Path() + "MyFrames/"))
        << run.err.toStdString();
    EXPECT_EQ(Run({"projects", "extra"}).exitCode, 2);
}

// Every name `projects` prints opens that project; so do its file name in MyFrames and a path.
// A name without a project file is refused with the file it looked for. project show and
// render take the same names.
TEST_F(ProjectCommands, ProjectsAreNamedAsTheProjectsCommandListsThem) {
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), Sample()));
    ASSERT_TRUE(WriteProjectFile(MyFrames("Holiday.ALV"), Sample()));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00008.jpg"), "picture"));
    const test::ProgramRun listed = Run({"projects"});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    QStringList names;
    for (const QString& line : listed.Out().split('\n', Qt::SkipEmptyParts)) {
        // Only the last column tells whether a project can be opened. The line of frame_00008 has
        // yes for its picture but ends in no, so it is left out.
        if (line.endsWith("\tyes")) names << line.section('\t', 0, 0);
    }
    // Names sort by character value, which puts the capital H before the small f. The extension of
    // Holiday.ALV was recognised in spite of its case.
    ASSERT_EQ(names, QStringList({"Holiday", "frame_00007"}));
    // Both project files hold the same Sample(), so this one output serves as the reference for
    // every name that opens.
    const QString shown = Run({"project", "show", MyFrames("frame_00007.alv")}).Out();
    ASSERT_TRUE(shown.startsWith("frameName=oak.png\n"));

    struct Case {
        QString name;
        QString missing;  // the file named in the refusal; empty: the project opens
    };
    // A bare name and the same name with its extension must lead to the same file. For frame_00008
    // a picture exists, but that does not stand in for the missing .alv.
    for (const Case& c : {Case{"frame_00007", ""}, Case{"frame_00007.alv", ""},
                          Case{MyFrames("frame_00007.alv"), ""}, Case{"Holiday", ""},
                          Case{"Holiday.ALV", ""}, Case{"frame_00008", MyFrames("frame_00008.alv")},
                          Case{"frame_00009", MyFrames("frame_00009.alv")},
                          Case{"frame_00009.alv", MyFrames("frame_00009.alv")}}) {
        SCOPED_TRACE(c.name.toStdString());
        const test::ProgramRun show = Run({"project", "show", c.name});
        const QString out = install_.File("out.jpg");
        // Without this, a file left by an earlier case would pass for the output of this one.
        QFile::remove(out);
        const test::ProgramRun render = Run({"render", c.name, out});
        if (c.missing.isEmpty()) {
            // Both succeed although Sample() names a photo and frame that are absent; render only
            // warns about them.
            EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
            EXPECT_EQ(show.Out(), shown);
            EXPECT_EQ(render.exitCode, 0) << render.err.toStdString();
            EXPECT_TRUE(QFileInfo::exists(out));
        } else {
            for (const test::ProgramRun* run : {&show, &render}) {
                EXPECT_EQ(run->exitCode, 1);
                EXPECT_TRUE(run->err.startsWith("velmora-cli: " + c.missing + ": "))
                    << run->err.toStdString();
            }
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
}

TEST_F(ProjectCommands, ProjectShowPrintsEveryHeaderFieldAndEachSlotInUse) {
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), Sample()));

    const test::ProgramRun run = Run({"project", "show", "frame_00007.alv"});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The zoom has nine significant digits, enough to give back the exact float: 1.1f is really
    // about 1.10000002. Slots not in use are skipped entirely, while the empty slot 9 prints all
    // its fields.
    EXPECT_EQ(run.Out(),
              "frameName=oak.png\n"
              "photoPath=/home/ann/Pictures/beach.jpg\n"
              "printSize=4\n"
              "photoX=-12\n"
              "photoY=34\n"
              "zoom=1.10000002\n"
              "framePosition=3\n"
              "matteRed=10\n"
              "matteGreen=20\n"
              "matteBlue=30\n"
              "packName=Classic Wood\n"
              "flipHorizontal=1\n"
              "flipVertical=0\n"
              "rotation=-9.5\n"
              "slot4.left=40\n"
              "slot4.top=300\n"
              "slot4.right=180\n"
              "slot4.bottom=330\n"
              "slot4.text=Caf\u00e9\\r\\nline two\n"
              "slot4.colour=#FF8000\n"
              "slot4.font.face=DejaVu Sans\n"
              "slot4.font.height=24\n"
              "slot4.font.width=0\n"
              "slot4.font.weight=700\n"
              "slot4.font.italic=0\n"
              "slot9.left=0\n"
              "slot9.top=0\n"
              "slot9.right=0\n"
              "slot9.bottom=0\n"
              "slot9.text=\n"
              "slot9.colour=#000000\n"
              "slot9.font.face=\n"
              "slot9.font.height=0\n"
              "slot9.font.width=0\n"
              "slot9.font.weight=0\n"
              "slot9.font.italic=0\n");
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST_F(ProjectCommands, ProjectShowNamesWhatItMadeSafeAndWhyAFileIsRefused) {
    // The length is given because the encoded project contains zero bytes, at which a plain C
    // string would end. The string copies the data before the temporary result of
    // EncodeProjectFile goes away.
    QByteArray damaged = QByteArray::fromStdString(
        std::string(reinterpret_cast<const char*>(EncodeProjectFile(Sample()).data()), 29012));
    damaged = test::WithLe32(damaged, 524, 0x7FC00000);  // zoom NaN
    damaged = test::WithLe32(damaged, 532, 300);         // red 300
    const QString damagedPath = install_.File("damaged.alv");
    ASSERT_TRUE(test::WriteFileBytes(damagedPath, damaged));
    const QString refusedPath = install_.File("refused.alv");
    // The print size at offset 512 is changed on top of the other damage. Zoom and colour can be
    // repaired, but an unknown print size has the whole file refused.
    ASSERT_TRUE(test::WriteFileBytes(refusedPath, test::WithLe32(damaged, 512, 3)));

    const test::ProgramRun mended = Run({"project", "show", damagedPath});
    const test::ProgramRun refused = Run({"project", "show", refusedPath});

    ASSERT_EQ(mended.exitCode, 0) << mended.err.toStdString();
    EXPECT_TRUE(mended.Out().contains("\nzoom=1\n"));
    // Only the low byte of the colour is kept: 300 - 256 = 44.
    EXPECT_TRUE(mended.Out().contains("\nmatteRed=44\n"));
    // One line for each of the two repaired fields.
    EXPECT_EQ(mended.err.count('\n'), 2) << mended.err.toStdString();
    EXPECT_TRUE(mended.err.contains("zoom is not a finite number")) << mended.err.toStdString();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains(refusedPath + ": print size 3 is none of 1, 4, 8 and 16"))
        << refused.err.toStdString();
    EXPECT_EQ(Run({"project", "show", "missing.alv"}).exitCode, 1);
    EXPECT_EQ(Run({"project", "list"}).exitCode, 2);
}

TEST_F(ProjectCommands, RenderWritesTheJpegTheProgramWouldSave) {
    ASSERT_TRUE(test::WriteFourFormatPack(install_.Path(), "Classic", {"gold.png", "oak.png"}));
    ASSERT_TRUE(test::QuarteredPhoto(120, 90).save(install_.File("photo.png")));
    ProjectFile project = Sample();
    // Sample() names Classic Wood, which is not installed; the pack written above is Classic, and
    // it contains the project's oak.png.
    project.header.packName = "Classic";
    project.header.photoPath = install_.File("photo.png").toStdString();
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), project));
    // The program: the project opened and saved as JPEG, at the default quality.
    test::ProjectWorldFixture program(install_.Path());
    ProjectWorld world = program.World();
    ASSERT_TRUE(LoadProject(world, "frame_00007.alv"));
    // These two checks give the comparison its worth: with photo and frame missing on both sides,
    // the files could still be equal.
    ASSERT_TRUE(program.creation.photo.HasPicture());
    ASSERT_TRUE(FrameImageOf(program.creation, kPrintSize10x8)->HasPicture());
    // Without an OutputResolution setting, at the print resolution; --ppi says otherwise. (The
    // print-size cases come first: text drawn here at another size first can come out a few
    // pixels different, Qt's glyph caches being warm.)
    struct Case {
        QStringList ppi;
        int32_t programPpi;
        QSize size;
    };
    // A 10 x 8 print at 300 pixels per inch is 3000 x 2400, and at 100 it is 1000 x 800. Leaving
    // out --ppi must give the same as 300.
    for (const Case& c :
         {Case{{}, 300, QSize(3000, 2400)}, Case{{"--ppi", "300"}, 300, QSize(3000, 2400)},
          Case{{"--ppi", "100"}, 100, QSize(1000, 800)}}) {
        SCOPED_TRACE(c.programPpi);
        ASSERT_TRUE(SaveCreationJpeg(program.creation, install_.File("program.jpg"), 30, nullptr,
                                     c.programPpi));

        const test::ProgramRun run =
            Run(QStringList{"render", "frame_00007.alv", install_.File("cli.jpg")} + c.ppi);

        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const Image rendered = DecodeImageFile(install_.File("cli.jpg"));
        EXPECT_EQ(rendered.Picture().size(), c.size) << "the 10X8 output";
        QFile cli(install_.File("cli.jpg"));
        QFile reference(install_.File("program.jpg"));
        ASSERT_TRUE(cli.open(QIODevice::ReadOnly) && reference.open(QIODevice::ReadOnly));
        // Compared byte for byte, so the JPEG quality and encoding have to agree as well as the
        // picture.
        EXPECT_EQ(cli.readAll(), reference.readAll());
    }

    // .bmp: the wallpaper's render, the format's output size as a BMP.
    const test::ProgramRun bmp = Run({"render", "frame_00007.alv", install_.File("cli.bmp")});
    ASSERT_EQ(bmp.exitCode, 0) << bmp.err.toStdString();
    QFile written(install_.File("cli.bmp"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The first two bytes prove that the .bmp ending chose the format, which the decoded size
    // alone would not show.
    EXPECT_TRUE(written.read(2) == "BM");
    EXPECT_EQ(DecodeImageFile(install_.File("cli.bmp")).Picture().size(), QSize(1000, 800));
}

// A project of an earlier release with a phone portrait (EXIF orientation 6) and no companion
// renders as the program drew it when it was made: upright, exactly as with a companion saying
// so, and unlike one saying the pixels are drawn as stored.
TEST_F(ProjectCommands, RenderDrawsAnOldProjectsTurnedPhotoUprightWithoutItsCompanion) {
    const QString photo = install_.File("camera.jpg");
    // Orientation 6 means the stored pixels need a quarter turn clockwise to stand upright. The
    // quadrants make a missing turn visible.
    ASSERT_TRUE(test::WriteFileBytes(
        photo,
        test::WithExifOrientation(test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95), 6)));
    ProjectFile project = Sample();  // without a frame, so the whole photo shows
    project.header.packName.clear();
    project.header.frameName.clear();
    project.header.photoPath = photo.toStdString();
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), project));
    // Renders the project with the given companion, or with none if it is empty, and returns the
    // bytes written. The old companion is removed first, so the calls do not affect each other.
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto render = [&](const QByteArray& companion, const QString& out) {
        QFile::remove(MyFrames("frame_00007.json"));
        if (!companion.isEmpty()) {
            EXPECT_TRUE(test::WriteFileBytes(MyFrames("frame_00007.json"), companion));
        }
        const test::ProgramRun run =
            Run({"render", "frame_00007", install_.File(out), "--ppi", "100"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        QFile file(install_.File(out));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray path = photo.toUtf8();

    const QByteArray without = render("", "without.jpg");
    const QByteArray upright =
        render("{\"photoUpright\": true, \"photoPath\": \"" + path + "\"}", "upright.jpg");
    const QByteArray stored =
        render("{\"photoUpright\": false, \"photoPath\": \"" + path + "\"}", "stored.jpg");

    // An unreadable output comes back as an empty array, and two of those would compare equal
    // below.
    ASSERT_FALSE(without.isEmpty());
    EXPECT_EQ(without, upright);
    // Shows that the turn changes the output at all; otherwise the equality above would prove
    // nothing.
    EXPECT_NE(without, stored);
}

TEST_F(ProjectCommands, RenderSaysWhatIsMissingAndWhyAProjectDoesNotOpen) {
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), Sample()));
    ASSERT_TRUE(test::WriteFileBytes(MyFrames("frame_00008.alv"), "short"));

    const test::ProgramRun withoutPhoto =
        Run({"render", "frame_00007.alv", install_.File("out.jpg")});
    const test::ProgramRun refused = Run({"render", "frame_00008.alv", install_.File("x.jpg")});

    // A missing photo or frame is only a warning: the command succeeds and still writes a picture
    // of full width, 10 x 300 = 3000. A project that cannot be read fails and leaves no output
    // file.
    EXPECT_EQ(withoutPhoto.exitCode, 0) << withoutPhoto.err.toStdString();
    EXPECT_TRUE(withoutPhoto.err.contains("the photo /home/ann/Pictures/beach.jpg cannot be read"))
        << withoutPhoto.err.toStdString();
    EXPECT_TRUE(
        withoutPhoto.err.contains("the frame oak.png of pack Classic Wood is not installed"))
        << withoutPhoto.err.toStdString();
    EXPECT_EQ(DecodeImageFile(install_.File("out.jpg")).Width(), 3000);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("is 5 bytes long, not 29012")) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(install_.File("x.jpg")));
    EXPECT_EQ(Run({"render", "frame_00007.alv", install_.File("out.png")}).exitCode, 2);
    EXPECT_EQ(Run({"render", "frame_00007.alv"}).exitCode, 2);
    // In turn: a resolution other than 100 or 300, an unknown option, an option without its value,
    // and a resolution for a format that does not take one.
    for (const QStringList& ppi :
         QList<QStringList>{{"out.jpg", "--ppi", "200"},
                            {"out.jpg", "--dpi", "300"},
                            {"out.jpg", "--ppi"},
                            {"out.bmp", "--ppi", "300"}}) {  // the wallpaper's BMP has one size
        EXPECT_EQ(Run(QStringList{"render", "frame_00007.alv"} + ppi).exitCode, 2)
            << ppi.join(' ').toStdString();
    }
}

// A file that cannot be written ends the command with the one line naming it and the reason the
// system gave; the program's log of it is off unless QT_LOGGING_RULES asks for it.
TEST_F(ProjectCommands, RenderNamesTheFileItCannotWriteAndLogsWhy) {
    ASSERT_TRUE(test::WriteFourFormatPack(install_.Path(), "Classic", {"gold.png", "oak.png"}));
    ASSERT_TRUE(test::QuarteredPhoto(120, 90).save(install_.File("photo.png")));
    ProjectFile project = Sample();
    project.header.packName = "Classic";
    project.header.photoPath = install_.File("photo.png").toStdString();
    ASSERT_TRUE(WriteProjectFile(MyFrames("frame_00007.alv"), project));
    // The file ending selects the writer, and each writer logs under its own category.
    for (const auto& [name, category] :
         {std::pair{"out.jpg", "velmora.output"}, std::pair{"out.bmp", "velmora.wallpaper"}}) {
        SCOPED_TRACE(name);
        // The folder "missing" is never made, so opening the file fails with the system's "No such
        // file or directory".
        const QString out = install_.File(QString("missing/") + name);

        const test::ProgramRun run = Run({"render", "frame_00007.alv", out});

        EXPECT_EQ(run.exitCode, 1);
        // The whole of standard error is compared, so a stray log line would fail the test.
        EXPECT_EQ(
            run.err.toStdString(),
            ("velmora-cli: cannot write " + out + ": No such file or directory\n").toStdString());

        // Set in the test's own environment, from which the started program gets it, and unset
        // right after the run so that the next pass begins with logging off.
        qputenv("QT_LOGGING_RULES", "velmora.*=true");
        const test::ProgramRun logged = Run({"render", "frame_00007.alv", out});
        qunsetenv("QT_LOGGING_RULES");
        EXPECT_EQ(logged.exitCode, 1);
        EXPECT_TRUE(logged.err.contains(QString(category) + ": cannot write " + out +
                                        ": No such file or directory\n"))
            << logged.err.toStdString();
    }
}

}  // namespace
}  // namespace velmora
