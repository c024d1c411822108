#pragma once
// The photo is drawn from a copy resampled to the size at which it is drawn, so that a photo
// drawn far below its pixel size is filtered instead of sampled (which shows as moire on fine
// patterns) and a photo drawn above it is enlarged sharply. The turn is then drawn from that copy
// with a smooth transform.
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace velmora {

// The photo resampled (ResamplePicture) to the size it is drawn at on a picture of pictureSize;
// a photo drawn at its own size is returned as it is. A photo drawn more than twice the
// picture's size on either side (a canvas zoomed far in, most of the photo never seen), or to
// more than kMaxResampledPixels, is only reduced on the sides it has more pixels of, and the
// painter stretches the rest.
inline constexpr int64_t kMaxResampledPixels = 40'000'000;
QImage ResamplePhoto(const QImage& photo, const QSize& drawnSize, const QSize& pictureSize);
// The size of the copy ResamplePhoto makes of a photo of photoSize; photoSize itself when the
// photo is drawn from its own pixels.
QSize ResampledPhotoSize(const QSize& photoSize, const QSize& drawnSize, const QSize& pictureSize);

// Keeps the last few resampled copies of one photo, each for one size. A copy is used only while
// the photo's pixels are those it was made from: replacing the photo or changing its pixels (a
// flip mirrors them) gives the picture a new cache key, and the next draw drops the stale
// copies. One cache per thread.
class ReducedPhotoCache {
public:
    // ResamplePhoto, from the cache when it holds that copy.
    QImage Resampled(const QImage& photo, const QSize& drawnSize, const QSize& pictureSize);

    // Keeps a copy of the photo resampled beforehand (as it was decoded) to `size`, a size
    // ResampledPhotoSize gives for it; Resampled then returns it for that size.
    void Keep(const QImage& photo, const QSize& size, QImage copy);

    // How many copies are held.
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int64_t photoKey;
        QSize size;
        QImage copy;
    };
    void DropOtherPhotos(int64_t photoKey);
    void Add(Entry entry);  // the most recently used; the least recently used goes when full

    // The canvas, the saved picture and the outputs each draw at their own size.
    static constexpr size_t kMaxEntries = 4;
    std::vector<Entry> entries_;  // most recently used last
};

}  // namespace velmora
