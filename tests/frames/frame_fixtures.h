#pragma once
// Frame packs made by the tests: frame.pak archives of pictures drawn with QImage, labels, and
// a fresh pack reader over a temporary install directory.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "pack/pack_reader.h"

namespace velmora::test {

// A picture file's bytes: width x height filled with colour, encoded in format ("PNG", "BMP").
QByteArray PictureBytes(int width, int height, const QColor& colour, const char* format = "PNG");

struct FixtureFrame {
    QByteArray name;
    QByteArray data;  // the entry's bytes, usually PictureBytes
};

// Frames named as given, each a width x height picture of its own colour.
std::vector<FixtureFrame> ColouredFrames(const QList<QByteArray>& names, int width = 60,
                                         int height = 40);

// Writes install + format/pack/frame.pak (or the archive named) holding the frames (deflated
// entries).
bool WriteFramePak(const QString& install, const QString& format, const QString& pack,
                   const std::vector<FixtureFrame>& frames, const QString& archive = "frame.pak");
// The same frames in all four formats, each format's pictures sized for its shape.
bool WriteFourFormatPack(const QString& install, const QString& pack,
                         const QList<QByteArray>& names);
// install + 6X4/pack/tag.bmp, a width x height BMP.
bool WriteTag(const QString& install, const QString& pack, int width = 240, int height = 160);

// Every file and folder below root, relative, sorted.
QStringList TreeOf(const QString& root);

// A pack reader of its own (it is large) over the install directory.
std::unique_ptr<PackReader> MakePackReader(const QString& install);

}  // namespace velmora::test
