#pragma once
// A JPEG photo read row by row on a thread of its own (ReadJpegFileInRows) while the thread that
// asked for it resamples the rows already decoded (RowResampler): by the time the last row is
// decoded, the resampled copy is almost made.
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "imaging/jpeg_rows.h"

namespace velmora {

class StreamedJpegRead {
public:
    // Starts the read at once, as ReadJpegFileInRows(path, accept, fullAllowed) would decode.
    StreamedJpegRead(const QString& path, ReducedSizeFilter accept, bool fullAllowed);
    // Stops the read (Stop) unless it was finished, and waits for it to end.
    ~StreamedJpegRead();
    StreamedJpegRead(const StreamedJpegRead&) = delete;
    StreamedJpegRead& operator=(const StreamedJpegRead&) = delete;

    // The picture being decoded (its rows not all final yet) and the full picture's size, once
    // its pixels are allocated; a null picture when the read ended without them.
    struct Start {
        QImage picture;
        QSize fullSize;
    };
    // Waits for the start, or the end: only the header is read before either.
    Start Started();

    // Asks the read to end at its next run of rows: its pixels are not wanted. Finish then gives
    // none for a picture stopped part way.
    void Stop();

    // Waits for the read to end and gives its result. When `copy` is given, the picture is also
    // resampled to copySize as its rows arrive, into *copy: a null *copy when the picture is not
    // decoded, the resampler cannot be used for those sizes, or every row had arrived before this
    // call (the caller's resampler, on all cores, is then the faster one).
    JpegRowsRead Finish(const QSize& copySize = {}, QImage* copy = nullptr);

private:
    void Began(const QImage& picture, const QSize& fullSize);
    void Rows(int rowsDone);
    void Ended(JpegRowsRead read);

    std::mutex mutex_;
    std::condition_variable changed_;
    Start start_;
    int rowsDone_ = 0;
    bool ended_ = false;
    std::atomic<bool> stopped_ = false;
    JpegRowsRead read_;
    std::thread reader_;
};

}  // namespace velmora
