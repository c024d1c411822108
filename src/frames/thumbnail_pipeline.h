#pragma once
// The second half of an index build: each decoded frame is scaled to its thumbnail and saved
// on a thread of its own while the caller decodes the next frames, so a build takes little more
// than the decoding of its frames. The list's slots and the feedback are touched only on the
// caller's thread, one frame after the other, in the list's order.
#include <QString>

#include <deque>
#include <future>

#include "imaging/image.h"

namespace velmora {

struct FrameList;
class IndexFeedback;

class ThumbnailPipeline {
public:
    ThumbnailPipeline(FrameList& frames, IndexFeedback* feedback);
    // Finishes every frame still in hand.
    ~ThumbnailPipeline();
    ThumbnailPipeline(const ThumbnailPipeline&) = delete;
    ThumbnailPipeline& operator=(const ThumbnailPipeline&) = delete;

    // The frame at position of the list, decoded, or none when it could not be (it then gets
    // no thumbnail). Its thumbnail is made and saved as path, a save that fails keeping the
    // thumbnail for this run. The frames in hand that are done, from the first on, are
    // finished now; the call waits only while more than kFramesInHand are at work.
    void Add(int position, Image frame, const QString& path);

    // Waits for every frame in hand and finishes them.
    void Finish();

    // At most this many decoded frames are kept while their thumbnails are made: enough that a
    // helper thread that waits a while for the processor does not hold up the decoding, few
    // enough that the memory of a pack of large frames stays small.
    static constexpr size_t kFramesInHand = 4;

private:
    struct InHand {
        int position = 0;
        QString path;
        std::future<Image> thumbnail;  // not valid for a frame that was not decoded
    };

    // Puts the first frame's thumbnail in its slot, waiting for it if need be, and tells its
    // progress.
    void FinishFirst();
    bool FirstIsDone() const;
    bool HoldsPath(const QString& path) const;

    FrameList& frames_;
    IndexFeedback* feedback_;
    std::deque<InHand> inHand_;
};

}  // namespace velmora
