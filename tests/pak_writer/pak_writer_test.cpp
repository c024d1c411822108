// A pak saved where something already stands: libzip writes its archive aside and the writer
// renames it over the path itself, so a link there is replaced and its target never written;
// anything but a file or a link is refused, and a failure leaves the previous pak whole.
#include "pak_writer/pak_writer.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
        QString error;
        const bool ok = WritePak(path, files, &error);
        scene.ExpectSafe(c, ok, error);
        if (ok) {
            EXPECT_EQ(Entry(path, "frame.png"), QByteArray(50000, 'p'));
            EXPECT_EQ(Entry(path, "tag.bmp"), "label");
        }
    }
}

}  // namespace
}  // namespace velmora
