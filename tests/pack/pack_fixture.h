#pragma once
// A fresh install directory with a PackReader rooted in it, and a way to drop test archives
// into its "Paks" folder.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <memory>

#include "pack/pack_reader.h"
#include "support/temp_install_dir.h"
#include "support/zip_writer.h"

namespace velmora::test {

class PackTest : public ::testing::Test {
protected:
    PackTest() { reader_->installDirectory = install_.Path(); }

    // Writes bytes as Paks/<file> and opens it; the result of the open.
    PackOpenResult OpenBytes(const QByteArray& bytes, const QString& file = "test.pak") {
        EXPECT_TRUE(WriteFileBytes(install_.File("Paks/" + file), bytes));
        return OpenPackArchive(Layer(), "Paks", file);
    }
    PackOpenResult Open(const ZipArchive& archive, const QString& file = "test.pak") {
        return OpenBytes(WriteZip(archive).bytes, file);
    }

    // Opens the entry and reads count bytes in one call; the bytes produced.
    QByteArray ReadWhole(QByteArrayView name) {
        const OpenedPackEntry entry = OpenPackEntry(Layer(), name);
        QByteArray bytes(entry.size, '\0');
        bytes.resize(ReadPackEntry(Layer(), bytes.data(), entry.size, entry.slot));
        ClosePackEntry(Layer(), entry.slot);
        return bytes;
    }

    PackReader& Layer() { return *reader_; }
    const TempInstallDir& Install() const { return install_; }

private:
    TempInstallDir install_;
    std::unique_ptr<PackReader> reader_ = std::make_unique<PackReader>();  // large: on the heap
};

// The picture as the bytes of a PNG file, for entries that hold pictures.
inline QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// 0, 1, 2, ... 255, 0, 1, ... : every position distinguishable within a short entry.
inline QByteArray CountingBytes(int size) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char(i & 0xFF);
    return bytes;
}

}  // namespace velmora::test
