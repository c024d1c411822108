#include "frames/thumbnail_pipeline.h"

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
    Finish();
    if (!frame.HasPicture()) {
        Progress(position);
        return;
    }
    // Both launch policies: when no thread can be started, the work is done in Finish.
    pending_ =
        std::async(std::launch::async | std::launch::deferred,
                   [frame = std::move(frame), path] { return MakeAndSaveThumbnail(frame, path); });
    pendingPosition_ = position;
}

void ThumbnailPipeline::Finish() {
    if (!pending_.valid()) return;
    Image thumbnail = pending_.get();
    if (thumbnail.HasPicture() && frames_.Contains(pendingPosition_)) {
        frames_.thumbnails[static_cast<size_t>(pendingPosition_)] = std::move(thumbnail);
    }
    Progress(pendingPosition_);
}

void ThumbnailPipeline::Progress(int position) {
    if (feedback_) feedback_->BuildProgress(position + 1, frames_.Count());
}

}  // namespace velmora
