// One whole output file, as the art generator and the pack maker write it: a link at the path
// is replaced and its target never written; a failure leaves the previous file whole.
#include "pak_writer/write_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/save_hazards.h"

namespace velmora {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WriteFileTest, EveryHazardLeavesWhatWasThereOrReplacesTheLinkItself) {
    for (const test::SaveHazardCase& c : test::SaveHazardCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("art/click.wav");
        test::SaveHazardScene scene;
        if (!scene.Arrange(c, path)) continue;
        QString error;
        const bool ok = WriteOutputFile(path, QByteArray(100000, 'w'), &error);
        scene.ExpectSafe(c, ok, error);
        if (ok) {
            EXPECT_EQ(Bytes(path), QByteArray(100000, 'w'));
        } else {
            EXPECT_TRUE(error.startsWith("cannot write " + path + ": ")) << error.toStdString();
        }
    }
}

TEST(WriteFileTest, AFileIsReplacedWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.png");
    ASSERT_TRUE(WriteOutputFile(path, "a previous and longer file", nullptr));
    ASSERT_TRUE(WriteOutputFile(path, "new", nullptr));
    EXPECT_EQ(Bytes(path), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"icon.png"});
}

}  // namespace
}  // namespace velmora
