/*
 * Decodes a JPEG on a reader thread while the calling thread waits for its start, follows its rows
 * and collects the result. The reader's callbacks store progress under one mutex and wake the
 * waiter through one condition variable; the stop flag is atomic and needs no lock. Finish moves
 * the result out and joins the thread, so it is called at most once.
 */
#include "imaging/streamed_jpeg_read.h"

#include <utility>

#include "imaging/resample.h"

namespace velmora {

StreamedJpegRead::StreamedJpegRead(const QString& path, ReducedSizeFilter accept,
                                   bool fullAllowed) {
    reader_ = std::thread([this, path, accept = std::move(accept), fullAllowed] {
        const JpegRowListener listener{
            [this](const QImage& picture, const QSize& fullSize) { Began(picture, fullSize); },
            [this](int rowsDone) { Rows(rowsDone); }, [this] { return stopped_.load(); }};
        Ended(ReadJpegFileInRows(path, accept, fullAllowed, listener));
    });
}

StreamedJpegRead::~StreamedJpegRead() {
    // A read never finished is not wanted: it ends at its next rows.
    Stop();
    if (reader_.joinable()) reader_.join();
}

void StreamedJpegRead::Began(const QImage& picture, const QSize& fullSize) {
    const std::lock_guard lock(mutex_);
    start_ = {picture, fullSize};
    changed_.notify_all();
}

void StreamedJpegRead::Rows(int rowsDone) {
    const std::lock_guard lock(mutex_);
    rowsDone_ = rowsDone;
    changed_.notify_all();
}

void StreamedJpegRead::Ended(JpegRowsRead read) {
    const std::lock_guard lock(mutex_);
    read_ = std::move(read);
    ended_ = true;
    changed_.notify_all();
}

void StreamedJpegRead::Stop() {
    stopped_ = true;
}

StreamedJpegRead::Start StreamedJpegRead::Started() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ended_ || !start_.picture.isNull(); });
    return start_;
}

JpegRowsRead StreamedJpegRead::Finish(const QSize& copySize, QImage* copy) {
    if (copy) *copy = QImage();
    const QImage picture = Started().picture;
    std::unique_lock lock(mutex_);
    // A read that has already ended leaves no decoding to overlap with, so *copy stays null.
    if (copy && !picture.isNull() && !ended_) {
        RowResampler resampler(picture, copySize);
        int filtered = 0;
        while (resampler.Usable()) {
            changed_.wait(lock, [&] { return ended_ || rowsDone_ > filtered; });
            filtered = rowsDone_;
            // Read under the same lock as rowsDone_, before Filter runs unlocked. If 64 rows were
            // taken and the reader reaches 100 and ends meanwhile, this is still false, so another
            // turn filters up to 100 before Finish.
            const bool ended = ended_;
            // The rows told are final: they are filtered while the next ones are decoded.
            lock.unlock();
            resampler.Filter(filtered);
            lock.lock();
            if (!ended) continue;
            if (read_.picture.HasPicture()) *copy = resampler.Finish();
            break;
        }
    }
    // Still needed when the loop was skipped because the resampler is not usable.
    changed_.wait(lock, [this] { return ended_; });
    JpegRowsRead read = std::move(read_);
    lock.unlock();
    reader_.join();
    return read;
}

}  // namespace velmora
