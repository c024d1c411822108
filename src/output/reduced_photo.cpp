#include "output/reduced_photo.h"

#include <algorithm>

namespace velmora {

namespace {

QSize ReducedSize(const QImage& photo, const QSize& drawnSize) {
    return QSize(std::min(photo.width(), drawnSize.width()),
                 std::min(photo.height(), drawnSize.height()));
}

bool NeedsReduction(const QImage& photo, const QSize& drawnSize) {
    const QSize reduced = ReducedSize(photo, drawnSize);
    return !reduced.isEmpty() && reduced != photo.size();
}

}  // namespace

QImage ReducePhoto(const QImage& photo, const QSize& drawnSize) {
    if (!NeedsReduction(photo, drawnSize)) return photo;
    // Qt's smooth scaling averages every source pixel that falls in a target pixel when it
    // reduces.
    return photo.scaled(ReducedSize(photo, drawnSize), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

QImage ReducedPhotoCache::Reduced(const QImage& photo, const QSize& drawnSize) {
    // Nothing is kept for a photo drawn from its own pixels: holding a second reference to
    // them would make the next flip copy the whole photo.
    if (!NeedsReduction(photo, drawnSize)) return photo;
    const int64_t key = photo.cacheKey();
    // Copies of another photo, or of this one before its pixels changed, are never used again.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.photoKey != key; });
    const auto hit = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.photoKey == key && entry.drawnSize == drawnSize;
    });
    if (hit != entries_.end()) {
        std::rotate(hit, hit + 1, entries_.end());
        return entries_.back().copy;
    }
    if (entries_.size() == kMaxEntries) entries_.erase(entries_.begin());
    entries_.push_back({key, drawnSize, ReducePhoto(photo, drawnSize)});
    return entries_.back().copy;
}

}  // namespace velmora
