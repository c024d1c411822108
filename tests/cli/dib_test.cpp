// velmora-cli dib, run as a program on small BMP files the test writes.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "cli/cli_program.h"
#include "support/program_run.h"

namespace {

template <typename T>
void Append(QByteArray& bytes, T value) {
    char field[sizeof(T)];
    qToLittleEndian<T>(value, field);
    bytes.append(field, sizeof(T));
}

// A BMP file with a core header of `headerSize` 12 (or any other size field), 2 x 1 pixels of
// 1 bit, a two-colour table and one padded row.
QByteArray CoreBmp(uint32_t headerSize = 12) {
    QByteArray body;
    Append<uint32_t>(body, headerSize);
    for (uint16_t field : {2, 1, 1, 1}) Append<uint16_t>(body, field);  // w, h, planes, bits
    body += QByteArray("\x01\x02\x03\xfd\xfe\xff", 6);                  // blue, green, red
    body += QByteArray("\x80\0\0\0", 4);
    body += QByteArray(28, '\0');  // the reader takes 40 header bytes before going back
    QByteArray file("BM");
    Append<uint32_t>(file, 14 + body.size());
    Append<uint32_t>(file, 0);
    Append<uint32_t>(file, 14 + 12 + 6);
    return file + body;
}

class DibCommand : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes) {
        const QString path = dir_.filePath("Clip.bmp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static velmora::test::ProgramRun Run(const QStringList& args) {
        return velmora::test::RunProgram(velmora::test::CliProgram(), args);
    }
    QTemporaryDir dir_;
};

TEST_F(DibCommand, PrintsTheCompletedHeaderTableAndPixelBytes) {
    const velmora::test::ProgramRun run = Run({"dib", Write(CoreBmp())});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.Out(),
              "size\t40\nwidth\t2\nheight\t1\nplanes\t1\nbit-count\t1\ncompression\t0\n"
              "image-size\t4\nx-pels-per-meter\t0\ny-pels-per-meter\t0\ncolors-used\t2\n"
              "colors-important\t2\ncolor-table-bytes\t8\ncolor-table\t01020300fdfeff00\n"
              "pixel-bytes-read\t4\n");
}

TEST_F(DibCommand, RefusedMissingAndMisusedFiles) {
    const velmora::test::ProgramRun refused = Run({"dib", Write(CoreBmp(108))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("neither 12 nor 40 bytes")) << refused.err.toStdString();
    EXPECT_TRUE(refused.out.isEmpty());

    const velmora::test::ProgramRun missing = Run({"dib", dir_.filePath("none.bmp")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("none.bmp: cannot be opened")) << missing.err.toStdString();

    EXPECT_EQ(Run({"dib"}).exitCode, 2);
    EXPECT_EQ(Run({"dib", "a", "b"}).exitCode, 2);
}

}  // namespace
