// Every failure velmora-cli meets says on its one line of stderr which file it is and why, run as a
// program over an install directory of its own: photos that are missing, no file, empty, no
// picture, damaged (in libjpeg's words, read whole or row by row) or too large, and outputs that
// cannot be written.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <optional>
#include <vector>

#include "cli/cli_program.h"
#include "frames/frame_fixtures.h"
#include "imaging/image.h"
#include "imaging/picture_fixtures.h"
#include "projects/project_file_io.h"
#include "projects/project_fixtures.h"
#include "support/program_run.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"
#include "workspace/print_size.h"

namespace velmora {
namespace {

class FailureReasons : public ::testing::Test {
protected:
    FailureReasons() {
        test::WriteFileBytes(
            config_.filePath("velmora/settings.ini"),
            "[General]\nInstallPath=" + install_.Path().toUtf8() + "\nOutputResolution=100\n");
        EXPECT_TRUE(test::WriteFourFormatPack(install_.Path(), "Wood", {"oak.png"}));
        install_.MakeDir("MyFrames");
    }

    QString File(const QString& name, const QByteArray& bytes) const {
        const QString path = files_.filePath(name);
        EXPECT_TRUE(test::WriteFileBytes(path, bytes));
        return path;
    }
    QString Path(const QString& name) const { return files_.filePath(name); }

    test::ProgramRun Run(const QStringList& args) const {
        return test::RunProgram(velmora::test::CliProgram(), args, config_.path());
    }
    test::ProgramRun Frame(const QString& photo, const QString& out) const {
        return Run({"frame", photo, "--pack", "Wood", "--frame", "oak", "--out", out});
    }

    // A folder nobody may make files in, or none when this user may write anywhere (the super
    // user, on a system without a folder barred even to it).
    std::optional<QString> UnwritableFolder() const {
        const QString own = files_.filePath("locked");
        QDir().mkpath(own);
        QFile::setPermissions(own, QFile::ReadOwner | QFile::ExeOwner);
        for (const QString& folder : {own, QString("/sys")}) {
            const QByteArray probe = QFile::encodeName(folder + "/.velmora-probe");
            const int descriptor = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (descriptor < 0 && errno == EACCES) return folder;
            if (descriptor >= 0) {
                ::close(descriptor);
                ::unlink(probe.constData());
            }
        }
        return std::nullopt;
    }

    QTemporaryDir config_;
    test::TempInstallDir install_;
    QTemporaryDir files_;
};

QByteArray SmallJpeg() {
    return test::EncodeWithQt(test::DetailedPicture(64, 48), "jpeg", 90);
}

// The JPEG with the size its frame header claims changed.
QByteArray WithClaimedSize(QByteArray jpeg, int width, int height) {
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    EXPECT_GT(frame, 0);
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
    return jpeg;
}

// Each photo that cannot be framed: exit 1 and one line, the photo's name and why; nothing
// written.
TEST_F(FailureReasons, APhotoThatCannotBeFramedSaysWhy) {
    const QByteArray jpeg = SmallJpeg();
    struct Case {
        const char* what;
        QString photo;
        QString reason;  // the whole reason, or with `partly` its beginning
        bool partly = false;
    };
    const Case cases[] = {
        {"missing", Path("missing.jpg"), "there is no such file"},
        {"a directory", files_.filePath("folder.jpg"), "it is a directory"},
        {"empty", File("empty.jpg", {}), "it is empty, not a picture"},
        {"a text file", File("notes.jpg", "Dear Ann,\nthe photos follow.\n"),
         "it is not a JPEG, PNG, BMP, TIFF, GIF or WebP picture"},
        {"a JPEG cut short in its header", File("cut.jpg", jpeg.left(20)),
         "it is a damaged picture: ", true},
        {"a JPEG whose header libjpeg refuses", File("seven.jpg", test::JpegWithPrecision(jpeg, 7)),
         "it is a damaged picture: Unsupported JPEG data precision 7"},
        {"a JPEG whose scan libjpeg refuses, read row by row",
         File("tables.jpg", test::JpegWithUndefinedTables(jpeg)),
         "it is a damaged picture: Huffman table 0x03 was not defined"},
        {"a JPEG claiming too many pixels", File("huge.jpg", WithClaimedSize(jpeg, 20000, 20000)),
         "it is too large a picture: 20000 x 20000 pixels, more than 100000000 pixels in all"},
        {"a PNG claiming too long a side",
         File("wide.png", test::PngOfSize(kMaxDecodeSide + 1, 1, false)),
         "it is too large a picture: 30001 x 1 pixels, more than 30000 on a side"},
    };
    ASSERT_TRUE(QDir().mkpath(cases[1].photo));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString out = files_.filePath("out");
        const test::ProgramRun run = Frame(c.photo, out);
        EXPECT_EQ(run.exitCode, 1);
        const QString line = "velmora-cli: " + c.photo + ": " + c.reason;
        if (c.partly) {
            EXPECT_TRUE(run.err.startsWith(line)) << run.err.toStdString();
            EXPECT_GT(run.err.trimmed().size(), line.size()) << "no decoder message";
        } else {
            EXPECT_EQ(run.err.toStdString(), (line + "\n").toStdString());
        }
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(QDir(out).isEmpty());
    }
}

// A framed picture that cannot be written, or a folder for it that cannot be made or written in:
// exit 1, one line naming the file or folder and why.
TEST_F(FailureReasons, AnOutputThatCannotBeWrittenSaysWhy) {
    const QString photo = File("a.png", test::EncodeWithQt(test::QuadrantPicture(), "png"));
    const QString taken = files_.filePath("taken");
    ASSERT_TRUE(QDir().mkpath(taken + "/a_framed.jpg"));  // a folder where the picture goes
    const QString file = File("plain.txt", "not a folder");
    struct Case {
        const char* what;
        QString out;
        QString says;
    };
    std::vector<Case> cases = {
        {"the picture's name is a directory", taken,
         "cannot write " + taken + "/a_framed.jpg: it is a directory"},
        {"the folder would be inside a file", file + "/out",
         "cannot make the folder " + file + "/out: Not a directory"},
    };
    if (const std::optional<QString> locked = UnwritableFolder()) {
        cases.push_back({"a folder that cannot be written in", *locked,
                         "cannot write " + *locked + "/a_framed.jpg: Permission denied"});
    } else {
        ADD_FAILURE() << "no folder here is barred to this user";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const test::ProgramRun run = Frame(photo, c.out);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.toStdString(), ("velmora-cli: " + c.says + "\n").toStdString());
    }
}

// render: an output that cannot be written ends it with why; a photo that cannot be read is left
// out, with why, and the rest rendered.
TEST_F(FailureReasons, RenderSaysWhyItsPhotoOrOutputFails) {
    const QString damaged = File("photo.jpg", test::JpegWithPrecision(SmallJpeg(), 7));
    ProjectFile project;
    project.header.printSize = kPrintSize10x8;
    project.header.photoPath = damaged.toStdString();
    ASSERT_TRUE(WriteProjectFile(install_.File("MyFrames/frame_00001.alv"), project));
    const QString folder = files_.filePath("out.jpg");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString written = files_.filePath("written.jpg");

    const test::ProgramRun blocked = Run({"render", "frame_00001.alv", folder});
    const test::ProgramRun rendered = Run({"render", "frame_00001.alv", written});

    const QString photoLine = "velmora-cli: the photo " + damaged +
                              " cannot be read (it is a damaged picture: Unsupported JPEG data "
                              "precision 7); rendered without it\n";
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(blocked.err.toStdString(),
              (photoLine + "velmora-cli: cannot write " + folder + ": it is a directory\n")
                  .toStdString());
    EXPECT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(rendered.err.toStdString(), photoLine.toStdString());
    EXPECT_EQ(DecodeImageFile(written).Picture().size(), QSize(1000, 800));
}

// Usage errors keep their own exit code.
TEST_F(FailureReasons, UsageErrorsStillExitTwo) {
    EXPECT_EQ(Run({"frame"}).exitCode, 2);
    EXPECT_EQ(Run({"render", "frame_00001.alv"}).exitCode, 2);
}

}  // namespace
}  // namespace velmora
