#include "projects/project_cell_picture.h"

#include <cstdint>
#include <future>

namespace velmora {

namespace {

constexpr QSize kTenByEightOutput(1000, 800);
constexpr QSize kTenByEightCell(160, 128);
constexpr int kCellLandscapeWidth = 196;
constexpr int kCellPortraitHeight = 122;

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
    // The drawn size follows from the full size (the 10X8 output has a rule of its own), which a
    // JPEG decoded at a reduced scale no longer shows: the filter keeps it.
    QSize full;
    const Image decoded = DecodeImageFileReduced(path, [&full](QSize fullSize, QSize reduced) {
        full = fullSize;
        const QSize drawn = ProjectCellPictureSize(fullSize);
        return reduced.width() >= drawn.width() && reduced.height() >= drawn.height();
    });
    if (!decoded.HasPicture()) return Image::Failed();
    // Decoded in full (another format, or a JPEG too small to reduce): it is its own full size.
    if (!full.isValid()) full = decoded.Picture().size();
    const QSize drawn = ProjectCellPictureSize(full);
    if (drawn.isEmpty()) return Image::Failed();
    if (decoded.Picture().size() == drawn) return decoded;
    return MakeThumbnail(decoded, drawn.width(), drawn.height());
}

std::vector<Image> DecodeProjectCellPictures(const QStringList& paths) {
    // Reading the compressed data costs the same at any scale, so the pictures of a page are
    // read at once rather than one after the other.
    std::vector<std::future<Image>> decodes;
    decodes.reserve(static_cast<size_t>(paths.size()));
    for (const QString& path : paths) {
        decodes.push_back(path.isEmpty()
                              ? std::async(std::launch::deferred, [] { return Image(); })
                              : std::async(std::launch::async, DecodeProjectCellPicture, path));
    }
    std::vector<Image> pictures;
    pictures.reserve(decodes.size());
    for (std::future<Image>& decode : decodes) pictures.push_back(decode.get());
    return pictures;
}

}  // namespace velmora
