#pragma once
// The second half of an index build: each decoded frame is scaled to its thumbnail and saved
// on a thread of its own while the caller decodes the next frame, so a build takes little more
// than the decoding of its frames. The list's slots and the feedback are touched only on the
// caller's thread, one frame after the other, in the list's order.
#include <QString>

#include <future>

#include "imaging/image.h"

namespace velmora {

struct FrameList;
class IndexFeedback;

class ThumbnailPipeline {
public:
    ThumbnailPipeline(FrameList& frames, IndexFeedback* feedback);
    // Finishes the frame still in hand.
    ~ThumbnailPipeline();
    ThumbnailPipeline(const ThumbnailPipeline&) = delete;
    ThumbnailPipeline& operator=(const ThumbnailPipeline&) = delete;

    // The frame at position of the list, decoded, or none when it could not be (it then gets
    // no thumbnail). The frame added before it is finished first. Its thumbnail is then made
    // and saved as path, a save that fails keeping the thumbnail for this run.
    void Add(int position, Image frame, const QString& path);

    // Waits for the frame in hand, if any: puts its thumbnail in its slot and tells its
    // progress.
    void Finish();

private:
    void Progress(int position);

    FrameList& frames_;
    IndexFeedback* feedback_;
    std::future<Image> pending_;
    int pendingPosition_ = 0;
};

}  // namespace velmora
