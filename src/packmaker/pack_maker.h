#pragma once
// Makes an installable frame pack from a folder of PNG frames:
//   SRC/8X10, SRC/10X8, SRC/4X6, SRC/6X4   the same frame file names in each
//   SRC/tag.png or SRC/tag.bmp             optional label picture
// and installs it as FORMAT/NAME/frame.pak for each format and 6X4/NAME/tag.bmp. A format whose
// frames include source pictures larger than its output size also gets FORMAT/NAME/print.pak:
// those frames drawn from their source at the print size (kPrintFrameScale), for the renders
// larger than the frame.pak picture.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace velmora {

struct PackSource {
    QStringList frameNames;                         // sorted
    std::array<std::vector<QByteArray>, 4> frames;  // per kFrameFormats entry, in name order
    // Likewise, each frame resampled to the print size (PNG, one column wider); empty for a
    // frame whose source shows no larger than the output size on both sides.
    std::array<std::vector<QByteArray>, 4> printFrames;
    QByteArray tagBmp;  // 24-bit BMP, kLabelWidth x kLabelHeight
};

// Reads and checks everything in sourceDir. None with a reason in *error (naming the file)
// when any rule is broken; nothing is written either way.
std::optional<PackSource> ReadPackSource(const QString& sourceDir, const QString& packName,
                                         QString* error);

// Writes the pack below installDir: everything is first written into a temporary folder
// inside installDir, then each format's pack folder is renamed into place. A pack of the
// same name is replaced whole (its thumbnail index with it, so it is built afresh). On
// failure the install directory is left as it was and the reason is in *error.
bool InstallPack(const PackSource& source, const QString& installDir, const QString& packName,
                 QString* error);

}  // namespace velmora
