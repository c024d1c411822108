// velmora-cli pak, run as a program on a small archive written by the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "cli/cli_program.h"
#include "pack/pack_fixture.h"
#include "pack/pack_reader.h"
#include "support/program_run.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora::test {
namespace {

// Checks the pak subcommands list, names, find, cat and decode from the outside: RunPak puts "pak"
// before the arguments, and the tests compare the exit code, standard output and standard error of
// the finished process. SetUp writes a fresh three-entry archive at Pak() for each test, and tests
// that need a damaged archive overwrite that same path. Exit code 1 stands for an archive, entry
// or picture that was refused or not found, and 2 for a wrong command line.
ProgramRun RunPak(const QStringList& args) {
    return RunProgram(velmora::test::CliProgram(), QStringList{"pak"} + args);
}

class PakCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(qRgb(10, 20, 30));
        png_ = PngBytes(picture);
        // The stored order b, Frames, a differs from the sorted order, so a command that mixes the
        // two up is caught. One entry is stored and two are deflated, because cat treats partial
        // reads of the two kinds differently.
        ZipArchive archive = MakeZip({StoredEntry("b.txt", "0123456789abcdef"),
                                      DeflatedEntry("Frames/Gold.png", png_),
                                      DeflatedEntry("a.txt", CompressibleBytes(5000))});
        ASSERT_TRUE(WriteZipFile(Pak(), archive));
    }
    QString Pak() const { return install_.File("Folder/test.pak"); }

    TempInstallDir install_;
    // The exact bytes of the picture entry, kept so the list test can work out its packed and full
    // sizes.
    QByteArray png_;
};

TEST_F(PakCliTest, ListShowsEveryEntryInStoredOrder) {
    const ProgramRun run = RunPak({"list", Pak()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    // The archive's own order (not the hash order of lookups); the hash column is the hash of
    // the name column.
    const QByteArray stored[] = {"b.txt", "Frames/Gold.png", "a.txt"};
    for (int i = 0; i < lines.size(); ++i) {
        // Tab-separated fields: index, compression method, packed size, full size, name hash,
        // name.
        const QList<QByteArray> fields = lines[i].split('\t');
        ASSERT_EQ(fields.size(), 6) << lines[i].constData();
        EXPECT_EQ(fields[0].toInt(), i);
        EXPECT_EQ(fields[5], stored[i]);
        EXPECT_EQ(fields[4].toInt(), PackNameHash(fields[5]));
    }
    // Method 0 is a stored entry, so both sizes are the 16 bytes of b.txt. The deflated picture
    // below shows method 8, with its packed size found by deflating png_ again.
    EXPECT_TRUE(run.out.contains("\t0\t16\t16\t" + QByteArray::number(PackNameHash("b.txt")) +
                                 "\tb.txt\n"));
    EXPECT_TRUE(run.out.contains("\t8\t" + QByteArray::number(RawDeflate(png_).size()) + "\t" +
                                 QByteArray::number(png_.size()) + "\t"));
}

TEST_F(PakCliTest, NamesAndFind) {
    ProgramRun run = RunPak({"names", Pak()});
    EXPECT_EQ(run.exitCode, 0);
    // The order ignores case: by plain byte values the capital F of Frames would come before
    // a.txt.
    EXPECT_EQ(run.out, "a.txt\nb.txt\nFrames/Gold.png\n");

    run = RunPak({"find", Pak(), "frames/gold.PNG"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Frames/Gold.png\n");

    // The whole entry name must match, folder included; only its case may differ.
    run = RunPak({"find", Pak(), "gold.png"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("not found")) << run.err.toStdString();
}

TEST_F(PakCliTest, CatSkipsAndCounts) {
    const QByteArray deflated = CompressibleBytes(5000);
    struct Case {
        QStringList args;
        QByteArray out;
    };
    // Skipping 10 of the 16 bytes in b.txt passes the digits and leaves "abcdef". A count of 7
    // asks for one byte more than remains, which yields nothing from a stored entry yet still
    // exits 0.
    const Case cases[] = {
        {{"b.txt"}, "0123456789abcdef"},
        {{"B.TXT", "--skip", "10", "--count", "5"}, "abcde"},
        {{"b.txt", "--skip", "10"}, "abcdef"},
        {{"b.txt", "--skip", "10", "--count", "7"}, ""},  // stored entries never read partly
        {{"a.txt"}, deflated},
        {{"a.txt", "--skip", "1500", "--count", "2000"}, deflated.mid(1500, 2000)},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunPak(QStringList{"cat", Pak()} + c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.out, c.out) << c.args.join(' ').toStdString();
    }
    EXPECT_EQ(RunPak({"cat", Pak(), "missing"}).exitCode, 1);
    EXPECT_EQ(RunPak({"cat", Pak(), "b.txt", "--skip"}).exitCode, 2);
    EXPECT_EQ(RunPak({"cat", Pak(), "b.txt", "--count", "x"}).exitCode, 2);
}

TEST_F(PakCliTest, CatOfAnEntryThatCannotBeOpenedFails) {
    ZipEntry outside = StoredEntry("outside", "data");
    // An offset of 1073741824 lies far past the end of this tiny file. The archive itself still
    // opens and the name is found, so the failure belongs to the entry.
    outside.localHeaderOffsetField = 1u << 30;
    ASSERT_TRUE(WriteZipFile(Pak(), MakeZip({outside})));
    const ProgramRun run = RunPak({"cat", Pak(), "outside"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("cannot be opened")) << run.err.toStdString();
}

TEST_F(PakCliTest, DecodeWritesAPngOneColumnNarrower) {
    // Written outside Folder, so that the listing of Folder below can demand the pak alone.
    const QString out = install_.File("out.png");
    const ProgramRun run = RunPak({"decode", Pak(), "frames/gold.png", out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "39x30\n");
    const QImage written(out, "PNG");
    EXPECT_EQ(written.size(), QSize(39, 30));
    EXPECT_EQ(written.pixel(0, 0), qRgb(10, 20, 30));
    // Nothing is written beside the pak.
    EXPECT_EQ(QDir(install_.File("Folder"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"test.pak"});
    EXPECT_EQ(RunPak({"decode", Pak(), "b.txt", out}).exitCode, 1);
}

TEST_F(PakCliTest, RejectedArchivesSayWhy) {
    struct Case {
        QByteArray bytes;
        const char* reason;
    };
    const QByteArray good = WriteZip(MakeZip({StoredEntry("a", "1")})).bytes;
    // One case per check: no ZIP signature at the start; the file cut where its 22-byte end record
    // begins; an archive comment one byte longer than the 4073 named in the reason; and an end
    // record whose total entry count, at offset 10, says 60000 for one entry.
    const Case cases[] = {
        {"just text", "local file header signature"},
        {Truncated(good, good.size() - 22), "end of central directory"},
        {WriteZip(MakeZip({StoredEntry("a", "1")}, QByteArray(4074, 'c'))).bytes, "4073"},
        {WithLe16(good, good.size() - 22 + 10, 60000), "entry count"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Pak(), c.bytes));
        for (const char* command : {"list", "names"}) {
            const ProgramRun run = RunPak({command, Pak()});
            EXPECT_EQ(run.exitCode, 1) << c.reason;
            EXPECT_TRUE(run.out.isEmpty());
            const QStringList lines = run.err.trimmed().split('\n');
            ASSERT_EQ(lines.size(), 1) << run.err.toStdString();
            EXPECT_TRUE(lines[0].contains("is not a pak file this program can read"));
            EXPECT_TRUE(lines[0].contains(c.reason)) << lines[0].toStdString();
        }
    }
    const ProgramRun missing = RunPak({"list", install_.File("nothing.pak")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("no such file"));
    EXPECT_EQ(RunPak({"list"}).exitCode, 2);
    EXPECT_EQ(RunPak({"shuffle", Pak()}).exitCode, 2);
}

}  // namespace
}  // namespace velmora::test
