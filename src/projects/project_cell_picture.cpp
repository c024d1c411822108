#include "projects/project_cell_picture.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <cstdint>
#include <future>

namespace velmora {

namespace {

constexpr QSize kTenByEightOutput(1000, 800);
constexpr QSize kTenByEightCell(160, 128);
constexpr int kCellLandscapeWidth = 196;
constexpr int kCellPortraitHeight = 122;

bool WithinDecodeLimits(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxDecodeSide &&
           size.height() <= kMaxDecodeSide &&
           int64_t{size.width()} * size.height() <= kMaxDecodePixels;
}

}  // namespace

QSize ProjectCellPictureSize(QSize picture) {
    const int64_t w = picture.width();
    const int64_t h = picture.height();
    if (w <= 0 || h <= 0) return {};
    if (picture == kTenByEightOutput) return kTenByEightCell;
    if (w > h) return QSize(kCellLandscapeWidth, static_cast<int>(h * kCellLandscapeWidth / w));
    if (w < h) return QSize(static_cast<int>(w * kCellPortraitHeight / h), kCellPortraitHeight);
    return QSize(kCellPortraitHeight, kCellPortraitHeight);
}

Image DecodeProjectCellPicture(const QString& path) {
    // Only regular files: opening a named pipe would wait for a writer that may never come.
    if (!QFileInfo(path).isFile()) return Image::Failed();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (reader.format() == "jpeg" && WithinDecodeLimits(stored)) {
        // The reader scales before it turns the picture upright.
        const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
        const QSize drawn = ProjectCellPictureSize(turned ? stored.transposed() : stored);
        if (drawn.isEmpty()) return Image::Failed();
        reader.setScaledSize(turned ? drawn.transposed() : drawn);
        QImage picture;
        if (!reader.read(&picture) || picture.isNull()) return Image::Failed();
        return Image(std::move(picture));
    }
    // Every other format goes through the program's one decoder and is scaled afterwards.
    const Image whole = DecodeImageFile(path);
    const QSize drawn = ProjectCellPictureSize(QSize(whole.Width(), whole.Height()));
    if (drawn.isEmpty()) return Image::Failed();
    return MakeThumbnail(whole, drawn.width(), drawn.height());
}

std::vector<Image> DecodeProjectCellPictures(const QStringList& paths) {
    // Reading the compressed data costs the same at any scale, so the pictures of a page are
    // read at once rather than one after the other.
    std::vector<std::future<Image>> decodes;
    for (const QString& path : paths) {
        decodes.push_back(path.isEmpty()
                              ? std::async(std::launch::deferred, [] { return Image(); })
                              : std::async(std::launch::async, DecodeProjectCellPicture, path));
    }
    std::vector<Image> pictures;
    for (std::future<Image>& decode : decodes) pictures.push_back(decode.get());
    return pictures;
}

}  // namespace velmora
