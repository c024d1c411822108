#include "output/reduced_photo.h"

#include <algorithm>

#include "imaging/resample.h"

namespace velmora {

QSize ResampledPhotoSize(const QSize& photo, const QSize& drawnSize, const QSize& pictureSize) {
    const bool shownMostly = drawnSize.width() <= 2 * pictureSize.width() &&
                             drawnSize.height() <= 2 * pictureSize.height();
    if (shownMostly && int64_t{drawnSize.width()} * drawnSize.height() <= kMaxResampledPixels) {
        return drawnSize;
    }
    return QSize(std::min(photo.width(), drawnSize.width()),
                 std::min(photo.height(), drawnSize.height()));
}

QImage ResamplePhoto(const QImage& photo, const QSize& drawnSize, const QSize& pictureSize) {
    const QSize size = ResampledPhotoSize(photo.size(), drawnSize, pictureSize);
    if (size.isEmpty() || size == photo.size()) return photo;
    return ResamplePicture(photo, size);
}

QImage ReducedPhotoCache::Resampled(const QImage& photo, const QSize& drawnSize,
                                    const QSize& pictureSize) {
    const QSize size = ResampledPhotoSize(photo.size(), drawnSize, pictureSize);
    // Nothing is kept for a photo drawn from its own pixels: holding a second reference to
    // them would make the next flip copy the whole photo.
    if (size.isEmpty() || size == photo.size()) return photo;
    const int64_t key = photo.cacheKey();
    DropOtherPhotos(key);
    const auto hit = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& entry) { return entry.size == size; });
    if (hit != entries_.end()) {
        std::rotate(hit, hit + 1, entries_.end());
        return entries_.back().copy;
    }
    Add({key, size, ResamplePicture(photo, size)});
    return entries_.back().copy;
}

void ReducedPhotoCache::Keep(const QImage& photo, const QSize& size, QImage copy) {
    const int64_t key = photo.cacheKey();
    DropOtherPhotos(key);
    std::erase_if(entries_, [&](const Entry& entry) { return entry.size == size; });
    Add({key, size, std::move(copy)});
}

void ReducedPhotoCache::DropOtherPhotos(int64_t key) {
    // Copies of another photo, or of this one before its pixels changed, are never used again.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.photoKey != key; });
}

void ReducedPhotoCache::Add(Entry entry) {
    if (entries_.size() == kMaxEntries) entries_.erase(entries_.begin());
    entries_.push_back(std::move(entry));
}

}  // namespace velmora
