// velmora-cli make-pack, run as a program on small packs drawn by the tests.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

#include "cli/cli_program.h"
#include "pack/pack_reader.h"
#include "support/file_size_limit.h"
#include "support/named_pipe.h"
#include "support/program_run.h"
#include "support/zip_writer.h"

namespace {

using velmora::test::WriteFileBytes;

// Runs the command line tool as a child process on source folders of tiny drawn frames and judges
// it by exit code, output text and the install tree it leaves. The MakePack fixture gives a test
// its own source and install directories. A test writes the sources, calls Make, then reads the
// packs back through PackReader or compares Tree listings taken before and after the run. The
// refusal cases are a table of functions that damage a source already shown to be good, run
// through one shared test body. The last tests use no fixture, because they check the command line
// itself and the default install place.
const char* const kFormats[] = {"8X10", "10X8", "4X6", "6X4"};

// A tiny frame: an opaque border of the given colour around a transparent opening.
QImage TinyFrame(int width, int height, QColor colour) {
    QImage frame(width, height, QImage::Format_ARGB32);
    frame.fill(colour);
    // The opening leaves three opaque columns on the left but four on the right, because the
    // program drops the last column. For a 17 x 20 frame the clear pixels are x 3 to 12 and y 3 to
    // 16, so the 16 columns that remain have an even border of three.
    for (int y = 3; y < height - 3; ++y) {
        for (int x = 3; x < width - 4; ++x) frame.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
    return frame;
}

QSize TinySize(const QString& format) {
    // The widths are one column more than the format's proportions, to allow for the dropped
    // column: 17 x 20 shows as 16 x 20, which is 4:5, and 19 x 12 shows as 18 x 12, which is 3:2.
    // A string that matches none of the first three gets the 6X4 size.
    return format == "8X10"   ? QSize(17, 20)
           : format == "10X8" ? QSize(21, 16)
           : format == "4X6"  ? QSize(13, 18)
                              : QSize(19, 12);
}

// Entries of a folder tree, relative to it, sorted: what a failed run must leave unchanged.
QStringList Tree(const QString& root) {
    QStringList entries;
    // Hidden entries are included so that a leftover temporary folder with a dot name would show
    // up in the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, so two listings can be compared only once sorted.
    entries.sort();
    return entries;
}

// A file that cannot be opened gives the same empty result as an empty file, so callers check the
// size or the tree as well.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes source/FORMAT/name, a tiny frame of that format's shape, for every format and name.
void WriteSourceFrames(const QString& source, const QStringList& names, QColor colour) {
    for (const char* format : kFormats) {
        // A failed ASSERT here returns from this helper only, not from the test that called it. A
        // caller that must stop has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QDir().mkpath(QString("%1/%2").arg(source, format)));
        const QSize size = TinySize(format);
        for (const QString& name : names) {
            ASSERT_TRUE(TinyFrame(size.width(), size.height(), colour)
                            .save(QString("%1/%2/%3").arg(source, format, name), "PNG"));
        }
    }
}

class MakePack : public ::testing::Test {
protected:
    QString Source() const { return source_.path(); }
    QString Install() const { return install_.path(); }

    void WriteFrames(const QStringList& names, QColor colour = QColor(120, 70, 30)) const {
        WriteSourceFrames(Source(), names, colour);
    }

    velmora::test::ProgramRun Make(const QString& name) const {
        return velmora::test::RunProgram(velmora::test::CliProgram(),
                                         {"make-pack", Source(), name, "--install-dir", Install()});
    }

    QTemporaryDir source_;
    // Kept apart from the source, so that a Tree listing of it holds only what the runs and the
    // test itself put there.
    QTemporaryDir install_;
};

TEST_F(MakePack, InstallsEveryFormatReadableByTheProgram) {
    WriteFrames({"rose.png", "Amber.png", "ivy.png"});
    const velmora::test::ProgramRun run = Make("Garden Things");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Garden Things")) << run.out.toStdString();

    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        velmora::PackReader reader;
        reader.installDirectory = Install() + "/";
        ASSERT_EQ(velmora::OpenPackArchive(reader, format, "Garden Things/frame.pak"),
                  velmora::PackOpenResult::Opened);
        velmora::ListPackNames(reader);
        ASSERT_EQ(reader.frameNames.count, 3);
        EXPECT_EQ(reader.frameNames.Name(0), QByteArrayView("Amber.png"));
        EXPECT_EQ(reader.frameNames.Name(1), QByteArrayView("ivy.png"));
        EXPECT_EQ(reader.frameNames.Name(2), QByteArrayView("rose.png"));
        const velmora::Image frame = velmora::DecodePackImage(reader, "rose.png");
        ASSERT_TRUE(frame.HasPicture());
        // The program drops the last column of what was stored.
        EXPECT_EQ(frame.Width(), TinySize(format).width() - 1);
        EXPECT_EQ(frame.Height(), TinySize(format).height());
        EXPECT_EQ(qAlpha(frame.Picture().pixel(0, 0)), 255);
        velmora::ClosePackArchives(reader);
    }
    const QByteArray tag = ReadAll(Install() + "/6X4/Garden Things/tag.bmp");
    ASSERT_GE(tag.size(), 54);
    EXPECT_TRUE(tag.startsWith("BM"));
    EXPECT_EQ(static_cast<uchar>(tag[28]), 24);  // bits per pixel
    EXPECT_EQ(QImage::fromData(tag, "BMP").size(), QSize(192, 128));
    // Nothing of the temporary work is left behind, and only the pack's own files were added.
    QStringList expected = {"10X8",
                            "10X8/Garden Things",
                            "10X8/Garden Things/frame.pak",
                            "4X6",
                            "4X6/Garden Things",
                            "4X6/Garden Things/frame.pak",
                            "6X4",
                            "6X4/Garden Things",
                            "6X4/Garden Things/frame.pak",
                            "6X4/Garden Things/tag.bmp",
                            "8X10",
                            "8X10/Garden Things",
                            "8X10/Garden Things/frame.pak"};
    expected.sort();
    EXPECT_EQ(Tree(Install()), expected);
}

// A format whose sources show larger than its output size gets print.pak beside frame.pak:
// those frames resampled to three times the output size, the smaller ones left out. Formats of
// small sources only get none (the tree of the test above has none either).
TEST_F(MakePack, WritesPrintArchivesOfTheFramesWithLargerSources) {
    WriteFrames({"big.png", "small.png"});
    // 10X8's big frame shows 1600 x 1280, larger than the 1000 x 800 output; 8X10's is larger
    // on one side only.
    ASSERT_TRUE(TinyFrame(1601, 1280, QColor(30, 90, 160)).save(Source() + "/10X8/big.png"));
    ASSERT_TRUE(TinyFrame(1601, 1000, QColor(30, 90, 160)).save(Source() + "/8X10/big.png"));
    const velmora::test::ProgramRun run = Make("Large");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    velmora::PackReader reader;
    reader.installDirectory = Install() + "/";
    ASSERT_EQ(velmora::OpenPackArchive(reader, "10X8", "Large/print.pak"),
              velmora::PackOpenResult::Opened);
    velmora::ListPackNames(reader);
    ASSERT_EQ(reader.frameNames.count, 1);
    EXPECT_EQ(reader.frameNames.Name(0), QByteArrayView("big.png"));
    const velmora::Image print = velmora::DecodePackImage(reader, "big.png");
    ASSERT_TRUE(print.HasPicture());
    EXPECT_EQ(print.Picture().size(), QSize(3000, 2400));
    const QColor border = print.Picture().pixelColor(2, 2);
    EXPECT_EQ(border.alpha(), 255);
    EXPECT_NEAR(border.blue(), 160, 8);
    EXPECT_EQ(qAlpha(print.Picture().pixel(1500, 1200)), 0);
    velmora::ClosePackArchives(reader);
    for (const char* format : {"8X10", "4X6", "6X4"}) {
        EXPECT_FALSE(QFile::exists(QString("%1/%2/Large/print.pak").arg(Install(), format)))
            << format;
    }
}

TEST_F(MakePack, LabelIsMadeFromTheGivenTagPicture) {
    // A tag picture alone is not a valid source, since a format folder without frames is refused.
    WriteFrames({"plain.png"});
    // 300 x 200 has the same 3:2 shape as the 192 x 128 label, and a single flat colour stays the
    // same when scaled, so the centre pixel can be compared exactly.
    QImage tag(300, 200, QImage::Format_ARGB32);
    tag.fill(QColor(200, 30, 40));
    ASSERT_TRUE(tag.save(Source() + "/tag.png", "PNG"));
    ASSERT_EQ(Make("Reds").exitCode, 0);
    const QImage label = QImage::fromData(ReadAll(Install() + "/6X4/Reds/tag.bmp"), "BMP");
    ASSERT_EQ(label.size(), QSize(192, 128));
    EXPECT_EQ(label.pixelColor(96, 64), QColor(200, 30, 40));
}

TEST_F(MakePack, ReplacesAnInstalledPackWholeAndItsThumbnailIndexWithIt) {
    WriteFrames({"old.png"});
    ASSERT_EQ(Make("Mine").exitCode, 0);
    ASSERT_TRUE(QDir().mkpath(Install() + "/6X4/Mine/TAGS"));  // as the program makes it
    // The whole source is removed and made again at the same path. Writing new.png beside old.png
    // would put both into the second pack and prove nothing about replacement.
    ASSERT_TRUE(QDir(Source()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Source()));
    WriteFrames({"new.png"});
    ASSERT_EQ(Make("Mine").exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(Install() + "/6X4/Mine/TAGS"));
    velmora::PackReader reader;
    reader.installDirectory = Install() + "/";
    velmora::OpenPackArchive(reader, "10X8", "Mine/frame.pak");
    velmora::ListPackNames(reader);
    // If the second run had merged into the installed pack, old.png would be counted too and this
    // would be 2.
    ASSERT_EQ(reader.frameNames.count, 1);
    EXPECT_EQ(reader.frameNames.Name(0), QByteArrayView("new.png"));
}

TEST_F(MakePack, FailureWhileMovingIntoPlaceRestoresWhatWasThere) {
    WriteFrames({"any.png"});
    // A pack of that name exists in the first two formats; the third format's folder cannot
    // be made because a file is in the way, so the install stops after two moves.
    for (const char* format : {"8X10", "10X8"}) {
        ASSERT_TRUE(QDir().mkpath(QString("%1/%2/Mine").arg(Install(), format)));
        // keep.txt is not a file the tool makes, so finding it again afterwards shows that the old
        // folder itself was put back.
        ASSERT_TRUE(WriteFileBytes(QString("%1/%2/Mine/keep.txt").arg(Install(), format), "old"));
    }
    ASSERT_TRUE(WriteFileBytes(Install() + "/4X6", "not a folder"));
    // Taken after the blocking file is written, so that file is part of the expected state. The
    // listing compares names, not contents.
    const QStringList before = Tree(Install());
    const velmora::test::ProgramRun run = Make("Mine");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("4X6")) << run.err.toStdString();
    EXPECT_EQ(Tree(Install()), before);
}

TEST_F(MakePack, FailureInAFreshInstallDirectoryRemovesTheFoldersItMade) {
    WriteFrames({"any.png"});
    // The last format cannot be made.
    ASSERT_TRUE(WriteFileBytes(Install() + "/6X4", "not a folder"));
    const velmora::test::ProgramRun run = Make("Mine");
    EXPECT_EQ(run.exitCode, 1);
    // Only the blocking file may remain. The format folders made by the run have to go as well,
    // not just the pack folders in them.
    EXPECT_EQ(Tree(Install()), QStringList{"6X4"});
}

// A pak archive that cannot be written says why in the system's words; nothing is installed.
// The file size limit the tool inherits stands for a full disk.
TEST_F(MakePack, APakThatCannotBeWrittenSaysWhy) {
    WriteFrames({"any.png"});
    const QStringList before = Tree(Install());
    velmora::test::CliProgram();  // the tool's copy is made before the limit, which would stop it
    velmora::test::FileSizeLimit limit;
    limit.Set(100);
    const velmora::test::ProgramRun run = Make("Mine");
    limit.Lift();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.contains(QRegularExpression("cannot write \\S+/frame\\.pak: File too large")))
        << run.err.toStdString();
    EXPECT_EQ(Tree(Install()), before);
}

// Each case spoils a good source (or the name) one way; the run must fail with a clear reason
// and leave the install directory exactly as it was, including a pack installed before.
struct BadCase {
    // Becomes part of the test's name through the generator at the end of the table, so it may
    // hold only letters, digits and underscores and must be unique.
    const char* label;
    const char* packName;
    // Receives the source folder after a good run has used it. Cases that test only the pack name
    // leave it empty.
    std::function<void(const QString& source)> spoil;
    // A piece of text that must occur in the error output. Where it ends in a newline, the end of
    // the message is checked too.
    const char* reason;
};

class MakePackRefuses : public MakePack, public ::testing::WithParamInterface<BadCase> {};

TEST_P(MakePackRefuses, WritesNothing) {
    WriteFrames({"first.png", "second.png"});
    // This run proves that the source is good before it is spoiled, so the later failure can only
    // come from the one change. It also installs the pack that must survive.
    ASSERT_EQ(Make("Existing").exitCode, 0);
    const QStringList before = Tree(Install());
    // Tree sees names only, so the bytes of one archive are kept to notice a pack rewritten in
    // place.
    const QByteArray pakBefore = ReadAll(Install() + "/4X6/Existing/frame.pak");

    // A failed ASSERT inside the function ends only that function; the test is marked as failed
    // but goes on.
    GetParam().spoil(Source());
    const velmora::test::ProgramRun run = Make(GetParam().packName);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(GetParam().reason)) << run.err.toStdString();
    EXPECT_EQ(Tree(Install()), before);
    EXPECT_EQ(ReadAll(Install() + "/4X6/Existing/frame.pak"), pakBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakePackRefuses,
    ::testing::Values(
        BadCase{"MissingInOneFormat", "Existing",
                [](const QString& s) { QFile::remove(s + "/4X6/second.png"); },
                "second.png is in 8X10 but missing from 4X6"},
        BadCase{"ExtraInOneFormat", "Other",
                [](const QString& s) { QFile::copy(s + "/6X4/first.png", s + "/6X4/third.png"); },
                "third.png is in 6X4 but missing from 8X10"},
        BadCase{"FormatFolderMissing", "Other",
                [](const QString& s) { QDir(s + "/10X8").removeRecursively(); }, "folder missing"},
        BadCase{"NameWithoutPng", "Other",
                [](const QString& s) { ASSERT_TRUE(WriteFileBytes(s + "/8X10/notes.txt", "x")); },
                "must end in .png"},
        BadCase{"HiddenName", "Other",
                [](const QString& s) { QFile::copy(s + "/8X10/first.png", s + "/8X10/.x.png"); },
                "starts with \".\""},
        BadCase{"EmptyFormatFolder", "Other",
                [](const QString& s) {
                    // The folder is removed with its frames and made again empty, which is a
                    // different case from a folder that is missing.
                    QDir(s + "/4X6").removeRecursively();
                    QDir().mkpath(s + "/4X6");
                },
                "4X6: no frames"},
        BadCase{"OpaqueCentre", "Other",
                [](const QString& s) {
                    // 21 x 16 is the usual size for 10X8, so the lack of an opening is the only
                    // thing wrong with this frame.
                    QImage full(21, 16, QImage::Format_ARGB32);
                    full.fill(Qt::darkGreen);
                    full.save(s + "/10X8/second.png", "PNG");
                },
                "not transparent at the centre"},
        BadCase{"NotAPng", "Other",
                [](const QString& s) {
                    // The file keeps its .png name and the 6X4 size, so the tool has to look at
                    // the content to refuse it.
                    QImage jpeg(19, 12, QImage::Format_RGB32);
                    jpeg.fill(Qt::gray);
                    jpeg.save(s + "/6X4/first.png", "JPEG");
                },
                "is not a PNG file"},
        BadCase{"TruncatedPng", "Other",
                [](const QString& s) {
                    const QByteArray png = ReadAll(s + "/6X4/first.png");
                    // The first 40 bytes hold the 8-byte PNG signature and the 25-byte header
                    // chunk, 33 in all, and then break off. The file still looks like a PNG but
                    // has no picture data to decode.
                    ASSERT_TRUE(WriteFileBytes(s + "/6X4/first.png", png.left(40)));
                },
                "cannot be decoded"},
        BadCase{"CaseTwins", "Other",
                [](const QString& s) {
                    // The twin is added in every format. In one format alone it would be reported
                    // as missing from the others, and the clash of case would not be what is
                    // tested.
                    for (const char* f : kFormats) {
                        QFile::copy(QString("%1/%2/first.png").arg(s, f),
                                    QString("%1/%2/FIRST.png").arg(s, f));
                    }
                },
                "apart from case"},
        BadCase{"FrameIsANamedPipe", "Other",
                [](const QString& s) {
                    // The name has to be free before a pipe can be made there. Opening a pipe that
                    // has no writer blocks, so a tool that tried to read it would hang instead of
                    // failing.
                    QFile::remove(s + "/10X8/second.png");
                    ASSERT_TRUE(velmora::test::MakeNamedPipe(s + "/10X8/second.png"));
                },
                "10X8/second.png: not a file"},
        BadCase{"PackNameWithSeparator", "../Escaped", [](const QString&) {},
                "contains a path separator"},
        BadCase{"PackNameDotDot", "a..b", [](const QString&) {}, "contains \"..\""},
        BadCase{"HiddenPackName", ".secret", [](const QString&) {}, "starts with \".\""},
        BadCase{"EmptyPackName", "", [](const QString&) {}, "is empty"},
        // Control characters are refused, and shown escaped so the refusal stays one line.
        BadCase{"PackNameWithNewline", "New\nLine", [](const QString&) {},
                "pack name \"New\\x0ALine\" contains a control character\n"},
        BadCase{
            "FrameNameWithTab", "Other",
            [](const QString& s) { QFile::copy(s + "/8X10/first.png", s + "/8X10/tab\tstop.png"); },
            "8X10/tab\\x09stop.png: frame name contains a control character\n"},
        BadCase{
            "BrokenTag", "Other",
            [](const QString& s) { ASSERT_TRUE(WriteFileBytes(s + "/tag.bmp", "BM not really")); },
            "tag.bmp: cannot be decoded"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.label); });

TEST(MakePackCommand, UsageErrorsExitWithTwo) {
    for (const QStringList& args : {QStringList{"make-pack"}, QStringList{"make-pack", "only-src"},
                                    QStringList{"make-pack", "a", "b", "--install-dir"},
                                    QStringList{"make-pack", "a", "b", "--bogus"}}) {
        EXPECT_EQ(velmora::test::RunProgram(velmora::test::CliProgram(), args).exitCode, 2)
            << args.join(' ').toStdString();
    }
}

TEST(MakePackCommand, InstallsBesideTheProgramByDefault) {
    // A copy of the tool in its own folder: that folder is the program folder.
    QTemporaryDir programDir;
    const QString program = programDir.filePath("velmora-cli");
    ASSERT_TRUE(QFile::copy(velmora::test::CliProgram(), program));
    QTemporaryDir source;
    ASSERT_NO_FATAL_FAILURE(WriteSourceFrames(source.path(), {"edge.png"}, Qt::black));
    const velmora::test::ProgramRun run =
        velmora::test::RunProgram(program, {"make-pack", source.path(), "Beside"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    for (const char* format : kFormats) {
        EXPECT_TRUE(
            QFileInfo::exists(programDir.filePath(QString("%1/Beside/frame.pak").arg(format))));
    }
}

}  // namespace
