#pragma once
// The one resampler for photos: reductions and enlargements alike go through a Lanczos filter
// of three lobes (libswscale's), which keeps a repeating pattern finer than the new pixels from
// turning into false stripes and keeps an enlarged photo sharp.
#include <QImage>
#include <QSize>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace velmora {

// The picture resampled to exactly the size, aspect not kept. A large reduction first averages
// whole blocks of pixels (an exact box shrink by a whole factor that leaves at least twice the
// size), then filters the rest, which is much faster than filtering every source pixel and
// looks the same; the filter runs in bands on up to eight threads. RGB32 stays RGB32 and
// ARGB32_Premultiplied stays premultiplied; other formats are converted to one of the two. A null
// picture or an empty size gives a null picture.
QImage ResamplePicture(const QImage& picture, const QSize& size);

class RowResamplerFilter;
class RowResamplerDown;

// ResamplePicture of an opaque picture whose rows are still arriving from the top (a decode in
// progress, its pixels shared), made while they arrive: the width pass filters each run of rows
// once it is final, on the thread that calls Filter, and the height pass takes the rows it gives
// on a thread of its own. The result is ResamplePicture's of the finished picture. Only for a
// reduction that needs no box shrink first, or an enlargement, of an RGB32 picture (Usable()).
// One thread calls Filter and Finish.
class RowResampler {
public:
    RowResampler(const QImage& source, const QSize& size);
    ~RowResampler();
    RowResampler(const RowResampler&) = delete;
    RowResampler& operator=(const RowResampler&) = delete;

    bool Usable() const { return usable_; }
    // Filters what the rows [0, rowsDone) allow and was not filtered yet.
    void Filter(int rowsDone);
    // Once every row has arrived: the resampled picture; null when not usable or the library
    // refused the sizes (ResamplePicture then scales it another way).
    QImage Finish();

private:
    QImage source_;
    QSize size_;
    bool usable_ = false;
    bool failed_ = false;
    QImage result_;                                   // the height pass's result
    QImage across_;                                   // the width pass's result
    std::unique_ptr<RowResamplerFilter> acrossPass_;  // the width pass, when the width changes
    std::unique_ptr<RowResamplerDown> downPass_;      // the height pass, when the height changes
    int filteredRows_ = 0;

    // The height pass's thread, started with the first rows, and what it is given.
    void GiveHeightPass(int rows);
    void RunHeightPass();
    void EndHeightPass();
    std::mutex mutex_;
    std::condition_variable given_;
    int givenRows_ = 0;
    bool ending_ = false;
    bool heightFailed_ = false;
    std::thread heightPass_;
};

}  // namespace velmora
