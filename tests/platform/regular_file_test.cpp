/*
 * Checks opening and reading that accept regular files only, and a limit on how many bytes a read
 * may return. Sample files are written into a temporary folder and their paths handed to
 * ReadRegularFile or OpenRegularFile. No value, or a null pointer, means refused; an empty byte
 * array is a successful read of an empty file.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include "support/named_pipe.h"

namespace velmora::platform {
namespace {

class RegularFileTest : public ::testing::Test {
protected:
    // The file closes when this returns, so its bytes are written out before the caller opens the
    // path. Writing the same name again replaces the content.
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
};

struct BoundCase {
    const char* what;
    QByteArray bytes;
    qint64 maxBytes;
    std::optional<QByteArray> expected;
};

TEST_F(RegularFileTest, ReadsTheWholeFileWithinTheBound) {
    const QByteArray large(200 * 1024, 'x');  // several read pieces
    const BoundCase cases[] = {
        {"exactly the bound", "hello", 5, "hello"},
        {"one byte over", "hello", 4, std::nullopt},
        {"an empty file", "", 0, QByteArray()},
        {"a large file", large, large.size(), large},
        {"a large file one byte over", large, large.size() - 1, std::nullopt},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadRegularFile(Write("file", c.bytes), c.maxBytes), c.expected);
    }
}

TEST_F(RegularFileTest, BoundHoldsForWhatIsReadNotOnlyForTheSizeAtOpening) {
    // A file of the process table claims size 0 but holds more.
    const QString status = "/proc/self/status";
    ASSERT_EQ(QFileInfo(status).size(), 0);
    // The claimed size of 0 would pass a bound of 10, so this refusal has to come from counting
    // the bytes as they are read.
    EXPECT_FALSE(ReadRegularFile(status, 10).has_value());
    const std::optional<QByteArray> whole = ReadRegularFile(status, 1024 * 1024);
    ASSERT_TRUE(whole.has_value());
    EXPECT_TRUE(whole->startsWith("Name:"));
}

TEST_F(RegularFileTest, RefusesAtOnceWhatIsNotARegularFile) {
    const QString pipe = dir_.filePath("pipe");
    ASSERT_TRUE(test::MakeNamedPipe(pipe));
    QDir(dir_.path()).mkdir("folder");
    // /dev/null would read as an empty file if devices were not refused.
    for (const QString& path : {pipe, dir_.filePath("folder"), QString("/dev/null"),
                                dir_.filePath("missing"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        // Starts as true, so the later check holds only if the callback ran and OpenRegularFile
        // refused the path.
        bool opened = true;
        std::optional<QByteArray> read;
        // Opening a pipe that has no writer normally blocks, so the calls run under a time limit.
        EXPECT_TRUE(test::ReturnsInTime("opening " + path,
                                        [&] {
                                            opened = OpenRegularFile(path) != nullptr;
                                            read = ReadRegularFile(path, 1024);
                                        },
                                        {pipe}));
        EXPECT_FALSE(opened);
        EXPECT_FALSE(read.has_value());
    }
}

TEST_F(RegularFileTest, OpenedFileReadsAndSeeksLikeAnyFile) {
    const std::unique_ptr<QFile> file = OpenRegularFile(Write("file", "0123456789"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->size(), 10);
    EXPECT_TRUE(file->seek(6));
    // From position 6 only four bytes are left, so asking for 10 gives a short read.
    EXPECT_EQ(file->read(10), "6789");
}

}  // namespace
}  // namespace velmora::platform
