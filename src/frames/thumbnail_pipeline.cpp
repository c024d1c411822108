#include "frames/thumbnail_pipeline.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "frames/frame_list.h"
#include "frames/pack_list.h"
#include "frames/thumbnail_file.h"
#include "frames/thumbnail_index.h"

namespace velmora {

namespace {

Image MakeAndSaveThumbnail(const Image& frame, const QString& path) {
    Image thumbnail = MakeThumbnail(frame, kThumbnailWidth, kThumbnailHeight);
    // A failed save is not reported; the slot keeps its thumbnail for this run.
    if (thumbnail.HasPicture()) WriteThumbnailFile(thumbnail, path);
    return thumbnail;
}

}  // namespace

ThumbnailPipeline::ThumbnailPipeline(FrameList& frames, IndexFeedback* feedback)
    : frames_(frames), feedback_(feedback) {}

ThumbnailPipeline::~ThumbnailPipeline() {
    Finish();
}

void ThumbnailPipeline::Add(int position, Image frame, const QString& path) {
    // Two frames may share a thumbnail file (a.jpg and a.png): the later one is saved last,
    // as when the frames are done one after the other.
    while (HoldsPath(path)) FinishFirst();
    InHand added{.position = position, .path = path};
    if (frame.HasPicture()) {
        // Both launch policies: when no thread can be started, the work is done when the
        // frame is finished.
        added.thumbnail = std::async(
            std::launch::async | std::launch::deferred,
            [frame = std::move(frame), path] { return MakeAndSaveThumbnail(frame, path); });
    }
    inHand_.push_back(std::move(added));
    while (!inHand_.empty() && (inHand_.size() > kFramesInHand || FirstIsDone())) FinishFirst();
}

void ThumbnailPipeline::Finish() {
    while (!inHand_.empty()) FinishFirst();
}

bool ThumbnailPipeline::HoldsPath(const QString& path) const {
    return std::any_of(inHand_.begin(), inHand_.end(),
                       [&path](const InHand& frame) { return frame.path == path; });
}

bool ThumbnailPipeline::FirstIsDone() const {
    const std::future<Image>& first = inHand_.front().thumbnail;
    return !first.valid() || first.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ThumbnailPipeline::FinishFirst() {
    InHand first = std::move(inHand_.front());
    inHand_.pop_front();
    if (first.thumbnail.valid()) {
        Image thumbnail = first.thumbnail.get();
        if (thumbnail.HasPicture() && frames_.Contains(first.position)) {
            frames_.thumbnails[static_cast<size_t>(first.position)] = std::move(thumbnail);
        }
    }
    if (feedback_) feedback_->BuildProgress(first.position + 1, frames_.Count());
}

}  // namespace velmora
