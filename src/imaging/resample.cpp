#include "imaging/resample.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace velmora {

namespace {

// A reduction by more than this is first box-shrunk by a whole factor, leaving a reduction of
// at least this much to the filter.
constexpr int kFilterReductionAtLeast = 2;

QImage InDrawingFormat(const QImage& picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) {
        return picture;
    }
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

// Qt's smooth scaling averages every source pixel that falls in a target pixel when it reduces:
// by a whole factor that is an exact box average.
int BoxShrinkFactor(const QSize& from, const QSize& to) {
    return std::min(from.width() / to.width(), from.height() / to.height()) /
           kFilterReductionAtLeast;
}

QImage BoxShrunk(const QImage& picture, const QSize& size) {
    const int factor = BoxShrinkFactor(picture.size(), size);
    if (factor < 2) return picture;
    return picture.scaled(picture.width() / factor, picture.height() / factor,
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct ContextDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

// The byte of a 32-bit pixel word (0xAARRGGBB) that holds its alpha.
constexpr int kAlphaByte = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? 3 : 0;
// The bytes of the three colours, in any order: each is filtered alike.
constexpr int kColourBytes[3] = {(kAlphaByte + 1) % 4, (kAlphaByte + 2) % 4, (kAlphaByte + 3) % 4};

// A block of 32-bit pixels as one plane a channel (the three colours and, unless opaque, alpha),
// the layout in which the library filters each channel on its own, with its vector code and no
// colour conversion between.
class ChannelPlanes {
public:
    ChannelPlanes(const QSize& size, bool opaque)
        : size_(size),
          count_(opaque ? 3 : 4),
          bytes_(static_cast<size_t>(size.width()) * size.height() * count_) {
        for (int c = 0; c < count_; ++c) {
            planes_[c] = bytes_.data() + static_cast<size_t>(c) * size.width() * size.height();
            strides_[c] = size.width();
        }
    }

    // The planes point into the bytes: never copied.
    ChannelPlanes(const ChannelPlanes&) = delete;
    ChannelPlanes& operator=(const ChannelPlanes&) = delete;

    AVPixelFormat Format() const { return count_ == 3 ? AV_PIX_FMT_YUV444P : AV_PIX_FMT_YUVA444P; }
    uint8_t* const* Planes() { return planes_; }
    const int* Strides() const { return strides_; }

    void Split(const uint8_t* pixels, int stride) {
        for (int y = 0; y < size_.height(); ++y) {
            // Rows of 32-bit pixels are word-aligned.
            const auto* in =
                reinterpret_cast<const uint32_t*>(pixels + static_cast<size_t>(y) * stride);
            const size_t row = static_cast<size_t>(y) * size_.width();
            uint8_t* const c0 = planes_[0] + row;
            uint8_t* const c1 = planes_[1] + row;
            uint8_t* const c2 = planes_[2] + row;
            for (int x = 0; x < size_.width(); ++x) {
                const uint32_t pixel = in[x];
                c0[x] = static_cast<uint8_t>(pixel >> ShiftOf(0));
                c1[x] = static_cast<uint8_t>(pixel >> ShiftOf(1));
                c2[x] = static_cast<uint8_t>(pixel >> ShiftOf(2));
            }
            if (count_ == 4) {
                uint8_t* const alpha = planes_[3] + row;
                for (int x = 0; x < size_.width(); ++x) {
                    alpha[x] = static_cast<uint8_t>(in[x] >> ShiftOf(3));
                }
            }
        }
    }

    // Interleaves the planes back; an opaque block gets its full alpha.
    void Merge(uint8_t* pixels, int stride) const { MergeRows(pixels, stride, 0, size_.height()); }

    // The same for the rows [first, first + count) only, into the rows of the same number.
    void MergeRows(uint8_t* pixels, int stride, int first, int count) const {
        for (int y = first; y < first + count; ++y) {
            auto* out = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * stride);
            const size_t row = static_cast<size_t>(y) * size_.width();
            const uint8_t* const c0 = planes_[0] + row;
            const uint8_t* const c1 = planes_[1] + row;
            const uint8_t* const c2 = planes_[2] + row;
            const uint8_t* const alpha = count_ == 4 ? planes_[3] + row : nullptr;
            for (int x = 0; x < size_.width(); ++x) {
                const uint32_t a = alpha ? alpha[x] : 0xffu;
                out[x] = uint32_t{c0[x]} << ShiftOf(0) | uint32_t{c1[x]} << ShiftOf(1) |
                         uint32_t{c2[x]} << ShiftOf(2) | a << ShiftOf(3);
            }
        }
    }

private:
    // How far a channel's byte lies in a pixel word: its byte in memory, in the word's byte order.
    static constexpr int ShiftOf(int channel) {
        const int byte = channel < 3 ? kColourBytes[channel] : kAlphaByte;
        return 8 * (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? byte : 3 - byte);
    }

    QSize size_;
    int count_;
    std::vector<uint8_t> bytes_;
    uint8_t* planes_[4] = {};
    int strides_[4] = {};
};

// The direction a pass filters in; the other side keeps its length.
enum class Pass { Across, Down };

// The kept lines (rows across, columns down) a band is filtered in at a time: the planes of a
// chunk stay a few hundred kilobytes instead of a copy of the whole band.
constexpr int kChunkLines = 32;

// The Lanczos filter over Qt's 32-bit pixels from one band into another, channel by channel, a
// chunk of kept lines at a time, with one context for all chunks of a size.
class ChunkFilter {
public:
    ChunkFilter(const uint8_t* from, int fromStride, const QSize& fromSize, uint8_t* to,
                int toStride, const QSize& toSize, bool opaque, Pass pass)
        : from_(from),
          fromStride_(fromStride),
          fromSize_(fromSize),
          to_(to),
          toStride_(toStride),
          toSize_(toSize),
          opaque_(opaque),
          across_(pass == Pass::Across) {}

    // The kept lines (rows across, columns down) a band is filtered in.
    int Lines() const { return across_ ? fromSize_.height() : fromSize_.width(); }

    // Filters the kept lines [first, first + count). False when the library refuses the sizes.
    bool Filter(int first, int count) {
        const QSize chunkFrom =
            across_ ? QSize(fromSize_.width(), count) : QSize(count, fromSize_.height());
        const QSize chunkTo =
            across_ ? QSize(toSize_.width(), count) : QSize(count, toSize_.height());
        if (count != contextLines_) {
            source_.emplace(chunkFrom, opaque_);
            result_.emplace(chunkTo, opaque_);
            context_.reset(sws_getContext(chunkFrom.width(), chunkFrom.height(), source_->Format(),
                                          chunkTo.width(), chunkTo.height(), result_->Format(),
                                          SWS_LANCZOS | SWS_ACCURATE_RND, nullptr, nullptr,
                                          nullptr));
            if (!context_) return false;
            contextLines_ = count;
        }
        source_->Split(from_ + (across_ ? static_cast<size_t>(first) * fromStride_
                                        : static_cast<size_t>(first) * sizeof(QRgb)),
                       fromStride_);
        if (sws_scale(context_.get(), source_->Planes(), source_->Strides(), 0, chunkFrom.height(),
                      result_->Planes(), result_->Strides()) != chunkTo.height()) {
            return false;
        }
        result_->Merge(to_ + (across_ ? static_cast<size_t>(first) * toStride_
                                      : static_cast<size_t>(first) * sizeof(QRgb)),
                       toStride_);
        return true;
    }

private:
    const uint8_t* from_;
    int fromStride_;
    QSize fromSize_;
    uint8_t* to_;
    int toStride_;
    QSize toSize_;
    bool opaque_;
    bool across_;
    std::unique_ptr<SwsContext, ContextDeleter> context_;
    std::optional<ChannelPlanes> source_;
    std::optional<ChannelPlanes> result_;
    int contextLines_ = 0;
};

// Where the chunk that begins at `first` of that many lines ends: chunks of chunkLines, the last
// one taking the lines left over.
int ChunkEnd(int first, int lines, int chunkLines = kChunkLines) {
    return lines - first < 2 * chunkLines ? lines : first + chunkLines;
}

// The whole band through the filter, chunk by chunk. False when the library refuses the sizes.
bool Filter(const uint8_t* from, int fromStride, const QSize& fromSize, uint8_t* to, int toStride,
            const QSize& toSize, bool opaque, Pass pass) {
    ChunkFilter filter(from, fromStride, fromSize, to, toStride, toSize, opaque, pass);
    const int lines = filter.Lines();
    for (int first = 0; first < lines;) {
        const int end = ChunkEnd(first, lines);
        if (!filter.Filter(first, end - first)) return false;
        first = end;
    }
    return true;
}

// How many bands a pass of that many rows or columns is shared out in, one per thread.
int BandCount(int lines) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(lines / 64, 1, std::min(threads, 8));
}

// Runs the band function for bands 0 .. count-1 on threads of their own; true when all did.
bool ForEachBand(int count, const std::function<bool(int)>& band) {
    std::vector<char> done(static_cast<size_t>(count), 0);
    {
        std::vector<std::jthread> threads;
        for (int i = 1; i < count; ++i) {
            threads.emplace_back([&, i] { done[static_cast<size_t>(i)] = band(i); });
        }
        done[0] = band(0);
    }
    return std::all_of(done.begin(), done.end(), [](char ok) { return ok != 0; });
}

// Filters the width only: each row keeps its pixels' rows, so the rows are shared out in bands,
// every band on its own thread. Null when the library refuses the sizes.
QImage FilteredAcross(const QImage& source, int width) {
    QImage across(width, source.height(), source.format());
    if (across.isNull()) return {};
    // Taken before the threads start: asking a QImage for writable pixels is not thread-safe.
    const uint8_t* const sourceBits = source.constBits();
    uint8_t* const acrossBits = across.bits();
    const int sourceStride = static_cast<int>(source.bytesPerLine());
    const int acrossStride = static_cast<int>(across.bytesPerLine());
    const bool opaque = source.format() == QImage::Format_RGB32;
    const int bands = BandCount(source.height());
    const bool done = ForEachBand(bands, [&](int band) {
        const int top = source.height() * band / bands;
        const int rows = source.height() * (band + 1) / bands - top;
        return Filter(sourceBits + static_cast<size_t>(top) * sourceStride, sourceStride,
                      QSize(source.width(), rows),
                      acrossBits + static_cast<size_t>(top) * acrossStride, acrossStride,
                      QSize(width, rows), opaque, Pass::Across);
    });
    return done ? across : QImage();
}

// Filters the height only, in bands of columns. Null when the library refuses the sizes.
QImage FilteredDown(const QImage& source, int height) {
    QImage result(source.width(), height, source.format());
    if (result.isNull()) return {};
    const uint8_t* const sourceBits = source.constBits();
    uint8_t* const resultBits = result.bits();
    const int sourceStride = static_cast<int>(source.bytesPerLine());
    const int resultStride = static_cast<int>(result.bytesPerLine());
    const bool opaque = source.format() == QImage::Format_RGB32;
    const int bands = BandCount(source.width());
    const bool done = ForEachBand(bands, [&](int band) {
        const int left = source.width() * band / bands;
        const int columns = source.width() * (band + 1) / bands - left;
        const size_t offset = static_cast<size_t>(left) * sizeof(QRgb);
        return Filter(sourceBits + offset, sourceStride, QSize(columns, source.height()),
                      resultBits + offset, resultStride, QSize(columns, height), opaque,
                      Pass::Down);
    });
    return done ? result : QImage();
}

// The width pass, then the height pass; the one difference from a single pass is that the width
// pass is kept at 8 bits. A side that keeps its length is not filtered: the library would copy
// it whole, reading past a band of columns. Null when the library refuses the sizes.
QImage LanczosResampled(const QImage& source, const QSize& size) {
    const QImage across =
        source.width() == size.width() ? source : FilteredAcross(source, size.width());
    if (across.isNull() || across.height() == size.height()) return across;
    return FilteredDown(across, size.height());
}

// The filter's negative lobes can ring a colour above its alpha, which a premultiplied pixel
// must never hold. An opaque picture's alpha is full already: the planes merge it so.
void KeepPixelsValid(QImage& picture) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) return;
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            line[x] = qRgba(std::min(qRed(pixel), alpha), std::min(qGreen(pixel), alpha),
                            std::min(qBlue(pixel), alpha), alpha);
        }
    }
}

}  // namespace

// The width pass of a RowResampler, one chunk of rows at a time.
class RowResamplerFilter : public ChunkFilter {
public:
    using ChunkFilter::ChunkFilter;
};

// The height pass of a RowResampler: one context over the whole width, given the rows from the
// top a chunk at a time (the library's slices); it makes each result row once the rows its filter
// reaches have come, and the row goes into the picture at once. The result is that of the height
// pass in bands of columns.
class RowResamplerDown {
public:
    RowResamplerDown(const QSize& from, QImage& picture)
        : from_(from), picture_(picture), result_(picture.size(), true) {
        context_.reset(sws_getContext(from.width(), from.height(), result_.Format(),
                                      picture.width(), picture.height(), result_.Format(),
                                      SWS_LANCZOS | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
        // Written through this pointer only, so the picture handed out never detaches.
        bits_ = picture.bits();
    }

    bool Usable() const { return context_ != nullptr; }

    // The rows [first, first + count) of the picture being resampled, at `rows`.
    bool Slice(const uint8_t* rows, int stride, int first, int count) {
        if (count != sliceRows_) {
            slice_.emplace(QSize(from_.width(), count), true);
            sliceRows_ = count;
        }
        slice_->Split(rows, stride);
        const int made = sws_scale(context_.get(), slice_->Planes(), slice_->Strides(), first,
                                   count, result_.Planes(), result_.Strides());
        if (made < 0 || made > picture_.height() - madeRows_) return false;
        result_.MergeRows(bits_, static_cast<int>(picture_.bytesPerLine()), madeRows_, made);
        madeRows_ += made;
        return true;
    }

    // Whether every row of the picture was made.
    bool Done() const { return madeRows_ == picture_.height(); }

private:
    QSize from_;
    const QImage& picture_;
    uint8_t* bits_ = nullptr;
    ChannelPlanes result_;
    std::unique_ptr<SwsContext, ContextDeleter> context_;
    std::optional<ChannelPlanes> slice_;
    int sliceRows_ = 0;
    int madeRows_ = 0;
};

// The rows a RowResampler filters at a time: fewer than a band's chunk, so that little is left to
// filter once the last row has come.
constexpr int kRowChunkLines = 16;

RowResampler::RowResampler(const QImage& source, const QSize& size) : source_(source), size_(size) {
    usable_ = source.format() == QImage::Format_RGB32 && !size.isEmpty() && source.size() != size &&
              BoxShrinkFactor(source.size(), size) < 2;
    if (!usable_) return;
    if (source.width() != size.width()) {
        across_ = QImage(size.width(), source.height(), source.format());
        usable_ = !across_.isNull();
        if (!usable_) return;
        acrossPass_ = std::make_unique<RowResamplerFilter>(
            source_.constBits(), static_cast<int>(source_.bytesPerLine()), source_.size(),
            across_.bits(), static_cast<int>(across_.bytesPerLine()),
            QSize(size.width(), source.height()), true, Pass::Across);
    }
    if (source.height() != size.height()) {
        result_ = QImage(size, QImage::Format_RGB32);
        usable_ = !result_.isNull();
        if (!usable_) return;
        downPass_ =
            std::make_unique<RowResamplerDown>(QSize(size.width(), source.height()), result_);
        usable_ = downPass_->Usable();
    }
}

RowResampler::~RowResampler() {
    EndHeightPass();
}

void RowResampler::Filter(int rowsDone) {
    if (!usable_ || failed_) return;
    const int rows = source_.height();
    while (filteredRows_ < rows && ChunkEnd(filteredRows_, rows, kRowChunkLines) <= rowsDone) {
        const int first = filteredRows_;
        const int count = ChunkEnd(first, rows, kRowChunkLines) - first;
        failed_ = acrossPass_ && !acrossPass_->Filter(first, count);
        if (failed_) return;
        filteredRows_ += count;
        GiveHeightPass(filteredRows_);
    }
}

void RowResampler::GiveHeightPass(int rows) {
    if (!downPass_) return;
    {
        const std::lock_guard lock(mutex_);
        givenRows_ = rows;
    }
    given_.notify_one();
    if (!heightPass_.joinable()) heightPass_ = std::thread([this] { RunHeightPass(); });
}

// The height pass's own thread: the width pass keeps the rows, so it slices them as they leave it.
void RowResampler::RunHeightPass() {
    const QImage& across = acrossPass_ ? across_ : source_;
    int sliced = 0;
    std::unique_lock lock(mutex_);
    while (true) {
        given_.wait(lock, [&] { return givenRows_ > sliced || ending_; });
        const int rows = givenRows_;
        if (rows == sliced) return;  // ending, every row given is sliced
        lock.unlock();
        const bool sliceMade =
            downPass_->Slice(across.constBits() + across.bytesPerLine() * sliced,
                             static_cast<int>(across.bytesPerLine()), sliced, rows - sliced);
        lock.lock();
        if (!sliceMade) {
            heightFailed_ = true;
            return;
        }
        sliced = rows;
    }
}

void RowResampler::EndHeightPass() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    given_.notify_one();
    if (heightPass_.joinable()) heightPass_.join();
}

QImage RowResampler::Finish() {
    if (!usable_) return {};
    Filter(source_.height());
    EndHeightPass();
    if (failed_ || heightFailed_ || (downPass_ && !downPass_->Done())) return {};
    // With the height kept, the width pass's rows are the result.
    QImage result = downPass_ ? result_ : across_;
    KeepPixelsValid(result);
    return result;
}

QImage ResamplePicture(const QImage& picture, const QSize& size) {
    if (picture.isNull() || size.isEmpty()) return {};
    const QImage source = BoxShrunk(InDrawingFormat(picture), size);
    if (source.size() == size) return source;
    QImage result = LanczosResampled(source, size);
    // Sizes the library refuses (a side of one pixel) are scaled by Qt instead.
    if (result.isNull()) {
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    KeepPixelsValid(result);
    return result;
}

}  // namespace velmora
