// velmora-cli frame, run as a program over an install directory of its own: photos framed in a
// pack's frame exactly as the program saves the same creation, unreadable photos skipped, bad
// arguments refused with the usage.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "cli/cli_program.h"
#include "frames/frame_fixtures.h"
#include "frames/frame_list.h"
#include "frames/frame_loading.h"
#include "frames/frame_pack.h"
#include "imaging/ansi.h"
#include "imaging/image.h"
#include "imaging/picture_fixtures.h"
#include "imaging/picture_measures.h"
#include "output/save_creation_jpeg.h"
#include "output/saved_picture_photo.h"
#include "support/named_pipe.h"
#include "support/program_run.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/canvas_layout.h"
#include "workspace/creation.h"
#include "workspace/photo_fit.h"
#include "workspace/photo_placement.h"
#include "workspace/text_fit.h"
#include "workspace/text_slots.h"

namespace velmora {
namespace {

const QColor kFrameColour(120, 70, 30);

// A frame picture: a border of a twentieth of each side around a transparent opening.
QByteArray BorderFrame(int width, int height, const QColor& colour = kFrameColour) {
    QImage frame(width, height, QImage::Format_ARGB32);
    frame.fill(colour);
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(width / 20, height / 20, width - width / 10, height - height / 10,
                     Qt::transparent);
    painter.end();
    return test::EncodeWithQt(frame, "png");
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Near(const QColor& actual, const QColor& expected) {
    return test::Near(actual, expected, 30);
}

class FrameCommand : public ::testing::Test {
protected:
    // Pictures at the screen resolution unless a test says otherwise: small and quick.
    FrameCommand() {
        test::WriteFileBytes(
            config_.filePath("velmora/settings.ini"),
            "[General]\nInstallPath=" + install_.Path().toUtf8() + "\nOutputResolution=100\n");
        // Small frames: every format stretches its frame over the saved picture.
        for (const auto& [format, size] :
             {std::pair("8X10", QSize(80, 100)), std::pair("10X8", QSize(100, 80)),
              std::pair("4X6", QSize(40, 60)), std::pair("6X4", QSize(60, 40))}) {
            const QByteArray frame = BorderFrame(size.width(), size.height());
            test::WriteFramePak(install_.Path(), format, "Wood",
                                {{"oak.png", frame}, {"elm.png", frame}, {"elm.bmp", frame}});
        }
    }

    QString Photo(const QString& name, const QByteArray& bytes) const {
        const QString path = photos_.filePath(name);
        EXPECT_TRUE(test::WriteFileBytes(path, bytes));
        return path;
    }
    QString Out(const QString& name = QString()) const {
        return name.isEmpty() ? out_.path() + "/framed" : out_.path() + "/framed/" + name;
    }

    test::ProgramRun Run(QStringList args) const {
        args.prepend("frame");
        return test::RunProgram(velmora::test::CliProgram(), args, config_.path());
    }

    QTemporaryDir config_;
    test::TempInstallDir install_;
    QTemporaryDir photos_;
    QTemporaryDir out_;
};

// Two photos and one file that is no picture: two framed JPEGs, one error line, exit 1.
TEST_F(FrameCommand, FramesWhatItCanReadAndReportsTheRest) {
    const QString a = Photo("a.jpg", test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95));
    const QString b = Photo("b.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString broken = Photo("broken.jpg", "not a picture");

    const test::ProgramRun run =
        Run({a, broken, b, "--pack", "Wood", "--frame", "oak", "--out", Out()});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    const QStringList lines = run.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
    EXPECT_TRUE(lines[0].contains("broken.jpg")) << lines[0].toStdString();
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files), QStringList({"a_framed.jpg", "b_framed.jpg"}));
    for (const QString name : {"a_framed.jpg", "b_framed.jpg"}) {
        const Image framed = DecodeImageFile(Out(name));
        ASSERT_EQ(framed.Picture().size(), QSize(1000, 800)) << name.toStdString();
        EXPECT_TRUE(Near(framed.Picture().pixelColor(10, 10), kFrameColour));
        // The 64 x 32 photo is fitted to the opening, centred: its quadrants meet in the middle.
        EXPECT_TRUE(Near(framed.Picture().pixelColor(250, 120), test::kQuadRed));
        EXPECT_TRUE(Near(framed.Picture().pixelColor(750, 420), test::kQuadYellow));
    }
}

// The photos are read while the frame is loaded: an unreadable first photo is told on its line
// and the others are framed, at either resolution (at 100 ppi both large photos are read before
// the frame at a reduced scale; at 300 only their full pictures would suit every frame, and the
// larger one is read at half its size meanwhile, which suits this frame, the other in full after
// the frame); when the frame cannot be had, its reason is the only line and nothing is written.
TEST_F(FrameCommand, PhotosReadBeforeTheFrameKeepTheBatchsLinesAndFailures) {
    const QColor blue(40, 90, 200);
    QImage large(4000, 3000, QImage::Format_RGB32);
    large.fill(blue);
    QImage larger(6000, 4500, QImage::Format_RGB32);
    larger.fill(blue);
    const QStringList photos = {
        Photo("first.jpg", "not a picture"),
        Photo("large.jpg", test::EncodeWithQt(large, "jpeg", 90)),
        Photo("larger.jpg", test::EncodeWithQt(larger, "jpeg", 90)),
        Photo("small.jpg", test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95))};
    struct Case {
        const char* pack;
        const char* frame;
        const char* ppi;
        QSize size;        // of each framed picture; empty: none is written
        QStringList says;  // what the error lines hold, one line each
    };
    const QString unreadable =
        photos[0] + ": it is not a JPEG, PNG, BMP, TIFF, GIF or WebP picture";
    for (const Case& c : {
             Case{"Wood", "oak", "100", QSize(1000, 800), {unreadable}},
             Case{"Wood", "oak", "300", QSize(3000, 2400), {unreadable, "small.jpg: This photo"}},
             Case{"Stone", "oak", "100", QSize(), {"no pack named Stone"}},
             Case{"Wood", "ash", "300", QSize(), {"no frame named ash in the pack Wood"}},
         }) {
        SCOPED_TRACE(std::string(c.pack) + " " + c.frame + " " + c.ppi);
        QDir(Out()).removeRecursively();
        const test::ProgramRun run = Run(photos + QStringList{"--pack", c.pack, "--frame", c.frame,
                                                              "--ppi", c.ppi, "--out", Out()});
        EXPECT_EQ(run.exitCode, 1);
        QStringList lines = run.err.trimmed().split('\n');
        ASSERT_EQ(lines.size(), c.says.size()) << run.err.toStdString();
        lines.sort();  // photos of a batch fail in the order they finish
        for (const QString& says : c.says) {
            EXPECT_EQ(lines.filter(says).size(), 1) << says.toStdString() << run.err.toStdString();
        }
        if (c.size.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(Out()));
            continue;
        }
        EXPECT_EQ(QDir(Out()).entryList(QDir::Files),
                  QStringList({"large_framed.jpg", "larger_framed.jpg", "small_framed.jpg"}));
        for (const QString name : {"large_framed.jpg", "larger_framed.jpg"}) {
            const QImage framed = DecodeImageFile(Out(name)).Picture();
            ASSERT_EQ(framed.size(), c.size) << name.toStdString();
            EXPECT_TRUE(Near(framed.pixelColor(5, 5), kFrameColour));
            EXPECT_TRUE(Near(framed.pixelColor(c.size.width() / 2, c.size.height() / 2), blue));
        }
    }
}

// A named pipe given as a photo is refused at once, saying what it is.
TEST_F(FrameCommand, APhotoThatIsANamedPipeIsRefusedAtOnce) {
    const QString a = Photo("a.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString pipe = photos_.filePath("pipe.jpg");
    ASSERT_TRUE(test::MakeNamedPipe(pipe));

    const test::ProgramRun run =
        test::RunProgram(velmora::test::CliProgram(),
                         {"frame", pipe, a, "--pack", "Wood", "--frame", "oak", "--out", Out()},
                         config_.path(), 10000);

    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_EQ(run.err.trimmed(), "velmora-cli: " + pipe + ": it is a named pipe");
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files), QStringList({"a_framed.jpg"}));
}

// A framed picture that cannot be written is told on its one line with why, without the
// program's log of it; the other photos are framed.
TEST_F(FrameCommand, AnOutputThatCannotBeWrittenIsToldOnItsOwnLine) {
    const QString a = Photo("a.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString b = Photo("b.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    ASSERT_TRUE(QDir().mkpath(Out("a_framed.jpg")));  // a folder where the picture goes

    const test::ProgramRun run = Run({a, b, "--pack", "Wood", "--frame", "oak", "--out", Out()});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.toStdString(),
              ("velmora-cli: cannot write " + Out("a_framed.jpg") + ": it is a directory\n")
                  .toStdString());
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files), QStringList({"b_framed.jpg"}));
}

// A photo whose EXIF orientation turns it comes out upright, in every format at its size: a small
// one, and one large enough to be read row by row whose turn is in its second EXIF directory.
TEST_F(FrameCommand, ExifTurnedPhotoComesOutUprightInEachFormat) {
    const QByteArray large = test::EncodeWithQt(
        test::QuadrantPicture().scaled(4000, 2000, Qt::IgnoreAspectRatio, Qt::FastTransformation),
        "jpeg", 95);
    const QString photos[] = {
        Photo("turned.jpg", test::WithExifOrientation(
                                test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95), 6)),
        Photo("large/turned.jpg", test::WithExifOrientation(large, 6, true))};
    struct Case {
        const char* format;
        QSize size;
    };
    for (const QString& photo : photos) {
        for (const Case& c : {Case{"10X8", QSize(1000, 800)}, Case{"8X10", QSize(800, 1000)},
                              Case{"4X6", QSize(400, 600)}, Case{"6x4", QSize(600, 400)}}) {
            SCOPED_TRACE(photo.toStdString());
            const test::ProgramRun run = Run({photo, "--pack", "Wood", "--frame", "oak.png",
                                              "--format", c.format, "--out", Out()});
            ASSERT_EQ(run.exitCode, 0) << c.format << run.err.toStdString();
            const QImage framed = DecodeImageFile(Out("turned_framed.jpg")).Picture();
            ASSERT_EQ(framed.size(), c.size) << c.format;
            // Upright the photo is 32 x 64 (or 2000 x 4000), fitted to the opening and centred on
            // it: blue and red on top, yellow and green below, meeting in the middle.
            const QPoint centre(c.size.width() / 2, c.size.height() / 2);
            const int dx = c.size.width() / 8;
            const int dy = c.size.height() / 8;
            EXPECT_TRUE(Near(framed.pixelColor(centre + QPoint(-dx, -dy)), test::kQuadBlue))
                << c.format;
            EXPECT_TRUE(Near(framed.pixelColor(centre + QPoint(dx, -dy)), test::kQuadRed))
                << c.format;
            EXPECT_TRUE(Near(framed.pixelColor(centre + QPoint(-dx, dy)), test::kQuadYellow))
                << c.format;
            EXPECT_TRUE(Near(framed.pixelColor(centre + QPoint(dx, dy)), test::kQuadGreen))
                << c.format;
        }
    }
}

// A creation in the test pack's oak frame, chosen as the frame browser chooses it, in the format,
// on the matte both saves use.
Creation OakCreation(const QString& install, int32_t printSize) {
    std::unique_ptr<PackReader> reader = test::MakePackReader(install);
    auto frames = std::make_unique<FrameList>();
    Creation creation;
    ListPackFrames(*reader, *frames, "6X4", "Wood");
    creation.packName = "Wood";
    creation.framePosition = 2;  // "oak.png" after "elm.bmp" and "elm.png"
    creation.printSize = printSize;
    int32_t projectNumber = 0;
    ChooseFrame(*reader, *frames, creation, 1, projectNumber);
    creation.matteColour = ColourRefFromColour(QColor("#336699"));
    return creation;
}

// The program's own creation, built as its screens will build it (ChooseFrame, a loaded photo,
// the placement commands, a new text object) and saved with SaveCreationJpeg.
QByteArray ProgramsOwnSave(const QString& install, const QString& photo, const QString& out,
                           const std::optional<QPoint>& textAt) {
    Creation creation = OakCreation(install, kPrintSize8x10);
    SetCreationPhoto(creation, DecodeImageFile(photo));
    creation.zoom = 0.8;
    creation.rotation = 7.5f;
    creation.photoX = 12;
    creation.photoY = -5;
    FlipPhoto(creation, FlipDirection::Horizontal);
    FlipPhoto(creation, FlipDirection::Vertical);
    TextObject& text = creation.textObjects[*TakeNewTextSlot(creation)];
    text.state = kTextObjectInUse;
    text.font = NewTextObjectFont("DejaVu Serif", false, false);
    text.colour = ColourRefFromColour(QColor("#ffcc00"));
    SetTextObjectText(text, EncodeAnsi(QString::fromUtf8("Été 2026")).toStdString());
    const QSizeF measured = MeasureTextObject(text);
    if (textAt) {
        text.left = textAt->x();
        text.top = textAt->y();
    } else {
        CentreTextBox(text, measured, creation.canvasWidth, creation.canvasHeight);
    }
    const TextBoxEnd end = FittedTextBoxEnd(text, measured);
    text.right = end.right;
    text.bottom = end.bottom;
    EXPECT_TRUE(SaveCreationJpeg(creation, out, 80));
    return ReadAll(out);
}

// Every option reaches the creation as the program's commands set it: the command's file is
// byte for byte the program's own save of that creation.
TEST_F(FrameCommand, SavesExactlyWhatTheProgramSaves) {
    const QString photo = Photo("sea.jpg", test::EncodeWithQt(test::QuadrantPicture(), "jpeg", 95));
    for (const std::optional<QPoint>& textAt :
         {std::optional<QPoint>(QPoint(20, 30)), std::optional<QPoint>()}) {
        QStringList args = {photo,      "--pack",       "Wood",
                            "--frame",  "oak",          "--out",
                            Out(),      "--format",     "8X10",
                            "--matte",  "#336699",      "--zoom",
                            "0.8",      "--rotate",     "7.5",
                            "--offset", "12,-5",        "--flip",
                            "hv",       "--text",       QString::fromUtf8("Été 2026"),
                            "--font",   "DejaVu Serif", "--text-colour",
                            "#FFCC00",  "--quality",    "80"};
        if (textAt)
            args << "--text-at"
                 << "20,30";
        const test::ProgramRun run = Run(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray expected =
            ProgramsOwnSave(install_.Path(), photo, out_.filePath("program.jpg"), textAt);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(ReadAll(Out("sea_framed.jpg")), expected) << textAt.has_value();
    }
}

// The program's own save of a 6X4 creation with the photo fitted to the frame's opening, the photo
// read as the saved picture at `ppi` reads it (DecodeFittedPhotoForSavedPicture) and fitted by its
// full size.
QByteArray ProgramsOwnFittedSave(const QString& install, const QString& photo, const QString& out,
                                 int32_t ppi) {
    Creation creation = OakCreation(install, kPrintSize6x4);
    QSize fullSize;
    SetCreationPhoto(creation, DecodeFittedPhotoForSavedPicture(photo, creation, &fullSize, ppi));
    EXPECT_TRUE(FitPhotoToOpening(creation, fullSize));
    EXPECT_TRUE(SaveCreationJpeg(creation, out, 90, nullptr, ppi));
    return ReadAll(out);
}

// A plain JPEG fitted to the opening is read row by row, before the frame is known, at a scale
// that suits its fit (a quarter at 100 ppi, half at 300), and the copy the saved picture draws is
// resampled from its rows as they are decoded: the file is byte for byte the program's own save.
TEST_F(FrameCommand, AFittedJpegReadRowByRowSavesWhatTheProgramSaves) {
    const QString photo =
        Photo("fine.jpg", test::EncodeWithQt(test::DetailedPicture(3600, 2400), "jpeg", 90));
    for (const char* ppi : {"100", "300"}) {
        SCOPED_TRACE(ppi);
        const test::ProgramRun run =
            Run({photo, "--pack", "Wood", "--frame", "oak", "--format", "6X4", "--matte", "#336699",
                 "--quality", "90", "--ppi", ppi, "--out", Out()});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray expected = ProgramsOwnFittedSave(
            install_.Path(), photo, out_.filePath("program.jpg"), QByteArray(ppi).toInt());
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(ReadAll(Out("fine_framed.jpg")), expected);
    }
}

// By default the photo covers the frame's opening; --zoom or --offset places it instead, at
// zoom 1 and offset 0,0 unless given, which leaves the matte showing below a wide photo.
TEST_F(FrameCommand, FitsThePhotoToTheOpeningUnlessAZoomOrAnOffsetIsGiven) {
    const QString photo = Photo("wide.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const auto mattePixels = [](const QImage& framed) {
        // The opening is the inner nine tenths of each side.
        int count = 0;
        for (int y = framed.height() / 20 + 2; y < framed.height() * 19 / 20 - 2; y += 4) {
            for (int x = framed.width() / 20 + 2; x < framed.width() * 19 / 20 - 2; x += 4) {
                if (Near(framed.pixelColor(x, y), QColor(255, 0, 255))) ++count;
            }
        }
        return count;
    };
    const struct {
        const char* what;
        QStringList placement;
        bool matteShows;
    } cases[] = {{"fitted", {}, false},
                 {"zoom", {"--zoom", "1"}, true},
                 {"offset", {"--offset", "0,0"}, true}};
    for (const auto& c : cases) {
        for (const char* format : {"10X8", "8X10", "4X6", "6X4"}) {
            SCOPED_TRACE(std::string(c.what) + " " + format);
            const test::ProgramRun run =
                Run(QStringList{photo, "--pack", "Wood", "--frame", "oak", "--format", format,
                                "--matte", "#FF00FF", "--out", Out()} +
                    c.placement);
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            const QImage framed = DecodeImageFile(Out("wide_framed.jpg")).Picture();
            EXPECT_EQ(mattePixels(framed) > 0, c.matteShows);
        }
    }
}

// Without --quality the CompValue setting is the quality.
TEST_F(FrameCommand, QualityComesFromTheSettings) {
    const QString photo = Photo("p.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QStringList base = {photo, "--pack", "Wood", "--frame", "oak"};
    std::vector<qsizetype> sizes;
    for (const QString quality : {"30", "95"}) {
        test::WriteFileBytes(config_.filePath("velmora/settings.ini"),
                             "[General]\nInstallPath=" + install_.Path().toUtf8() +
                                 "\nCompValue=" + quality.toUtf8() + "\n");
        ASSERT_EQ(Run(base + QStringList{"--out", Out("setting")}).exitCode, 0);
        const QStringList option = {"--out", Out("option"), "--quality", quality};
        ASSERT_EQ(Run(base + option).exitCode, 0);
        const QByteArray fromSetting = ReadAll(Out("setting/p_framed.jpg"));
        EXPECT_EQ(ReadAll(Out("option/p_framed.jpg")), fromSetting) << quality.toStdString();
        sizes.push_back(fromSetting.size());
    }
    EXPECT_LT(sizes[0], sizes[1]);
}

// The picture size: the OutputResolution setting, 300 when none is stored, unless --ppi says;
// at 300 a photo too coarse for the print is framed with a warning, at 100 without one.
TEST_F(FrameCommand, PictureSizeFromTheSettingOrPpiAndTheWarningOfACoarsePhoto) {
    // 64 x 32 pixels over 10 inches at zoom 1: 6 pixels an inch.
    const QString photo = Photo("p.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString warning =
        "velmora-cli: warning: " + photo +
        ": This photo prints at 6 pixels per inch at 10 x 8 in and may look soft.";
    struct Case {
        const char* what;
        const char* setting;  // the OutputResolution line, or none
        QStringList ppi;
        QSize size;
        bool warns;
    };
    for (const Case& c :
         {Case{"the setting's 100", "100", {}, QSize(1000, 800), false},
          Case{"no setting: 300", nullptr, {}, QSize(3000, 2400), true},
          Case{"--ppi over the setting", "100", {"--ppi", "300"}, QSize(3000, 2400), true},
          Case{"--ppi 100", nullptr, {"--ppi", "100"}, QSize(1000, 800), false}}) {
        SCOPED_TRACE(c.what);
        QByteArray settings = "[General]\nInstallPath=" + install_.Path().toUtf8() + "\n";
        if (c.setting) settings += QByteArray("OutputResolution=") + c.setting + "\n";
        test::WriteFileBytes(config_.filePath("velmora/settings.ini"), settings);
        QFile::remove(Out("p_framed.jpg"));
        const test::ProgramRun run = Run(
            QStringList{photo, "--pack", "Wood", "--frame", "oak", "--zoom", "1", "--out", Out()} +
            c.ppi);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.trimmed(), c.warns ? warning : QString());
        EXPECT_EQ(DecodeImageFile(Out("p_framed.jpg")).Picture().size(), c.size);
    }
    for (const char* bad : {"200", "print", ""}) {
        const test::ProgramRun run =
            Run({photo, "--pack", "Wood", "--frame", "oak", "--out", Out(), "--ppi", bad});
        EXPECT_EQ(run.exitCode, 2) << bad;
        EXPECT_TRUE(run.err.contains("--ppi takes 100 or 300")) << run.err.toStdString();
    }
}

TEST_F(FrameCommand, NamesFramesAsTheFramesCommandListsThem) {
    const QString photo = Photo("p.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    struct Case {
        const char* pack;
        const char* frame;
        int exitCode;
        const char* says;
    };
    for (const Case& c : {Case{"Wood", "oak.png", 0, ""}, Case{"Wood", "oak", 0, ""},
                          Case{"Wood", "elm.bmp", 0, ""},
                          Case{"Wood", "elm", 1, "more than one frame is named elm"},
                          Case{"Wood", "ash", 1, "no frame named ash in the pack Wood"},
                          Case{"Stone", "oak", 1, "no pack named Stone"},
                          Case{"../Wood", "oak", 1, "not a pack name"}}) {
        QDir(Out()).removeRecursively();
        const test::ProgramRun run =
            Run({photo, "--pack", c.pack, "--frame", c.frame, "--out", Out()});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.frame << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << c.frame << run.err.toStdString();
        EXPECT_EQ(QFileInfo::exists(Out("p_framed.jpg")), c.exitCode == 0) << c.frame;
        if (c.exitCode != 0) {
            EXPECT_FALSE(QFileInfo::exists(Out())) << c.frame;
        }
    }
}

// Two photos of the same name in different folders would both be framed into one file, and a
// photo can lie where another's framed picture goes: such a photo is reported instead.
TEST_F(FrameCommand, OutputsNeverReplaceEachOtherOrAPhoto) {
    const QString first = Photo("p.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    QDir(photos_.path()).mkdir("other");
    const QString second = Photo("other/p.jpg", test::PictureBytes(40, 30, Qt::black, "JPEG"));
    const QByteArray framedBefore = test::PictureBytes(40, 30, Qt::white, "JPEG");
    QDir().mkpath(Out());
    const QString already = Out("q_framed.jpg");
    ASSERT_TRUE(test::WriteFileBytes(already, framedBefore));
    const QString third = Photo("q.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));

    const test::ProgramRun run =
        Run({first, second, already, third, "--pack", "Wood", "--frame", "oak", "--out", Out()});

    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("other/p.jpg: another photo")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("q.png: its framed picture")) << run.err.toStdString();
    const QImage framed = DecodeImageFile(Out("p_framed.jpg")).Picture();
    EXPECT_TRUE(Near(framed.pixelColor(250, 120), test::kQuadRed));
    EXPECT_EQ(ReadAll(already), framedBefore);
    EXPECT_TRUE(QFileInfo::exists(Out("q_framed_framed.jpg")));
}

// Eight programs framing at once from one install directory, half in oak and half in cherry,
// round after round: each writes byte for byte what a run on its own writes, and nothing is
// left in the install directory.
TEST_F(FrameCommand, ProgramsFramingAtOnceNeverSwapTheirFrames) {
    const QStringList frames = {"oak", "cherry"};
    for (const auto& [format, size] :
         {std::pair("8X10", QSize(160, 200)), std::pair("10X8", QSize(200, 160)),
          std::pair("4X6", QSize(80, 120)), std::pair("6X4", QSize(120, 80))}) {
        test::WriteFramePak(
            install_.Path(), format, "Trees",
            {{"oak.png", BorderFrame(size.width(), size.height(), QColor(120, 70, 30))},
             {"cherry.png", BorderFrame(size.width(), size.height(), QColor(160, 20, 40))}});
    }
    const QString photo = Photo("p.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QStringList installBefore = test::TreeOf(install_.Path());
    const auto args = [&](int frame, const QString& out) {
        // 4X6 at the screen resolution: the smallest picture the command saves, quickly made.
        return QStringList{"frame",       photo,      "--pack", "Trees", "--frame",
                           frames[frame], "--format", "4X6",    "--out", out};
    };
    std::vector<QByteArray> references;
    for (int frame = 0; frame < frames.size(); ++frame) {
        const QString out = Out("alone-" + frames[frame]);
        const test::ProgramRun run =
            test::RunProgram(velmora::test::CliProgram(), args(frame, out), config_.path());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        references.push_back(ReadAll(out + "/p_framed.jpg"));
        ASSERT_FALSE(references.back().isEmpty());
    }
    ASSERT_NE(references[0], references[1]);

    constexpr int kPrograms = 8;
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<QStringList> argLists;
        argLists.reserve(kPrograms);
        for (int program = 0; program < kPrograms; ++program) {
            argLists.push_back(args(program % 2, Out(QString("at-once-%1").arg(program))));
        }
        const std::vector<test::ProgramRun> runs =
            test::RunProgramsAtOnce(velmora::test::CliProgram(), argLists, config_.path());
        for (int program = 0; program < kPrograms; ++program) {
            SCOPED_TRACE(QString("round %1, program %2").arg(round).arg(program).toStdString());
            const QString out = Out(QString("at-once-%1/p_framed.jpg").arg(program));
            EXPECT_EQ(runs[program].exitCode, 0) << runs[program].err.toStdString();
            EXPECT_TRUE(ReadAll(out) == references[program % 2])
                << frames[program % 2].toStdString();
            QFile::remove(out);
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(test::TreeOf(install_.Path()), installBefore);
}

TEST_F(FrameCommand, BadArgumentsExitWithTheUsage) {
    const QString photo = Photo("p.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QStringList base = {photo, "--pack", "Wood", "--frame", "oak", "--out", Out()};
    for (const QStringList& extra : QList<QStringList>{{"--format", "5X7"},
                                                       {"--matte", "red"},
                                                       {"--matte", "#12345"},
                                                       {"--zoom", "0"},
                                                       {"--zoom", "much"},
                                                       {"--rotate", "inf"},
                                                       {"--offset", "3"},
                                                       {"--offset", "a,b"},
                                                       {"--flip", "x"},
                                                       {"--quality", "101"},
                                                       {"--font", "DejaVu Sans"},
                                                       {"--text-at", "1,2"},
                                                       {"--size", "4"},
                                                       {"--quality"}}) {
        const test::ProgramRun run = Run(base + extra);
        EXPECT_EQ(run.exitCode, 2) << extra.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: velmora-cli frame PHOTO...")) << run.err.toStdString();
    }
    for (const QStringList& args :
         QList<QStringList>{{"--pack", "Wood", "--frame", "oak", "--out", Out()},
                            {photo, "--frame", "oak", "--out", Out()},
                            {photo, "--pack", "Wood", "--out", Out()},
                            {photo, "--pack", "Wood", "--frame", "oak"}}) {
        EXPECT_EQ(Run(args).exitCode, 2) << args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Out()));
}

// More photos than cores while the frame is still being read: a frame picture large enough
// for Qt to convert it on several threads must not wait behind photos waiting for the frame.
TEST_F(FrameCommand, ManyPhotosAndALargeFrameFinish) {
    for (const char* format : {"6X4", "10X8"}) {
        ASSERT_TRUE(test::WriteFramePak(install_.Path(), format, "Large",
                                        {{"wide.png", BorderFrame(1000, 800)}}));
    }
    QStringList args;
    for (int i = 0; i < QThread::idealThreadCount() + 4; ++i) {
        args << Photo(QString("p%1.png").arg(i), test::PictureBytes(8, 6, Qt::darkGreen));
    }
    args << "--pack"
         << "Large"
         << "--frame"
         << "wide"
         << "--out" << Out();
    args.prepend("frame");
    const test::ProgramRun run =
        test::RunProgram(velmora::test::CliProgram(), args, config_.path(), 20000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QDir(Out()).entryList(QDir::Files).size(), args.size() - 7);
}

// A pack with print.pak: its frame is drawn from there only in a picture larger than the
// frame.pak one (at 300 ppi, not at 100). A print.pak that is missing, lacks the frame, is
// damaged, or holds a picture over its bound of 4000 pixels a side or no larger than frame.pak's,
// leaves the frame.pak picture enlarged, and the output's log says why.
TEST_F(FrameCommand, ThePrintArchiveIsReadOnlyForPicturesLargerThanTheFramePakOne) {
    // The tool's own log, off unless asked for, for the tool this test runs.
    struct OutputLog {
        OutputLog() { qputenv("QT_LOGGING_RULES", "velmora.output.warning=true"); }
        ~OutputLog() { qunsetenv("QT_LOGGING_RULES"); }
    } outputLog;
    const QColor printColour(30, 90, 200);
    for (const char* format : {"6X4", "10X8"}) {
        ASSERT_TRUE(test::WriteFramePak(install_.Path(), format, "Print",
                                        {{"oak.png", BorderFrame(1001, 800)}}));
    }
    const QString photo = Photo("p.png", test::PictureBytes(64, 48, Qt::darkGreen));
    const QString printPak = install_.File("10X8/Print/print.pak");
    const auto frame = [&](const char* ppi) {
        QFile::remove(Out("p_framed.jpg"));
        const test::ProgramRun run =
            Run({photo, "--pack", "Print", "--frame", "oak", "--out", Out(), "--ppi", ppi});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return std::pair(DecodeImageFile(Out("p_framed.jpg")), run.err);
    };

    ASSERT_TRUE(test::WriteFramePak(install_.Path(), "10X8", "Print",
                                    {{"oak.png", BorderFrame(3001, 2400, printColour)}},
                                    "print.pak"));
    const auto [screen, screenLog] = frame("100");
    EXPECT_TRUE(Near(screen.Picture().pixelColor(10, 10), kFrameColour));
    EXPECT_FALSE(screenLog.contains("velmora.output")) << screenLog.toStdString();
    const auto [print, printLog] = frame("300");
    ASSERT_EQ(print.Picture().size(), QSize(3000, 2400));
    EXPECT_TRUE(Near(print.Picture().pixelColor(30, 30), printColour));
    EXPECT_FALSE(printLog.contains("velmora.output")) << printLog.toStdString();

    struct Case {
        const char* what;
        std::optional<std::vector<test::FixtureFrame>> entries;  // none: print.pak removed
        QByteArray bytes;    // print.pak's bytes when there are no entries
        const char* logged;  // the reason in the log line
    };
    for (const Case& c :
         {Case{"no print.pak", std::nullopt, {}, "print.pak: the file cannot be opened"},
          Case{"not an archive", std::nullopt, "not a zip file at all", "print.pak: it does not"},
          Case{"no such entry",
               std::vector<test::FixtureFrame>{{"elm.png", BorderFrame(3001, 2400, printColour)}},
               {},
               "has no entry oak.png"},
          Case{"over the bound",
               std::vector<test::FixtureFrame>{{"oak.png", BorderFrame(4002, 3200, printColour)}},
               {},
               "larger than 4000 pixels a side"},
          Case{"no larger",
               std::vector<test::FixtureFrame>{{"oak.png", BorderFrame(901, 720, printColour)}},
               {},
               "no larger than"}}) {
        SCOPED_TRACE(c.what);
        QFile::remove(printPak);
        if (c.entries) {
            ASSERT_TRUE(
                test::WriteFramePak(install_.Path(), "10X8", "Print", *c.entries, "print.pak"));
        } else if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(test::WriteFileBytes(printPak, c.bytes));
        }
        const auto [enlarged, log] = frame("300");
        ASSERT_EQ(enlarged.Picture().size(), QSize(3000, 2400));
        EXPECT_TRUE(Near(enlarged.Picture().pixelColor(30, 30), kFrameColour));
        EXPECT_TRUE(log.contains("velmora.output: the frame oak.png is enlarged from 1000 x 800 "
                                 "to 3000 x 2400: ") &&
                    log.contains(c.logged))
            << log.toStdString();
    }
}

// The default art's print.pak against its frame.pak picture enlarged: the saved picture's frame
// at 300 ppi is much sharper when drawn from print.pak.
TEST_F(FrameCommand, TheDefaultFramesAtThePrintSizeAreSharperThanTheEnlargedOnes) {
    const QString pack = "Gilded & Metal";
    for (const char* format : {"6X4", "10X8"}) {
        const QString folder = QString("%1/%2").arg(format, pack);
        install_.MakeDir(folder);
        for (const char* file : {"frame.pak", "print.pak"}) {
            ASSERT_TRUE(QFile::copy(QString("%1/%2/%3").arg(VELMORA_BUILT_ART_DIR, folder, file),
                                    install_.File(folder + "/" + file)));
        }
    }
    const QString photo = Photo("p.png", test::PictureBytes(64, 48, Qt::darkGreen));
    const auto mouldingSharpness = [&] {
        QFile::remove(Out("p_framed.jpg"));
        const test::ProgramRun run = Run({photo, "--pack", pack, "--frame", "ornate_gold", "--out",
                                          Out(), "--ppi", "300", "--quality", "95"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage saved = DecodeImageFile(Out("p_framed.jpg")).Picture();
        EXPECT_EQ(saved.size(), QSize(3000, 2400));
        // The top of the moulding, its corners and ornaments included.
        return test::LaplacianStandardDeviation(saved.copy(0, 0, 3000, 240));
    };
    const double drawn = mouldingSharpness();
    ASSERT_TRUE(QFile::remove(install_.File("10X8/" + pack + "/print.pak")));
    const double enlarged = mouldingSharpness();
    EXPECT_GE(drawn, 1.5 * enlarged) << drawn << " against " << enlarged;
}

// On a terminal a progress line counts the photos; into a pipe nothing but errors is written.
TEST_F(FrameCommand, ProgressOnATerminal) {
    const QString a = Photo("a.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString b = Photo("b.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString command = QString("'%1' frame '%2' '%3' --pack Wood --frame oak --out '%4'")
                                .arg(velmora::test::CliProgram(), a, b, Out());
    // script(1) runs the command on a pseudo-terminal of its own.
    const test::ProgramRun run =
        test::RunProgram("script", {"-qec", command, "/dev/null"}, config_.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Each count is written over the one before, and the summary over the last count.
    EXPECT_TRUE(run.out.contains("\r\033[Kframing: 1 of 2\r\033[Kframing: 2 of 2"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("\r\033[Kframed 2 of 2 photos")) << run.out.toStdString();
}

}  // namespace
}  // namespace velmora
