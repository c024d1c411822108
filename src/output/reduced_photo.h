#pragma once
// The photo is drawn from a copy reduced to the size at which it is drawn, so that a photo
// drawn far below its pixel size averages its pixels instead of sampling a few of them (which
// shows as moire on fine patterns). The turn is then drawn from that copy with a smooth
// transform.
#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

namespace velmora {

// The photo reduced with an area-averaging filter to the drawn size. A side that the photo has
// no more pixels of than drawn is not enlarged (the painter stretches it); a photo that is
// nowhere reduced is returned as it is.
QImage ReducePhoto(const QImage& photo, const QSize& drawnSize);

// Keeps the last few reduced copies of one photo, each for one size. A copy is used only while
// the photo's pixels are those it was made from: replacing the photo or changing its pixels (a
// flip mirrors them) gives the picture a new cache key, and the next draw drops the stale
// copies. One cache per thread.
class ReducedPhotoCache {
public:
    // The photo reduced to the drawn size, from the cache when it holds that copy.
    QImage Reduced(const QImage& photo, const QSize& drawnSize);

    // How many copies are held.
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        int64_t photoKey;
        QSize drawnSize;
        QImage copy;
    };
    // The canvas, the saved picture and the outputs each draw at their own size.
    static constexpr size_t kMaxEntries = 4;
    std::vector<Entry> entries_;  // most recently used last
};

}  // namespace velmora
