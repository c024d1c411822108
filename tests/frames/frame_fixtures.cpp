/*
 * Builds the picture files, frame archives and labels that the frame tests read, and lists what a
 * run left on disk. Pictures are encoded in memory, packed as archive entries and written below
 * the install directory by format and pack. The install path is joined as it stands, so it must
 * end in a slash. Failed writes come back as false for the caller to assert.
 */
#include "frames/frame_fixtures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>

#include "support/zip_writer.h"

namespace velmora::test {

QByteArray PictureBytes(int width, int height, const QColor& colour, const char* format) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

std::vector<FixtureFrame> ColouredFrames(const QList<QByteArray>& names, int width, int height) {
    std::vector<FixtureFrame> frames;
    int hue = 0;
    for (const QByteArray& name : names) {
        frames.push_back({name, PictureBytes(width, height, QColor::fromHsv(hue, 200, 220))});
        // 47 shares no factor with 360, so the first 360 hues all differ: 0, 47 and so on to 329,
        // then 376 wraps to 16. Tests can tell neighbouring frames apart by their pixels.
        hue = (hue + 47) % 360;
    }
    return frames;
}

bool WriteFramePak(const QString& install, const QString& format, const QString& pack,
                   const std::vector<FixtureFrame>& frames, const QString& archive) {
    ZipArchive zip;
    for (const FixtureFrame& frame : frames) {
        zip.entries.push_back(
            {.name = frame.name, .data = frame.data, .method = ZipMethod::Deflated});
    }
    return WriteZipFile(install + format + "/" + pack + "/" + archive, zip).has_value();
}

bool WriteFourFormatPack(const QString& install, const QString& pack,
                         const QList<QByteArray>& names) {
    struct Shape {
        const char* format;
        int width;
        int height;
    };
    // Four different widths, so a test can tell from the width which format was loaded.
    const Shape shapes[] = {{"8X10", 64, 80}, {"10X8", 80, 64}, {"4X6", 54, 80}, {"6X4", 81, 54}};
    for (const Shape& shape : shapes) {
        // Stops at the first failure; packs already written stay.
        if (!WriteFramePak(install, shape.format, pack,
                           ColouredFrames(names, shape.width, shape.height))) {
            return false;
        }
    }
    return true;
}

bool WriteTag(const QString& install, const QString& pack, int width, int height) {
    return WriteFileBytes(install + "6X4/" + pack + "/tag.bmp",
                          PictureBytes(width, height, Qt::darkCyan, "BMP"));
}

QStringList TreeOf(const QString& root) {
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, so sorting makes two listings comparable. They hold names
    // only: changed contents do not show.
    entries.sort();
    return entries;
}

std::unique_ptr<PackReader> MakePackReader(const QString& install) {
    auto reader = std::make_unique<PackReader>();
    reader->installDirectory = install;
    return reader;
}

}  // namespace velmora::test
