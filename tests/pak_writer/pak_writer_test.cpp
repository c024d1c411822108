// A pak saved where something already stands: libzip makes the archive in memory and the one
// save puts it at the path, so a link there is replaced and its target never written; anything
// but a file or a link is refused, a failure leaves the previous pak whole and says why in the
// system's or libzip's words, and no temporary is left.
#include "pak_writer/pak_writer.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/file_size_limit.h"
#include "support/save_hazards.h"

namespace velmora {
namespace {

// The entry's bytes in the archive at path, or "(none)".
QByteArray Entry(const QString& path, const char* name) {
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!archive) return "(none)";
    QByteArray bytes = "(none)";
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        if (zip_file_t* file = zip_fopen(archive, name, 0)) {
            bytes = QByteArray(static_cast<qsizetype>(stat.size), '\0');
            if (zip_fread(file, bytes.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
                bytes = "(none)";
            zip_fclose(file);
        }
    }
    zip_close(archive);
    return bytes;
}

TEST(PakWriterTest, EveryHazardLeavesWhatWasThereOrReplacesTheLinkItself) {
    const std::vector<PakFile> files = {{"frame.png", QByteArray(50000, 'p'), true},
                                        {"tag.bmp", "label", false}};
    for (const test::SaveHazardCase& c : test::SaveHazardCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("packs/frame.pak");
        test::SaveHazardScene scene;
        if (!scene.Arrange(c, path)) continue;
        const OutputResult written = WritePak(path, files);
        scene.ExpectSafe(c, written.ok, written.reason);
        EXPECT_EQ(written.path, path);
        if (written) {
            EXPECT_EQ(written.made, "the pak archive");
            EXPECT_EQ(Entry(path, "frame.png"), QByteArray(50000, 'p'));
            EXPECT_EQ(Entry(path, "tag.bmp"), "label");
        } else {
            EXPECT_TRUE(written.reason.startsWith("cannot write " + path + ": "))
                << written.reason.toStdString();
        }
    }
}

TEST(PakWriterTest, AFailureSaysWhyAndKeepsThePreviousPak) {
    const std::vector<PakFile> good = {{"a.png", "picture", false}};
    struct Case {
        const char* name;
        std::vector<PakFile> files;
        rlim_t fileSizeLimit;  // 0: none
        const char* why;       // after "cannot write PATH: "
    };
    const Case cases[] = {
        {"no entry at all", {}, 0, "an archive needs at least one entry"},
        {"no file may grow past 1000 bytes",
         {{"big.png", QByteArray(5000, 'b'), false}},
         1000,
         "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("frame.pak");
        ASSERT_TRUE(WritePak(path, good));
        test::FileSizeLimit limit;
        if (c.fileSizeLimit > 0) limit.Set(c.fileSizeLimit);
        const OutputResult written = WritePak(path, c.files);
        limit.Lift();
        EXPECT_FALSE(written);
        EXPECT_EQ(written.reason.toStdString(),
                  ("cannot write " + path + ": " + c.why).toStdString());
        EXPECT_EQ(Entry(path, "a.png"), "picture");
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"frame.pak"});
    }
}

TEST(PakWriterTest, TheSameFilesGiveTheSameBytes) {
    const std::vector<PakFile> files = {{"b.png", QByteArray(3000, 'b'), true},
                                        {"a.png", "stored", false}};
    QTemporaryDir dir;
    ASSERT_TRUE(WritePak(dir.filePath("one.pak"), files));
    ASSERT_TRUE(WritePak(dir.filePath("two.pak"), files));
    QFile one(dir.filePath("one.pak"));
    QFile two(dir.filePath("two.pak"));
    ASSERT_TRUE(one.open(QIODevice::ReadOnly) && two.open(QIODevice::ReadOnly));
    EXPECT_EQ(one.readAll(), two.readAll());
    EXPECT_EQ(Entry(dir.filePath("one.pak"), "b.png"), QByteArray(3000, 'b'));
}

}  // namespace
}  // namespace velmora
